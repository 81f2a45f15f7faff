#pragma once

#include <QColor>
#include <QLine>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <QString>
#include <QStringList>

// What was drawn: the lines as they reached the paint engine, the outlined rectangles, and the
// texts with their baseline points.
struct TracceDisegno {
    struct TestoDisegnato {
        QPoint base;
        QString testo;
        QColor colore;
    };

    QList<QLine> linee;
    QList<QRect> rettangoli;
    QList<TestoDisegnato> testi;

    // The lines joined where one starts at the end of the one before: a move-to opens a new
    // polyline.
    QList<QPolygon> polilinee() const
    {
        QList<QPolygon> risultato;
        for (const QLine& l : linee) {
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

// A paint device that keeps what is drawn on it instead of pixels. What a test reads here is
// what the screen, the printer or a PDF would have received.
class DisegnoRegistrato : public QPaintDevice {
public:
    TracceDisegno tracce;

    DisegnoRegistrato()
        : m_motore(this)
    {
    }
    ~DisegnoRegistrato() override = default;

    QPaintEngine* paintEngine() const override { return const_cast<Motore*>(&m_motore); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 4000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 4000 * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Motore : public QPaintEngine {
    public:
        explicit Motore(DisegnoRegistrato* registro)
            : QPaintEngine(AllFeatures)
            , m_registro(registro)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        Type type() const override { return User; }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawLines(const QLine* l, int n) override
        {
            for (int i = 0; i < n; ++i)
                m_registro->tracce.linee.append(l[i]);
        }
        void drawLines(const QLineF* l, int n) override
        {
            for (int i = 0; i < n; ++i)
                m_registro->tracce.linee.append(l[i].toLine());
        }
        void drawRects(const QRect* r, int n) override
        {
            for (int i = 0; i < n; ++i)
                m_registro->tracce.rettangoli.append(r[i]);
        }
        void drawRects(const QRectF* r, int n) override
        {
            for (int i = 0; i < n; ++i)
                m_registro->tracce.rettangoli.append(r[i].toRect());
        }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& testo) override
        {
            m_registro->tracce.testi.append({ p.toPoint(), testo.text(), state ? state->pen().color() : QColor() });
        }

    private:
        DisegnoRegistrato* m_registro;
    };

    Motore m_motore;
};
