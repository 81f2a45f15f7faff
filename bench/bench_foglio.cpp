// How the worksheet scales: a chain of formulas, each reading the one before it.
#include "formulas/formula.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "operators/nomeVar.h"
#include "operators/operazioneBase.h"
#include "platform/Canvas.h"
#include "stream/ClassiDocumento.h"
#include "stream/Documento.h"
#include "stream/ScrittoreDocumento.h"
#include "model/numero.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

void ciclo(TPannelloEsterno& pagina)
{
    static QImage misura(1, 1, QImage::Format_RGB32);
    Canvas canvas(&misura);
    pagina.cicloPagina(canvas);
}

// f0 = 1, f1 = f0 + 1, f2 = f1 + 1, ...
void costruisciCatena(TPannelloEsterno& pagina, int n)
{
    pagina.setAllineaVerticale(true);
    nuovoDocumento(&pagina);
    auto* insieme = qobject_cast<insiemeCalcolato*>(pagina.controlli().first());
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
    ciclo(pagina);
}

void BM_CostruzioneCatena(benchmark::State& stato)
{
    for (auto _ : stato) {
        TPannelloEsterno pagina;
        costruisciCatena(pagina, int(stato.range(0)));
    }
    stato.SetComplexityN(stato.range(0));
}

void BM_RicalcoloDopoModificaInTesta(benchmark::State& stato)
{
    TPannelloEsterno pagina;
    costruisciCatena(pagina, int(stato.range(0)));
    auto* insieme = qobject_cast<insiemeCalcolato*>(pagina.controlli().first());
    auto* primo = qobject_cast<numero*>(insieme->membro(0)->oggettoMat());
    int k = 0;
    for (auto _ : stato) {
        primo->setS(QString::number(++k % 7 + 1));
        ciclo(pagina);
    }
    stato.SetComplexityN(stato.range(0));
}

void BM_CicloDiPaginaARiposo(benchmark::State& stato)
{
    TPannelloEsterno pagina;
    costruisciCatena(pagina, int(stato.range(0)));
    for (auto _ : stato)
        ciclo(pagina);
    stato.SetComplexityN(stato.range(0));
}

void BM_SalvataggioECaricamento(benchmark::State& stato)
{
    TPannelloEsterno pagina;
    costruisciCatena(pagina, int(stato.range(0)));
    for (auto _ : stato) {
        const QByteArray dati = scriviDocumento(&pagina);
        TPannelloEsterno letta;
        caricaDocumento(dati, &letta);
        ciclo(letta);
        benchmark::DoNotOptimize(dati.size());
    }
    stato.SetComplexityN(stato.range(0));
}

BENCHMARK(BM_CostruzioneCatena)->RangeMultiplier(4)->Range(64, 1024)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_RicalcoloDopoModificaInTesta)->RangeMultiplier(4)->Range(64, 1024)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_CicloDiPaginaARiposo)->RangeMultiplier(4)->Range(64, 1024)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_SalvataggioECaricamento)->RangeMultiplier(4)->Range(64, 1024)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registraClassiDocumento();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
