/*
 * Runs each benchmark of the program in a child process of its own and gathers one median time and
 * one peak memory per workload and size into a Markdown table. First, vesk-genera writes the chain
 * documents into a temporary folder, which is exported as VESK_DOCUMENTI_BENCH so that every child
 * reads the chains. Each child gets the measuring option and a filter for one exact name, and its
 * output is scanned for the prefissoMisura line. Start-up is timed separately by forking the
 * editor five times.
 */
#include "Tabella.h"

#include "Generatori.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Misura {
    double secondi = 0;
    long piccoKiB = 0;
};

QStringList nomiDeiBenchmark(const QString& programma)
{
    QProcess p;
    p.start(programma, { QStringLiteral("--benchmark_list_tests=true") });
    p.waitForFinished(-1);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

bool misuraBenchmark(const QString& programma, const QString& opzione, const QString& nome, Misura& m)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The anchors select exactly one benchmark: BM_X/64 does not also match BM_X/640.
    p.start(programma, { opzione, QStringLiteral("--benchmark_filter=^%1$").arg(nome),
                         QStringLiteral("--benchmark_repetitions=5"), QStringLiteral("--benchmark_color=false"),
                         QStringLiteral("--benchmark_report_aggregates_only=true") });
    p.waitForFinished(-1);
    const QStringList righe = QString::fromLocal8Bit(p.readAllStandardOutput()).split(u'\n');
    for (const QString& riga : righe) {
        // The line is cut at the prefix and split into four fields: prefix, name, seconds and KiB.
        // The name only has to start with the benchmark's, and the first matching line wins.
        const QStringList campi = riga.mid(riga.indexOf(QLatin1String(prefissoMisura))).split(u' ');
        if (campi.size() == 4 && campi.at(0) == QLatin1String(prefissoMisura) && campi.at(1).startsWith(nome)) {
            m.secondi = campi.at(2).toDouble();
            m.piccoKiB = campi.at(3).toLong();
            return true;
        }
    }
    return false;
}

// The chains the workloads read, written once by vesk-genera beside this program.
bool scriviDocumentiCatena(const QString& cartella)
{
    const QString genera = QCoreApplication::applicationDirPath() + QStringLiteral("/vesk-genera");
    // The two sizes written here are the files caricaOCostruisciCatena and documentoCatena look
    // for.
    for (int n : { 1000, 10000 }) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(genera, { QStringLiteral("chain"), QString::number(n), QDir(cartella).filePath(nomeDocumentoCatena(n)) });
        if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return false;
    }
    return true;
}

// Wall time from starting the program to its exit right after the first painted page.
bool misuraAvvio(Misura& m)
{
    const QString vesk = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/app/vesk");
    if (!QFileInfo(vesk).isExecutable())
        return false;
    const QByteArray percorso = QFileInfo(vesk).canonicalFilePath().toLocal8Bit();
    std::vector<double> tempi;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer orologio;
        orologio.start();
        const pid_t figlio = fork();
        // In the child, the environment is set before exec. If exec fails, _exit(127) leaves
        // without running the parent's exit handlers, and the parent sees a non-zero status.
        if (figlio == 0) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            setenv("VESK_ESCI_AL_PRIMO_DISEGNO", "1", 1);
            execl(percorso.constData(), percorso.constData(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int stato = 0;
        rusage uso {};
        // wait4 also returns the child's resource use. Any failed fork, abnormal end or non-zero
        // status gives up the whole start-up measure.
        if (figlio < 0 || wait4(figlio, &stato, 0, &uso) < 0 || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0)
            return false;
        tempi.push_back(orologio.nsecsElapsed() * 1e-9);
        m.piccoKiB = std::max(m.piccoKiB, long(uso.ru_maxrss));
    }
    std::sort(tempi.begin(), tempi.end());
    // With five runs, index 2 of the sorted times is the median. The peak is the largest of the
    // five.
    m.secondi = tempi.at(tempi.size() / 2);
    return true;
}

QString millisecondi(double secondi)
{
    const double ms = secondi * 1e3;
    // 0.5 ms prints "0.500", 12.345 prints "12.35", 250.4 prints "250".
    return ms < 1 ? QString::number(ms, 'f', 3) : ms < 100 ? QString::number(ms, 'f', 2) : QString::number(ms, 'f', 0);
}

} // namespace

int stampaTabella(const char* programma, const char* opzioneMisura)
{
    QTextStream out(stdout);
    const QString eseguibile = QString::fromLocal8Bit(programma);
    // The folder is removed when stampaTabella returns, after every child has finished.
    QTemporaryDir documenti;
    if (!scriviDocumentiCatena(documenti.path())) {
        out << "vesk-genera failed" << Qt::endl;
        return 1;
    }
    // Set before any child starts, so every child inherits it.
    qputenv("VESK_DOCUMENTI_BENCH", documenti.path().toLocal8Bit());
    // Workload name -> size -> measure, in the order the program lists them.
    QStringList ordine;
    QMap<QString, QMap<int, Misura>> misure;
    for (const QString& nome : nomiDeiBenchmark(eseguibile)) {
        Misura m;
        if (!misuraBenchmark(eseguibile, QString::fromLatin1(opzioneMisura), nome, m)) {
            out << "failed: " << nome << Qt::endl;
            return 1;
        }
        // "BM_Catena_Nativa/1000" gives the workload "Catena_Nativa" (the first three characters
        // are dropped) and the size 1000. A name without a size section gets size 0.
        const QString carico = nome.section(u'/', 0, 0).mid(3);
        if (!ordine.contains(carico))
            ordine << carico;
        misure[carico][nome.section(u'/', 1, 1).toInt()] = m;
    }

    out << "\n| Workload | Size | Median ms | Peak MB | Growth | × native |\n|---|---:|---:|---:|---:|---:|\n";
    const auto nativa = misure.value(QStringLiteral("Catena_Nativa"));
    for (const QString& carico : ordine) {
        const QMap<int, Misura>& perDimensione = misure[carico];
        double primo = 0;
        int primaDimensione = 0;
        // QMap walks the sizes in ascending order, so growth is measured against the smallest
        // size. For example, 2 ms at 1000 and 30 ms at 10000 give "15.0× for 10.0× size". A zero
        // first time makes the next size the base.
        for (auto it = perDimensione.cbegin(); it != perDimensione.cend(); ++it) {
            QString crescita = QStringLiteral("");
            if (primo > 0)
                crescita = QStringLiteral("%1× for %2× size")
                               .arg(it->secondi / primo, 0, 'f', 1)
                               .arg(double(it.key()) / primaDimensione, 0, 'f', 1);
            else
                primo = it->secondi, primaDimensione = it.key();
            QString rapporto;
            const bool catenaDiCalcolo = carico == QLatin1String("Catena_ModificaECiclo") || carico == QLatin1String("Catena_Ricalcolo");
            // The ratio to Catena_Nativa is printed only for the two chain workloads, at the sizes
            // the native workload has.
            if (catenaDiCalcolo
                && nativa.contains(it.key()) && nativa[it.key()].secondi > 0)
                rapporto = QString::number(it->secondi / nativa[it.key()].secondi, 'f', 0);
            out << "| " << carico << " | " << it.key() << " | " << millisecondi(it->secondi) << " | "
                << QString::number(it->piccoKiB / 1024.0, 'f', 0) << " | " << crescita << " | " << rapporto
                << " |\n";
        }
    }
    Misura avvio;
    if (misuraAvvio(avvio))
        out << "| Avvio (start to first painted page) | – | " << millisecondi(avvio.secondi) << " | "
            << QString::number(avvio.piccoKiB / 1024.0, 'f', 0) << " | | |\n";
    else
        out << "| Avvio | – | program not built | | | |\n";
    return 0;
}
