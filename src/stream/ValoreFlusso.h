#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

// The byte in front of every value of the document stream.
enum class TagValore : quint8 {
    Null = 0,
    Lista = 1,
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Esteso = 5,
    Stringa = 6,
    Ident = 7,
    Falso = 8,
    Vero = 9,
    Binario = 10,
    Insieme = 11,
    StringaLunga = 12,
    Nil = 13,
    Collezione = 14,
    Singolo = 15,
    Valuta = 16,
    Data = 17,
    StringaWide = 18,
    Int64 = 19,
};
constexpr quint8 ultimoTagValore = 19;

// Lists and collections nest; past this depth a stream is taken as hostile, not as a document.
constexpr int profonditaMassimaValori = 64;

struct ElementoCollezione;

// One tagged value as it stands in the stream. The tag is kept exactly, so that a value read and
// written again gives the same bytes.
class ValoreFlusso
{
public:
    // What each tag carries: nothing (null, nil, false, true); an integer (integer tags, and currency
    // as the value times 10000); a double (extended, single, date); a text (strings, identifiers);
    // set element names; opaque bytes; list values; collection items.
    using Dato = std::variant<std::monostate, qint64, double, QString, QStringList, QByteArray,
                              std::vector<ValoreFlusso>, std::vector<ElementoCollezione>>;

    ValoreFlusso() = default; // null
    // Throws ErroreStream when dato is not what the tag carries or an integer is out of the tag's range.
    ValoreFlusso(TagValore tag, Dato dato);

    static ValoreFlusso intero(qint64 valore); // smallest integer tag that holds it
    // A string up to 255 characters, a long string above; a wide string when the code page cannot hold it.
    static ValoreFlusso testo(const QString& testo);
    static ValoreFlusso ident(const QString& nome);
    static ValoreFlusso booleano(bool valore);
    static ValoreFlusso reale(double valore); // extended
    static ValoreFlusso lista(std::vector<ValoreFlusso> valori);
    static ValoreFlusso insieme(QStringList nomi);
    static ValoreFlusso binario(QByteArray byte);
    static ValoreFlusso collezione(std::vector<ElementoCollezione> elementi);

    TagValore tag() const { return m_tag; }
    const Dato& dato() const { return m_dato; }

    bool eIntero() const;
    bool eTesto() const; // strings and identifiers alike

    // Each throws ErroreStream("Invalid property value") when the tag is of another kind.
    qint64 comeIntero() const; // integer tags only
    double comeReale() const; // extended, single, date
    const QString& comeTesto() const; // strings, long strings, wide strings, identifiers
    bool comeBooleano() const;
    const std::vector<ValoreFlusso>& comeLista() const;
    const QStringList& comeInsieme() const;
    const QByteArray& comeBinario() const;
    const std::vector<ElementoCollezione>& comeCollezione() const;

    bool operator==(const ValoreFlusso&) const = default;

private:
    TagValore m_tag = TagValore::Null;
    Dato m_dato;
};

struct ProprietaFlusso
{
    QString nome;
    ValoreFlusso valore;
    bool operator==(const ProprietaFlusso&) const = default;
};

struct ElementoCollezione
{
    std::optional<qint32> indice;
    std::vector<ProprietaFlusso> proprieta;
    bool operator==(const ElementoCollezione&) const = default;
};
