/*
 * Keeps the page's undo history as a deque of steps, each holding snapshots of named panels taken
 * before and after one user action. The page drives recording through apriPasso, tocca, creato and
 * chiudiPasso; a depth counter ensures only the outermost pair records. tocca snapshots a panel's
 * stored form the first time the step reaches it, and chiudiPasso snapshots the same names again
 * and appends the step. annulla and ripeti hand one side to ripristina, which destroys those
 * panels, reads them back from their fragments and restores page order, set membership and outside
 * references. m_inRipristino keeps the restore itself from being recorded.
 */
#include "stream/StoriaDocumento.h"

#include "model/AlberoOperazioni.h"
#include "model/IndiceSimboli.h"
#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "model/insiemeCalcolato.h"
#include "model/ErroreStream.h"
#include "stream/LettoreDocumento.h"
#include "stream/ProprietaPubblicate.h"
#include "stream/ScrittoreDocumento.h"
#include "model/StatoModifica.h"
#include "model/Testo.h"

#include <QHash>
#include <algorithm>

namespace {

// Every component of c's subtree, c first.
void raccogliAlbero(Componente* c, QList<Componente*>& albero)
{
    albero.append(c);
    for (Componente* f : c->figli())
        raccogliAlbero(f, albero);
}

// An estimate rather than an exact size: the fragment bytes plus a fixed 128 per panel, 64 per
// membership and 32 per set member. A panel with a 1000-byte fragment, two memberships and no
// member list counts 1000 + 128 + 128 = 1256.
qint64 dimensione(const QList<StoriaDocumento::Pannello>& stato)
{
    qint64 byte = 0;
    for (const auto& p : stato)
        byte += (p.dati ? p.dati->size() : 0) + 128 + 64 * p.appartenenze.size() + (p.membri ? 32 * p.membri->size() : 0);
    return byte;
}

} // namespace

StoriaDocumento::StoriaDocumento(TPannelloEsterno* pagina, QObject* parent)
    : QObject(parent)
    , m_pagina(pagina)
{
    if (pagina)
        pagina->impostaRegistroModifiche(this);
}

StoriaDocumento::~StoriaDocumento()
{
    // Unregisters only if the page still points here, so a different history registered meanwhile
    // stays in place.
    if (m_pagina && m_pagina->registroModifiche() == this)
        m_pagina->impostaRegistroModifiche(nullptr);
}

QString StoriaDocumento::descrizioneAnnulla() const
{
    return puoAnnullare() ? m_passi.at(m_applicati - 1).descrizione : QString();
}

QString StoriaDocumento::descrizioneRipeti() const
{
    return puoRipetere() ? m_passi.at(m_applicati).descrizione : QString();
}

bool StoriaDocumento::annulla()
{
    // Refused while a step is open, so a restore never runs between apriPasso and chiudiPasso.
    if (!puoAnnullare() || !m_pagina || m_profondita > 0)
        return false;
    // What is being typed is committed first: it becomes the step that is undone.
    StatoModifica::concludi(m_pagina);
    try {
        ripristina(m_passi.at(m_applicati - 1).prima);
    } catch (const ErroreStream&) {
        svuota();
        return false;
    }
    --m_applicati;
    Q_EMIT cambiata();
    return true;
}

bool StoriaDocumento::ripeti()
{
    if (!puoRipetere() || !m_pagina || m_profondita > 0)
        return false;
    StatoModifica::concludi(m_pagina);
    // Committing an edit pushes a step, which drops what could be redone.
    if (!puoRipetere())
        return false;
    try {
        ripristina(m_passi.at(m_applicati).dopo);
    } catch (const ErroreStream&) {
        svuota();
        return false;
    }
    ++m_applicati;
    Q_EMIT cambiata();
    return true;
}

void StoriaDocumento::svuota()
{
    m_passi.clear();
    m_applicati = 0;
    // With m_pulito and m_applicati both zero, pulito() reports the emptied history as the saved
    // state.
    m_pulito = 0;
    m_byte = 0;
    Q_EMIT cambiata();
}

void StoriaDocumento::segnaPulito()
{
    m_pulito = m_applicati;
    Q_EMIT cambiata();
}

// --- recording ---

void StoriaDocumento::apriPasso(const QString& descrizione)
{
    if (m_inRipristino)
        return;
    // Only the outermost apriPasso starts a step; nested calls just deepen the count that
    // chiudiPasso unwinds.
    if (m_profondita++ > 0)
        return;
    // Clears the per-step bookkeeping, so names touched in the previous step are snapshotted
    // afresh.
    m_aperto = Passo { descrizione, {}, {}, 0 };
    m_toccati.clear();
    m_nomiToccati.clear();
    m_creati.clear();
    m_creatiInPasso.clear();
}

void StoriaDocumento::tocca(Componente* c, Portate portata)
{
    // Touches outside an open step, or caused by a restore, are not recorded.
    if (m_inRipristino || !m_aperto)
        return;
    // A component is recorded through the panel placed directly on the page that contains it;
    // anything not under such a panel is ignored.
    VeskPanel* p = pannelloDellaPagina(c);
    if (!p)
        return;
    toccaPannello(p);
    if (portata.testFlag(Portata::insieme)) {
        toccaPannello(p->gruppo());
        // A set the panel left for another one lists it still.
        for (insiemeCalcolato* insieme : IndiceSimboli::insiemiDi(p))
            toccaPannello(pannelloDellaPagina(insieme));
    }
    if (portata.testFlag(Portata::dipendenti)) {
        for (const QPointer<VeskPanel>& d : p->dipendenti())
            toccaPannello(pannelloDellaPagina(d.data()));
    }
    if (portata.testFlag(Portata::riferimenti)) {
        // Whoever points into the panel loses the reference when it goes, and gets it back
        // only if its own stored form is put back too.
        QList<Componente*> albero;
        raccogliAlbero(p, albero);
        const QSet<Componente*> interni(albero.cbegin(), albero.cend());
        const auto tutti = m_pagina->componenti();
        for (Componente* x : tutti) {
            if (interni.contains(x))
                continue;
            for (const QMetaProperty& r : ProprietaPubblicate::classe(x->metaObject()).riferimentiEsterni) {
                if (interni.contains(ProprietaPubblicate::riferito(x, r))) {
                    toccaPannello(pannelloDellaPagina(x));
                    break;
                }
            }
            // A panel whose group lies inside the touched subtree is recorded as well.
            auto* membro = comePannello(x);
            if (membro && interni.contains(membro->gruppoPannello()))
                toccaPannello(pannelloDellaPagina(membro));
        }
    }
}

void StoriaDocumento::creato(Componente* c)
{
    if (m_inRipristino || !m_aperto)
        return;
    // Held as QPointer, so a component created and deleted within the same step comes back as null
    // at close and is skipped.
    m_creati.append(c);
    // toccaPannello ignores components made in this step, because their before-state is absence,
    // which is recorded at close.
    m_creatiInPasso.insert(c);
}

void StoriaDocumento::chiudiPasso()
{
    if (m_inRipristino || m_profondita == 0)
        return;
    // Returns while an outer step is still open; recording happens once, at the outermost close.
    if (--m_profondita > 0 || !m_aperto)
        return;
    Passo passo = std::move(*m_aperto);
    m_aperto.reset();
    // Panels made by the step did not exist before it.
    for (const QPointer<Componente>& c : std::as_const(m_creati)) {
        VeskPanel* p = pannelloDellaPagina(c.data());
        // A created panel that was already touched earlier keeps the snapshot taken at that point.
        if (!p || m_nomiToccati.contains(p->Name().toLower()))
            continue;
        // The history finds panels again by name.
        if (p->Name().isEmpty())
            p->assegnaNomeAutomatico();
        m_toccati.append(p->Name());
        m_nomiToccati.insert(p->Name().toLower());
        // A before-entry with no data: undoing destroys the panel and reads nothing back for it.
        passo.prima.append(Pannello { p->Name(), std::nullopt, -1, {}, std::nullopt });
    }
    m_creati.clear();
    m_creatiInPasso.clear();
    // The after side snapshots the same names in the same order as the before side, so equal lists
    // mean nothing visible changed.
    for (const QString& nome : std::as_const(m_toccati))
        passo.dopo.append(fotografa(nome));
    // A step that changed nothing is dropped and leaves the history as it was.
    if (passo.prima == passo.dopo)
        return;
    passo.byte = dimensione(passo.prima) + dimensione(passo.dopo);
    aggiungiPasso(std::move(passo));
}

void StoriaDocumento::toccaPannello(VeskPanel* p)
{
    if (!p || m_creatiInPasso.contains(p))
        return;
    if (p->Name().isEmpty())
        p->assegnaNomeAutomatico();
    // Names are compared lowercased, so "Pan1" and "pan1" count as the same panel.
    const QString chiave = p->Name().toLower();
    if (m_nomiToccati.contains(chiave))
        return;
    m_nomiToccati.insert(chiave);
    m_toccati.append(p->Name());
    m_aperto->prima.append(fotografa(p->Name()));
}

void StoriaDocumento::aggiungiPasso(Passo passo)
{
    // A new step discards every redoable step beyond the applied ones and subtracts their bytes.
    while (int(m_passi.size()) > m_applicati) {
        m_byte -= m_passi.back().byte;
        m_passi.pop_back();
    }
    // If the saved state was among the discarded steps, it can no longer be reached.
    if (m_pulito > m_applicati)
        m_pulito = -1;
    m_byte += passo.byte;
    m_passi.push_back(std::move(passo));
    ++m_applicati;
    // Trims from the oldest end. The byte bound always leaves at least one step, so a single step
    // above the limit is kept on its own. Each trimmed step moves m_pulito down by one, and a
    // saved state at index 0, or one already at -1, becomes -1 (unreachable).
    while (int(m_passi.size()) > passiMassimi || (m_byte > byteMassimi && m_passi.size() > 1)) {
        m_byte -= m_passi.front().byte;
        m_passi.pop_front();
        --m_applicati;
        m_pulito = m_pulito > 0 ? m_pulito - 1 : -1;
    }
    Q_EMIT cambiata();
}

// --- the page's panels ---

VeskPanel* StoriaDocumento::pannelloDellaPagina(Componente* c) const
{
    if (!m_pagina || !c || c == m_pagina)
        return nullptr;
    Componente* x = c;
    // Climbs to the ancestor directly under the page. A component outside the page ends at a root
    // and yields null, and so does a top-level component that is not a panel.
    while (x->padre() && x->padre() != m_pagina)
        x = x->padre();
    return x->padre() == m_pagina ? qobject_cast<VeskPanel*>(x) : nullptr;
}

VeskPanel* StoriaDocumento::pannelloDellaPagina(const QString& nome) const
{
    auto* p = qobject_cast<VeskPanel*>(m_pagina->cercaComponente(nome));
    // A name found deeper in the page does not count; only panels placed directly on it qualify.
    return p && p->padre() == m_pagina ? p : nullptr;
}

StoriaDocumento::Pannello StoriaDocumento::fotografa(const QString& nome) const
{
    // An absent panel gives a snapshot with no data, matching the before-entry of a created panel,
    // so comparison works either way.
    Pannello foto { nome, std::nullopt, -1, {}, std::nullopt };
    VeskPanel* p = pannelloDellaPagina(nome);
    if (!p)
        return foto;
    foto.dati = scriviFrammento(p);
    foto.indiceControlli = p->indiceControllo();
    QList<Componente*> albero;
    raccogliAlbero(p, albero);
    for (Componente* c : std::as_const(albero)) {
        auto* q = qobject_cast<VeskPanel*>(c);
        if (!q)
            continue;
        if (q->gruppo())
            foto.appartenenze.append(Appartenenza { q->Name(), q->gruppo()->Name(), q->gruppo()->indiceMembro(q), true });
        for (insiemeCalcolato* lasciato : IndiceSimboli::insiemiDi(q)) {
            // The panel's own group is recorded just above with proprio true, so here it gets -1
            // and is skipped, as is any other negative index.
            const int indice = lasciato != q->gruppo() ? lasciato->indiceMembro(q) : -1;
            if (indice >= 0)
                foto.appartenenze.append(Appartenenza { q->Name(), lasciato->Name(), indice, false });
        }
    }
    if (auto* insieme = qobject_cast<insiemeCalcolato*>(p)) {
        QStringList membri;
        for (int i = 0; i < insieme->numeroMembri(); ++i) {
            if (VeskPanel* m = insieme->membro(i))
                membri.append(m->Name());
        }
        foto.membri = membri;
    }
    return foto;
}

void StoriaDocumento::ripristina(const QList<Pannello>& stato)
{
    TPannelloEsterno* pagina = m_pagina;
    m_inRipristino = true;
    // Clears m_inRipristino on every exit, including when an ErroreStream from reading is
    // rethrown.
    struct Fine {
        StoriaDocumento* storia;
        ~Fine() { storia->m_inRipristino = false; }
    } fine { this };

    // Cleared before any panel is destroyed, so none of this page state is left pointing into
    // destroyed panels.
    pagina->impostaOggettoAttivo(nullptr);
    pagina->impostaOggettoPuntato(nullptr);
    pagina->menuContestuale() = StatoMenuContestuale {};
    pagina->barraOggetti().svuotaBarra();

    // What goes: the panels as they are now.
    QList<VeskPanel*> attuali;
    QList<Componente*> albero;
    for (const Pannello& p : stato) {
        if (VeskPanel* v = pannelloDellaPagina(p.nome)) {
            attuali.append(v);
            raccogliAlbero(v, albero);
        }
    }
    const QSet<Componente*> condannati(albero.cbegin(), albero.cend());

    // References from the rest of the page into what goes come back by name.
    struct Riferimento {
        QPointer<Componente> da;
        QMetaProperty proprieta;
        QString nome;
    };
    QList<Riferimento> riferimenti;
    if (!condannati.isEmpty()) {
        const auto tutti = pagina->componenti();
        for (Componente* x : tutti) {
            if (condannati.contains(x))
                continue;
            for (const QMetaProperty& r : ProprietaPubblicate::classe(x->metaObject()).riferimentiEsterni) {
                Componente* bersaglio = ProprietaPubblicate::riferito(x, r);
                // Only the target's name is kept, because the target is destroyed below and
                // replaced by a freshly read object.
                if (bersaglio && condannati.contains(bersaglio))
                    riferimenti.append(Riferimento { x, r, bersaglio->Name() });
            }
        }
    }

    // The readers of what goes must compute again, through the relations as they are now.
    for (VeskPanel* v : std::as_const(attuali))
        segnaModifica(v, tutteLeModifiche);
    for (VeskPanel* v : std::as_const(attuali))
        distruggiAlbero(v);

    QList<QByteArray> frammenti;
    QList<const Pannello*> daLeggere;
    for (const Pannello& p : stato) {
        // Entries without data stand for panels that must not exist in this state: they were
        // destroyed above and nothing is read back for them.
        if (p.dati) {
            frammenti.append(*p.dati);
            daLeggere.append(&p);
        }
    }
    // The loading flag is lowered on both paths; a read error then propagates to annulla or
    // ripeti, which empty the history.
    pagina->impostaCaricamentoInCorso(true);
    QList<Componente*> letti;
    try {
        letti = leggiFrammentiConNomi(frammenti, pagina);
    } catch (...) {
        pagina->impostaCaricamentoInCorso(false);
        throw;
    }
    pagina->impostaCaricamentoInCorso(false);

    // Their places on the page, lowest first so that each index is the final one.
    QList<QPair<int, VeskPanel*>> posti;
    for (int i = 0; i < letti.size(); ++i) {
        if (auto* v = qobject_cast<VeskPanel*>(letti.at(i)))
            posti.append({ daLeggere.at(i)->indiceControlli, v });
    }
    // For recorded indexes 5 and 2, the panel for 2 is moved first, so placing the other one at 5
    // afterwards does not shift it.
    std::sort(posti.begin(), posti.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [indice, v] : std::as_const(posti))
        v->spostaControllo(indice);

    // Their places in the computed sets.
    QSet<insiemeCalcolato*> insiemi;
    for (const Pannello* p : std::as_const(daLeggere)) {
        if (!p->membri)
            continue;
        auto* insieme = qobject_cast<insiemeCalcolato*>(pagina->cercaComponente(p->nome));
        if (!insieme)
            continue;
        QList<VeskPanel*> membri;
        for (const QString& nome : *p->membri) {
            if (auto* m = qobject_cast<VeskPanel*>(pagina->cercaComponente(nome)))
                membri.append(m);
        }
        // Members no longer found by name are dropped from the restored list.
        insieme->ripristinaMembri(membri);
        insiemi.insert(insieme);
    }
    QList<Appartenenza> appartenenze;
    for (const Pannello* p : std::as_const(daLeggere))
        appartenenze += p->appartenenze;
    // A stable sort by index keeps snapshot order among equal indexes, and ascending order lets
    // each insertion land at its recorded place, as with the page order above.
    std::stable_sort(appartenenze.begin(), appartenenze.end(),
              [](const Appartenenza& a, const Appartenenza& b) { return a.indice < b.indice; });
    for (const Appartenenza& a : std::as_const(appartenenze)) {
        auto* insieme = qobject_cast<insiemeCalcolato*>(pagina->cercaComponente(a.insieme));
        auto* membro = qobject_cast<VeskPanel*>(pagina->cercaComponente(a.pannello));
        if (!insieme || !membro)
            continue;
        if (a.proprio)
            insieme->collocaMembro(a.indice, membro);
        else
            insieme->elencaMembro(a.indice, membro);
        insiemi.insert(insieme);
    }
    // Every change above marked the lines it moves; the lines before the first of them are
    // left as they are.
    for (insiemeCalcolato* insieme : std::as_const(insiemi))
        insieme->aggiornaRighe();

    for (const Riferimento& r : std::as_const(riferimenti)) {
        if (r.da)
            ProprietaPubblicate::applicaRiferimento(r.da, r.proprieta, pagina->cercaComponente(r.nome));
    }
    for (Componente* c : std::as_const(letti)) {
        if (auto* v = qobject_cast<VeskPanel*>(c))
            segnaModifica(v, tutteLeModifiche);
    }
    // Marked last, after memberships and references are back in place.
    for (insiemeCalcolato* insieme : std::as_const(insiemi))
        segnaModifica(insieme, tutteLeModifiche);
}
