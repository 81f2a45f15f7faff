#include "formulas/AssiGrafico.h"

#include "formulas/TaccheAssi.h"
#include "platform/Canvas.h"
#include "platform/StileTesto.h"

#include <QColor>

#include <cmath>

namespace {

constexpr double spessoreGrigliaMm = 0.1;
constexpr double spessoreAssiMm = 0.25;
const QColor coloreGriglia(224, 224, 224);
const QColor coloreZero(144, 144, 144);
// Coarser steps tried when the numbers of a step do not fit side by side.
constexpr int tentativiPasso = 12;
constexpr int taccheMassime = 200;

} // namespace

int spessoreInMillimetri(double millimetri, int scala)
{
    const double unita = millimetri * Canvas::pixelPerPollice() / 25.4 * scala / 100;
    return qMax(1, int(std::lround(unita)));
}

AssiGrafico::AssiGrafico(Canvas& canvas, const Rettangolo& box, const RiquadroCampioni& riquadro, int scala,
                         const QString& etichettaX, const QString& etichettaY)
    : m_riquadro(riquadro)
    , m_box(box)
    , m_scala(scala)
    , m_distacco(qMax(1, 3 * scala / 100))
    , m_etichettaX(etichettaX)
    , m_etichettaY(etichettaY)
{
    const classeOBJ& stile = *tabellaStili::voce(Stile::RisultatoFormula);
    canvas.impostaFont(stile.nomeFont, stile.dimensione * scala / 100, stile.stileFont);
    m_riga = canvas.estensioneTesto(QStringLiteral("0")).height();
    disponi(canvas, box, riquadroVisibile(riquadro));
}

void AssiGrafico::disponi(Canvas& canvas, const Rettangolo& box, const RiquadroCampioni& visibile)
{
    // Room for a column of numbers, a row of them and a plot area a few lines high.
    m_conNumeri = box.altezza() >= 5 * m_riga && box.larghezza() >= 10 * m_riga;
    if (!m_conNumeri) {
        m_area = { box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1 };
        m_taccheX = taccheAsse(canvas, visibile.xmin, visibile.xmax, m_area.Left, m_area.Right, 3 * m_riga, true);
        m_taccheY = taccheAsse(canvas, visibile.ymin, visibile.ymax, m_area.Bottom, m_area.Top, 2 * m_riga, false);
        return;
    }
    // The top number stands half above the area, the bottom row below it; the widest number
    // of the left column sets where the area starts.
    // An axis's caption takes a line of its own: above the area for y, under the numbers for x.
    const int rigaEtichettaY = m_etichettaY.isEmpty() ? 0 : m_riga + m_distacco;
    const int rigaEtichettaX = m_etichettaX.isEmpty() ? 0 : m_riga + m_distacco;
    const int alto = box.Top + rigaEtichettaY + m_riga / 2 + 1;
    const int basso = box.Bottom - m_riga - 2 * m_distacco - rigaEtichettaX;
    m_taccheY = taccheAsse(canvas, visibile.ymin, visibile.ymax, basso, alto, 2 * m_riga, false);
    int colonna = 0;
    for (const Tacca& t : m_taccheY)
        colonna = qMax(colonna, canvas.estensioneTesto(t.testo).width());
    const int sinistra = box.Left + colonna + 3 * m_distacco;
    const int destra = box.Right - m_riga;
    m_area = { sinistra, alto, destra, basso };
    m_taccheX = taccheAsse(canvas, visibile.xmin, visibile.xmax, sinistra, destra, 3 * m_riga, true);
}

QList<AssiGrafico::Tacca> AssiGrafico::taccheAsse(Canvas& canvas, double da, double a, int inizio, int fine,
                                                  int distanzaMinima, bool orizzontale) const
{
    const int pixel = std::abs(fine - inizio);
    if (pixel <= 0 || !(a > da))
        return {};
    const double perPixel = (a - da) / pixel;
    // The ticks of one step, and whether their numbers keep clear of each other: side by
    // side each keeps a gap to the next, one above the other a line and a gap.
    const auto conPasso = [&](double passo, bool& stanno) {
        QList<Tacca> risultato;
        stanno = true;
        for (double v : tacche(da, a, passo, taccheMassime)) {
            Tacca t;
            t.valore = v;
            t.pixel = int(std::lround(inizio + (fine - inizio) * ((v - da) / (a - da))));
            t.testo = testoTacca(v, passo);
            const int ingombro = orizzontale ? canvas.estensioneTesto(t.testo).width() + 2 * m_distacco
                                             : m_riga + m_distacco;
            if (m_conNumeri && ingombro > passo / perPixel)
                stanno = false;
            risultato.append(t);
        }
        return risultato;
    };

    double passo = passoTondo(perPixel * qMax(1, distanzaMinima));
    QList<Tacca> risultato;
    bool stanno = false;
    for (int tentativo = 0; tentativo < tentativiPasso && passo > 0; ++tentativo) {
        risultato = conPasso(passo, stanno);
        if (stanno)
            break;
        passo = passoTondo(passo * 1.5);
    }
    // The roomy spacing asked for may leave a single number, on zero, when the range ends
    // just short of a step on both sides: a finer step whose numbers still fit shows the
    // scale. The round step below 1, 2 or 5 is 0.5, 1 or 2 of the same power.
    for (int tentativo = 0; stanno && risultato.size() < 2 && tentativo < tentativiPasso; ++tentativo) {
        const double piuFine = passoTondo(passo / 2.5);
        bool finiStanno = false;
        QList<Tacca> fini = conPasso(piuFine, finiStanno);
        if (!finiStanno || fini.isEmpty())
            break;
        passo = piuFine;
        risultato = std::move(fini);
    }
    return risultato;
}

void AssiGrafico::disegnaGriglia(Canvas& canvas) const
{
    const Rettangolo& r = m_area;
    canvas.impostaStilePenna(Qt::SolidLine);
    canvas.impostaColorePenna(coloreGriglia);
    canvas.impostaSpessorePenna(spessoreInMillimetri(spessoreGrigliaMm, m_scala));
    for (const Tacca& t : m_taccheX) {
        if (t.pixel > r.Left && t.pixel < r.Right) {
            canvas.muoviA(t.pixel, r.Top);
            canvas.lineaA(t.pixel, r.Bottom);
        }
    }
    for (const Tacca& t : m_taccheY) {
        if (t.pixel > r.Top && t.pixel < r.Bottom) {
            canvas.muoviA(r.Left, t.pixel);
            canvas.lineaA(r.Right, t.pixel);
        }
    }

    // The zero lines, where the range crosses zero; a tick stands on zero then.
    canvas.impostaColorePenna(coloreZero);
    canvas.impostaSpessorePenna(spessoreInMillimetri(spessoreAssiMm, m_scala));
    for (const Tacca& t : m_taccheX) {
        if (t.valore == 0 && t.pixel > r.Left && t.pixel < r.Right) {
            canvas.muoviA(t.pixel, r.Top);
            canvas.lineaA(t.pixel, r.Bottom);
        }
    }
    for (const Tacca& t : m_taccheY) {
        if (t.valore == 0 && t.pixel > r.Top && t.pixel < r.Bottom) {
            canvas.muoviA(r.Left, t.pixel);
            canvas.lineaA(r.Right, t.pixel);
        }
    }
}

void AssiGrafico::disegnaAssi(Canvas& canvas) const
{
    const Rettangolo& r = m_area;
    canvas.impostaSpessorePenna(spessoreInMillimetri(spessoreAssiMm, m_scala));
    canvas.muoviA(r.Left, r.Top);
    canvas.lineaA(r.Right, r.Top);
    canvas.lineaA(r.Right, r.Bottom);
    canvas.lineaA(r.Left, r.Bottom);
    canvas.lineaA(r.Left, r.Top);
    if (!m_conNumeri)
        return;

    for (const Tacca& t : m_taccheX) {
        canvas.muoviA(t.pixel, r.Bottom);
        canvas.lineaA(t.pixel, r.Bottom + m_distacco);
    }
    for (const Tacca& t : m_taccheY) {
        canvas.muoviA(r.Left, t.pixel);
        canvas.lineaA(r.Left - m_distacco, t.pixel);
    }
    // Numbers stay inside the box: the first and last of a row are pushed in when they would
    // stick out of it.
    const int rigaX = r.Bottom + 2 * m_distacco;
    for (const Tacca& t : m_taccheX) {
        const int larghezza = canvas.estensioneTesto(t.testo).width();
        const int x = qBound(m_box.Left, t.pixel - larghezza / 2, qMax(m_box.Left, m_box.Right - larghezza));
        canvas.scriviTesto(x, rigaX, t.testo);
    }
    for (const Tacca& t : m_taccheY) {
        const int larghezza = canvas.estensioneTesto(t.testo).width();
        const int y = qBound(m_box.Top, t.pixel - m_riga / 2, qMax(m_box.Top, m_box.Bottom - m_riga));
        canvas.scriviTesto(r.Left - 2 * m_distacco - larghezza, y, t.testo);
    }
    if (!m_etichettaX.isEmpty()) {
        const int larghezza = canvas.estensioneTesto(m_etichettaX).width();
        canvas.scriviTesto(qMax(m_box.Left, r.Right - larghezza), rigaX + m_riga + m_distacco, m_etichettaX);
    }
    if (!m_etichettaY.isEmpty())
        canvas.scriviTesto(m_box.Left, m_box.Top, m_etichettaY);
}
