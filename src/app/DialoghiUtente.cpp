/*
 * Implements the user-dialog interface with modal Qt dialogs parented to the main window, plus the
 * default export question that any implementation inherits. Every file chooser returns an empty
 * string when the dialog is rejected or nothing is selected. The base scegliFileDaEsportare reuses
 * the plain save question and works out the type from the typed extension. The Qt override shows
 * the real filter list and takes the type from the filter the user selected.
 */
#include "app/DialoghiUtente.h"

#include "app/Programma.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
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
    // ExistingFile lets the dialog accept only a file that is already there.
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

namespace {

// The extension a type's filter names: "csv" for "CSV (*.csv)".
QString estensioneDelFiltro(const QString& filtro)
{
    // Trace for "CSV (*.csv)": "*." is at 5 and the first blank or ')' after it is at 10, so
    // mid(7, 3) gives "csv". With no closing character, -1 takes the rest of the text.
    const qsizetype inizio = filtro.indexOf(QStringLiteral("*."));
    // A filter with no "*." yields an empty extension, which later means no default suffix.
    if (inizio < 0)
        return {};
    const qsizetype fine = filtro.indexOf(QRegularExpression(QStringLiteral("[ )]")), inizio);
    return filtro.mid(inizio + 2, fine < 0 ? -1 : fine - inizio - 2);
}

} // namespace

QString DialoghiUtente::scegliFileDaEsportare(const QStringList& filtri, int* tipo)
{
    // An empty default suffix adds nothing, so whatever extension the user types decides the type.
    const QString file = scegliFileDaSalvare(filtri.join(QStringLiteral(";;")), QString());
    if (tipo) {
        *tipo = 0;
        // A cancelled dialog gives an empty file and so an empty suffix. That matches only a
        // filter naming no extension.
        const QString estensione = QFileInfo(file).suffix();
        // The loop does not stop at a match, so when two filters share an extension the last one
        // wins. No match leaves 0.
        for (qsizetype i = 0; i < filtri.size(); ++i) {
            if (estensione.compare(estensioneDelFiltro(filtri.at(i)), Qt::CaseInsensitive) == 0)
                *tipo = int(i);
        }
    }
    return file;
}

QString DialoghiQt::scegliFileDaEsportare(const QStringList& filtri, int* tipo)
{
    QFileDialog dialogo(m_finestra);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setNameFilters(filtri);
    // The type chosen gives a name typed without extension its own.
    auto estensioneDelTipo = [&dialogo](const QString& filtro) { dialogo.setDefaultSuffix(estensioneDelFiltro(filtro)); };
    // value(0) on an empty list gives an empty filter and therefore no suffix.
    estensioneDelTipo(filtri.value(0));
    QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo, estensioneDelTipo);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    if (tipo)
        *tipo = int(std::max<qsizetype>(0, filtri.indexOf(dialogo.selectedNameFilter())));
    return dialogo.selectedFiles().constFirst();
}

bool DialoghiQt::domandaSiNo(const QString& testo)
{
    // Yes is the default button. Every answer other than Yes gives false.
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
    // The dialog is built on the caller's printer, so the settings the user chooses stay with that
    // printer for the printing that follows.
    return dialogo.exec() == QDialog::Accepted;
}

void DialoghiQt::impostaStampante(QPrinter& stampante)
{
    QPageSetupDialog dialogo(&stampante, m_finestra);
    dialogo.exec();
}
