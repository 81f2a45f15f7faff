/*
 * Builds and maintains the in-place text box. The constructor styles a QLineEdit from the editor
 * request and places it. The accessors read text and selection from it and answer neutral values
 * once the widget is gone. Every change of font, anchor or width ends in aggiornaGeometria, which
 * sizes the box to one font line at the anchor.
 */
#include "view/CasellaTestoInPosto.h"

#include "platform/EditorInPosto.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace {

// QLineEdit keeps this much room on either side of its text.
constexpr int margineOrizzontale = 2;
// Room for the caret after the last letter.
constexpr int spazioCursore = 1;

} // namespace

CasellaTestoInPosto::CasellaTestoInPosto(const RichiestaEditor& richiesta, QWidget* vista, QPoint ancora)
    : EditorSuVista(new QLineEdit(vista), vista, ancora, richiesta.area.width())
{
    QLineEdit* e = casella();
    e->setFrame(false);
    e->setTextMargins(0, 0, 0, 0);
    e->setContentsMargins(0, 0, 0, 0);
    QPalette tavolozza = e->palette();
    tavolozza.setColor(QPalette::Base, richiesta.colore);
    tavolozza.setColor(QPalette::Window, richiesta.colore);
    e->setPalette(tavolozza);
    e->setFont(richiesta.font);
    e->setText(richiesta.testo);
    // The text starts unselected with the caret after its last character, so typing appends to it
    // instead of replacing it.
    e->deselect();
    e->setCursorPosition(int(richiesta.testo.size()));
    aggiornaGeometria();
    e->show();
}

QLineEdit* CasellaTestoInPosto::casella() const
{
    // The base class holds the widget in a QPointer, so this is null once the line edit has been
    // destroyed; every caller below checks for that.
    return static_cast<QLineEdit*>(widget());
}

QString CasellaTestoInPosto::testo() const
{
    return casella() ? casella()->text() : QString();
}

void CasellaTestoInPosto::impostaFont(const QFont& font)
{
    if (!casella() || casella()->font() == font)
        return;
    casella()->setFont(font);
    aggiornaGeometria();
}

bool CasellaTestoInPosto::haSelezione() const
{
    return casella() && casella()->hasSelectedText();
}

int CasellaTestoInPosto::inizioSelezione() const
{
    if (!casella())
        return 0;
    // Without a selection the caret stands in as the start, so the answer is always a valid index
    // into the text.
    return casella()->hasSelectedText() ? casella()->selectionStart() : casella()->cursorPosition();
}

void CasellaTestoInPosto::impostaInizioSelezione(int posizione)
{
    if (casella())
        casella()->setCursorPosition(posizione);
}

void CasellaTestoInPosto::aggiornaGeometria()
{
    QLineEdit* e = casella();
    if (!e)
        return;
    // A box exactly one line high puts the text at its top edge, as the leaf draws it.
    const int altezza = QFontMetrics(e->font()).height();
    // The box starts two pixels left of the anchor to cancel the line edit's own margin: for a
    // width of 100 it is 100 + 4 + 1 = 105 pixels wide.
    e->setGeometry(m_ancora.x() - margineOrizzontale, m_ancora.y(),
                   m_larghezza + 2 * margineOrizzontale + spazioCursore, altezza);
}
