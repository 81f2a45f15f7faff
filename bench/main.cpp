// vesk-bench: with Google Benchmark's own options it runs as any benchmark program does.
// Without options it prints the table of the README: every workload in a process of its own
// (so that the peak memory is the workload's), the median of five repetitions, the growth
// from the small size to the large one, and the time from starting the program to its first
// painted page.
#include "CacheFredda.h"
#include "Tabella.h"

#include "stream/ClassiDocumento.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>

namespace {

const char* const opzioneMisura = "--vesk-misura";

// Prints one machine-readable line per median: the driver reads them.
class RiportoMediane : public benchmark::ConsoleReporter {
public:
    RiportoMediane()
        : ConsoleReporter(OO_None)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.aggregate_name == "median")
                m_mediane.push_back({ r.run_name.str(), r.GetAdjustedRealTime() * secondiPerUnita(r.time_unit) });
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        rusage uso {};
        getrusage(RUSAGE_SELF, &uso);
        for (const auto& [nome, secondi] : m_mediane)
            std::printf("%s %s %.9f %ld\n", prefissoMisura, nome.c_str(), secondi, long(uso.ru_maxrss));
        std::fflush(stdout);
    }

private:
    static double secondiPerUnita(benchmark::TimeUnit u)
    {
        switch (u) {
        case benchmark::kNanosecond: return 1e-9;
        case benchmark::kMicrosecond: return 1e-6;
        case benchmark::kMillisecond: return 1e-3;
        default: return 1.0;
        }
    }
    std::vector<std::pair<std::string, double>> m_mediane;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], opzioneSpazzino) == 0)
        return eseguiSpazzino();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    bool misura = false;
    std::vector<char*> argomenti;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], opzioneMisura) == 0)
            misura = true;
        else
            argomenti.push_back(argv[i]);
    }
    int n = int(argomenti.size());
    QGuiApplication app(n, argomenti.data());
    registraClassiDocumento();
    if (n == 1 && !misura)
        return stampaTabella(argv[0], opzioneMisura);
    benchmark::Initialize(&n, argomenti.data());
    if (misura) {
        RiportoMediane riporto;
        benchmark::RunSpecifiedBenchmarks(&riporto);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
