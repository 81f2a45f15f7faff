/*
 * Keeps a symbol's name and index, tells the symbol index and the computed sets of each change,
 * and renders the pair as styled text children of an object. impostaNome carries every change:
 * outside loading it makes the pair unique within the holding panel's set, shows it in the TNome
 * itself and marks the readers.
 */
#include "model/TNome.h"

#include "model/IndiceSimboli.h"
#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "platform/StileTesto.h"
#include "model/Testo.h"

TNome::TNome(TPannelloEsterno* owner)
    : veskOBJ(owner)
{
}

TNome::~TNome()
{
    // With the whole document going, so are the sets: nothing to tell them.
    if (!owner() || !owner()->inDistruzioneDocumento())
        insiemeCalcolato::simboloCambiato(this);
    // The symbol index is told in either case, even while the whole document is going.
    IndiceSimboli::simboloDistrutto(this);
}

TNome* TNome::crea(TPannelloEsterno* owner, Componente* padre, const QString& nome, const QString& indice)
{
    TNome* n = creaFiglio<TNome>(owner, padre);
    n->impostaNome(nome, indice);
    return n;
}

void TNome::impostaNome(const QString& nome, const QString& indice)
{
    const QString nomePrima = m_nome;
    const QString indicePrima = m_indice;
    m_nome = nome;
    m_indice = indice;
    // The symbol index gets the new pair together with the one it replaces.
    IndiceSimboli::coppiaCambiata(this, nomePrima, indicePrima);
    // While loading, the pair is kept as given: no uniqueness search, no rendering, no marks.
    if (inCaricamento()) {
        if (m_nome != nomePrima || m_indice != indicePrima)
            insiemeCalcolato::simboloCambiato(this);
        return;
    }
    VeskPanel* pannello = contenitore();
    if (insiemeCalcolato* insieme = pannello ? pannello->gruppo() : nullptr) {
        QString candidato = indice;
        // With index "1" in use, the candidates run "10", "11", "12" and so on until nomeInUso
        // answers false.
        for (int k = 0; insieme->nomeInUso(nome, candidato, pannello); ++k)
            candidato = indice + QString::number(k);
        m_indice = candidato;
        // m_indice may now differ from the index asked for, so the index is told again, with the
        // asked pair as the old one.
        IndiceSimboli::coppiaCambiata(this, nome, indice);
    }
    mostraNome(this);
    // The parameter displays of the readers show this name: a relation rebuild redraws them.
    if (m_nome != nomePrima || m_indice != indicePrima) {
        insiemeCalcolato::simboloCambiato(this);
        segnaModifica(this, daRidisegnare | daMisurare | relazioniDaAggiornare);
    }
}

void TNome::mostraNome(veskOBJ* target) const
{
    if (!target)
        return;
    target->cancellaFigli();
    target->SetStile(tabellaStili::voce(Stile::OrizzCentr));
    TPannelloEsterno* pagina = target->owner();
    if (!m_nome.isEmpty())
        Testo::creaTesto(pagina, m_nome, target)->SetStile(tabellaStili::voce(Stile::NomeVariabile));
    if (!m_indice.isEmpty())
        Testo::creaTesto(pagina, m_indice, target)->SetStile(tabellaStili::voce(Stile::IndiceNomeVariabile));
}

bool TNome::nomeMostrato(const veskOBJ* target) const
{
    if (!target)
        return false;
    auto testoDi = [target](int i) -> const Testo* { return qobject_cast<const Testo*>(target->figlio(i)); };
    bool ok = true;
    int k = 0;
    if (!m_nome.isEmpty()) {
        const Testo* t = testoDi(0);
        if (t && t->s() == m_nome)
            k = 1;
        else
            ok = false;
    }
    if (!m_indice.isEmpty()) {
        const Testo* t = testoDi(k);
        if (t && t->s() == m_indice)
            ++k;
        else
            ok = false;
    }
    // Any extra child, or a leftover child when the name or index is empty, makes the answer
    // false.
    return ok && k == target->numeroFigli();
}
