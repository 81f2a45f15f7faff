#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "model/veskOBJ.h"

#include <gtest/gtest.h>

namespace {

// A child as the reader leaves it before Loaded: a panel with the place it was written from
// (-1 for none), or an object (no place at all).
struct Figlio {
    QString etichetta;
    bool pannello;
    int posto = -1;
};

Figlio oggetto(const QString& etichetta)
{
    return { etichetta, false };
}

Figlio pannello(const QString& etichetta, int posto)
{
    return { etichetta, true, posto };
}

struct OrdineFigli : ::testing::Test {
    TPannelloEsterno pagina;
    VeskPanel* contenitore = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, nullptr);

    // Attaches the children in the given order, runs Loaded and answers the labels in the
    // order the children end in.
    QStringList ripristina(const QList<Figlio>& figli)
    {
        for (const Figlio& f : figli) {
            Componente* c = nullptr;
            if (f.pannello) {
                auto* p = VeskPanel::creaFiglio<VeskPanel>(&pagina, contenitore, nullptr);
                p->impostaPosizione(f.posto);
                c = p;
            } else {
                c = veskOBJ::creaFiglio<veskOBJ>(&pagina, contenitore);
            }
            c->setObjectName(f.etichetta);
        }
        contenitore->Loaded();
        QStringList ordine;
        for (const Componente* c : contenitore->figli())
            ordine << c->objectName();
        return ordine;
    }
};

TEST_F(OrdineFigli, PanelsGoToTheirPlacesAndTheRestFillsTheFreeOnesInOrder)
{
    const struct {
        const char* caso;
        QList<Figlio> figli;
        QStringList atteso;
    } casi[] = {
        { "panels among objects",
          { oggetto("a"), oggetto("b"), pannello("P", 2), pannello("Q", 0) },
          { "Q", "a", "P", "b" } },
        { "already in place", { pannello("P", 0), oggetto("a"), pannello("Q", 2) }, { "P", "a", "Q" } },
        { "two panels claim one place: the first keeps it",
          { pannello("P", 1), pannello("Q", 1), oggetto("a") },
          { "Q", "P", "a" } },
        { "places past the end, negative or missing",
          { pannello("P", 5), pannello("Q", -1), oggetto("a"), pannello("R", 0) },
          { "R", "P", "Q", "a" } },
        { "every panel in reverse", { pannello("P", 2), pannello("Q", 1), pannello("R", 0) }, { "R", "Q", "P" } },
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        pagina.svuota();
        contenitore = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, nullptr);
        EXPECT_EQ(ripristina(c.figli).join(u' '), c.atteso.join(u' '));
    }
}

// As a wide compound reads: its panels are attached while the stream is read, its objects
// only once it is read, so every panel stands before every object whatever its place.
TEST_F(OrdineFigli, AWideListOfPanelsThenObjectsComesBackExactlyForEveryCount)
{
    // An object at the head only (a compound's header), or at every fourth place as well.
    for (int ogni : { 4, 100000 }) {
        for (int quanti : { 7, 9, 26, 104, 112, 116, 120, 123, 130, 200 }) {
            SCOPED_TRACE(QStringLiteral("%1 children, an object every %2").arg(quanti).arg(ogni).toStdString());
            pagina.svuota();
            contenitore = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, nullptr);
            QList<Figlio> pannelli;
            QList<Figlio> oggetti;
            QStringList atteso;
            for (int i = 0; i < quanti; ++i) {
                const QString etichetta = QString::number(i);
                atteso << etichetta;
                if (i % ogni == 0)
                    oggetti << oggetto(etichetta);
                else
                    pannelli << pannello(etichetta, i);
            }
            EXPECT_EQ(ripristina(pannelli + oggetti).join(u' '), atteso.join(u' '));
        }
    }
}

} // namespace
