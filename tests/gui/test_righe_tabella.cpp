/*
 * Tests removing and inserting table rows on three kinds of table, each made by a different route:
 * a bare table panel, a motion law's segment table and a function block's table. TabellaInFinestra
 * builds the panel, gives it enough data rows, writes 10, 20, 30… into each row's first number,
 * then paints, empties the history and clears the modified flag, so every test counts steps from
 * zero. Each test clicks a row's number, presses a command, checks the row count and texts,
 * expects exactly one history step, and compares whole documents across undo and redo. The panel
 * is looked up by name on each access because undo puts panels back as new components.
 */
#include "FoglioConStoria.h"

#include "blocks/TFBlocchi.h"
#include "formulas/TTabInput.h"
#include "formulas/TveskTab.h"
#include "mechanics/TleggeMoto.h"
#include "model/CodiciComando.h"

#include <QStatusBar>

#include <functional>

namespace {

// Every kind of table a user meets: the panel made through the window and, inside it, its
// table. Undo puts panels back as new components, so the table is looked up again each time.
struct Tavola {
    const char* nome;
    std::function<VeskPanel*(FoglioConStoria&)> crea;
    std::function<TveskTab*(VeskPanel*)> tabellaDi;
};

// Clicks the set's corner to select it, presses the command, and takes the page's last control as
// the new panel; the cast gives null if that control is no VeskPanel.
VeskPanel* nuovoMembro(FoglioConStoria& f, int comando)
{
    f.clicca(FoglioConStoria::angoloDi(f.insieme()));
    f.premi(comando);
    return qobject_cast<VeskPanel*>(f.pagina->controlli().constLast());
}

// One entry per kind of table. The first function makes the panel, the second finds its table and
// gives null for a panel of another class.
const Tavola tavole[] = {
    { "pannello tabella",
      [](FoglioConStoria& f) -> VeskPanel* {
          // The bare table gets one number column and one text column, and one row added by hand.
          auto* t = VeskPanel::creaFiglio<TveskTab>(f.pagina, f.insieme()->padre(), f.insieme());
          t->aggiungiColonna(QStringLiteral("x"), 50, colonna::tb_numero);
          t->aggiungiColonna(QStringLiteral("nota"), 50, colonna::tb_Testo);
          t->aggiungiRiga();
          return t;
      },
      [](VeskPanel* p) { return qobject_cast<TveskTab*>(p); } },
    { "segmenti della legge", [](FoglioConStoria& f) { return nuovoMembro(f, Comando::NuovaLeggeMoto); },
      [](VeskPanel* p) -> TveskTab* {
          // Null when the panel is no motion law, so the fixture stops early and the test's
          // ASSERT_NE fails.
          auto* legge = qobject_cast<TleggeMoto*>(p);
          return legge ? legge->tabellaSegmenti() : nullptr;
      } },
    { "tabella del blocco", [](FoglioConStoria& f) { return nuovoMembro(f, Comando::NuovoBloccoFunzioni); },
      [](VeskPanel* p) -> TveskTab* {
          auto* blocco = qobject_cast<TFBlocchi*>(p);
          return blocco ? blocco->tab() : nullptr;
      } },
};

void PrintTo(const Tavola& t, std::ostream* os)
{
    *os << t.nome;
}

// Keeps the Tavola by reference, so the one passed in must outlive this object.
struct TabellaInFinestra : FoglioConStoria {
    const Tavola& tavola;
    QString nomePannello;
    // Two rounds of undo and redo of the one step: each gives its document back byte for byte.
    void annullaERipeti(const std::string& prima, const std::string& dopo)
    {
        // Each round compares the full document text after the undo and after the redo, not only
        // the table.
        for (int giro = 0; giro < 2; ++giro) {
            finestra->annulla();
            EXPECT_EQ(documento(), prima);
            finestra->ripeti();
            EXPECT_EQ(documento(), dopo);
        }
    }
    TveskTab* tabella() const
    {
        // The stored name is resolved on every call, because a panel held across an undo would be
        // a component that is no longer on the page.
        return tavola.tabellaDi(qobject_cast<VeskPanel*>(pagina->cercaComponente(nomePannello)));
    }

    TabellaInFinestra(const Tavola& tavolaDaFare, int righeDati)
        : tavola(tavolaDaFare)
    {
        VeskPanel* pannello = tavola.crea(*this);
        TveskTab* t = tavola.tabellaDi(pannello);
        // A panel without a table leaves nomePannello empty and does nothing more.
        if (!t)
            return;
        // numeroRighe counts one more than the data rows. For righeDati 3 rows are added until it
        // reads 4, which also covers the bare table's row that is already there.
        while (t->numeroRighe() - 1 < righeDati)
            t->aggiungiRiga();
        // The lookup in tabella() needs a name, so a panel created without one is given one.
        if (pannello->Name().isEmpty())
            pannello->assegnaNomeAutomatico();
        nomePannello = pannello->Name();
        // Each row's first number tells the rows apart.
        for (int r = 1; r <= righeDati; ++r) {
            // Row r gets 10·r, so three rows read 10, 20, 30. A row with no number cell is
            // skipped.
            if (numero* n = numeroNellaRiga(r))
                n->setS(QString::number(10 * r));
        }
        // Painting first gives the cells a place to click. Emptying the history and clearing the
        // modified flag afterwards keeps the setup itself out of the steps counted.
        dipingi();
        storia()->svuota();
        finestra->servizioFile()->impostaModificato(false);
    }

    // The first number cell of a row: what the user clicks to pick the row.
    numero* numeroNellaRiga(int riga) const
    {
        // Scans the columns from the left and returns the first cell that is a numero. It returns
        // null when the row holds no number.
        for (int c = 1; c <= tabella()->numeroColonne(); ++c) {
            if (auto* n = qobject_cast<numero*>(tabella()->cella(riga, c)))
                return n;
        }
        return nullptr;
    }
    QString testoNellaRiga(int riga) const
    {
        numero* n = numeroNellaRiga(riga);
        return n ? n->s() : QString();
    }
};

struct RigheDiOgniTabella : ::testing::TestWithParam<Tavola> {};

// Rows 10, 20, 30 with row 2 removed become 10, 30, and numeroRighe drops from 4 to 3.
TEST_P(RigheDiOgniTabella, RemovingTheSelectedRowIsOneStepThatUndoesByteForByte)
{
    TabellaInFinestra t(GetParam(), 3);
    ASSERT_NE(t.tabella(), nullptr);
    ASSERT_NE(t.numeroNellaRiga(2), nullptr);
    const std::string prima = t.documento();

    t.clicca(t.centroDi(t.numeroNellaRiga(2)));
    t.premi(Comando::TogliRiga);
    ASSERT_EQ(t.tabella()->numeroRighe(), 3);
    EXPECT_EQ(t.testoNellaRiga(1), QStringLiteral("10"));
    EXPECT_EQ(t.testoNellaRiga(2), QStringLiteral("30"));
    // The selection moves to the row that took the place, never stays on a cell that is gone.
    EXPECT_EQ(t.pagina->oggettoAttivo(), t.numeroNellaRiga(2));
    EXPECT_EQ(t.storia()->numeroPassi(), 1);
    const std::string dopo = t.documento();

    t.annullaERipeti(prima, dopo);
}

// Rows 10, 20 with a row inserted above row 2 become 10, then an empty row reading "0.0", then 20,
// and numeroRighe goes from 3 to 4.
TEST_P(RigheDiOgniTabella, InsertingPutsAnEmptyRowAboveTheSelectedOne)
{
    TabellaInFinestra t(GetParam(), 2);
    ASSERT_NE(t.tabella(), nullptr);
    ASSERT_NE(t.numeroNellaRiga(2), nullptr);
    const std::string prima = t.documento();

    t.clicca(t.centroDi(t.numeroNellaRiga(2)));
    t.premi(Comando::Tabella);
    ASSERT_EQ(t.tabella()->numeroRighe(), 4);
    EXPECT_EQ(t.testoNellaRiga(1), QStringLiteral("10"));
    EXPECT_EQ(t.testoNellaRiga(2), QStringLiteral("0.0"));
    EXPECT_EQ(t.testoNellaRiga(3), QStringLiteral("20"));
    // Every column moved the same way: the grid stays a grid.
    for (int c = 1; c <= t.tabella()->numeroColonne(); ++c)
        EXPECT_EQ(t.tabella()->colonnaN(c)->numeroFigli(), 4) << c;
    EXPECT_EQ(t.storia()->numeroPassi(), 1);
    const std::string dopo = t.documento();

    t.annullaERipeti(prima, dopo);
}

// With a single data row, removing it is refused. Then the whole table is selected instead of a
// cell, and an insert is refused as well. Neither adds a step, and each leaves its own status
// message.
TEST_P(RigheDiOgniTabella, ARowThatCannotGoOrIsNoneStaysAndTheStatusLineSaysWhy)
{
    TabellaInFinestra t(GetParam(), 1);
    ASSERT_NE(t.tabella(), nullptr);
    ASSERT_NE(t.numeroNellaRiga(1), nullptr);
    const std::string prima = t.documento();

    t.clicca(t.centroDi(t.numeroNellaRiga(1)));
    t.premi(Comando::TogliRiga);
    EXPECT_EQ(t.tabella()->numeroRighe(), 2);
    EXPECT_EQ(t.documento(), prima);
    EXPECT_EQ(t.storia()->numeroPassi(), 0);
    EXPECT_EQ(t.finestra->statusBar()->currentMessage(), QStringLiteral("l'ultima riga della tabella resta"));

    // The table itself selected holds no row to act on.
    t.clicca(FoglioConStoria::angoloDi(t.tabella()));
    ASSERT_EQ(t.pagina->oggettoAttivo(), t.tabella());
    t.premi(Comando::Tabella);
    EXPECT_EQ(t.tabella()->numeroRighe(), 2);
    EXPECT_EQ(t.storia()->numeroPassi(), 0);
    EXPECT_EQ(t.finestra->statusBar()->currentMessage(), QStringLiteral("seleziona una cella della riga"));
}

// Test names allow only letters, digits and underscores, so spaces become underscores, e.g.
// "segmenti della legge" gives "segmenti_della_legge".
INSTANTIATE_TEST_SUITE_P(Tavole, RigheDiOgniTabella, ::testing::ValuesIn(tavole),
                         [](const ::testing::TestParamInfo<Tavola>& info) {
                             QString nome = QString::fromUtf8(info.param.nome);
                             nome.replace(u' ', u'_');
                             return nome.toStdString();
                         });

} // namespace
