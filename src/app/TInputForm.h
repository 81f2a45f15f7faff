#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// The properties dialog of a worksheet panel: its symbol's name and index and its
// description. The caller fills the exchange fields, runs the dialog and reads them back
// after OK; cancel leaves them as they were. Enter in the name or index box is OK, Escape
// cancels; Enter in the description box does nothing.
class TInputForm : public QDialog {
    Q_OBJECT
public:
    explicit TInputForm(QWidget* parent = nullptr);

    QString intestazione;
    QString nome;
    QString indice;
    QString descrizione;

    QLineEdit* Edit1;  // nome
    QLineEdit* Edit2;  // indice
    QLineEdit* Edit3;  // descrizione
    QPushButton* Button1;  // OK
    QPushButton* Button2;  // cancel

    void accept() override;

protected:
    void showEvent(QShowEvent* evento) override;
};
