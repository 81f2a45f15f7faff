#pragma once

#include "platform/HostFinestra.h"

#include <QPointer>
#include <QWidget>

class Controllo;
class TPannelloEsterno;
class VeskPanel;

// The one widget that shows a page: paints every panel at its place with its children
// clipped to it, and routes the window system's input to the panel under the pointer.
class VistaPagina : public QWidget, public HostFinestra {
    Q_OBJECT
public:
    explicit VistaPagina(TPannelloEsterno* pagina, QWidget* parent = nullptr);
    ~VistaPagina() override;

    TPannelloEsterno* pagina() const { return m_pagina; }
    // The deepest panel under a point of the view, and the point in its client coordinates.
    VeskPanel* pannelloInPunto(QPoint puntoVista, QPoint* puntoPannello = nullptr) const;

    // HostFinestra
    void ridisegna(Controllo* controllo, const QRect& area, bool cancella) override;
    void beep() override;
    void preparaTrascinamento(VeskPanel* pannello) override;
    void daiFuoco(VeskPanel* pannello) override;

    // Paints the page into any device: the screen, an image, a printer.
    static void disegnaPagina(TPannelloEsterno* pagina, QPainter& painter);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    TPannelloEsterno* m_pagina;
};
