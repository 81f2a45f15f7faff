#include "CammaDiProva.h"

#include "formulas/listaOBJInput.h"
#include "model/testoListBox.h"
#include "values/ErroreUnita.h"
#include "values/UnitaMostrata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double gradoInRadianti = std::numbers::pi / 180;

// A motion law made by the set's command, its rows typed as a user types them (units included).
struct LeggeScritta : FoglioLeggeECamma {
    void riga(const QStringList& celle, const QString& nomeLegge = QString())
    {
        TTabInput* t = legge->tabellaSegmenti();
        t->aggiungiRiga();
        const int r = t->numeroRighe() - 1;
        for (int c = 1; c <= 4; ++c)
            qobject_cast<numero*>(t->cella(r, c))->setS(celle.at(c - 1));
        if (!nomeLegge.isEmpty()) {
            auto* cella = qobject_cast<testoListBox*>(t->cella(r, ColonnaSegmenti::tipoLegge));
            cella->setS(nomeLegge);
            t->testoModificato(cella, nomeLegge);
        }
    }

    // [x, v, a, j] at the angle, as a cam reads the law.
    Valore moto(const QString& angolo, const QString& giri = QStringLiteral("60"))
    {
        scrivi(legge, 1, angolo);
        scrivi(legge, 2, giri);
        ciclo();
        Valore v;
        legge->valore(nullptr, v);
        return v;
    }

    // The message of the unit error the law's value raises; empty when it raises none.
    QString erroreUnita()
    {
        ciclo();
        try {
            Valore v;
            legge->valore(nullptr, v);
        } catch (const ErroreUnita& e) {
            return e.messaggio();
        }
        return {};
    }
};

QString unitaDi(const Valore& v)
{
    return v.unita() ? v.unita()->testo() : QStringLiteral("<none>");
}

TEST(LeggeConUnita, RowsInAnyAngleUnitMoveAsThePlainRowsAndSayDegrees)
{
    // One rise of the lever by 10° over 0°–120° of cam, typed four ways.
    struct Caso {
        const char* nome;
        QStringList celle;
    };
    const Caso casi[] = {
        { "degrees", { "0°", "120°", "0°", "10°" } },
        { "deg", { "0 deg", "120 deg", "0 deg", "10 deg" } },
        { "radians", { "0 rad", "2.0943951023931953 rad", "0 rad", "0.17453292519943295 rad" } },
        { "plain angles, lifts in degrees", { "0", "120", "0", "10°" } },
    };
    LeggeScritta semplice;
    semplice.riga({ "0", "120", "0", "10" });
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        LeggeScritta foglio;
        foglio.riga(caso.celle);
        for (const char* angolo : { "30", "60", "95", "130", "-5" }) {
            SCOPED_TRACE(angolo);
            const Valore atteso = semplice.moto(QString::fromLatin1(angolo));
            const Valore conUnita = foglio.moto(QString::fromLatin1(angolo));
            ASSERT_TRUE(conUnita.isArray()) << conUnita.descrizione().toStdString();
            const char* unita[] = { "°", "°/s", "°/s²" };
            for (int i = 0; i < 3; ++i) {
                const Valore x = conUnita.elemento(i);
                ASSERT_FALSE(atteso.elemento(i).isGrandezza());
                ASSERT_TRUE(x.isGrandezza()) << i << ": " << x.descrizione().toStdString();
                EXPECT_EQ(unitaDi(x).toStdString(), unita[i]);
                EXPECT_NEAR(x.reale() / gradoInRadianti, atteso.elemento(i).comeReale(),
                            1e-9 * (1 + std::abs(atteso.elemento(i).comeReale())))
                    << i;
            }
        }
    }

    // The textbook figures at mid-rise of a modified trapezoid at 60 rpm: 5° of swing, a
    // velocity of 2·10°/(1/3 s) = 60 °/s, no acceleration; the velocity again from the swing by
    // a central difference over the cam angle (one turn a second).
    LeggeScritta foglio;
    foglio.riga(casi[0].celle);
    const Valore a60 = foglio.moto(QStringLiteral("60°"));
    EXPECT_NEAR(a60.elemento(0).reale(), 5 * gradoInRadianti, 1e-12);
    EXPECT_NEAR(a60.elemento(1).reale(), 60 * gradoInRadianti, 1e-9);
    EXPECT_NEAR(a60.elemento(2).reale(), 0, 1e-9);
    const double h = 1e-3;
    const double prima = foglio.moto(QString::number(30 - h, 'g', 17)).elemento(0).reale();
    const double dopo = foglio.moto(QString::number(30 + h, 'g', 17)).elemento(0).reale();
    const double velocita = foglio.moto(QStringLiteral("30")).elemento(1).reale();
    EXPECT_NEAR((dopo - prima) / (2 * h) * 360, velocita, 1e-6 * std::abs(velocita));
}

TEST(LeggeConUnita, LiftsInALengthGiveTheMotionInTheFirstLengthUnitTyped)
{
    // A follower that translates: 10 mm up over 0°–120°, dwell, back down from 1 cm to a plain
    // 0 (a number without unit is in the lifts' unit, as a plain angle is in degrees).
    LeggeScritta foglio;
    foglio.riga({ "0", "120", "0 mm", "10 mm" });
    foglio.riga({ "120", "180", "10 mm", "10 mm" });
    foglio.riga({ "180", "300", "1 cm", "0" });
    struct Caso {
        const char* angolo;
        double millimetri;
    };
    for (const Caso caso : { Caso { "60", 5 }, Caso { "150", 10 }, Caso { "240", 5 }, Caso { "330", 0 } }) {
        SCOPED_TRACE(caso.angolo);
        const Valore v = foglio.moto(QString::fromLatin1(caso.angolo));
        ASSERT_TRUE(v.isArray() && v.elemento(0).isGrandezza()) << v.descrizione().toStdString();
        EXPECT_EQ(unitaDi(v.elemento(0)).toStdString(), "mm");
        EXPECT_EQ(unitaDi(v.elemento(1)).toStdString(), "mm/s");
        EXPECT_EQ(unitaDi(v.elemento(2)).toStdString(), "mm/s²");
        EXPECT_NEAR(v.elemento(0).reale(), caso.millimetri * 1e-3, 1e-12);
    }
    // 2·10 mm/(1/3 s) = 60 mm/s = 0.06 m/s at mid-rise, whatever the speed's unit.
    EXPECT_NEAR(foglio.moto(QStringLiteral("60"), QStringLiteral("6.283185307179586 rad/s")).elemento(1).reale(), 0.06, 1e-9);
}

TEST(LeggeConUnita, PlainLiftsStayPlainNumbersWhateverTheInputs)
{
    // A plain lift may be degrees or millimetres: the law cannot say which, so it adds no unit.
    LeggeScritta foglio;
    foglio.riga({ "0°", "120°", "0", "10" });
    const Valore v = foglio.moto(QStringLiteral("60°"), QStringLiteral("60 rpm"));
    ASSERT_TRUE(v.isArray());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(v.elemento(i).isGrandezza()) << i << ": " << v.elemento(i).descrizione().toStdString();
    EXPECT_NEAR(v.elemento(0).comeReale(), 5, 1e-12);
    EXPECT_NEAR(v.elemento(1).comeReale(), 60, 1e-9);
}

TEST(LeggeConUnita, AUnitWhereNoneFitsIsAnErrorWithItsWord)
{
    struct Caso {
        const char* nome;
        QList<QStringList> righe;
        const char* messaggio;
    };
    const Caso casi[] = {
        { "a length for an angle", { { "0", "120 mm", "0", "10" } }, "riga 1: gradi f vuole un angolo, non 120 mm" },
        { "a force for a lift", { { "0", "120", "0", "10 N" } }, "riga 1: alzata f vuole un angolo o una lunghezza, non 10 N" },
        { "an angle after lengths", { { "0", "120", "0 mm", "10 mm" }, { "180", "300", "0.2 rad", "0" } },
          "riga 2: alzata i vuole una lunghezza come le altre alzate, non 0.2 rad" },
        { "a length after angles", { { "0", "120", "0°", "10" }, { "180", "300", "10", "0 mm" } },
          "riga 2: alzata f vuole un angolo come le altre alzate, non 0 mm" },
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        LeggeScritta foglio;
        for (const QStringList& r : caso.righe)
            foglio.riga(r);
        foglio.scrivi(foglio.legge, 1, QStringLiteral("60"));
        foglio.scrivi(foglio.legge, 2, QStringLiteral("60"));
        EXPECT_EQ(foglio.erroreUnita().toStdString(), caso.messaggio);
    }

    // The generalised trapezoid's fractions are plain numbers.
    LeggeScritta foglio;
    foglio.riga({ "0", "120", "0", "10" }, QStringLiteral("trapezia generalizzata"));
    auto* frazioni = qobject_cast<listaOBJInput*>(foglio.legge->tabellaSegmenti()->cella(1, ColonnaSegmenti::parametri));
    ASSERT_NE(frazioni, nullptr);
    const QStringList c = { "0.125", "0.125 mm", "0.125", "0.125", "0.125", "0.125", "0.25" };
    for (int i = 0; i < c.size(); ++i)
        qobject_cast<numero*>(frazioni->input(i + 1)->espressione())->setS(c.at(i));
    foglio.scrivi(foglio.legge, 1, QStringLiteral("60"));
    foglio.scrivi(foglio.legge, 2, QStringLiteral("60"));
    EXPECT_EQ(foglio.erroreUnita().toStdString(), "riga 1: le frazioni della legge sono numeri senza unità, non 0.125 mm");
    // Without the unit the same row computes.
    qobject_cast<numero*>(frazioni->input(2)->espressione())->setS(QStringLiteral("0.125"));
    EXPECT_EQ(foglio.erroreUnita().toStdString(), "");
    const Valore x = foglio.moto(QStringLiteral("60")).elemento(0);
    ASSERT_TRUE(x.isNumero()) << x.descrizione().toStdString();
    EXPECT_GT(x.comeReale(), 0);
    EXPECT_LT(x.comeReale(), 10);
}

} // namespace
