#pragma once
// Mouse gestures sent straight to a widget, as the page view receives them from the window system.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace mouse {

inline void evento(QWidget* vista, QEvent::Type tipo, QPoint punto, Qt::MouseButton pulsante,
                   Qt::MouseButtons premuti)
{
    QMouseEvent e(tipo, punto, vista->mapToGlobal(punto), pulsante, premuti, Qt::NoModifier);
    QApplication::sendEvent(vista, &e);
}

inline void clicca(QWidget* vista, QPoint punto, Qt::MouseButton pulsante = Qt::LeftButton)
{
    evento(vista, QEvent::MouseMove, punto, Qt::NoButton, Qt::NoButton);
    evento(vista, QEvent::MouseButtonPress, punto, pulsante, pulsante);
    evento(vista, QEvent::MouseButtonRelease, punto, pulsante, Qt::NoButton);
}

// Moves in steps, so the press travels past the drag distance before the release.
inline void trascina(QWidget* vista, QPoint da, QPoint a)
{
    evento(vista, QEvent::MouseMove, da, Qt::NoButton, Qt::NoButton);
    evento(vista, QEvent::MouseButtonPress, da, Qt::LeftButton, Qt::LeftButton);
    const QPoint passo = (a - da) / 4;
    for (int i = 1; i <= 4; ++i)
        evento(vista, QEvent::MouseMove, da + passo * i, Qt::NoButton, Qt::LeftButton);
    evento(vista, QEvent::MouseMove, a, Qt::NoButton, Qt::LeftButton);
    evento(vista, QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
}

}  // namespace mouse
