/*
 * Tests the linear text notation: typed expressions are parsed into formula trees, evaluated,
 * written back and read again; names split into a name and an index; lines of "name = expression"
 * are imported; and expressions typed into a number's edit box are built on Return. Foglio adds to
 * FoglioDiLavoro a helper that writes text into a new formula and fails the test on any parse
 * error, and valoreDi evaluates a formula to a real or NaN. Many tests take formaSenzaNomi of the
 * page before and after refused input and require the two to match. FoglioConCasella adds a
 * windowless host and a document history so edit-box typing can be driven and undone.
 */
#include "FoglioDiLavoro.h"
#include "FormaSenzaNomi.h"

#include "formulas/FormulaDaTesto.h"
#include "formulas/RiferimentoPerTrascinamento.h"
#include "formulas/ScritturaInFormula.h"
#include "model/CodiciComando.h"
#include "operators/NotazioneLineare.h"
#include "operators/ScritturaLineare.h"
#include "operators/funzioneTrigonometrica.h"
#include "operators/operazioneBase.h"
#include "operators/Pxy.h"
#include "model/StatoModifica.h"
#include "platform/EditorSenzaFinestra.h"
#include "platform/HostFinestra.h"
#include "stream/FormaTesto.h"
#include "stream/StoriaDocumento.h"
#include "stream/ScrittoreDocumento.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Used both inside expected values and for the 2 * pi bound of an interval.
constexpr double pi = std::numbers::pi;

// Evaluates with a null first argument and returns NaN for anything that is not a number, such as
// a pair; since NaN never compares equal, callers skip cases whose expected value is NaN.
double valoreDi(formula* f)
{
    Valore v;
    f->valore(nullptr, v);
    return v.isNumero() ? v.comeReale() : std::nan("");
}

struct Foglio : FoglioDiLavoro {
    // Creates the formula with its optional index and writes the text into it; on an error the
    // test is marked failed but the formula is still returned, so later checks run on whatever it
    // holds.
    formula* scritta(const QString& nome, const QString& testo, const QString& indice = QString())
    {
        formula* f = nuovaFormula(nome, indice);
        const auto errore = scriviInFormula(f, nullptr, testo);
        // The ternary keeps an empty error from being dereferenced when building the failure
        // message.
        EXPECT_FALSE(errore) << testo.toStdString() << ": " << (errore ? errore->messaggio().toStdString() : "");
        return f;
    }
};

// One typed text and the value C++ gives for the same expression.
struct CasoValore {
    const char* testo;
    double atteso;
};

class ValoriScritti : public ::testing::TestWithParam<CasoValore> {};

// Each value is the same expression worked out by C++ itself, by the rules stated in the
// notation: ^2 and ^3 apply left to right, a minus binds less than a power.
TEST_P(ValoriScritti, GiveTheValueOfTheSameExpression)
{
    Foglio foglio;
    formula* f = foglio.scritta(QStringLiteral("y"), QString::fromUtf8(GetParam().testo));
    const double ottenuto = valoreDi(f);
    // The tolerance is relative above magnitude 1: for 3000 it is 3e-9, for 0.5 it stays 1e-12.
    EXPECT_NEAR(ottenuto, GetParam().atteso, 1e-12 * std::max(1.0, std::abs(GetParam().atteso))) << GetParam().testo;
    // Written back and read again, the text gives the same value.
    formula* g = foglio.scritta(QStringLiteral("z"), scriviLineare(f->oggettoMat()));
    // The round trip must give exactly the same value, not merely a near one.
    EXPECT_EQ(valoreDi(g), ottenuto) << scriviLineare(f->oggettoMat()).toStdString();
    // Writing the reread tree must reproduce the same text, so the written form is stable after
    // one pass.
    EXPECT_EQ(scriviLineare(g->oggettoMat()).toStdString(), scriviLineare(f->oggettoMat()).toStdString());
}

// "2^3^2" expects 64, that is (2^3)^2, not 2^9 = 512, because powers apply left to right; "-2^2"
// expects -4 because the minus takes the whole power; "2²·3³" uses superscripts and a middle dot
// for 4 * 27 = 108; "6 ÷ 4 − 1" uses the division and minus signs, 1.5 - 1 = 0.5.
INSTANTIATE_TEST_SUITE_P(
    PrecedenzaEFunzioni, ValoriScritti,
    ::testing::Values(CasoValore { "2 - 3 - 4", (2.0 - 3.0) - 4.0 }, CasoValore { "2 - (3 - 4)", 2.0 - (3.0 - 4.0) },
                      CasoValore { "8 / 4 / 2", (8.0 / 4.0) / 2.0 }, CasoValore { "2 + 3 * 4", 2.0 + 3.0 * 4.0 },
                      CasoValore { "(2 + 3) * 4", (2.0 + 3.0) * 4.0 }, CasoValore { "2 * 3 - 4 / 8", 6.0 - 0.5 },
                      CasoValore { "2^3^2", 64.0 }, CasoValore { "2^(3)", 8.0 }, CasoValore { "-2^2", -4.0 },
                      CasoValore { "(-2)^2", 4.0 }, CasoValore { "-2 * 3", -6.0 }, CasoValore { "2 * -3", -6.0 },
                      CasoValore { "2 - -3", 5.0 }, CasoValore { "-(2 + 3)", -5.0 }, CasoValore { "--2", 2.0 },
                      CasoValore { "+2", 2.0 }, CasoValore { "2 * 3^2", 18.0 }, CasoValore { "(2 * 3)^2", 36.0 },
                      CasoValore { "2²·3³", 4.0 * 27.0 }, CasoValore { "6 ÷ 4 − 1", 0.5 },
                      CasoValore { "1.5e3 / .5", 3000.0 }, CasoValore { "sqrt(16)", 4.0 }, CasoValore { "√9 + 1", 4.0 },
                      CasoValore { "sqrt(2)^2", 2.0 }, CasoValore { "sin(0.3)", std::sin(0.3) },
                      CasoValore { "cos(0.3)", std::cos(0.3) }, CasoValore { "tan(0.3)", std::tan(0.3) },
                      CasoValore { "asin(0.3)", std::asin(0.3) }, CasoValore { "acos(0.3)", std::acos(0.3) },
                      CasoValore { "atan(3)", std::atan(3.0) }, CasoValore { "pi", pi }, CasoValore { "π / 2", pi / 2 },
                      CasoValore { "2 * sin(pi / 6)^2", 2 * std::pow(std::sin(pi / 6), 2) },
                      CasoValore { "cos(2 + 1)^3", std::pow(std::cos(3.0), 3) }));

// x1 = 2 (x with index 1), μ = 3, F_max = 5, b = 7.
struct Riferimenti : ::testing::Test {
    Foglio foglio;
    // Name "x" with index "1": the texts x1, x_1 and x₁ all reach this formula.
    formula* x1 = foglio.scritta(QStringLiteral("x"), QStringLiteral("2"), QStringLiteral("1"));
    formula* mu = foglio.scritta(QString::fromUtf8("μ"), QStringLiteral("3"));
    // A multi-letter index, reached by writing F_max.
    formula* fmax = foglio.scritta(QStringLiteral("F"), QStringLiteral("5"), QStringLiteral("max"));
    formula* b = foglio.scritta(QStringLiteral("b"), QStringLiteral("7"));
};

TEST_F(Riferimenti, NamesWithTheirIndexInEveryWritingReferToTheirFormula)
{
    const struct {
        const char* testo;
        double atteso;
    } casi[] = {
        { "x1", 2 }, { "x_1", 2 }, { "x₁", 2 }, { "mu", 3 }, { "μ", 3 }, { "F_max * b", 35 }, { "x1 + mu * b", 23 },
        { "(x1, b)", std::nan("") },
    };
    for (const auto& caso : casi) {
        // Each case makes a new formula named "y"; a case with expected value NaN only checks that
        // the text parses.
        formula* f = foglio.scritta(QStringLiteral("y"), QString::fromUtf8(caso.testo));
        if (!std::isnan(caso.atteso))
            EXPECT_EQ(valoreDi(f), caso.atteso) << caso.testo;
    }
    // A name made from text is a reference like a dropped one: the formula reads its panel.
    formula* f = foglio.scritta(QStringLiteral("w"), QStringLiteral("x1 + b"));
    // Relations are refreshed first so that precedenti reflects the references created from text.
    f->aggiornaRelazioni();
    EXPECT_TRUE(f->precedenti().contains(x1));
    EXPECT_TRUE(f->precedenti().contains(b));
    // Changes b's number text directly, from 7 to 10.
    qobject_cast<numero*>(b->oggettoMat())->setS(QStringLiteral("10"));
    b->svuotaCache();
    // Both caches are cleared so f reads the new value of b: 2 + 10 = 12.
    f->svuotaCache();
    EXPECT_EQ(valoreDi(f), 12);
}

TEST_F(Riferimenti, APointOfTwoNamesIsTheirPair)
{
    // A pair of expressions evaluates to an array: (2, 7 + 1) = (2, 8).
    formula* f = foglio.scritta(QStringLiteral("p"), QStringLiteral("(x1, b + 1)"));
    Valore v;
    f->valore(nullptr, v);
    // ASSERT stops the test here, so the element reads below only run on an array.
    ASSERT_TRUE(v.isArray());
    EXPECT_EQ(v.elemento(0).comeReale(), 2);
    EXPECT_EQ(v.elemento(1).comeReale(), 8);
}

TEST_F(Riferimenti, AnIntervalMakesARealVariableAndAnEquationMakesItAnEquationAgain)
{
    // An interval R[a, b] as the whole text makes the formula a real variable whose bounds are
    // evaluated: x1 = 2 and 2 * pi.
    formula* t = foglio.scritta(QStringLiteral("t"), QStringLiteral("R[x1, 2 * pi]"));
    EXPECT_EQ(t->tipo(), formula::tf_variabileReale);
    Valore minimo, massimo;
    ASSERT_TRUE(t->estremiDominio(minimo, massimo));
    EXPECT_EQ(minimo.comeReale(), 2);
    // DOUBLE_EQ because 2 * pi is computed again on each side.
    EXPECT_DOUBLE_EQ(massimo.comeReale(), 2 * pi);
    // Bounds are written back with their reference names, not their values.
    EXPECT_EQ(scriviLineare(t->oggettoMat()), QStringLiteral("R[x1, 2 * pi]"));
    // scriviInFormula returns an empty error on success; writing a plain value turns the variable
    // back into an equation.
    ASSERT_FALSE(scriviInFormula(t, nullptr, QStringLiteral("4")));
    EXPECT_EQ(t->tipo(), formula::tf_equazione);
    EXPECT_EQ(valoreDi(t), 4);
}

TEST_F(Riferimenti, ErrorsSayWhereAndWhyAndLeaveTheDocumentAsItWas)
{
    // The formula that every bad text below is written into; its content x1 + 1 must survive all
    // of them.
    formula* f = foglio.scritta(QStringLiteral("y"), QStringLiteral("x1 + 1"));
    const struct {
        const char* testo;
        const char* messaggio;
    } casi[] = {
        { "(2 + 3", "atteso ')' al carattere 7" },
        { "2 * (x1 + 3", "atteso ')' al carattere 12" },
        { "2 +", "atteso un operando, il testo è finito al carattere 4" },
        { "2 $ 3", "testo inatteso '$' al carattere 3" },
        { "2 x1", "testo inatteso 'x' al carattere 3" },
        { "b + x9", "nome sconosciuto 'x9' al carattere 5" },
        { "b + y", "nome sconosciuto 'y' al carattere 5" },
        { "2^4", "esponente non disponibile: il foglio ha solo ^2 e ^3 al carattere 3" },
        { "2^x1", "esponente non disponibile: il foglio ha solo ^2 e ^3 al carattere 3" },
        { "exp(1)", "exp non è tra le funzioni del foglio al carattere 1" },
        { "foo(1)", "funzione sconosciuta 'foo' al carattere 1" },
        { "sin 2", "atteso '(' dopo sin al carattere 5" },
        { "1 + R[0, 1]", "un intervallo R[a, b] sta solo, come valore di una variabile reale al carattere 5" },
        { "R[0 1]", "atteso ',' al carattere 5" },
        { "(1, 2", "atteso ')' al carattere 6" },
        { "1e999", "numero non valido '1e999' al carattere 1" },
        { "", "atteso un operando, il testo è finito al carattere 1" },
    };
    // Snapshot of the whole page, compared after all refused writes to prove none left a trace.
    const QString prima = formaSenzaNomi(foglio.pagina);
    for (const auto& caso : casi) {
        const auto errore = scriviInFormula(f, nullptr, QString::fromUtf8(caso.testo));
        ASSERT_TRUE(errore) << caso.testo;
        EXPECT_EQ(errore->messaggio(), QString::fromUtf8(caso.messaggio)) << caso.testo;
    }
    EXPECT_EQ(formaSenzaNomi(foglio.pagina), prima);
}

TEST(NotazioneLineare, NestingBeyondTheLimitIsRefusedNotOverflowed)
{
    // 100000 opening parentheses, minus signs, root signs (U+221A), added terms and chained
    // squares: each must be refused with an error and no tree rather than exhausting the stack.
    for (const QString& testo : { QString(100000, u'(') + u'1', QString(100000, u'-') + u'1', QString(100000, QChar(0x221A)) + u'4',
                                  QStringLiteral("1") + QStringLiteral("+1").repeated(100000),
                                  QStringLiteral("2") + QStringLiteral("^2").repeated(100000) }) {
        const AnalisiLineare analisi = analizzaLineare(testo);
        ASSERT_TRUE(analisi.errore);
        EXPECT_FALSE(analisi.radice);
    }
    // Within the limits, a long sum is read.
    EXPECT_FALSE(analizzaLineare(QStringLiteral("1") + QStringLiteral("+1").repeated(800)).errore);
}

TEST(NotazioneLineare, NamesSplitIntoNameAndIndex)
{
    const struct {
        const char* testo;
        const char* nome;
        const char* indice;
    } casi[] = { { "x", "x", "" },        { "x1", "x", "1" },         { "x_1", "x", "1" },   { "x₁₂", "x", "12" },
                 { "F_max", "F", "max" }, { "alpha2", "alpha", "2" }, { "μ", "μ", "" },      { "Fa10", "Fa", "10" } };
    for (const auto& caso : casi) {
        // Trailing digits become the index (alpha2, Fa10), an underscore marks an explicit index
        // (F_max), and subscript digits are read as ordinary ones (x₁₂ gives "12").
        const auto diviso = dividiNome(QString::fromUtf8(caso.testo));
        ASSERT_TRUE(diviso) << caso.testo;
        EXPECT_EQ(diviso->nome, QString::fromUtf8(caso.nome));
        EXPECT_EQ(diviso->indice, QString::fromUtf8(caso.indice));
    }
    // Refused: a leading digit, an empty index after the underscore, a leading underscore, a
    // space, and letters after a subscript.
    for (const char* sbagliato : { "1x", "x_", "_x", "x y", "x₁y" })
        EXPECT_FALSE(dividiNome(QString::fromUtf8(sbagliato))) << sbagliato;
}

// The same worksheet built twice: by typing the expressions, and with the object bar's
// commands on selected operands and drops, in the order a user would click. The document
// writer must write the two alike.
TEST(NotazioneLineare, TheTypedTreeIsTheObjectBarsTree)
{
    Foglio scritto;
    scritto.scritta(QStringLiteral("J"), QStringLiteral("2.5"));
    scritto.scritta(QStringLiteral("a"), QStringLiteral("4"));
    scritto.scritta(QStringLiteral("L"), QStringLiteral("0.3"));
    scritto.scritta(QString::fromUtf8("μ"), QStringLiteral("0.2"));
    scritto.scritta(QStringLiteral("F"), QString::fromUtf8("J*a/(L*cos(mu))"));
    scritto.scritta(QStringLiteral("s"), QStringLiteral("(2 + 3) * 4 - sqrt(a^2 + 1)"));
    scritto.scritta(QStringLiteral("q"), QStringLiteral("-a^3"));
    scritto.scritta(QStringLiteral("p"), QStringLiteral("(pi, atan(-1))"));

    Foglio aMano;
    formula* J = aMano.costante(QStringLiteral("J"), QStringLiteral("2.5"));
    formula* a = aMano.costante(QStringLiteral("a"), QStringLiteral("4"));
    formula* L = aMano.costante(QStringLiteral("L"), QStringLiteral("0.3"));
    formula* mu = aMano.costante(QString::fromUtf8("μ"), QStringLiteral("0.2"));
    // Sets a number's text; it assumes the object is a numero.
    const auto numeroIn = [](veskOBJ* o, const char* testo) { qobject_cast<numero*>(o)->setS(QString::fromLatin1(testo)); };
    // Runs a command on the selected object and returns the node now holding it: the formula's new
    // root if the object still hangs from the formula, otherwise the object's new parent, i.e. the
    // operation that wrapped it.
    const auto comando = [](formula* f, int c, veskOBJ* o) {
        EXPECT_TRUE(f->eseguiComando(c, o));
        return o->padre() == f ? f->oggettoMat() : comeOggetto(o->padre());
    };
    {
        formula* F = aMano.nuovaFormula(QStringLiteral("F"));
        veskOBJ* n = F->oggettoMat();
        // The selected root stays inside the new quotient, so n is still usable for the next
        // command.
        auto* frazione = qobject_cast<operazioneBase*>(comando(F, Comando::Quoziente, n));
        veskOBJ* sotto = frazione->operandoDestro();
        auto* sopra = qobject_cast<operazioneBase*>(comando(F, Comando::Prodotto, n));
        // Operands are filled by dropping references after the operation exists, as a user would
        // after clicking.
        sostituisciConRiferimento(F, sopra->operandoSinistro(), J);
        sostituisciConRiferimento(F, sopra->operandoDestro(), a);
        auto* prodotto = qobject_cast<operazioneBase*>(comando(F, Comando::Prodotto, sotto));
        veskOBJ* argomento = prodotto->operandoDestro();
        sostituisciConRiferimento(F, prodotto->operandoSinistro(), L);
        auto* coseno = qobject_cast<funzioneTrigonometrica*>(comando(F, Comando::FunzioneTrigonometrica, argomento));
        // The trigonometric function is made first and then set to cosine, two separate commands.
        EXPECT_TRUE(F->eseguiComando(Comando::Coseno, coseno));
        sostituisciConRiferimento(F, coseno->operando(), mu);
    }
    {
        formula* s = aMano.nuovaFormula(QStringLiteral("s"));
        veskOBJ* n = s->oggettoMat();
        auto* differenza = qobject_cast<operazioneBase*>(comando(s, Comando::Differenza, n));
        // The right operand is kept aside to be wrapped later in the root, sum and square; each
        // command wraps it, so the pointer stays valid until it is replaced by a.
        veskOBJ* radicando = differenza->operandoDestro();
        auto* prodotto = qobject_cast<operazioneBase*>(comando(s, Comando::Prodotto, n));
        numeroIn(prodotto->operandoDestro(), "4");
        auto* somma = qobject_cast<operazioneBase*>(comando(s, Comando::Somma, n));
        numeroIn(somma->operandoSinistro(), "2");
        numeroIn(somma->operandoDestro(), "3");
        comando(s, Comando::RadiceQuadrata, radicando);
        auto* sommaSotto = qobject_cast<operazioneBase*>(comando(s, Comando::Somma, radicando));
        numeroIn(sommaSotto->operandoDestro(), "1");
        comando(s, Comando::Quadrato, radicando);
        sostituisciConRiferimento(s, radicando, a);
    }
    {
        formula* q = aMano.nuovaFormula(QStringLiteral("q"));
        veskOBJ* n = q->oggettoMat();
        auto* prodotto = qobject_cast<operazioneBase*>(comando(q, Comando::Prodotto, n));
        // -a^3 is built as the product -1 * a^3: the typed minus must give this same tree,
        // consistent with a minus binding less than a power.
        numeroIn(n, "-1");
        veskOBJ* base = prodotto->operandoDestro();
        comando(q, Comando::Cubo, base);
        sostituisciConRiferimento(q, base, a);
    }
    {
        formula* p = aMano.nuovaFormula(QStringLiteral("p"));
        veskOBJ* n = p->oggettoMat();
        auto* punto = qobject_cast<Pxy*>(comando(p, Comando::CoppiaXY, n));
        veskOBJ* y = punto->op2();
        comando(p, Comando::FunzioneTrigonometrica, y);
        // Arctangent is chosen on the function that now wraps y, then y gets -1 and the first
        // component becomes pi.
        EXPECT_TRUE(p->eseguiComando(Comando::Arcotangente, comeOggetto(y->padre())));
        numeroIn(y, "-1");
        EXPECT_TRUE(p->eseguiComando(Comando::PiGreco, n));
    }
    // Compared as std::string so a mismatch prints both documents.
    EXPECT_EQ(formaSenzaNomi(scritto.pagina).toStdString(), formaSenzaNomi(aMano.pagina).toStdString());
}

TEST(ImportaFormule, AChainOfLinesWithDescriptionsReadsBackLineForLine)
{
    Foglio foglio;
    const QString testo = QString::fromUtf8("m = 2.5  # massa\n"
                                            "\n"
                                            "# commento\n"
                                            "a = g / 2\n"
                                            "g = 9.81\n"
                                            "F1 = m * a  # forza\n"
                                            "t = R[0, 2 * pi]\n");
    // Blank and comment-only lines are skipped; "a = g / 2" refers to g before its line and is
    // still accepted.
    ASSERT_FALSE(importaFormule(foglio.insieme, testo));
    // Trailing "# ..." descriptions are kept and written back with the two spaces before them.
    const QStringList righe = righeFormule(foglio.insieme);
    EXPECT_EQ(righe, QStringList({ QStringLiteral("m = 2.5  # massa"), QStringLiteral("a = g / 2"),
                                   QStringLiteral("g = 9.81"), QStringLiteral("F1 = m * a  # forza"),
                                   QStringLiteral("t = R[0, 2 * pi]") }));
    // The set is recalculated before reading a value.
    foglio.insieme->ricalcola();
    // Member 3 is F1, after m, a and g: 2.5 * 9.81 / 2.
    const auto* f = qobject_cast<formula*>(foglio.insieme->membro(3));
    EXPECT_DOUBLE_EQ(valoreDi(const_cast<formula*>(f)), 2.5 * 9.81 / 2);
}

TEST(ImportaFormule, AWrongLineStopsTheImportWithItsNumberAndAddsNothing)
{
    const struct {
        const char* testo;
        const char* messaggio;
    } casi[] = {
        { "a = 1\nb = (a + 2\n", "riga 2: atteso ')' al carattere 11" },
        { "a = 1\nb = a + c\n", "riga 2: nome sconosciuto 'c' al carattere 9" },
        { "a = 1\na = 2\n", "riga 2: a è già definito alla riga 1" },
        { "a = a + 1\n", "riga 1: nome sconosciuto 'a' al carattere 5" },
        { "a 1\n", "riga 1: atteso 'nome = espressione'" },
        { "2a = 1\n", "riga 1: nome non valido '2a'" },
    };
    for (const auto& caso : casi) {
        // A fresh page for each case, so member counts do not carry over.
        Foglio foglio;
        const int membri = foglio.insieme->numeroMembri();
        const auto errore = importaFormule(foglio.insieme, QString::fromUtf8(caso.testo));
        ASSERT_TRUE(errore) << caso.testo;
        // Character positions count over the whole line: in "b = (a + 2" the end of the line is
        // character 11.
        EXPECT_EQ(*errore, QString::fromUtf8(caso.messaggio));
        // A failing line rejects the whole import, including the valid lines before it.
        EXPECT_EQ(foglio.insieme->numeroMembri(), membri);
    }
}

} // namespace

namespace {

// The number's edit box as the user works it: typed text, Return.
struct FoglioConCasella : Foglio {
    // Windowless host and history bound to the page, so edit boxes and undo work without a window.
    HostSenzaFinestra host;
    StoriaDocumento storia { &pagina };
    FoglioConCasella() { pagina.impostaHost(&host); }
    ~FoglioConCasella()
    {
        // The page is emptied while the host is still set, and only then detached.
        pagina.svuota();
        pagina.impostaHost(nullptr);
    }
    // Returns the open edit box only when the page has a modification state whose editor is the
    // windowless kind; otherwise null.
    EditorSenzaFinestra* editor()
    {
        StatoModifica* stato = StatoModifica::trova(&pagina);
        return stato ? dynamic_cast<EditorSenzaFinestra*>(stato->editorAperto()) : nullptr;
    }
    // Activates the number and sends the first character as a key to open the box, then types the
    // whole text and presses Return.
    void scriviNelNumero(veskOBJ* n, const QString& testo)
    {
        pagina.impostaOggettoAttivo(n);
        qobject_cast<numero*>(n)->tasto(testo.left(1));
        // ASSERT in a void helper only returns from it; the caller continues.
        ASSERT_NE(editor(), nullptr);
        editor()->scrivi(testo);
        editor()->premiTasto(true);
    }
};

TEST(ScrittoNellaCasella, AnExpressionTypedInANumberIsBuiltOnReturnAsOneStepOfTheHistory)
{
    FoglioConCasella foglio;
    foglio.costante(QStringLiteral("a"), QStringLiteral("2"));
    formula* y = foglio.nuovaFormula(QStringLiteral("y"));
    // Descriptions are rebuilt before the snapshot so the undo comparison starts from a settled
    // page.
    foglio.insieme->ricostruisciDescrizioni();
    const QString prima = formaSenzaNomi(foglio.pagina);
    const int passi = foglio.storia.numeroPassi();

    foglio.scriviNelNumero(y->oggettoMat(), QStringLiteral("(a + 1) * sqrt(a^2)"));
    // Return closed the box once the expression was accepted.
    EXPECT_EQ(foglio.editor(), nullptr);
    EXPECT_EQ(scriviLineare(y->oggettoMat()), QStringLiteral("(a + 1) * sqrt(a^2)"));
    // (2 + 1) * sqrt(2^2) = 3 * 2 = 6.
    EXPECT_EQ(valoreDi(y), 6);
    // The whole built expression is a single history step, so one undo restores the snapshot.
    EXPECT_EQ(foglio.storia.numeroPassi(), passi + 1);
    ASSERT_TRUE(foglio.storia.annulla());
    EXPECT_EQ(formaSenzaNomi(foglio.pagina).toStdString(), prima.toStdString());

    // Into one operand of an expression: only that operand changes.
    foglio.scriviNelNumero(qobject_cast<formula*>(foglio.insieme->membro(foglio.insieme->numeroMembri() - 1))->oggettoMat(),
                           QStringLiteral("a - 1"));
    // The last member is read again after typing "a - 1", since its root is now the difference.
    formula* y2 = qobject_cast<formula*>(foglio.insieme->membro(foglio.insieme->numeroMembri() - 1));
    auto* differenza = qobject_cast<operazioneBase*>(y2->oggettoMat());
    ASSERT_NE(differenza, nullptr);
    // Typing into the right operand replaces only the 1, giving "a - pi / 2".
    foglio.scriviNelNumero(differenza->operandoDestro(), QStringLiteral("pi / 2"));
    EXPECT_EQ(scriviLineare(y2->oggettoMat()), QStringLiteral("a - pi / 2"));
}

TEST(ScrittoNellaCasella, AWrongExpressionKeepsTheBoxOpenWithItsPositionAndChangesNothing)
{
    FoglioConCasella foglio;
    formula* y = foglio.nuovaFormula(QStringLiteral("y"));
    QSignalSpy messaggi(&foglio.pagina, &TPannelloEsterno::erroreCalcolo);
    // Calculated before the snapshot, so the snapshot shows a computed page.
    foglio.pagina.ricalcolaInsiemi();
    const QString prima = formaSenzaNomi(foglio.pagina);
    foglio.scriviNelNumero(y->oggettoMat(), QStringLiteral("(2 + 3"));
    foglio.pagina.ricalcolaInsiemi();
    EXPECT_NE(foglio.editor(), nullptr);
    ASSERT_EQ(messaggi.count(), 1);
    // The refused text keeps the box open and reports its position once.
    EXPECT_EQ(messaggi.at(0).at(0).toString(), QStringLiteral("atteso ')' al carattere 7"));
    // Escape discards the typed text and leaves the page as in the snapshot.
    foglio.editor()->premiEsc();
    EXPECT_EQ(formaSenzaNomi(foglio.pagina).toStdString(), prima.toStdString());

    // A lone number stays a number, its decimal comma read as a point.
    foglio.scriviNelNumero(y->oggettoMat(), QStringLiteral("2,5"));
    auto* n = qobject_cast<numero*>(y->oggettoMat());
    ASSERT_NE(n, nullptr);
    // "2,5" contains no operator, so the number keeps the text with a point.
    EXPECT_EQ(n->s(), QStringLiteral("2.5"));
}

} // namespace

namespace {

// The operands F2 and the bar's command offer to type as text, and those they do not.
TEST(ScrittoComeTesto, OnlyOperandsOfAnExpressionTheUserBuildsAreOffered)
{
    Foglio foglio;
    formula* y = foglio.scritta(QStringLiteral("y"), QStringLiteral("(2 + 3) * 4"));
    formula* t = foglio.scritta(QStringLiteral("t"), QStringLiteral("R[0, 2]"));
    auto* prodotto = qobject_cast<operazioneBase*>(y->oggettoMat());
    ASSERT_NE(prodotto, nullptr);
    auto* intervallo = qobject_cast<dominio*>(t->oggettoMat());
    ASSERT_NE(intervallo, nullptr);
    veskOBJ* segno = nullptr;
    // The operator sign is the product's text child that is not a number.
    for (Componente* c : prodotto->figli()) {
        if (auto* testo = qobject_cast<Testo*>(c); testo && !testo->eNumero())
            segno = testo;
    }
    ASSERT_NE(segno, nullptr);

    const struct {
        const char* caso;
        formula* f;
        veskOBJ* oggetto;
        bool offerto;
    } casi[] = {
        { "the whole expression", y, prodotto, true },
        { "an operation inside", y, prodotto->operandoSinistro(), true },
        { "a number", y, prodotto->operandoDestro(), true },
        { "a real variable's interval", t, intervallo, true },
        { "its bound", t, intervallo->estremoSuperiore(), true },
        { "an operator's sign", y, segno, false },
        { "the formula's name", y, y->nome(), false },
        { "another formula's operand", t, prodotto->operandoDestro(), false },
        { "nothing", y, nullptr, false },
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.caso);
        EXPECT_EQ(scrivibileComeTesto(caso.f, caso.oggetto), caso.offerto);
    }
}

TEST(ScrittoComeTesto, AnOperandTakenAwayWhileTypedTakesItsBoxWithIt)
{
    FoglioConCasella foglio;
    formula* y = foglio.scritta(QStringLiteral("y"), QStringLiteral("(2 + 3) * 4"));
    auto* prodotto = qobject_cast<operazioneBase*>(y->oggettoMat());
    ASSERT_NE(prodotto, nullptr);
    veskOBJ* somma = prodotto->operandoSinistro();
    // The box opens filled with the operand's linear text, "2 + 3".
    ASSERT_TRUE(apriScritturaInFormula(y, somma));
    ASSERT_NE(foglio.editor(), nullptr);
    EXPECT_EQ(foglio.editor()->testo(), QStringLiteral("2 + 3"));
    foglio.editor()->scrivi(QStringLiteral("7"));

    // Deleting the operand under the open box closes it, and the operand is replaced by a number
    // written 0.0.
    y->cancella(somma);
    EXPECT_EQ(foglio.editor(), nullptr);
    EXPECT_EQ(scriviLineare(y->oggettoMat()), QStringLiteral("0.0 * 4"));
    // Nothing is left open to store later.
    StatoModifica::concludi(&foglio.pagina);
    EXPECT_EQ(scriviLineare(y->oggettoMat()), QStringLiteral("0.0 * 4"));

    // A box open when the document is emptied goes with it.
    ASSERT_TRUE(apriScritturaInFormula(y, y->oggettoMat()));
    // Emptying the page closes a box opened on its formula.
    foglio.pagina.svuota();
    EXPECT_EQ(foglio.editor(), nullptr);
}

} // namespace
