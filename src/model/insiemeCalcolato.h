#pragma once

#include "model/VeskPanel.h"

#include <QHash>

class TNome;

// A computed set: the panels that are calculated together, listed with their symbols, and
// recalculated as one unit whenever the page recalculates (before it is measured and drawn).
class insiemeCalcolato : public VeskPanel {
    Q_OBJECT
public:
    Q_INVOKABLE explicit insiemeCalcolato(TPannelloEsterno* owner);

    static const QString titolo;

    void inserisciComandi() override;
    void inserisciFigliStd() override;
    bool eseguiComando(int comando, Componente* oggetto) override;
    // The list is set flush left: without a blank, the outline of the pointed set would run
    // through the first letters, the longest line and the last one.
    int margineInterno() const override;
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
    void primaDelCiclo() override { ricalcola(); }
    // A destroyed panel leaves the member list, so no index ever names a dead panel.
    void dimenticaMembro(const VeskPanel* pannello);
    // Puts back a member list as it was recorded: the members in this order, their set this
    // one, the list of symbols renumbered. Nothing else about the members changes.
    void ripristinaMembri(const QList<VeskPanel*>& membri);
    // Moves (or adds) a panel to index pos of the member list without touching its name.
    void collocaMembro(int pos, VeskPanel* pannello);
    // The same for a panel that belongs to another set: it is listed here, its set stays.
    void elencaMembro(int pos, VeskPanel* pannello);
    // Points every line of the list of symbols at the members again.
    void rinumeraRighe();
    // The same for the lines from the first member that changed since the last numbering.
    void aggiornaRighe() { numeraRighe(); }
    // Edits of the objects in the lines last until the next renumbering, which redoes them all.
    void testoModificato(veskOBJ* oggetto, const QString& testo) override;
    void cancella(Componente* oggetto) override;
    bool incolla(Componente* oggetto) override;

    // The symbol or description of a panel changed, or it is going: the sets listing it redo
    // its line, and every line after it, at their next renumbering.
    static void pannelloCambiato(const VeskPanel* pannello);
    static void simboloCambiato(const TNome* simbolo);
    // Every set that still lists a destroyed panel forgets it.
    static void pannelloDistrutto(const VeskPanel* pannello);

private:
    void aggiornaRisultatoDi(VeskPanel* membro);
    // Points a line at every named member; answers the index after the last line used. Only
    // the lines from the first member that changed since the last call are visited.
    int numeraRighe();
    void righeDaRifareDa(int posizione) { m_righeValide = qMin(m_righeValide, posizione); }
    void membroCambiato(const VeskPanel* pannello);
    void entra(VeskPanel* pannello);
    void esce(const VeskPanel* pannello);

    QList<QPointer<VeskPanel>> m_membri;
    // How many times each panel stands in m_membri: membership without a search through the
    // list (a document read joins every member one after the other).
    QHash<const VeskPanel*, int> m_presenze;
    // The lines of members [0, m_righeValide) show what they must; m_primaRiga[i] is the child
    // index of the line for member i (or of the next line, for an unnamed member).
    int m_righeValide = 0;
    QList<int> m_primaRiga;
};
