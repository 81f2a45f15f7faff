/*
 * Holds a panel's picture as owned primitives and widens the shared MappaDisegno's extents as each
 * one is added. The panel is held through a QPointer, so pannello reads null once it is destroyed.
 */
#include "model/simbolo.h"

#include "model/MappaDisegno.h"
#include "model/VeskPanel.h"

simbolo::simbolo(MappaDisegno& disegno)
    : m_disegno(disegno)
{
}

VeskPanel* simbolo::pannello() const
{
    return m_pannello.data();
}

void simbolo::collegaPannello(VeskPanel* p)
{
    m_pannello = p;
}

void simbolo::svuota()
{
    // Only the primitives go: the extents already grown in the drawing stay as they were.
    m_primitive.clear();
}

void simbolo::aggiungiSegmento(QPointF p1, QPointF p2)
{
    m_primitive.push_back(std::make_unique<Segmento>(p1.x(), p1.y(), p2.x(), p2.y()));
    m_disegno.estendi(p1.x(), p1.y());
    m_disegno.estendi(p2.x(), p2.y());
}

void simbolo::aggiungiCerchio(QPointF centro, double r)
{
    m_primitive.push_back(std::make_unique<Cerchio>(centro.x(), centro.y(), r));
    // The circle's bounding square, corner to corner.
    m_disegno.estendi(centro.x() - r, centro.y() - r);
    m_disegno.estendi(centro.x() + r, centro.y() + r);
}

void simbolo::riempiCornice()
{
    m_disegno.riempiArea = true;
}

void simbolo::disegna(Canvas& canvas, const MappaDisegno& mappa) const
{
    for (const auto& p : m_primitive)
        p->disegna(canvas, mappa);
}
