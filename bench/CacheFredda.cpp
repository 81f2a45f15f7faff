/*
 * Cools the caches between benchmark rounds by pairing this process with a copy of itself started
 * with opzioneSpazzino. raffreddaCache makes one Spazzino on its first call and keeps it until
 * exit. Each call sends one byte to the copy. The copy's eseguiSpazzino sweeps a buffer of at
 * least 64 MiB and echoes the byte back. Only after that echo does the caller sweep its own
 * smaller buffer, sized from the level 1 and 2 data caches. Closing the pipe is what ends the
 * copy.
 */
#include "CacheFredda.h"

#include <QCoreApplication>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <unistd.h>
#include <vector>

namespace {

// The largest data cache up to that level; by default of any level.
size_t cacheMassima(int livelloMassimo = std::numeric_limits<int>::max())
{
    size_t massima = 0;
    for (const auto& cache : benchmark::CPUInfo::Get().caches) {
        if (cache.type != "Instruction" && cache.level <= livelloMassimo)
            massima = std::max(massima, size_t(cache.size));
    }
    return massima;
}

void scorri(std::vector<char>& memoria)
{
    volatile char* byte = memoria.data();
    // One byte in every 64 is incremented, so each 64-byte stretch of the buffer is read and
    // written once. The volatile pointer keeps the compiler from dropping a loop whose results are
    // never used.
    for (size_t i = 0; i < memoria.size(); i += 64)
        byte[i] = char(byte[i] + 1);
}

class Spazzino {
public:
    Spazzino()
        : m_privata(std::max<size_t>(cacheMassima(2) * 2, size_t(1) << 20))
    {
        m_processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_processo.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(opzioneSpazzino) });
        if (!m_processo.waitForStarted(-1))
            fallito();
    }

    ~Spazzino()
    {
        // With its input closed, the copy's read returns 0, so eseguiSpazzino leaves its loop and
        // returns 0 before this wait ends.
        m_processo.closeWriteChannel();
        m_processo.waitForFinished(-1);
    }

    void spazza()
    {
        m_processo.write("s", 1);
        if (!m_processo.waitForBytesWritten(-1))
            fallito();
        // A single waitForReadyRead may return before the echo byte is there, so the wait repeats
        // until one byte can be read.
        while (m_processo.bytesAvailable() < 1) {
            if (!m_processo.waitForReadyRead(-1))
                fallito();
        }
        m_processo.read(1);
        // The private sweep runs after the copy has answered, so the two sweeps never overlap.
        scorri(m_privata);
    }

private:
    [[noreturn]] static void fallito()
    {
        std::fputs("vesk-bench: the cache-sweeping process stopped\n", stderr);
        std::exit(1);
    }

    QProcess m_processo;
    std::vector<char> m_privata;
};

} // namespace

void raffreddaCache()
{
    static Spazzino spazzino;
    spazzino.spazza();
}

int eseguiSpazzino()
{
    // One and a half times the largest cache, which on a shared machine may be the whole host's.
    std::vector<char> memoria(std::max<size_t>(cacheMassima() * 3 / 2, size_t(64) << 20));
    char segnale;
    while (read(STDIN_FILENO, &segnale, 1) == 1) {
        scorri(memoria);
        // A failed echo ends the copy with 1, and the parent's next wait then fails.
        if (write(STDOUT_FILENO, &segnale, 1) != 1)
            return 1;
    }
    return 0;
}
