#include "platform/ArchivioTestiCorti.h"

#include <QHash>

#include <algorithm>

namespace {

constexpr quint32 maschera(int bit)
{
    return (quint32(1) << bit) - 1;
}

quint32 etichetta(size_t h)
{
    return quint32(h >> (sizeof(size_t) * 8 - (32 - ArchivioTestiCorti::bitNumero)));
}

} // namespace

size_t ArchivioTestiCorti::hash(quint32 font, QStringView testo)
{
    // The process's random seed, as QHash uses: a document crafted to make its texts collide
    // must not turn every look-up into a walk through the whole table.
    return qHashMulti(QHashSeed::globalSeed(), font, testo);
}

const QSize* ArchivioTestiCorti::cerca(quint32 font, QStringView testo) const
{
    if (m_posti.empty() || testo.size() > lunghezzaMassima)
        return nullptr;
    const size_t h = hash(font, testo);
    const quint32 cercata = etichetta(h);
    const size_t ultimo = m_posti.size() - 1;
    for (size_t i = h & ultimo;; i = (i + 1) & ultimo) {
        const quint32 posto = m_posti[i];
        if (posto == 0)
            return nullptr;
        if ((posto >> bitNumero) != cercata)
            continue;
        const Voce& voce = m_voci[(posto & maschera(bitNumero)) - 1];
        if (voce.font == font && voce.testo() == testo)
            return &voce.estensione;
    }
}

void ArchivioTestiCorti::ricorda(quint32 font, QStringView testo, QSize estensione)
{
    // A cache may leave a text out; writing past an entry or past the places' numbers may not.
    if (testo.size() > lunghezzaMassima || size() >= vociMassime)
        return;
    if ((m_voci.size() + 1) * 2 > m_posti.size())
        cresci();
    Voce voce;
    voce.font = font;
    voce.lunghezza = quint16(testo.size());
    std::copy_n(testo.utf16(), testo.size(), voce.caratteri.begin());
    voce.estensione = estensione;
    m_voci.push_back(voce);
    inserisci(hash(font, testo), quint32(m_voci.size()));
}

void ArchivioTestiCorti::clear()
{
    m_voci.clear();
    m_posti.clear();
}

void ArchivioTestiCorti::inserisci(size_t h, quint32 numero)
{
    const size_t ultimo = m_posti.size() - 1;
    size_t i = h & ultimo;
    while (m_posti[i] != 0)
        i = (i + 1) & ultimo;
    m_posti[i] = (etichetta(h) << bitNumero) | numero;
}

void ArchivioTestiCorti::cresci()
{
    m_posti.assign(std::max<size_t>(64, m_posti.size() * 2), 0);
    for (size_t n = 0; n < m_voci.size(); ++n)
        inserisci(hash(m_voci[n].font, m_voci[n].testo()), quint32(n + 1));
}
