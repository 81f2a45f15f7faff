#pragma once

#include "model/Rettangolo.h"

#include <QList>
#include <QPoint>
#include <QPolygon>

#include <optional>

class UnitaMostrata;

// One sample of a plotted function. A sample whose value is no number at all (a vector, a
// table) has no place on the curve: it is kept, so that the curve breaks there, but not drawn.
struct CampioneGrafico {
    double x = 0;
    double y = 0;
    bool disegnato = true;
    // The unit the function's value showed in, none for a plain number: the y axis takes it.
    const UnitaMostrata* unita = nullptr;
};

// The smallest box around the drawn samples.
struct RiquadroCampioni {
    double xmin = 0;
    double xmax = 0;
    double ymin = 0;
    double ymax = 0;
};

// None when no sample is drawn.
std::optional<RiquadroCampioni> riquadroDi(const QList<CampioneGrafico>& campioni);

// The range a plot shows for a box of samples: the box widened by 5 % of its size on every
// side. A box without width or height is taken as 1e-5 wide or high from its smaller end, so
// a flat curve lies along the bottom edge.
RiquadroCampioni riquadroVisibile(const RiquadroCampioni& riquadro);

// Function coordinates to the pixels of a rectangle: the visible range of the box of the
// samples fills the rectangle, y growing upwards.
class MappaGrafico {
public:
    MappaGrafico(const RiquadroCampioni& riquadro, const Rettangolo& area);

    // False when the box is too large for doubles (samples near the largest reals): nothing
    // sensible can be drawn then.
    bool valida() const { return m_valida; }
    // Rounded to the nearest pixel.
    QPoint inPixel(double x, double y) const;

private:
    double m_sx = 0;
    double m_sy = 0;
    double m_x0 = 0;
    double m_y0 = 0;
    double m_left = 0;
    double m_bottom = 0;
    bool m_valida = false;
};

// The drawn curve in pixels: one polyline per run of drawn samples, riquadro being their box.
QList<QPolygon> tracciatoInPixel(const QList<CampioneGrafico>& campioni, const RiquadroCampioni& riquadro,
                                 const Rettangolo& area);
