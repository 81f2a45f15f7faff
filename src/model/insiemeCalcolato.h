#pragma once

#include "model/VeskPanel.h"

// A computed set: the panels that are calculated together, listed with their symbols, and
// recalculated as one unit at every page paint.
class insiemeCalcolato : public VeskPanel {
    Q_OBJECT
public:
    Q_INVOKABLE explicit insiemeCalcolato(TPannelloEsterno* owner);

    int numeroMembri() const { return int(m_membri.size()); }
    VeskPanel* membro(int i) const { return i >= 0 && i < m_membri.size() ? m_membri.at(i).data() : nullptr; }
    int indiceMembro(const VeskPanel* p) const;
    void inserisciMembro(int pos, VeskPanel* pannello);
    void aggiungiMembro(VeskPanel* pannello);
    void ricostruisciDescrizioni();
    // A destroyed panel leaves the member list, so no index ever names a dead panel.
    void dimenticaMembro(VeskPanel* pannello);

private:
    QList<QPointer<VeskPanel>> m_membri;
};
