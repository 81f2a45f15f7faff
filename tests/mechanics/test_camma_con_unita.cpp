#include "CammaDiProva.h"

#include "formulas/FormulaDaTesto.h"
#include "values/ErroreUnita.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The four-row law of CammaDiProva, on a set whose lever, speed and inertia come from formulas
// typed as text. unitaLunghezze is appended to every length of the mechanism.
struct CammaDaFormule : FoglioLeggeECamma {
    CammaDaFormule(const QString& righe, const QString& unitaLunghezze, const QStringList& O_F_r_b)
    {
        const auto errore = importaFormule(insieme, righe);
        EXPECT_FALSE(errore) << errore.value_or(QString()).toStdString();
        quattroTratti();
        const QString spazio = unitaLunghezze.isEmpty() ? QString() : QStringLiteral(" ") + unitaLunghezze;
        scrivi(legge, 1, QStringLiteral("50"));
        punto(1, O_F_r_b[0] + spazio, O_F_r_b[0] + spazio);
        punto(2, O_F_r_b[1] + spazio, QStringLiteral("0") + spazio);
        scrivi(camma, 4, O_F_r_b[2] + spazio);
        scrivi(camma, 6, O_F_r_b[3] + spazio);
        ciclo();
        riferisciIngresso(legge, 2, QStringLiteral("n"));
        riferisciIngresso(camma, 3, QStringLiteral("L"));
        riferisciIngresso(camma, 5, QStringLiteral("J"));
        ciclo();
        camma->rilascia(legge, QPoint(1, 1));
        ciclo();
    }

    formula* formulaDi(const QString& simbolo)
    {
        for (int i = 0; i < insieme->numeroMembri(); ++i) {
            auto* f = qobject_cast<formula*>(insieme->membro(i));
            if (f && qobject_cast<TNome*>(f->nome())->simbolo() == simbolo)
                return f;
        }
        return nullptr;
    }

    // Drops the formula on the number of input n, as a user makes an input refer to it.
    void riferisciIngresso(EquazioneComposta* c, int n, const QString& simbolo)
    {
        formula* sorgente = formulaDi(simbolo);
        ASSERT_NE(sorgente, nullptr) << simbolo.toStdString();
        const Rettangolo& r = c->input(n)->espressione()->rettangolo();
        const QPoint centro((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        c->trascinaSopra(sorgente, centro);
        c->rilascia(sorgente, centro);
        ASSERT_NE(qobject_cast<nomeVar*>(c->input(n)->espressione()), nullptr) << simbolo.toStdString();
    }

    Valore uscite()
    {
        Valore v;
        camma->valore(nullptr, v);
        return v;
    }
};

TEST(CammaConUnita, InputsWithUnitsGiveTheForceOfTheSameCamInSi)
{
    // The same mechanism twice: typed with units, and typed as plain SI numbers (metres,
    // rad/s turned into rpm as the law takes them, kg·m²).
    const QStringList conUnita = { QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("10") };
    CammaDaFormule unita(QStringLiteral("L = 80 mm\nn = 300 rpm\nJ = 0.002 kg*m^2\n"), QStringLiteral("mm"), conUnita);
    const QStringList inSi = { QStringLiteral("0"), QStringLiteral("0.1"), QStringLiteral("0.01"), QStringLiteral("0.01") };
    CammaDaFormule numeri(QStringLiteral("L = 0.08\nn = 300\nJ = 0.002\n"), QString(), inSi);

    const Valore a = unita.uscite();
    const Valore b = numeri.uscite();
    ASSERT_TRUE(a.isArray() && b.isArray()) << a.descrizione().toStdString();
    const double forza = a.elemento(5).comeReale();
    ASSERT_TRUE(std::isfinite(forza) && forza != 0) << a.descrizione().toStdString();
    EXPECT_NEAR(forza, b.elemento(5).comeReale(), 1e-9 * std::abs(forza));
    // Geometry in metres both ways.
    EXPECT_NEAR(a.elemento(0).elemento(0).comeReale(), b.elemento(0).elemento(0).comeReale(), 1e-12);

    // Checked from first principles: the acceleration torque alone, J·θ'', over the lever's
    // lever arm, is the force's order of magnitude; with J in kg·m² and lengths in metres the
    // force is in newtons, not a thousandth of them.
    const double omega = 300 * 2 * std::numbers::pi / 60;
    EXPECT_GT(std::abs(forza), 1e-3 * 0.002 * omega * omega / 0.08);

    // The pressure takes the modulus in pascals for SI inputs: Hertz over a 10 mm roller
    // at this force is tens of megapascals.
    const double pressione = a.elemento(4).comeReale();
    // (About 43 MPa here; with the modulus in N/mm² it would be a thousandth of it.)
    EXPECT_GT(pressione, 1e6) << pressione;
}

TEST(CammaConUnita, AnInputOfTheWrongDimensionGivesErrWithItsWord)
{
    const QStringList conUnita = { QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("10") };
    CammaDaFormule foglio(QStringLiteral("L = 80 mm\nn = 300 mm\nJ = 0.002 kg*m^2\n"), QStringLiteral("mm"), conUnita);
    try {
        Valore v;
        foglio.legge->valore(nullptr, v);
        ADD_FAILURE() << "no error: " << v.descrizione().toStdString();
    } catch (const ErroreUnita& e) {
        EXPECT_EQ(e.messaggio(), QStringLiteral("la velocità della legge vuole una velocità angolare (rpm, rad/s), non 300 mm"));
    }
}

} // namespace
