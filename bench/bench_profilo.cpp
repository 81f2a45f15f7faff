// What exporting a cam's profile costs: the whole turn at a tenth of a degree (3,600 angles,
// the law and the cam computed at each), then the CSV text and the DXF drawing made of it.
#include "Generatori.h"

#include "mechanics/EsportaProfilo.h"
#include "mechanics/TCamma.h"
#include "model/TPannelloEsterno.h"

#include <benchmark/benchmark.h>

namespace {

void BM_EsportaProfiloDxf(benchmark::State& stato)
{
    TPannelloEsterno pagina;
    formula* angolo = nullptr;
    TCamma* camma = costruisciCamma(pagina, int(stato.range(0)), angolo);
    const ProfiloEsportato prova = profiloDaEsportare(*camma, passoProfiloPredefinito, 12.0);
    if (!prova.profilo || prova.profilo->punti.size() != 3600) {
        stato.SkipWithError(qPrintable(QStringLiteral("no profile of 3,600 points: ") + prova.errore));
        return;
    }
    for (auto _ : stato) {
        const ProfiloEsportato esito = profiloDaEsportare(*camma, passoProfiloPredefinito, 12.0);
        QString errore;
        auto csv = fileProfilo(*esito.profilo, FormatoProfilo::csv, true, &errore);
        auto dxf = fileProfilo(*esito.profilo, FormatoProfilo::dxf, true, &errore);
        if (!dxf) {
            stato.SkipWithError(qPrintable(errore));
            return;
        }
        benchmark::DoNotOptimize(csv);
        benchmark::DoNotOptimize(dxf);
    }
}

} // namespace

// The law's rows: four (rise, dwell, return, dwell) and twelve.
BENCHMARK(BM_EsportaProfiloDxf)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond);
