// What the undo history costs an edit: the same edit with and without a history on the page,
// in a chain of formulas each reading the one before it.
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
#include "stream/StoriaDocumento.h"
#include "text/numero.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

void ciclo(TPannelloEsterno& pagina)
{
    static QImage misura(1, 1, QImage::Format_RGB32);
    Canvas canvas(&misura);
    pagina.cicloPagina(canvas);
}

// f0 = 1, f1 = f0 + 1, ... built once per size and kept for every benchmark of that size.
TPannelloEsterno& catena(int n)
{
    static std::map<int, std::unique_ptr<TPannelloEsterno>> pagine;
    auto& pagina = pagine[n];
    if (pagina)
        return *pagina;
    pagina = std::make_unique<TPannelloEsterno>();
    pagina->setAllineaVerticale(true);
    nuovoDocumento(pagina.get());
    auto* insieme = qobject_cast<insiemeCalcolato*>(pagina->controlli().first());
    formula* precedente = nullptr;
    for (int i = 0; i < n; ++i) {
        insieme->eseguiComando(131, insieme);
        auto* f = qobject_cast<formula*>(insieme->membro(insieme->numeroMembri() - 1));
        qobject_cast<TNome*>(f->nome())->impostaNome(QStringLiteral("f"), QString::number(i));
        if (!precedente) {
            qobject_cast<numero*>(f->oggettoMat())->setS(QStringLiteral("1"));
        } else {
            f->eseguiComando(109, f->oggettoMat());
            auto* somma = qobject_cast<operazioneBase*>(f->oggettoMat());
            auto* nome = qobject_cast<nomeVar*>(f->sostituisciConNomeClasse(somma->operandoSinistro(), QStringLiteral("nomeVar")));
            nome->collega(f, precedente);
            qobject_cast<numero*>(somma->operandoDestro())->setS(QStringLiteral("1"));
        }
        precedente = f;
    }
    ciclo(*pagina);
    return *pagina;
}

numero* addendoNelMezzo(TPannelloEsterno& pagina)
{
    auto* insieme = qobject_cast<insiemeCalcolato*>(pagina.controlli().first());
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
    auto* insieme = qobject_cast<insiemeCalcolato*>(pagina.controlli().first());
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

BENCHMARK(BM_ModificaSenzaStoria)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModificaConStoria)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NuovoMembroSenzaStoria)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NuovoMembroConStoria)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnnullaERipeti)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
