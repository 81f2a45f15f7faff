/*
 * Remembers calculated values for the length of one outermost calculation. CalcoloInCorso advances
 * a global epoch only when the nesting depth goes from zero to one. A MemoriaValore answers only
 * while the epoch it stored its result in is still current and its arguments match.
 * RaccoltaParametri scopes nest like a stack: each takes a fresh generation number and gives the
 * enclosing one back when it ends.
 */
#include "model/MemoriaCalcolo.h"
#include "model/VeskPanel.h"

#include <bit>

namespace {

// Starts at 1 and only grows, so an epoch of 0 never matches the current one.
quint64 epoca = 1;
quint64 cicliDiCalcolo = 0;
quint64 generazioneRaccolta = 0;
quint64 ultimaGenerazione = 0;
quint64 cicliDiRaccolta = 0;
int profonditaCalcolo = 0;

// Same kind and same content, bit for bit for reals (0 and -0 can give different results)
// and in the same unit.
// Arrays are not compared: a calculation for an array argument is not remembered.
bool identici(const Valore& a, const Valore& b)
{
    if (a.tipo() != b.tipo())
        return false;
    switch (a.tipo()) {
    case Valore::Tipo::Vuoto:
    case Valore::Tipo::Null:
        return true;
    case Valore::Tipo::Intero:
        return a.intero() == b.intero();
    case Valore::Tipo::Reale:
        // 2 s and 2 are the same magnitude, not the same argument: a result keeps its unit.
        return std::bit_cast<quint64>(a.reale()) == std::bit_cast<quint64>(b.reale()) && a.unita() == b.unita();
    case Valore::Tipo::Testo:
        return a.testo() == b.testo();
    case Valore::Tipo::Array:
        return false;
    }
    return false;
}

} // namespace

namespace EpocaCalcolo {

quint64 attuale()
{
    return epoca;
}

void avanza()
{
    ++epoca;
}

quint64 cicli()
{
    return cicliDiCalcolo;
}

void segnaCiclo()
{
    ++cicliDiCalcolo;
}

} // namespace EpocaCalcolo

CalcoloInCorso::CalcoloInCorso()
{
    // Only the outermost scope advances the epoch, so nested calculations share it. Depth 0→1
    // advances it, 1→2 does not.
    if (profonditaCalcolo++ == 0)
        EpocaCalcolo::avanza();
}

CalcoloInCorso::~CalcoloInCorso()
{
    --profonditaCalcolo;
}

bool MemoriaValore::cerca(const listaParametri* parametri, Valore& risultato) const
{
    // A result stored with a parameter list never answers a call without one, and a result stored
    // without one never answers a call with one.
    if (m_epoca != EpocaCalcolo::attuale() || m_conLista != (parametri != nullptr))
        return false;
    if (parametri) {
        if (parametri->numero() != m_chiave.size())
            return false;
        for (int i = 0; i < parametri->numero(); ++i) {
            const parametroAttuale& p = parametri->voce(i);
            if (p.formula.data() != m_chiave.at(i).first || !identici(p.valore, m_chiave.at(i).second))
                return false;
        }
    }
    risultato = m_risultato;
    return true;
}

void MemoriaValore::ricorda(const listaParametri* parametri, const Valore& risultato)
{
    // The entry is invalidated first, so an array argument that returns early leaves it unusable
    // instead of keeping the old result.
    m_epoca = 0;
    m_chiave.clear();
    m_conLista = parametri != nullptr;
    if (parametri) {
        for (int i = 0; i < parametri->numero(); ++i) {
            const parametroAttuale& p = parametri->voce(i);
            if (p.valore.isArray())
                return;
            m_chiave.append({ p.formula.data(), p.valore });
        }
    }
    m_risultato = risultato;
    m_epoca = EpocaCalcolo::attuale();
}

RaccoltaParametri::RaccoltaParametri()
    : m_precedente(generazioneRaccolta)
{
    // The number is never reused: with an outer scope at 1, an inner one gets 2, then 1 is current
    // again, and the next inner one gets 3.
    generazioneRaccolta = ++ultimaGenerazione;
}

RaccoltaParametri::~RaccoltaParametri()
{
    // Scopes must end in reverse order of creation, as automatic objects do.
    generazioneRaccolta = m_precedente;
}

quint64 RaccoltaParametri::generazione()
{
    return generazioneRaccolta;
}

quint64 RaccoltaParametri::cicli()
{
    return cicliDiRaccolta;
}

void RaccoltaParametri::segnaCiclo()
{
    ++cicliDiRaccolta;
}
