/*
 * Reads a document stream held in memory by moving the cursor m_posizione through m_dati. Every
 * read of more than one byte goes through prendi, which checks the count against what is left
 * before making a view, so a length taken from the stream is never trusted on its own. A value is
 * a tag byte followed by its data. leggiDati chooses how to read the data from the tag and
 * recurses into lists and collections, carrying a depth that is checked against
 * profonditaMassimaValori. The typed readers accept only a fixed set of tags and throw
 * ErroreStream for any other.
 */
#include "LettoreBinario.h"

#include "CodificaLatin1.h"
#include "RealeEsteso.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <limits>

namespace {

// A byte with all four high bits set opens a component prefix, and its low four bits carry the
// flags.
constexpr quint8 marcaPrefisso = 0xF0;
constexpr quint8 flagPosizioneFiglio = 2;

[[noreturn]] void troppoAnnidato()
{
    throw ErroreStream(QStringLiteral("Stream values nested more than %1 levels deep")
                           .arg(profonditaMassimaValori));
}

// Only the three narrower integer tags count here; Int64 is not among them.
bool eTagIntero(quint8 byte)
{
    return byte == quint8(TagValore::Int8) || byte == quint8(TagValore::Int16) || byte == quint8(TagValore::Int32);
}

} // namespace

LettoreBinario::LettoreBinario(QByteArray dati) : m_dati(std::move(dati)) {}

// prendi(1) throws when the stream is over, so front() always has a byte to return.
quint8 LettoreBinario::leggiByte() { return quint8(prendi(1).front()); }

quint8 LettoreBinario::guardaByte() const
{
    if (rimanenti() < 1)
        throw ErroreStream::erroreLettura();
    return quint8(m_dati.at(m_posizione));
}

void LettoreBinario::leggiFirma()
{
    // The length check comes first, so a stream shorter than four bytes reports formatoNonValido
    // rather than the read error prendi would throw.
    if (rimanenti() < 4 || prendi(4) != "TPF0")
        throw ErroreStream::formatoNonValido();
}

PrefissoComponente LettoreBinario::leggiPrefisso()
{
    PrefissoComponente prefisso;
    // With no prefix nothing is consumed, and the default prefix (flag 0, no position) is
    // returned; for example 0x54 leaves the byte in place.
    if ((guardaByte() & marcaPrefisso) != marcaPrefisso)
        return prefisso;
    // Example: 0xF3 & ~0xF0 gives 3, which is inherited plus child position, so a position integer
    // follows.
    prefisso.flag = leggiByte() & ~marcaPrefisso;
    if (prefisso.flag & flagPosizioneFiglio)
        prefisso.posizione = leggiIntero();
    return prefisso;
}

QString LettoreBinario::leggiStringaCorta()
{
    return decodificaLatin1(leggiStringaCortaGrezza());
}

QByteArrayView LettoreBinario::leggiStringaCortaGrezza()
{
    // A single length byte, so a short string holds at most 255 bytes.
    const quint8 lunghezza = leggiByte();
    return prendi(lunghezza);
}

bool LettoreBinario::saltaFineElenco()
{
    // guardaByte throws at the end of the stream, so a missing terminator ends in an error, not in
    // false.
    if (guardaByte() != 0)
        return false;
    ++m_posizione;
    return true;
}

ValoreFlusso LettoreBinario::leggiValore() { return leggiDati(leggiTag(), 0); }

qint32 LettoreBinario::leggiIntero()
{
    const qint64 valore = leggiIntero64();
    // Example: an Int64 holding 2^31 is refused rather than truncated to a negative qint32.
    if (valore < std::numeric_limits<qint32>::min() || valore > std::numeric_limits<qint32>::max())
        throw ErroreStream::valoreNonValido();
    return qint32(valore);
}

qint64 LettoreBinario::leggiIntero64()
{
    const TagValore tag = leggiTagTra({TagValore::Int8, TagValore::Int16, TagValore::Int32, TagValore::Int64});
    return leggiDati(tag, 0).comeIntero();
}

QString LettoreBinario::leggiTesto()
{
    const TagValore tag =
        leggiTagTra({TagValore::Stringa, TagValore::Ident, TagValore::StringaLunga, TagValore::StringaWide});
    return leggiDati(tag, 0).comeTesto();
}

QString LettoreBinario::leggiIdent()
{
    leggiTagTra({TagValore::Ident});
    return leggiStringaCorta();
}

double LettoreBinario::leggiReale()
{
    const TagValore tag = leggiTagTra(
        {TagValore::Esteso, TagValore::Singolo, TagValore::Int8, TagValore::Int16, TagValore::Int32, TagValore::Int64});
    const ValoreFlusso valore = leggiDati(tag, 0);
    // Integer tags are widened to double, so a real property may be stored as any integer.
    return valore.eIntero() ? double(valore.comeIntero()) : valore.comeReale();
}

bool LettoreBinario::leggiBooleano()
{
    // The value lives in the tag itself; no data bytes follow it.
    return leggiTagTra({TagValore::Falso, TagValore::Vero}) == TagValore::Vero;
}

// Every length read from the stream passes here before anything is allocated for it.
QByteArrayView LettoreBinario::prendi(qsizetype quanti)
{
    if (quanti > rimanenti())
        throw ErroreStream::erroreLettura();
    const QByteArrayView parte(m_dati.constData() + m_posizione, quanti);
    m_posizione += quanti;
    return parte;
}

template <typename T>
T LettoreBinario::leggiLittleEndian()
{
    // Bytes are taken as little-endian whatever the host order is.
    return qFromLittleEndian<T>(prendi(sizeof(T)).data());
}

// A count of up to 2^32-1 is possible, and prendi rejects any count above what remains.
qsizetype LettoreBinario::leggiLunghezza() { return qsizetype(leggiLittleEndian<quint32>()); }

TagValore LettoreBinario::leggiTag()
{
    const quint8 byte = leggiByte();
    // A byte inside the range that no case handles reaches the throw at the end of leggiDati.
    if (byte > ultimoTagValore)
        throw ErroreStream::valoreNonValido();
    return TagValore(byte);
}

TagValore LettoreBinario::leggiTagTra(std::initializer_list<TagValore> ammessi)
{
    const TagValore tag = leggiTag();
    // Example: leggiBooleano on an Int8 tag throws valoreNonValido.
    if (std::find(ammessi.begin(), ammessi.end(), tag) == ammessi.end())
        throw ErroreStream::valoreNonValido();
    return tag;
}

ValoreFlusso LettoreBinario::leggiDati(TagValore tag, int profondita)
{
    switch (tag) {
    case TagValore::Null:
    case TagValore::Falso:
    case TagValore::Vero:
    case TagValore::Nil:
        // These tags carry no data bytes.
        return {tag, {}};
    case TagValore::Lista:
        return {tag, leggiLista(profondita)};
    case TagValore::Int8:
        return {tag, qint64(leggiLittleEndian<qint8>())};
    case TagValore::Int16:
        return {tag, qint64(leggiLittleEndian<qint16>())};
    case TagValore::Int32:
        return {tag, qint64(leggiLittleEndian<qint32>())};
    case TagValore::Int64:
    // Valuta is stored as an 8-byte integer, the same way as Int64.
    case TagValore::Valuta:
        return {tag, leggiLittleEndian<qint64>()};
    case TagValore::Esteso: {
        ByteEstesi byte;
        const QByteArrayView dati = prendi(qsizetype(byte.size()));
        std::copy(dati.begin(), dati.end(), byte.begin());
        return {tag, doubleDaEsteso(byte)};
    }
    case TagValore::Singolo:
        // The four bytes are the float's bit pattern, which is then widened to double.
        return {tag, double(std::bit_cast<float>(leggiLittleEndian<quint32>()))};
    case TagValore::Data:
        return {tag, std::bit_cast<double>(leggiLittleEndian<quint64>())};
    case TagValore::Stringa:
    case TagValore::Ident:
        return {tag, leggiStringaCorta()};
    case TagValore::StringaLunga:
        // A 4-byte length, then that many Latin-1 bytes.
        return {tag, decodificaLatin1(prendi(leggiLunghezza()))};
    case TagValore::StringaWide:
        return {tag, leggiStringaWide()};
    case TagValore::Binario:
        // Copied, since the view points into m_dati.
        return {tag, prendi(leggiLunghezza()).toByteArray()};
    case TagValore::Insieme:
        return {tag, leggiInsieme()};
    case TagValore::Collezione:
        return {tag, leggiCollezione(profondita)};
    }
    throw ErroreStream::valoreNonValido();
}

std::vector<ValoreFlusso> LettoreBinario::leggiLista(int profondita)
{
    // The check runs before any element is read, and each nested list or collection adds one
    // level.
    if (profondita >= profonditaMassimaValori)
        troppoAnnidato();
    std::vector<ValoreFlusso> valori;
    // A Null tag closes the list, so Null never appears as an element.
    for (TagValore tag = leggiTag(); tag != TagValore::Null; tag = leggiTag())
        valori.push_back(leggiDati(tag, profondita + 1));
    return valori;
}

std::vector<ElementoCollezione> LettoreBinario::leggiCollezione(int profondita)
{
    if (profondita >= profonditaMassimaValori)
        troppoAnnidato();
    std::vector<ElementoCollezione> elementi;
    while (!saltaFineElenco()) {
        ElementoCollezione elemento;
        // An integer tag as the next byte means the element has an index; any other byte starts
        // its properties.
        if (eTagIntero(guardaByte()))
            elemento.indice = leggiIntero();
        // Name-value pairs run until an empty name, which is a zero length byte.
        for (QString nome = leggiStringaCorta(); !nome.isEmpty(); nome = leggiStringaCorta())
            elemento.proprieta.push_back({nome, leggiDati(leggiTag(), profondita + 1)});
        elementi.push_back(std::move(elemento));
    }
    return elementi;
}

QStringList LettoreBinario::leggiInsieme()
{
    QStringList nomi;
    // Names run until an empty short string.
    for (QString nome = leggiStringaCorta(); !nome.isEmpty(); nome = leggiStringaCorta())
        nomi.append(nome);
    return nomi;
}

QString LettoreBinario::leggiStringaWide()
{
    const qsizetype caratteri = leggiLunghezza();
    // Two bytes per UTF-16 unit: 3 characters take 6 bytes, checked by prendi before the string is
    // allocated.
    const QByteArrayView byte = prendi(caratteri * 2);
    QString testo(caratteri, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(byte.data(), caratteri, testo.data());
    return testo;
}
