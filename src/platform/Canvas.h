#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPen>
#include <QPoint>
#include <QPolygon>
#include <QSize>
#include <QString>

#include <optional>

class QPainter;
class QPaintDevice;
struct classeOBJ;

// What the model draws and measures on: a pen, a font and a current position over a QPainter
// (or, for layout passes, over a paint device alone). Boxes are half-open, right and bottom
// excluded, and a line leaves out its end point, so a box's outline and a polyline along
// its edges stay inside the box and never paint a pixel twice.
//
// The font family "Symbol" is emulated: its text is mapped to Unicode and drawn and measured
// with a serif family, so no symbol font has to be installed.
class Canvas {
public:
    // Draws and measures on the painter's device. The canvas pushes its pen and font to the
    // painter whenever they change.
    explicit Canvas(QPainter* painter);
    // Measures only; drawing calls just move the current position.
    explicit Canvas(QPaintDevice* dispositivo);

    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Pen width, colour and style; font of dimensione * scalaY / 100 points (integer
    // division), the style's family and its style bits.
    void applicaStile(const classeOBJ& stile, int scalaY);

    // Width: horizontal advance; height: the font's line height (also for an empty text).
    QSize estensioneTesto(const QString& testo) const;
    // (x, y) is the top-left corner of the text's line box. The text takes the pen's colour.
    void scriviTesto(int x, int y, const QString& testo);

    void muoviA(int x, int y);
    // From the current position, which then becomes (x, y).
    void lineaA(int x, int y);
    // Lines through the points in one stroke, so a dash runs on across them; the current
    // position ends at the last point.
    void polilinea(const QPolygon& punti);
    void rettangolo(int left, int top, int right, int bottom);
    void ellisse(int left, int top, int right, int bottom);
    // Counter-clockwise from where the ray from the centre through (x3, y3) meets the ellipse
    // to where the ray through (x4, y4) does; the same ray twice gives the whole ellipse.
    void arco(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4);

    void impostaSpessorePenna(int spessore);
    void impostaColorePenna(QColor colore);
    void impostaStilePenna(Qt::PenStyle stile);
    // Points below 1 (a far zoomed-out style) become 1.
    void impostaFont(const QString& famiglia, int punti, quint8 stileFont);

    // The family as asked for ("Symbol" included); font() is the one actually used.
    QString famiglia() const { return m_famiglia; }
    // The resolution fonts are sized at: the screen's logical one, whatever the device.
    static int pixelPerPollice();
    QFont font() const;
    QPen penna() const { return m_penna; }
    // The point size last applied (after scaling).
    int punti() const { return m_punti; }
    QPoint posizione() const { return m_posizione; }
    // Null for a measuring canvas.
    QPainter* painter() const { return m_painter; }

    static bool eSymbol(const QString& famiglia);
    // Text of the "Symbol" family as the Unicode characters it shows; other families unchanged.
    static QString testoVisibile(const QString& famiglia, const QString& testo);
    // Classic pen style codes: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none.
    static Qt::PenStyle stilePennaDaCodice(quint8 codice);

private:
    void aggiornaPenna();
    const QFontMetrics& metriche() const;

    QPainter* m_painter = nullptr;
    QPaintDevice* m_dispositivo = nullptr;
    int m_dpiDispositivo = 0;
    QPen m_penna;
    mutable std::optional<QFont> m_font;
    QString m_famiglia;
    int m_punti = 0;
    quint8 m_stileFont = 0;
    // The font above as the store of extents numbers it; 0 until a text is measured in it.
    mutable quint32 m_numeroFont = 0;
    QPoint m_posizione;
    // Built on first use after a font change: layout measures every leaf, mostly in the same font.
    mutable std::optional<QFontMetrics> m_metriche;
};
