#pragma once

#include "formulas/GeometriaGrafico.h"
#include "model/Rettangolo.h"

#include <QList>
#include <QString>

class Canvas;

// Page units for a length in millimetres at the page's scale: a page unit at 100 % is a pixel
// of the fonts' resolution, and printing raises the scale to the printer's dots. At least 1.
int spessoreInMillimetri(double millimetri, int scala);

// The axes of a plot laid out in its box: the numbers of the ticks down the left side and
// along the bottom, outside the plot area, which takes the rest of the box. The ticks stand
// at round values (1, 2 or 5 times a power of ten), spaced so that their numbers never touch.
// A box too small for numbers is all plot area, with the grid but no numbers.
class AssiGrafico {
public:
    struct Tacca {
        double valore = 0;
        int pixel = 0;
        QString testo;
    };

    // riquadro: the box of the samples, x being the whole interval plotted. scala: the page's
    // scale in percent, which sizes the font, the gaps and the line widths.
    // etichettaX, etichettaY: what each axis shows ("D [mm]"), written under the x numbers at
    // the right and above the y numbers; none takes no room.
    AssiGrafico(Canvas& canvas, const Rettangolo& box, const RiquadroCampioni& riquadro, int scala,
                const QString& etichettaX = QString(), const QString& etichettaY = QString());

    // Where the curve is drawn, mapped from the box of the samples by MappaGrafico.
    const Rettangolo& areaTracciato() const { return m_area; }
    const QList<Tacca>& taccheX() const { return m_taccheX; }
    const QList<Tacca>& taccheY() const { return m_taccheY; }
    bool conNumeri() const { return m_conNumeri; }

    // Light grid lines at the ticks and the lines x = 0 and y = 0 where they fall inside.
    void disegnaGriglia(Canvas& canvas) const;
    // The plot area's outline, the ticks' marks outside it and their numbers, in the pen's colour.
    void disegnaAssi(Canvas& canvas) const;

private:
    void disponi(Canvas& canvas, const Rettangolo& box, const RiquadroCampioni& visibile);
    QList<Tacca> taccheAsse(Canvas& canvas, double da, double a, int inizio, int fine, int distanzaMinima,
                            bool orizzontale) const;

    RiquadroCampioni m_riquadro;
    Rettangolo m_box;
    Rettangolo m_area;
    QList<Tacca> m_taccheX;
    QList<Tacca> m_taccheY;
    int m_scala = 100;
    int m_distacco = 1;
    int m_riga = 0;
    bool m_conNumeri = false;
    QString m_etichettaX;
    QString m_etichettaY;
};
