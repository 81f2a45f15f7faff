/*
 * Builds and computes the table of values. inserisciFigliStd lays out a heading line with the
 * title, the variable's slot, the division drop-down and its number, then a line of column slots,
 * then the grid. A dropped real variable goes to impostaVariabile and a dropped function goes to
 * aggiungiColonna; each links a name slot and pulls the table into the variable's computed set.
 * funzioneDiCalcolo makes the row values from the variable's interval and the division, then fills
 * a matrix row by row with each column's function. Loaded puts back the drop-down choices and the
 * hints, which are never stored.
 */
#include "formulas/tabellaValori.h"

#include "formulas/TRisultatoTabella.h"
#include "formulas/formula.h"
#include "model/PassoModifica.h"
#include "model/SegnaModifica.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/Testo.h"
#include "model/insiemeCalcolato.h"
#include "platform/StileTesto.h"
#include "values/ErroreCalcolo.h"
#include "values/IntervalloConUnita.h"

#include <exception>

const QString tabellaValori::titolo = QStringLiteral("tabella dei valori di ");
const QString tabellaValori::segnapostoVariabile = QStringLiteral("trascina qui una variabile");
const QString tabellaValori::segnapostoColonna = QStringLiteral("trascina qui una funzione");
const QString tabellaValori::testoPasso = QStringLiteral("passo");
const QString tabellaValori::testoRighe = QStringLiteral("righe");

namespace {

// Answers an empty text for a null panel or a name that is no TNome, so messages built with it
// still read, only without a symbol.
QString simboloDi(const VeskPanel* p)
{
    auto* nome = p ? qobject_cast<TNome*>(p->nome()) : nullptr;
    return nome ? nome->simbolo() : QString();
}

// The list a column's function is evaluated with: its own parameters, the table's variable
// set at each row, any other variable at the minimum of its interval (as a drawing or
// vesk-cli eval takes them). Answers the variable's place in it, -1 where it has none.
int listaPerColonna(VeskPanel* funzione, const VeskPanel* variabile, listaParametri& lista)
{
    lista = funzione->parametri();
    for (int i = 0; i < lista.numero(); ++i) {
        parametroAttuale& p = lista.voce(i);
        // An entry without a formula keeps the bounds the copied list already holds.
        if (p.formula)
            p.formula->estremiDominio(p.minimo, p.massimo);
        p.valore = p.minimo;
    }
    // -1 when the function does not read the variable; funzioneDiCalcolo then leaves that list as
    // it is on every row.
    return lista.indiceDi(variabile);
}

} // namespace

// The one list of the two choices is shared with the drop-down, here and again in Loaded.
tabellaValori::tabellaValori(TPannelloEsterno* owner)
    : VeskPanel(owner)
    , m_scelte(std::make_shared<const QStringList>(QStringList { testoPasso, testoRighe }))
{
    SetStile(tabellaStili::voce(Stile::ColonnaTabella));
}

TRisultatoTabella* tabellaValori::griglia() const
{
    // Null when the result is missing or of another class.
    return qobject_cast<TRisultatoTabella*>(m_risultato.data());
}

veskOBJ* tabellaValori::GetOBJrisultato() const
{
    return m_risultato.data();
}

void tabellaValori::SetOBJrisultato(veskOBJ* r)
{
    // Anything other than a TRisultatoTabella leaves m_risultato null, because qobject_cast fails.
    m_risultato = qobject_cast<TRisultatoTabella*>(r);
}

void tabellaValori::inserisciFigliStd()
{
    TPannelloEsterno* pagina = owner();
    // The heading is one centred line whose children read left to right: title, variable slot, a
    // blank, the drop-down, a blank, the step.
    auto* intestazione = veskOBJ::creaFiglio<veskOBJ>(pagina, this);
    intestazione->SetStile(tabellaStili::voce(Stile::OrizzCentr));
    Testo::creaTesto(pagina, titolo, intestazione);
    m_variabile = veskOBJ::creaFiglio<nomeVar>(pagina, intestazione);
    m_variabile->impostaSegnaposto(segnapostoVariabile);
    Testo::creaTesto(pagina, QStringLiteral("   "), intestazione);
    m_divisione = veskOBJ::creaFiglio<testoListBox>(pagina, intestazione);
    // Rows is the starting division, and the number below starts at 11.
    m_divisione->setS(testoRighe);
    m_divisione->impostaElenco(m_scelte);
    Testo::creaTesto(pagina, QStringLiteral(" "), intestazione);
    m_passo = numero::creaNumero(pagina, intestazione);
    m_passo->setS(QStringLiteral("11"));

    // The line of columns starts with only the free slot.
    m_colonne = veskOBJ::creaFiglio<veskOBJ>(pagina, this);
    m_colonne->SetStile(tabellaStili::voce(Stile::OrizzCentr));
    nuovoSegnapostoColonna();
    m_risultato = veskOBJ::creaFiglio<TRisultatoTabella>(pagina, this);
}

nomeVar* tabellaValori::nuovoSegnapostoColonna()
{
    // Each column's name sits in a line of its own with the blank after it, so that taking
    // the column away takes its blank too.
    auto* voce = veskOBJ::creaFiglio<veskOBJ>(owner(), m_colonne.data());
    voce->SetStile(tabellaStili::voce(Stile::OrizzCentr));
    auto* segnaposto = veskOBJ::creaFiglio<nomeVar>(owner(), voce);
    segnaposto->impostaSegnaposto(segnapostoColonna);
    return segnaposto;
}

// A column line's name is its first child; null for a null line or for a first child that is no
// nomeVar.
nomeVar* tabellaValori::nomeDellaVoce(const Componente* voce)
{
    return voce ? qobject_cast<nomeVar*>(voce->figlio(0)) : nullptr;
}

void tabellaValori::Loaded()
{
    // Base loading comes first, so the children read from the document exist before the program's
    // extras are put back.
    VeskPanel::Loaded();
    // The choices and the hints are the program's, never stored.
    if (m_divisione)
        m_divisione->impostaElenco(m_scelte);
    // Only a slot that is unlinked and empty gets its hint, so a linked or named slot keeps its
    // text.
    if (m_variabile && !m_variabile->PTFormula() && m_variabile->nomeVuoto())
        m_variabile->impostaSegnaposto(segnapostoVariabile);
    if (m_colonne) {
        for (Componente* c : m_colonne->figli()) {
            nomeVar* nome = nomeDellaVoce(c);
            if (nome && !nome->PTFormula() && nome->nomeVuoto())
                nome->impostaSegnaposto(segnapostoColonna);
        }
    }
}

formula* tabellaValori::formulaVariabile() const
{
    // A slot linked to anything other than a real variable counts as no variable.
    auto* f = m_variabile ? qobject_cast<formula*>(m_variabile->PTFormula()) : nullptr;
    return f && f->eVariabileReale() ? f : nullptr;
}

QList<VeskPanel*> tabellaValori::funzioni() const
{
    QList<VeskPanel*> elenco;
    if (!m_colonne)
        return elenco;
    for (Componente* c : m_colonne->figli()) {
        nomeVar* nome = nomeDellaVoce(c);
        // Unlinked slots are skipped, so the free slot at the end never yields a column.
        if (nome && nome->PTFormula())
            elenco.append(nome->PTFormula());
    }
    return elenco;
}

DivisioneTabella tabellaValori::modoDivisione() const
{
    // Any text other than testoPasso, and a missing drop-down, mean rows.
    return m_divisione && m_divisione->s() == testoPasso ? DivisioneTabella::passo : DivisioneTabella::righe;
}

void tabellaValori::aggiornaRelazioni()
{
    // The variable slot and every column slot refresh their links; nothing else is visited.
    if (m_variabile)
        m_variabile->aggiornaRelazioni();
    if (m_colonne) {
        for (Componente* c : m_colonne->figli()) {
            if (nomeVar* nome = nomeDellaVoce(c))
                nome->aggiornaRelazioni();
        }
    }
}

void tabellaValori::funzioneDiCalcolo(listaParametri*, Valore& risultato)
{
    // Cleared first, so a table without a variable answers an empty value and not the previous
    // grid.
    risultato = Valore();
    formula* variabile = formulaVariabile();
    if (!variabile)
        return;
    Valore minimo;
    Valore massimo;
    // Bounds of different dimensions throw their own reason.
    if (!variabile->intervallo(minimo, massimo))
        throw ErroreCalcolo(QStringLiteral("%1 non ha un intervallo").arg(simboloDi(variabile)));
    Valore quanto;
    // The number is read without parameters; a missing number leaves quanto unset for the check
    // below.
    if (m_passo)
        m_passo->valore(nullptr, quanto);
    if (!quanto.isNumero())
        throw ErroreCalcolo(modoDivisione() == DivisioneTabella::passo ? QStringLiteral("manca il passo della tabella")
                                                                       : QStringLiteral("mancano le righe della tabella"));
    // A step goes along the interval: a plain one is in the interval's unit, like its bounds.
    if (modoDivisione() == DivisioneTabella::passo)
        quanto = argomentoNellIntervallo(minimo, quanto, testoPasso);
    // comeReale turns the count or the step into a real; ascisseTabella answers the row values, or
    // the reason they cannot be made.
    const AscisseTabella righe = ascisseTabella(minimo, massimo, modoDivisione(), quanto.comeReale());
    if (!righe.errore.isEmpty())
        throw ErroreCalcolo(righe.errore);

    const QList<VeskPanel*> colonne = funzioni();
    // One list and one variable position for each column are made before the rows, so each row
    // only overwrites the variable's entry.
    QList<listaParametri> liste(colonne.size());
    QList<int> posti(colonne.size());
    for (qsizetype c = 0; c < colonne.size(); ++c)
        posti[c] = listaPerColonna(colonne.at(c), variabile, liste[c]);

    // Rows are indexed from 1 and columns from 0, so column 0 holds the variable: with 11 rows and
    // 2 functions, rows run 1..11 and columns 0..2.
    Valore griglia = Valore::matrice(1, int(righe.ascisse.size()), 0, int(colonne.size()));
    // Row by row: the columns of one row ask for the same value of the variable, so a
    // compound whose outputs they are (a cam) computes once per row and answers the others
    // from what it remembers.
    for (int r = 1; r <= righe.ascisse.size(); ++r) {
        // The abscissa is turned back into a value of the interval, with its unit, before it fills
        // column 0 and the lists.
        const Valore x = valoreNellIntervallo(minimo, righe.ascisse.at(r - 1));
        griglia.impostaElemento(r, 0, x);
        for (qsizetype c = 0; c < colonne.size(); ++c) {
            listaParametri& lista = liste[c];
            // A column whose function does not read the variable is evaluated with the same list
            // on every row.
            if (posti.at(c) >= 0)
                lista.voce(posti.at(c)).valore = x;
            Valore cella;
            // One cell that fails shows err; its row and the other cells stay.
            try {
                // An empty list is passed as null, for a function with no parameters.
                colonne.at(c)->valore(lista.vuota() ? nullptr : &lista, cella);
            } catch (const std::exception&) {
                cella = Valore::null();
            }
            // A result that is no number, such as a vector, is also stored as null.
            griglia.impostaElemento(r, int(c) + 1, cella.isNumero() ? cella : Valore::null());
        }
    }
    risultato = griglia;
}

QString tabellaValori::impostaVariabile(formula* variabile)
{
    // A null formula also lands here, with an empty symbol in the message.
    if (!variabile || !variabile->eVariabileReale())
        return QStringLiteral("%1 non è una variabile reale").arg(simboloDi(variabile));
    if (!m_variabile)
        return QStringLiteral("la tabella non ha posto per la variabile");
    // Linking, joining the set and marking the change happen only after both checks pass.
    m_variabile->collega(this, variabile);
    entraNellInsiemeDi(variabile);
    segnaModifica(this, tutteLeModifiche);
    return QString();
}

QString tabellaValori::aggiungiColonna(VeskPanel* funzione)
{
    if (!funzione || !m_colonne)
        return QStringLiteral("la tabella non ha posto per una colonna");
    const QString nome = simboloDi(funzione);
    formula* variabile = formulaVariabile();
    // Without a variable, a function whose only parameter is bound to a formula supplies it
    // through impostaVariabile, and any refusal from there is passed on unchanged.
    if (!variabile) {
        auto* unica = funzione->parametri().numero() == 1
            ? qobject_cast<formula*>(funzione->parametri().voce(0).formula.data())
            : nullptr;
        if (!unica)
            return QStringLiteral("%1 dipende da %2 variabili: trascina prima la variabile della tabella")
                .arg(nome)
                .arg(funzione->parametri().numero());
        const QString errore = impostaVariabile(unica);
        if (!errore.isEmpty())
            return errore;
        variabile = unica;
    }
    // Checked also for a variable just taken from the function.
    if (funzione->parametri().indiceDi(variabile) < 0)
        return QStringLiteral("%1 non è una funzione di %2").arg(nome, simboloDi(variabile));
    // Duplicates are refused, so each function is at most one column.
    if (funzioni().contains(funzione))
        return QStringLiteral("%1 è già una colonna della tabella").arg(nome);

    nomeVar* posto = nullptr;
    // The loop keeps the last unlinked slot it meets.
    for (Componente* c : m_colonne->figli()) {
        nomeVar* n = nomeDellaVoce(c);
        if (n && !n->PTFormula())
            posto = n;
    }
    // A new slot is made only when every slot is already linked.
    if (!posto)
        posto = nuovoSegnapostoColonna();
    posto->collega(this, funzione);
    // The blank goes into the slot's own line, after the name, so deleting the column removes the
    // blank too.
    Testo::creaTesto(owner(), QStringLiteral("   "), posto->padre());
    // The last place stays free for the next column.
    nuovoSegnapostoColonna();
    // The table joins the variable's set, whichever set the column's function belongs to.
    entraNellInsiemeDi(variabile);
    segnaModifica(this, tutteLeModifiche);
    return QString();
}

void tabellaValori::entraNellInsiemeDi(VeskPanel* pannello)
{
    // Nothing to do without a panel, without a set, or when the table is already in that set.
    insiemeCalcolato* insieme = pannello ? pannello->gruppo() : nullptr;
    if (!insieme || insieme == gruppo())
        return;
    // The new set and the old set are both touched within one edit step before the group changes.
    PassoModifica passo(owner(), QStringLiteral("trascinamento"));
    passo.tocca(insieme, Portata::pannello | Portata::insieme);
    if (insiemeCalcolato* vecchio = gruppo())
        passo.tocca(vecchio, Portata::pannello | Portata::insieme);
    // A table the set does not list yet joins through setGruppo; one it already lists only gets
    // its group set through impostaGruppoGrezzo.
    if (insieme->indiceMembro(this) < 0)
        setGruppo(insieme);
    else
        impostaGruppoGrezzo(insieme);
}

void tabellaValori::testoModificato(veskOBJ* oggetto, const QString& testo)
{
    VeskPanel::testoModificato(oggetto, testo);
    // Only the drop-down and the step number change the rows, so only they mark the value for
    // recalculation, measuring and redrawing.
    if (oggetto == m_divisione.data() || oggetto == m_passo.data())
        segnaModifica(this, valoreDaRicalcolare | daMisurare | daRidisegnare);
}

Componente* tabellaValori::colonnaDi(Componente* oggetto) const
{
    // Walks up from the object, stopping at the table, to the child of m_colonne that holds it;
    // for a column's name slot it answers that column's line.
    for (Componente* c = oggetto; c && c != this; c = c->padre()) {
        if (c->padre() == m_colonne.data())
            return c;
    }
    return nullptr;
}

void tabellaValori::cancella(Componente* oggetto)
{
    Componente* colonna = colonnaDi(oggetto);
    // Objects outside the column lines, such as the heading, go to the base deletion.
    if (!colonna) {
        VeskPanel::cancella(oggetto);
        return;
    }
    // The free place at the end is no column: it stays.
    const nomeVar* nome = nomeDellaVoce(colonna);
    if (!nome || !nome->PTFormula())
        return;
    // The active and pointed objects are cleared first, since they may lie inside the line about
    // to be deleted.
    if (TPannelloEsterno* pagina = owner()) {
        pagina->impostaOggettoAttivo(nullptr);
        pagina->impostaOggettoPuntato(nullptr);
    }
    // The whole line goes: the name, its blank and anything else in it.
    delete colonna;
    // The line of names is measured anew, not only the grid.
    segnaModifica(m_colonne.data(), tutteLeModifiche);
}

bool tabellaValori::trascinaSopra(Componente* sorgente, QPoint punto)
{
    // The slot under the pointer is marked as pointed, or nothing when no nomeVar is there.
    if (TPannelloEsterno* pagina = owner())
        pagina->impostaOggettoPuntato(qobject_cast<nomeVar*>(oggettoInPunto(punto)));
    auto* f = qobject_cast<formula*>(sorgente);
    // Only formulas that are real variables or have parameters are accepted, and rilascia relies
    // on this answer.
    return f && (f->eVariabileReale() || f->haParametri());
}

void tabellaValori::rilascia(Componente* sorgente, QPoint punto)
{
    // The same test runs again here, so a drop that would not be accepted does nothing.
    if (!trascinaSopra(sorgente, punto))
        return;
    // A user change is signalled before the attempt, even when the drop is then refused.
    if (owner())
        owner()->segnalaModificaUtente();
    auto* f = qobject_cast<formula*>(sorgente);
    // A real variable becomes the table's variable; any other accepted formula becomes a column,
    // and a refusal text goes to the status line.
    const QString rifiuto = f->eVariabileReale() ? impostaVariabile(f) : aggiungiColonna(f);
    if (!rifiuto.isEmpty() && owner())
        owner()->segnalaErroreCalcolo(rifiuto);
}
