/*
 * Builds a fixed-size dialog with three line edits in a "generale" group and the OK and cancel
 * buttons to their right. Values travel only through the public string fields. showEvent copies
 * them into the edits and sets the title from intestazione. accept copies the edits back before
 * closing. reject does not touch the fields.
 */
#include "app/TInputForm.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TInputForm::TInputForm(QWidget* parent)
    : QDialog(parent)
    , Edit1(new QLineEdit)
    , Edit2(new QLineEdit)
    , Edit3(new QLineEdit)
    , Button1(new QPushButton(QStringLiteral("OK")))
    , Button2(new QPushButton(QStringLiteral("cancel")))
{
    setObjectName(QStringLiteral("InputForm"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));

    auto* generale = new QGroupBox(QStringLiteral("generale"));
    auto* campi = new QFormLayout(generale);
    campi->addRow(QStringLiteral("nome"), Edit1);
    campi->addRow(QStringLiteral("indice"), Edit2);
    campi->addRow(QStringLiteral("descrizione"), Edit3);

    auto* pulsanti = new QVBoxLayout;
    pulsanti->addWidget(Button1);
    pulsanti->addWidget(Button2);
    pulsanti->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(generale, 1);
    layout->addLayout(pulsanti);

    // No default button: Enter means OK only in the name and index boxes.
    for (QPushButton* b : { Button1, Button2 }) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(Button1, &QPushButton::clicked, this, &TInputForm::accept);
    connect(Button2, &QPushButton::clicked, this, &TInputForm::reject);
    // Only the name and index boxes are connected to returnPressed, so Enter there accepts through
    // the same path as OK.
    connect(Edit1, &QLineEdit::returnPressed, this, &TInputForm::accept);
    connect(Edit2, &QLineEdit::returnPressed, this, &TInputForm::accept);

    setFixedSize(506, 241);
}

void TInputForm::accept()
{
    // The fields are written only here, so a dialog that is cancelled or closed with Escape leaves
    // the caller's values as they were.
    nome = Edit1->text();
    indice = Edit2->text();
    descrizione = Edit3->text();
    QDialog::accept();
}

void TInputForm::showEvent(QShowEvent* evento)
{
    // The edits are refilled on every show, so a dialog used again shows the fields the caller
    // set, not the text typed last time.
    Edit1->setText(nome);
    Edit2->setText(indice);
    Edit3->setText(descrizione);
    setWindowTitle(intestazione);
    // Focus and select-all on the name mean that typing straight away replaces it.
    Edit1->setFocus();
    Edit1->selectAll();
    QDialog::showEvent(evento);
}
