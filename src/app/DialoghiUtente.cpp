#include "app/DialoghiUtente.h"

#include "app/Programma.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

DialoghiQt::DialoghiQt(QWidget* finestra)
    : m_finestra(finestra)
{
}

QString DialoghiQt::scegliFileDaAprire(const QString& filtro)
{
    QFileDialog dialogo(m_finestra);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setNameFilter(filtro);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

QString DialoghiQt::scegliFileDaSalvare(const QString& filtro, const QString& estensione)
{
    QFileDialog dialogo(m_finestra);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setNameFilter(filtro);
    // A name typed without extension gets the document's, so the overwrite question the
    // dialog asks is about the file that will really be written.
    dialogo.setDefaultSuffix(estensione);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

bool DialoghiQt::domandaSiNo(const QString& testo)
{
    return QMessageBox::warning(m_finestra, Programma::titolo(), testo, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::Yes)
        == QMessageBox::Yes;
}

void DialoghiQt::mostraErrore(const QString& messaggio)
{
    QMessageBox::critical(m_finestra, Programma::titolo(), messaggio);
}

bool DialoghiQt::confermaStampa(QPrinter& stampante)
{
    QPrintDialog dialogo(&stampante, m_finestra);
    return dialogo.exec() == QDialog::Accepted;
}

void DialoghiQt::impostaStampante(QPrinter& stampante)
{
    QPageSetupDialog dialogo(&stampante, m_finestra);
    dialogo.exec();
}
