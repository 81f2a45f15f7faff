#pragma once

#include <QSize>
#include <QStringView>

#include <array>
#include <vector>

// The extents of short texts (names, numbers, operators: nearly every text of a page), each
// kept inside its own entry together with its font number. Entries stand in the order they
// were measured and a small table of places finds them: a page cycle measures its texts in the
// order of the page, as the cycle that first measured them did, so on a page of tens of
// thousands of texts the look-ups walk the entries forward instead of jumping through memory,
// and no look-up has to fetch a stored string from elsewhere on the heap.
class ArchivioTestiCorti {
public:
    static constexpr qsizetype lunghezzaMassima = 13;
    // The places hold an entry's number in their low bits: more entries than this never stand
    // in the store at once.
    static constexpr int bitNumero = 18;
    static constexpr qsizetype vociMassime = (qsizetype(1) << bitNumero) - 1;

    // Null when the text was not measured in that font yet; valid until the next ricorda.
    const QSize* cerca(quint32 font, QStringView testo) const;
    // Leaves out a text longer than lunghezzaMassima, or any text once vociMassime are kept.
    void ricorda(quint32 font, QStringView testo, QSize estensione);

    qsizetype size() const { return qsizetype(m_voci.size()); }
    void clear();

private:
    struct Voce {
        quint32 font = 0;
        quint16 lunghezza = 0;
        std::array<char16_t, lunghezzaMassima> caratteri {};
        QSize estensione;
        QStringView testo() const { return QStringView(caratteri.data(), lunghezza); }
    };

    static size_t hash(quint32 font, QStringView testo);
    void inserisci(size_t h, quint32 numero);
    void cresci();

    std::vector<Voce> m_voci;
    // A power of two long, at most half full; 0 is free, otherwise the high bits of the
    // text's hash above the entry's number counted from 1, so that most places whose text
    // differs are passed over without reading their entry.
    std::vector<quint32> m_posti;
};
