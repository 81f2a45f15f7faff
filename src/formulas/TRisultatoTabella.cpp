/*
 * Turns the value of the containing table of values into cell texts and then lays them out as a
 * grid. aggiornaRisultato reads the value only when the table is marked for recalculation and
 * hands it to mostraValore, which fills m_celle; mostraErrore keeps a reason instead. Either one
 * marks the grid to be measured again. misura derives column widths and row heights from the texts
 * and caches them, and disegna relies on that cache, so a paint only matches the texts after a
 * measure.
 */
#include "formulas/TRisultatoTabella.h"

#include "formulas/FormatoRisultato.h"
#include "formulas/formula.h"
#include "formulas/tabellaValori.h"
#include "model/MotivoErrore.h"
#include "model/SegnaModifica.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "platform/Canvas.h"
#include "platform/StileTesto.h"

#include <QLocale>
#include <QPainter>

#include <cmath>

namespace {

// Integers show plainly and finite reals go through numeroConUnita with the locale's decimal
// point; a non-finite real or any other kind of value becomes "err".
QString testoCella(const Valore& v)
{
    if (v.isIntero())
        return QString::number(v.intero());
    // A quantity shows in its own unit, as a result does.
    if (v.isReale() && std::isfinite(v.reale()))
        return numeroConUnita(v, QLocale().decimalPoint());
    return QStringLiteral("err");
}

// Falls back to a scale of 100 when there is no page.
void applica(Canvas& canvas, int stile, const TPannelloEsterno* pagina)
{
    canvas.applicaStile(*tabellaStili::voce(stile), pagina ? pagina->scalaY() : 100);
}

} // namespace

TRisultatoTabella::TRisultatoTabella(TPannelloEsterno* owner)
    : TRisultato(owner)
{
    impostaTestoGrezzo(QString());
    SetStile(tabellaStili::voce(Stile::RisultatoFormula));
}

// Null when the container is not a tabellaValori: then aggiornaRisultato does nothing and titoli()
// is empty.
tabellaValori* TRisultatoTabella::tabella() const
{
    return qobject_cast<tabellaValori*>(contenitore());
}

void TRisultatoTabella::aggiornaRisultato()
{
    tabellaValori* t = tabella();
    // Without the recalculation mark the cells stay as they are.
    if (!t || !t->haModifica(valoreDaRicalcolare))
        return;
    MotivoErrore::prendi();
    Valore v;
    t->valore(nullptr, v);
    mostraValore(v);
}

void TRisultatoTabella::mostraValore(const Valore& valore)
{
    m_motivo.clear();
    m_celle.clear();
    // Only a two-dimensional array gives rows: dimension 1 is the row and dimension 2 the column,
    // with inclusive bounds that need not start at 0. For example, bounds 1..3 by 1..2 give 3 rows
    // of 2 texts. Any other value leaves no cells and no reason, so misura gives 0×0.
    if (valore.isArray() && valore.dimensioni() == 2) {
        for (int r = valore.limiteInferiore(1); r <= valore.limiteSuperiore(1); ++r) {
            QStringList riga;
            for (int c = valore.limiteInferiore(2); c <= valore.limiteSuperiore(2); ++c)
                riga.append(testoCella(valore.elemento(r, c)));
            m_celle.append(riga);
        }
    }
    // The size depends on the texts, so a new measure is needed as well as a repaint.
    segnaModifica(this, daRidisegnare | daMisurare);
}

void TRisultatoTabella::mostraErrore(const QString& motivo)
{
    m_celle.clear();
    // misura and disegna choose the error branch only on a non-empty reason, so an empty one is
    // replaced by a default.
    m_motivo = motivo.isEmpty() ? QStringLiteral("il calcolo non ha dato un valore") : motivo;
    segnaModifica(this, daRidisegnare | daMisurare);
}

QList<TRisultatoTabella::Titolo> TRisultatoTabella::titoli() const
{
    QList<Titolo> elenco;
    const tabellaValori* t = tabella();
    if (!t)
        return elenco;
    // A panel without a TNome name gives an empty title rather than none, so titles keep their
    // column positions: the variable's first, then one per function.
    auto titoloDi = [](const VeskPanel* p) {
        auto* nome = p ? qobject_cast<TNome*>(p->nome()) : nullptr;
        return nome ? Titolo { nome->nome(), nome->indice() } : Titolo {};
    };
    elenco.append(titoloDi(t->formulaVariabile()));
    for (const VeskPanel* f : t->funzioni())
        elenco.append(titoloDi(f));
    return elenco;
}

int TRisultatoTabella::margine() const
{
    // 4 pixels at 100 %; a horizontal scale of 150 gives 6.
    return 4 * (owner() ? owner()->scalaX() : 100) / 100;
}

int TRisultatoTabella::larghezzaTitolo(Canvas& canvas, const Titolo& titolo) const
{
    applica(canvas, Stile::TitoloTabella, owner());
    int larghezza = canvas.estensioneTesto(titolo.nome).width();
    if (!titolo.indice.isEmpty()) {
        applica(canvas, Stile::IndiceNomeVariabile, owner());
        larghezza += canvas.estensioneTesto(titolo.indice).width();
    }
    return larghezza;
}

void TRisultatoTabella::scriviTitolo(Canvas& canvas, const Titolo& titolo, int x, int y) const
{
    applica(canvas, Stile::TitoloTabella, owner());
    const QSize nome = canvas.estensioneTesto(titolo.nome);
    canvas.scriviTesto(x, y, titolo.nome);
    if (titolo.indice.isEmpty())
        return;
    // The index sits low, as it does after a name in a formula.
    applica(canvas, Stile::IndiceNomeVariabile, owner());
    const int altezzaIndice = canvas.estensioneTesto(titolo.indice).height();
    // The index's bottom is aligned with the name's bottom and then lowered by a third of its own
    // height. With a name 18 high and an index 12 high, it is drawn at y + 18 − 12 + 4 = y + 10.
    canvas.scriviTesto(x + nome.width(), y + nome.height() - altezzaIndice + altezzaIndice / 3, titolo.indice);
}

QSize TRisultatoTabella::misura(Canvas& canvas)
{
    m_larghezze.clear();
    m_altezzaTitoli = 0;
    m_altezzaRiga = 0;
    QSize dimensione(0, 0);
    if (!m_motivo.isEmpty()) {
        applicaStile(canvas);
        dimensione = canvas.estensioneTesto(QStringLiteral("err: ") + m_motivo);
    } else if (!m_celle.isEmpty()) {
        const QList<Titolo> intestazioni = titoli();
        const int colonne = int(m_celle.first().size());
        const int m = margine();
        applica(canvas, Stile::TitoloTabella, owner());
        // The height of an empty text in the title style, plus a margin above and below.
        m_altezzaTitoli = canvas.estensioneTesto(QString()).height() + 2 * m;
        // The first row fixes the column count; titles beyond it are ignored.
        m_larghezze.fill(0, colonne);
        for (int c = 0; c < colonne && c < intestazioni.size(); ++c)
            m_larghezze[c] = larghezzaTitolo(canvas, intestazioni.at(c));
        applicaStile(canvas);
        m_altezzaRiga = canvas.estensioneTesto(QString()).height() + m;
        for (const QStringList& riga : m_celle) {
            for (int c = 0; c < colonne && c < riga.size(); ++c)
                m_larghezze[c] = qMax(m_larghezze.at(c), canvas.estensioneTesto(riga.at(c)).width());
        }
        // Each column is as wide as its widest title or cell plus 2m. The extra 1, as in the
        // height, leaves room for the closing right and bottom lines. With widths 30 and 40 and m
        // = 4, this gives 1 + 38 + 48 = 87.
        int larghezza = 1;
        for (int& w : m_larghezze) {
            w += 2 * m;
            larghezza += w;
        }
        dimensione = QSize(larghezza, m_altezzaTitoli + int(m_celle.size()) * m_altezzaRiga + 1);
    }
    setDimensioni(dimensione.width(), dimensione.height());
    return dimensione;
}

void TRisultatoTabella::disegna(Canvas& canvas)
{
    const Rettangolo& r = rettangolo();
    if (!m_motivo.isEmpty()) {
        applicaStile(canvas);
        canvas.scriviTesto(r.Left, r.Top, QStringLiteral("err: ") + m_motivo);
        return;
    }
    // m_larghezze is empty until misura has run, and then nothing is painted.
    if (m_celle.isEmpty() || m_larghezze.isEmpty())
        return;
    const int m = margine();
    const QList<Titolo> intestazioni = titoli();
    int x = r.Left;
    for (int c = 0; c < m_larghezze.size(); ++c) {
        if (c < intestazioni.size()) {
            const int w = larghezzaTitolo(canvas, intestazioni.at(c));
            // Titles are centred in their columns.
            scriviTitolo(canvas, intestazioni.at(c), x + (m_larghezze.at(c) - w) / 2, r.Top + m);
        }
        x += m_larghezze.at(c);
    }

    // A long table is painted a strip at a time: only its rows inside the area being painted.
    int primaRiga = 0;
    int ultimaRiga = int(m_celle.size()) - 1;
    if (QPainter* p = canvas.painter(); p && p->hasClipping()) {
        const QRect area = p->clipBoundingRect().toAlignedRect();
        const int inizio = r.Top + m_altezzaTitoli;
        // Clip edges are turned into row indices relative to the top of the first row, widened by
        // one row on each side and clamped; qMax(1, …) guards a zero row height. With rows
        // starting at 100, 20 high, and a clip from 150 to 210, rows 1 to 6 are painted.
        primaRiga = qBound(0, (area.top() - inizio) / qMax(1, m_altezzaRiga) - 1, ultimaRiga);
        ultimaRiga = qBound(primaRiga, (area.bottom() - inizio) / qMax(1, m_altezzaRiga) + 1, ultimaRiga);
    }
    applicaStile(canvas);
    for (int i = primaRiga; i <= ultimaRiga; ++i) {
        const QStringList& riga = m_celle.at(i);
        const int y = r.Top + m_altezzaTitoli + i * m_altezzaRiga + m / 2;
        x = r.Left;
        for (int c = 0; c < m_larghezze.size() && c < riga.size(); ++c) {
            // Numbers line up on their right.
            const int w = canvas.estensioneTesto(riga.at(c)).width();
            // The text's right edge sits one margin inside the column's right border.
            canvas.scriviTesto(x + m_larghezze.at(c) - m - w, y, riga.at(c));
            x += m_larghezze.at(c);
        }
    }

    // The frame's right and bottom lines lie on the last pixel inside the measured size.
    const int destra = r.Left + larghezza() - 1;
    const int fondo = r.Top + altezza() - 1;
    canvas.muoviA(r.Left, r.Top);
    canvas.lineaA(destra, r.Top);
    canvas.lineaA(destra, fondo);
    canvas.lineaA(r.Left, fondo);
    canvas.lineaA(r.Left, r.Top);
    canvas.muoviA(r.Left, r.Top + m_altezzaTitoli);
    canvas.lineaA(destra, r.Top + m_altezzaTitoli);
    x = r.Left;
    // Separators are drawn only between columns; the frame already closes the last one.
    for (int c = 0; c + 1 < m_larghezze.size(); ++c) {
        x += m_larghezze.at(c);
        canvas.muoviA(x, r.Top);
        canvas.lineaA(x, fondo);
    }
}
