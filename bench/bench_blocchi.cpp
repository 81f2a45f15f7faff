// How a function block's calculation scales with its rows: every row is visited once per X.
#include "Generatori.h"

#include "blocks/TFBlocchi.h"
#include "formulas/OBJInput.h"
#include "model/CodiciComando.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "model/numero.h"
#include "stream/Documento.h"

#include <benchmark/benchmark.h>

namespace {

// Row i applies on [i, i + 2] with the function 1, so an X inside is covered by two rows.
void BM_CalcoloBlocco(benchmark::State& stato)
{
    const int n = int(stato.range(0));
    TPannelloEsterno pagina;
    pagina.setAllineaVerticale(true);
    nuovoDocumento(&pagina);
    insiemeCalcolato* insieme = primoInsieme(pagina);
    auto* blocco = VeskPanel::creaFiglio<TFBlocchi>(&pagina, &pagina, insieme);
    TTabInput* tab = blocco->tab();
    for (int i = 1; i < n; ++i)
        tab->aggiungiRiga();
    for (int r = 1; r <= n; ++r) {
        qobject_cast<numero*>(tab->cella(r, TFBlocchi::colonnaFunzione))->setS(QStringLiteral("1"));
        qobject_cast<numero*>(tab->cella(r, TFBlocchi::colonnaXMin))->setS(QString::number(r));
        qobject_cast<numero*>(tab->cella(r, TFBlocchi::colonnaXMax))->setS(QString::number(r + 2));
    }
    qobject_cast<numero*>(blocco->input(1)->espressione())->setS(QString::number(n / 2 + 0.5));
    ciclo(pagina);
    for (auto _ : stato) {
        Valore v;
        blocco->funzioneDiCalcolo(nullptr, v);
        benchmark::DoNotOptimize(v);
    }
    stato.SetComplexityN(n);
}

} // namespace

BENCHMARK(BM_CalcoloBlocco)->Arg(64)->Arg(1024)->Unit(benchmark::kMicrosecond)->Complexity();
