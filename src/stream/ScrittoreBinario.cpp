/*
 * ScrittoreBinario appends, to its byte buffer m_dati, a binary stream that starts with the "TPF0"
 * signature. Each value is one tag byte then its payload, and lists, sets, collections and
 * property runs end with a zero byte. The checks here keep anything written from reading back as
 * such an end: empty names, null list items, empty set names, bad first names. Nesting is capped
 * at profonditaMassimaValori. Every check throws ErroreStream, and what was appended before the
 * throw stays in m_dati.
 */
#include "ScrittoreBinario.h"

#include "CodificaLatin1.h"
#include "RealeEsteso.h"

#include <QtEndian>

#include <bit>
#include <limits>

namespace {

// A short string stores its length in a single byte.
constexpr qsizetype lunghezzaMassimaStringaCorta = 255;

[[noreturn]] void nonScrivibile(const QString& motivo) { throw ErroreStream(motivo); }

// profondita is 0 for a top-level value and grows by one for each list or collection it sits in. A
// list or collection is refused once its depth reaches the limit, before any of its bytes are
// written.
void verificaProfondita(int profondita)
{
    if (profondita >= profonditaMassimaValori)
        nonScrivibile(QStringLiteral("Values nested more than %1 levels deep cannot be written").arg(profonditaMassimaValori));
}

// A reader takes an item's leading 2, 3 or 4 for the integer tag of an index, and a leading zero for
// the end of the collection: an item without an index must not begin with either.
void verificaElementoSenzaIndice(const ElementoCollezione& elemento)
{
    // An item's first byte is the length byte of its first property name, or the closing zero when
    // it has none. A first name such as "Top" would begin with 3.
    const qsizetype primoByte = elemento.proprieta.empty() ? 0 : elemento.proprieta.front().nome.size();
    if (primoByte == 0 || (primoByte >= 2 && primoByte <= 4))
        nonScrivibile(QStringLiteral("A collection item without an index must start with a property whose name is 1 or more than 4 characters long"));
}

} // namespace

void ScrittoreBinario::scriviByte(quint8 byte) { m_dati.append(char(byte)); }

// Four ASCII bytes, with no length and no tag.
void ScrittoreBinario::scriviFirma() { m_dati.append("TPF0"); }

void ScrittoreBinario::scriviStringaCorta(const QString& testo)
{
    // The length checked is that of the encoded bytes, not the count of characters.
    scriviStringaCortaGrezza(codificaLatin1(testo));
}

void ScrittoreBinario::scriviStringaCortaGrezza(QByteArrayView byte)
{
    if (byte.size() > lunghezzaMassimaStringaCorta)
        nonScrivibile(QStringLiteral("A short string holds at most 255 bytes, not %1").arg(byte.size()));
    scriviByte(quint8(byte.size()));
    m_dati.append(byte);
}

void ScrittoreBinario::scriviNomeProprieta(const QString& nome)
{
    scriviNomeProprietaGrezzo(codificaLatin1(nome));
}

void ScrittoreBinario::scriviNomeProprietaGrezzo(QByteArrayView nome)
{
    // An empty name would write a lone zero length byte, the same byte scriviFineElenco writes,
    // and end the list early.
    if (nome.isEmpty())
        nonScrivibile(QStringLiteral("A property name cannot be empty"));
    scriviStringaCortaGrezza(nome);
}

void ScrittoreBinario::scriviFineElenco() { scriviByte(0); }

// The tag and width are whatever ValoreFlusso::intero picks for the value.
void ScrittoreBinario::scriviIntero(qint32 valore) { scriviValore(ValoreFlusso::intero(valore)); }

void ScrittoreBinario::scriviTesto(const QString& testo)
{
    // A text the code page cannot hold (ω, α, Δ...) goes as a wide string; every other text keeps
    // its one byte per character, so documents without such characters stay as they were.
    if (!latin1Codificabile(testo)) {
        scriviStringaWide(testo);
        return;
    }
    const QByteArray byte = codificaLatin1(testo);
    // For example, 300 Latin-1 characters go as the StringaLunga tag, a 4-byte length of 300, then
    // the 300 bytes.
    if (byte.size() <= lunghezzaMassimaStringaCorta) {
        scriviTag(TagValore::Stringa);
        scriviByte(quint8(byte.size()));
    } else {
        scriviTag(TagValore::StringaLunga);
        scriviLunghezza(byte.size());
    }
    m_dati.append(byte);
}

void ScrittoreBinario::scriviReale(double valore) { scriviValore(ValoreFlusso::reale(valore)); }

// A boolean is its tag alone, with no payload.
void ScrittoreBinario::scriviBooleano(bool valore) { scriviTag(valore ? TagValore::Vero : TagValore::Falso); }

void ScrittoreBinario::scriviIdent(const QString& nome)
{
    scriviTag(TagValore::Ident);
    scriviStringaCorta(nome);
}

void ScrittoreBinario::scriviNull() { scriviTag(TagValore::Null); }

void ScrittoreBinario::iniziaLista() { scriviTag(TagValore::Lista); }

void ScrittoreBinario::scriviInsieme(const QStringList& nomi)
{
    scriviTag(TagValore::Insieme);
    for (const QString& nome : nomi) {
        if (nome.isEmpty())
            nonScrivibile(QStringLiteral("A set element name cannot be empty: it would end the set"));
        scriviStringaCorta(nome);
    }
    // The empty short string, a single zero byte, closes the set.
    scriviStringaCorta(QString());
}

void ScrittoreBinario::scriviBinario(QByteArrayView byte)
{
    scriviTag(TagValore::Binario);
    // A 4-byte length, then the raw bytes.
    scriviLunghezza(byte.size());
    m_dati.append(byte);
}

void ScrittoreBinario::scriviValore(const ValoreFlusso& valore) { scriviValore(valore, 0); }

void ScrittoreBinario::scriviValore(const ValoreFlusso& valore, int profondita)
{
    // The tag decides the payload layout. Each integer tag writes only its own width of the stored
    // qint64, and Valuta is written like Int64, as 8 raw bytes.
    const auto& dato = valore.dato();
    switch (valore.tag()) {
    case TagValore::Null:
    case TagValore::Falso:
    case TagValore::Vero:
    case TagValore::Nil:
        scriviTag(valore.tag());
        return;
    case TagValore::Lista:
        scriviLista(std::get<std::vector<ValoreFlusso>>(dato), profondita);
        return;
    case TagValore::Int8:
        scriviTag(valore.tag());
        scriviLittleEndian(qint8(std::get<qint64>(dato)));
        return;
    case TagValore::Int16:
        scriviTag(valore.tag());
        scriviLittleEndian(qint16(std::get<qint64>(dato)));
        return;
    case TagValore::Int32:
        scriviTag(valore.tag());
        scriviLittleEndian(qint32(std::get<qint64>(dato)));
        return;
    case TagValore::Int64:
    case TagValore::Valuta:
        scriviTag(valore.tag());
        scriviLittleEndian(std::get<qint64>(dato));
        return;
    case TagValore::Esteso: {
        scriviTag(valore.tag());
        // Ten bytes in the x87 extended layout, built from integers alone.
        const ByteEstesi byte = estesoDaDouble(std::get<double>(dato));
        m_dati.append(reinterpret_cast<const char*>(byte.data()), qsizetype(byte.size()));
        return;
    }
    case TagValore::Singolo:
        scriviTag(valore.tag());
        // Narrowed to a 4-byte float.
        scriviLittleEndian(std::bit_cast<quint32>(float(std::get<double>(dato))));
        return;
    case TagValore::Data:
        scriviTag(valore.tag());
        // The double's own 8 bytes, little-endian.
        scriviLittleEndian(std::bit_cast<quint64>(std::get<double>(dato)));
        return;
    case TagValore::Stringa:
    case TagValore::Ident:
        scriviTag(valore.tag());
        // Through scriviStringaCorta, so an identifier or short string over 255 bytes throws here.
        scriviStringaCorta(std::get<QString>(dato));
        return;
    case TagValore::StringaLunga:
        scriviStringaLunga(std::get<QString>(dato));
        return;
    case TagValore::StringaWide:
        scriviStringaWide(std::get<QString>(dato));
        return;
    case TagValore::Binario:
        scriviBinario(std::get<QByteArray>(dato));
        return;
    case TagValore::Insieme:
        scriviInsieme(std::get<QStringList>(dato));
        return;
    case TagValore::Collezione:
        scriviCollezione(std::get<std::vector<ElementoCollezione>>(dato), profondita);
        return;
    }
}

void ScrittoreBinario::scriviTag(TagValore tag) { scriviByte(quint8(tag)); }

template <typename T>
void ScrittoreBinario::scriviLittleEndian(T valore)
{
    char byte[sizeof(T)];
    qToLittleEndian(valore, byte);
    m_dati.append(byte, sizeof(T));
}

void ScrittoreBinario::scriviLunghezza(qsizetype lunghezza)
{
    // Lengths go as unsigned 32-bit little-endian; anything above 4294967295 bytes is refused.
    if (lunghezza > std::numeric_limits<quint32>::max())
        nonScrivibile(QStringLiteral("A value of %1 bytes is too long for the stream").arg(lunghezza));
    scriviLittleEndian(quint32(lunghezza));
}

void ScrittoreBinario::scriviLista(const std::vector<ValoreFlusso>& valori, int profondita)
{
    verificaProfondita(profondita);
    iniziaLista();
    for (const ValoreFlusso& valore : valori) {
        if (valore.tag() == TagValore::Null)
            nonScrivibile(QStringLiteral("A list cannot hold a null value: its tag would end the list"));
        // Items sit one level deeper, so a list nested inside counts toward the limit.
        scriviValore(valore, profondita + 1);
    }
    scriviFineElenco();
}

void ScrittoreBinario::scriviCollezione(const std::vector<ElementoCollezione>& elementi, int profondita)
{
    verificaProfondita(profondita);
    scriviTag(TagValore::Collezione);
    for (const ElementoCollezione& elemento : elementi) {
        // Layout of each item: an optional integer index, then name/value pairs, then a zero. A
        // final zero closes the whole collection.
        if (elemento.indice)
            scriviIntero(*elemento.indice);
        else
            verificaElementoSenzaIndice(elemento);
        for (const ProprietaFlusso& proprieta : elemento.proprieta) {
            scriviNomeProprieta(proprieta.nome);
            scriviValore(proprieta.valore, profondita + 1);
        }
        scriviFineElenco();
    }
    scriviFineElenco();
}

void ScrittoreBinario::scriviStringaLunga(const QString& testo)
{
    const QByteArray byte = codificaLatin1(testo);
    scriviTag(TagValore::StringaLunga);
    // The length written is that of the encoded bytes.
    scriviLunghezza(byte.size());
    m_dati.append(byte);
}

void ScrittoreBinario::scriviStringaWide(const QString& testo)
{
    scriviTag(TagValore::StringaWide);
    // The length counts UTF-16 code units, each written as 2 bytes: "ωα" gives a length of 2 and 4
    // bytes, and a surrogate pair counts as two.
    scriviLunghezza(testo.size());
    for (QChar carattere : testo)
        scriviLittleEndian(carattere.unicode());
}
