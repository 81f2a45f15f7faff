/*
 * Renders an SVG file scaled into a square pixmap of side lato, returning the pixmap still
 * transparent when the path is empty or the renderer cannot load the file.
 */
#include "app/DisegnoSvg.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap disegnoSvg(const QString& percorso, int lato)
{
    QPixmap pixmap(lato, lato);
    pixmap.fill(Qt::transparent);
    if (percorso.isEmpty())
        return pixmap;
    QSvgRenderer svg(percorso);
    if (!svg.isValid())
        return pixmap;
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    svg.render(&p, QRectF(0, 0, lato, lato));
    return pixmap;
}
