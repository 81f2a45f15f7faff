#include "EspressioniDiProva.h"

#include "model/BarraComandi.h"
#include "operators/operazione.h"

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
        int figli;
        int numeri;  // fresh "0.0" operands among the children
        QList<int> offerti;
    } casi[] = {
        { 109, "operazioneBase", 109, 1, "0.0 + 0.0", 3, 2, { 205 } },
        { 113, "operazioneBase", 113, 1, "0.0 - 0.0", 3, 2, { 205 } },
        { 114, "operazioneBase", 114, 1, "0.0 \u00B7 0.0", 3, 2, { 205 } },
        { 115, "operazioneBase", 115, 11, "0.00.0", 3, 2, { 205 } },
        { 121, "funzioneTrigonometrica", 160, 10, "sin 0.0", 2, 1, { 160, 161, 162, 163, 164, 165 } },
        { 123, "Pxy", -1, 0, "(0.0 , 0.0)", 5, 2, {} },
        { 140, "ottimizza", -1, 0, "0.0", 1, 1, { 205 } },
        { 148, "funzioneUnaria", 148, 1, "0.0\u00B2", 3, 1, { 205 } },
        { 149, "funzioneUnaria", 149, 1, "0.0\u00B3", 3, 1, { 205 } },
        { 150, "funzioneUnaria", 150, 1, "\u00D60.0", 3, 1, { 205 } },
        { 151, "costante", -1, 0, "p", 1, 0, { 205 } },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.comando);
        veskOBJ* vecchio = espressione();
        veskOBJ* nuovo = comando(c.comando, vecchio);
        ASSERT_TRUE(nuovo);
        EXPECT_STREQ(nuovo->metaObject()->className(), c.classe);
        EXPECT_EQ(espressione(), nuovo);
        EXPECT_EQ(pannello->figli().indexOf(nuovo), 0);
        if (c.tipo >= 0) {
            EXPECT_EQ(nuovo->property("tipo").toInt(), c.tipo);
        }
        EXPECT_EQ(nuovo->indiceStile(), c.stile);
        EXPECT_EQ(testoDelleFoglie(nuovo), QString::fromUtf8(c.foglie));
        EXPECT_EQ(nuovo->numeroFigli(), c.figli);
        EXPECT_TRUE(nuovo->selezionabile());

        int numeri = 0;
        for (Componente* f : nuovo->figli())
            numeri += qobject_cast<numero*>(f) && qobject_cast<numero*>(f)->s() == QStringLiteral("0.0") ? 1 : 0;
        EXPECT_EQ(numeri, c.numeri);

        pagina.barraOggetti().svuotaBarra();
        nuovo->inserisciComandi();
        QList<int> offerti;
        for (const RComando& r : pagina.barraOggetti().comandi())
            offerti << r.codice;
        EXPECT_EQ(offerti, c.offerti);
        pannello->cancella(nuovo);
    }
}

TEST_F(Comandi, MovingAnOperationMarksOldAndNewContainer)
{
    VeskPanel* altro = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, nullptr);
    veskOBJ* op = comando(109, espressione());
    pannello->togliModifiche(tutteLeModifiche);
    op->SetPadre(altro);
    EXPECT_TRUE(pannello->haModifica(valoreDaRicalcolare));
    EXPECT_TRUE(pannello->haModifica(daMisurare));
    EXPECT_TRUE(altro->haModifica(valoreDaRicalcolare));
    EXPECT_TRUE(altro->haModifica(daMisurare));
}

} // namespace
