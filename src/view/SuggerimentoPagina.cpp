/*
 * Draws hint lines under a page's direct panels. sottoIPannelli finds the starting corner, and
 * disegnaSuggerimento paints one italic line per entry in the placeholder colour and returns the
 * rectangle they cover.
 */
#include "view/SuggerimentoPagina.h"

#include "model/Controllo.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace {

constexpr int margine = 12;

// The bottom left corner of what the page's panels cover.
QPoint sottoIPannelli(const Controllo* pagina)
{
    int sinistra = margine;
    int fondo = 0;
    for (const Controllo* c : pagina->controlli()) {
        const QRect r(c->origineNellaPagina(), c->geometria().size());
        sinistra = std::min(sinistra, r.left());
        // QRect::bottom is inclusive, so bottom() + 1 is the first row below the panel; with no
        // panels the lines start 12 pixels from the top.
        fondo = std::max(fondo, r.bottom() + 1);
    }
    return { std::max(sinistra, margine), fondo + margine };
}

} // namespace

QRect disegnaSuggerimento(QPainter& painter, const Controllo* pagina, const QStringList& righe, const QPalette& colori)
{
    if (righe.isEmpty() || !pagina)
        return {};
    // The caller's font and pen come back at restore.
    painter.save();
    QFont carattere = painter.font();
    carattere.setItalic(true);
    painter.setFont(carattere);
    painter.setPen(colori.color(QPalette::PlaceholderText));
    const QFontMetrics misure(carattere);
    QPoint punto = sottoIPannelli(pagina);
    // The union starts from an empty rectangle at the first point, so it ends as exactly the
    // bounding box of the drawn lines.
    QRect area(punto, QSize(0, 0));
    for (const QString& riga : righe) {
        const QRect r(punto, QSize(misure.horizontalAdvance(riga), misure.height()));
        painter.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, riga);
        area = area.united(r);
        // Lines step by lineSpacing, which includes leading, while each text rectangle is only one
        // font height tall.
        punto.ry() += misure.lineSpacing();
    }
    painter.restore();
    return area;
}
