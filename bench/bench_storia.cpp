// What the undo history costs an edit: the same edit with and without a history on the page,
// in a chain of formulas each reading the one before it.
#include "Generatori.h"

#include "formulas/formula.h"
#include "model/AlberoOperazioni.h"
#include "model/PassoModifica.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "operators/nomeVar.h"
#include "operators/operazioneBase.h"
#include "platform/Canvas.h"
#include "stream/Documento.h"
#include "stream/ScrittoreDocumento.h"
#include "stream/StoriaDocumento.h"
#include "model/numero.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// One chain per size, built once and kept for every benchmark of that size.
TPannelloEsterno& catena(int n)
{
    static std::map<int, std::unique_ptr<TPannelloEsterno>> pagine;
    auto& pagina = pagine[n];
    if (!pagina) {
        pagina = std::make_unique<TPannelloEsterno>();
        caricaOCostruisciCatena(*pagina, n);
    }
    return *pagina;
}

numero* addendoNelMezzo(TPannelloEsterno& pagina)
{
    auto* insieme = primoInsieme(pagina);
    auto* somma = qobject_cast<operazioneBase*>(insieme->membro(insieme->numeroMembri() / 2)->oggettoMat());
    return qobject_cast<numero*>(somma->operandoDestro());
}

// One committed edit of a number as the user makes it: a step around the new text.
void modifica(TPannelloEsterno& pagina, numero* n, int k)
{
    PassoModifica passo(&pagina, QStringLiteral("modifica del testo"));
    passo.tocca(n);
    n->setS(QString::number(k % 7 + 1));
}

void BM_ModificaSenzaStoria(benchmark::State& stato)
{
    TPannelloEsterno& pagina = catena(int(stato.range(0)));
    numero* n = addendoNelMezzo(pagina);
    int k = 0;
    for (auto _ : stato)
        modifica(pagina, n, ++k);
}

void BM_ModificaConStoria(benchmark::State& stato)
{
    TPannelloEsterno& pagina = catena(int(stato.range(0)));
    StoriaDocumento storia(&pagina);
    numero* n = addendoNelMezzo(pagina);
    int k = 0;
    for (auto _ : stato)
        modifica(pagina, n, ++k);
    stato.counters["passi"] = storia.numeroPassi();
}

// A new member changes the set's list of symbols: the set is recorded whole, before and after.
void nuoviMembri(benchmark::State& stato, bool conStoria)
{
    TPannelloEsterno& pagina = catena(int(stato.range(0)));
    auto* insieme = primoInsieme(pagina);
    std::unique_ptr<StoriaDocumento> storia;
    if (conStoria)
        storia = std::make_unique<StoriaDocumento>(&pagina);
    for (auto _ : stato) {
        {
            PassoModifica passo(&pagina, QStringLiteral("nuova equazione"));
            passo.tocca(insieme);
            insieme->eseguiComando(131, insieme);
        }
        stato.PauseTiming();
        eliminaPannello(insieme->membro(insieme->numeroMembri() - 1));
        if (storia)
            storia->svuota();
        stato.ResumeTiming();
    }
}

void BM_NuovoMembroSenzaStoria(benchmark::State& stato)
{
    nuoviMembri(stato, false);
}

void BM_NuovoMembroConStoria(benchmark::State& stato)
{
    nuoviMembri(stato, true);
}

// Undo and redo of an edit, up to the document being consistent again (before the page
// cycle that recalculates it, which the edit itself needs as well).
void BM_AnnullaERipeti(benchmark::State& stato)
{
    TPannelloEsterno& pagina = catena(int(stato.range(0)));
    StoriaDocumento storia(&pagina);
    numero* n = addendoNelMezzo(pagina);
    {
        PassoModifica passo(&pagina, QStringLiteral("modifica del testo"));
        passo.tocca(n);
        // The framework calls this more than once on the same chain: a text never used before.
        static int volta = 0;
        n->setS(QString::number(1000 + ++volta));
    }
    if (storia.numeroPassi() != 1)
        stato.SkipWithError("the edit made no step");
    for (auto _ : stato) {
        if (!storia.annulla() || !storia.ripeti())
            stato.SkipWithError("undo or redo failed");
    }
}

// What recording a computed set costs: the set written whole, with its list of symbols.
void BM_ScritturaInsieme(benchmark::State& stato)
{
    TPannelloEsterno& pagina = catena(int(stato.range(0)));
    auto* insieme = primoInsieme(pagina);
    for (auto _ : stato)
        benchmark::DoNotOptimize(scriviFrammento(insieme).size());
}

BENCHMARK(BM_ScritturaInsieme)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModificaSenzaStoria)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModificaConStoria)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NuovoMembroSenzaStoria)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NuovoMembroConStoria)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnnullaERipeti)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
