// How a table scales with its rows: building it, laying it out, and recalculating after one edit.
#include "Generatori.h"

#include "formulas/TveskTab.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "model/numero.h"
#include "stream/Documento.h"

#include <benchmark/benchmark.h>

namespace {

// n rows of a number, a text and a number, laid out once.
TveskTab* costruisciTabella(TPannelloEsterno& pagina, int n)
{
    pagina.setAllineaVerticale(true);
    nuovoDocumento(&pagina);
    insiemeCalcolato* insieme = primoInsieme(pagina);
    auto* tabella = VeskPanel::creaFiglio<TveskTab>(&pagina, &pagina, insieme);
    tabella->aggiungiColonna(QStringLiteral("a"), 25, colonna::tb_numero);
    tabella->aggiungiColonna(QStringLiteral("nota"), 25, colonna::tb_Testo);
    tabella->aggiungiColonna(QStringLiteral("b"), 25, colonna::tb_numero);
    for (int i = 0; i < n; ++i)
        tabella->aggiungiRiga();
    ciclo(pagina);
    return tabella;
}

void BM_CostruzioneTabella(benchmark::State& stato)
{
    for (auto _ : stato) {
        TPannelloEsterno pagina;
        costruisciTabella(pagina, int(stato.range(0)));
    }
    stato.SetComplexityN(stato.range(0));
}

// One cell typed, then the page cycle and the whole table value.
void BM_ModificaCellaTabella(benchmark::State& stato)
{
    TPannelloEsterno pagina;
    TveskTab* tabella = costruisciTabella(pagina, int(stato.range(0)));
    auto* cella = qobject_cast<numero*>(tabella->cella(1, 1));
    int k = 0;
    for (auto _ : stato) {
        cella->setS(QString::number(++k));
        ciclo(pagina);
        Valore v;
        tabella->valore(nullptr, v);
        benchmark::DoNotOptimize(v);
    }
    stato.SetComplexityN(stato.range(0));
}

} // namespace

BENCHMARK(BM_CostruzioneTabella)->Arg(64)->Arg(1024)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ModificaCellaTabella)->Arg(64)->Arg(1024)->Unit(benchmark::kMillisecond)->Complexity();
