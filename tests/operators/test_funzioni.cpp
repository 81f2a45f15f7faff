/*
 * Checks the unary and trigonometric functions, π and the point on a headless page. Each case
 * builds its object by command on the panel's expression, swaps operands for fixed values with
 * fisso and compares the value with stessoValore. The trigonometry test installs an EchoDebug
 * destination to catch the line written when a conversion fails, and removes it afterwards. Other
 * tests check the sign and exponent texts, kind switching and offered commands, and the symbol
 * mapping that draws π. The last two cover element-wise sums of points and which operands a
 * point's setter accepts.
 */
#include "EspressioniDiProva.h"

#include "model/CodiciComando.h"
#include "model/EchoDebug.h"
#include "operators/Pxy.h"
#include "operators/costante.h"
#include "operators/funzioneTrigonometrica.h"
#include "operators/funzioneUnaria.h"
#include "operators/operazioneBase.h"
#include "platform/Canvas.h"
#include "platform/StileTesto.h"
#include "values/ErroreCalcolo.h"

#include <cmath>
#include <numbers>

namespace {

using Funzioni = PaginaConEspressione;

TEST_F(Funzioni, PowersAndRoot)
{
    // Empty reads as 0, so its square and root are 0, while Null stays Null. A negative radicand
    // is also read as 0, so sqrt(-4) is 0. 1e200 squared is beyond the double range and gives
    // Null.
    struct Caso {
        const char* nome;
        int tipo;
        Valore operando, atteso;
    } casi[] = {
        { "sqrt(-4) reads the radicand as 0", 150, Valore(-4.0), Valore(0.0) },
        { "sqrt(4)", 150, Valore(4.0), Valore(2.0) },
        { "3 squared", 148, Valore(3.0), Valore(9.0) },
        { "2 cubed", 149, Valore(2.0), Valore(8.0) },
        { "-2 cubed", 149, Valore(-2.0), Valore(-8.0) },
        { "square of Empty is 0", 148, Valore(), Valore(0.0) },
        { "root of Empty is 0", 150, Valore(), Valore(0.0) },
        { "square of Null", 148, Valore::null(), Valore::null() },
        { "root of Null", 150, Valore::null(), Valore::null() },
        { "square overflows", 148, Valore(1e200), Valore::null() },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto* f = qobject_cast<funzioneUnaria*>(comando(c.tipo, espressione()));
        ASSERT_TRUE(f);
        fisso(f->operando(), c.operando);
        EXPECT_TRUE(stessoValore(c.atteso, valoreDi(f)));
        pannello->cancella(f);
    }
}

// A vector operand is not turned into Null here: the ErroreCalcolo from the power reaches the
// caller.
TEST_F(Funzioni, PowerOfAVectorPassesTheErrorOn)
{
    auto* f = qobject_cast<funzioneUnaria*>(comando(148, espressione()));
    fisso(f->operando(), reali({ 1, 2 }));
    EXPECT_THROW(valoreDi(f), ErroreCalcolo);
}

// Square and cube show their exponent after the operand, and the root shows its sign before it.
// The sign text has style 21, the exponent style 0, and the function itself style 1. Powers get
// priority 3, the root 2.
TEST_F(Funzioni, SignAndExponentTexts)
{
    struct Caso {
        int tipo;
        const char* foglie;
        int priorita;
    } casi[] = {
        { 148, "0.0\u00B2", 3 },
        { 149, "0.0\u00B3", 3 },
        { 150, "\u00D60.0", 2 },
    };
    for (const Caso& c : casi) {
        auto* f = qobject_cast<funzioneUnaria*>(comando(c.tipo, espressione()));
        EXPECT_EQ(testoDelleFoglie(f), QString::fromUtf8(c.foglie)) << c.tipo;
        EXPECT_EQ(f->testoSegno()->indiceStile(), 21);
        EXPECT_EQ(f->testoEsponente()->indiceStile(), 0);
        EXPECT_EQ(f->indiceStile(), 1);
        EXPECT_EQ(f->priorita(), c.priorita);
        pannello->cancella(f);
    }
}

TEST_F(Funzioni, Trigonometry)
{
    struct Caso {
        const char* nome;
        // Unlike powers, Empty gives Null here. An argument outside [-1, 1] for an arc gives Null
        // with no echo. A vector or a text fails conversion, gives Null and writes exactly one
        // echo line.
        int tipo;
        Valore operando, atteso;
        bool echo = false;  // the conversion failed: one line to the debug echo
    } casi[] = {
        { "sin of Null", 160, Valore::null(), Valore::null() },
        { "sin of Empty", 160, Valore(), Valore::null() },
        { "sin 0", 160, Valore(0.0), Valore(0.0) },
        { "cos 0", 161, Valore(0.0), Valore(1.0) },
        { "tan 0", 162, Valore(0.0), Valore(0.0) },
        { "asin 1", 163, Valore(1.0), Valore(std::numbers::pi / 2) },
        { "acos -1", 164, Valore(-1.0), Valore(std::numbers::pi) },
        { "atan 1", 165, Valore(1.0), Valore(std::numbers::pi / 4) },
        { "asin 2 has no arc", 163, Valore(2.0), Valore::null() },
        { "acos -1.5 has no arc", 164, Valore(-1.5), Valore::null() },
        { "sin of a vector", 160, reali({ 1, 2 }), Valore::null(), true },
        { "sin of a text", 160, Valore(QStringLiteral("abc")), Valore::null(), true },
    };
    QStringList echi;
    // Each echo is stored as class, place and message joined by "|". The token is kept because the
    // destination captures the local echi and must be removed after the loop.
    const int token = EchoDebug::installaDestinazione([&echi](const Componente* o, const QString& dove, const QString& m) {
        echi << QString::fromLatin1(o->metaObject()->className()) + u'|' + dove + u'|' + m;
    });
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        echi.clear();
        // Every function starts as sine. eseguiComando with the case's kind code then switches it
        // before the operand is replaced.
        auto* f = qobject_cast<funzioneTrigonometrica*>(comando(121, espressione()));
        ASSERT_TRUE(f);
        ASSERT_TRUE(pannello->eseguiComando(c.tipo, f));
        fisso(f->operando(), c.operando);
        EXPECT_TRUE(stessoValore(c.atteso, valoreDi(f)));
        const QString riga = QStringLiteral("funzioneTrigonometrica|funzioneTrigonometrica.funzioneDiCalcolo|** EVariantError ***");
        EXPECT_EQ(echi, c.echo ? QStringList { riga } : QStringList());
        pannello->cancella(f);
    }
    EchoDebug::rimuoviDestinazione(token);
}

TEST_F(Funzioni, TrigonometryContainsAnErrorOfItsOperand)
{
    auto* f = qobject_cast<funzioneTrigonometrica*>(comando(121, espressione()));
    auto* somma = comando(109, f->operando());
    fisso(qobject_cast<operazioneBase*>(somma)->operandoSinistro(), Valore(QStringLiteral("abc")));
    EXPECT_TRUE(stessoValore(Valore::null(), valoreDi(f)));
}

TEST_F(Funzioni, NewTrigonometricFunctionIsSineAndCommandsSwitchIt)
{
    auto* f = qobject_cast<funzioneTrigonometrica*>(comando(121, espressione()));
    // 160 is the sine kind, which is also the first code offered in the bar below.
    EXPECT_EQ(f->tipo(), 160);
    EXPECT_EQ(testoDelleFoglie(f), QStringLiteral("sin 0.0"));
    EXPECT_EQ(f->testoNome()->indiceStile(), 25);
    EXPECT_EQ(f->indiceStile(), 10);
    EXPECT_TRUE(stessoValore(Valore(0.0), valoreDi(f)));

    // Marks are cleared first, so the checks below see only those set by the kind switch.
    pannello->togliModifiche(tutteLeModifiche);
    // Switching to cosine changes the name text and the value, and marks the panel for
    // recalculation and relation updates.
    EXPECT_TRUE(pannello->eseguiComando(161, f));
    EXPECT_EQ(testoDelleFoglie(f), QStringLiteral("cos 0.0"));
    EXPECT_TRUE(stessoValore(Valore(1.0), valoreDi(f)));
    EXPECT_TRUE(pannello->haModifica(valoreDaRicalcolare));
    EXPECT_TRUE(pannello->haModifica(relazioniDaAggiornare));

    {
        // The bar is emptied so only the function's own insertions are compared.
        pagina.barraOggetti().svuotaBarra();
        f->inserisciComandi();
        QList<int> offerti;
        for (const RComando& c : pagina.barraOggetti().comandi())
            offerti << c.codice;
        // The function's kinds, then what builds on it as on any operand.
        EXPECT_EQ(offerti, QList<int>({ 160, 161, 162, 163, 164, 165 }) + comandiDiCalcolo());
    }
}

TEST_F(Funzioni, PiIsDrawnThroughTheSymbolMapping)
{
    // The sign is stored as the text "p". Canvas::testoVisibile maps it, through the font of style
    // 21, to the Greek letter that is drawn. The value is exactly std::numbers::pi.
    auto* pi = qobject_cast<costante*>(comando(151, espressione()));
    ASSERT_TRUE(pi);
    auto* segno = qobject_cast<Testo*>(pi->figlio(0));
    EXPECT_EQ(segno->s(), QStringLiteral("p"));
    EXPECT_EQ(segno->indiceStile(), 21);
    EXPECT_EQ(Canvas::testoVisibile(segno->stile()->nomeFont, segno->s()), QStringLiteral("\u03C0"));
    EXPECT_EQ(valoreDi(pi).reale(), std::numbers::pi);
}

TEST_F(Funzioni, PointIsAPairAndPointsAddElementWise)
{
    auto* somma = qobject_cast<operazioneBase*>(comando(109, espressione()));
    // Each operand of the sum becomes a point. The numbers are filled in leaf order, 1 and 2 then
    // 10 and 20, so p is [1,2] and the sum is [11,22].
    auto* p = qobject_cast<Pxy*>(comando(123, somma->operandoSinistro()));
    auto* q = qobject_cast<Pxy*>(comando(123, somma->operandoDestro()));
    ASSERT_TRUE(p && q);
    EXPECT_EQ(testoDelleFoglie(p), QStringLiteral("(0.0 , 0.0)"));
    QStringList numeri { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("20") };
    assegnaNumeri(somma, numeri);

    EXPECT_TRUE(stessoValore(reali({ 1, 2 }), valoreDi(p)));
    EXPECT_TRUE(stessoValore(reali({ 11, 22 }), valoreDi(somma)));
    // A point never loses its brackets, and asking again adds none.
    pannello->aggiornaTutteLeParentesi();
    // Brackets, separator and the two operands still make five children, so no bracket was added.
    EXPECT_EQ(p->numeroFigli(), 5);
}

TEST_F(Funzioni, PointOperandSetterTakesNumbersAndOperationsOnly)
{
    auto* p = qobject_cast<Pxy*>(comando(123, espressione()));
    QPointer<veskOBJ> vecchio = p->op1();

    // A text is no number or operation, so op1 keeps the old number.
    p->setOp1(Testo::creaTesto(&pagina, QStringLiteral("t"), nullptr));
    EXPECT_EQ(p->op1(), vecchio.data());

    // The other operand or an ancestor would tear the tree apart.
    p->setOp1(p->op2());
    p->setOp1(p);
    EXPECT_EQ(p->op1(), vecchio.data());
    EXPECT_EQ(p->numeroFigli(), 5);

    // A fresh number is accepted and takes child slot 1, after the opening bracket. The old
    // operand is deleted, as the QPointer shows. The value becomes [3, 0] because op2 still reads
    // 0.0.
    numero* nuovo = numero::creaNumero(&pagina, nullptr);
    nuovo->setS(QStringLiteral("3"));
    p->setOp1(nuovo);
    EXPECT_TRUE(vecchio.isNull());
    EXPECT_EQ(p->figlio(1), nuovo);
    EXPECT_EQ(p->numeroFigli(), 5);
    EXPECT_TRUE(stessoValore(reali({ 3, 0 }), valoreDi(p)));
}

} // namespace
