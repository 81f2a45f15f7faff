/*
 * Carries the document's name and unsaved-changes flag through the file commands. The reading,
 * writing, clearing and printing are left to the owner's OnLoad, OnSave, OnNewFile and OnPrint
 * callbacks, each run through esegui, which turns a thrown error into a shown message and a false
 * answer. impostaNomeFile derives the folder, bare name and full name from a chosen path. Each
 * command that renames the document keeps the previous name and puts it back when its callback
 * fails. chiediSalvataggio comes first in nuovo, richiama, richiamaFile, richiamaCopia and esci,
 * so its false answer (a wanted save that failed) stops them.
 */
#include "app/TServizioFile.h"

#include "app/DialoghiUtente.h"
#include "model/ErroreStream.h"
#include "model/ScalaPagina.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QWidget>

namespace {

// numeratore / denominatore (denominatore > 0) rounded to the nearest integer, ties to even.
int arrotondaRapporto(qint64 numeratore, qint64 denominatore)
{
    qint64 quoziente = numeratore / denominatore;
    qint64 resto = numeratore % denominatore;
    // C++ division truncates toward zero. Moving a negative remainder into [0, denominatore) makes
    // quoziente the floor, so the rounding below works the same for negative values: -7/5 gives -1
    // r -2, then -2 r 3, and since 6 > 5 the result is -1.
    if (resto < 0) {
        --quoziente;
        resto += denominatore;
    }
    // A tie needs 2 * resto == denominatore, so it only happens with an even denominator. For 45/6
    // the result is 7 r 3; 2*3 equals 6 and 7 is odd, so the answer is 8. For 15/6 the result is 2
    // r 3, which stays 2.
    if (2 * resto > denominatore || (2 * resto == denominatore && quoziente % 2 != 0))
        ++quoziente;
    return int(quoziente);
}

// haNome treats this name as no name at all, so salva on a document that was never named goes to
// salvaConNome.
const QString senzaNome = QStringLiteral("NoName");

} // namespace

TServizioFile::TServizioFile(const QString& titolo, QWidget* finestra, QObject* parent)
    : QObject(parent)
    , m_titolo(titolo)
    , m_finestra(finestra)
    , m_fileScelto(senzaNome)
{
    // The in-class initializers have already run, so with the default extension and document name
    // these become titolo + "_last.prg" and "NoName.prg".
    m_nomeUltimo = m_titolo + QStringLiteral("_last.") + m_estensione;
    m_nomeCompleto = m_cartella + m_nomeDocumento + u'.' + m_estensione;
}

TServizioFile::~TServizioFile() = default;

void TServizioFile::setEstensioneFile(const QString& estensione)
{
    // Both derived names end with the extension, so both are rebuilt; the folder and bare name are
    // kept.
    m_estensione = estensione;
    m_nomeUltimo = m_titolo + QStringLiteral("_last.") + m_estensione;
    m_nomeCompleto = m_cartella + m_nomeDocumento + u'.' + m_estensione;
}

void TServizioFile::setZoomPercentuale(int percentuale)
{
    // OnSetZoomPerc runs before m_zoom is stored, so while it runs zoomPercentuale() still answers
    // the previous value.
    percentuale = zoomNeiLimiti(percentuale);
    if (OnSetZoomPerc)
        OnSetZoomPerc(percentuale);
    m_zoom = percentuale;
}

void TServizioFile::impostaModificato(bool modificato)
{
    // Setting the same value again emits nothing, so modificatoCambiato fires only on a real
    // change.
    if (modificato == m_modificato)
        return;
    m_modificato = modificato;
    Q_EMIT modificatoCambiato(modificato);
}

QString TServizioFile::filtro() const
{
    return QStringLiteral("files %1 (*.%2)").arg(m_titolo, m_estensione);
}

QPrinter& TServizioFile::stampante()
{
    // Created on first use and then kept, so choices made in setupStampante carry over to stampa.
    if (!m_stampante)
        m_stampante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_stampante;
}

// --- commands ---

bool TServizioFile::nuovo()
{
    if (!chiediSalvataggio())
        return false;
    m_copiaSolaLettura = false;
    impostaNomeFile(senzaNome);
    const bool fatto = esegui(OnNewFile, m_nomeCompleto);
    // Emitted even when OnNewFile threw, because the page may already have been emptied; the flag
    // is then left untouched.
    Q_EMIT documentoSostituito();
    if (!fatto)
        return false;
    impostaModificato(false);
    return true;
}

bool TServizioFile::richiama()
{
    // Without dialogs no file can be picked, so the command does nothing and answers false.
    if (!chiediSalvataggio() || !m_dialoghi)
        return false;
    const QString scelto = m_dialoghi->scegliFileDaAprire(filtro());
    if (scelto.isEmpty())
        return false;
    return leggiFileProprio(scelto);
}

bool TServizioFile::richiamaFile(const QString& file)
{
    if (!chiediSalvataggio())
        return false;
    return leggiFileProprio(file);
}

bool TServizioFile::leggiFileProprio(const QString& file)
{
    // Read-only mode is cleared before reading so that leggiFile reports the file as used; it is
    // restored on failure, so a failed open leaves an earlier copy still read-only.
    const bool copiaPrima = m_copiaSolaLettura;
    m_copiaSolaLettura = false;
    if (leggiFile(file))
        return true;
    m_copiaSolaLettura = copiaPrima;
    return false;
}

bool TServizioFile::richiamaCopia(const QString& file)
{
    if (!chiediSalvataggio())
        return false;
    const bool copiaPrima = m_copiaSolaLettura;
    // Set before leggiFile so that the copy is not emitted as a recent document and haNome will
    // force a new name on save.
    m_copiaSolaLettura = true;
    if (leggiFile(file)) {
        if (m_finestra)
            m_finestra->setWindowTitle(m_finestra->windowTitle() + QStringLiteral("(sola lettura) "));
        return true;
    }
    m_copiaSolaLettura = copiaPrima;
    return false;
}

bool TServizioFile::leggiFile(const QString& scelto)
{
    const QString precedente = m_fileScelto;
    impostaNomeFile(scelto);
    // The name rule names the document for saving; on a case-sensitive file system the file it
    // makes of "Foo.VSK" or "a.b.vsk" is another file, so reading takes the one picked.
    const bool letto = esegui(OnLoad, scelto);
    // Either way the page holds other components than before: what was done on the old
    // ones can no longer be undone.
    Q_EMIT documentoSostituito();
    if (!letto) {
        // The page shows the previous document again; its name must come back with it, or
        // the next save would write it over the file that could not be read.
        impostaNomeFile(precedente);
        return false;
    }
    // Changes of the document before, if any, were given up at the save question.
    impostaModificato(false);
    // A read-only copy is reached again through its own menu, not the recent documents.
    if (!m_copiaSolaLettura)
        Q_EMIT documentoUsato(QFileInfo(m_nomeCompleto).absoluteFilePath());
    return true;
}

bool TServizioFile::salva()
{
    // With no changes nothing is written, even for a document that was never named.
    if (!m_modificato)
        return true;
    // An unnamed document or a read-only copy goes to the save-as dialog.
    if (!haNome())
        return salvaConNome();
    if (!esegui(OnSave, m_nomeCompleto))
        return false;
    salvato();
    return true;
}

void TServizioFile::salvato()
{
    // Writing under its own name ends the read-only copy state.
    m_copiaSolaLettura = false;
    impostaModificato(false);
    Q_EMIT documentoSalvato();
    Q_EMIT documentoUsato(QFileInfo(m_nomeCompleto).absoluteFilePath());
}

bool TServizioFile::salvaConNome()
{
    if (!m_dialoghi)
        return false;
    const QString scelto = m_dialoghi->scegliFileDaSalvare(filtro(), m_estensione);
    if (scelto.isEmpty())
        return false;
    const QString precedente = m_fileScelto;
    impostaNomeFile(scelto);
    // The name rule may turn the chosen file into another one (a.b.vsk becomes a.vsk); the
    // dialog only asked about the file it showed.
    const bool altroFile = QFileInfo(m_nomeCompleto).absoluteFilePath() != QFileInfo(scelto).absoluteFilePath();
    if (altroFile && QFileInfo::exists(m_nomeCompleto)
        && !m_dialoghi->domandaSiNo(QStringLiteral("Il file %1 esiste già: sostituirlo?").arg(m_nomeCompleto))) {
        // The user refused to overwrite, so the name taken from the dialog is undone.
        impostaNomeFile(precedente);
        return false;
    }
    if (!OnSave)
        return true;
    if (!esegui(OnSave, m_nomeCompleto)) {
        impostaNomeFile(precedente);
        return false;
    }
    salvato();
    return true;
}

bool TServizioFile::stampa()
{
    // The same kept printer is confirmed in the dialog; OnPrint receives an empty file name.
    if (!m_dialoghi || !m_dialoghi->confermaStampa(stampante()))
        return false;
    return esegui(OnPrint, QString());
}

void TServizioFile::setupStampante()
{
    if (m_dialoghi)
        m_dialoghi->impostaStampante(stampante());
}

void TServizioFile::zoomPiu()
{
    setZoomPercentuale(passoZoomPiu(m_zoom));
}

void TServizioFile::zoomMeno()
{
    setZoomPercentuale(passoZoomMeno(m_zoom));
}

bool TServizioFile::esci()
{
    // The backup's result is ignored; only the save question decides whether the exit goes on.
    salvaUltimo();
    return chiediSalvataggio();
}

bool TServizioFile::salvaUltimo()
{
    // Writes to the backup name through OnSave without renaming the document or clearing its flag.
    return esegui(OnSave, m_nomeUltimo);
}

bool TServizioFile::chiediSalvataggio()
{
    // Without dialogs no question can be asked, so the caller goes on as if nothing needed saving.
    if (!m_modificato || !m_dialoghi)
        return true;
    // Answering No discards the changes and still lets the caller go on.
    if (!m_dialoghi->domandaSiNo(QStringLiteral("save file ") + m_nomeCompleto + QStringLiteral(" ?")))
        return true;
    return salva();
}

void TServizioFile::impostaNomeFile(const QString& f)
{
    m_fileScelto = f;
    // Example with extension "vsk": "d/a.b.vsk" gives folder "d/", name "a" (cut at the first dot)
    // and full name "d/a.vsk". With no slash, lastIndexOf gives -1, so the folder is empty and the
    // whole path is taken as the name.
    const QString percorso = QDir::fromNativeSeparators(f);
    const qsizetype separatore = percorso.lastIndexOf(u'/');
    m_cartella = percorso.left(separatore + 1);
    m_nomeDocumento = percorso.mid(separatore + 1);
    const qsizetype punto = m_nomeDocumento.indexOf(u'.');
    if (punto >= 0)
        m_nomeDocumento.truncate(punto);
    if (m_finestra)
        m_finestra->setWindowTitle(m_titolo + QStringLiteral(" - ") + f + QStringLiteral(" - "));
    m_nomeCompleto = m_cartella + m_nomeDocumento + u'.' + m_estensione;
}

int TServizioFile::passoZoomPiu(int percentuale)
{
    // ×6/5, that is ×1.2: 100 gives 120 and 120 gives 144.
    return arrotondaRapporto(qint64(percentuale) * 6, 5);
}

int TServizioFile::passoZoomMeno(int percentuale)
{
    // ÷1.2: 144 gives 120 and 100 gives 83 (500/6 = 83 r 2).
    return arrotondaRapporto(qint64(percentuale) * 5, 6);
}

// --- helpers ---

bool TServizioFile::haNome() const
{
    // A read-only copy counts as unnamed, so a plain save never writes the original file.
    return !m_copiaSolaLettura && !m_nomeDocumento.isEmpty() && m_nomeDocumento != senzaNome;
}

bool TServizioFile::esegui(const std::function<void(const QString&)>& evento, const QString& nomeFile)
{
    // An event the owner did not set counts as done.
    if (!evento)
        return true;
    try {
        evento(nomeFile);
        return true;
    } catch (const ErroreStream& errore) {
        mostraErrore(errore.messaggio());
    } catch (const std::exception& errore) {
        mostraErrore(QString::fromUtf8(errore.what()));
    }
    return false;
}

void TServizioFile::mostraErrore(const QString& messaggio)
{
    if (m_dialoghi)
        m_dialoghi->mostraErrore(messaggio);
}
