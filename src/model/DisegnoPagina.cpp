#include "model/DisegnoPagina.h"

#include "model/ErroreStream.h"
#include "model/PagineDiStampa.h"
#include "model/ScalaPagina.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "model/veskOBJ.h"
#include "platform/Canvas.h"
#include "platform/StileTesto.h"

#include <QImage>
#include <QPainter>
#include <QPagedPaintDevice>

#include <algorithm>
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

// `area` is the band of the page being drawn, in the coordinates the control is placed in:
// controls wholly above or below it are not drawn at all, nor the objects of a panel that
// lie outside it, so a printed sheet holds no clipped-away text and printing a page costs
// what its sheets show. A control of no height still counts as one line of the page.
void disegnaControllo(Controllo* controllo, QPainter& painter, const QRect& area)
{
    const QRect posto(controllo->Left(), controllo->Top(), controllo->Width(), controllo->Height());
    const int fine = posto.top() + std::max(posto.height(), 1);
    if (posto.top() >= area.top() + area.height() || fine <= area.top())
        return;
    painter.save();
    painter.translate(posto.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), posto.size()), Qt::IntersectClip);
    const QRect areaNelControllo = area.translated(-posto.topLeft());
    if (auto* pannello = qobject_cast<VeskPanel*>(controllo)) {
        Canvas canvas(&painter);
        pannello->Paint(canvas, areaNelControllo);
    }
    const auto figli = controllo->controlli();
    for (Controllo* figlio : figli)
        disegnaControllo(figlio, painter, areaNelControllo);
    painter.restore();
}

// An object that fits on a sheet is one line; a taller one gives its children's lines (a
// table's column gives its cells, row by row). Objects stand in their panel's coordinates.
void righeDellOggetto(const veskOBJ* oggetto, int origine, int altezzaFoglio, QList<std::pair<int, int>>& righe)
{
    const Rettangolo& r = oggetto->rettangolo();
    bool spezzato = false;
    if (r.altezza() > altezzaFoglio) {
        for (Componente* figlio : oggetto->figli()) {
            if (const veskOBJ* o = comeOggetto(figlio)) {
                righeDellOggetto(o, origine, altezzaFoglio, righe);
                spezzato = true;
            }
        }
    }
    if (!spezzato)
        righe.append({ origine + r.Top, origine + r.Bottom });
}

// The lines a sheet may not break inside, in page units. A panel that fits on a sheet is one
// line; a taller one (a set holding the whole worksheet, a long table) gives the lines of its
// own objects (its list of symbols, its rows) and of the panels inside it, so sheets break
// between them rather than through one. What gives no lines is cut at the sheet's edge.
void righeDaNonSpezzare(const Controllo* controllo, int origine, int altezzaFoglio, QList<std::pair<int, int>>& righe)
{
    const int alto = origine + controllo->Top();
    const qsizetype prima = righe.size();
    if (controllo->Height() > altezzaFoglio) {
        for (Componente* figlio : controllo->figli()) {
            if (const veskOBJ* o = comeOggetto(figlio))
                righeDellOggetto(o, alto, altezzaFoglio, righe);
        }
        for (const Controllo* figlio : controllo->controlli())
            righeDaNonSpezzare(figlio, alto, altezzaFoglio, righe);
    }
    if (righe.size() == prima)
        righe.append({ alto, alto + controllo->Height() });
}

// The footer of a printed sheet in the result style: the document's name on the left, the
// sheet's number on the right.
void disegnaPiede(QPainter& painter, int scalaY, QSize foglio, const QString& nomeDocumento, int numero, int totale)
{
    Canvas canvas(&painter);
    canvas.applicaStile(*tabellaStili::voce(Stile::RisultatoFormula), scalaY);
    const QString numerazione = QStringLiteral("pagina %1 di %2").arg(numero).arg(totale);
    const QSize estensione = canvas.estensioneTesto(numerazione);
    const int y = foglio.height() - estensione.height();
    canvas.scriviTesto(0, y, nomeDocumento);
    canvas.scriviTesto(foglio.width() - estensione.width(), y, numerazione);
}

} // namespace

void disegnaPagina(TPannelloEsterno* pagina, QPainter& painter, const QRect& area)
{
    if (!pagina->stampaInCorso())
        painter.fillRect(QRect(QPoint(0, 0), pagina->geometria().size()), pagina->colore());
    // Without an area every control is drawn, also one placed beyond the page's own size.
    constexpr int ovunque = 1 << 28;
    const QRect daDisegnare = area.isNull() ? QRect(QPoint(-ovunque, -ovunque), QPoint(ovunque, ovunque)) : area;
    const auto controlli = pagina->controlli();
    for (Controllo* c : controlli)
        disegnaControllo(c, painter, daDisegnare);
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

void stampaPagina(TPannelloEsterno* pagina, QPagedPaintDevice& stampante, const QString& nomeDocumento)
{
    QPainter painter;
    if (!painter.begin(&stampante))
        throw ErroreStream(QStringLiteral("Impossibile avviare la stampa"));
    bool foglioAccettato = true;
    {
        RipristinoPagina ripristino(pagina);
        pagina->impostaStampaInCorso(true);
        const int dpiX = stampante.logicalDpiX();
        const int dpiY = stampante.logicalDpiY();
        const int ppi = Canvas::pixelPerPollice();
        applicaScala(pagina, scalaDiStampa(dpiX, ppi), scalaDiStampa(dpiY, ppi));
        const QSize foglio(millimetriInPunti(larghezzaStampabile, dpiX), millimetriInPunti(altezzaStampabile, dpiY));
        pagina->setLeft(0);
        pagina->setTop(0);
        pagina->setWidth(foglio.width());
        pagina->setHeight(foglio.height());

        Canvas canvas(&painter);
        pagina->cicloPagina(canvas);

        Canvas misura(&stampante);
        misura.applicaStile(*tabellaStili::voce(Stile::RisultatoFormula), pagina->scalaY());
        const int altezzaPiede = misura.estensioneTesto(QString()).height();
        // The footer line sits at the foot of the sheet, half a line below the drawing.
        const int altezzaDisegno = std::max(1, foglio.height() - altezzaPiede * 3 / 2);
        QList<std::pair<int, int>> righe;
        for (const Controllo* c : pagina->controlli())
            righeDaNonSpezzare(c, 0, altezzaDisegno, righe);
        const QList<int> inizi = iniziDeiFogli(righe, altezzaDisegno);

        for (qsizetype n = 0; n < inizi.size(); ++n) {
            if (n > 0 && !stampante.newPage()) {
                foglioAccettato = false;
                break;
            }
            // A sheet followed by a stretch without lines ends at its own height all the same.
            const int fine = n + 1 < inizi.size() ? inizi.at(n + 1) : inizi.at(n) + altezzaDisegno;
            const QRect striscia(0, inizi.at(n), foglio.width(), std::min(fine - inizi.at(n), altezzaDisegno));
            painter.save();
            painter.translate(0, -striscia.top());
            painter.setClipRect(striscia);
            disegnaPagina(pagina, painter, striscia);
            painter.restore();
            disegnaPiede(painter, pagina->scalaY(), foglio, nomeDocumento, int(n) + 1, int(inizi.size()));
        }
    }
    if (!painter.end() || !foglioAccettato)
        throw ErroreStream(QStringLiteral("Errore di stampa"));
}
