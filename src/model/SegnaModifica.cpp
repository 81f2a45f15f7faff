#include "model/SegnaModifica.h"

#include "model/Controllo.h"
#include "model/MemoriaCalcolo.h"
#include "model/VeskPanel.h"
#include "model/veskOBJ.h"

#include <QSet>
#include <QVarLengthArray>
#include <algorithm>

namespace {

quint64 passiFatti = 0;

// Most marks end a few panels up the tree: those are kept in a short list searched in place,
// and only a long walk (a chain of dependants) moves them into a hash.
class Visitati {
public:
    bool aggiungi(const Componente* c)
    {
        if (!m_insieme.isEmpty()) {
            const qsizetype prima = m_insieme.size();
            m_insieme.insert(c);
            return m_insieme.size() != prima;
        }
        if (std::find(m_pochi.cbegin(), m_pochi.cend(), c) != m_pochi.cend())
            return false;
        if (m_pochi.size() < m_pochi.capacity()) {
            m_pochi.append(c);
            return true;
        }
        m_insieme = QSet<const Componente*>(m_pochi.cbegin(), m_pochi.cend());
        m_insieme.insert(c);
        return true;
    }

private:
    QVarLengthArray<const Componente*, 16> m_pochi;
    QSet<const Componente*> m_insieme;
};

// The marks spread depth-first: a panel marks its padre chain, then its dependants, then its
// computed set, then drops its cached value. A chain of ten thousand formulas is ten thousand
// dependants deep, so the walk keeps its own stack instead of the call stack, and it visits
// each panel once, so a stored document whose references or sets run in a circle ends.
class Marcatura {
public:
    explicit Marcatura(Modifiche marchi)
        : m_marchi(marchi)
        , m_propaga(marchi & (valoreDaRicalcolare | relazioniDaAggiornare))
    {
    }

    void esegui(Componente* inizio)
    {
        entra(inizio);
        while (!m_pila.isEmpty())
            avanza();
    }

private:
    enum class Fase { Padre, Dipendenti, Gruppo, Fine };

    struct Visita {
        VeskPanel* pannello;
        QList<QPointer<VeskPanel>> dipendenti;
        qsizetype prossimo = 0;
        bool cambiato = false;
        Fase fase = Fase::Padre;
    };

    void entra(Componente* x)
    {
        // Every step of every mark passes here: the kind is read from the component instead of
        // being looked up in the meta-objects.
        using Genere = Componente::Genere;
        // Objects inside a panel only carry the marks up to it. An object this walk has
        // passed already carried them all the way: marking every object of a deep tree would
        // otherwise climb the whole chain above each one. Only an object between two others
        // is remembered: from any other the walk is a step from its panel anyway.
        while (x && !x->inDistruzione() && x->genere() == Genere::OggettoMat) {
            if (!x->figli().isEmpty() && comeOggetto(x->padre()) && !m_oggettiPassati.aggiungi(x))
                return;
            ++passiFatti;
            x->aggiungiModifiche(m_marchi.toInt());
            x = x->padre();
        }
        if (!x || x->inDistruzione())
            return;
        if (x->genere() == Genere::Pannello) {
            auto* pannello = static_cast<VeskPanel*>(x);
            if (!m_visitati.aggiungi(pannello))
                return;
            ++passiFatti;
            pannello->aggiungiModifiche(m_marchi.toInt());
            pannello->ridisegna();
            pannello->notificaModifica(m_marchi);
            m_pila.push_back(Visita { pannello, {} });
            return;
        }
        if (x->genere() == Genere::Controllo)
            static_cast<Controllo*>(x)->ridisegna();
    }

    // One step of the visit on top of the stack; each step hands on at most one component,
    // whose own visit then runs to its end before this one resumes.
    void avanza()
    {
        Visita& v = m_pila.back();
        switch (v.fase) {
        case Fase::Padre:
            if (m_propaga) {
                v.fase = Fase::Dipendenti;
                v.dipendenti = v.pannello->dipendenti();
            } else {
                v.fase = Fase::Fine;
            }
            entra(v.pannello->padre());
            return;
        case Fase::Dipendenti:
            // From the first dependant that lacked a mark on, every later one is visited too.
            while (v.prossimo < v.dipendenti.size()) {
                VeskPanel* dipendente = v.dipendenti.at(v.prossimo++);
                if (!dipendente)
                    continue;
                if ((dipendente->modifiche() & m_marchi.toInt()) != m_marchi.toInt())
                    v.cambiato = true;
                if (v.cambiato) {
                    entra(dipendente);
                    return;
                }
            }
            v.fase = Fase::Gruppo;
            return;
        case Fase::Gruppo:
            v.fase = Fase::Fine;
            entra(v.pannello->gruppoPannello());
            return;
        case Fase::Fine:
            if (m_propaga)
                v.pannello->svuotaCache();
            m_pila.removeLast();
            return;
        }
    }

    const Modifiche m_marchi;
    const bool m_propaga;
    QVarLengthArray<Visita, 8> m_pila;
    Visitati m_visitati;
    Visitati m_oggettiPassati;
};

// Only the four change marks travel; the state bits are the component's own business. Marks
// that can change a value start a new epoch of remembered values.
Modifiche marchiDaSpargere(Modifiche marchi)
{
    marchi &= tutteLeModifiche;
    if (marchi & (valoreDaRicalcolare | relazioniDaAggiornare))
        EpocaCalcolo::avanza();
    return marchi;
}

} // namespace

quint64 passiDiMarcatura()
{
    return passiFatti;
}

void segnaModificaTutti(const QList<Componente*>& componenti, Modifiche marchi)
{
    // One walk for all: a panel reached from many of its objects is visited once.
    Marcatura marcatura(marchiDaSpargere(marchi));
    for (Componente* x : componenti) {
        if (x && !x->inDistruzione())
            marcatura.esegui(x);
    }
}

void segnaModifica(Componente* x, Modifiche marchi)
{
    if (!x || x->inDistruzione())
        return;
    Marcatura(marchiDaSpargere(marchi)).esegui(x);
}
