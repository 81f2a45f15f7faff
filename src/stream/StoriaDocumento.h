#pragma once

#include "model/PassoModifica.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

class Componente;
class TPannelloEsterno;
class VeskPanel;

// The undo and redo history of a page. A step records, before and after the user's action,
// the stored form of only the panels of the page that the action reaches (the panel edited,
// and for some actions its readers and its computed set), never the whole document. Undoing
// puts those panels back under their own names, at their places on the page and in their
// sets, and marks them so that the next page cycle recalculates what depends on them.
//
// QUndoStack cannot drop its oldest commands when a memory bound is reached, so the list
// of steps is kept here.
class StoriaDocumento : public QObject, public RegistroModifiche {
    Q_OBJECT
public:
    static constexpr int passiMassimi = 100;
    static constexpr qint64 byteMassimi = qint64(64) * 1024 * 1024;

    // Registers itself with the page; the page must outlive it or be told otherwise.
    explicit StoriaDocumento(TPannelloEsterno* pagina, QObject* parent = nullptr);
    ~StoriaDocumento() override;

    bool puoAnnullare() const { return m_applicati > 0; }
    bool puoRipetere() const { return m_applicati < int(m_passi.size()); }
    QString descrizioneAnnulla() const;
    QString descrizioneRipeti() const;
    // False when there is nothing to undo or redo, or putting the panels back failed (the
    // history is then emptied, as the page no longer matches it).
    bool annulla();
    bool ripeti();

    // Forgets every step: the page now holds another document.
    void svuota();
    // The document as it is now is the saved one.
    void segnaPulito();
    bool pulito() const { return m_pulito == m_applicati; }

    int numeroPassi() const { return int(m_passi.size()); }

    // --- RegistroModifiche ---
    void apriPasso(const QString& descrizione) override;
    void tocca(Componente* c, Portate portata) override;
    void creato(Componente* c) override;
    void chiudiPasso() override;

    // --- what a step records ---
    // Where a panel stood in a computed set: its own set, or one it left that lists it still.
    struct Appartenenza {
        QString pannello;
        QString insieme;
        int indice = -1;
        bool proprio = true;
        bool operator==(const Appartenenza&) const = default;
    };
    // One panel of the page as stored; no data when the panel did not exist.
    struct Pannello {
        QString nome;
        std::optional<QByteArray> dati;
        int indiceControlli = -1;
        QList<Appartenenza> appartenenze;
        // For a computed set: its members in order.
        std::optional<QStringList> membri;
        bool operator==(const Pannello&) const = default;
    };
    struct Passo {
        QString descrizione;
        QList<Pannello> prima;
        QList<Pannello> dopo;
        qint64 byte = 0;
    };

Q_SIGNALS:
    // What can be undone or redone, or whether the document is the saved one, changed.
    void cambiata();

private:
    Pannello fotografa(const QString& nome) const;
    VeskPanel* pannelloDellaPagina(const QString& nome) const;
    VeskPanel* pannelloDellaPagina(Componente* c) const;
    void toccaPannello(VeskPanel* p);
    void ripristina(const QList<Pannello>& stato);
    void aggiungiPasso(Passo passo);
    void scarta(Passo& passo);

    QPointer<TPannelloEsterno> m_pagina;
    std::deque<Passo> m_passi;
    int m_applicati = 0;
    int m_pulito = 0;  // -1: the saved state is no longer in the history
    qint64 m_byte = 0;

    int m_profondita = 0;
    bool m_inRipristino = false;
    std::optional<Passo> m_aperto;
    QStringList m_toccati;
    QSet<QString> m_nomiToccati;
    QList<QPointer<Componente>> m_creati;
    QSet<const Componente*> m_creatiInPasso;
};
