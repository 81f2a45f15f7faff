#include "formulas/GeometriaGrafico.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double margine = 0.05;
constexpr double ampiezzaMinima = 1e-5;
// Far outside any page, yet far from the ends of int: a coordinate never overflows.
constexpr double pixelEstremo = 1 << 24;

int arrotonda(double v)
{
    return int(std::lround(std::clamp(v, -pixelEstremo, pixelEstremo)));
}

} // namespace

std::optional<RiquadroCampioni> riquadroDi(const QList<CampioneGrafico>& campioni)
{
    std::optional<RiquadroCampioni> r;
    for (const CampioneGrafico& c : campioni) {
        if (!c.disegnato)
            continue;
        if (!r) {
            r = RiquadroCampioni { c.x, c.x, c.y, c.y };
            continue;
        }
        if (c.x > r->xmax)
            r->xmax = c.x;
        if (c.x < r->xmin)
            r->xmin = c.x;
        if (c.y > r->ymax)
            r->ymax = c.y;
        if (c.y < r->ymin)
            r->ymin = c.y;
    }
    return r;
}

RiquadroCampioni riquadroVisibile(const RiquadroCampioni& riquadro)
{
    const double dx = std::abs(riquadro.xmax - riquadro.xmin) * margine;
    const double dy = std::abs(riquadro.ymax - riquadro.ymin) * margine;
    RiquadroCampioni v { riquadro.xmin - dx, riquadro.xmax + dx, riquadro.ymin - dy, riquadro.ymax + dy };
    if (std::abs(v.xmax - v.xmin) < ampiezzaMinima)
        v.xmax = v.xmin + ampiezzaMinima;
    if (std::abs(v.ymax - v.ymin) < ampiezzaMinima)
        v.ymax = v.ymin + ampiezzaMinima;
    return v;
}

MappaGrafico::MappaGrafico(const RiquadroCampioni& riquadro, const Rettangolo& area)
{
    const RiquadroCampioni v = riquadroVisibile(riquadro);
    // Far from zero the widened end may round back onto the other: the width holds.
    double wx = v.xmax - v.xmin;
    double wy = v.ymax - v.ymin;
    if (std::abs(wx) < ampiezzaMinima)
        wx = ampiezzaMinima;
    if (std::abs(wy) < ampiezzaMinima)
        wy = ampiezzaMinima;

    // xmin maps to the left edge and ymin to the bottom edge, also when the width was
    // widened to the minimum; offsets from the box's corner keep the precision of samples far
    // from zero.
    m_sx = (area.Right - area.Left) / wx;
    m_sy = (area.Top - area.Bottom) / wy;
    m_x0 = v.xmin;
    m_y0 = v.ymin;
    m_left = area.Left;
    m_bottom = area.Bottom;
    m_valida = std::isfinite(m_sx) && std::isfinite(m_sy) && std::isfinite(m_x0) && std::isfinite(m_y0);
}

QPoint MappaGrafico::inPixel(double x, double y) const
{
    return QPoint(arrotonda(m_left + m_sx * (x - m_x0)), arrotonda(m_bottom + m_sy * (y - m_y0)));
}

QList<QPolygon> tracciatoInPixel(const QList<CampioneGrafico>& campioni, const RiquadroCampioni& riquadro,
                                 const Rettangolo& area)
{
    QList<QPolygon> tratti;
    const MappaGrafico mappa(riquadro, area);
    if (!mappa.valida())
        return tratti;
    bool aperto = false;
    for (const CampioneGrafico& c : campioni) {
        if (!c.disegnato) {
            aperto = false;
            continue;
        }
        if (!aperto)
            tratti.append(QPolygon());
        tratti.last().append(mappa.inPixel(c.x, c.y));
        aperto = true;
    }
    return tratti;
}
