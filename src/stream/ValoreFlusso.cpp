/*
 * Builds tagged stream values and reads them back. The constructor pairs a tag with a variant
 * payload and throws ErroreStream for any pairing datoAdatto does not accept, and for any integer
 * outside the range of its Int8, Int16 or Int32 tag, so every constructed value is consistent. The
 * factories choose the tag. The come accessors return the payload, or throw
 * ErroreStream::valoreNonValido when the variant holds another type.
 */
#include "ValoreFlusso.h"

#include "CodificaLatin1.h"
#include "model/ErroreStream.h"

#include <limits>

namespace {

bool datoAdatto(TagValore tag, const ValoreFlusso::Dato& dato)
{
    switch (tag) {
    case TagValore::Null:
    case TagValore::Nil:
    case TagValore::Falso:
    case TagValore::Vero:
        return std::holds_alternative<std::monostate>(dato);
    case TagValore::Int8:
    case TagValore::Int16:
    case TagValore::Int32:
    case TagValore::Int64:
    case TagValore::Valuta:
        return std::holds_alternative<qint64>(dato);
    case TagValore::Esteso:
    case TagValore::Singolo:
    case TagValore::Data:
        return std::holds_alternative<double>(dato);
    case TagValore::Stringa:
    case TagValore::Ident:
    case TagValore::StringaLunga:
    case TagValore::StringaWide:
        return std::holds_alternative<QString>(dato);
    case TagValore::Insieme:
        return std::holds_alternative<QStringList>(dato);
    case TagValore::Binario:
        return std::holds_alternative<QByteArray>(dato);
    case TagValore::Lista:
        return std::holds_alternative<std::vector<ValoreFlusso>>(dato);
    case TagValore::Collezione:
        return std::holds_alternative<std::vector<ElementoCollezione>>(dato);
    }
    // Returning false makes the constructor throw for such a tag.
    return false; // a byte that is no tag
}

template <typename T>
bool entra(qint64 valore)
{
    return valore >= std::numeric_limits<T>::min() && valore <= std::numeric_limits<T>::max();
}

bool entraNelTag(TagValore tag, qint64 valore)
{
    switch (tag) {
    case TagValore::Int8:
        return entra<qint8>(valore);
    case TagValore::Int16:
        return entra<qint16>(valore);
    case TagValore::Int32:
        return entra<qint32>(valore);
    // Int64, Valuta and the non-integer tags have no narrower range to check here.
    default:
        return true;
    }
}

template <typename T>
const T& richiedi(const ValoreFlusso::Dato& dato, bool tagAdatto)
{
    const T* valore = std::get_if<T>(&dato);
    if (!tagAdatto || valore == nullptr)
        throw ErroreStream::valoreNonValido();
    return *valore;
}

} // namespace

ValoreFlusso::ValoreFlusso(TagValore tag, Dato dato) : m_tag(tag), m_dato(std::move(dato))
{
    if (!datoAdatto(tag, m_dato))
        throw ErroreStream(QStringLiteral("Value tag %1 cannot carry this kind of data").arg(int(tag)));
    if (const qint64* intero = std::get_if<qint64>(&m_dato); intero && !entraNelTag(tag, *intero))
        throw ErroreStream(QStringLiteral("The integer %1 does not fit value tag %2").arg(*intero).arg(int(tag)));
}

ValoreFlusso ValoreFlusso::intero(qint64 valore)
{
    // The narrowest tag wins: 100 fits Int8, 300 fails Int8 and takes Int16, 70000 takes Int32,
    // and 3000000000 falls through to Int64.
    for (TagValore tag : {TagValore::Int8, TagValore::Int16, TagValore::Int32}) {
        if (entraNelTag(tag, valore))
            return {tag, valore};
    }
    return {TagValore::Int64, valore};
}

ValoreFlusso ValoreFlusso::testo(const QString& testo)
{
    // Text the code page cannot hold goes as a wide string, whatever its length.
    if (!latin1Codificabile(testo))
        return {TagValore::StringaWide, testo};
    // Windows Latin-1 spends one byte per character, so the character count is the byte count.
    return {testo.size() <= 255 ? TagValore::Stringa : TagValore::StringaLunga, testo};
}

ValoreFlusso ValoreFlusso::ident(const QString& nome) { return {TagValore::Ident, nome}; }
ValoreFlusso ValoreFlusso::booleano(bool valore) { return {valore ? TagValore::Vero : TagValore::Falso, {}}; }
ValoreFlusso ValoreFlusso::reale(double valore) { return {TagValore::Esteso, valore}; }
ValoreFlusso ValoreFlusso::lista(std::vector<ValoreFlusso> valori) { return {TagValore::Lista, std::move(valori)}; }
ValoreFlusso ValoreFlusso::insieme(QStringList nomi) { return {TagValore::Insieme, std::move(nomi)}; }
ValoreFlusso ValoreFlusso::binario(QByteArray byte) { return {TagValore::Binario, std::move(byte)}; }

ValoreFlusso ValoreFlusso::collezione(std::vector<ElementoCollezione> elementi)
{
    return {TagValore::Collezione, std::move(elementi)};
}

bool ValoreFlusso::eIntero() const
{
    return m_tag == TagValore::Int8 || m_tag == TagValore::Int16 || m_tag == TagValore::Int32
        || m_tag == TagValore::Int64;
}

bool ValoreFlusso::eTesto() const { return std::holds_alternative<QString>(m_dato); }

// The tag check refuses a Valuta value, even though it also holds a qint64.
qint64 ValoreFlusso::comeIntero() const { return richiedi<qint64>(m_dato, eIntero()); }

// Reals pass no tag check: Esteso, Singolo and Data all yield their double.
double ValoreFlusso::comeReale() const { return richiedi<double>(m_dato, true); }

// Any of the four string tags, Ident included, yields its text.
const QString& ValoreFlusso::comeTesto() const { return richiedi<QString>(m_dato, true); }

bool ValoreFlusso::comeBooleano() const
{
    // Booleans carry no payload, so the tag alone is the value.
    if (m_tag != TagValore::Vero && m_tag != TagValore::Falso)
        throw ErroreStream::valoreNonValido();
    return m_tag == TagValore::Vero;
}

const std::vector<ValoreFlusso>& ValoreFlusso::comeLista() const
{
    return richiedi<std::vector<ValoreFlusso>>(m_dato, true);
}

const QStringList& ValoreFlusso::comeInsieme() const { return richiedi<QStringList>(m_dato, true); }

const QByteArray& ValoreFlusso::comeBinario() const { return richiedi<QByteArray>(m_dato, true); }

const std::vector<ElementoCollezione>& ValoreFlusso::comeCollezione() const
{
    return richiedi<std::vector<ElementoCollezione>>(m_dato, true);
}
