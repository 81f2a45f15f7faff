// What a plot of a motion law costs: the displacement over a full turn, one angle at a time,
// on a law of many rows (each evaluation walks the rows up to the angle's one).
#include "Generatori.h"

#include "formulas/EquazioneOutput.h"
#include "formulas/OBJInput.h"
#include "formulas/TTabInput.h"
#include "formulas/formula.h"
#include "mechanics/TleggeMoto.h"
#include "model/CodiciComando.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "model/numero.h"
#include "model/testoListBox.h"
#include "operators/dominio.h"
#include "operators/nomeVar.h"
#include "stream/Documento.h"

#include <benchmark/benchmark.h>

namespace {

template <class T>
T* ultimoMembro(insiemeCalcolato* insieme)
{
    for (int i = insieme->numeroMembri() - 1; i >= 0; --i) {
        if (auto* m = qobject_cast<T*>(insieme->membro(i)))
            return m;
    }
    return nullptr;
}

// Rows of equal width over 0..360 degrees, rising and falling in turn, the three laws in turn.
TleggeMoto* costruisciLegge(TPannelloEsterno& pagina, int righe, formula*& angolo)
{
    pagina.setAllineaVerticale(true);
    nuovoDocumento(&pagina);
    insiemeCalcolato* insieme = primoInsieme(pagina);
    insieme->eseguiComando(Comando::NuovaFormula, insieme);
    angolo = ultimoMembro<formula>(insieme);
    angolo->eseguiComando(Comando::VariabileReale, angolo);
    qobject_cast<numero*>(qobject_cast<dominio*>(angolo->oggettoMat())->estremoSuperiore())->setS(QStringLiteral("360"));

    insieme->eseguiComando(Comando::NuovaLeggeMoto, insieme);
    TleggeMoto* legge = ultimoMembro<TleggeMoto>(insieme);
    TTabInput* tabella = legge->tabellaSegmenti();
    const QStringList leggi = {QStringLiteral("trapezia modificata"), QStringLiteral("sinusoide modificata"),
        QStringLiteral("trapezia generalizzata")};
    const QStringList frazioni = {"0.125", "0.25", "0.125", "0", "0.125", "0.25", "0.125"};
    const double passo = 360.0 / righe;
    for (int r = 1; r <= righe; ++r) {
        tabella->aggiungiRiga();
        const QString valori[] = {QString::number((r - 1) * passo), QString::number(r * passo),
            QString::number(r % 2), QString::number((r + 1) % 2)};
        for (int c = 1; c <= 4; ++c)
            qobject_cast<numero*>(tabella->cella(r, c))->setS(valori[c - 1]);
        auto* cellaLegge = qobject_cast<testoListBox*>(tabella->cella(r, 5));
        cellaLegge->setS(leggi.at(r % 3));
        tabella->testoModificato(cellaLegge, cellaLegge->s());
        if (r % 3 == 2) {
            auto* lista = tabella->cella(r, 6);
            for (int i = 0; i < 7; ++i)
                qobject_cast<numero*>(qobject_cast<OBJInput*>(lista->figlio(i))->espressione())->setS(frazioni.at(i));
        }
    }
    qobject_cast<numero*>(legge->input(2)->espressione())->setS(QStringLiteral("60"));
    auto* riferimento = qobject_cast<nomeVar*>(
        legge->sostituisciConNomeClasse(legge->input(1)->espressione(), QStringLiteral("nomeVar")));
    riferimento->collega(legge, angolo);

    ciclo(pagina);
    return legge;
}

void BM_CurvaDiAlzata(benchmark::State& stato)
{
    TPannelloEsterno pagina;
    formula* angolo = nullptr;
    TleggeMoto* legge = costruisciLegge(pagina, int(stato.range(0)), angolo);
    EquazioneOutput* x = legge->output(0);
    listaParametri parametri;
    parametri.impostaParametro(angolo, Valore(359.0));
    Valore ultimo;
    x->valore(&parametri, ultimo);
    if (!ultimo.isNumero()) {
        stato.SkipWithError("the law has no value at 359 degrees");
        return;
    }
    for (auto _ : stato) {
        for (int gradi = 0; gradi < 360; ++gradi) {
            parametri.impostaParametro(angolo, Valore(double(gradi)));
            Valore v;
            x->valore(&parametri, v);
            benchmark::DoNotOptimize(v);
        }
    }
    stato.SetComplexityN(stato.range(0));
}

// A 12-segment law swept over a full turn at n angles: displacement, velocity and acceleration
// at each, as a plot or a table of the law asks for them.
void BM_LeggeMoto12Tratti(benchmark::State& stato)
{
    TPannelloEsterno pagina;
    formula* angolo = nullptr;
    TleggeMoto* legge = costruisciLegge(pagina, 12, angolo);
    const int angoli = int(stato.range(0));
    listaParametri parametri;
    parametri.impostaParametro(angolo, Valore(359.0));
    Valore prova;
    legge->valore(&parametri, prova);
    if (!prova.isArray() || prova.dimensioni() != 1 || !prova.elemento(2).isNumero()) {
        stato.SkipWithError("the law has no acceleration at 359 degrees");
        return;
    }
    for (auto _ : stato) {
        for (int i = 0; i < angoli; ++i) {
            parametri.impostaParametro(angolo, Valore(360.0 * i / angoli));
            Valore v;
            legge->valore(&parametri, v);
            benchmark::DoNotOptimize(v);
        }
    }
}

BENCHMARK(BM_LeggeMoto12Tratti)->Arg(1200)->Arg(3600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurvaDiAlzata)->RangeMultiplier(4)->Range(4, 256)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
