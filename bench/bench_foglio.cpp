// How the worksheet scales. Every workload runs at two sizes, ten times apart, so that the
// growth shows next to the figure; the chain also runs as a plain loop over doubles, the
// machine's limit for the same additions.
#include "CacheFredda.h"
#include "Generatori.h"

#include "formulas/formula.h"
#include "model/DisegnoPagina.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "stream/Documento.h"
#include "stream/ScrittoreDocumento.h"
#include "model/numero.h"

#include <QBuffer>
#include <QPdfWriter>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <vector>

namespace {

// Making a large chain takes longer than any workload on it, so each size is made once per
// process and shared by the repetitions (every workload leaves it a valid chain).
TPannelloEsterno& catena(int n)
{
    // Left to the end of the process: tearing a page down after the application is gone
    // would only risk a crash at exit.
    static std::map<int, TPannelloEsterno*> costruite;
    TPannelloEsterno*& pagina = costruite[n];
    if (!pagina) {
        pagina = new TPannelloEsterno;
        caricaOCostruisciCatena(*pagina, n);
    }
    return *pagina;
}

numero* primoNumero(TPannelloEsterno& pagina)
{
    return qobject_cast<numero*>(primoInsieme(pagina)->membro(0)->oggettoMat());
}

// An edit of x0 and the page cycle that brings it on screen.
void BM_Catena_ModificaECiclo(benchmark::State& stato)
{
    TPannelloEsterno& pagina = catena(int(stato.range(0)));
    numero* primo = primoNumero(pagina);
    int k = 0;
    for (auto _ : stato) {
        primo->setS(QString::number(++k % 7 + 2));
        ciclo(pagina);
    }
}

// The same edit and the recalculation of the set alone.
void BM_Catena_Ricalcolo(benchmark::State& stato)
{
    TPannelloEsterno& pagina = catena(int(stato.range(0)));
    numero* primo = primoNumero(pagina);
    insiemeCalcolato* insieme = primoInsieme(pagina);
    int k = 0;
    for (auto _ : stato) {
        primo->setS(QString::number(++k % 7 + 2));
        insieme->ricalcola();
    }
}

// The chain's additions with nothing around them.
void BM_Catena_Nativa(benchmark::State& stato)
{
    std::vector<double> x(size_t(stato.range(0)));
    double inizio = 1;
    for (auto _ : stato) {
        x[0] = ++inizio;
        for (size_t i = 1; i < x.size(); ++i)
            x[i] = x[i - 1] + 1;
        benchmark::DoNotOptimize(x.data());
        benchmark::ClobberMemory();
    }
}

// fK at 100 values of t, as a plot samples it.
void BM_Diamante_100Punti(benchmark::State& stato)
{
    TPannelloEsterno pagina;
    formula* ultima = costruisciDiamante(pagina, int(stato.range(0)));
    listaParametri parametri;
    ultima->parametri().copiaIn(parametri);
    for (auto _ : stato) {
        for (int i = 0; i < 100; ++i) {
            parametri.impostaValoreParametro(0, Valore(i / 99.0));
            Valore v;
            ultima->valore(&parametri, v);
            benchmark::DoNotOptimize(v);
        }
    }
}

void BM_Documento_Scrittura(benchmark::State& stato)
{
    TPannelloEsterno& pagina = catena(int(stato.range(0)));
    for (auto _ : stato) {
        const QByteArray dati = scriviDocumento(&pagina);
        benchmark::DoNotOptimize(dati.size());
    }
}

// A document read into a page of its own with its first page cycle, as opening a file does.
std::unique_ptr<TPannelloEsterno> apri(const QByteArray& dati)
{
    auto pagina = std::make_unique<TPannelloEsterno>();
    pagina->setAllineaVerticale(true);
    caricaDocumento(dati, pagina.get());
    ciclo(*pagina);
    return pagina;
}

template<typename Azione>
void fuoriMisura(benchmark::State& stato, Azione azione)
{
    stato.PauseTiming();
    azione();
    stato.ResumeTiming();
}

// Closing a document is a workload of its own, not part of making or opening it.
void chiudiFuoriMisura(benchmark::State& stato, std::unique_ptr<TPannelloEsterno>& pagina)
{
    fuoriMisura(stato, [&] { pagina.reset(); });
}

void BM_Documento_LetturaECiclo(benchmark::State& stato)
{
    const QByteArray dati = documentoCatena(int(stato.range(0)));
    for (auto _ : stato) {
        fuoriMisura(stato, raffreddaCache);
        auto letta = apri(dati);
        chiudiFuoriMisura(stato, letta);
    }
}

void BM_Catena_Costruzione(benchmark::State& stato)
{
    for (auto _ : stato) {
        fuoriMisura(stato, raffreddaCache);
        auto pagina = std::make_unique<TPannelloEsterno>();
        costruisciCatena(*pagina, int(stato.range(0)));
        chiudiFuoriMisura(stato, pagina);
    }
}

// Every component of the document destroyed, newest first.
void BM_Documento_Chiusura(benchmark::State& stato)
{
    const QByteArray dati = documentoCatena(int(stato.range(0)));
    std::unique_ptr<TPannelloEsterno> letta;
    for (auto _ : stato) {
        fuoriMisura(stato, [&] {
            letta = apri(dati);
            raffreddaCache();
        });
        letta.reset();
    }
}

void BM_Catena_CicloARiposo(benchmark::State& stato)
{
    TPannelloEsterno& pagina = catena(int(stato.range(0)));
    for (auto _ : stato)
        ciclo(pagina);
}

// The chain printed as `vesk-cli pdf` prints it (A4 at 600 dots per inch), into memory; the
// PDF's size stands beside the time, as it too grows with what the sheets draw.
void BM_Catena_StampaPdf(benchmark::State& stato)
{
    TPannelloEsterno& pagina = catena(int(stato.range(0)));
    qint64 byte = 0;
    for (auto _ : stato) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter scrittore(&pdf);
        scrittore.setResolution(600);
        scrittore.setPageSize(QPageSize(QPageSize::A4));
        scrittore.setPageMargins(QMarginsF(15, 20, 15, 20), QPageLayout::Millimeter);
        stampaPagina(&pagina, scrittore, QStringLiteral("catena"));
        byte = pdf.size();
    }
    stato.counters["byte"] = double(byte);
}

using benchmark::kMillisecond;

BENCHMARK(BM_Catena_ModificaECiclo)->Arg(1000)->Arg(10000)->Unit(kMillisecond);
BENCHMARK(BM_Catena_Ricalcolo)->Arg(1000)->Arg(10000)->Unit(kMillisecond);
BENCHMARK(BM_Catena_Nativa)->Arg(1000)->Arg(10000)->Unit(kMillisecond);
BENCHMARK(BM_Diamante_100Punti)->Arg(10)->Arg(25)->Unit(kMillisecond);
BENCHMARK(BM_Documento_Scrittura)->Arg(1000)->Arg(10000)->Unit(kMillisecond);
// These start every round from cold caches (see raffreddaCache): the sweep between rounds
// is not timed, so they run a fixed number of rounds rather than for a minimum time.
constexpr int giriAFreddo = 10;
BENCHMARK(BM_Documento_LetturaECiclo)->Arg(1000)->Arg(10000)->Unit(kMillisecond)->Iterations(giriAFreddo);
BENCHMARK(BM_Catena_Costruzione)->Arg(1000)->Arg(10000)->Unit(kMillisecond)->Iterations(giriAFreddo);
BENCHMARK(BM_Documento_Chiusura)->Arg(1000)->Arg(10000)->Unit(kMillisecond)->Iterations(giriAFreddo);
BENCHMARK(BM_Catena_CicloARiposo)->Arg(1000)->Arg(10000)->Unit(kMillisecond);
BENCHMARK(BM_Catena_StampaPdf)->Arg(1000)->Arg(10000)->Unit(kMillisecond);

} // namespace
