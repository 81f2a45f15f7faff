#pragma once

class Canvas;
class MappaDisegno;

// One piece of a schematic picture, in world coordinates; a drawing panel maps it onto its
// frame. These are plain objects: they live outside the document's tree and are never stored.
class cadOBJ {
public:
    virtual ~cadOBJ() = default;
    virtual void disegna(Canvas& canvas, const MappaDisegno& mappa) const = 0;
};

class Segmento : public cadOBJ {
public:
    Segmento(double x1, double y1, double x2, double y2)
        : x1(x1), y1(y1), x2(x2), y2(y2)
    {
    }
    void disegna(Canvas& canvas, const MappaDisegno& mappa) const override;

    double x1, y1, x2, y2;
};

// Drawn through the mapping of its bounding box, so a drawing whose two axes are scaled
// differently shows it as an ellipse.
class Cerchio : public cadOBJ {
public:
    Cerchio(double cx, double cy, double r)
        : cx(cx), cy(cy), r(r)
    {
    }
    void disegna(Canvas& canvas, const MappaDisegno& mappa) const override;

    double cx, cy, r;
};
