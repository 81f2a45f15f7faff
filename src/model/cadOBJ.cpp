#include "model/cadOBJ.h"

#include "model/MappaDisegno.h"
#include "platform/Canvas.h"

#include <algorithm>

void Segmento::disegna(Canvas& canvas, const MappaDisegno& mappa) const
{
    const QPoint da = mappa.mappa(x1, y1);
    const QPoint a = mappa.mappa(x2, y2);
    canvas.muoviA(da.x(), da.y());
    canvas.lineaA(a.x(), a.y());
}

void Cerchio::disegna(Canvas& canvas, const MappaDisegno& mappa) const
{
    // World y grows upwards and pixel y downwards: the mapped corners are sorted again.
    const QPoint p1 = mappa.mappa(cx - r, cy - r);
    const QPoint p2 = mappa.mappa(cx + r, cy + r);
    const int sinistra = std::min(p1.x(), p2.x());
    const int alto = std::min(p1.y(), p2.y());
    const int destra = std::max(p1.x(), p2.x());
    const int basso = std::max(p1.y(), p2.y());
    // The same ray for start and end: the arc goes all the way round.
    canvas.arco(sinistra, alto, destra, basso, 10, 10, 10, 10);
}
