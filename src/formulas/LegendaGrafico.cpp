/*
 * Gives each curve of a plot a pen from a fixed palette and a display name, and draws the key that
 * pairs them in the top right corner of the plot area.
 */
#include "formulas/LegendaGrafico.h"

#include "model/TNome.h"
#include "model/VeskPanel.h"
#include "platform/Canvas.h"

#include <QPainter>

#include <iterator>

namespace {

// Colours apart for most kinds of colour blindness, each with a dash of its own so that a
// print in grey still tells them apart.
const PennaCurva tavolozza[] = {
    { QColor(), Qt::SolidLine },
    { QColor(0, 114, 178), Qt::DashLine },
    { QColor(213, 94, 0), Qt::DashDotLine },
    { QColor(0, 158, 115), Qt::DotLine },
    { QColor(204, 121, 167), Qt::DashDotDotLine },
    { QColor(86, 180, 233), Qt::DashLine },
    { QColor(230, 159, 0), Qt::DashDotLine },
};

// Each digit becomes its subscript character, 0x2080 plus its value, so "12" gives "₁₂". A single
// other character makes the whole index plain after '_', so "1a" gives "_1a".
QString pedice(const QString& indice)
{
    QString risultato;
    for (QChar c : indice) {
        if (!c.isDigit() || c.digitValue() < 0)
            return u'_' + indice;
        risultato += QChar(0x2080 + c.digitValue());
    }
    return risultato;
}

} // namespace

PennaCurva pennaCurva(int indice)
{
    // With seven entries, index 6 gives entry 6 and index 7 gives 1 + 6 % 6 = 1, the first
    // coloured pen again.
    const int quante = int(std::size(tavolozza));
    if (indice <= 0)
        return tavolozza[0];
    // After the last one the sequence starts again past the canvas's own pen.
    return tavolozza[1 + (indice - 1) % (quante - 1)];
}

QString nomeCurva(const VeskPanel* funzione)
{
    // Without a TNome the panel's Name stands in, and a null panel gives an empty name.
    const auto* nome = funzione ? qobject_cast<const TNome*>(funzione->nome()) : nullptr;
    if (!nome)
        return funzione ? funzione->Name() : QString();
    return nome->indice().isEmpty() ? nome->nome() : nome->nome() + pedice(nome->indice());
}

void disegnaLegenda(Canvas& canvas, const Rettangolo& area, const QList<VoceLegenda>& voci, int spessore, int scala)
{
    if (voci.isEmpty())
        return;
    // The height of one text line sets the row height, and each stroke is twice that long. The gap
    // is 3 % of scala and at least 1 pixel, so scala 100 gives 3.
    const int riga = canvas.estensioneTesto(QStringLiteral("0")).height();
    const int distacco = qMax(1, 3 * scala / 100);
    const int tratto = 2 * riga;
    int testo = 0;
    for (const VoceLegenda& v : voci)
        testo = qMax(testo, canvas.estensioneTesto(v.nome).width());
    const int larghezza = distacco + tratto + distacco + testo + distacco;
    const int altezza = int(voci.size()) * riga + 2 * distacco;
    // A plot area too small for the key keeps its curves in view rather than a key.
    if (larghezza > area.larghezza() / 2 || altezza > area.altezza() * 2 / 3)
        return;
    const int destra = area.Right - distacco;
    const int sinistra = destra - larghezza;
    const int alto = area.Top + distacco;
    // The canvas pen's colour is kept before any change, for the first curve's stroke and for the
    // text.
    const QColor inchiostro = canvas.penna().color();
    // The white ground is filled only when the canvas has a painter.
    if (QPainter* painter = canvas.painter())
        painter->fillRect(QRect(sinistra, alto, larghezza, altezza), Qt::white);
    canvas.impostaStilePenna(Qt::SolidLine);
    canvas.impostaSpessorePenna(1);
    canvas.impostaColorePenna(QColor(160, 160, 160));
    canvas.rettangolo(sinistra, alto, destra, alto + altezza);

    int y = alto + distacco;
    for (const VoceLegenda& v : voci) {
        canvas.impostaColorePenna(v.penna.colore.isValid() ? v.penna.colore : inchiostro);
        canvas.impostaStilePenna(v.penna.tratteggio);
        canvas.impostaSpessorePenna(spessore);
        // Each stroke is drawn across the middle of its row.
        canvas.muoviA(sinistra + distacco, y + riga / 2);
        canvas.lineaA(sinistra + distacco + tratto, y + riga / 2);
        canvas.impostaColorePenna(inchiostro);
        canvas.impostaStilePenna(Qt::SolidLine);
        canvas.scriviTesto(sinistra + 2 * distacco + tratto, y, v.nome);
        y += riga;
    }
}
