#include "FinestraDiProva.h"

#include "app/AzioniStandard.h"
#include "app/TServizioFile.h"
#include "formulas/TTabInput.h"
#include "mechanics/TleggeMoto.h"
#include "model/CodiciComando.h"
#include "model/testoListBox.h"

#include <QAction>
#include <QFileInfo>
#include <QPrinter>

#include <ostream>

namespace {

// Where every component of the page stands, one line each in creation order: a panel's
// place and size, an object's rectangle in its panel.
QStringList disposizione(TPannelloEsterno* pagina)
{
    QStringList righe;
    for (Componente* c : pagina->componenti()) {
        QRect posto;
        if (auto* o = comeOggetto(c))
            posto = QRect(QPoint(o->rettangolo().Left, o->rettangolo().Top), QPoint(o->rettangolo().Right, o->rettangolo().Bottom));
        else if (auto* k = comeControllo(c))
            posto = k->geometria();
        else
            continue;
        righe << QStringLiteral("%1 %2: %3,%4 %5x%6")
                     .arg(QString::fromLatin1(c->metaObject()->className()), c->Name())
                     .arg(posto.left())
                     .arg(posto.top())
                     .arg(posto.width())
                     .arg(posto.height());
    }
    return righe;
}

// A motion law of two rows, the second of the generalised law with its seven fractions, as
// a cam designer starts one; the page laid out for the screen.
struct PaginaConLegge : FinestraDiProva {
    TleggeMoto* legge = nullptr;

    PaginaConLegge()
    {
        insieme()->eseguiComando(Comando::NuovaLeggeMoto, insieme());
        for (Controllo* c : pagina()->controlli()) {
            if (!legge)
                legge = qobject_cast<TleggeMoto*>(c);
        }
        TTabInput* tabella = legge->tabellaSegmenti();
        tabella->aggiungiRiga();
        tabella->aggiungiRiga();
        const char* celle[2][4] = { { "0", "90", "0", "10" }, { "90", "180", "10", "0" } };
        for (int r = 1; r <= 2; ++r) {
            for (int c = 1; c <= 4; ++c)
                qobject_cast<numero*>(tabella->cella(r, c))->setS(QString::fromLatin1(celle[r - 1][c - 1]));
        }
        auto* scelta = qobject_cast<testoListBox*>(tabella->cella(2, ColonnaSegmenti::tipoLegge));
        scelta->setS(QStringLiteral("trapezia generalizzata"));
        tabella->testoModificato(scelta, scelta->s());
        impagina();
    }

    void stampa()
    {
        QPrinter& stampante = finestra->servizioFile()->stampante();
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(percorso(QStringLiteral("legge.pdf")));
        finestra->azioni()->Stampa1->trigger();
        ASSERT_TRUE(dialoghi.errori.isEmpty()) << dialoghi.errori.join(u'\n').toStdString();
        ASSERT_GT(QFileInfo(percorso(QStringLiteral("legge.pdf"))).size(), 0);
    }
    // Each zoom step is seen on screen before the next.
    void zoom(QAction* azione, int volte)
    {
        for (int i = 0; i < volte; ++i) {
            azione->trigger();
            impagina();
        }
    }
};

enum class Uso { stampa, zoomPiuEMeno, zoomMenoEPiu };

struct CasoScala {
    const char* caso;
    int zoomIniziale; // ZoomPiu steps before the page is recorded
    Uso uso;
};

void PrintTo(const CasoScala& c, std::ostream* os)
{
    *os << c.caso;
}

class TornandoAllaScala : public PaginaConLegge, public ::testing::WithParamInterface<CasoScala> { };

// Printing lays the page out again at the printer's scale; zooming at other scales. Back on
// screen at the scale it had, every panel and object stands where it stood and has the size
// it had.
TEST_P(TornandoAllaScala, EveryComponentStandsWhereItStood)
{
    ASSERT_NE(legge, nullptr);
    QAction* piu = finestra->azioni()->ZoomPiu1;
    QAction* meno = finestra->azioni()->ZoomMeno1;
    zoom(piu, GetParam().zoomIniziale);
    const int scala = pagina()->scalaX();
    const QStringList prima = disposizione(pagina());

    switch (GetParam().uso) {
    case Uso::stampa:
        stampa();
        break;
    case Uso::zoomPiuEMeno:
        zoom(piu, 2);
        zoom(meno, 2);
        break;
    case Uso::zoomMenoEPiu:
        zoom(meno, 2);
        zoom(piu, 2);
        break;
    }
    impagina();
    EXPECT_EQ(pagina()->scalaX(), scala);
    EXPECT_EQ(disposizione(pagina()), prima);
}

INSTANTIATE_TEST_SUITE_P(Casi, TornandoAllaScala,
    ::testing::Values(CasoScala { "printing", 0, Uso::stampa }, CasoScala { "printing at 120 %", 1, Uso::stampa },
        CasoScala { "zoom in twice, then out twice", 0, Uso::zoomPiuEMeno },
        CasoScala { "zoom out twice, then in twice", 0, Uso::zoomMenoEPiu }));

} // namespace
