/*
 * Tests the readable text form of documents: documentoInTesto renders a binary stream as nested
 * object…end blocks, and testoInDocumento parses the text back. A sample page must go binary to
 * text to binary unchanged byte for byte, and a hand-written record must keep every value's tag.
 * Malformed text must name the failing line, and malformed bytes must throw ErroreStream.
 */
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "stream/Documento.h"
#include "model/ErroreStream.h"
#include "stream/FormaTesto.h"
#include "stream/ScrittoreBinario.h"
#include "stream/ScrittoreDocumento.h"
#include "model/numero.h"

#include <gtest/gtest.h>

namespace {

// Builds a sample page with one member holding a name, a description mixing quotes, a backslash
// and non-ASCII characters, and a numeric expression, then returns its binary stream.
QByteArray foglio()
{
    TPannelloEsterno pagina;
    nuovoDocumento(&pagina);
    auto* insieme = qobject_cast<insiemeCalcolato*>(pagina.controlli().first());
    auto* membro = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, insieme);
    membro->setNome(TNome::crea(&pagina, membro, QStringLiteral("b"), QStringLiteral("1")));
    membro->setDescrizione(QStringLiteral("somma \"più\" àè € \\ fine"));
    numero::creaNumero(&pagina, membro)->setS(QStringLiteral("-1.5e3"));
    insieme->ricostruisciDescrizioni();
    return scriviDocumento(&pagina);
}

TEST(FormaTesto, TextThenBinaryReproducesTheDocument)
{
    const QByteArray documento = foglio();
    const QString testo = documentoInTesto(documento);
    EXPECT_TRUE(testo.startsWith(QStringLiteral("object panEst: TPannelloEsterno\n")));
    // In the text form, quotes and backslashes inside strings are escaped with a backslash, while
    // è and € stay as they are.
    EXPECT_TRUE(testo.contains(QStringLiteral("    xaltre = \"ywpFFKwexOJWszg\", \"somma \\\"più\\\" àè € \\\\ fine\", 0, -1\n")))
        << qPrintable(testo);
    EXPECT_TRUE(testo.contains(QStringLiteral("  object x0: insiemeCalcolato\n")));
    EXPECT_TRUE(testo.endsWith(QStringLiteral("end\n")));
    // Parsing the text must give back exactly the original bytes.
    EXPECT_EQ(testoInDocumento(testo), documento);
}

TEST(FormaTesto, EveryKindOfValueKeepsItsTag)
{
    // A page record carrying one property per kind of value, written by hand.
    ScrittoreBinario out;
    out.scriviFirma();
    out.scriviStringaCorta(QStringLiteral("TPannelloEsterno"));
    out.scriviStringaCorta(QStringLiteral("panEst"));
    // Several values carry a tag the writer would not pick by itself, such as 5 as a 32-bit
    // integer and a short text under the long string tag. The text form must therefore record the
    // tag and not only the value.
    const std::vector<ValoreFlusso> valori = {
        ValoreFlusso::intero(5), ValoreFlusso(TagValore::Int32, qint64(5)), ValoreFlusso(TagValore::Int64, qint64(-7)),
        ValoreFlusso::reale(0.1), ValoreFlusso::reale(-0.0), ValoreFlusso::reale(1e300), ValoreFlusso::testo(QString(300, u'x')),
        ValoreFlusso(TagValore::StringaLunga, QStringLiteral("short but long")), ValoreFlusso::ident(QStringLiteral("alClient")),
        ValoreFlusso::ident(QStringLiteral("true")), ValoreFlusso::booleano(true), ValoreFlusso(), ValoreFlusso(TagValore::Nil, std::monostate {}),
        ValoreFlusso::insieme({ QStringLiteral("fsBold"), QStringLiteral("fsItalic") }), ValoreFlusso::binario(QByteArray("\x00\x01\xff", 3)),
        ValoreFlusso::lista({ ValoreFlusso::testo(QStringLiteral("a")), ValoreFlusso::intero(300) }),
        ValoreFlusso(TagValore::Singolo, 0.5), ValoreFlusso(TagValore::StringaWide, QStringLiteral("π")),
        ValoreFlusso(TagValore::Valuta, qint64(12345)), ValoreFlusso(TagValore::Data, 45000.25),
        ValoreFlusso::collezione({ ElementoCollezione { 3, { ProprietaFlusso { QStringLiteral("Width"), ValoreFlusso::intero(64) } } } }),
    };
    for (size_t i = 0; i < valori.size(); ++i) {
        out.scriviNomeProprieta(QStringLiteral("p%1").arg(i));
        out.scriviValore(valori[i]);
    }
    out.scriviFineElenco();
    out.scriviFineElenco();

    const QString testo = documentoInTesto(out.dati());
    const QByteArray riscritto = testoInDocumento(testo);
    // The hex comparison shows where the bytes diverge, and the text is printed alongside.
    EXPECT_EQ(riscritto.toHex(), out.dati().toHex()) << qPrintable(testo);
}

TEST(FormaTesto, BadTextGivesALineNumber)
{
    struct Caso {
        const char* testo;
        const char* messaggio;
    } casi[] = {
        { "object panEst: TPannelloEsterno\n  Left = \"open\nend\n", "Line 2" },
        { "object panEst: TPannelloEsterno\n  Left = 1 2\nend\n", "Line 2" },
        { "object panEst: TPannelloEsterno\n", "'end' missing" },
        { "end\n", "Line 1" },
        { "object panEst: TPannelloEsterno\nend\nobject x: y\nend\n", "Line 3" },
    };
    // The cases are an unclosed quote, an extra token after a value, a missing final end, an end
    // with no object, and a second top-level object; each message must cite the line or the
    // missing end.
    for (const Caso& c : casi) {
        try {
            testoInDocumento(QString::fromUtf8(c.testo));
            // Reaching this line means nothing was thrown, which is itself a failure.
            ADD_FAILURE() << c.testo;
        } catch (const ErroreStream& e) {
            EXPECT_TRUE(e.messaggio().contains(QString::fromUtf8(c.messaggio))) << qPrintable(e.messaggio());
        }
    }
}

TEST(FormaTesto, BadBytesGiveTheReadersMessage)
{
    EXPECT_THROW(documentoInTesto(QByteArray("nope")), ErroreStream);
    QByteArray documento = foglio();
    // Dropping the last three bytes leaves a stream the reader cannot finish.
    EXPECT_THROW(documentoInTesto(documento.left(documento.size() - 3)), ErroreStream);
}

} // namespace
