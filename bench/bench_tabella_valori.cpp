// A table of values of a cam's outputs: 361 rows (every degree of the turn) of Ap, Rc, Pc and F,
// recomputed by the page's recalculation after an edit.
#include "Generatori.h"

#include "formulas/EquazioneOutput.h"
#include "formulas/OBJInput.h"
#include "formulas/TRisultatoTabella.h"
#include "formulas/tabellaValori.h"
#include "mechanics/TCamma.h"
#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "model/numero.h"

#include <benchmark/benchmark.h>

namespace {

struct FoglioTabellaCamma {
    TPannelloEsterno pagina;
    TCamma* camma = nullptr;
    tabellaValori* tabella = nullptr;
};

// The cam of vesk-genera cam 4 and, in its set, a table of Ap, Rc, Pc and F every degree.
bool costruisci(FoglioTabellaCamma& foglio)
{
    formula* angolo = nullptr;
    foglio.camma = costruisciCamma(foglio.pagina, 4, angolo);
    insiemeCalcolato* insieme = primoInsieme(foglio.pagina);
    insieme->eseguiComando(tabellaValori::comandoNuova, insieme);
    foglio.tabella = qobject_cast<tabellaValori*>(insieme->membro(insieme->numeroMembri() - 1));
    if (!foglio.camma || !foglio.tabella)
        return false;
    for (const int uscita : { 2, 3, 4, 5 }) {
        if (!foglio.tabella->aggiungiColonna(foglio.camma->output(uscita)).isEmpty())
            return false;
    }
    foglio.tabella->divisione()->setS(tabellaValori::testoPasso);
    foglio.tabella->passo()->setS(QStringLiteral("1"));
    ciclo(foglio.pagina);
    return foglio.tabella->griglia()->celle().size() == 361;
}

void contaCalcoli(benchmark::State& stato, const TCamma& camma, quint64 prima, int giri)
{
    stato.counters["calcoliCammaPerGiro"] = double(camma.numeroCalcoli() - prima) / qMax(1, giri);
}

// The roller radius typed: the cam's whole-turn checks and the table are recomputed.
void BM_TabellaValoriCamma_ModificaRullo(benchmark::State& stato)
{
    FoglioTabellaCamma foglio;
    if (!costruisci(foglio)) {
        stato.SkipWithError("no table of the cam");
        return;
    }
    auto* raggio = qobject_cast<numero*>(foglio.camma->input(4)->espressione());
    const quint64 prima = foglio.camma->numeroCalcoli();
    int giro = 0;
    for (auto _ : stato) {
        raggio->setS(++giro % 2 ? QStringLiteral("10.5") : QStringLiteral("10"));
        foglio.pagina.ricalcolaInsiemi();
        benchmark::DoNotOptimize(foglio.tabella->griglia()->celle().size());
    }
    contaCalcoli(stato, *foglio.camma, prima, giro);
}

// The table alone, as after an edit of its own step: 361 rows of the four outputs.
void BM_TabellaValoriCamma_SoloTabella(benchmark::State& stato)
{
    FoglioTabellaCamma foglio;
    if (!costruisci(foglio)) {
        stato.SkipWithError("no table of the cam");
        return;
    }
    const quint64 prima = foglio.camma->numeroCalcoli();
    int giro = 0;
    for (auto _ : stato) {
        ++giro;
        segnaModifica(foglio.tabella, valoreDaRicalcolare);
        foglio.pagina.ricalcolaInsiemi();
        benchmark::DoNotOptimize(foglio.tabella->griglia()->celle().size());
    }
    contaCalcoli(stato, *foglio.camma, prima, giro);
}

} // namespace

BENCHMARK(BM_TabellaValoriCamma_ModificaRullo)->Arg(361)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabellaValoriCamma_SoloTabella)->Arg(361)->Unit(benchmark::kMillisecond);
