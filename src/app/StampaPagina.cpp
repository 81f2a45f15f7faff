/*
 * Prints the page on one sheet. A painter is opened on the device, the page is scaled to printer
 * resolution, resized to the printable area in printer points, passed through cicloPagina and
 * drawn clipped to that area. RipristinoPagina records the screen scales and geometry at the
 * start. It puts them back when its block ends, normally or by exception, with the printing flag
 * off and the screen scale applied again.
 */
#include "app/StampaPagina.h"

#include "app/ScalaPagina.h"
#include "model/TPannelloEsterno.h"
#include "platform/Canvas.h"
#include "stream/ErroreStream.h"
#include "view/VistaPagina.h"

#include <QPainter>
#include <QPagedPaintDevice>

#include <cmath>

namespace {

constexpr double millimetriPerPollice = 25.4;
constexpr double larghezzaStampabile = 180;
constexpr double altezzaStampabile = 250;

// The page as it was before printing, put back however printing ends.
class RipristinoPagina {
public:
    explicit RipristinoPagina(TPannelloEsterno* pagina)
        : m_pagina(pagina)
        , m_scalaX(pagina->scalaX())
        , m_scalaY(pagina->scalaY())
        , m_geometria(pagina->geometria())
    {
    }
    ~RipristinoPagina()
    {
        m_pagina->impostaStampaInCorso(false);
        m_pagina->setLeft(m_geometria.left());
        m_pagina->setTop(m_geometria.top());
        m_pagina->setWidth(m_geometria.width());
        m_pagina->setHeight(m_geometria.height());
        // Back to the zoom the user chose, laid out again for the screen.
        applicaScala(m_pagina, m_scalaX, m_scalaY);
    }
    RipristinoPagina(const RipristinoPagina&) = delete;
    RipristinoPagina& operator=(const RipristinoPagina&) = delete;

private:
    TPannelloEsterno* m_pagina;
    int m_scalaX;
    int m_scalaY;
    QRect m_geometria;
};

int millimetriInPunti(double millimetri, int puntiPerPollice)
{
    // Millimetres to device points, rounded to the nearest: 180 mm at 600 dpi is 180 × 600 / 25.4
    // ≈ 4251.97, giving 4252.
    return int(std::nearbyint(millimetri * puntiPerPollice / millimetriPerPollice));
}

} // namespace

void stampaPagina(TPannelloEsterno* pagina, QPagedPaintDevice& stampante)
{
    QPainter painter;
    if (!painter.begin(&stampante))
        throw ErroreStream(QStringLiteral("Impossibile avviare la stampa"));
    {
        // Built before the printing flag and the scale change, so it captures the screen state.
        // Its destructor runs at the block's closing brace, before painter.end().
        RipristinoPagina ripristino(pagina);
        pagina->impostaStampaInCorso(true);
        const int dpiX = stampante.logicalDpiX();
        const int dpiY = stampante.logicalDpiY();
        const int ppi = Canvas::pixelPerPollice();
        // Each axis gets its own scale, because a printer's horizontal and vertical densities can
        // differ.
        applicaScala(pagina, scalaDiStampa(dpiX, ppi), scalaDiStampa(dpiY, ppi));
        const QRect foglio(0, 0, millimetriInPunti(larghezzaStampabile, dpiX),
                           millimetriInPunti(altezzaStampabile, dpiY));
        pagina->setLeft(0);
        pagina->setTop(0);
        pagina->setWidth(foglio.width());
        pagina->setHeight(foglio.height());

        Canvas canvas(&painter);
        // The page runs its cycle on a canvas over the printer painter after it has been resized,
        // and only then is drawn.
        pagina->cicloPagina(canvas);
        // One sheet: whatever lies below the printable area is cut off.
        painter.setClipRect(foglio);
        VistaPagina::disegnaPagina(pagina, painter);
    }
    // Ending the painter is what finishes the print job. By this point the page has already been
    // restored.
    if (!painter.end())
        throw ErroreStream(QStringLiteral("Errore di stampa"));
}
