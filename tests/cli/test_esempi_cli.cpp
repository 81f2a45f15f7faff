// Every shipped example goes through the command-line program as a batch check would take it:
// it reads, recalculates with no "err", draws and prints.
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
        EXPECT_TRUE(messaggi(risultati.err).isEmpty()) << messaggi(risultati.err).join(u'\n').toStdString();
        const QStringList righe = risultati.testoOut().split(u'\n', Qt::SkipEmptyParts);
        EXPECT_GT(righe.size(), 5);
        for (const QString& riga : righe)
            EXPECT_FALSE(riga.section(u'\t', 2, 2).contains(QStringLiteral("err"))) << riga.toStdString();

        const QString png = cartella.filePath(QStringLiteral("pagina.png"));
        const Esecuzione disegno = esegui({ QStringLiteral("render"), file, png });
        EXPECT_EQ(disegno.codice, 0);
        EXPECT_TRUE(messaggi(disegno.err).isEmpty()) << messaggi(disegno.err).join(u'\n').toStdString();
        const QImage pagina(png);
        EXPECT_GT(pagina.height(), 500);

        const QString pdf = cartella.filePath(QStringLiteral("pagina.pdf"));
        const Esecuzione stampa = esegui({ QStringLiteral("pdf"), file, pdf });
        EXPECT_EQ(stampa.codice, 0);
        EXPECT_TRUE(messaggi(stampa.err).isEmpty()) << messaggi(stampa.err).join(u'\n').toStdString();
        EXPECT_GT(QFileInfo(pdf).size(), 1000);
    }
}
