#include "formulas/TRisultatoGrafico.h"

#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "platform/Canvas.h"
#include "platform/StileTesto.h"

#include <cmath>
#include <exception>

namespace {

// Empty and Null count as 0, like any value that is not a finite real; a value that is no
// number at all (a vector, a table, a text) is left out of the curve.
CampioneGrafico campione(double x, const Valore& v)
{
    if (v.isVuotoONull())
        return { x, 0.0, true };
    if (!v.isNumero())
        return { x, 0.0, false };
    const double y = v.comeReale();
    return { x, std::isfinite(y) ? y : 0.0, true };
}

// Labels read like results: a few significant digits, never "-0".
QString testoEtichetta(double v)
{
    const QString testo = QString::number(v, 'g', 4);
    return testo == u"-0" ? QStringLiteral("0") : testo;
}

} // namespace

TRisultatoGrafico::TRisultatoGrafico(TPannelloEsterno* owner)
    : TRisultato(owner)
{
    impostaTestoGrezzo(QString());
    SetStile(tabellaStili::voce(Stile::Grafico));
    adattaDimensioni();
}

void TRisultatoGrafico::adattaDimensioni()
{
    const int scalaX = owner() ? owner()->scalaX() : 100;
    const int scalaY = owner() ? owner()->scalaY() : 100;
    setDimensioni(m_larghezza * scalaX / 100, m_altezza * scalaY / 100);
}

void TRisultatoGrafico::setRifFunzione(VeskPanel* funzione)
{
    m_funzione = funzione;
    segnaModifica(this, daRidisegnare);
}

void TRisultatoGrafico::setNMinPunti(int n)
{
    if (n == m_punti || n < puntiMinimi || n > puntiMassimi)
        return;
    m_punti = n;
    segnaModifica(this, daRidisegnare | valoreDaRicalcolare);
}

void TRisultatoGrafico::setWgraf(int w)
{
    if (w == m_larghezza || w < 0 || w > latoMassimo)
        return;
    m_larghezza = w;
    adattaDimensioni();
}

void TRisultatoGrafico::setHGraf(int h)
{
    if (h == m_altezza || h < 0 || h > latoMassimo)
        return;
    m_altezza = h;
    adattaDimensioni();
}

QSize TRisultatoGrafico::misura(Canvas&)
{
    adattaDimensioni();
    return QSize(larghezza(), altezza());
}

QList<CampioneGrafico> TRisultatoGrafico::campioni() const
{
    QList<CampioneGrafico> punti;
    VeskPanel* funzione = m_funzione.data();
    if (!funzione || funzione->parametri().numero() != 1)
        return punti;
    // The function's own list stays as the recalculation left it.
    listaParametri copia = funzione->parametri();
    const double xmin = copia.minimo(0);
    const double xmax = copia.massimo(0);
    const double passo = (xmax - xmin) / (m_punti - 1);
    punti.reserve(m_punti);

    // A calculation error in one sample leaves that sample without a value, like any
    // calculation that fails; it must not end the paint.
    Valore v;
    try {
        copia.impostaValoreParametro(0, Valore(xmin));
        funzione->valore(&copia, v);
    } catch (const std::exception&) {
        v = Valore::null();
    }
    punti.append(campione(xmin, v));

    for (int k = 1; k < m_punti; ++k) {
        // Both ends of a window come from one expression, so each window starts exactly
        // where the one before ended.
        const double inferiore = xmin + (2 * k - 1) * passo / 2;
        const double superiore = xmin + (2 * k + 1) * passo / 2;
        double x = (inferiore + superiore) / 2;
        try {
            funzione->valorePerIntervallo(x, &copia, v, 0, inferiore, superiore);
        } catch (const std::exception&) {
            v = Valore::null();
        }
        punti.append(campione(x, v));
    }
    return punti;
}

void TRisultatoGrafico::disegna(Canvas& canvas)
{
    const QList<CampioneGrafico> punti = campioni();
    // Without a function of one variable there is nothing to show, not even the frame.
    if (punti.isEmpty())
        return;
    disegnaCampioni(canvas, punti);
}

void TRisultatoGrafico::disegnaCampioni(Canvas& canvas, const QList<CampioneGrafico>& punti) const
{
    // No box means no sample is drawn: the frame stands alone.
    const std::optional<RiquadroCampioni> riquadro = riquadroDi(punti);
    // Curve and frame take the pen the canvas holds.
    if (riquadro) {
        for (const QPolygon& tratto : tracciatoInPixel(punti, *riquadro, rettangolo())) {
            canvas.muoviA(tratto.first().x(), tratto.first().y());
            for (qsizetype i = 1; i < tratto.size(); ++i)
                canvas.lineaA(tratto.at(i).x(), tratto.at(i).y());
        }
    }
    disegnaCornice(canvas);
    if (riquadro)
        disegnaEtichette(canvas, *riquadro);
}

void TRisultatoGrafico::disegnaEtichette(Canvas& canvas, const RiquadroCampioni& riquadro) const
{
    if (!canvas.painter())
        return;
    const int scala = owner() ? owner()->scalaY() : 100;
    const classeOBJ& stile = *tabellaStili::voce(Stile::RisultatoFormula);
    canvas.impostaFont(stile.nomeFont, stile.dimensione * scala / 100, stile.stileFont);

    const QString xmin = testoEtichetta(riquadro.xmin);
    const QString xmax = testoEtichetta(riquadro.xmax);
    const QString ymin = testoEtichetta(riquadro.ymin);
    const QString ymax = testoEtichetta(riquadro.ymax);

    // x along the bottom, y up the left side; a range of one value shows it once.
    const Rettangolo& r = rettangolo();
    const int distacco = qMax(1, 3 * scala / 100);
    const int riga = canvas.estensioneTesto(xmin).height();
    if (r.altezza() < 3 * riga + 2 * distacco)
        return;
    const int sinistra = r.Left + distacco;
    const int rigaX = r.Bottom - distacco - riga;
    canvas.scriviTesto(sinistra, rigaX, xmin);
    if (xmax != xmin)
        canvas.scriviTesto(r.Right - distacco - canvas.estensioneTesto(xmax).width(), rigaX, xmax);
    canvas.scriviTesto(sinistra, rigaX - riga, ymin);
    if (ymax != ymin)
        canvas.scriviTesto(sinistra, r.Top + distacco, ymax);
}
