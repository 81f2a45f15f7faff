#include "app/ImmaginiComandi.h"

#include "model/CodiciComando.h"

#include <QFont>
#include <QMap>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

// Every picture is drawn on a 20 × 20 grid and scaled to the button.
namespace {

using Disegno = std::function<void(QPainter&)>;

const QColor inchiostro(20, 40, 120);
const QColor rosso(190, 30, 30);
const QColor verde(20, 130, 40);
const QColor grigio(110, 110, 110);

QPen penna(const QColor& colore, qreal spessore = 1.2)
{
    return QPen(colore, spessore, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void quadratino(QPainter& p, qreal x, qreal y, qreal lato = 5)
{
    p.setPen(penna(inchiostro, 1));
    p.setBrush(QColor(230, 236, 255));
    p.drawRect(QRectF(x, y, lato, lato));
    p.setBrush(Qt::NoBrush);
}

void testo(QPainter& p, const QRectF& box, const QString& t, qreal pixel, bool corsivo = false,
           bool grassetto = false, const QColor& colore = inchiostro)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(qMax(1, qRound(pixel)));
    f.setItalic(corsivo);
    f.setBold(grassetto);
    p.setFont(f);
    p.setPen(colore);
    p.drawText(box, Qt::AlignCenter, t);
}

// Two operand boxes with a sign drawn between them by segno.
Disegno operazione(const std::function<void(QPainter&)>& segno)
{
    return [segno](QPainter& p) {
        quadratino(p, 0.5, 7, 6);
        quadratino(p, 13.5, 7, 6);
        p.setPen(penna(Qt::black, 1.8));
        segno(p);
    };
}

Disegno scritta(const QString& t, qreal pixel, bool corsivo = false, bool grassetto = false)
{
    return [=](QPainter& p) { testo(p, QRectF(0, 0, 20, 20), t, pixel, corsivo, grassetto); };
}

void assi(QPainter& p)
{
    p.setPen(penna(grigio, 1));
    p.drawLine(QPointF(2.5, 2), QPointF(2.5, 17.5));
    p.drawLine(QPointF(2.5, 17.5), QPointF(18.5, 17.5));
}

void potenza(QPainter& p, const QString& esponente)
{
    testo(p, QRectF(0, 4, 13, 15), QStringLiteral("x"), 16, true);
    testo(p, QRectF(10, 0.5, 7, 10), esponente, 10);
}

void griglia(QPainter& p, qreal larghezza)
{
    p.setPen(penna(inchiostro, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 3.5, larghezza, 13));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(1.5, 7.5), QPointF(1.5 + larghezza, 7.5));
    p.drawLine(QPointF(1.5, 12), QPointF(1.5 + larghezza, 12));
    p.drawLine(QPointF(1.5 + larghezza / 3, 3.5), QPointF(1.5 + larghezza / 3, 16.5));
    p.drawLine(QPointF(1.5 + 2 * larghezza / 3, 3.5), QPointF(1.5 + 2 * larghezza / 3, 16.5));
}

void segnoPiu(QPainter& p, QPointF centro, const QColor& colore)
{
    p.setPen(penna(colore, 2));
    p.drawLine(centro - QPointF(3, 0), centro + QPointF(3, 0));
    p.drawLine(centro - QPointF(0, 3), centro + QPointF(0, 3));
}

void segnoMeno(QPainter& p, QPointF centro, const QColor& colore)
{
    p.setPen(penna(colore, 2));
    p.drawLine(centro - QPointF(3, 0), centro + QPointF(3, 0));
}

void puntiCurva(QPainter& p, int quanti)
{
    assi(p);
    p.setPen(Qt::NoPen);
    p.setBrush(rosso);
    for (int i = 0; i < quanti; ++i) {
        const qreal x = 4 + i * 10.0 / (quanti - 1);
        const qreal y = 14 - 8 * std::sin((x - 4) / 10 * 3.14159);
        p.drawEllipse(QPointF(x, y), 1, 1);
    }
    p.setBrush(Qt::NoBrush);
}

const QMap<int, Disegno>& disegni()
{
    static const QMap<int, Disegno> tabella = [] {
        QMap<int, Disegno> t;
        // A free button: an empty grey square.
        t[Comando::PulsanteLibero] = [](QPainter& p) {
            p.setPen(QColor(150, 150, 150));
            p.setBrush(QColor(205, 205, 205));
            p.drawRect(QRectF(2.5, 2.5, 15, 15));
        };
        t[Comando::Somma] = operazione([](QPainter& p) {
            p.drawLine(QPointF(7.7, 10), QPointF(12.3, 10));
            p.drawLine(QPointF(10, 7.7), QPointF(10, 12.3));
        });
        t[Comando::Differenza] = operazione([](QPainter& p) { p.drawLine(QPointF(7.7, 10), QPointF(12.3, 10)); });
        t[Comando::Prodotto] = operazione([](QPainter& p) {
            p.drawLine(QPointF(8.2, 8.2), QPointF(11.8, 11.8));
            p.drawLine(QPointF(11.8, 8.2), QPointF(8.2, 11.8));
        });
        t[Comando::NuovaFormula] = operazione([](QPainter& p) {
            p.drawLine(QPointF(7.8, 8.6), QPointF(12.2, 8.6));
            p.drawLine(QPointF(7.8, 11.4), QPointF(12.2, 11.4));
        });
        t[Comando::Quoziente] = [](QPainter& p) {
            quadratino(p, 7, 1.5, 6);
            quadratino(p, 7, 12.5, 6);
            p.setPen(penna(Qt::black, 1.8));
            p.drawLine(QPointF(3, 10), QPointF(17, 10));
        };
        t[Comando::FunzioneTrigonometrica] = scritta(QStringLiteral("Trig"), 9, false, true);
        t[Comando::CoppiaXY] = scritta(QStringLiteral("(x,y)"), 10, true);
        t[Comando::Integrale] = [](QPainter& p) {
            testo(p, QRectF(0, 0, 9, 20), QStringLiteral("\u222B"), 17);
            testo(p, QRectF(7, 3, 13, 15), QStringLiteral("dx"), 10, true);
        };
        t[Comando::Massimo] = scritta(QStringLiteral("Max"), 10, false, true);
        t[Comando::Quadrato] = [](QPainter& p) { potenza(p, QStringLiteral("2")); };
        t[Comando::Cubo] = [](QPainter& p) { potenza(p, QStringLiteral("3")); };
        t[Comando::RadiceQuadrata] = [](QPainter& p) {
            p.setPen(penna(Qt::black, 1.2));
            const QPointF radice[] = { { 2, 11 }, { 4, 10 }, { 6.5, 17 }, { 9.5, 3 }, { 18.5, 3 } };
            p.drawPolyline(radice, 5);
            testo(p, QRectF(9, 4, 10, 15), QStringLiteral("x"), 13, true);
        };
        t[Comando::PiGreco] = scritta(QStringLiteral("\u03C0"), 17);
        const char* trigonometriche[] = { "sin", "cos", "tan", "asin", "acos", "atan" };
        for (int i = 0; i < 6; ++i) {
            const QString nome = QString::fromLatin1(trigonometriche[i]);
            t[Comando::Seno + i] = scritta(nome, nome.size() > 3 ? 9.5 : 12);
        }
        // An object that holds another: the wrapping container.
        t[Comando::Contenitore] = [](QPainter& p) {
            p.setPen(penna(inchiostro, 1.2));
            p.drawRoundedRect(QRectF(2, 4, 16, 12), 3, 3);
            quadratino(p, 7.5, 7.5);
        };
        t[Comando::VariabileReale] = scritta(QStringLiteral("x=R"), 11, true);
        t[Comando::Equazione] = scritta(QStringLiteral("x=5"), 11, true);
        // A motion law: rise, dwell, return.
        t[Comando::NuovaLeggeMoto] = [](QPainter& p) {
            assi(p);
            QPainterPath legge(QPointF(3, 16));
            legge.cubicTo(QPointF(6, 16), QPointF(5, 5), QPointF(8, 5));
            legge.lineTo(QPointF(12, 5));
            legge.cubicTo(QPointF(15, 5), QPointF(14, 16), QPointF(17.5, 16));
            p.setPen(penna(rosso, 1.4));
            p.drawPath(legge);
        };
        // A chart: a plotted line over axes.
        t[Comando::NuovoGrafico] = [](QPainter& p) {
            assi(p);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(120, 150, 220));
            p.drawRect(QRectF(4.5, 11, 3, 6.5));
            p.drawRect(QRectF(9, 6, 3, 11.5));
            p.drawRect(QRectF(13.5, 9, 3, 8.5));
            p.setBrush(Qt::NoBrush);
            p.setPen(penna(rosso, 1.2));
            const QPointF linea[] = { { 3, 13 }, { 6, 9 }, { 10.5, 4 }, { 15, 7 }, { 18, 5 } };
            p.drawPolyline(linea, 5);
        };
        // A cam with its roller and rocker.
        t[Comando::NuovaCamma] = [](QPainter& p) {
            const QPointF centro(8, 12.5);
            QPolygonF profilo;
            for (int k = 0; k < 72; ++k) {
                const double a = k * 2 * 3.14159265 / 72;
                const double alzata = std::cos(a - 3.14159265 / 2);
                const double r = 4.5 + (alzata > 0 ? 2.5 * alzata * alzata : 0);
                profilo << centro + QPointF(r * std::cos(a), -r * std::sin(a));
            }
            p.setPen(penna(inchiostro, 1.1));
            p.setBrush(QColor(200, 210, 235));
            p.drawPolygon(profilo);
            p.setBrush(Qt::white);
            p.drawEllipse(centro, 1, 1);
            p.setPen(penna(grigio, 1.8));
            p.drawLine(QPointF(8, 3.3), QPointF(18, 6.5));
            p.setPen(penna(Qt::black, 1.1));
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(8, 3.3), 2, 2);
            p.setBrush(Qt::black);
            p.drawEllipse(QPointF(18, 6.5), 0.9, 0.9);
            p.setBrush(Qt::NoBrush);
        };
        // A function block: a curve made of pieces.
        t[Comando::NuovoBloccoFunzioni] = [](QPainter& p) {
            assi(p);
            QPainterPath curva(QPointF(3, 14));
            curva.quadTo(QPointF(6, 3), QPointF(9, 9));
            curva.lineTo(QPointF(12, 12));
            curva.quadTo(QPointF(15, 15), QPointF(18, 4));
            p.setPen(penna(verde, 1.4));
            p.drawPath(curva);
        };
        // A test compound equation: a brace over two equations.
        t[Comando::NuovaProvaComp] = [](QPainter& p) {
            testo(p, QRectF(0, 0, 7, 20), QStringLiteral("{"), 19);
            p.setPen(penna(inchiostro, 1));
            p.setBrush(QColor(230, 236, 255));
            for (qreal y : { 4.5, 12.0 }) {
                p.drawRect(QRectF(7, y, 3.5, 3.5));
                p.drawRect(QRectF(15, y, 3.5, 3.5));
                p.drawLine(QPointF(11.5, y + 1), QPointF(14, y + 1));
                p.drawLine(QPointF(11.5, y + 2.5), QPointF(14, y + 2.5));
            }
            p.setBrush(Qt::NoBrush);
        };
        t[Comando::Tabella] = [](QPainter& p) { griglia(p, 17); };
        t[Comando::AggiungiRiga] = [](QPainter& p) {
            griglia(p, 12);
            segnoPiu(p, QPointF(16, 14.5), verde);
        };
        t[Comando::TogliRiga] = [](QPainter& p) {
            griglia(p, 12);
            segnoMeno(p, QPointF(16, 14.5), rosso);
        };
        t[Comando::Colonna] = [](QPainter& p) {
            griglia(p, 17);
            p.fillRect(QRectF(13.3, 4, 4.7, 12), QColor(250, 210, 120, 200));
        };
        t[Comando::RaddoppiaPunti] = [](QPainter& p) {
            puntiCurva(p, 6);
            segnoPiu(p, QPointF(16, 4), verde);
        };
        t[Comando::DimezzaPunti] = [](QPainter& p) {
            puntiCurva(p, 3);
            segnoMeno(p, QPointF(16, 4), rosso);
        };
        return t;
    }();
    return tabella;
}

} // namespace

QList<int> ImmaginiComandi::codici()
{
    return disegni().keys();
}

bool ImmaginiComandi::haImmagine(int codice)
{
    return disegni().contains(codice);
}

QPixmap ImmaginiComandi::immagine(int codice, int lato)
{
    QPixmap pixmap(lato, lato);
    pixmap.fill(Qt::transparent);
    const auto it = disegni().constFind(codice);
    if (it == disegni().cend())
        return pixmap;
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(lato / 20.0, lato / 20.0);
    it.value()(p);
    return pixmap;
}

QIcon ImmaginiComandi::icona(int codice, int lato)
{
    QIcon icona;
    icona.addPixmap(immagine(codice, lato));
    icona.addPixmap(immagine(codice, 2 * lato));
    return icona;
}
