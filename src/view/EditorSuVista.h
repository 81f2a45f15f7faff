#pragma once

#include "platform/EditorInPosto.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

class QFocusEvent;
class QKeyEvent;
class FiltroEditorSuVista;

// An in-place editor made of a real widget, a child of the page view laid over the text it
// edits. Focus loss and key presses of the widget reach the text leaf; key releases stay in
// the widget, so what is typed into it never reaches the page as a key for the selection.
class EditorSuVista : public EditorInPosto {
public:
    ~EditorSuVista() override;

    void daiFuoco() override;
    void impostaLarghezza(int larghezza) override;

    // Top-left corner of the edited text in view coordinates; the view calls it after every
    // layout, so the widget follows the text when the page moves it.
    void posiziona(QPoint ancora);

    QWidget* widget() const { return m_widget.data(); }

    // From the event filter. A handler may destroy this editor: nothing of it is touched
    // after the handler ran.
    bool tastoPremuto(QKeyEvent* evento);
    void fuocoPerso(QFocusEvent* evento);

protected:
    EditorSuVista(QWidget* widget, QWidget* vista, QPoint ancora, int larghezza);
    // Places the widget from the anchor and the width.
    virtual void aggiornaGeometria() = 0;
    // Whether this key press ends in the editor, after the leaf has heard of it.
    virtual bool inghiottisce(const QKeyEvent& evento) const = 0;
    // Whether the focus, now on conFuoco, is still within the editor (a list it opened).
    virtual bool fuocoInterno(const QWidget*) const { return false; }

    QPoint m_ancora;
    int m_larghezza;

private:
    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_vista;
    QPointer<FiltroEditorSuVista> m_filtro;
};
