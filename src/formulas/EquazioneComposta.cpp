/*
 * Implements the compound-equation panel. It builds the header, reports the inputs and input
 * tables as precedents, and follows its parameters to switch every output between equation and
 * function kind. It also hands each output its element of the panel's vector value. Inputs, tables
 * and outputs are found by class in one mixed child list through the FigliPerClasse helpers, so
 * their numbers follow child order. The title is kept in m_titolo and in the header's text, and
 * impostaTitolo keeps the two in step.
 */
#include "formulas/EquazioneComposta.h"

#include "formulas/EquazioneOutput.h"
#include "formulas/FigliPerClasse.h"
#include "formulas/OBJInput.h"
#include "formulas/RiferimentoPerTrascinamento.h"
#include "formulas/TTabInput.h"
#include "formulas/formula.h"
#include "model/BarraComandi.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "platform/StileTesto.h"
#include "model/Testo.h"

EquazioneComposta::EquazioneComposta(TPannelloEsterno* owner)
    : VeskPanel(owner)
{
}

QList<VeskPanel*> EquazioneComposta::membriInterni() const
{
    // Any formula child is a member, and each EquazioneOutput is a formula.
    QList<VeskPanel*> interni;
    for (Componente* c : figli()) {
        if (auto* f = qobject_cast<formula*>(c))
            interni.append(f);
    }
    return interni;
}

void EquazioneComposta::inserisciComandi()
{
    // With no page or no computed set, the panel offers no commands.
    if (!owner() || !gruppo())
        return;
    owner()->barraOggetti().aggiungiComando(formula::comandoVariabileReale, this);
    owner()->barraOggetti().aggiungiComando(formula::comandoEquazione, this);
}

void EquazioneComposta::inserisciFigliStd()
{
    TPannelloEsterno* pagina = owner();
    // The header is made first, so intestazione finds it as child 0.
    auto* testa = veskOBJ::creaFiglio<veskOBJ>(pagina, this);
    testa->SetStile(tabellaStili::voce(Stile::OrizzCentr));
    // The title stands third, where subclasses with a longer heading put it too.
    Testo::creaTesto(pagina, QString(), testa);
    Testo::creaTesto(pagina, QString(), testa);
    Testo::creaTesto(pagina, m_titolo, testa);
    // The header centres its texts horizontally; the panel stacks its lines vertically centred.
    SetStile(tabellaStili::voce(Stile::VertCentr));
}

void EquazioneComposta::aggiornaRelazioni()
{
    // Each input registers its own references; inputs are numbered from 1 up to numeroInput.
    for (int n = 1; n <= numeroInput(); ++n)
        input(n)->aggiornaRelazioni();
    for (Componente* c : figli()) {
        // Reading each table makes an edit of its cells recompute the compound.
        if (auto* t = qobject_cast<TTabInput*>(c))
            registraLettura(t);
    }
}

void EquazioneComposta::aggiornaParametri()
{
    // The base class updates the parameters first, then the kind follows them. This replaces a
    // tipoSospeso left by the command.
    VeskPanel::aggiornaParametri();
    impostaTipo(haParametri() ? tipoFunzione : tipoEquazione);
}

bool EquazioneComposta::eseguiComando(int comando, Componente* oggetto)
{
    // Only the two kind commands are handled here; every other command goes to the base class.
    if (comando != formula::comandoVariabileReale && comando != formula::comandoEquazione)
        return VeskPanel::eseguiComando(comando, oggetto);
    if (owner())
        owner()->segnalaModificaUtente();
    // tipoSospeso changes only m_tipo: impostaTipo returns before touching the outputs, so they
    // keep their kind until the next parameter update.
    impostaTipo(comando == formula::comandoVariabileReale ? tipoSospeso : tipoEquazione);
    return true;
}

bool EquazioneComposta::trascinaSopra(Componente* sorgente, QPoint punto)
{
    return trascinaRiferimento(this, sorgente, punto);
}

void EquazioneComposta::rilascia(Componente* sorgente, QPoint punto)
{
    rilasciaRiferimento(this, sorgente, punto);
}

void EquazioneComposta::impostaTipo(int tipo)
{
    // When the kind is unchanged nothing happens, so a parameter update does not retype the
    // outputs each time.
    if (tipo == m_tipo)
        return;
    m_tipo = tipo;
    if (tipo != tipoEquazione && tipo != tipoFunzione)
        return;
    const auto tipoUscite = tipo == tipoEquazione ? formula::tf_EquazioneControllata : formula::tf_funzioneControllata;
    // The outputs are found among all the children, and each one gets the controlled kind that
    // matches.
    const auto uscite = figli();
    for (Componente* c : uscite) {
        if (auto* uscita = qobject_cast<EquazioneOutput*>(c))
            uscita->setTipo(tipoUscite);
    }
}

OBJInput* EquazioneComposta::aggiungiInput(const QString& etichetta)
{
    return OBJInput::crea(owner(), this, etichetta);
}

TTabInput* EquazioneComposta::aggiungiTabella()
{
    return VeskPanel::creaFiglio<TTabInput>(owner(), this, gruppo());
}

EquazioneOutput* EquazioneComposta::aggiungiOutput(const QString& nome, const QString& descrizione)
{
    // The output is made in the compound's own computed set.
    auto* uscita = VeskPanel::creaFiglio<EquazioneOutput>(owner(), this, gruppo());
    uscita->setDescrizione(descrizione);
    if (auto* simbolo = qobject_cast<TNome*>(uscita->nome())) {
        simbolo->impostaNome(nome, QString());
        // While a document is read a symbol shows nothing until its panel is complete: a line
        // added to a stored panel (one written before the line existed) shows its name now.
        if (inCaricamento())
            simbolo->mostraNome(simbolo);
    }
    // The set listed the output under the name every new formula starts with.
    if (insiemeCalcolato* insieme = gruppo())
        insieme->ricostruisciDescrizioni();
    return uscita;
}

void EquazioneComposta::valoreUscita(int i, listaParametri* parametri, Valore& risultato)
{
    // The result is null unless the value is a one-dimensional vector that holds element i.
    // Example: a vector bounded 0..2 gives output 3 null, and a vector bounded 1..3 gives output 0
    // null.
    risultato = Valore::null();
    Valore vettore;
    // The whole vector is computed on each call, once for each output asked.
    valore(parametri, vettore);
    if (vettore.isArray() && vettore.dimensioni() == 1 && i >= vettore.limiteInferiore()
        && i <= vettore.limiteSuperiore())
        risultato = vettore.elemento(i);
}

OBJInput* EquazioneComposta::input(int n) const
{
    return nEsimoFiglio<OBJInput>(this, n);
}

int EquazioneComposta::numeroInput() const
{
    return contaFigli<OBJInput>(this);
}

void EquazioneComposta::valoreInput(listaParametri* parametri, int n, Valore& risultato) const
{
    if (OBJInput* riga = input(n))
        riga->valore(parametri, risultato);
}

TTabInput* EquazioneComposta::tabella(int n) const
{
    // Counting runs over TveskTab children, so a TveskTab that is not a TTabInput still takes a
    // number and yields null.
    return qobject_cast<TTabInput*>(nEsimoFiglio<TveskTab>(this, n));
}

EquazioneOutput* EquazioneComposta::output(int i) const
{
    // The helper counts from 1 and outputs count from 0, hence i + 1.
    return nEsimoFiglio<EquazioneOutput>(this, i + 1);
}

int EquazioneComposta::numeroOutput() const
{
    return contaFigli<EquazioneOutput>(this);
}

veskOBJ* EquazioneComposta::intestazione() const
{
    // The header is a plain container; an input line standing first in a hand-edited file is not.
    Componente* primo = figlio(0);
    // The class must match exactly, so a subclass of veskOBJ standing first is not taken for the
    // header.
    return primo && primo->metaObject() == &veskOBJ::staticMetaObject ? static_cast<veskOBJ*>(primo) : nullptr;
}

Testo* EquazioneComposta::testoTitolo() const
{
    veskOBJ* testa = intestazione();
    if (!testa)
        return nullptr;
    // The third text is tried first; otherwise the last text child, searching backward.
    if (auto* terzo = qobject_cast<Testo*>(testa->figlio(2)))
        return terzo;
    for (int i = testa->numeroFigli() - 1; i >= 0; --i) {
        if (auto* t = qobject_cast<Testo*>(testa->figlio(i)))
            return t;
    }
    return nullptr;
}

QString EquazioneComposta::titolo() const
{
    const Testo* t = testoTitolo();
    // With no header text, the stored title is returned.
    return t ? t->s() : m_titolo;
}

void EquazioneComposta::impostaTitolo(const QString& titolo)
{
    // The title is stored even with no header yet, so inserisciFigliStd writes it into the header
    // it builds.
    m_titolo = titolo;
    if (Testo* t = testoTitolo())
        t->setS(titolo);
}
