#include "CodificaLatin1.h"

#include "model/ErroreStream.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr auto nomeCodifica = "windows-1252";
constexpr auto senzaStato = QStringConverter::Flag::Stateless;

[[noreturn]] void codificaMancante()
{
    throw ErroreStream(QStringLiteral("The Windows Latin-1 code page (windows-1252) is not available"));
}

QString descriviCarattere(char32_t codice)
{
    const QString numero = QStringLiteral("U+%1").arg(uint(codice), 4, 16, QLatin1Char('0')).toUpper();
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
    QStringEncoder codificatore(nomeCodifica, senzaStato);
    const QByteArray byte = codificatore(QStringView(&carattere, 1));
    return !codificatore.hasError() && byte.size() == 1;
}

[[noreturn]] void segnalaPrimoNonCodificabile(const QString& testo)
{
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar carattere = testo.at(i);
        if (carattere.isHighSurrogate() && i + 1 < testo.size() && testo.at(i + 1).isLowSurrogate())
            nonCodificabile(QChar::surrogateToUcs4(carattere, testo.at(i + 1)));
        if (carattere.isSurrogate() || !codificabile(carattere))
            nonCodificabile(carattere.unicode());
    }
    throw ErroreStream(QStringLiteral("Text cannot be written in the Windows Latin-1 code page"));
}

} // namespace

QByteArray codificaLatin1(const QString& testo)
{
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
    QStringEncoder codificatore(nomeCodifica, senzaStato);
    if (!codificatore.isValid())
        codificaMancante();
    const QByteArray byte = codificatore(testo);
    return !codificatore.hasError() && byte.size() == testo.size();
}

QString decodificaLatin1(QByteArrayView byte)
{
    QStringDecoder decodificatore(nomeCodifica, senzaStato);
    if (!decodificatore.isValid())
        codificaMancante();
    return decodificatore(byte);
}
