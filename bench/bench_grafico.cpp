// What a plot costs per paint: sampling the function and drawing the curve, apart.
#include "Generatori.h"

#include "formulas/EquazioneOutput.h"
#include "formulas/TRisultatoGrafico.h"
#include "formulas/formula.h"
#include "graphics/grafico.h"
#include "mechanics/TleggeMoto.h"
#include "model/CodiciComando.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "operators/dominio.h"
#include "operators/funzioneTrigonometrica.h"
#include "operators/nomeVar.h"
#include "platform/Canvas.h"
#include "stream/Documento.h"
#include "model/numero.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// t = R [0 , fine], f = sin t, and a graph of f with at least n samples.
struct SenoInGrafico {
    TPannelloEsterno pagina;
    grafico* g = nullptr;

    explicit SenoInGrafico(int n, const QString& fine = QStringLiteral("6.28"))
    {
        pagina.setAllineaVerticale(true);
        nuovoDocumento(&pagina);
        insiemeCalcolato* insieme = primoInsieme(pagina);
        insieme->eseguiComando(Comando::NuovaFormula, insieme);
        auto* t = qobject_cast<formula*>(insieme->membro(0));
        t->eseguiComando(formula::comandoVariabileReale, t);
        auto* intervallo = qobject_cast<dominio*>(t->oggettoMat());
        qobject_cast<numero*>(intervallo->estremoSuperiore())->setS(fine);

        insieme->eseguiComando(Comando::NuovaFormula, insieme);
        auto* f = qobject_cast<formula*>(insieme->membro(1));
        f->eseguiComando(Comando::FunzioneTrigonometrica, f->oggettoMat());
        auto* seno = qobject_cast<funzioneTrigonometrica*>(f->oggettoMat());
        auto* nome = qobject_cast<nomeVar*>(f->sostituisciConNomeClasse(qobject_cast<veskOBJ*>(seno->figlio(1)), QStringLiteral("nomeVar")));
        nome->collega(f, t);

        g = VeskPanel::creaFiglio<grafico>(&pagina, &pagina, insieme);
        g->nomeFunzione()->collega(g, f);
        g->diagramma()->setRifFunzione(f);
        g->diagramma()->setNMinPunti(n);
        ciclo(pagina);
    }
};

void BM_CampionamentoGrafico(benchmark::State& stato)
{
    SenoInGrafico foglio(int(stato.range(0)));
    for (auto _ : stato)
        benchmark::DoNotOptimize(foglio.g->diagramma()->campioni().size());
    stato.SetComplexityN(stato.range(0));
}

void BM_DisegnoCurvaGrafico(benchmark::State& stato)
{
    SenoInGrafico foglio(int(stato.range(0)));
    TRisultatoGrafico* diagramma = foglio.g->diagramma();
    const QList<CampioneGrafico> punti = diagramma->campioni();
    QImage immagine(foglio.g->Width(), foglio.g->Height(), QImage::Format_RGB32);
    QPainter painter(&immagine);
    Canvas canvas(&painter);
    for (auto _ : stato)
        diagramma->disegnaCampioni(canvas, punti);
    stato.SetComplexityN(stato.range(0));
}

void BM_PaintPannelloGrafico(benchmark::State& stato)
{
    SenoInGrafico foglio(int(stato.range(0)));
    QImage immagine(foglio.g->Width(), foglio.g->Height(), QImage::Format_RGB32);
    QPainter painter(&immagine);
    Canvas canvas(&painter);
    for (auto _ : stato)
        foglio.g->Paint(canvas);
    stato.SetComplexityN(stato.range(0));
}

// A new graph of sin t over ten periods, as a user makes it: the least grid of 11 and the
// refinement where it bends, one paint of the panel with its axes.
void BM_PaintGraficoAdattivo(benchmark::State& stato)
{
    SenoInGrafico foglio(TRisultatoGrafico::puntiMinimi, QStringLiteral("62.83"));
    QImage immagine(foglio.g->Width(), foglio.g->Height(), QImage::Format_RGB32);
    QPainter painter(&immagine);
    Canvas canvas(&painter);
    for (auto _ : stato)
        foglio.g->Paint(canvas);
    stato.counters["campioni"] = double(foglio.g->diagramma()->campioni().size());
}

// A new graph of sin t over ten periods with two more functions sin t dropped on it: one
// paint of the panel, three curves sampled adaptively, axes and legend.
void BM_PaintTreCurveAdattive(benchmark::State& stato)
{
    SenoInGrafico foglio(TRisultatoGrafico::puntiMinimi, QStringLiteral("62.83"));
    insiemeCalcolato* insieme = primoInsieme(foglio.pagina);
    auto* t = qobject_cast<formula*>(insieme->membro(0));
    for (int i = 0; i < 2; ++i) {
        insieme->eseguiComando(Comando::NuovaFormula, insieme);
        auto* f = qobject_cast<formula*>(insieme->membro(insieme->numeroMembri() - 1));
        f->eseguiComando(Comando::FunzioneTrigonometrica, f->oggettoMat());
        auto* seno = qobject_cast<funzioneTrigonometrica*>(f->oggettoMat());
        auto* nome = qobject_cast<nomeVar*>(
            f->sostituisciConNomeClasse(qobject_cast<veskOBJ*>(seno->figlio(1)), QStringLiteral("nomeVar")));
        nome->collega(f, t);
        ciclo(foglio.pagina);
        foglio.g->aggiungiCurva(f);
    }
    ciclo(foglio.pagina);
    QImage immagine(foglio.g->Width(), foglio.g->Height(), QImage::Format_RGB32);
    QPainter painter(&immagine);
    Canvas canvas(&painter);
    for (auto _ : stato)
        foglio.g->Paint(canvas);
    qsizetype campioni = 0;
    for (const QList<CampioneGrafico>& curva : foglio.g->diagramma()->campioniCurve())
        campioni += curva.size();
    stato.counters["curve"] = double(foglio.g->diagramma()->funzioni().size());
    stato.counters["campioni"] = double(campioni);
}

// A new graph of the velocity of a law of 12 rows over a full turn: how many times the law
// is computed for one sampling of the curve.
void BM_CampionamentoVelocitaLegge(benchmark::State& stato)
{
    TPannelloEsterno pagina;
    formula* angolo = nullptr;
    TleggeMoto* legge = costruisciLegge(pagina, 12, angolo);
    auto* g = VeskPanel::creaFiglio<grafico>(&pagina, &pagina, primoInsieme(pagina));
    g->nomeFunzione()->collega(g, legge->output(1));
    g->diagramma()->setRifFunzione(legge->output(1));
    ciclo(pagina);
    quint64 calcoli = 0;
    qsizetype campioni = 0;
    for (auto _ : stato) {
        const quint64 prima = legge->numeroCalcoli();
        campioni = g->diagramma()->campioni().size();
        calcoli = legge->numeroCalcoli() - prima;
    }
    stato.counters["valutazioni"] = double(calcoli);
    stato.counters["campioni"] = double(campioni);
}

BENCHMARK(BM_PaintGraficoAdattivo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintTreCurveAdattive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CampionamentoVelocitaLegge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CampionamentoGrafico)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_DisegnoCurvaGrafico)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_PaintPannelloGrafico)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
