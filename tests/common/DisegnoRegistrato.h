#pragma once

#include <QColor>
#include <QLine>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QPainter>
#include <QPolygon>
#include <QString>
#include <QStringList>
#include <QTransform>

// What was drawn: the lines as they reached the paint engine, the outlined rectangles, and the
// texts with their baseline points.
struct TracceDisegno {
    struct TestoDisegnato {
        QPoint base;
        QString testo;
        QColor colore;
    };

    QList<QLine> linee;
    // The pen each of linee was drawn with.
    QList<QPen> penneLinee;
    QList<QRect> rettangoli;
    QList<TestoDisegnato> testi;

    // The lines joined where one starts at the end of the one before: a move-to opens a new
    // polyline.
    QList<QPolygon> polilinee() const
    {
        return polilinee([](const QPen&) { return true; });
    }

    // The same, of the lines drawn with a pen the test accepts.
    template <typename Scelta>
    QList<QPolygon> polilinee(Scelta scelta) const
    {
        QList<QPolygon> risultato;
        for (qsizetype i = 0; i < linee.size(); ++i) {
            if (!scelta(penneLinee.value(i)))
                continue;
            const QLine& l = linee.at(i);
            if (risultato.isEmpty() || risultato.last().last() != l.p1())
                risultato.append(QPolygon({ l.p1() }));
            risultato.last().append(l.p2());
        }
        return risultato;
    }

    QStringList soloTesti() const
    {
        QStringList t;
        for (const TestoDisegnato& d : testi)
            t << d.testo;
        return t;
    }
};

// A paint engine that keeps what reaches it in the traces it is pointed at, in the painter's
// coordinates of the moment or, when asked, in the device's.
class MotoreRegistrato : public QPaintEngine {
public:
    // The painter's translations and scales applied, as a sheet of paper would receive them.
    bool nelDispositivo = false;

    explicit MotoreRegistrato(TracceDisegno* tracce)
        : QPaintEngine(AllFeatures)
        , m_tracce(tracce)
    {
    }
    void registraIn(TracceDisegno* tracce) { m_tracce = tracce; }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& stato) override
    {
        if (stato.state() & DirtyTransform)
            m_trasformazione = stato.transform();
    }
    Type type() const override { return User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawLines(const QLine* l, int n) override
    {
        for (int i = 0; i < n; ++i) {
            m_tracce->linee.append(inUscita(l[i]));
            m_tracce->penneLinee.append(state ? state->pen() : QPen());
        }
    }
    void drawLines(const QLineF* l, int n) override
    {
        for (int i = 0; i < n; ++i) {
            m_tracce->linee.append(inUscita(l[i].toLine()));
            m_tracce->penneLinee.append(state ? state->pen() : QPen());
        }
    }
    void drawRects(const QRect* r, int n) override
    {
        for (int i = 0; i < n; ++i)
            m_tracce->rettangoli.append(nelDispositivo ? m_trasformazione.mapRect(r[i]) : r[i]);
    }
    void drawRects(const QRectF* r, int n) override
    {
        for (int i = 0; i < n; ++i)
            m_tracce->rettangoli.append(nelDispositivo ? m_trasformazione.mapRect(r[i].toRect()) : r[i].toRect());
    }
    // A polyline is kept as its lines, as if drawn one by one.
    void drawPolygon(const QPointF* p, int n, PolygonDrawMode modo) override
    {
        for (int i = 1; modo == PolylineMode && i < n; ++i) {
            m_tracce->linee.append(inUscita(QLineF(p[i - 1], p[i]).toLine()));
            m_tracce->penneLinee.append(state ? state->pen() : QPen());
        }
    }
    void drawPolygon(const QPoint* p, int n, PolygonDrawMode modo) override
    {
        for (int i = 1; modo == PolylineMode && i < n; ++i) {
            m_tracce->linee.append(inUscita(QLine(p[i - 1], p[i])));
            m_tracce->penneLinee.append(state ? state->pen() : QPen());
        }
    }
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& testo) override
    {
        m_tracce->testi.append({ nelDispositivo ? m_trasformazione.map(p).toPoint() : p.toPoint(), testo.text(),
                                 state ? state->pen().color() : QColor() });
    }

private:
    QLine inUscita(const QLine& l) const { return nelDispositivo ? m_trasformazione.map(l) : l; }

    TracceDisegno* m_tracce;
    QTransform m_trasformazione;
};

// The metrics of a 4000 × 4000 pixel device at 96 dots per inch.
inline int metricaRegistrata(QPaintDevice::PaintDeviceMetric m)
{
    switch (m) {
    case QPaintDevice::PdmWidth:
    case QPaintDevice::PdmHeight:
        return 4000;
    case QPaintDevice::PdmWidthMM:
    case QPaintDevice::PdmHeightMM:
        return 4000 * 254 / 960;
    case QPaintDevice::PdmDpiX:
    case QPaintDevice::PdmDpiY:
    case QPaintDevice::PdmPhysicalDpiX:
    case QPaintDevice::PdmPhysicalDpiY:
        return 96;
    case QPaintDevice::PdmDepth:
        return 32;
    case QPaintDevice::PdmNumColors:
        return 1 << 24;
    case QPaintDevice::PdmDevicePixelRatio:
        return 1;
    case QPaintDevice::PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return 0;
    }
}

// A paint device that keeps what is drawn on it instead of pixels. What a test reads here is
// what the screen, the printer or a PDF would have received.
class DisegnoRegistrato : public QPaintDevice {
public:
    TracceDisegno tracce;

    void registraNelDispositivo() { m_motore.nelDispositivo = true; }

    DisegnoRegistrato()
        : m_motore(&tracce)
    {
    }
    ~DisegnoRegistrato() override = default;

    QPaintEngine* paintEngine() const override { return const_cast<MotoreRegistrato*>(&m_motore); }

protected:
    int metric(PaintDeviceMetric m) const override { return metricaRegistrata(m); }

private:
    MotoreRegistrato m_motore;
};
