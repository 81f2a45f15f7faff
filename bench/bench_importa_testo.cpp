// A worksheet typed as text: a chain of formulas x0 = 1, xk = x(k-1) + 1 read from lines into a
// new document, every line parsed, checked and built with the object bar's commands.
#include "Generatori.h"

#include "formulas/FormulaDaTesto.h"
#include "model/TPannelloEsterno.h"
#include "operators/NotazioneLineare.h"
#include "stream/Documento.h"

#include <benchmark/benchmark.h>

namespace {

QString testoCatena(int n)
{
    QString testo = QStringLiteral("x0 = 1\n");
    for (int k = 1; k < n; ++k)
        testo += QStringLiteral("x%1 = x%2 + 1  # passo %1\n").arg(k).arg(k - 1);
    return testo;
}

void BM_ImportaTesto(benchmark::State& stato)
{
    const QString testo = testoCatena(int(stato.range(0)));
    for (auto _ : stato) {
        stato.PauseTiming();
        auto pagina = std::make_unique<TPannelloEsterno>();
        pagina->setAllineaVerticale(true);
        nuovoDocumento(pagina.get());
        stato.ResumeTiming();
        if (importaFormule(primoInsieme(*pagina), testo))
            stato.SkipWithError("import failed");
        stato.PauseTiming();
        pagina.reset();
        stato.ResumeTiming();
    }
}

// The reader alone on one long line: its time grows with the text's length, no faster.
void BM_AnalisiTesto(benchmark::State& stato)
{
    QString testo = QStringLiteral("1");
    for (int k = 1; k < stato.range(0); ++k)
        testo += k % 2 ? QStringLiteral(" + sin(x_%1)^2").arg(k) : QStringLiteral(" * (2.5 - y%1)").arg(k);
    if (analizzaLineare(testo).errore)
        stato.SkipWithError("the text was refused");
    for (auto _ : stato)
        benchmark::DoNotOptimize(analizzaLineare(testo).radice);
    stato.SetBytesProcessed(int64_t(stato.iterations()) * testo.size() * 2);
}

} // namespace

BENCHMARK(BM_ImportaTesto)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalisiTesto)->Arg(100)->Arg(800)->Unit(benchmark::kMicrosecond);
