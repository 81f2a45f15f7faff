#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

// Places where a write runs out of room, for the tests of saving.

// A 64 KB memory file system, mounted in a temporary directory and filled to the last byte once
// the test has put its files there. Mounting needs the right to mount (root in a container
// that allows it); where it is missing, montato() is false and the test skips this case.
class DiscoPieno {
public:
    DiscoPieno()
    {
        m_montato = m_cartella.isValid()
            && ::mount("tmpfs", QFile::encodeName(m_cartella.path()).constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~DiscoPieno()
    {
        if (m_montato)
            ::umount2(QFile::encodeName(m_cartella.path()).constData(), MNT_DETACH);
    }
    DiscoPieno(const DiscoPieno&) = delete;
    DiscoPieno& operator=(const DiscoPieno&) = delete;

    bool montato() const { return m_montato; }
    QString percorso(const QString& nome) const { return m_cartella.filePath(nome); }

    // Takes every byte left.
    void riempi()
    {
        QFile riempitivo(percorso(QStringLiteral("riempitivo")));
        if (!riempitivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray blocco(1024, 'x');
        while (riempitivo.write(blocco) == blocco.size()) {
        }
        while (riempitivo.write(blocco.left(1)) == 1) {
        }
    }

private:
    QTemporaryDir m_cartella;
    bool m_montato = false;
};

// Writes past a number of bytes fail in this process (EFBIG), as on a full disk, wherever the
// file lies: the size limit a shell sets with ulimit -f. The signal the system sends on such a
// write would end the process, so it is ignored for as long as the limit holds.
class LimiteDimensioneFile {
public:
    explicit LimiteDimensioneFile(rlim_t byte)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_prima);
        m_segnalePrima = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = m_prima;
        limite.rlim_cur = byte;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteDimensioneFile()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_prima);
        std::signal(SIGXFSZ, m_segnalePrima);
    }
    LimiteDimensioneFile(const LimiteDimensioneFile&) = delete;
    LimiteDimensioneFile& operator=(const LimiteDimensioneFile&) = delete;

    // The same limit for a program the test starts (set in the child, before it runs).
    static void applicaA(QProcess& processo, rlim_t byte)
    {
        processo.setChildProcessModifier([byte] {
            rlimit limite {};
            ::getrlimit(RLIMIT_FSIZE, &limite);
            limite.rlim_cur = byte;
            ::setrlimit(RLIMIT_FSIZE, &limite);
        });
    }

private:
    rlimit m_prima {};
    void (*m_segnalePrima)(int) = SIG_DFL;
};
