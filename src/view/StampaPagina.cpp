/*
 * Prints one page by switching it to printer scale and size, running its page cycle on the
 * printer's painter, and painting it clipped to that area. ScalaDiStampa is a scope guard for the
 * switch: its destructor runs after painter.end() on every way out, restores the screen scale and
 * geometry, and marks the components again.
 */
#include "view/StampaPagina.h"

#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "platform/Canvas.h"
#include "view/VistaPagina.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

namespace {

void segnaDaRidisporre(TPannelloEsterno* pagina)
{
    // Called on both sides of a scale change, so the components are marked after printer scale is
    // set and again after screen scale comes back.
    for (Componente* c : pagina->componenti())
        segnaModifica(c, true, true, false, false);
}

// Screen state comes back whatever happens while the printer paints.
class ScalaDiStampa {
public:
    ScalaDiStampa(TPannelloEsterno* pagina, int dpiX, int dpiY)
        : m_pagina(pagina)
        , m_geometria(pagina->geometria())
    {
        const int ppi = Canvas::pixelPerPollice();
        m_pagina->impostaStampaInCorso(true);
        // Integer division comes first: 600 dpi over 96 pixels per inch gives 6, so the scale is
        // 600.
        m_pagina->impostaScala(dpiX / ppi * 100, dpiY / ppi * 100);
        segnaDaRidisporre(m_pagina);
        m_pagina->setLeft(0);
        m_pagina->setTop(0);
        // Millimetres become printer dots: at 600 dpi, 180 × 600 / 25.4 ≈ 4251.97, which rounds to
        // 4252.
        m_pagina->setWidth(int(std::nearbyint(180 * dpiX / 25.4)));
        m_pagina->setHeight(int(std::nearbyint(250 * dpiY / 25.4)));
    }
    ~ScalaDiStampa()
    {
        m_pagina->impostaStampaInCorso(false);
        m_pagina->impostaScala(100, 100);
        m_pagina->setLeft(m_geometria.left());
        m_pagina->setTop(m_geometria.top());
        m_pagina->setWidth(m_geometria.width());
        m_pagina->setHeight(m_geometria.height());
        segnaDaRidisporre(m_pagina);
    }

private:
    TPannelloEsterno* m_pagina;
    QRect m_geometria;
};

} // namespace

bool stampaPagina(TPannelloEsterno* pagina, QPagedPaintDevice& stampante)
{
    QPainter painter;
    if (!painter.begin(&stampante))
        return false;
    // Created only after begin succeeded, so a device that cannot be painted on leaves the page as
    // it was.
    ScalaDiStampa scala(pagina, stampante.logicalDpiX(), stampante.logicalDpiY());
    Canvas canvas(&painter);
    pagina->cicloPagina(canvas);
    painter.setClipRect(QRect(QPoint(0, 0), pagina->geometria().size()));
    VistaPagina::disegnaPagina(pagina, painter);
    return painter.end();
}
