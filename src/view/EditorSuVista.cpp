#include "view/EditorSuVista.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

// Lives as a child of the widget, so an event arriving after the editor is gone finds no
// editor rather than a dangling one.
class FiltroEditorSuVista : public QObject {
public:
    FiltroEditorSuVista(EditorSuVista* editor, QObject* parent)
        : QObject(parent)
        , m_editor(editor)
    {
    }
    void scollega() { m_editor = nullptr; }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (!m_editor)
            return false;
        switch (evento->type()) {
        case QEvent::KeyPress:
            return m_editor->tastoPremuto(static_cast<QKeyEvent*>(evento));
        case QEvent::KeyRelease:
            return true;
        case QEvent::FocusOut:
            m_editor->fuocoPerso(static_cast<QFocusEvent*>(evento));
            return false;
        default:
            return false;
        }
    }

private:
    EditorSuVista* m_editor;
};

EditorSuVista::EditorSuVista(QWidget* widget, QWidget* vista, QPoint ancora, int larghezza)
    : m_ancora(ancora)
    , m_larghezza(larghezza)
    , m_widget(widget)
    , m_vista(vista)
{
    m_filtro = new FiltroEditorSuVista(this, widget);
    widget->installEventFilter(m_filtro);
}

EditorSuVista::~EditorSuVista()
{
    scollegaSegnali();
    if (m_filtro)
        m_filtro->scollega();
    QWidget* w = m_widget.data();
    if (!w)
        return;
    const QWidget* conFuoco = QApplication::focusWidget();
    if (m_vista && conFuoco && (conFuoco == w || w->isAncestorOf(conFuoco)))
        m_vista->setFocus(Qt::OtherFocusReason);
    w->hide();
    // The editor may be closing from inside one of its widget's own events.
    w->deleteLater();
}

void EditorSuVista::daiFuoco()
{
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
}

void EditorSuVista::impostaLarghezza(int larghezza)
{
    if (larghezza == m_larghezza)
        return;
    m_larghezza = larghezza;
    aggiornaGeometria();
}

void EditorSuVista::posiziona(QPoint ancora)
{
    if (ancora == m_ancora)
        return;
    m_ancora = ancora;
    aggiornaGeometria();
}

bool EditorSuVista::tastoPremuto(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape) {
        segnalaAnnulla();
        return true;
    }
    const bool invio = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    const bool fine = inghiottisce(*evento);
    segnalaTasto(invio);
    return fine;
}

void EditorSuVista::fuocoPerso(QFocusEvent* evento)
{
    // Another application taking over, or the drop-down opening its own list, leaves the
    // edit where it is.
    if (evento->reason() == Qt::ActiveWindowFocusReason || evento->reason() == Qt::PopupFocusReason)
        return;
    // The list of a drop-down takes the focus with no reason of its own when it opens.
    if (fuocoInterno(QApplication::focusWidget()))
        return;
    segnalaPerditaFuoco();
}
