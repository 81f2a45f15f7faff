/*
 * Checks that a motion law's output can be called like a function from a formula: x(30) or v(θ =
 * 45) gives the law's value at that angle. The fixture builds the law through the set's command.
 * It types one cycloidal row, sets the speed, and drops a real variable θ on the angle input. Each
 * check compares three values: the formula's result, the closed-form cycloid, and the output
 * evaluated directly with θ bound in a parameter list. ciclo() runs after each edit and before any
 * value is read.
 */
#include "FoglioDiLavoro.h"

#include "formulas/EquazioneOutput.h"
#include "formulas/FormulaDaTesto.h"
#include "formulas/OBJInput.h"
#include "formulas/TTabInput.h"
#include "mechanics/TleggeMoto.h"
#include "model/CodiciComando.h"
#include "model/testoListBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// One cycloidal rise of 10 over 0°–90°, its angle the real variable θ ∈ [0, 360] dropped on
// the law's angle input, as a user makes it.
struct LeggeCicloidale : FoglioDiLavoro {
    TleggeMoto* legge = nullptr;
    formula* theta = nullptr;

    LeggeCicloidale()
    {
        insieme->eseguiComando(Comando::NuovaLeggeMoto, insieme);
        // The command may add more members than the law, so the scan keeps the first member that
        // casts to TleggeMoto.
        for (int i = 0; i < insieme->numeroMembri() && !legge; ++i)
            legge = qobject_cast<TleggeMoto*>(insieme->membro(i));
        TTabInput* righe = legge->tabellaSegmenti();
        righe->aggiungiRiga();
        const int riga = righe->numeroRighe() - 1;
        const char* celle[] = { "0", "90", "0", "10" };
        // Cell columns 1–4 take start angle, end angle, start lift and end lift; column 0 is left
        // as it is.
        for (int c = 1; c <= 4; ++c)
            qobject_cast<numero*>(righe->cella(riga, c))->setS(QString::fromLatin1(celle[c - 1]));
        auto* scelta = qobject_cast<testoListBox*>(righe->cella(riga, ColonnaSegmenti::tipoLegge));
        scelta->setS(QStringLiteral("cicloidale"));
        // Setting the text alone does not report the choice; testoModificato passes it to the
        // table as closing the drop-down would.
        righe->testoModificato(scelta, scelta->s());
        // A speed of 60 turns a minute is one turn a second, so θ advances 360° each second.
        qobject_cast<numero*>(legge->input(2)->espressione())->setS(QStringLiteral("60"));

        theta = variabile(QString::fromUtf8("θ"), QStringLiteral("0"), QStringLiteral("360"));
        // Runs a cycle so the angle input has a laid-out rectangle to drop on.
        ciclo();
        const auto r = legge->input(1)->espressione()->rettangolo();
        const QPoint centro((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        EXPECT_TRUE(legge->trascinaSopra(theta, centro));
        legge->rilascia(theta, centro);
        ciclo();
    }

    // The law's output as a plot asks it: with θ set.
    double uscitaA(int output, double angolo)
    {
        listaParametri parametri;
        parametri.impostaParametro(theta, Valore(angolo));
        Valore v;
        legge->output(output)->valore(&parametri, v);
        // NaN makes any comparison fail when the output is not a number.
        return v.isNumero() ? v.comeReale() : std::nan("");
    }
};

// The cycloidal rise h·(θ/β − sin(2πθ/β)/2π), worked out here.
double cicloide(double theta, double h, double beta)
{
    // For θ = 45 and β = 90, x is 0.5 and sin(π) is 0, so the rise is 10 · 0.5 = 5.
    const double x = theta / beta;
    return h * (x - std::sin(2 * std::numbers::pi * x) / (2 * std::numbers::pi));
}

TEST(ChiamataDiUnaLegge, AnOutputCalledAtAnAngleIsTheLawAtThatAngle)
{
    LeggeCicloidale foglio;
    ASSERT_NE(foglio.legge, nullptr);
    ASSERT_TRUE(foglio.legge->output(0)->haParametri());
    for (double angolo : { 30.0, 45.0, 80.0 }) {
        formula* s = foglio.nuovaFormula(QStringLiteral("s"));
        ASSERT_FALSE(scriviInFormula(s, nullptr, QStringLiteral("x(%1)").arg(angolo)));
        foglio.ciclo();
        EXPECT_FALSE(s->haParametri()) << angolo;
        Valore v;
        s->valore(nullptr, v);
        ASSERT_TRUE(v.isNumero()) << angolo << ": " << s->risultato()->motivoErrore().toStdString();
        EXPECT_NEAR(v.comeReale(), cicloide(angolo, 10, 90), 1e-9) << angolo;
        EXPECT_DOUBLE_EQ(v.comeReale(), foglio.uscitaA(0, angolo)) << angolo;
        delete s;
    }

    // The velocity too, and by the variable's name: dx/dt = ω·dx/dθ at 60 rpm, in degrees.
    formula* w = foglio.nuovaFormula(QStringLiteral("w"));
    ASSERT_FALSE(scriviInFormula(w, nullptr, QString::fromUtf8("v(θ = 45)")));
    foglio.ciclo();
    Valore v;
    w->valore(nullptr, v);
    ASSERT_TRUE(v.isNumero()) << w->risultato()->motivoErrore().toStdString();
    EXPECT_DOUBLE_EQ(v.comeReale(), foglio.uscitaA(1, 45));
    const double passo = 1e-4;
    const double derivata = (cicloide(45 + passo, 10, 90) - cicloide(45 - passo, 10, 90)) / (2 * passo);
    // dx/dθ at 45° is (10/90)·(1 − cos π) ≈ 0.222, which at 360°/s gives about 80.
    EXPECT_NEAR(v.comeReale(), derivata * 360.0, 1e-4 * std::abs(derivata * 360.0));
}

} // namespace
