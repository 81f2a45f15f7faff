#include "FoglioDiLavoro.h"
#include "TestiDelleFoglie.h"
#include "calcolo/trapeziaModificata.h"
#include "formulas/OBJInput.h"
#include "formulas/listaOBJInput.h"
#include "mechanics/ParametriLegge.h"
#include "model/numero.h"

#include <gtest/gtest.h>

namespace {

// Laws as a later one may be: parameters with defaults of their own, two of them with as many
// parameters as each other under other labels.
const VoceLegge conDueParametri = voceLegge<trapeziaModificata>(QStringLiteral("prova a"),
    { { QStringLiteral("  h = "), QStringLiteral("0.5") }, { QStringLiteral("  k = "), QStringLiteral("2") } });
const VoceLegge altriDueParametri = voceLegge<trapeziaModificata>(QStringLiteral("prova b"),
    { { QStringLiteral("  p = "), QStringLiteral("0.0") }, { QStringLiteral("  q = "), QStringLiteral("1") } });
const VoceLegge senzaParametri = voceLegge<trapeziaModificata>(QStringLiteral("prova c"));
const VoceLegge lasciaLaCella = voceLegge<trapeziaModificata>(QStringLiteral("prova d"), {}, true);

QStringList righe(const listaOBJInput& cella)
{
    QStringList testi;
    for (int i = 1; i <= cella.numeroInput(); ++i)
        testi << testiDelleFoglie(cella.input(i)).join(QString());
    return testi;
}

void scrivi(listaOBJInput& cella, int i, const QString& testo)
{
    qobject_cast<numero*>(cella.input(i)->espressione())->setS(testo);
}

struct CellaParametri : ::testing::Test {
    FoglioDiLavoro foglio;
    listaOBJInput cella { &foglio.pagina };
};

TEST_F(CellaParametri, LaLeggeDaIngressiConIValoriPredefiniti)
{
    adattaCellaParametri(cella, conDueParametri);
    EXPECT_EQ(righe(cella), (QStringList { "  h = 0.5", "  k = 2" }));

    // Chosen again, it keeps what was typed.
    scrivi(cella, 2, QStringLiteral("7"));
    OBJInput* primo = cella.input(1);
    adattaCellaParametri(cella, conDueParametri);
    EXPECT_EQ(cella.input(1), primo);
    EXPECT_EQ(righe(cella), (QStringList { "  h = 0.5", "  k = 7" }));
}

TEST_F(CellaParametri, AltriParametriSostituisconoQuelliPresenti)
{
    // As many parameters under other labels are another law's: the cell gets its own.
    adattaCellaParametri(cella, conDueParametri);
    scrivi(cella, 1, QStringLiteral("9"));
    adattaCellaParametri(cella, altriDueParametri);
    EXPECT_EQ(righe(cella), (QStringList { "  p = 0.0", "  q = 1" }));

    // A law that leaves the cell keeps it; one without parameters empties it.
    adattaCellaParametri(cella, lasciaLaCella);
    EXPECT_EQ(cella.numeroInput(), 2);
    adattaCellaParametri(cella, senzaParametri);
    EXPECT_EQ(cella.numeroInput(), 0);
    EXPECT_TRUE(cella.figli().isEmpty());
}

} // namespace
