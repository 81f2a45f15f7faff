/*
 * Stands in for the user's dialogs in tests: the open and save pickers and the yes/no questions
 * each take the front of a queue the test filled beforehand, while print confirmation returns a
 * fixed flag. Filters, questions and errors pile up in lists, and the two file pickers count their
 * calls, so a test can check afterwards what was shown.
 */
#pragma once

#include "app/DialoghiUtente.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>

// Answers the shell's questions from queues the test fills, and records what was asked. A
// question nobody prepared an answer for fails the test.
class DialoghiFinti : public DialoghiUtente {
public:
    // Answers are used front to back, one per dialog shown; with an empty queue the dialog records
    // a failure and returns an empty path, or false for a question.
    QStringList fileDaAprire;
    QStringList fileDaSalvare;
    QList<bool> risposte;
    bool stampaConfermata = true;

    QStringList filtri;
    QStringList domande;
    QStringList errori;
    int dialoghiSalvataggio = 0;
    int dialoghiApertura = 0;

    QString scegliFileDaAprire(const QString& filtro) override
    {
        ++dialoghiApertura;
        filtri << filtro;
        if (fileDaAprire.isEmpty()) {
            ADD_FAILURE() << "open dialog shown unexpectedly";
            return {};
        }
        return fileDaAprire.takeFirst();
    }
    QString scegliFileDaSalvare(const QString& filtro, const QString&) override
    {
        ++dialoghiSalvataggio;
        filtri << filtro;
        if (fileDaSalvare.isEmpty()) {
            ADD_FAILURE() << "save dialog shown unexpectedly";
            return {};
        }
        return fileDaSalvare.takeFirst();
    }
    bool domandaSiNo(const QString& testo) override
    {
        domande << testo;
        if (risposte.isEmpty()) {
            ADD_FAILURE() << "unexpected question: " << testo.toStdString();
            return false;
        }
        return risposte.takeFirst();
    }
    void mostraErrore(const QString& messaggio) override { errori << messaggio; }
    bool confermaStampa(QPrinter&) override { return stampaConfermata; }
    void impostaStampante(QPrinter&) override {}
};
