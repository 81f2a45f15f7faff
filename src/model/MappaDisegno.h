#pragma once

#include <QPoint>
#include <QRect>

// The world extents of everything a drawing has ever shown, and the mapping that fits them
// into the drawing's frame. Extents only grow: a picture that shrinks keeps its old frame, so
// the drawing does not jump while the user edits the inputs.
class MappaDisegno {
public:
    // Grows the extents by the point scaled by 1.1 about the origin, which leaves a margin.
    void estendi(double x, double y);

    // Fits the extents into area with one scale for both axes: the largest that keeps the
    // extents' height within the area's and their width within fattoreOrizzontale of its
    // width. The extents' middle lands where fitting each axis alone would put it: vertically
    // in the middle of the area; horizontally in the middle when the extents are symmetric
    // about x = 0, otherwise shifted as the width-only fit (which scales about the origin) does.
    //
    // With riempiArea the extents as drawn (without the 1.1 about the origin) are centred in
    // the area instead, as large as both axes allow, a twentieth of the area left as a margin
    // on each side: a picture that is meant to be looked at, wherever it lies.
    void adatta(const QRect& area);
    QPoint mappa(double x, double y) const;

    double xmin = 1e10;
    double xmax = -1e10;
    double ymin = 1e10;
    double ymax = -1e10;
    double fattoreOrizzontale = 0.5;
    bool riempiArea = false;
    // The extents of the points as drawn.
    double xminDisegno = 1e10;
    double xmaxDisegno = -1e10;
    double yminDisegno = 1e10;
    double ymaxDisegno = -1e10;
    double sx = 1;
    double ox = 0;
    double sy = -1;
    double oy = 0;

private:
    void adattaRiempiendo(const QRect& area);
};
