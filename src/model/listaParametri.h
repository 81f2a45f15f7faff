#pragma once

#include "values/IntervalloConUnita.h"
#include "values/Valore.h"

#include <QList>
#include <QPointer>

class VeskPanel;
class veskOBJ;

// One actual parameter of a calculation: a real-variable formula with its current value
// and the interval it ranges over.
struct parametroAttuale {
    QPointer<VeskPanel> formula;
    Valore valore;
    Valore minimo = Valore(0.0);
    Valore massimo = Valore(0.0);
};

// The actual parameters every value calculation carries, identified by their formula.
class listaParametri {
public:
    int numero() const { return int(m_voci.size()); }
    bool vuota() const { return m_voci.isEmpty(); }
    const parametroAttuale& voce(int i) const { return m_voci.at(i); }
    parametroAttuale& voce(int i) { return m_voci[i]; }
    void aggiungi(const parametroAttuale& p) { m_voci.append(p); }
    void svuota() { m_voci.clear(); }
    void togli(const VeskPanel* formula);

    Valore valoreParametro(int i) const { return m_voci.at(i).valore; }
    void impostaValoreParametro(int i, const Valore& v) { m_voci[i].valore = v; }
    // The bounds in coherent SI (0 where a bound is no number).
    double minimo(int i) const;
    double massimo(int i) const;
    // Moves a bound to x (coherent SI), keeping the unit the interval shows in.
    void impostaMinimo(int i, double x) { m_voci[i].minimo = valoreNellIntervallo(m_voci[i].minimo, x); }
    void impostaMassimo(int i, double x) { m_voci[i].massimo = valoreNellIntervallo(m_voci[i].massimo, x); }
    void impostaEstremi(int i, const Valore& minimo, const Valore& massimo)
    {
        m_voci[i].minimo = minimo;
        m_voci[i].massimo = massimo;
    }
    // The value entry i takes at the abscissa x (coherent SI), as its interval shapes it: what
    // every sweep of a variable hands the variable's readers.
    Valore valoreAscissa(int i, double x) const { return valoreNellIntervallo(m_voci.at(i).minimo, x); }
    void impostaAscissa(int i, double x) { m_voci[i].valore = valoreAscissa(i, x); }

    int indiceDi(const VeskPanel* formula) const;
    // The entry of formula (appended when absent) takes the value; answers its index.
    int impostaParametro(VeskPanel* formula, const Valore& v);
    // Entries are values, so the destination never shares anything with this list.
    void copiaIn(listaParametri& destinazione) const { destinazione.m_voci = m_voci; }
    // Each entry of altra, in order, as impostaParametro would add it, with its interval.
    void aggiungiVociDi(const listaParametri& altra);
    // Every entry takes the interval of its formula (0 and 0 when it cannot be computed).
    void aggiornaEstremi();
    // Shows "( t , u )" for the entries in target, rebuilding only when it does not
    // already show exactly that.
    void mostraParametri(veskOBJ* target) const;
    bool parametriMostrati(const veskOBJ* target) const;

private:
    QList<parametroAttuale> m_voci;
};
