#pragma once

#include "model/VeskPanel.h"

#include <QSet>

// A computed set: the panels that are calculated together, listed with their symbols, and
// recalculated as one unit at every page paint.
class insiemeCalcolato : public VeskPanel {
    Q_OBJECT
public:
    Q_INVOKABLE explicit insiemeCalcolato(TPannelloEsterno* owner);

    static const QString titolo;

    void inserisciComandi() override;
    void inserisciFigliStd() override;
    bool eseguiComando(int comando, Componente* oggetto) override;
    bool trascinaSopra(Componente* sorgente, QPoint punto) override;
    void rilascia(Componente* sorgente, QPoint punto) override;

    int numeroMembri() const { return int(m_membri.size()); }
    VeskPanel* membro(int i) const { return i >= 0 && i < m_membri.size() ? m_membri.at(i).data() : nullptr; }
    int indiceMembro(const VeskPanel* p) const;
    void inserisciMembro(int pos, VeskPanel* pannello);
    void aggiungiMembro(VeskPanel* pannello);
    void ricostruisciDescrizioni();
    // True when a member other than escluso shows exactly this pair (case-sensitive).
    bool nomeInUso(const QString& nome, const QString& indice, const VeskPanel* escluso) const;
    // Rebuilds relations when marked, then refreshes every member's result. A member whose
    // calculation raises an error shows "err"; the first message is handed back, once.
    void ricalcola();
    // A destroyed panel leaves the member list, so no index ever names a dead panel.
    void dimenticaMembro(VeskPanel* pannello);
    // Puts back a member list as it was recorded: the members in this order, their set this
    // one, the list of symbols renumbered. Nothing else about the members changes.
    void ripristinaMembri(const QList<VeskPanel*>& membri);
    // Moves (or adds) a panel to index pos of the member list without touching its name.
    void collocaMembro(int pos, VeskPanel* pannello);
    // Points the lines of the list of symbols at the members again.
    void rinumeraRighe() { numeraRighe(); }

private:
    void aggiornaRisultatoDi(VeskPanel* membro);
    // Points a line at every named member; answers the index after the last line used.
    int numeraRighe();

    QList<QPointer<VeskPanel>> m_membri;
    // Every panel ever put in m_membri: a panel missing here is no member, without a search
    // through the list (a document read joins every member one after the other).
    QSet<const VeskPanel*> m_entrati;
};
