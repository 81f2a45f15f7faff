#include "formulas/TRisultatoGrafico.h"

#include "formulas/AssiGrafico.h"
#include "formulas/CampionamentoAdattivo.h"
#include "formulas/LegendaGrafico.h"
#include "formulas/UnitaAssiGrafico.h"
#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "platform/Canvas.h"
#include "platform/StileTesto.h"
#include "unita/LetturaUnita.h"
#include "values/UnitaMostrata.h"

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
    return { x, y, true, v.unita() };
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

void TRisultatoGrafico::impostaCurveAggiunte(const QList<VeskPanel*>& funzioni)
{
    QList<QPointer<VeskPanel>> nuove(funzioni.begin(), funzioni.end());
    if (nuove == m_curveAggiunte)
        return;
    m_curveAggiunte = std::move(nuove);
    segnaModifica(this, daRidisegnare);
}

bool TRisultatoGrafico::stessoParametro(const VeskPanel* funzione, const VeskPanel* altra)
{
    if (!funzione || !altra || funzione->parametri().numero() != 1 || altra->parametri().numero() != 1)
        return false;
    const VeskPanel* variabile = funzione->parametri().voce(0).formula.data();
    return variabile && variabile == altra->parametri().voce(0).formula.data();
}

QList<VeskPanel*> TRisultatoGrafico::funzioni() const
{
    VeskPanel* prima = m_funzione.data();
    if (!prima || prima->parametri().numero() != 1)
        return {};
    QList<VeskPanel*> tutte { prima };
    // A function whose variable changed since it was added stays named in the graph but
    // is not drawn against an axis that is not its own.
    for (const QPointer<VeskPanel>& f : m_curveAggiunte) {
        if (stessoParametro(prima, f.data()))
            tutte.append(f.data());
    }
    return tutte;
}

QList<CampioneGrafico> TRisultatoGrafico::campioni() const
{
    return campioniDi(m_funzione.data());
}

QList<CampioneGrafico> TRisultatoGrafico::campioniDi(VeskPanel* funzione) const
{
    if (!funzione || funzione->parametri().numero() != 1)
        return {};
    const listaParametri& parametri = funzione->parametri();
    return campioniTra(funzione, parametri.minimo(0), parametri.massimo(0));
}

QList<QList<CampioneGrafico>> TRisultatoGrafico::campioniCurve() const
{
    const QList<VeskPanel*> tutte = funzioni();
    if (tutte.isEmpty())
        return {};
    const listaParametri& parametri = tutte.first()->parametri();
    const double xmin = parametri.minimo(0);
    const double xmax = parametri.massimo(0);
    QList<QList<CampioneGrafico>> curve;
    for (VeskPanel* f : tutte)
        curve.append(campioniTra(f, xmin, xmax));
    return curve;
}

QList<CampioneGrafico> TRisultatoGrafico::campioniTra(VeskPanel* funzione, double xmin, double xmax) const
{
    if (!funzione || funzione->parametri().numero() != 1)
        return {};
    // The function's own list stays as the recalculation left it.
    listaParametri copia = funzione->parametri();
    copia.impostaMinimo(0, xmin);
    copia.impostaMassimo(0, xmax);
    RichiestaCampionamento richiesta;
    richiesta.xmin = xmin;
    richiesta.xmax = xmax;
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
    const QList<QList<CampioneGrafico>> curve = campioniCurve();
    // Without a function of one variable there is nothing to show, not even the frame.
    if (curve.isEmpty() || curve.first().isEmpty())
        return;
    disegnaCurve(canvas, curve);
}

void TRisultatoGrafico::disegnaCampioni(Canvas& canvas, const QList<CampioneGrafico>& punti) const
{
    disegnaCurve(canvas, { punti });
}

UnitaAssiGrafico TRisultatoGrafico::unitaAssi(const QList<CampioneGrafico>& campioniPrima) const
{
    // The first function's variable is every curve's (funzioni()); read without building that list.
    const VeskPanel* funzione = m_funzione.data();
    if (!funzione || funzione->parametri().numero() != 1)
        return {};
    const UnitaMostrata* intervallo = funzione->parametri().voce(0).minimo.unita();
    const UnitaMostrata* scelta = unitaScelta().isEmpty() ? nullptr : leggiUnita(unitaScelta()).unita;
    return ::unitaAssi(intervallo, campioniPrima, scelta);
}

void TRisultatoGrafico::disegnaCurve(Canvas& canvas, const QList<QList<CampioneGrafico>>& curveSI) const
{
    if (curveSI.isEmpty() || curveSI.first().isEmpty())
        return;
    // The axes count in the units the variable and the function show in; a plot without
    // units draws its samples as they are.
    const UnitaAssiGrafico unita = unitaAssi(curveSI.first());
    QList<QList<CampioneGrafico>> convertite;
    if (!unita.nessuna()) {
        for (const QList<CampioneGrafico>& c : curveSI)
            convertite.append(inUnitaAssi(c, unita));
    }
    const QList<QList<CampioneGrafico>>& curve = unita.nessuna() ? curveSI : convertite;
    const QList<CampioneGrafico>& prima = curve.first();
    std::optional<RiquadroCampioni> riquadro;
    for (const QList<CampioneGrafico>& punti : curve) {
        const std::optional<RiquadroCampioni> r = riquadroDi(punti);
        if (!r)
            continue;
        if (!riquadro) {
            riquadro = r;
            continue;
        }
        riquadro->ymin = qMin(riquadro->ymin, r->ymin);
        riquadro->ymax = qMax(riquadro->ymax, r->ymax);
    }
    const int scala = owner() ? owner()->scalaY() : 100;
    const int spessore = spessoreInMillimetri(spessoreCurvaMm, scala);
    PennaSalvata penna(canvas);
    m_ultimaArea.reset();
    // No box means no sample has a value: the frame stands alone.
    if (!riquadro) {
        canvas.impostaSpessorePenna(spessore);
        disegnaCornice(canvas);
        return;
    }
    // The x axis spans the whole interval, also where the curve has gaps at its ends.
    riquadro->xmin = qMin(prima.first().x, prima.last().x);
    riquadro->xmax = qMax(prima.first().x, prima.last().x);

    QString etichettaX;
    QString etichettaY;
    if (!unita.nessuna()) {
        const QList<VeskPanel*> tutte = funzioni();
        etichettaX = etichettaConUnita(nomeCurva(tutte.first()->parametri().voce(0).formula.data()), unita.x);
        // Several curves share the axis: its unit alone names it.
        if (unita.y)
            etichettaY = etichettaConUnita(curve.size() == 1 ? nomeCurva(tutte.first()) : QString(), unita.y).trimmed();
    }
    const AssiGrafico assi(canvas, rettangolo(), *riquadro, scala, etichettaX, etichettaY);
    assi.disegnaGriglia(canvas);
    const RiquadroCampioni visibile = riquadroVisibile(*riquadro);
    m_ultimaArea = AreaDisegnata { assi.areaTracciato(), visibile.xmin, visibile.xmax, scala, unita };

    // The first curve and the axes take the colour of the pen the canvas holds, every line
    // at a width in millimetres so that print shows them as on screen. One polyline per
    // stretch keeps a dash running along the curve instead of starting again at every sample.
    QList<VoceLegenda> legenda;
    const QList<VeskPanel*> nomi = curve.size() > 1 ? funzioni() : QList<VeskPanel*>();
    for (qsizetype i = 0; i < curve.size(); ++i) {
        const PennaCurva stile = pennaCurva(int(i));
        penna.ripristina();
        if (stile.colore.isValid()) {
            canvas.impostaColorePenna(stile.colore);
            canvas.impostaStilePenna(stile.tratteggio);
        }
        canvas.impostaSpessorePenna(spessore);
        for (const QPolygon& tratto : tracciatoInPixel(curve.at(i), *riquadro, assi.areaTracciato()))
            canvas.polilinea(tratto);
        if (i < nomi.size())
            legenda.append({ nomeCurva(nomi.at(i)), stile });
    }
    penna.ripristina();
    canvas.impostaSpessorePenna(spessore);
    assi.disegnaAssi(canvas);
    disegnaLegenda(canvas, assi.areaTracciato(), legenda, spessore, scala);
    penna.ripristina();
}

Valore TRisultatoGrafico::valoreIn(VeskPanel* funzione, double x)
{
    if (!funzione || funzione->parametri().numero() != 1)
        return Valore::null();
    listaParametri copia = funzione->parametri();
    Valore v;
    try {
        // A window of no width is never answered from a table: the function computes at x.
        funzione->valorePerIntervallo(x, &copia, v, 0, x, x);
    } catch (const std::exception&) {
        v = Valore::null();
    }
    return v;
}

QString TRisultatoGrafico::lettura(int x, int y) const
{
    const QList<VeskPanel*> tutte = funzioni();
    const int scala = owner() ? owner()->scalaY() : 100;
    if (tutte.isEmpty() || !m_ultimaArea || m_ultimaArea->scala != scala)
        return {};
    const Rettangolo& area = m_ultimaArea->area;
    if (!area.contiene(x, y) || area.larghezza() <= 0)
        return {};
    const double frazione = double(x - area.Left) / area.larghezza();
    // The area spans x in the axis's unit; the function computes in SI.
    const UnitaAssiGrafico& unita = m_ultimaArea->unita;
    const double ascissa = m_ultimaArea->xmin + frazione * (m_ultimaArea->xmax - m_ultimaArea->xmin);
    const auto conUnita = [](double numero, const UnitaMostrata* u) {
        return unisciNumeroEUnita(QString::number(numero, 'g', 6), u ? u->testo() : QString());
    };
    // Each value in its own unit where it has one, as a result shows it.
    const auto numero = [&](const Valore& v) {
        const CampioneGrafico c = campione(0, v);
        if (!c.disegnato)
            return QStringLiteral("err");
        const UnitaMostrata* u = c.unita && unita.y && c.unita->dimensione().compatibile(unita.y->dimensione())
            ? unita.y
            : c.unita;
        return conUnita(u ? c.y / u->scala() : c.y, u);
    };
    const VeskPanel* variabile = tutte.first()->parametri().voce(0).formula.data();
    QStringList parti { QStringLiteral("%1 = %2").arg(nomeCurva(variabile), conUnita(ascissa, unita.x)) };
    for (VeskPanel* f : tutte)
        parti << QStringLiteral("%1 = %2").arg(nomeCurva(f), numero(valoreIn(f, ascissa * unita.scalaX())));
    return parti.join(QStringLiteral("    "));
}

void TRisultatoGrafico::mouseSopra(int x, int y)
{
    if (owner())
        owner()->segnalaLettura(lettura(x, y));
}
