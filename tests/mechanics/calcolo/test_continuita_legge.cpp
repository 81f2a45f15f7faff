#include "calcolo/ContinuitaLegge.h"
#include "calcolo/trapeziaModificata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

RigaSegmento riga(int numero, double gi, double gf, double hi, double hf, const char* legge)
{
    RigaSegmento r;
    r.numero = numero;
    r.haIntervallo = gi < gf;
    r.gradiI = gi;
    r.gradiF = gf;
    r.alzataI = hi;
    r.alzataF = hf;
    r.legge = LeggiDisponibili::leggeDelNome(QString::fromUtf8(legge));
    EXPECT_NE(r.legge, nullptr) << legge;
    return r;
}

ContinuitaLegge esamina(const QList<RigaSegmento>& righe, double giri = 60)
{
    std::unique_ptr<tratto> segmento;
    return esaminaGiunti(segmento, PianoLegge(righe), giri);
}

// The order of continuity of a law from the way its laws end: each law's own values at its
// ends (zero velocity everywhere; the harmonic law's acceleration and the jerk of all but the
// 4-5-6-7 polynomial do not vanish), and lifts that do or do not meet.
TEST(ContinuitaLegge, OrdineAiGiunti)
{
    const struct {
        const char* caso;
        QList<RigaSegmento> righe;
        int ordine;
    } casi[] = {
        {"trapezia e sinusoide modificate in quiete",
            {riga(1, 0, 90, 0, 10, "trapezia modificata"), riga(2, 90, 180, 10, 0, "sinusoide modificata")}, 2},
        {"due armoniche", {riga(1, 0, 90, 0, 10, "armonica"), riga(2, 90, 180, 10, 0, "armonica")}, 1},
        {"4-5-6-7 con una sosta",
            {riga(1, 0, 120, 0, 10, "polinomiale 4-5-6-7"), riga(2, 120, 200, 10, 10, "cicloidale"),
                riga(3, 240, 360, 10, 0, "polinomiale 4-5-6-7")},
            3},
        {"cicloidale e 3-4-5 in ordine inverso",
            {riga(1, 180, 360, 10, 0, "polinomiale 3-4-5"), riga(2, 0, 180, 0, 10, "cicloidale")}, 2},
        {"alzata che salta", {riga(1, 0, 90, 0, 10, "cicloidale"), riga(2, 90, 180, 12, 0, "cicloidale")}, -1},
        {"alzata che salta dopo un buco", {riga(1, 0, 90, 0, 10, "cicloidale"), riga(2, 100, 180, 12, 0, "cicloidale")},
            -1},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.caso);
        const ContinuitaLegge esito = esamina(caso.righe);
        ASSERT_TRUE(esito.ordine.has_value()) << esito.avviso.toStdString();
        EXPECT_EQ(*esito.ordine, caso.ordine);
        EXPECT_EQ(esito.avviso.isEmpty(), caso.ordine >= 2) << esito.avviso.toStdString();
    }
}

// The first join that breaks through acceleration is named with the size of the jump: the
// harmonic law starts with acceleration h pi^2 / 2 in normalised units.
TEST(ContinuitaLegge, IlPrimoSaltoNominato)
{
    const double gradiAlSecondo = 360.0 / 90; // 60 turns a minute over 90 degrees
    const double salto = 10 * std::numbers::pi * std::numbers::pi / 2 * gradiAlSecondo * gradiAlSecondo;
    const ContinuitaLegge esito
        = esamina({riga(1, 90, 180, 10, 0, "cicloidale"), riga(2, 0, 90, 0, 10, "armonica")});
    EXPECT_EQ(esito.ordine, 1);
    EXPECT_EQ(esito.avviso, QStringLiteral("giunto a 0\u00B0: salto di accelerazione %1").arg(salto, 0, 'g', 6));

    const ContinuitaLegge alzata = esamina({riga(1, 0, 90, 0, 10, "cicloidale"), riga(2, 90, 180, 12.5, 0, "cicloidale")});
    EXPECT_EQ(alzata.avviso, QStringLiteral("giunto a 90\u00B0: salto di spostamento 2.5"));
}

// A law that is not whole has no order: a row that cannot be computed, rows that overlap.
TEST(ContinuitaLegge, LeggeNonInteraNonHaOrdine)
{
    RigaSegmento senzaAlzata = riga(2, 90, 180, 10, 0, "cicloidale");
    senzaAlzata.alzataF.reset();
    senzaAlzata.rifiuto = QStringLiteral("manca alzata f");
    EXPECT_EQ(esamina({riga(1, 0, 90, 0, 10, "cicloidale"), senzaAlzata}).avviso, "riga 2: manca alzata f");

    const ContinuitaLegge valvola = esamina({riga(1, 0, 90, 0, 10, "legge per valvola")});
    EXPECT_FALSE(valvola.ordine.has_value());
    EXPECT_TRUE(valvola.avviso.startsWith("riga 1: "));

    const ContinuitaLegge sovrapposte = esamina({riga(1, 0, 100, 0, 10, "cicloidale"), riga(2, 90, 180, 10, 0, "cicloidale")});
    EXPECT_FALSE(sovrapposte.ordine.has_value());
    EXPECT_EQ(sovrapposte.avviso, QStringLiteral("le righe 1 e 2 si sovrappongono da 90\u00B0 a 100\u00B0"));
    EXPECT_FALSE(esamina({}).ordine.has_value());
}

} // namespace
