#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPrinter;

// Every question the shell asks the user and every error it shows, in one place, so a test
// can answer them without a modal dialog.
class DialoghiUtente {
public:
    virtual ~DialoghiUtente() = default;

    // The chosen file, or empty when the user cancelled.
    virtual QString scegliFileDaAprire(const QString& filtro) = 0;
    // Asks before an existing file is replaced; empty when the user cancelled.
    virtual QString scegliFileDaSalvare(const QString& filtro, const QString& estensione) = 0;
    // A file to export to, in one of several types: the index of the type chosen in tipo. By
    // default the save question with every type, the type then read from the name's extension
    // (the first one when it names none of them).
    virtual QString scegliFileDaEsportare(const QStringList& filtri, int* tipo);
    // A warning with the buttons Yes and No; true for Yes.
    virtual bool domandaSiNo(const QString& testo) = 0;
    virtual void mostraErrore(const QString& messaggio) = 0;
    // The print dialog; true when the user confirmed.
    virtual bool confermaStampa(QPrinter& stampante) = 0;
    virtual void impostaStampante(QPrinter& stampante) = 0;
};

// The real dialogs, parented to the main window.
class DialoghiQt : public DialoghiUtente {
public:
    explicit DialoghiQt(QWidget* finestra);

    QString scegliFileDaAprire(const QString& filtro) override;
    QString scegliFileDaSalvare(const QString& filtro, const QString& estensione) override;
    QString scegliFileDaEsportare(const QStringList& filtri, int* tipo) override;
    bool domandaSiNo(const QString& testo) override;
    void mostraErrore(const QString& messaggio) override;
    bool confermaStampa(QPrinter& stampante) override;
    void impostaStampante(QPrinter& stampante) override;

private:
    QPointer<QWidget> m_finestra;
};
