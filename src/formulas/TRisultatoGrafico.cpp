#include "formulas/TRisultatoGrafico.h"

#include "formulas/AssiGrafico.h"
#include "formulas/CampionamentoAdattivo.h"
#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "platform/Canvas.h"
#include "platform/StileTesto.h"

#include <cmath>
#include <exception>

namespace {

constexpr double spessoreCurvaMm = 0.25;

// Only a finite real has a place on the curve: empty, Null (a calculation that failed), a
// value that is not finite and one that is no number at all (a vector, a table, a text)
// break the curve there, rather than draw a 0 the function never had.
CampioneGrafico campione(double x, const Valore& v)
{
    if (!v.isNumero())
        return { x, 0.0, false };
    const double y = v.comeReale();
    if (!std::isfinite(y))
        return { x, 0.0, false };
    return { x, y, true };
}

// The pen the plot found, given back when it is done with its own widths and colours.
class PennaSalvata {
public:
    explicit PennaSalvata(Canvas& canvas)
        : m_canvas(canvas)
        , m_penna(canvas.penna())
    {
    }
    ~PennaSalvata() { ripristina(); }
    void ripristina()
    {
        m_canvas.impostaColorePenna(m_penna.color());
        m_canvas.impostaStilePenna(m_penna.style());
        m_canvas.impostaSpessorePenna(m_penna.width());
    }

private:
    Canvas& m_canvas;
    QPen m_penna;
};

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
    return campioniDi(m_funzione.data());
}

QList<CampioneGrafico> TRisultatoGrafico::campioniDi(VeskPanel* funzione) const
{
    if (!funzione || funzione->parametri().numero() != 1)
        return {};
    // The function's own list stays as the recalculation left it.
    listaParametri copia = funzione->parametri();
    RichiestaCampionamento richiesta;
    richiesta.xmin = copia.minimo(0);
    richiesta.xmax = copia.massimo(0);
    richiesta.puntiMinimi = m_punti;
    richiesta.puntiMassimi = qMax(puntiAdattiviMassimi, m_punti);
    // Fine enough for the whole box, the numbers' margins included: the same samples on
    // screen, in print and for vesk-cli, which lays nothing out.
    richiesta.larghezzaPixel = larghezza();
    richiesta.altezzaPixel = altezza();
    try {
        richiesta.ascisseObbligate = funzione->ascisseNotevoli(0, &copia);
    } catch (const std::exception&) {
        richiesta.ascisseObbligate.clear();
    }

    // A calculation error in one sample leaves that sample without a value, like any
    // calculation that fails; it must not end the paint.
    return campionaAdattivo(richiesta, [&](double inferiore, double superiore) {
        double x = inferiore;
        Valore v;
        try {
            funzione->valorePerIntervallo(x, &copia, v, 0, inferiore, superiore);
        } catch (const std::exception&) {
            v = Valore::null();
        }
        return campione(x, v);
    });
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
    if (punti.isEmpty())
        return;
    std::optional<RiquadroCampioni> riquadro = riquadroDi(punti);
    const int scala = owner() ? owner()->scalaY() : 100;
    PennaSalvata penna(canvas);
    // No box means no sample has a value: the frame stands alone.
    if (!riquadro) {
        canvas.impostaSpessorePenna(spessoreInMillimetri(spessoreCurvaMm, scala));
        disegnaCornice(canvas);
        return;
    }
    // The x axis spans the whole interval, also where the curve has gaps at its ends.
    riquadro->xmin = qMin(punti.first().x, punti.last().x);
    riquadro->xmax = qMax(punti.first().x, punti.last().x);

    const AssiGrafico assi(canvas, rettangolo(), *riquadro, scala);
    assi.disegnaGriglia(canvas);
    penna.ripristina();
    // Curve and axes take the colour of the pen the canvas holds, at a width in millimetres
    // so that print shows them as on screen.
    canvas.impostaSpessorePenna(spessoreInMillimetri(spessoreCurvaMm, scala));
    for (const QPolygon& tratto : tracciatoInPixel(punti, *riquadro, assi.areaTracciato())) {
        canvas.muoviA(tratto.first().x(), tratto.first().y());
        for (qsizetype i = 1; i < tratto.size(); ++i)
            canvas.lineaA(tratto.at(i).x(), tratto.at(i).y());
    }
    assi.disegnaAssi(canvas);
}
