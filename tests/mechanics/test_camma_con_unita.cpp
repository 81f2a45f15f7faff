#include "CammaDiProva.h"

#include "formulas/FormulaDaTesto.h"
#include "graphics/Disegno2D.h"
#include "mechanics/EsportaProfilo.h"
#include "model/simbolo.h"
#include "values/ErroreUnita.h"
#include "values/UnitaMostrata.h"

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

    // Types the lifts of the law's rows again with a unit after the number.
    void alzateIn(const QString& unita)
    {
        TTabInput* t = legge->tabellaSegmenti();
        for (int r = 1; r < t->numeroRighe(); ++r) {
            for (int c : { ColonnaSegmenti::alzataI, ColonnaSegmenti::alzataF }) {
                auto* n = qobject_cast<numero*>(t->cella(r, c));
                n->setS(n->s() + unita);
            }
        }
        ciclo();
    }
};

QString unitaDi(const Valore& v)
{
    return v.unita() ? v.unita()->testo() : QStringLiteral("<none>");
}

constexpr double gradoInRadianti = std::numbers::pi / 180;

// The outputs of a cam with units: each one's unit, and its number in the plain cam's terms
// (degrees for angles, SI otherwise).
struct UscitaAttesa {
    const char* nome;
    QList<int> indici;
    const char* unita;
    // The plain cam takes the modulus in N/mm²: its pressure is no SI figure.
    bool comeLaCammaInSi = true;
};
const UscitaAttesa usciteConUnita[] = {
    { "Cr radius", { 0, 0 }, "mm" }, { "Cr angle", { 0, 1 }, "°" },
    { "P radius", { 1, 0 }, "mm" }, { "P angle", { 1, 1 }, "°" },
    { "Ap", { 2 }, "°" }, { "Rc", { 3 }, "mm" }, { "Pc", { 4 }, "MPa", false }, { "F", { 5 }, "N" },
    { "Apmax", { 6, 0 }, "°" }, { "Apmax angle", { 6, 1 }, "°" },
    { "Rcmin", { 7, 0 }, "mm" }, { "Rcmin angle", { 7, 1 }, "°" },
    { "Pcmax", { 8, 0 }, "MPa", false }, { "Pcmax angle", { 8, 1 }, "°" },
    { "Fmin", { 9, 0 }, "N" }, { "Fmin angle", { 9, 1 }, "°" },
};

Valore elementoDi(Valore v, const QList<int>& indici)
{
    for (int i : indici)
        v = v.elemento(i);
    return v;
}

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

TEST(CammaConUnita, OutputsCarryTheirUnitsWithTheNumbersOfTheSameCamInSi)
{
    const QStringList conUnita = { QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("10") };
    const QStringList inSi = { QStringLiteral("0"), QStringLiteral("0.1"), QStringLiteral("0.01"), QStringLiteral("0.01") };
    CammaDaFormule numeri(QStringLiteral("L = 0.08\nn = 300\nJ = 0.002\n"), QString(), inSi);
    const Valore b = numeri.uscite();
    ASSERT_TRUE(b.isArray());
    // The plain cam stays plain.
    for (const UscitaAttesa& u : usciteConUnita)
        EXPECT_FALSE(elementoDi(b, u.indici).isGrandezza()) << u.nome;

    // The law's rows plain (its swing read as degrees) and typed in degrees: the same cam.
    for (const QString& alzate : { QString(), QStringLiteral("°") }) {
        SCOPED_TRACE(alzate.toStdString());
        CammaDaFormule unita(QStringLiteral("L = 80 mm\nn = 300 rpm\nJ = 0.002 kg*m^2\n"), QStringLiteral("mm"), conUnita);
        if (!alzate.isEmpty())
            unita.alzateIn(alzate);
        const Valore a = unita.uscite();
        ASSERT_TRUE(a.isArray()) << a.descrizione().toStdString();
        for (const UscitaAttesa& u : usciteConUnita) {
            SCOPED_TRACE(u.nome);
            const Valore x = elementoDi(a, u.indici);
            const Valore y = elementoDi(b, u.indici);
            ASSERT_TRUE(x.isGrandezza()) << x.descrizione().toStdString();
            EXPECT_EQ(unitaDi(x).toStdString(), u.unita);
            if (!u.comeLaCammaInSi)
                continue;
            const double atteso = y.comeReale();
            const double letto = u.unita == std::string_view("°") ? x.reale() / gradoInRadianti : x.reale();
            EXPECT_NEAR(letto, atteso, 1e-9 * (1 + std::abs(atteso)));
        }

        // The force from first principles: the inertia torque J·ψ'' over the lever's arm
        // L·cos μ, ψ'' from the swing at neighbouring cam angles (the law's displacement) and
        // μ the pressure angle the cam shows.
        auto swing = [&](double gradi) {
            CammaDiProva::scrivi(unita.legge, 1, QString::number(gradi, 'g', 17));
            unita.ciclo();
            Valore m;
            unita.legge->valore(nullptr, m);
            const Valore x = m.elemento(0);
            return x.isGrandezza() ? x.reale() : x.comeReale() * gradoInRadianti;
        };
        const double h = 0.05;
        const double omega = 300 * 2 * std::numbers::pi / 60;
        const double psi2 = (swing(50 + h) - 2 * swing(50) + swing(50 - h)) / std::pow(h * gradoInRadianti, 2) * omega * omega;
        const double mu = elementoDi(a, { 2 }).reale();
        const double forza = 0.002 * psi2 / (0.08 * std::cos(mu));
        EXPECT_NEAR(elementoDi(a, { 5 }).reale(), forza, 1e-4 * std::abs(forza));

        // The contact pressure by Hertz for two steel cylinders along the roller's 10 mm:
        // p0 = √(F·E*/(π·b·R)), E* = E/(2·(1 − ν²)), 1/R the roller's curvature and the
        // profile's (convex where Rc is negative).
        const double Rc = elementoDi(a, { 3 }).reale();
        const double Eridotto = 210e9 / (2 * (1 - 0.3 * 0.3));
        const double hertz = std::sqrt(std::abs(forza) * Eridotto * (1 / 0.01 - 1 / Rc) / (std::numbers::pi * 0.01));
        EXPECT_NEAR(elementoDi(a, { 4 }).reale(), hertz, 1e-3 * hertz);
        EXPECT_GE(elementoDi(a, { 8, 0 }).reale(), elementoDi(a, { 4 }).reale());
    }
}

TEST(CammaConUnita, ALawOfATranslatingFollowerCannotDriveTheLever)
{
    const QStringList conUnita = { QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("10") };
    CammaDaFormule foglio(QStringLiteral("L = 80 mm\nn = 300 rpm\nJ = 0.002 kg*m^2\n"), QStringLiteral("mm"), conUnita);
    foglio.alzateIn(QStringLiteral(" mm"));
    try {
        const Valore v = foglio.uscite();
        ADD_FAILURE() << "no error: " << v.descrizione().toStdString();
    } catch (const ErroreUnita& e) {
        EXPECT_EQ(e.messaggio(), QStringLiteral("la camma a bilanciere vuole alzate angolari, la legge le ha in mm"));
    }
    // Nor can its profile be exported: the same word, no file.
    const ProfiloEsportato esito = profiloDaEsportare(*foglio.camma, 1, std::nullopt);
    EXPECT_FALSE(esito.profilo);
    EXPECT_EQ(esito.errore.toStdString(), "la camma non ha profilo: la camma a bilanciere vuole alzate angolari, la legge le ha in mm");
}

TEST(CammaConUnita, SketchAndExportOfACamInMillimetresAsOfThePlainOne)
{
    // The mechanism of CammaDiProva typed plain (millimetres meant) and with units.
    struct Camma : FoglioLeggeECamma {
        Disegno2D* disegno = nullptr;
        explicit Camma(const QString& mm)
        {
            quattroTratti();
            const QString gradi = mm.isEmpty() ? QString() : QStringLiteral("°");
            scrivi(legge, 1, QStringLiteral("30") + gradi);
            scrivi(legge, 2, QStringLiteral("60"));
            punto(1, QStringLiteral("0") + mm, QStringLiteral("0") + mm);
            punto(2, QStringLiteral("100") + mm, QStringLiteral("20") + mm);
            scrivi(camma, 3, QStringLiteral("80") + mm);
            scrivi(camma, 4, QStringLiteral("10") + mm);
            scrivi(camma, 5, mm.isEmpty() ? QStringLiteral("1") : QStringLiteral("1 kg*m^2"));
            scrivi(camma, 6, QStringLiteral("10") + mm);
            ciclo();
            camma->rilascia(legge, QPoint(1, 1));
            disegno = VeskPanel::creaFiglio<Disegno2D>(&pagina, &pagina, nullptr);
            ciclo();
            const Rettangolo& r = disegno->segnaposto()->rettangolo();
            const QPoint sulNome((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
            disegno->trascinaSopra(camma, sulNome);
            disegno->rilascia(camma, sulNome);
            ciclo();
        }
        simbolo* schema()
        {
            simbolo* s = disegno->simboloN(0);
            listaParametri nessuno;
            camma->caricaSchema(&nessuno, s);
            return s;
        }
    };
    Camma semplice{ QString() };
    Camma millimetri{ QStringLiteral(" mm") };

    simbolo* a = millimetri.schema();
    simbolo* b = semplice.schema();
    ASSERT_EQ(a->numeroPrimitive(), b->numeroPrimitive());
    ASSERT_EQ(b->numeroPrimitive(), 3 + 360);
    auto vicini = [](double x, double y) { return std::abs(x - y) <= 1e-6 * (1 + std::abs(y)); };
    for (int i = 0; i < b->numeroPrimitive(); ++i) {
        SCOPED_TRACE(i);
        if (const auto* cb = dynamic_cast<const Cerchio*>(b->primitiva(i))) {
            const auto* ca = dynamic_cast<const Cerchio*>(a->primitiva(i));
            ASSERT_NE(ca, nullptr);
            EXPECT_TRUE(vicini(ca->cx, cb->cx) && vicini(ca->cy, cb->cy) && vicini(ca->r, cb->r))
                << ca->cx << " " << ca->cy << " " << ca->r << " against " << cb->cx << " " << cb->cy << " " << cb->r;
        } else {
            const auto* sb = dynamic_cast<const Segmento*>(b->primitiva(i));
            const auto* sa = dynamic_cast<const Segmento*>(a->primitiva(i));
            ASSERT_TRUE(sa && sb);
            EXPECT_TRUE(vicini(sa->x1, sb->x1) && vicini(sa->y1, sb->y1) && vicini(sa->x2, sb->x2) && vicini(sa->y2, sb->y2))
                << sa->x1 << "," << sa->y1 << " against " << sb->x1 << "," << sb->y1;
        }
    }

    // The export: the geometry in millimetres as the plain cam's; pressure and force as the
    // outputs show them at the same cam angle (MPa, N).
    const ProfiloEsportato pa = profiloDaEsportare(*millimetri.camma, 1, 2.0);
    const ProfiloEsportato pb = profiloDaEsportare(*semplice.camma, 1, 2.0);
    ASSERT_TRUE(pa.profilo && pb.profilo) << pa.errore.toStdString() << pb.errore.toStdString();
    ASSERT_EQ(pa.profilo->punti.size(), pb.profilo->punti.size());
    EXPECT_TRUE(vicini(pa.profilo->raggioRullo, pb.profilo->raggioRullo));
    for (std::size_t i = 0; i < pb.profilo->punti.size(); i += 7) {
        SCOPED_TRACE(i);
        const PuntoProfilo& p = pa.profilo->punti[i];
        const PuntoProfilo& q = pb.profilo->punti[i];
        EXPECT_TRUE(vicini(p.profilo.x(), q.profilo.x()) && vicini(p.profilo.y(), q.profilo.y()));
        EXPECT_TRUE(vicini(p.primitiva.x(), q.primitiva.x()) && vicini(p.primitiva.y(), q.primitiva.y()));
        ASSERT_TRUE(p.utensile && q.utensile);
        EXPECT_TRUE(vicini(p.utensile->x(), q.utensile->x()) && vicini(p.utensile->y(), q.utensile->y()));
        EXPECT_TRUE(vicini(p.risultato.raggioCurvatura, q.risultato.raggioCurvatura));
        EXPECT_TRUE(vicini(p.risultato.angoloPressione, q.risultato.angoloPressione));
    }
    const PuntoProfilo& a30 = pa.profilo->punti[30];
    ASSERT_DOUBLE_EQ(a30.angoloCamma, 30);
    Valore uscite;
    millimetri.camma->valore(nullptr, uscite);
    ASSERT_GT(std::abs(uscite.elemento(5).reale()), 1);
    EXPECT_NEAR(a30.risultato.forzaContatto, uscite.elemento(5).reale(), 1e-9 * std::abs(uscite.elemento(5).reale()));
    EXPECT_NEAR(a30.risultato.pressioneContatto, uscite.elemento(4).reale() / 1e6, 1e-9 * uscite.elemento(4).reale() / 1e6);
}

TEST(CammaConUnita, EachCamInputOfTheWrongDimensionGivesErrWithItsWord)
{
    // Each input of the cam typed with a unit of another dimension.
    struct Caso {
        int ingresso;
        const char* testo;
        const char* messaggio;
    };
    const Caso casi[] = {
        { 3, "80 N", "lunghezza della leva vuole una lunghezza, non 80 N" },
        { 4, "10 kg", "raggio del rullo vuole una lunghezza, non 10 kg" },
        { 5, "2 N", "inerzia totale ridotta all'asse leva vuole un'inerzia (kg·m²), non 2 N" },
        { 6, "10 s", "larghezza del rullo vuole una lunghezza, non 10 s" },
        { 7, "5 mm", "precarico della molla vuole una coppia (N·m), non 5 mm" },
        { 8, "4 N", "rigidezza della molla vuole una coppia per radiante (N·m/rad), non 4 N" },
        { 9, "1 kg", "coppia esterna sulla leva vuole una coppia (N·m), non 1 kg" },
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.ingresso);
        CammaDiProva foglio;
        FoglioLeggeECamma::scrivi(foglio.camma, caso.ingresso, QString::fromUtf8(caso.testo));
        foglio.ciclo();
        try {
            Valore v;
            foglio.camma->valore(nullptr, v);
            ADD_FAILURE() << "no error: " << v.descrizione().toStdString();
        } catch (const ErroreUnita& e) {
            EXPECT_EQ(e.messaggio().toStdString(), caso.messaggio);
        }
    }
    // A point with a coordinate that is no length.
    CammaDiProva foglio;
    foglio.punto(2, QStringLiteral("100 mm"), QStringLiteral("0 N"));
    foglio.ciclo();
    EXPECT_THROW({
        Valore v;
        foglio.camma->valore(nullptr, v);
    }, ErroreUnita);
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
