#include "model/MappaDisegno.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double margine = 1.1;
constexpr double ampiezzaMinima = 1e-5;

double ampiezza(double massimo, double minimo)
{
    const double w = massimo - minimo;
    return std::abs(w) < ampiezzaMinima ? ampiezzaMinima : w;
}

// Far outside any window: a picture drawn before anything was extended lands off the frame
// instead of overflowing the conversion.
int pixel(double v)
{
    constexpr double limite = 1e6;
    if (!(v > -limite))
        return int(-limite);
    if (v > limite)
        return int(limite);
    return int(std::lround(v));
}

} // namespace

void MappaDisegno::estendi(double x, double y)
{
    xminDisegno = std::min(xminDisegno, x);
    xmaxDisegno = std::max(xmaxDisegno, x);
    yminDisegno = std::min(yminDisegno, y);
    ymaxDisegno = std::max(ymaxDisegno, y);
    x *= margine;
    y *= margine;
    if (x > xmax)
        xmax = x;
    if (y > ymax)
        ymax = y;
    if (x < xmin)
        xmin = x;
    if (y < ymin)
        ymin = y;
}

void MappaDisegno::adatta(const QRect& area)
{
    if (riempiArea) {
        adattaRiempiendo(area);
        return;
    }
    const double sinistra = area.left();
    const double destra = sinistra + area.width();
    const double alto = area.top();
    const double basso = alto + area.height();
    const double wx = ampiezza(xmax, xmin);
    const double wy = ampiezza(ymax, ymin);
    // The fit of each axis on its own: x centred on 0 over a share of the width, y over the
    // whole height.
    const double sxPieno = (destra - sinistra) * fattoreOrizzontale / wx;
    const double oxPieno = (sinistra * xmax - destra * xmin) / wx;
    const double syPieno = -(basso - alto) / wy;
    const double oyPieno = basso - syPieno * ymin;
    // One scale for both axes, the tighter one, so that a circle stays round; the middle of
    // the extents stays where the separate fits put it.
    const double scala = std::min(std::abs(sxPieno), std::abs(syPieno));
    const double xMedio = (xmin + xmax) / 2;
    const double yMedio = (ymin + ymax) / 2;
    sx = std::copysign(scala, sxPieno);
    sy = -scala;
    ox = sxPieno * xMedio + oxPieno - sx * xMedio;
    oy = syPieno * yMedio + oyPieno - sy * yMedio;
}

void MappaDisegno::adattaRiempiendo(const QRect& area)
{
    constexpr double margineRiempimento = 0.05;
    const double wx = ampiezza(xmaxDisegno, xminDisegno);
    const double wy = ampiezza(ymaxDisegno, yminDisegno);
    const double utile = 1 - 2 * margineRiempimento;
    const double scala = std::min(area.width() * utile / wx, area.height() * utile / wy);
    sx = scala;
    sy = -scala;
    ox = area.left() + area.width() / 2.0 - scala * (xminDisegno + xmaxDisegno) / 2;
    oy = area.top() + area.height() / 2.0 + scala * (yminDisegno + ymaxDisegno) / 2;
}

QPoint MappaDisegno::mappa(double x, double y) const
{
    return QPoint(pixel(sx * x + ox), pixel(sy * y + oy));
}
