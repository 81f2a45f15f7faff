#include "formulas/TveskTab.h"

#include "formulas/RiferimentoPerTrascinamento.h"
#include "model/BarraComandi.h"
#include "model/Impaginazione.h"
#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "platform/Canvas.h"
#include "platform/StileTesto.h"
#include "model/Testo.h"

#include <algorithm>

TveskTab::TveskTab(TPannelloEsterno* owner)
    : VeskPanel(owner)
{
    SetStile(tabellaStili::voce(Stile::OrizzCentrBordo));
}

void TveskTab::inserisciComandi()
{
    if (!owner())
        return;
    for (int c : { comandoTabella, comandoAggiungiRiga, comandoTogliRiga, comandoColonna })
        owner()->barraOggetti().aggiungiComando(c, this);
}

void TveskTab::funzioneDiCalcolo(listaParametri* parametri, Valore& risultato)
{
    const int righe = numeroRighe();
    const int colonne = numeroColonne();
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
            if (r.Right >= bordoDestro)
                continue;
            canvas.muoviA(r.Right, r.Top);
            canvas.lineaA(r.Right, std::min(r.Bottom, bordoInferiore));
        }
    }
    // Each row is as tall as its cells and the blank above and below them.
    const int margini = 2 * margineCellaTabella(scala);
    int y = 0;
    for (Componente* c : figlio(0)->figli()) {
        if (auto* o = qobject_cast<veskOBJ*>(c))
            y += o->altezza() + margini;
        else if (auto* k = qobject_cast<Controllo*>(c))
            y += k->Height() + margini;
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
    case comandoTabella:
    case comandoTogliRiga:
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
    valore(parametri, tabella);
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
    const auto colonne = figli();
    for (Componente* c : colonne) {
        if (auto* col = qobject_cast<colonna*>(c))
            col->aggiungiCella();
    }
    segnaModifica(this, tutteLeModifiche);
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
