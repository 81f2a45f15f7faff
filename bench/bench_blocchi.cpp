// How a function block's calculation scales with its rows (every row is visited once per X),
// and how reading it does.
#include "Generatori.h"

#include "blocks/TFBlocchi.h"
#include "model/TPannelloEsterno.h"
#include "stream/Documento.h"
#include "stream/ScrittoreDocumento.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_CalcoloBlocco(benchmark::State& stato)
{
    const int n = int(stato.range(0));
    TPannelloEsterno pagina;
    TFBlocchi* blocco = costruisciBlocco(pagina, n);
    for (auto _ : stato) {
        Valore v;
        blocco->funzioneDiCalcolo(nullptr, v);
        benchmark::DoNotOptimize(v);
    }
    stato.SetComplexityN(n);
}

// Reading a document whose block has that many rows: its table's columns are as wide as that,
// and every cell goes back to its written place.
void BM_LetturaBlocco(benchmark::State& stato)
{
    QByteArray dati;
    {
        TPannelloEsterno pagina;
        costruisciBlocco(pagina, int(stato.range(0)));
        dati = scriviDocumento(&pagina);
    }
    for (auto _ : stato) {
        auto pagina = std::make_unique<TPannelloEsterno>();
        caricaDocumento(dati, pagina.get());
        stato.PauseTiming();
        pagina.reset();
        stato.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_CalcoloBlocco)->Arg(64)->Arg(1024)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_LetturaBlocco)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);
