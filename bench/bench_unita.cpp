// The chain of the sheet's benchmarks with a unit on every number: x0 = 1 mm, xk = x(k−1) + 1 mm.
// Set beside Catena_Ricalcolo, it is what carrying dimensions costs a recalculation.
#include "Generatori.h"

#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "model/numero.h"

#include <benchmark/benchmark.h>
#include <map>

namespace {

TPannelloEsterno& catenaConUnita(int n)
{
    // Left to the end of the process, as the unitless chains are.
    static std::map<int, TPannelloEsterno*> costruite;
    TPannelloEsterno*& pagina = costruite[n];
    if (!pagina) {
        pagina = new TPannelloEsterno;
        costruisciCatena(*pagina, n, QStringLiteral("mm"));
    }
    return *pagina;
}

// An edit of x0 and the recalculation of the set, every value a length.
void BM_CatenaConUnita_Ricalcolo(benchmark::State& stato)
{
    TPannelloEsterno& pagina = catenaConUnita(int(stato.range(0)));
    insiemeCalcolato* insieme = primoInsieme(pagina);
    auto* primo = qobject_cast<numero*>(insieme->membro(0)->oggettoMat());
    int k = 0;
    for (auto _ : stato) {
        primo->setS(QString::number(++k % 7 + 2) + QStringLiteral(" mm"));
        insieme->ricalcola();
    }
}

} // namespace

BENCHMARK(BM_CatenaConUnita_Ricalcolo)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
