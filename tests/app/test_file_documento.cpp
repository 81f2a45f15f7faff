/*
 * Tests for saving and loading a document file through scriviFileDocumento and leggiFileDocumento
 * on a page. Saving a shorter document over a longer one must leave no bytes of the old one
 * behind, a failed save must leave the previous file as it was, and a failed load must put back
 * the document the page held before. Failures come as ErroreStream, whose message the helper
 * messaggioDi returns.
 */
#include "StampaQt.h"

#include "app/FileDocumento.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "stream/Documento.h"
#include "model/ErroreStream.h"
#include "stream/ScrittoreDocumento.h"
#include "model/numero.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Empty when the file cannot be opened, so a missing file compares as no content.
QByteArray contenuto(const QString& nome)
{
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void scriviGrezzo(const QString& nome, const QByteArray& dati)
{
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

// Returns the message of the ErroreStream that the action throws, or an empty string when it
// throws nothing, so isEmpty means "did not fail".
QString messaggioDi(const std::function<void()>& azione)
{
    try {
        azione();
    } catch (const ErroreStream& e) {
        return e.messaggio();
    }
    return {};
}

struct Documenti : ::testing::Test {
    QTemporaryDir cartella;
    TPannelloEsterno pagina;
    QString nome = cartella.filePath(QStringLiteral("doc.vsk"));

    Documenti() { nuovoDocumento(&pagina); }
    // value(0) gives null on an empty page instead of failing.
    insiemeCalcolato* insieme() const { return qobject_cast<insiemeCalcolato*>(pagina.controlli().value(0)); }
    // A longer document: a few more panels with numbers in them.
    void allunga()
    {
        // Five panels, each with a description and one number, enough to make the file clearly
        // longer than a new document.
        for (int i = 0; i < 5; ++i) {
            auto* p = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, nullptr);
            p->setDescrizione(QStringLiteral("pannello numero %1").arg(i));
            numero::creaNumero(&pagina, p)->setS(QStringLiteral("12.5"));
        }
    }
};

TEST_F(Documenti, SavingAShorterDocumentLeavesNoOldTail)
{
    allunga();
    scriviFileDocumento(&pagina, nome);
    const qint64 lungo = QFileInfo(nome).size();

    nuovoDocumento(&pagina);
    scriviFileDocumento(&pagina, nome);
    const QByteArray breve = scriviDocumento(&pagina);
    // The comparison is only meaningful when the second document is really shorter.
    EXPECT_LT(breve.size(), lungo);
    EXPECT_EQ(contenuto(nome), breve);
}

TEST_F(Documenti, AFailedSaveLeavesThePreviousFileWhole)
{
    scriviFileDocumento(&pagina, nome);
    const QByteArray prima = contenuto(nome);

    // A component name the file's code page cannot hold makes the writer fail half-way through
    // the page.
    allunga();
    const QString nomeInsieme = insieme()->Name();
    // setName accepts the name; only writing it to the file fails.
    ASSERT_TRUE(insieme()->setName(QStringLiteral("\u6F22")));
    EXPECT_FALSE(messaggioDi([&] { scriviFileDocumento(&pagina, nome); }).isEmpty());
    EXPECT_EQ(contenuto(nome), prima);

    // The name is put back, so the next save can fail only on the path.
    insieme()->setName(nomeInsieme);
    const QString inesistente = cartella.filePath(QStringLiteral("manca/doc.vsk"));
    // A folder that doesn't exist makes opening fail, with the path in the message.
    EXPECT_EQ(messaggioDi([&] { scriviFileDocumento(&pagina, inesistente); }),
              QStringLiteral("Cannot open file %1").arg(inesistente));
}

TEST_F(Documenti, AnUnreadableFileBringsThePreviousDocumentBack)
{
    allunga();
    const QByteArray prima = scriviDocumento(&pagina);

    const QString manca = cartella.filePath(QStringLiteral("manca.vsk"));
    EXPECT_EQ(messaggioDi([&] { leggiFileDocumento(&pagina, manca); }), QStringLiteral("Cannot open file %1").arg(manca));
    EXPECT_EQ(scriviDocumento(&pagina), prima);

    const QString testo = cartella.filePath(QStringLiteral("testo.vsk"));
    scriviGrezzo(testo, "questo non e' un documento");
    EXPECT_EQ(messaggioDi([&] { leggiFileDocumento(&pagina, testo); }), QStringLiteral("Invalid stream format"));
    // The failed load does not leave the page marked as still loading.
    EXPECT_FALSE(pagina.caricamentoInCorso());
    EXPECT_EQ(scriviDocumento(&pagina), prima);

    // A document cut short fails half-way through reading, after the page was emptied.
    scriviGrezzo(testo, prima.left(prima.size() * 2 / 3));
    EXPECT_FALSE(messaggioDi([&] { leggiFileDocumento(&pagina, testo); }).isEmpty());
    // Even though the page was already emptied, the earlier document comes back whole.
    EXPECT_EQ(scriviDocumento(&pagina), prima);
}

} // namespace
