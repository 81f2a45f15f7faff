#include "graphics/EsportaGrafico.h"

#include "formulas/LegendaGrafico.h"
#include "graphics/grafico.h"
#include "model/TPannelloEsterno.h"
#include "platform/Canvas.h"
#include "platform/ScritturaSicura.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace {

// A header field in quotes when it holds a separator, a quote or a line break.
QByteArray campoCsv(const QString& testo)
{
    QByteArray campo = testo.toUtf8();
    if (campo.contains(',') || campo.contains('"') || campo.contains('\n') || campo.contains('\r'))
        campo = '"' + campo.replace("\"", "\"\"") + '"';
    return campo;
}

// A number converted from SI by a unit's scale carries an error in its last bit (0.03 m is
// 29.999999999999996 mm): the 15 digits a double keeps through it. Plain numbers keep all 17.
QByteArray numeroInUnita(double x, bool convertito)
{
    return QString::asprintf(convertito ? "%.15g" : "%.17g", x).toLatin1();
}

QByteArray numeroCsv(const Valore& v, const UnitaAssiGrafico& unita)
{
    if (!v.isNumero())
        return {};
    const double y = unita.inUnitaY(v);
    if (!std::isfinite(y))
        return {};
    return numeroInUnita(y, unita.y != nullptr && v.isGrandezza());
}

// While the picture is drawn the page paints as on paper: no outline of the panel under the
// pointer (the one whose menu was opened) nor of the selection.
class ComeSuCarta {
public:
    explicit ComeSuCarta(TPannelloEsterno* pagina)
        : m_pagina(pagina)
        , m_prima(pagina && pagina->stampaInCorso())
    {
        if (m_pagina)
            m_pagina->impostaStampaInCorso(true);
    }
    ~ComeSuCarta()
    {
        if (m_pagina)
            m_pagina->impostaStampaInCorso(m_prima);
    }
    ComeSuCarta(const ComeSuCarta&) = delete;
    ComeSuCarta& operator=(const ComeSuCarta&) = delete;

private:
    TPannelloEsterno* m_pagina;
    bool m_prima;
};

} // namespace

QByteArray puntiGraficoCsv(const grafico& g)
{
    const TRisultatoGrafico* plot = g.diagramma();
    const QList<VeskPanel*> funzioni = plot ? plot->funzioni() : QList<VeskPanel*>();
    if (funzioni.isEmpty())
        return {};
    const QList<QList<CampioneGrafico>> curve = plot->campioniCurve();
    QList<double> ascisse;
    for (const QList<CampioneGrafico>& curva : curve) {
        for (const CampioneGrafico& c : curva)
            ascisse.append(c.x);
    }
    std::sort(ascisse.begin(), ascisse.end());
    ascisse.erase(std::unique(ascisse.begin(), ascisse.end()), ascisse.end());

    // The numbers are in the units the axes count in, said once in the header.
    const UnitaAssiGrafico unita = plot->unitaAssi(curve.value(0));
    QByteArray csv = campoCsv(etichettaConUnita(nomeCurva(funzioni.first()->parametri().voce(0).formula.data()), unita.x));
    for (VeskPanel* f : funzioni)
        csv += ',' + campoCsv(etichettaConUnita(nomeCurva(f), unita.y));
    csv += '\n';
    for (double x : ascisse) {
        csv += numeroInUnita(x / unita.scalaX(), unita.x != nullptr);
        for (VeskPanel* f : funzioni)
            csv += ',' + numeroCsv(TRisultatoGrafico::valoreIn(f, x), unita);
        csv += '\n';
    }
    return csv;
}

QByteArray immagineGrafico(grafico& g, FormatoImmagine formato)
{
    const QSize dimensione(qMax(1, g.Width()), qMax(1, g.Height()));
    const ComeSuCarta carta(g.owner());
    QByteArray dati;
    QBuffer uscita(&dati);
    uscita.open(QIODevice::WriteOnly);
    if (formato == FormatoImmagine::svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&uscita);
        svg.setSize(dimensione);
        svg.setViewBox(QRect(QPoint(0, 0), dimensione));
        // Page units are pixels at the fonts' resolution: the drawing keeps its size in mm.
        svg.setResolution(Canvas::pixelPerPollice());
        svg.setTitle(nomeCurva(g.diagramma() ? g.diagramma()->rifFunzione() : nullptr));
        QPainter painter(&svg);
        painter.fillRect(QRect(QPoint(0, 0), dimensione), Qt::white);
        Canvas canvas(&painter);
        g.Paint(canvas);
        painter.end();
        return dati;
    }
    QImage immagine(dimensione, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    const int puntiPerMetro = int(std::lround(Canvas::pixelPerPollice() / 0.0254));
    immagine.setDotsPerMeterX(puntiPerMetro);
    immagine.setDotsPerMeterY(puntiPerMetro);
    {
        QPainter painter(&immagine);
        painter.setRenderHint(QPainter::Antialiasing);
        Canvas canvas(&painter);
        g.Paint(canvas);
    }
    immagine.save(&uscita, "PNG");
    return dati;
}

QString esportaPuntiGrafico(const grafico& g, const QString& percorso)
{
    const QByteArray csv = puntiGraficoCsv(g);
    if (csv.isEmpty())
        return QStringLiteral("il grafico non ha una funzione di una variabile da esportare");
    return scriviFileSicuro(percorso, csv);
}

QString esportaImmagineGrafico(grafico& g, const QString& percorso, FormatoImmagine formato)
{
    const QByteArray dati = immagineGrafico(g, formato);
    if (dati.isEmpty())
        return QStringLiteral("l'immagine del grafico non si è potuta comporre");
    return scriviFileSicuro(percorso, dati);
}
