#pragma once

#include "model/FlussoValori.h"
#include "ValoreFlusso.h"

#include <QByteArray>
#include <QByteArrayView>

#include <initializer_list>
#include <optional>

// The flags of the byte that may open a component record.
struct PrefissoComponente
{
    quint8 flag = 0; // 1 inherited, 2 child position, 4 inline
    std::optional<qint32> posizione; // present with flag 2
};

// Reads a document stream held in memory. Every read checks what is left before it trusts a length,
// so a damaged or hostile stream ends in an ErroreStream, never in a crash or a huge allocation:
// "Stream read error" when the bytes run out, "Invalid property value" for a tag that is unknown or
// not of the kind asked for, "Invalid stream format" for a wrong signature.
class LettoreBinario : public LettoreValori
{
public:
    explicit LettoreBinario(QByteArray dati);

    qsizetype posizione() const { return m_posizione; }
    qsizetype rimanenti() const { return m_dati.size() - m_posizione; }

    quint8 leggiByte();
    quint8 guardaByte() const; // the next byte, left in place
    void leggiFirma(); // "TPF0"
    PrefissoComponente leggiPrefisso(); // reads the prefix if one is there, else reads nothing
    QString leggiStringaCorta();
    // The same string's bytes as stored, for names compared byte by byte (properties, classes)
    // without making a string of them; valid while the reader lives.
    QByteArrayView leggiStringaCortaGrezza();
    bool saltaFineElenco(); // consumes the closing zero of properties, children or lists if it is next

    // Any tag, with everything that belongs to it.
    ValoreFlusso leggiValore();

    qint32 leggiIntero() override; // tags 2, 3, 4, and 19 when the value fits
    qint64 leggiIntero64(); // tags 2, 3, 4, 19
    QString leggiTesto() override; // strings, long strings, wide strings and identifiers
    QString leggiIdent();
    double leggiReale() override; // extended, single, and integers, which every real can take
    bool leggiBooleano() override;

private:
    QByteArrayView prendi(qsizetype quanti);
    template <typename T>
    T leggiLittleEndian();
    qsizetype leggiLunghezza(); // a 4-byte count, checked by prendi() against what is left
    TagValore leggiTag();
    TagValore leggiTagTra(std::initializer_list<TagValore> ammessi);
    ValoreFlusso leggiDati(TagValore tag, int profondita);
    std::vector<ValoreFlusso> leggiLista(int profondita);
    std::vector<ElementoCollezione> leggiCollezione(int profondita);
    QStringList leggiInsieme();
    QString leggiStringaWide();

    QByteArray m_dati;
    qsizetype m_posizione = 0;
};
