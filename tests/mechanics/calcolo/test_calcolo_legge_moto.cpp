#include "calcolo/CalcoloLeggeMoto.h"
#include "calcolo/SinusoideModificata.h"
#include "calcolo/leggeValvola.h"
#include "calcolo/trapeziaGeneralizzata.h"
#include "calcolo/trapeziaModificata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// One row of a segment table as the user typed it; Null where a cell holds no value.
struct Riga {
    Valore gradiI, gradiF, alzataI, alzataF;
    Valore legge = Valore(QStringLiteral("trapezia modificata"));
    QList<Valore> parametri = {};
};

class RigheInMemoria : public RigheSegmenti {
public:
    QList<Riga> righe;
    int numeroRighe() const override { return int(righe.size()) + 1; }
    Valore valoreCella(int riga, int colonna) const override
    {
        if (riga < 1 || riga > righe.size())
            return Valore::null();
        const Riga& r = righe.at(riga - 1);
        switch (colonna) {
        case ColonnaSegmenti::gradiI: return r.gradiI;
        case ColonnaSegmenti::gradiF: return r.gradiF;
        case ColonnaSegmenti::alzataI: return r.alzataI;
        case ColonnaSegmenti::alzataF: return r.alzataF;
        case ColonnaSegmenti::tipoLegge: return r.legge;
        }
        return Valore::null();
    }
    QList<Valore> valoriParametri(int riga) const override { return righe.at(riga - 1).parametri; }
};

Riga riga(double gi, double gf, double hi, double hf, const char* legge = "trapezia modificata")
{
    return {Valore(gi), Valore(gf), Valore(hi), Valore(hf), Valore(QString::fromUtf8(legge))};
}

QList<Valore> frazioni(std::initializer_list<double> c)
{
    QList<Valore> valori;
    for (double x : c)
        valori.append(Valore(x));
    return valori;
}

// Elements as numbers, nullopt for Null: displacement, velocity, acceleration, jerk.
std::array<std::optional<double>, 4> elementi(const Valore& v)
{
    EXPECT_TRUE(v.isArray());
    EXPECT_EQ(v.limiteInferiore(), 0);
    EXPECT_EQ(v.limiteSuperiore(), 3);
    std::array<std::optional<double>, 4> e;
    for (int i = 0; i < 4; ++i) {
        const Valore x = v.elemento(i);
        if (!x.isNull())
            e[i] = x.comeReale();
    }
    return e;
}

class CalcoloLegge : public ::testing::Test {
protected:
    std::array<std::optional<double>, 4> a(double angolo, double giri = 60)
    {
        const PianoLegge piano = PianoLegge::daTabella(tabella);
        CalcoloLeggeMoto calcolo(segmento, piano);
        const auto e = elementi(calcolo.calcola(Valore(angolo), Valore(giri)));
        motivo = calcolo.motivo();
        return e;
    }
    void attesi(double angolo, double s, double v, double acc, double giri = 60)
    {
        const auto e = a(angolo, giri);
        ASSERT_TRUE(e[0] && e[1] && e[2]) << "angolo " << angolo;
        EXPECT_NEAR(*e[0], s, 1e-9) << "angolo " << angolo;
        EXPECT_NEAR(*e[1], v, 1e-9) << "angolo " << angolo;
        EXPECT_NEAR(*e[2], acc, 1e-9) << "angolo " << angolo;
    }
    bool tuttiNull(const std::array<std::optional<double>, 4>& e) { return !e[0] && !e[1] && !e[2] && !e[3]; }

    std::unique_ptr<tratto> segmento = std::make_unique<trapeziaModificata>();
    RigheInMemoria tabella;
    // Why the last calculation left elements Null.
    QString motivo;
};

TEST_F(CalcoloLegge, UnaRigaPrimaDentroEDopo)
{
    tabella.righe = {riga(0, 120, 0, 10)};
    attesi(60, 5, 60, 0); // 10 * 2.0 * 360 / (120 * 1 s)
    attesi(130, 10, 0, 0);
    attesi(-5, 0, 0, 0);
    attesi(120, 10, 0, 0);
    attesi(0, 0, 0, 0);
}

TEST_F(CalcoloLegge, IngressiMancantiONulliDannoTreNull)
{
    tabella.righe = {riga(0, 120, 0, 10)};
    const PianoLegge piano = PianoLegge::daTabella(tabella);
    CalcoloLeggeMoto calcolo(segmento, piano);
    EXPECT_TRUE(tuttiNull(a(60, 0)));
    EXPECT_TRUE(tuttiNull(elementi(calcolo.calcola(Valore::null(), Valore(60.0)))));
    EXPECT_TRUE(tuttiNull(elementi(calcolo.calcola(Valore(60.0), Valore::null()))));
    EXPECT_TRUE(tuttiNull(elementi(calcolo.calcola(Valore(QStringLiteral("abc")), Valore(60.0)))));
    EXPECT_TRUE(tuttiNull(elementi(calcolo.calcola(Valore::daLista({Valore(1.0)}), Valore(60.0)))));

    tabella.righe.clear();
    EXPECT_TRUE(tuttiNull(a(60)));
}

TEST_F(CalcoloLegge, BuchiTraLeRigheERigheToccanti)
{
    tabella.righe = {riga(0, 90, 0, 10), riga(180, 270, 10, 0), riga(270, 300, 0, 5)};
    attesi(135, 10, 0, 0);  // gap: the first row's end lift
    attesi(225, 5, -2 * 10 * 360 / 90.0, 0);
    attesi(270, 0, 0, 0);   // the boundary belongs to the earlier row (its end), not the next start
    attesi(310, 5, 0, 0);   // after the last row
    attesi(-1, 0, 0, 0);
}

// A row that cannot be computed has no value over its own angles and says why; the rest of
// the law keeps its values. A row without angles covers nothing but is still named.
TEST_F(CalcoloLegge, RigheRifiutateNonSpariscono)
{
    const Valore nulla = Valore::null();
    const struct {
        const char* caso;
        Riga rifiutata;
        const char* motivo;
    } casi[] = {
        {"manca alzata f", {Valore(100.0), Valore(200.0), Valore(10.0), nulla}, "riga 2: manca alzata f"},
        {"alzata non numerica", {Valore(100.0), Valore(200.0), Valore(QStringLiteral("x")), Valore(0.0)},
            "riga 2: manca alzata i"},
        {"legge sconosciuta", riga(100, 200, 10, 0, "nessuna legge"), "riga 2: nessuna legge si chiama \"nessuna legge\""},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.caso);
        tabella.righe = {riga(0, 90, 0, 10), caso.rifiutata, riga(250, 300, 0, 5)};
        EXPECT_TRUE(tuttiNull(a(150)));
        EXPECT_EQ(motivo, QString::fromUtf8(caso.motivo));
        EXPECT_TRUE(tuttiNull(a(100)));
        attesi(45, 5, 2 * 10 * 360 / 90.0, 0);
        EXPECT_TRUE(motivo.isEmpty());
        attesi(95, 10, 0, 0); // the gap before the rejected row rests at the previous end
        attesi(275, 2.5, 2 * 5 * 360 / 50.0, 0);
    }

    // Rows without angles cover none: the others answer, and the first of them is named.
    tabella.righe = {
        riga(10, 10, 0, 5),
        riga(50, 20, 0, 5),
        {nulla, Valore(30.0), Valore(0.0), Valore(5.0)},
        riga(20, 80, 1, 3),
    };
    attesi(10, 1, 0, 0);
    attesi(50, 2, 2 * 2 * 360 / 60.0, 0);
    EXPECT_EQ(PianoLegge::daTabella(tabella).primoRifiuto(), "riga 1: gradi f non supera gradi i");
    tabella.righe.removeLast();
    EXPECT_TRUE(tuttiNull(a(20)));
    EXPECT_EQ(motivo, "riga 1: gradi f non supera gradi i");

    // Equal lifts are a dwell: the row holds its lift.
    tabella.righe = {riga(0, 90, 0, 10), riga(90, 180, 10, 10), riga(180, 270, 10, 0)};
    attesi(135, 10, 0, 0);
    EXPECT_TRUE(motivo.isEmpty());
}

// Rows are taken by their start angles, whatever order the table lists them in; two rows that
// claim the same angles give no value there and name each other.
TEST_F(CalcoloLegge, RigheInOrdineDiAngoloESovrapposte)
{
    tabella.righe = {riga(180, 270, 10, 0), riga(0, 90, 0, 10)};
    attesi(45, 5, 2 * 10 * 360 / 90.0, 0);
    attesi(135, 10, 0, 0);
    attesi(225, 5, -2 * 10 * 360 / 90.0, 0);
    attesi(-10, 0, 0, 0);
    attesi(300, 0, 0, 0);

    // Touching rows listed backwards: the boundary still belongs to the row that starts first.
    tabella.righe = {riga(90, 180, 10, 0, "cicloidale"), riga(0, 90, 0, 10)};
    attesi(90, 10, 0, 0);
    const auto fine = a(90);
    EXPECT_NEAR(*fine[3], trapeziaModificata().aPiu() * 3.14159265358979 / (2 * 0.125) * 10 * std::pow(360 / 90.0, 3),
        1e-6 * std::abs(*fine[3]));

    tabella.righe = {riga(0, 100, 0, 10), riga(60, 160, 10, 0), riga(200, 300, 0, 4)};
    for (double angolo : {60.0, 80.0, 100.0}) {
        EXPECT_TRUE(tuttiNull(a(angolo))) << angolo;
        EXPECT_EQ(motivo, QStringLiteral("le righe 1 e 2 si sovrappongono da 60\u00B0 a 100\u00B0"));
    }
    EXPECT_TRUE(a(59)[0].has_value());
    EXPECT_TRUE(a(101)[0].has_value());
    attesi(250, 2, 2 * 4 * 360 / 100.0, 0);
}

TEST_F(CalcoloLegge, LaLeggeDiOgniRigaSceglieIlTratto)
{
    tabella.righe = {riga(0, 120, 0, 1, "SINUSOIDE modificata"), riga(120, 240, 1, 0, "trapezia modificata")};
    const auto e = a(30);
    EXPECT_NE(dynamic_cast<SinusoideModificata*>(segmento.get()), nullptr);
    SinusoideModificata riferimento;
    riferimento.setGradiF(120);
    riferimento.setAlzataF(1);
    riferimento.setPeriodo(1);
    riferimento.calcolaCoefficienti();
    riferimento.setAngolo(30);
    EXPECT_DOUBLE_EQ(*e[0], riferimento.spostamento());
    EXPECT_DOUBLE_EQ(*e[2], riferimento.accelerazione());

    attesi(180, 0.5, -2.0 * 360 / 120, 0);
    EXPECT_NE(dynamic_cast<trapeziaModificata*>(segmento.get()), nullptr);

    // A name that is no law never borrows the law the previous row left: no value, and why.
    // No name at all is the first law of the list, as a new row offers it, whatever came before.
    tabella.righe = {riga(0, 120, 0, 1, "sinusoide modificata"), riga(120, 240, 1, 0, "nessuna legge")};
    a(60);
    EXPECT_TRUE(tuttiNull(a(180)));
    EXPECT_EQ(motivo, "riga 2: nessuna legge si chiama \"nessuna legge\"");
    tabella.righe[1].legge = Valore::null();
    a(60);
    attesi(180, 0.5, -2.0 * 360 / 120, 0);
    EXPECT_NE(dynamic_cast<trapeziaModificata*>(segmento.get()), nullptr);
}

TEST_F(CalcoloLegge, FrazioniDellaTrapeziaGeneralizzata)
{
    const QList<Valore> esatte = frazioni({0.125, 0.25, 0.125, 0, 0.125, 0.25, 0.125});
    auto rigaGeneralizzata = [](QList<Valore> parametri) {
        Riga r = riga(0, 120, 0, 10, "trapezia generalizzata");
        r.parametri = std::move(parametri);
        return r;
    };
    // Summing exactly to 1: used, and the law is the modified trapezoid's.
    tabella.righe = {rigaGeneralizzata(esatte)};
    attesi(60, 5, 60, 0);
    EXPECT_NE(dynamic_cast<trapeziaGeneralizzata*>(segmento.get()), nullptr);

    const struct {
        const char* caso;
        QList<Valore> parametri;
    } scartate[] = {
        {"somma 0.999999", frazioni({0.125, 0.25, 0.125, 0, 0.125, 0.25, 0.124999})},
        {"frazione negativa", frazioni({0.25, 0.25, 0.125, -0.125, 0.125, 0.25, 0.125})},
        {"frazione 1", frazioni({1, 0, 0, 0, 0, 0, 0})},
        {"frazione senza valore", {Valore(0.125), Valore::null(), Valore(0.125), Valore(0.0), Valore(0.125),
                                      Valore(0.25), Valore(0.125)}},
        {"frazione non numerica", {Valore(QStringLiteral("C2")), Valore(0.25), Valore(0.125), Valore(0.0),
                                      Valore(0.125), Valore(0.25), Valore(0.125)}},
        {"nessun parametro", {}},
    };
    for (const auto& caso : scartate) {
        // The bad row has no value over its angles and says why; the next row is used.
        SCOPED_TRACE(caso.caso);
        tabella.righe = {rigaGeneralizzata(caso.parametri), riga(200, 320, 0, 10)};
        EXPECT_TRUE(tuttiNull(a(60)));
        EXPECT_TRUE(motivo.startsWith("riga 1: ")) << motivo.toStdString();
        attesi(260, 5, 60, 0);
    }

    // Decimal fractions that make 1 on paper but 0.9999999999999999 in doubles are accepted,
    // and the law still ends at its end lift at rest.
    tabella.righe = {rigaGeneralizzata(frazioni({0.1, 0.3, 0.1, 0, 0.1, 0.3, 0.1}))};
    attesi(120, 10, 0, 0);
    const auto meta = a(60); // a symmetric law is half way at half its range
    ASSERT_TRUE(meta[0].has_value());
    EXPECT_NEAR(*meta[0], 5, 1e-12);
    for (double somma : {1 + 5e-10, 1 - 5e-10}) {
        tabella.righe = {rigaGeneralizzata(frazioni({0.125, 0.25, 0.125, 0, 0.125, 0.25, somma - 0.875}))};
        attesi(120, 10, 0, 0);
    }
    tabella.righe = {rigaGeneralizzata(frazioni({0.125, 0.25, 0.125, 0, 0.125, 0.25, 0.125 + 2e-9}))};
    EXPECT_TRUE(tuttiNull(a(60)));
}

TEST_F(CalcoloLegge, FrazioniMancantiValgonoZero)
{
    // Four fractions summing to 1 after a row that set all seven: the rest are 0, not left over.
    Riga prima = riga(0, 100, 0, 1, "trapezia generalizzata");
    prima.parametri = frazioni({0.125, 0.25, 0.125, 0, 0.125, 0.25, 0.125});
    Riga seconda = riga(100, 200, 1, 3, "trapezia generalizzata");
    seconda.parametri = frazioni({0.25, 0.25, 0.25, 0.25});
    tabella.righe = {prima, seconda};
    a(150);
    auto* legge = dynamic_cast<trapeziaGeneralizzata*>(segmento.get());
    ASSERT_NE(legge, nullptr);
    for (int i = 5; i <= 7; ++i)
        EXPECT_EQ(legge->frazione(i), 0) << i;
}

TEST_F(CalcoloLegge, ErroriDelTrattoDannoNullSoloAlProprioElemento)
{
    // A valve-law row has no formulas: Null over its own range, its lifts still used around it.
    tabella.righe = {riga(0, 90, 0, 4, "legge per valvola"), riga(100, 200, 4, 0)};
    EXPECT_TRUE(tuttiNull(a(45)));
    attesi(95, 4, 0, 0);
    attesi(-10, 0, 0, 0);

    // A generalised law whose coefficients cannot be computed (no rise, D = 0): no value at the
    // angles of the row, and no error leaves the calculation.
    Riga senzaSalita = riga(0, 90, 0, 4, "trapezia generalizzata");
    senzaSalita.parametri = frazioni({0, 0, 0, 0.5, 0.5, 0, 0});
    tabella.righe = {senzaSalita, riga(100, 200, 4, 0)};
    EXPECT_TRUE(tuttiNull(a(45)));
    attesi(150, 2, -2.0 * 4 * 360 / 100, 0);

    // A zero first fraction: the start of the row is evaluated like any other angle, in the
    // first sub-interval that has a length (constant A+).
    Riga senzaRaccordo = riga(0, 90, 0, 4, "trapezia generalizzata");
    senzaRaccordo.parametri = frazioni({0, 0.25, 0.25, 0, 0.25, 0.25, 0});
    tabella.righe = {senzaRaccordo};
    const auto inizio = a(0);
    ASSERT_TRUE(inizio[0] && inizio[1] && inizio[2] && inizio[3]);
    auto* legge = dynamic_cast<trapeziaGeneralizzata*>(segmento.get());
    ASSERT_NE(legge, nullptr);
    EXPECT_EQ(*inizio[0], 0);
    EXPECT_EQ(*inizio[1], 0);
    EXPECT_NEAR(*inizio[2], legge->aPiu() * 4 * 16, 1e-9); // (360 / 90 degrees per second)^2
    EXPECT_EQ(*inizio[3], 0);
    // Just after the start: the same constant acceleration, the law is continuous there.
    const auto dopo = a(1e-6);
    EXPECT_NEAR(*dopo[2], *inizio[2], 1e-9 * *inizio[2]);
}

} // namespace
