#include "model/Impaginazione.h"

#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "model/veskOBJ.h"
#include "platform/StileTesto.h"

#include <QPoint>

#include <algorithm>

namespace {

// Layout asks this of every panel in every cycle.
VeskPanel* comeTabella(Componente* c)
{
    VeskPanel* pannello = comePannello(c);
    return pannello && pannello->dispostoATabella() ? pannello : nullptr;
}

QSize dimensioneDi(Componente* c)
{
    if (auto* o = comeOggetto(c))
        return QSize(o->larghezza(), o->altezza());
    if (auto* k = comeControllo(c))
        return QSize(k->Width(), k->Height());
    return QSize();
}

bool eElementoDisposto(Componente* c)
{
    return comeOggetto(c) || comeControllo(c);
}

void impostaDimensione(Componente* c, int w, int h)
{
    if (auto* o = comeOggetto(c)) {
        o->setDimensioni(w, h);
    } else if (auto* k = comeControllo(c)) {
        k->setWidth(w);
        k->setHeight(h);
    }
}

// The height of row r of a table: its tallest cell in any column.
int altezzaRiga(const QList<Componente*>& colonne, int r)
{
    int altezza = 0;
    for (Componente* colonna : colonne) {
        if (Componente* cella = colonna->figlio(r))
            altezza = std::max(altezza, dimensioneDi(cella).height());
    }
    return altezza;
}

int numeroRigheTabella(const QList<Componente*>& colonne)
{
    int righe = 0;
    for (Componente* colonna : colonne)
        righe = std::max(righe, colonna->numeroFigli());
    return righe;
}

QPoint marginiCella(const Componente* tabella)
{
    const TPannelloEsterno* pagina = tabella->owner();
    return QPoint(margineCellaTabella(pagina ? pagina->scalaX() : 100), margineCellaTabella(pagina ? pagina->scalaY() : 100));
}

// A table's columns share row heights and each column takes its widest cell. Every cell keeps
// that size; the column and the row are wider and taller by a margin on each side, so that the
// grid lines run between the cells and never through them.
void misuraTabella(VeskPanel* tabella, Canvas& canvas)
{
    const QList<Componente*> colonne = tabella->figli();
    if (colonne.isEmpty())
        return;
    // A cell still has the size of its row and column from the last layout. A cell that has
    // no measure of its own (an empty list of inputs) answers that size, so it would keep
    // the width and height of another scale for good, and its row and column with it: every
    // cell is measured from nothing.
    for (Componente* colonna : colonne) {
        for (Componente* cella : colonna->figli()) {
            if (auto* o = comeOggetto(cella)) {
                o->impostaLarghezza(0);
                o->impostaAltezza(0);
            }
        }
    }
    for (Componente* colonna : colonne)
        calcolaDimensioni(colonna, canvas);
    const QPoint margini = marginiCella(tabella);

    const int righe = numeroRigheTabella(colonne);
    int altezzaTotale = 0;
    for (int r = 0; r < righe; ++r) {
        const int altezza = altezzaRiga(colonne, r);
        for (Componente* colonna : colonne) {
            Componente* cella = colonna->figlio(r);
            if (auto* o = comeOggetto(cella))
                o->impostaAltezza(altezza);
            else if (auto* k = comeControllo(cella))
                k->setHeight(altezza);
        }
        altezzaTotale += altezza + 2 * margini.y();
    }

    int larghezzaTotale = 0;
    for (Componente* colonna : colonne) {
        int larghezzaCelle = 0;
        for (Componente* cella : colonna->figli())
            larghezzaCelle = std::max(larghezzaCelle, dimensioneDi(cella).width());
        for (Componente* cella : colonna->figli()) {
            if (auto* o = comeOggetto(cella))
                o->impostaLarghezza(larghezzaCelle);
            else if (auto* k = comeControllo(cella))
                k->setWidth(larghezzaCelle);
        }
        const int larghezzaColonna = larghezzaCelle + 2 * margini.x();
        if (auto* o = comeOggetto(colonna)) {
            o->impostaLarghezza(larghezzaColonna);
            o->impostaAltezza(altezzaTotale);
        }
        larghezzaTotale += larghezzaColonna;
    }
    tabella->setWidth(larghezzaTotale);
    tabella->setHeight(altezzaTotale);
}

void sistemaIn(Componente* elemento, int x, int y)
{
    if (auto* o = comeOggetto(elemento)) {
        o->sposta(x - o->rettangolo().Left, y - o->rettangolo().Top);
    } else if (auto* k = comeControllo(elemento)) {
        k->setLeft(x);
        k->setTop(y);
    }
}

// The columns stand side by side from the left edge; each cell stands a margin inside the
// rectangle of its row and column, where the grid lines are drawn.
void disponiTabella(VeskPanel* tabella)
{
    const QList<Componente*> colonne = tabella->figli();
    const QPoint margini = marginiCella(tabella);
    const int righe = numeroRigheTabella(colonne);
    QList<int> altezze;
    altezze.reserve(righe);
    for (int r = 0; r < righe; ++r)
        altezze.append(altezzaRiga(colonne, r));

    int x = 0;
    for (Componente* colonna : colonne) {
        auto* o = comeOggetto(colonna);
        if (!o)
            break;
        sistemaIn(o, x, 0);
        int y = 0;
        for (int r = 0; r < o->numeroFigli(); ++r) {
            Componente* cella = o->figlio(r);
            sistemaIn(cella, x + margini.x(), y + margini.y());
            disponi(cella);
            y += altezze.value(r) + 2 * margini.y();
        }
        x += o->larghezza();
    }
}

enum class Portata { Tutto, SoloSegnati };

// Once measured, an element's children must be placed again.
void segnaMisurato(Componente* elemento)
{
    elemento->togliModifiche(daMisurare);
    elemento->aggiungiModifiche(daDisporre);
}

void misura(Componente* elemento, Canvas& canvas, Portata portata)
{
    // Every change to what decides a size (text, style, children, scale) marks the element and
    // the chain above it, so an element without the mark keeps the size it has.
    if (portata == Portata::SoloSegnati && !elemento->haModifica(daMisurare))
        return;
    if (VeskPanel* tabella = comeTabella(elemento)) {
        // Cells carry the width and height forced on them, not their own: measured in full.
        misuraTabella(tabella, canvas);
        segnaMisurato(tabella);
        return;
    }
    auto* pannello = comePannello(elemento);
    auto* oggetto = comeOggetto(elemento);
    if (oggetto && (oggetto->figli().isEmpty() || oggetto->mostraSegnaposto())) {
        QSize dimensione = oggetto->misura(canvas);
        if (oggetto->stile()->larghezzaFissa)
            dimensione.setWidth(oggetto->larghezza());
        if (oggetto->stile()->altezzaFissa)
            dimensione.setHeight(oggetto->altezza());
        oggetto->setDimensioni(dimensione.width(), dimensione.height());
        oggetto->togliModifiche(daMisurare);
        return;
    }
    if (!pannello && !oggetto)
        return;

    const QList<Componente*> figli = elemento->figli();
    for (Componente* figlio : figli)
        misura(figlio, canvas, portata);
    const bool inRiga = elemento->stile()->disposizione == dispostiInRiga;
    int w = 0;
    int h = 0;
    for (Componente* figlio : figli) {
        if (!eElementoDisposto(figlio))
            break;
        const QSize d = dimensioneDi(figlio);
        if (inRiga) {
            h = std::max(h, d.height());
            w += d.width();
        } else {
            w = std::max(w, d.width());
            h += d.height();
        }
    }
    if (pannello) {
        const int margine = pannello->margineInterno();
        w += 2 * margine;
        h += 2 * margine;
    }
    impostaDimensione(elemento, w, h);
    segnaMisurato(elemento);
}

void disponi(Componente* elemento, Portata portata)
{
    if (portata == Portata::SoloSegnati && !elemento->haModifica(daDisporre))
        return;
    elemento->togliModifiche(daDisporre);
    if (VeskPanel* tabella = comeTabella(elemento)) {
        disponiTabella(tabella);
        return;
    }
    auto* oggetto = comeOggetto(elemento);
    if (!oggetto && !comePannello(elemento))
        return;
    const QList<Componente*> figli = elemento->figli();
    if (figli.isEmpty() || (oggetto && oggetto->mostraSegnaposto()))
        return;
    VeskPanel* pannello = comePannello(elemento);
    const int margine = pannello ? pannello->margineInterno() : 0;
    const int bx = oggetto ? oggetto->rettangolo().Left : margine;
    const int by = oggetto ? oggetto->rettangolo().Top : margine;
    const QSize box = dimensioneDi(elemento) - QSize(2 * margine, 2 * margine);
    const bool inRiga = elemento->stile()->disposizione == dispostiInRiga;
    int cx = bx;
    int cy = by;
    for (Componente* figlio : figli) {
        if (!eElementoDisposto(figlio))
            break;
        const QSize d = dimensioneDi(figlio);
        if (inRiga) {
            switch (figlio->stile()->allineamentoVerticale) {
            case centratoInRiga: cy = by + (box.height() - d.height()) / 2; break;
            case inAlto:
            case inAltoBis: cy = by; break;
            case inBasso:
            case inBassoBis: cy = by + box.height() - d.height(); break;
            default: break;
            }
        } else {
            switch (figlio->stile()->allineamentoOrizzontale) {
            case alBordoDestro: cx = bx + box.width() - d.width(); break;
            case alBordoSinistro: cx = bx; break;
            case centratoInColonna: cx = bx - (d.width() - box.width()) / 2; break;
            default: break;
            }
        }
        // A moved object carries its whole subtree along, so a child that was not measured
        // again keeps the inner places it had.
        sistemaIn(figlio, cx, cy);
        disponi(figlio, portata);
        if (inRiga)
            cx += d.width();
        else
            cy += d.height();
    }
}

} // namespace

void calcolaDimensioni(Componente* elemento, Canvas& canvas)
{
    misura(elemento, canvas, Portata::Tutto);
}

void calcolaDimensioniSegnate(Componente* elemento, Canvas& canvas)
{
    misura(elemento, canvas, Portata::SoloSegnati);
}

int margineCellaTabella(int scala)
{
    return std::max(3, (3 * scala + 50) / 100);
}

void disponi(Componente* elemento)
{
    disponi(elemento, Portata::Tutto);
}

void disponiSegnati(Componente* elemento)
{
    disponi(elemento, Portata::SoloSegnati);
}
