/*
 * Implements the base object's place in the tree (attaching, detaching, deleting children), its
 * geometry and drawing, and the walks that pass a call down to each child object. Most walks use
 * comeOggetto, which reads the kind set in the constructor, while oggettoInPunto and disegna use
 * qobject_cast. A change of parent or size marks the object for redrawing and measuring through
 * segnaModifica. Brackets are two Testo children, first and last, tracked by the conParentesi flag
 * so they are added and removed at most once.
 */
#include "model/veskOBJ.h"

#include "model/AlberoOperazioni.h"
#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "platform/Canvas.h"
#include "platform/StileTesto.h"
#include "model/Testo.h"

veskOBJ::veskOBJ(TPannelloEsterno* owner)
    : Componente(owner)
{
    // The kind comeOggetto reads; without it the fast cast would miss this object and every walk
    // using it would skip it.
    impostaGenere(Genere::OggettoMat);
    // A new object starts out needing to be measured and drawn.
    aggiungiModifiche(daRidisegnare | daMisurare);
}

veskOBJ::~veskOBJ()
{
    // Marked first, so that contenitore walks and the objects around see this one as going.
    segnaInizioDistruzione();
    if (TPannelloEsterno* pagina = owner()) {
        pagina->dimenticaSelezione(this);
        // When the whole document is going, neither the detach nor the deletion of the children is
        // done here.
        if (pagina->inDistruzioneDocumento())
            return;
    }
    Componente* p = padre();
    // A parent that is itself being destroyed is left alone.
    if (p && !p->inDistruzione())
        SetPadre(nullptr);
    cancellaFigli();
}

void veskOBJ::SetPadre(Componente* p)
{
    if (p == padre())
        return;
    // A padre inside our own subtree would close a loop that no walk up the tree could leave.
    if (p && eAntenato(this, p))
        return;
    // Both the padre left and the padre joined change size.
    if (padre()) {
        staccaDalPadre();
        segnaModifica(this, daRidisegnare | daMisurare);
    }
    impostaPadreGrezzo(p);
    if (p) {
        // Appended, so a new child goes last among its siblings.
        p->figliModificabili().append(this);
        segnaModifica(this, daRidisegnare | daMisurare);
    }
}

void veskOBJ::aggiornaRelazioni()
{
    for (Componente* c : figli()) {
        if (auto* o = comeOggetto(c))
            o->aggiornaRelazioni();
    }
}

void veskOBJ::aggiornaNomi()
{
    for (Componente* c : figli()) {
        if (auto* o = comeOggetto(c))
            o->aggiornaNomi();
    }
}

veskOBJ* veskOBJ::oggettoInPunto(QPoint punto)
{
    for (Componente* c : figli()) {
        if (auto* o = qobject_cast<veskOBJ*>(c)) {
            // Children are asked first, so the deepest selectable object under the point wins over
            // its container, and among siblings the first in order.
            if (veskOBJ* colpito = o->oggettoInPunto(punto))
                return colpito;
        }
    }
    if (selezionabile() && contiene(punto.x(), punto.y()))
        return this;
    return nullptr;
}

QSize veskOBJ::misura(Canvas&)
{
    return QSize(larghezza(), altezza());
}

void veskOBJ::sposta(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;
    m_rettangolo.Left += dx;
    m_rettangolo.Right += dx;
    m_rettangolo.Top += dy;
    m_rettangolo.Bottom += dy;
    for (Componente* c : figli()) {
        if (auto* o = comeOggetto(c))
            o->sposta(dx, dy);
    }
}

void veskOBJ::disegna(Canvas& canvas)
{
    for (Componente* c : figli()) {
        if (auto* o = qobject_cast<veskOBJ*>(c))
            o->disegna(canvas);
    }
    disegnaContornoSelezione(canvas);
}

void veskOBJ::disegnaContornoSelezione(Canvas& canvas) const
{
    TPannelloEsterno* pagina = owner();
    if (!pagina || pagina->stampaInCorso())
        return;
    if (pagina->oggettoPuntato() == this)
        disegnaCornice(canvas);
    if (pagina->oggettoAttivo() == this)
        disegnaCornice(canvas);
}

void veskOBJ::aggiornaParentesi()
{
    auto* padreOggetto = qobject_cast<veskOBJ*>(padre());
    if (!padreOggetto)
        return;
    const int p = priorita();
    // Brackets go on only when the parent binds tighter and this object has a priority at all;
    // priority 0 is never bracketed. Parent 2, child 1 gets "( )"; parent 1, child 2 loses them.
    if (padreOggetto->priorita() > p && p != 0)
        aggiungiParentesi(1);
    else
        togliParentesi();
}

void veskOBJ::valore(listaParametri*, Valore&)
{
}

void veskOBJ::setDimensioni(int w, int h)
{
    if (w == larghezza() && h == altezza())
        return;
    impostaLarghezza(w);
    impostaAltezza(h);
    segnaModifica(this, daRidisegnare | daMisurare);
}

VeskPanel* veskOBJ::contenitore() const
{
    // Every result shown after a recalculation asks this.
    Componente* corrente = const_cast<veskOBJ*>(this);
    // Climbs through object parents until a panel; a parent that is no object, is missing or is
    // being destroyed ends the walk with null.
    while (true) {
        if (VeskPanel* pannello = comePannello(corrente))
            return pannello;
        if (!comeOggetto(corrente))
            return nullptr;
        corrente = corrente->padre();
        if (!corrente || corrente->inDistruzione())
            return nullptr;
    }
}

void veskOBJ::applicaStile(Canvas& canvas) const
{
    const int scala = owner() ? owner()->scalaY() : 100;
    canvas.applicaStile(*stile(), scala);
}

void veskOBJ::disegnaCornice(Canvas& canvas) const
{
    const Rettangolo& r = m_rettangolo;
    // Inset by one pixel on every side, so the frame sits just inside the rectangle.
    canvas.muoviA(r.Left + 1, r.Top + 1);
    canvas.lineaA(r.Right - 1, r.Top + 1);
    canvas.lineaA(r.Right - 1, r.Bottom - 1);
    canvas.lineaA(r.Left + 1, r.Bottom - 1);
    canvas.lineaA(r.Left + 1, r.Top + 1);
}

void veskOBJ::lineaBordoSuperiore(Canvas& canvas) const
{
    canvas.muoviA(m_rettangolo.Left, m_rettangolo.Top);
    canvas.lineaA(m_rettangolo.Right, m_rettangolo.Top);
}

void veskOBJ::lineaBordoInferiore(Canvas& canvas) const
{
    canvas.muoviA(m_rettangolo.Left, m_rettangolo.Bottom);
    canvas.lineaA(m_rettangolo.Right, m_rettangolo.Bottom);
}

void veskOBJ::cancellaFigli()
{
    // The loop relies on each child's destructor taking it out of figli.
    while (!figli().isEmpty())
        delete figli().first();
    // With no children the object takes no room; setDimensioni marks it for measuring only if its
    // size was not already 0 by 0.
    setDimensioni(0, 0);
}

void veskOBJ::aggiungiParentesi(int tipo)
{
    if (haModifica(conParentesi))
        return;
    static const char* const coppie[][2] = { { "(", ")" }, { "[", "]" }, { "{", "}" } };
    // Kinds outside 1 to 3 fall back to round brackets.
    const int k = (tipo >= 1 && tipo <= 3) ? tipo - 1 : 0;
    Testo* apertura = Testo::creaTesto(owner(), QString::fromLatin1(coppie[k][0]), this);
    Testo::creaTesto(owner(), QString::fromLatin1(coppie[k][1]), this);
    // Both brackets were appended last; moving the opening one to index 0 leaves the closing one
    // last, the two positions togliParentesi deletes.
    spostaInPosizione(0, apertura);
    aggiungiModifiche(conParentesi);
}

void veskOBJ::togliParentesi()
{
    if (!haModifica(conParentesi))
        return;
    // With fewer than two children nothing is deleted, but the flag still goes.
    if (figli().size() >= 2) {
        Componente* ultimo = figli().last();
        delete figli().first();
        delete ultimo;
    }
    togliModifiche(conParentesi);
}
