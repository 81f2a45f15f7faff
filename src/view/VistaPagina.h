#pragma once

#include "platform/HostFinestra.h"

#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QRegion>
#include <QWidget>

class Controllo;
class TPannelloEsterno;
class VeskPanel;

// The one widget that shows a page. Before every paint it runs the page cycle (recalculate,
// measure, place) and takes the height the panels need; it paints every panel at its place
// with its children clipped to it, routes the mouse to the deepest panel under the pointer
// and key releases to the panel with the focus, and hosts the in-place editor.
class VistaPagina : public QWidget, public HostFinestra {
    Q_OBJECT
public:
    explicit VistaPagina(TPannelloEsterno* pagina, QWidget* parent = nullptr);
    ~VistaPagina() override;

    TPannelloEsterno* pagina() const { return m_pagina; }
    // The deepest panel under a point of the view, and the point in its client coordinates.
    VeskPanel* pannelloInPunto(QPoint puntoVista, QPoint* puntoPannello = nullptr) const;
    VeskPanel* pannelloConFuoco() const;

    // HostFinestra
    void ridisegna(Controllo* controllo, const QRect& area, bool cancella) override;
    void beep() override;
    void preparaTrascinamento(VeskPanel* pannello) override;
    void daiFuoco(VeskPanel* pannello) override;
    std::unique_ptr<EditorInPosto> apriEditor(const RichiestaEditor& richiesta) override;

    QSize sizeHint() const override;

    // Lines shown under the panels until replaced; none shows nothing. Not part of the page.
    void impostaSuggerimento(const QStringList& righe);
    QStringList suggerimento() const { return m_suggerimento; }

protected:
    // A tooltip shows what the panel under the pointer says of the object there.
    bool event(QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    // Recalculates, measures and places; then asks for the size the panels need and for
    // whatever the cycle changed outside the area being painted.
    void eseguiCicloPagina(const QRegion& areaDipinta);
    // Keeps the open editor over its text after the layout moved it.
    void posizionaEditor();

    TPannelloEsterno* m_pagina;
    QPointer<VeskPanel> m_pannelloConFuoco;
    // Keys pressed here without Ctrl, Alt or Meta: only their release is typed on the
    // selection. A shortcut (Ctrl+C, its C released after Ctrl) or the release of a key pressed
    // in a dialog (the Enter that confirmed it) is no edit.
    QSet<int> m_tastiPremuti;
    // The panel that got the button press receives the moves and the release that follow.
    QPointer<VeskPanel> m_pannelloPremuto;
    // Dragging a panel: armed by a left press, started once the pointer has moved past the
    // system's drag distance, delivered as drag-over and drop to the panel under it.
    QPointer<VeskPanel> m_daTrascinare;
    QPoint m_inizioPressione;
    bool m_trascinamentoInCorso = false;
    QPointer<VeskPanel> m_bersaglioAccettato;
    void trascinaA(QPoint puntoVista);
    void rilasciaA(QPoint puntoVista);
    void finisciTrascinamento();
    bool m_inCiclo = false;
    QRegion m_daRidisegnare;
    QSize m_dimensioneNecessaria;
    QStringList m_suggerimento;
};
