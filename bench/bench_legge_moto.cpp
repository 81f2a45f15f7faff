// What a plot of a motion law costs: the displacement over a full turn, one angle at a time,
// on a law of many rows (each evaluation walks the rows up to the angle's one).
#include "Generatori.h"

#include "formulas/EquazioneOutput.h"
#include "mechanics/TleggeMoto.h"
#include "model/TPannelloEsterno.h"

#include <benchmark/benchmark.h>

namespace {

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

// The same sweep with jerk and the continuity at the joins as well: all five outputs at each
// angle, as a worksheet comparing laws plots them.
void BM_LeggeMoto12TrattiConStrappo(benchmark::State& stato)
{
    TPannelloEsterno pagina;
    formula* angolo = nullptr;
    TleggeMoto* legge = costruisciLegge(pagina, 12, angolo);
    const int angoli = int(stato.range(0));
    listaParametri parametri;
    parametri.impostaParametro(angolo, Valore(359.0));
    const Valore prova = legge->valoriUscite(&parametri);
    if (!prova.isArray() || prova.numeroElementi() != 5 || !prova.elemento(3).isNumero() || !prova.elemento(4).isNumero()) {
        stato.SkipWithError("the law has no jerk or continuity at 359 degrees");
        return;
    }
    for (auto _ : stato) {
        for (int i = 0; i < angoli; ++i) {
            parametri.impostaParametro(angolo, Valore(360.0 * i / angoli));
            Valore v = legge->valoriUscite(&parametri);
            benchmark::DoNotOptimize(v);
        }
    }
}

BENCHMARK(BM_LeggeMoto12Tratti)->Arg(1200)->Arg(3600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeggeMoto12TrattiConStrappo)->Arg(3600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurvaDiAlzata)->RangeMultiplier(4)->Range(4, 256)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
