/*
 * Keeps a grid of typed columns and turns it into a value. Each column child holds a title cell at
 * index 0 and then one cell per data row. funzioneDiCalcolo gathers the data cells into a
 * two-dimensional array indexed from 1, which valoreCella reads back. Row commands reach
 * eseguiComando, which checks the row with motivoSenzaRiga, records an edit step and calls
 * inserisciRiga or togliRiga; both build on aggiungiRiga and mark what they change. rigaDi and
 * colonnaDi map any nested component back to its cell.
 */
#include "formulas/TveskTab.h"

#include "formulas/RiferimentoPerTrascinamento.h"
#include "model/AlberoOperazioni.h"
#include "model/BarraComandi.h"
#include "model/Impaginazione.h"
#include "model/PassoModifica.h"
#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "platform/Canvas.h"
#include "platform/StileTesto.h"
#include "model/Testo.h"

#include <algorithm>

namespace {

// The words of a row command that found no row to act on.
QString motivoSenzaRiga(int comando, int riga, int righe)
{
    // Below 1 means the object lies in no data row (the title, or outside the table), so both
    // inserting and removing refuse it.
    if (riga < 1)
        return QStringLiteral("seleziona una cella della riga");
    // righe counts the title row, so 2 means only one data row is left.
    if (comando == Comando::TogliRiga && righe <= 2)
        return QStringLiteral("l'ultima riga della tabella resta");
    return QString();
}

} // namespace

TveskTab::TveskTab(TPannelloEsterno* owner)
    : VeskPanel(owner)
{
    SetStile(tabellaStili::voce(Stile::OrizzCentrBordo));
}

void TveskTab::inserisciComandi()
{
    if (!owner())
        return;
    // These commands target the table itself; the row commands are added only through a selected
    // cell.
    for (int c : { comandoTabella, comandoAggiungiRiga, comandoTogliRiga, comandoColonna })
        owner()->barraOggetti().aggiungiComando(c, this);
}

void TveskTab::inserisciComandiSuOggetto(veskOBJ* oggetto)
{
    if (!owner() || rigaDi(oggetto) < 1)
        return;
    for (int c : { comandoInserisciRiga, comandoAggiungiRiga, comandoTogliRiga })
        owner()->barraOggetti().aggiungiComando(c, oggetto);
}

void TveskTab::funzioneDiCalcolo(listaParametri* parametri, Valore& risultato)
{
    const int righe = numeroRighe();
    const int colonne = numeroColonne();
    // Rows run from 1 to righe-1 because row 0 is the title: 4 rows and 3 columns give a 3×3
    // array. With no columns righe is 0, and max keeps the row count at 0.
    Valore tabella = Valore::matrice(1, std::max(righe - 1, 0), 1, colonne);
    for (int r = 1; r < righe; ++r) {
        for (int c = 1; c <= colonne; ++c) {
            // Cells that are whole formula panels leave their element empty.
            if (auto* oggetto = qobject_cast<veskOBJ*>(cella(r, c))) {
                Valore v;
                oggetto->valore(parametri, v);
                tabella.impostaElemento(r, c, v);
            }
        }
    }
    risultato = tabella;
}

void TveskTab::dopoPaint(Canvas& canvas)
{
    if (numeroColonne() == 0)
        return;
    // 100 is the scale used when the table sits on no page.
    const int scala = owner() ? owner()->scalaY() : 100;
    canvas.applicaStile(*stile(), scala);
    canvas.rettangolo(0, 0, Width() - 1, Height() - 1);
    // A rectangle's right and bottom are exclusive: the frame's last column and row of pixels
    // are these. The lines inside end on the frame instead of crossing it.
    const int bordoDestro = Width() - 2;
    const int bordoInferiore = Height() - 2;
    for (Componente* c : figli()) {
        if (auto* col = qobject_cast<colonna*>(c)) {
            const Rettangolo& r = col->rettangolo();
            // A column whose right edge reaches the frame gets no separator line of its own.
            if (r.Right >= bordoDestro)
                continue;
            canvas.muoviA(r.Right, r.Top);
            canvas.lineaA(r.Right, std::min(r.Bottom, bordoInferiore));
        }
    }
    // Each row is as tall as its cells and the blank above and below them.
    const int margini = 2 * margineCellaTabella(scala);
    int y = 0;
    // Row heights are taken from the first column's cells only.
    for (Componente* c : figlio(0)->figli()) {
        if (auto* o = qobject_cast<veskOBJ*>(c))
            y += o->altezza() + margini;
        else if (auto* k = qobject_cast<Controllo*>(c))
            y += k->Height() + margini;
        // Stopping here keeps the last row's line from being drawn over the bottom border.
        if (y >= bordoInferiore)
            break;
        canvas.muoviA(0, y);
        canvas.lineaA(bordoDestro, y);
    }
}

void TveskTab::aggiornaRelazioni()
{
    for (Componente* c : figli()) {
        if (auto* col = qobject_cast<colonna*>(c))
            col->aggiornaRelazioni();
    }
}

bool TveskTab::eseguiComando(int comando, Componente* oggetto)
{
    switch (comando) {
    case comandoAggiungiRiga:
        if (owner())
            owner()->segnalaModificaUtente();
        aggiungiRiga();
        return true;
    case comandoInserisciRiga:
    case comandoTogliRiga: {
        const int riga = rigaDi(oggetto);
        const QString motivo = motivoSenzaRiga(comando, riga, numeroRighe());
        if (!motivo.isEmpty()) {
            if (owner())
                owner()->segnalaErroreCalcolo(motivo);
            // Answers true, so the command counts as handled even though nothing changed; the
            // reason is shown instead.
            return true;
        }
        if (owner())
            owner()->segnalaModificaUtente();
        // A cell may be a whole formula of the set: its list of symbols changes with the row.
        PassoModifica passo(owner(), comando == comandoTogliRiga ? QStringLiteral("togli riga") : QStringLiteral("inserisci riga"));
        passo.tocca(this, Portata::pannello | Portata::insieme);
        if (comando == comandoInserisciRiga) {
            inserisciRiga(riga);
            return true;
        }
        const int colonnaScelta = colonnaDi(oggetto);
        // The column is read first because oggetto may be destroyed together with the row.
        // Removing row 3 of a table with 4 rows leaves 3 rows, so the selection goes to row min(3,
        // 2) = 2.
        togliRiga(riga);
        // The row that takes the place of the removed one keeps the selection in its column,
        // so that the bar offers its commands and not those of a cell that is gone.
        selezionaOggetto(qobject_cast<veskOBJ*>(cella(std::min(riga, numeroRighe() - 1), colonnaScelta)));
        return true;
    }
    case comandoColonna:
        return false;
    default:
        return VeskPanel::eseguiComando(comando, oggetto);
    }
}

bool TveskTab::trascinaSopra(Componente* sorgente, QPoint punto)
{
    return trascinaRiferimento(this, sorgente, punto);
}

void TveskTab::rilascia(Componente* sorgente, QPoint punto)
{
    rilasciaRiferimento(this, sorgente, punto);
}

void TveskTab::valoreCella(int riga, int colonna, Valore& risultato, listaParametri* parametri)
{
    // Row 0 passes this check, so the title is reached below.
    if (!cellaValida(riga, colonna)) {
        risultato = Valore::null();
        return;
    }
    if (riga == 0) {
        // The title row lies outside the value array; its cell speaks for itself.
        if (auto* titolo = qobject_cast<veskOBJ*>(cella(0, colonna)))
            titolo->valore(parametri, risultato);
        return;
    }
    Valore tabella;
    // The whole table value is requested just to pick one element from it.
    valore(parametri, tabella);
    // A row or column past the array's upper bound leaves risultato untouched.
    if (tabella.isArray() && tabella.dimensioni() == 2 && riga <= tabella.limiteSuperiore(1)
        && colonna <= tabella.limiteSuperiore(2))
        risultato = tabella.elemento(riga, colonna);
}

colonna* TveskTab::aggiungiColonna(const QString& titolo, int larghezza, colonna::tb_par tipo)
{
    auto* nuova = veskOBJ::creaFiglio<::colonna>(owner(), this);
    nuova->setTipo(tipo);
    nuova->setTitolo(titolo);
    nuova->impostaLarghezza(larghezza);
    segnaModifica(this, tutteLeModifiche);
    return nuova;
}

void TveskTab::aggiungiRiga()
{
    // Each column appends one cell of its own type, so every colonna child grows by one row.
    const auto colonne = figli();
    for (Componente* c : colonne) {
        if (auto* col = qobject_cast<colonna*>(c))
            col->aggiungiCella();
    }
    segnaModifica(this, tutteLeModifiche);
}

void TveskTab::inserisciRiga(int riga)
{
    const int righe = numeroRighe();
    aggiungiRiga();
    // righe is the count before the append, so the new cell sits at index righe. A riga of 0 or
    // past the last row leaves it there, as an appended row.
    if (riga < 1 || riga >= righe)
        return;
    for (Componente* c : figli()) {
        auto* col = qobject_cast<colonna*>(c);
        // A column whose size does not match is skipped rather than having the wrong child moved.
        if (!col || col->numeroFigli() != righe + 1)
            continue;
        // With 4 rows (the title and 3 data rows) and riga 2, the new cell moves from index 4 to
        // index 2, and former rows 2 and 3 become rows 3 and 4.
        col->figliModificabili().move(righe, riga);
        segnaModifica(col, tutteLeModifiche);
    }
}

bool TveskTab::togliRiga(int riga)
{
    // numeroRighe() <= 2 means a single data row, which must stay.
    if (riga < 1 || riga >= numeroRighe() || numeroRighe() <= 2)
        return false;
    if (TPannelloEsterno* pagina = owner()) {
        // The selection may be in the row that goes.
        pagina->impostaOggettoAttivo(nullptr);
        pagina->impostaOggettoPuntato(nullptr);
    }
    const auto colonne = figli();
    for (Componente* c : colonne) {
        auto* col = qobject_cast<colonna*>(c);
        // Only colonna children that have a cell at that row are touched.
        Componente* cellaTolta = col ? col->figlio(riga) : nullptr;
        if (!cellaTolta)
            continue;
        // A panel in a cell goes through eliminaPannello; any other component is destroyed with
        // its subtree.
        if (auto* pannello = qobject_cast<VeskPanel*>(cellaTolta))
            eliminaPannello(pannello);
        else
            distruggiAlbero(cellaTolta);
        segnaModifica(col, tutteLeModifiche);
    }
    segnaModifica(this, tutteLeModifiche);
    return true;
}

int TveskTab::rigaDi(const Componente* oggetto) const
{
    // Walks up from oggetto to the component that sits directly in one of this table's columns;
    // that component's index in the column is the row.
    for (const Componente* c = oggetto; c; c = c->padre()) {
        const Componente* sopra = c->padre();
        if (sopra && sopra->padre() == this && qobject_cast<const colonna*>(sopra)) {
            const int riga = int(sopra->figli().indexOf(const_cast<Componente*>(c)));
            // The title cell at index 0 gives 0, the same as no cell at all.
            return riga >= 1 ? riga : 0;
        }
    }
    return 0;
}

int TveskTab::colonnaDi(const Componente* oggetto) const
{
    for (const Componente* c = oggetto; c; c = c->padre()) {
        // Any ancestor that is a direct child of the table counts; child k gives column k+1.
        if (c->padre() == this)
            return int(figli().indexOf(const_cast<Componente*>(c))) + 1;
    }
    return 0;
}

void TveskTab::impostaElencoColonna(int numeroColonna, std::shared_ptr<const QStringList> elenco)
{
    if (::colonna* col = colonnaN(numeroColonna))
        col->impostaElenco(std::move(elenco));
}

int TveskTab::numeroRighe() const
{
    const Componente* prima = figlio(0);
    return prima ? prima->numeroFigli() : 0;
}

bool TveskTab::cellaValida(int riga, int colonna) const
{
    // Row 0, the title, counts as valid here; data rows run from 1 to numeroRighe()-1.
    return riga >= 0 && riga <= numeroRighe() - 1 && colonna >= 1 && colonna <= numeroColonne();
}

Componente* TveskTab::cella(int riga, int colonna) const
{
    if (!cellaValida(riga, colonna))
        return nullptr;
    return figlio(colonna - 1)->figlio(riga);
}

colonna* TveskTab::colonnaN(int numero) const
{
    return numero >= 1 ? qobject_cast<::colonna*>(figlio(numero - 1)) : nullptr;
}

bool TveskTab::trovaCella(const Componente* oggetto, int& riga, int& colonna) const
{
    const int righe = numeroRighe();
    for (int r = 1; r < righe; ++r) {
        for (int c = 1; c <= numeroColonne(); ++c) {
            // A null oggetto never matches, so the search ends with (0, 0) and false.
            if (oggetto && cella(r, c) == oggetto) {
                riga = r;
                colonna = c;
                return true;
            }
        }
    }
    riga = 0;
    colonna = 0;
    return false;
}

colonna::tb_par TveskTab::tipoColonna(int numeroColonna) const
{
    const ::colonna* col = colonnaN(numeroColonna);
    return col ? col->tipo() : colonna::tb_Testo;
}
