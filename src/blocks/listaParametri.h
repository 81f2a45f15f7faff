#pragma once

#include "text/Valore.h"

#include <QList>
#include <QPointer>

class VeskPanel;

// One actual parameter of a calculation: a real-variable formula with its current value
// and the interval it ranges over.
struct parametroAttuale {
    QPointer<VeskPanel> formula;
    Valore valore;
    Valore minimo;
    Valore massimo;
};

// The actual parameters every value calculation carries.
class listaParametri {
public:
    int numero() const { return int(m_voci.size()); }
    bool vuota() const { return m_voci.isEmpty(); }
    const parametroAttuale& voce(int i) const { return m_voci.at(i); }
    parametroAttuale& voce(int i) { return m_voci[i]; }
    void aggiungi(const parametroAttuale& p) { m_voci.append(p); }
    void svuota() { m_voci.clear(); }
    int indiceDi(const VeskPanel* formula) const
    {
        for (int i = 0; i < m_voci.size(); ++i) {
            if (m_voci.at(i).formula.data() == formula)
                return i;
        }
        return -1;
    }

private:
    QList<parametroAttuale> m_voci;
};
