#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

// Closes any modal dialog or popup that is still open one tick after it appeared and fails
// the test, so a dialog nobody expected ends the test instead of hanging it. A test that
// expects a dialog answers it from the dialog's own event loop before the next tick.
class SorveglianzaModale : public QObject {
public:
    explicit SorveglianzaModale(int intervalloMs = 300)
    {
        m_timer.setInterval(intervalloMs);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { controlla(); });
        m_timer.start();
    }

private:
    void controlla()
    {
        QWidget* aperto = QApplication::activeModalWidget();
        if (!aperto)
            aperto = QApplication::activePopupWidget();
        if (!aperto || aperto != m_visto) {
            m_visto = aperto;
            return;
        }
        ADD_FAILURE() << "a modal window was left open: " << aperto->metaObject()->className() << " \""
                      << aperto->windowTitle().toStdString() << "\"";
        m_visto = nullptr;
        if (auto* dialogo = qobject_cast<QDialog*>(aperto))
            dialogo->reject();
        else
            aperto->close();
    }

    QTimer m_timer;
    QPointer<QWidget> m_visto;
};
