#pragma once

#include <QFlags>
#include <QPointer>
#include <QString>

class Componente;
class TPannelloEsterno;

// What a change may reach besides the panel it is made in, so that the history records
// every panel whose stored form the change alters.
enum class Portata {
    pannello = 0x1,     // the panel on the page that holds the changed component
    dipendenti = 0x2,   // and the panels that read it (they show its name)
    insieme = 0x4,      // and its computed set (membership, the list of symbols)
    riferimenti = 0x8,  // and every panel holding a reference into it (it is about to go)
};
Q_DECLARE_FLAGS(Portate, Portata)
Q_DECLARE_OPERATORS_FOR_FLAGS(Portate)

// Whoever keeps the editing history of a page. The page tells it about every component made
// while a step is open; the user's actions open and close steps and name, before they change
// anything, what they are about to change.
class RegistroModifiche {
public:
    virtual ~RegistroModifiche() = default;
    virtual void apriPasso(const QString& descrizione) = 0;
    virtual void tocca(Componente* c, Portate portata) = 0;
    virtual void creato(Componente* c) = 0;
    virtual void chiudiPasso() = 0;
};

// One user action as one step of the history: open for the guard's lifetime. Steps nest;
// only the outermost one is recorded. Without a history on the page it does nothing.
class PassoModifica {
public:
    PassoModifica(TPannelloEsterno* pagina, const QString& descrizione);
    ~PassoModifica();
    PassoModifica(const PassoModifica&) = delete;
    PassoModifica& operator=(const PassoModifica&) = delete;

    // Records the state of what c's change will reach; call before changing it.
    void tocca(Componente* c, Portate portata = Portata::pannello);

private:
    // The history the step was opened in, while the page still has it; none otherwise.
    RegistroModifiche* registroAncoraSullaPagina() const;

    QPointer<TPannelloEsterno> m_pagina;
    RegistroModifiche* m_registro = nullptr;
};
