#pragma once

#include "DisegnoRegistrato.h"

// A plot's picture taken apart: the curve, the axes and the frame are drawn in the pen's
// colour, curve first, then the frame (the first closed run of four lines), then the ticks'
// marks; the grid and the zero lines in colours of their own, before them.
struct CurvaDelGrafico {
    QList<QPolygon> tratti;
    QPolygon cornice;
    // The frame's outline; the curve lies inside.
    QRect area() const { return cornice.boundingRect(); }

    explicit CurvaDelGrafico(const TracceDisegno& tracce)
    {
        if (tracce.penneLinee.isEmpty())
            return;
        const QColor colore = tracce.penneLinee.last().color();
        for (const QPolygon& p : tracce.polilinee([&](const QPen& penna) { return penna.color() == colore; })) {
            if (p.size() == 5 && p.first() == p.last()) {
                cornice = p;
                return;
            }
            tratti.append(p);
        }
    }
};
