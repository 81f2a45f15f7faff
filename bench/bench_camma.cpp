// What an edit of a cam costs: its whole-turn checks (3,600 angles and the rows' ends) on a
// law of 12 rows, recomputed by the page's recalculation after the roller radius is typed.
#include "Generatori.h"

#include "formulas/EquazioneOutput.h"
#include "formulas/OBJInput.h"
#include "formulas/TTabInput.h"
#include "mechanics/TCamma.h"
#include "mechanics/TleggeMoto.h"
#include "model/CodiciComando.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "model/numero.h"
#include "operators/Pxy.h"

#include <benchmark/benchmark.h>

namespace {

void scrivi(Componente* oggetto, const QString& testo)
{
    // Anything that is not a numero is left unchanged.
    if (auto* n = qobject_cast<numero*>(oggetto))
        n->setS(testo);
}

void punto(TCamma* camma, int n, const QString& x, const QString& y)
{
    // The input is first turned into an x, y pair. Both coordinates are typed only when the cast
    // succeeds.
    camma->eseguiComando(Comando::CoppiaXY, camma->input(n)->espressione());
    if (auto* p = qobject_cast<Pxy*>(camma->input(n)->espressione())) {
        scrivi(p->op1(), x);
        scrivi(p->op2(), y);
    }
}

void BM_VerificheGiroCamma(benchmark::State& stato)
{
    TPannelloEsterno pagina;
    formula* angolo = nullptr;
    TleggeMoto* legge = costruisciLegge(pagina, 12, angolo);
    // The lever swings between 30 and 40 degrees instead of the lift's 0 and 1.
    TTabInput* tabella = legge->tabellaSegmenti();
    for (int r = 1; r <= 12; ++r) {
        scrivi(tabella->cella(r, 3), r % 2 ? QStringLiteral("40") : QStringLiteral("30"));
        scrivi(tabella->cella(r, 4), r % 2 ? QStringLiteral("30") : QStringLiteral("40"));
    }
    insiemeCalcolato* insieme = primoInsieme(pagina);
    insieme->eseguiComando(Comando::NuovaCamma, insieme);
    auto* camma = qobject_cast<TCamma*>(pagina.controlli().last());
    if (!camma) {
        stato.SkipWithError("no cam made");
        return;
    }
    punto(camma, 1, QStringLiteral("0"), QStringLiteral("0"));
    punto(camma, 2, QStringLiteral("100"), QStringLiteral("0"));
    const QStringList valori = { "80", "10", "1", "10", "50", "20", "0" };
    // Inputs 3 to 9 take these values in order, from 80 for input 3 to 0 for input 9.
    for (int n = 3; n <= 9; ++n)
        scrivi(camma->input(n)->espressione(), valori.at(n - 3));
    // The law is dragged onto the cam and dropped. The page is then recalculated once, so the
    // first timed round starts from a computed cam.
    camma->trascinaSopra(legge, QPoint(1, 1));
    camma->rilascia(legge, QPoint(1, 1));
    pagina.ricalcolaInsiemi();

    int giro = 0;
    for (auto _ : stato) {
        // Alternating 10.5 and 10 makes every round a real change. giro counts the rounds.
        scrivi(camma->input(4)->espressione(), ++giro % 2 ? QStringLiteral("10.5") : QStringLiteral("10"));
        pagina.ricalcolaInsiemi();
        Valore fMin;
        camma->output(9)->valore(nullptr, fMin);
        benchmark::DoNotOptimize(fMin);
    }
    // calcoliDelGiro must have grown by at least one per timed round; otherwise some edit did not
    // redo the turn's figures.
    if (camma->calcoliDelGiro() < giro) {
        stato.SkipWithError("an edit did not recompute the turn");
        return;
    }
    Valore fMin;
    camma->output(9)->valore(nullptr, fMin);
    // Output 9 must end as an array whose first element is a number.
    if (!fMin.isArray() || !fMin.elemento(0).isNumero())
        stato.SkipWithError("no whole-turn figures");
}

BENCHMARK(BM_VerificheGiroCamma)->Unit(benchmark::kMillisecond);

} // namespace
