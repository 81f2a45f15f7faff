#include "model/DisegnoPagina.h"

#include "model/ErroreStream.h"
#include "model/ScalaPagina.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "platform/Canvas.h"

#include <QImage>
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
    return int(std::nearbyint(millimetri * puntiPerPollice / millimetriPerPollice));
}

void disegnaControllo(Controllo* controllo, QPainter& painter)
{
    painter.save();
    painter.translate(controllo->Left(), controllo->Top());
    painter.setClipRect(QRect(0, 0, controllo->Width(), controllo->Height()), Qt::IntersectClip);
    if (auto* pannello = qobject_cast<VeskPanel*>(controllo)) {
        Canvas canvas(&painter);
        pannello->Paint(canvas);
    }
    const auto figli = controllo->controlli();
    for (Controllo* figlio : figli)
        disegnaControllo(figlio, painter);
    painter.restore();
}

} // namespace

void disegnaPagina(TPannelloEsterno* pagina, QPainter& painter)
{
    if (!pagina->stampaInCorso())
        painter.fillRect(QRect(QPoint(0, 0), pagina->geometria().size()), pagina->colore());
    const auto controlli = pagina->controlli();
    for (Controllo* c : controlli)
        disegnaControllo(c, painter);
}

QImage immagineDellaPagina(TPannelloEsterno* pagina)
{
    const QSize dimensione = pagina->estensioneDisegno().expandedTo(QSize(1, 1));
    pagina->setWidth(dimensione.width());
    pagina->setHeight(dimensione.height());
    QImage immagine(dimensione, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    QPainter painter(&immagine);
    disegnaPagina(pagina, painter);
    return immagine;
}

void stampaPagina(TPannelloEsterno* pagina, QPagedPaintDevice& stampante)
{
    QPainter painter;
    if (!painter.begin(&stampante))
        throw ErroreStream(QStringLiteral("Impossibile avviare la stampa"));
    {
        RipristinoPagina ripristino(pagina);
        pagina->impostaStampaInCorso(true);
        const int dpiX = stampante.logicalDpiX();
        const int dpiY = stampante.logicalDpiY();
        const int ppi = Canvas::pixelPerPollice();
        applicaScala(pagina, scalaDiStampa(dpiX, ppi), scalaDiStampa(dpiY, ppi));
        const QRect foglio(0, 0, millimetriInPunti(larghezzaStampabile, dpiX),
                           millimetriInPunti(altezzaStampabile, dpiY));
        pagina->setLeft(0);
        pagina->setTop(0);
        pagina->setWidth(foglio.width());
        pagina->setHeight(foglio.height());

        Canvas canvas(&painter);
        pagina->cicloPagina(canvas);
        // One sheet: whatever lies below the printable area is cut off.
        painter.setClipRect(foglio);
        disegnaPagina(pagina, painter);
    }
    if (!painter.end())
        throw ErroreStream(QStringLiteral("Errore di stampa"));
}
