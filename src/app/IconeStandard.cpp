#include "app/IconeStandard.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor contorno(40, 40, 40);
const QColor foglio(255, 255, 255);
const QColor blu(40, 90, 190);
const QColor rosso(200, 40, 40);
const QColor verde(30, 140, 50);
const QColor giallo(240, 200, 80);

QPen penna(const QColor& colore, qreal spessore = 1)
{
    return QPen(colore, spessore, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet with a folded corner.
void disegnaFoglio(QPainter& p, const QRectF& r)
{
    QPainterPath sagoma;
    sagoma.moveTo(r.topLeft());
    sagoma.lineTo(r.right() - 3.5, r.top());
    sagoma.lineTo(r.right(), r.top() + 3.5);
    sagoma.lineTo(r.bottomRight());
    sagoma.lineTo(r.bottomLeft());
    sagoma.closeSubpath();
    p.setPen(penna(contorno));
    p.setBrush(foglio);
    p.drawPath(sagoma);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({ QPointF(r.right() - 3.5, r.top()), QPointF(r.right() - 3.5, r.top() + 3.5),
                               QPointF(r.right(), r.top() + 3.5) }));
}

void righe(QPainter& p, const QRectF& r)
{
    p.setPen(penna(QColor(150, 150, 150)));
    for (qreal y = r.top() + 6; y < r.bottom() - 1; y += 2)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

void dischetto(QPainter& p)
{
    p.setPen(penna(contorno));
    p.setBrush(blu);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
    p.setBrush(foglio);
    p.drawRect(QRectF(4, 1.5, 8, 5));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(4, 9.5, 8, 5));
    p.setBrush(Qt::NoBrush);
}

void stampante(QPainter& p)
{
    p.setPen(penna(contorno));
    p.setBrush(foglio);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(170, 170, 170));
    p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
    p.setBrush(foglio);
    p.drawRect(QRectF(4.5, 10.5, 7, 4));
    p.setPen(penna(verde));
    p.drawPoint(QPointF(12.5, 8.5));
    p.setBrush(Qt::NoBrush);
}

void lente(QPainter& p)
{
    p.setPen(penna(contorno, 1.2));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QPointF(6.5, 6.5), 5, 5);
    p.setBrush(Qt::NoBrush);
    p.setPen(penna(QColor(120, 80, 40), 2.4));
    p.drawLine(QPointF(10.3, 10.3), QPointF(14.5, 14.5));
}

void lettera(QPainter& p, const QRectF& r, const QString& t, const QColor& colore, int pixel)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(pixel);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colore);
    p.drawText(r, Qt::AlignCenter, t);
}

void disegna(int indice, QPainter& p)
{
    switch (indice) {
    case 0:  // the program: a worksheet
        disegnaFoglio(p, QRectF(2.5, 1.5, 11, 13));
        lettera(p, QRectF(2.5, 4, 11, 10), QStringLiteral("V"), blu, 10);
        break;
    case 1:  // information
        p.setPen(Qt::NoPen);
        p.setBrush(blu);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        lettera(p, QRectF(1, 1, 14, 14), QStringLiteral("i"), foglio, 12);
        break;
    case 2:  // exit: out through the door
        p.setPen(penna(contorno));
        p.setBrush(QColor(160, 110, 60));
        p.drawRect(QRectF(1.5, 1.5, 7, 13));
        p.setBrush(Qt::NoBrush);
        p.setPen(penna(verde, 2));
        p.drawLine(QPointF(6, 8), QPointF(14, 8));
        p.drawLine(QPointF(11, 5), QPointF(14, 8));
        p.drawLine(QPointF(11, 11), QPointF(14, 8));
        break;
    case 3:  // close
        p.setPen(penna(rosso, 2.4));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        break;
    case 4:  // save as: the disk with a pencil
        dischetto(p);
        p.setPen(penna(QColor(230, 150, 30), 2.6));
        p.drawLine(QPointF(8.5, 13), QPointF(14.5, 7));
        p.setPen(penna(contorno, 1));
        p.drawLine(QPointF(7.5, 14.5), QPointF(8.5, 13));
        break;
    case 5:  // copy
        disegnaFoglio(p, QRectF(1.5, 1.5, 8, 10));
        disegnaFoglio(p, QRectF(6.5, 4.5, 8, 10));
        break;
    case 6:  // save
        dischetto(p);
        break;
    case 7:  // paste: a clipboard
        p.setPen(penna(contorno));
        p.setBrush(QColor(190, 140, 80));
        p.drawRoundedRect(QRectF(2.5, 2.5, 11, 12.5), 1, 1);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(5.5, 1.5, 5, 2.5));
        disegnaFoglio(p, QRectF(4.5, 5.5, 7, 8));
        break;
    case 8:  // print
        stampante(p);
        break;
    case 9: {  // printer set-up: the printer and a gear
        stampante(p);
        p.setPen(penna(contorno));
        p.setBrush(giallo);
        QPainterPath ruota;
        for (int k = 0; k < 8; ++k) {
            const qreal a = k * 3.14159265 / 4;
            ruota.addEllipse(QPointF(11.5 + 3.6 * std::cos(a), 11.5 + 3.6 * std::sin(a)), 1, 1);
        }
        ruota.addEllipse(QPointF(11.5, 11.5), 3.2, 3.2);
        p.drawPath(ruota.simplified());
        p.setBrush(foglio);
        p.drawEllipse(QPointF(11.5, 11.5), 1.1, 1.1);
        p.setBrush(Qt::NoBrush);
        break;
    }
    case 10: {  // open: a folder
        p.setPen(penna(contorno));
        p.setBrush(QColor(220, 170, 60));
        p.drawPolygon(QPolygonF({ QPointF(1.5, 3.5), QPointF(6, 3.5), QPointF(7.5, 5), QPointF(13.5, 5),
                                  QPointF(13.5, 13.5), QPointF(1.5, 13.5) }));
        p.setBrush(giallo);
        p.drawPolygon(QPolygonF({ QPointF(3.5, 7.5), QPointF(15, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5) }));
        p.setBrush(Qt::NoBrush);
        break;
    }
    case 11:  // new: a blank sheet
        disegnaFoglio(p, QRectF(2.5, 1.5, 11, 13));
        righe(p, QRectF(2.5, 1.5, 11, 13));
        break;
    case 12:  // zoom in
        lente(p);
        p.setPen(penna(contorno, 1.4));
        p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
        p.drawLine(QPointF(6.5, 4), QPointF(6.5, 9));
        break;
    case 13:  // zoom out
        lente(p);
        p.setPen(penna(contorno, 1.4));
        p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
        break;
    default:
        break;
    }
}

} // namespace

QPixmap IconeStandard::immagine(int indice, int lato)
{
    QPixmap pixmap(lato, lato);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(lato / 16.0, lato / 16.0);
    disegna(indice, p);
    return pixmap;
}

QIcon IconeStandard::icona(int indice)
{
    QIcon icona;
    icona.addPixmap(immagine(indice, 16));
    icona.addPixmap(immagine(indice, 32));
    return icona;
}
