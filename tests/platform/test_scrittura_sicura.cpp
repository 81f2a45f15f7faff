/*
 * Tests scriviFileSicuro, which returns an empty string on success and a message starting with
 * "Cannot write file <name>: " on failure. Each failure test first writes an old document and then
 * tries a new one under a full disk (DiscoPieno) or a per-file size limit (LimiteDimensioneFile).
 * It then checks that the old bytes survive unchanged and that the folder holds only the target
 * file.
 */
#include "DiscoPieno.h"

#include "platform/ScritturaSicura.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reads a whole file, or gives an empty array when it cannot be opened, so a missing file shows up
// as a content mismatch.
QByteArray contenuto(const QString& nome)
{
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// 41 characters repeated 20 times make 820 bytes, longer than the 21 bytes written over them in
// the first test, so any old tail left behind would show.
const QByteArray vecchio = QByteArray("TPF0 the document as it was saved before ").repeated(20);

TEST(ScritturaSicura, WritesTheWholeFileAndReplacesTheOldOne)
{
    QTemporaryDir cartella;
    const QString nome = cartella.filePath(QStringLiteral("doc.vsk"));
    ASSERT_TRUE(scriviFileSicuro(nome, vecchio).isEmpty());
    const QByteArray nuovo = QByteArray("new contents, shorter");
    EXPECT_TRUE(scriviFileSicuro(nome, nuovo).isEmpty());
    EXPECT_EQ(contenuto(nome), nuovo);
    // Only doc.vsk may remain: no temporary or backup file beside it.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), QStringList { QStringLiteral("doc.vsk") });
}

// Sizes on either side of the write buffer, where a short write once went unnoticed.
struct Dimensione {
    const char* nome;
    int byte;
};
const Dimensione dimensioni[] = { { "small", 3000 }, { "larger_than_the_buffer", 40000 } };

TEST(ScritturaSicura, AFullDiskLeavesTheOldFileByteForByte)
{
    for (const Dimensione& d : dimensioni) {
        SCOPED_TRACE(d.nome);
        DiscoPieno disco;
        if (!disco.montato())
            GTEST_SKIP() << "no right to mount a small file system here; the size limit case covers the same path";
        const QString nome = disco.percorso(QStringLiteral("doc.vsk"));
        ASSERT_TRUE(scriviFileSicuro(nome, vecchio).isEmpty());
        // The disk is filled only after the old document is on it, so the failing write is the
        // second one.
        disco.riempi();

        const QString errore = scriviFileSicuro(nome, QByteArray(d.byte, 'n'));
        EXPECT_TRUE(errore.startsWith(QStringLiteral("Cannot write file %1: ").arg(nome))) << errore.toStdString();
        EXPECT_EQ(contenuto(nome), vecchio);
    }
}

TEST(ScritturaSicura, AWriteCutShortBySizeLimitLeavesTheOldFileByteForByte)
{
    for (const Dimensione& d : dimensioni) {
        SCOPED_TRACE(d.nome);
        QTemporaryDir cartella;
        const QString nome = cartella.filePath(QStringLiteral("doc.vsk"));
        ASSERT_TRUE(scriviFileSicuro(nome, vecchio).isEmpty());
        QString errore;
        {
            // Both sizes, 3000 and 40000 bytes, exceed the 1024-byte limit; the inner block ends
            // the limiter's lifetime before the file is read back.
            LimiteDimensioneFile limite(1024);
            errore = scriviFileSicuro(nome, QByteArray(d.byte, 'n'));
        }
        EXPECT_TRUE(errore.startsWith(QStringLiteral("Cannot write file %1: ").arg(nome))) << errore.toStdString();
        EXPECT_EQ(contenuto(nome), vecchio);
        EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), QStringList { QStringLiteral("doc.vsk") })
            << "the temporary file is left behind";
    }
}

} // namespace
