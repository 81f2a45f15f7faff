/*
 * Converts texts to and from the windows-1252 code page, one byte per character. Each public
 * function first checks whether every character or byte lies where the code page matches ISO
 * Latin-1, and if so uses Qt's own Latin-1 conversion. Only otherwise does it build a stateless
 * converter for the code page, and it throws ErroreStream when the system lacks that page. When
 * encoding fails, the text is scanned again one character at a time so that the error can name the
 * first character the page cannot hold.
 */
#include "CodificaLatin1.h"

#include "model/ErroreStream.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

constexpr auto nomeCodifica = "windows-1252";
// Stateless: each call converts its input on its own, and no partial character carries over to a
// later call.
constexpr auto senzaStato = QStringConverter::Flag::Stateless;

[[noreturn]] void codificaMancante()
{
    throw ErroreStream(QStringLiteral("The Windows Latin-1 code page (windows-1252) is not available"));
}

QString descriviCarattere(char32_t codice)
{
    // The code is padded to four hex digits and upper-cased, so 0x41 gives "U+0041" and 0x20AC
    // gives "U+20AC".
    const QString numero = QStringLiteral("U+%1").arg(uint(codice), 4, 16, QLatin1Char('0')).toUpper();
    // Surrogates and unprintable characters are shown only by their number, because printing them
    // would show nothing readable.
    if (QChar::isSurrogate(codice) || !QChar::isPrint(codice))
        return numero;
    return QStringLiteral("\"%1\" (%2)").arg(QString::fromUcs4(&codice, 1), numero);
}

[[noreturn]] void nonCodificabile(char32_t codice)
{
    throw ErroreStream(QStringLiteral("The character %1 cannot be written in the Windows Latin-1 code page")
                           .arg(descriviCarattere(codice)));
}

bool codificabile(QChar carattere)
{
    // A new converter for each character is affordable here, because this runs only after the
    // whole text has already failed to encode.
    QStringEncoder codificatore(nomeCodifica, senzaStato);
    const QByteArray byte = codificatore(QStringView(&carattere, 1));
    // A character with no byte in the page may either raise the error flag or produce no byte, so
    // both cases count as not encodable.
    return !codificatore.hasError() && byte.size() == 1;
}

[[noreturn]] void segnalaPrimoNonCodificabile(const QString& testo)
{
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar carattere = testo.at(i);
        // A valid surrogate pair is one character outside the Basic Multilingual Plane. A
        // single-byte page can never hold it, so it is reported at once by its full code point.
        if (carattere.isHighSurrogate() && i + 1 < testo.size() && testo.at(i + 1).isLowSurrogate())
            nonCodificabile(QChar::surrogateToUcs4(carattere, testo.at(i + 1)));
        if (carattere.isSurrogate() || !codificabile(carattere))
            nonCodificabile(carattere.unicode());
    }
    // Reached only when every character encodes on its own even though the whole text did not.
    throw ErroreStream(QStringLiteral("Text cannot be written in the Windows Latin-1 code page"));
}

// Outside 0x80..0x9F the code page is ISO Latin-1: byte and character have the same number.
// Almost every text of a document lies there, and making a converter costs far more than the
// text itself, so only the others go through the converter.
bool comeLatin1(QChar c)
{
    return c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF);
}

bool comeLatin1(char b)
{
    const auto u = static_cast<unsigned char>(b);
    return u < 0x80 || u >= 0xA0;
}

bool tuttoComeLatin1(QStringView testo)
{
    return std::all_of(testo.begin(), testo.end(), [](QChar c) { return comeLatin1(c); });
}

} // namespace

QByteArray codificaLatin1(const QString& testo)
{
    if (tuttoComeLatin1(testo))
        return testo.toLatin1();
    QStringEncoder codificatore(nomeCodifica, senzaStato);
    if (!codificatore.isValid())
        codificaMancante();
    QByteArray byte = codificatore(testo);
    // One byte per character is the code page's promise; a shorter result means something was dropped.
    if (codificatore.hasError() || byte.size() != testo.size())
        segnalaPrimoNonCodificabile(testo);
    return byte;
}

bool latin1Codificabile(const QString& testo)
{
    if (tuttoComeLatin1(testo))
        return true;
    QStringEncoder codificatore(nomeCodifica, senzaStato);
    if (!codificatore.isValid())
        codificaMancante();
    const QByteArray byte = codificatore(testo);
    // Runs the same test as codificaLatin1 but answers instead of throwing. A missing code page
    // still throws.
    return !codificatore.hasError() && byte.size() == testo.size();
}

QString decodificaLatin1(QByteArrayView byte)
{
    // One byte in 0x80..0x9F is enough to send the whole view through the decoder.
    if (std::all_of(byte.begin(), byte.end(), [](char b) { return comeLatin1(b); }))
        return QString::fromLatin1(byte);
    QStringDecoder decodificatore(nomeCodifica, senzaStato);
    if (!decodificatore.isValid())
        codificaMancante();
    return decodificatore(byte);
}
