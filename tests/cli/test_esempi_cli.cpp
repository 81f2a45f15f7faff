// Every shipped example goes through the command-line program as a batch check would take it:
// it reads, recalculates with no "err", draws and prints, saying nothing but what it means to.
#include "EsecuzioneCli.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {

QStringList esempi()
{
    return QDir(QStringLiteral(VESK_ESEMPI_DIR)).entryList({ QStringLiteral("*.vsk") }, QDir::Files, QDir::Name);
}

// What the program said on standard error beyond the platform's own notices.
QStringList messaggi(const QByteArray& err)
{
    QStringList righe;
    for (const QString& riga : QString::fromUtf8(err).split(u'\n', Qt::SkipEmptyParts)) {
        if (!riga.startsWith(QStringLiteral("QStandardPaths:")))
            righe << riga;
    }
    return righe;
}

// What an example says on purpose. The laws' comparison calls v and a at numbers, so its law
// is looked at whole, and the harmonic law's acceleration, not zero at its ends, jumps where
// it meets the cycloidal one: the warning the comparison is there to show.
QStringList messaggiVoluti(const QString& esempio)
{
    if (esempio == QStringLiteral("leggi-di-moto-a-confronto.vsk"))
        return { QStringLiteral("giunto a 205.714°: salto di accelerazione 2418.01") };
    return {};
}

} // namespace

TEST(EsempiDaRigaDiComando, ReadRecalculateRenderAndPrintWithoutErr)
{
    const QStringList nomi = esempi();
    EXPECT_EQ(nomi.size(), 3) << nomi.join(u' ').toStdString();
    QTemporaryDir cartella;
    for (const QString& nome : nomi) {
        SCOPED_TRACE(nome.toStdString());
        const QString file = QDir(QStringLiteral(VESK_ESEMPI_DIR)).filePath(nome);

        const Esecuzione risultati = esegui({ QStringLiteral("results"), file });
        EXPECT_EQ(risultati.codice, 0);
        EXPECT_EQ(messaggi(risultati.err), messaggiVoluti(nome));
        const QStringList righe = risultati.testoOut().split(u'\n', Qt::SkipEmptyParts);
        EXPECT_GT(righe.size(), 5);
        for (const QString& riga : righe)
            EXPECT_FALSE(riga.section(u'\t', 2, 2).contains(QStringLiteral("err"))) << riga.toStdString();

        const QString png = cartella.filePath(QStringLiteral("pagina.png"));
        const Esecuzione disegno = esegui({ QStringLiteral("render"), file, png });
        EXPECT_EQ(disegno.codice, 0);
        EXPECT_EQ(messaggi(disegno.err), messaggiVoluti(nome));
        const QImage pagina(png);
        EXPECT_GT(pagina.height(), 500);

        const QString pdf = cartella.filePath(QStringLiteral("pagina.pdf"));
        const Esecuzione stampa = esegui({ QStringLiteral("pdf"), file, pdf });
        EXPECT_EQ(stampa.codice, 0);
        EXPECT_EQ(messaggi(stampa.err), messaggiVoluti(nome));
        EXPECT_GT(QFileInfo(pdf).size(), 1000);
    }
}
