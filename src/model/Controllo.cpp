/*
 * Gives a control a rectangle and a place in a tree of visual parents, apart from the logical
 * padre tree. Every change to the rectangle, the visual parent or the order among siblings asks
 * the owning page to lay out again. The page also keeps the set of controls without a visual
 * parent: a new control enters it and leaves it once it gets a parent. Destroying a control
 * destroys its visual children with it.
 */
#include "model/Controllo.h"

#include "model/TPannelloEsterno.h"
#include "platform/HostFinestra.h"

Controllo::Controllo(TPannelloEsterno* owner)
    : Componente(owner)
{
    impostaGenere(Genere::Controllo);
    // A new control has no visual parent yet, so the page counts it as without a window until
    // impostaGenitoreVisivo gives it one.
    if (owner)
        owner->segnaSenzaFinestra(this, true);
}

namespace {

// Documents close newest first, and the newest window is last in its parent's list.
void togliCercandoDallaFine(QList<Controllo*>& lista, const Controllo* c)
{
    const qsizetype i = lista.lastIndexOf(c);
    if (i >= 0)
        lista.removeAt(i);
}

} // namespace

Controllo::~Controllo()
{
    if (TPannelloEsterno* pagina = owner())
        pagina->segnaSenzaFinestra(this, false);
    // Child windows go with their parent window.
    const QList<Controllo*> figliVisivi = m_controlli;
    // The list is copied and cleared, and each child's parent link nulled before delete, so the
    // child's own destructor does not search and edit this list while it is being walked.
    m_controlli.clear();
    for (Controllo* c : figliVisivi) {
        c->m_genitoreVisivo = nullptr;
        delete c;
    }
    if (Controllo* genitore = m_genitoreVisivo.data())
        togliCercandoDallaFine(genitore->m_controlli, this);
    // The page has lost a control, so its layout has to be done again.
    segnaDaImpaginare();
}

void Controllo::segnaDaImpaginare()
{
    if (TPannelloEsterno* pagina = owner())
        pagina->segnaDaImpaginare();
}

void Controllo::setLeft(int v)
{
    // Moves by the difference and keeps the size: setLeft(30) on a rectangle at x 10, width 50
    // gives x 30, width 50.
    impostaGeometria(m_geometria.translated(v - Left(), 0));
}

void Controllo::setTop(int v)
{
    impostaGeometria(m_geometria.translated(0, v - Top()));
}

void Controllo::setWidth(int v)
{
    impostaGeometria(QRect(m_geometria.topLeft(), QSize(v, Height())));
}

void Controllo::setHeight(int v)
{
    impostaGeometria(QRect(m_geometria.topLeft(), QSize(Width(), v)));
}

void Controllo::impostaGeometria(const QRect& geometria)
{
    // Setting the same rectangle again asks for no new layout.
    if (geometria == m_geometria)
        return;
    m_geometria = geometria;
    segnaDaImpaginare();
}

void Controllo::impostaGenitoreVisivo(Controllo* genitore)
{
    if (genitore == m_genitoreVisivo.data())
        return;
    if (Controllo* vecchio = m_genitoreVisivo.data())
        togliCercandoDallaFine(vecchio->m_controlli, this);
    m_genitoreVisivo = genitore;
    if (genitore)
        genitore->m_controlli.append(this);
    // Joining a parent takes the control out of the page's windowless set, and a null parent puts
    // it back.
    if (TPannelloEsterno* pagina = owner())
        pagina->segnaSenzaFinestra(this, !genitore);
    segnaDaImpaginare();
}

int Controllo::indiceControllo() const
{
    const Controllo* genitore = m_genitoreVisivo.data();
    return genitore ? int(genitore->m_controlli.indexOf(this)) : -1;
}

void Controllo::spostaControllo(int i)
{
    Controllo* genitore = m_genitoreVisivo.data();
    const int da = indiceControllo();
    if (da < 0)
        return;
    // The target is clamped to the sibling list: among 4 siblings, spostaControllo(9) moves to
    // place 3 and -2 to place 0.
    genitore->m_controlli.move(da, qBound(0, i, int(genitore->m_controlli.size()) - 1));
    segnaDaImpaginare();
}

QPoint Controllo::origineNellaPagina() const
{
    QPoint origine;
    // Adds the offset of this control and of each ancestor that has a visual parent; the topmost
    // control's own position is left out, so the result is relative to it.
    for (const Controllo* c = this; c && c->genitoreVisivo(); c = c->genitoreVisivo())
        origine += c->geometria().topLeft();
    return origine;
}

void Controllo::ridisegna()
{
    ridisegnaArea(QRect(QPoint(0, 0), m_geometria.size()), true);
}

void Controllo::ridisegnaArea(const QRect& area, bool cancella)
{
    // A control without an owner is taken to be the page itself; any other control without a page
    // is not repainted.
    if (TPannelloEsterno* pagina = owner() ? owner() : qobject_cast<TPannelloEsterno*>(this))
        pagina->host().ridisegna(this, area, cancella);
}
