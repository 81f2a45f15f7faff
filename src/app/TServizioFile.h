#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class DialoghiUtente;
class QPrinter;
class QWidget;

// The current document's name and unsaved-changes flag, and the dialogs and questions of new,
// open, save, save-as, print and exit. It does not know the document format: the owner does
// the reading and writing in the events. An event reports failure by throwing; the service
// then shows the message and leaves the document's name and flag as they were, so a failed
// save is never taken for a saved document.
class TServizioFile : public QObject {
    Q_OBJECT
public:
    // titolo: the application title, for the caption, the file filter and the backup copy.
    // finestra: the window whose caption shows the document's name.
    TServizioFile(const QString& titolo, QWidget* finestra, QObject* parent = nullptr);
    ~TServizioFile() override;

    // --- events, implemented by the owner ---
    std::function<void(const QString& nomeFile)> OnSave;
    std::function<void(const QString& nomeFile)> OnLoad;
    std::function<void(const QString& nomeFile)> OnNewFile;
    std::function<void(const QString& nomeFile)> OnPrint;
    std::function<void(int percentuale)> OnSetZoomPerc;

    void impostaDialoghi(DialoghiUtente* dialoghi) { m_dialoghi = dialoghi; }
    // An error for the user, shown by the same dialogs as a file that cannot be read.
    void mostraErrore(const QString& messaggio);

    // --- properties ---
    QString estensioneFile() const { return m_estensione; }
    void setEstensioneFile(const QString& estensione);
    int zoomPercentuale() const { return m_zoom; }
    // Brings the percentage within the zoom's bounds (model/ScalaPagina.h), tells
    // OnSetZoomPerc, then stores: the zoom commands stop at the bounds.
    void setZoomPercentuale(int percentuale);
    bool modificato() const { return m_modificato; }
    void impostaModificato(bool modificato);

    QString titolo() const { return m_titolo; }
    QString nomeDocumento() const { return m_nomeDocumento; }
    QString cartella() const { return m_cartella; }
    QString estensione() const { return m_estensione; }
    QString nomeCompleto() const { return m_nomeCompleto; }
    // The backup copy written on exit, in the current directory.
    QString nomeUltimo() const { return m_nomeUltimo; }
    // The open and save dialogs' filter.
    QString filtro() const;
    QPrinter& stampante();

    // --- the user's commands; each answers whether it was carried out ---
    bool nuovo();
    bool richiama();
    // Opens a named file without the dialog (recent documents, the command line), after the
    // unsaved-changes question.
    bool richiamaFile(const QString& file);
    // Opens a document as a read-only copy (a worked example): it is named as usual, but
    // saving asks for a new name, so the original file is never written by a plain save.
    bool richiamaCopia(const QString& file);
    // The document came from richiamaCopia and has not been saved under a name of its own.
    bool copiaSolaLettura() const { return m_copiaSolaLettura; }
    // True when the document has no unsaved changes afterwards.
    bool salva();
    bool salvaConNome();
    bool stampa();
    void setupStampante();
    void zoomPiu();
    void zoomMeno();
    // The exit sequence: the backup copy (a failure is shown and does not stop the exit),
    // then the unsaved-changes question. False when the program must not close, because
    // the user wanted to save and the document could not be saved.
    bool esci();

    // Writes the backup copy; false (after showing why) when it failed.
    bool salvaUltimo();
    // With unsaved changes, asks whether to save them. True when the caller may go on:
    // nothing to save, the user said No, or the save succeeded.
    bool chiediSalvataggio();
    // Takes the document's directory, name and full name from the file f, and names it in
    // the caption.
    void impostaNomeFile(const QString& f);

    // The zoom steps: × 1.2 and ÷ 1.2, rounded to the nearest integer with ties to even.
    static int passoZoomPiu(int percentuale);
    static int passoZoomMeno(int percentuale);

Q_SIGNALS:
    void modificatoCambiato(bool modificato);
    // The page was emptied or refilled by new or open, whether or not the open succeeded.
    void documentoSostituito();
    // The document was written under its own name and now has no unsaved changes.
    void documentoSalvato();
    // A document was opened from or saved to this file (absolute path).
    void documentoUsato(const QString& file);

private:
    bool haNome() const;
    bool leggiFile(const QString& file);
    // Reads a file of the user's own: any read-only copy before it ends once it is read.
    bool leggiFileProprio(const QString& file);
    void salvato();
    // Runs an event; a thrown error is shown and answered as false.
    bool esegui(const std::function<void(const QString&)>& evento, const QString& nomeFile);

    QString m_titolo;
    QPointer<QWidget> m_finestra;
    DialoghiUtente* m_dialoghi = nullptr;
    std::unique_ptr<QPrinter> m_stampante;

    bool m_modificato = false;
    bool m_copiaSolaLettura = false;
    int m_zoom = 100;
    QString m_fileScelto;
    QString m_nomeDocumento = QStringLiteral("NoName");
    QString m_cartella;
    QString m_estensione = QStringLiteral("prg");
    QString m_nomeCompleto;
    QString m_nomeUltimo;
};
