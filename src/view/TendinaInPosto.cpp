#include "view/TendinaInPosto.h"

#include "platform/EditorInPosto.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

#include <functional>

namespace {

// Escape in the open list: the list would only close itself and leave the drop-down open.
// A child of the list, so that it goes with the widget; cut off when the editor goes first.
class FiltroEscElenco : public QObject {
public:
    FiltroEscElenco(std::function<void()> annulla, QObject* parent)
        : QObject(parent)
        , m_annulla(std::move(annulla))
    {
    }
    void scollega() { m_annulla = nullptr; }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(evento)->key() != Qt::Key_Escape
            || !m_annulla)
            return false;
        // The handler destroys the editor that owns this filter's link to it.
        auto annulla = m_annulla;
        annulla();
        return true;
    }

private:
    std::function<void()> m_annulla;
};

} // namespace

TendinaInPosto::TendinaInPosto(const RichiestaEditor& richiesta, QWidget* vista, QPoint ancora)
    : EditorSuVista(new QComboBox(vista), vista, ancora, richiesta.area.width())
    , m_altezza(richiesta.area.height())
{
    QComboBox* c = tendina();
    c->setEditable(false);
    QPalette tavolozza = c->palette();
    for (QPalette::ColorRole ruolo : { QPalette::Base, QPalette::Button, QPalette::Window })
        tavolozza.setColor(ruolo, richiesta.colore);
    c->setPalette(tavolozza);
    c->setFont(richiesta.font);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    c->addItems(richiesta.voci);
    c->setCurrentIndex(richiesta.indiceScelto);
    m_sceltaFatta = QObject::connect(c, &QComboBox::activated, c, [this] { segnalaScelta(); });
    m_filtroElenco = new FiltroEscElenco([this] { segnalaAnnulla(); }, c->view());
    c->view()->installEventFilter(m_filtroElenco);
    aggiornaGeometria();
    c->show();
}

TendinaInPosto::~TendinaInPosto()
{
    QObject::disconnect(m_sceltaFatta);
    QComboBox* c = tendina();
    if (!c)
        return;
    // The filter lives in the list, which lives as long as the combo box.
    static_cast<FiltroEscElenco*>(m_filtroElenco)->scollega();
    c->hidePopup();
}

QComboBox* TendinaInPosto::tendina() const
{
    return static_cast<QComboBox*>(widget());
}

QString TendinaInPosto::testo() const
{
    return tendina() ? tendina()->currentText() : QString();
}

void TendinaInPosto::impostaFont(const QFont& font)
{
    if (!tendina() || tendina()->font() == font)
        return;
    tendina()->setFont(font);
    aggiornaGeometria();
}

int TendinaInPosto::indiceScelto() const
{
    return tendina() ? tendina()->currentIndex() : -1;
}

int TendinaInPosto::numeroVoci() const
{
    return tendina() ? tendina()->count() : 0;
}

void TendinaInPosto::mostraElenco()
{
    if (tendina())
        tendina()->showPopup();
}

void TendinaInPosto::aggiornaGeometria()
{
    QComboBox* c = tendina();
    if (!c)
        return;
    // The box over the text is the least; the style's frame and arrow may need more room
    // for the longest item to show whole. A text stretched to a tall table row keeps a box
    // of one line at its top.
    const QSize suggerita = c->sizeHint();
    const int larghezza = qMax(m_larghezza, suggerita.width());
    c->setGeometry(m_ancora.x(), m_ancora.y(), larghezza, qMin(m_altezza, suggerita.height()));
}

bool TendinaInPosto::inghiottisce(const QKeyEvent& evento) const
{
    return evento.key() == Qt::Key_Return || evento.key() == Qt::Key_Enter;
}

bool TendinaInPosto::fuocoInterno(const QWidget* conFuoco) const
{
    const QComboBox* c = tendina();
    return c && conFuoco && conFuoco->window() == c->view()->window() && conFuoco->window() != c->window();
}
