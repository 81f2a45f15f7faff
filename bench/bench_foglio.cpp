// How the worksheet scales: a chain of formulas, each reading the one before it.
#include "CatenaDiFormule.h"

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
