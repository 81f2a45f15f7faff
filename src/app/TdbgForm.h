#pragma once

#include "model/EchoDebug.h"

#include <QMainWindow>

class QAction;
class QPlainTextEdit;

// The debug echo window: while its switch is on, one line per event the worksheet reports
// (echoDebug), with the columns its menu switches on. Hidden until the first line arrives.
class TdbgForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TdbgForm(QWidget* parent = nullptr);
    ~TdbgForm() override;

    // The switch of the main window's "Finestra Debug": off, nothing is written.
    bool attivo() const { return m_attivo; }
    void impostaAttivo(bool attivo) { m_attivo = attivo; }
    const InterruttoriDebug& interruttori() const { return m_interruttori; }

    QPlainTextEdit* dbg() const { return m_dbg; }
    // The menu item of this name ("pulisci", "owner", "padre", ...).
    QAction* voce(const QString& testo) const;

    void echo(const Componente* oggetto, const QString& posizione, const QString& messaggio);

private:
    QPlainTextEdit* m_dbg;
    bool m_attivo = false;
    InterruttoriDebug m_interruttori;
    int m_token = 0;
};
