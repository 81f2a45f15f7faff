/*
 * Checks what object-bar commands do to the panel's expression. Each command replaces its target
 * with a new object, and the test checks its class, kind, style, leaf text, children and offered
 * commands. Further tests cover a command on a selected number, which becomes the first operand,
 * and brackets when one operation is wrapped by another. The last test checks the change marks set
 * when an operation moves to another panel. The comando helper reads the child at the target's old
 * parent and index, so every check sees the object that took the target's place.
 */
#include "EspressioniDiProva.h"

#include "model/BarraComandi.h"
#include "model/CodiciComando.h"
#include "operators/operazione.h"
#include "platform/StileTesto.h"

namespace {

using Comandi = PaginaConEspressione;

TEST_F(Comandi, EachCommandOnANumberMakesItsOperator)
{
    struct Caso {
        int comando;
        const char* classe;
        int tipo;  // -1: the class has no kind
        int stile;
        const char* foglie;
        // Every direct child counts, operator and bracket texts included: a sum has three, the
        // point five with its brackets and separator, and π one.
        int figli;
        int numeri;  // fresh "0.0" operands among the children
        QList<int> offerti;  // besides the commands every operand offers
    } casi[] = {
        { Comando::Somma, "operazioneBase", Comando::Somma, Stile::OrizzCentr, "0.0 + 0.0", 3, 2, { Comando::Contenitore } },
        { Comando::Differenza, "operazioneBase", Comando::Differenza, Stile::OrizzCentr, "0.0 - 0.0", 3, 2, { Comando::Contenitore } },
        { Comando::Prodotto, "operazioneBase", Comando::Prodotto, Stile::OrizzCentr, "0.0 \u00B7 0.0", 3, 2, { Comando::Contenitore } },
        { Comando::Quoziente, "operazioneBase", Comando::Quoziente, Stile::Divisione, "0.00.0", 3, 2, { Comando::Contenitore } },
        { Comando::FunzioneTrigonometrica, "funzioneTrigonometrica", Comando::Seno, Stile::Operazione, "sin 0.0", 2, 1,
          { Comando::Seno, Comando::Coseno, Comando::Tangente, Comando::Arcoseno, Comando::Arcocoseno,
            Comando::Arcotangente } },
        { Comando::CoppiaXY, "Pxy", -1, Stile::Oggetto, "(0.0 , 0.0)", 5, 2, {} },
        { Comando::Massimo, "ottimizza", -1, Stile::Oggetto, "0.0", 1, 1, { Comando::Contenitore } },
        { Comando::Quadrato, "funzioneUnaria", Comando::Quadrato, Stile::OrizzCentr, "0.0\u00B2", 3, 1, { Comando::Contenitore } },
        { Comando::Cubo, "funzioneUnaria", Comando::Cubo, Stile::OrizzCentr, "0.0\u00B3", 3, 1, { Comando::Contenitore } },
        { Comando::RadiceQuadrata, "funzioneUnaria", Comando::RadiceQuadrata, Stile::OrizzCentr, "\u00D60.0", 3, 1, { Comando::Contenitore } },
        { Comando::PiGreco, "costante", -1, Stile::Oggetto, "p", 1, 0, { Comando::Contenitore } },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.comando);
        veskOBJ* vecchio = espressione();
        veskOBJ* nuovo = comando(c.comando, vecchio);
        ASSERT_TRUE(nuovo);
        EXPECT_STREQ(nuovo->metaObject()->className(), c.classe);
        // The new object becomes the panel's expression and also sits as the panel's first child.
        EXPECT_EQ(espressione(), nuovo);
        EXPECT_EQ(pannello->figli().indexOf(nuovo), 0);
        // Pxy, ottimizza and costante carry -1, so the tipo property is only read for classes that
        // have a kind.
        if (c.tipo >= 0) {
            EXPECT_EQ(nuovo->property("tipo").toInt(), c.tipo);
        }
        EXPECT_EQ(nuovo->indiceStile(), c.stile);
        EXPECT_EQ(testoDelleFoglie(nuovo), QString::fromUtf8(c.foglie));
        EXPECT_EQ(nuovo->numeroFigli(), c.figli);
        EXPECT_TRUE(nuovo->selezionabile());

        // Counts direct children that are numbers still reading "0.0": a sum has two, a
        // trigonometric function one, and π none.
        int numeri = 0;
        for (Componente* f : nuovo->figli())
            numeri += qobject_cast<numero*>(f) && qobject_cast<numero*>(f)->s() == QStringLiteral("0.0") ? 1 : 0;
        EXPECT_EQ(numeri, c.numeri);

        // The bar is emptied first, so only the commands this object inserts are compared.
        pagina.barraOggetti().svuotaBarra();
        nuovo->inserisciComandi();
        QList<int> offerti;
        for (const RComando& r : pagina.barraOggetti().comandi())
            offerti << r.codice;
        QList<int> attesi = c.offerti;
        // For the trigonometric command (121), the function's own kinds come before the
        // calculation commands. For every other class, the calculation commands come first and its
        // extras follow.
        if (c.comando == 121)
            attesi += comandiDiCalcolo();
        else
            attesi = comandiDiCalcolo() + attesi;
        EXPECT_EQ(offerti, attesi);
        pannello->cancella(nuovo);
    }
}

// The number set to "2" is the target, and it ends as a child of the new object. The selection
// then moves to the fresh "0.0" second operand, or to the new object itself when the case expects
// no second operand.
TEST_F(Comandi, AnOperationOnASelectedOperandTakesItAsFirstOperand)
{
    struct Caso {
        int comando;
        const char* foglie;
        bool secondoSelezionato;  // else the new object itself
    } casi[] = {
        { 109, "2 + 0.0", true },   { 113, "2 - 0.0", true }, { 114, "2 \u00B7 0.0", true },
        { 115, "20.0", true },      { 121, "sin 2", false },  { 123, "(2 , 0.0)", true },
        { 140, "2", false },        { 148, "2\u00B2", false }, { 150, "\u00D62", false },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.comando);
        // After cancella the panel's expression is again a number, so each case starts from one.
        auto* due = qobject_cast<numero*>(espressione());
        ASSERT_TRUE(due);
        due->setS(QStringLiteral("2"));
        veskOBJ* nuovo = comando(c.comando, due);
        ASSERT_TRUE(nuovo);
        EXPECT_EQ(testoDelleFoglie(nuovo), QString::fromUtf8(c.foglie));
        EXPECT_EQ(due->padre(), nuovo);
        Componente* attivo = pagina.oggettoAttivo();
        if (c.secondoSelezionato) {
            ASSERT_TRUE(qobject_cast<numero*>(attivo));
            EXPECT_EQ(qobject_cast<numero*>(attivo)->s(), QStringLiteral("0.0"));
            EXPECT_EQ(attivo->padre(), nuovo);
        } else {
            EXPECT_EQ(attivo, nuovo);
        }
        // Back to a lone number for the next case.
        pannello->cancella(nuovo);
    }
}

TEST_F(Comandi, BracketsFollowWhenAnOperationIsWrapped)
{
    veskOBJ* somma = comando(109, espressione());  // 0.0 + 0.0
    // Wrapping the sum in a root puts brackets around the sum. The root then becomes the left
    // factor of a product and gets no brackets of its own.
    veskOBJ* radice = comando(150, somma);
    EXPECT_EQ(somma->padre(), radice);
    EXPECT_EQ(testoDelleFoglie(radice), QStringLiteral("\u00D6(0.0 + 0.0)"));
    veskOBJ* prodotto = comando(114, radice);
    EXPECT_EQ(testoDelleFoglie(prodotto), QStringLiteral("\u00D6(0.0 + 0.0) \u00B7 0.0"));
    // π has no operand: it still takes the selected object's place.
    veskOBJ* pi = comando(151, prodotto);
    EXPECT_EQ(testoDelleFoglie(pi), QStringLiteral("p"));
}

TEST_F(Comandi, MovingAnOperationMarksOldAndNewContainer)
{
    VeskPanel* altro = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, nullptr);
    veskOBJ* op = comando(109, espressione());
    // Marks are cleared first, so the checks see only those set by moving op.
    pannello->togliModifiche(tutteLeModifiche);
    // Moving op to another panel marks both the old and the new container for recalculation and
    // measuring.
    op->SetPadre(altro);
    EXPECT_TRUE(pannello->haModifica(valoreDaRicalcolare));
    EXPECT_TRUE(pannello->haModifica(daMisurare));
    EXPECT_TRUE(altro->haModifica(valoreDaRicalcolare));
    EXPECT_TRUE(altro->haModifica(daMisurare));
}

} // namespace
