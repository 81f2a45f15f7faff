#include "operators/nomeVar.h"

#include "model/SegnaModifica.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "platform/StileTesto.h"
#include "model/Testo.h"

nomeVar::nomeVar(TPannelloEsterno* owner)
    : operazione(owner)
{
    SetStile(Stile::Operazione);
}

nomeVar::~nomeVar()
{
    Componente* p = padre();
    TPannelloEsterno* pagina = owner();
    if (m_formula && p && !p->inDistruzione() && pagina && !pagina->inDistruzioneDocumento())
        segnaModifica(p, tutteLeModifiche);
}

void nomeVar::creaFigli()
{
    Testo::creaTesto(owner(), QStringLiteral("_"), this)->SetStile(Stile::NomeVariabile);
    Testo::creaTesto(owner(), QStringLiteral("_"), this)->SetStile(Stile::IndiceNomeVariabile);
}

void nomeVar::setPTFormula(VeskPanel* formula)
{
    m_formula = formula;
    if (!formula)
        return;
    segnaModifica(this, tutteLeModifiche);
    // A document brings the name's texts back as the stored children.
    if (!inCaricamento())
        mostraNome();
}

void nomeVar::Loaded()
{
    operazione::Loaded();
    // A document keeps the stored texts: they are the name as it was saved.
    if (!inCaricamento())
        aggiornaNomi();
}

void nomeVar::collega(Componente*, VeskPanel* sorgente)
{
    setPTFormula(sorgente);
}

void nomeVar::mostraNome()
{
    VeskPanel* formula = m_formula.data();
    auto* nome = formula ? qobject_cast<TNome*>(formula->nome()) : nullptr;
    if (!nome)
        return;
    // Rebuilding the same texts would only make the panel measure itself again.
    if (nome->nomeMostrato(this) && stile() == tabellaStili::voce(Stile::OrizzCentr))
        return;
    nome->mostraNome(this);
}

void nomeVar::aggiornaNomi()
{
    if (m_formula)
        mostraNome();
}

void nomeVar::aggiornaRelazioni()
{
    VeskPanel* formula = m_formula.data();
    VeskPanel* lettore = contenitore();
    if (formula && lettore)
        lettore->registraLettura(formula);
    operazione::aggiornaRelazioni();
}

void nomeVar::valore(listaParametri* parametri, Valore& risultato)
{
    VeskPanel* formula = m_formula.data();
    if (!formula) {
        risultato = Valore::null();
        return;
    }
    if (parametri) {
        const int i = parametri->indiceDi(formula);
        if (i >= 0) {
            risultato = parametri->voce(i).valore;
            return;
        }
    }
    formula->valore(parametri, risultato);
}
