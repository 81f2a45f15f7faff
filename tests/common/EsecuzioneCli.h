#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// One run of the command-line program as a user runs it: its exit status and what it printed.
struct Esecuzione {
    int codice = -1;
    QByteArray out;
    QByteArray err;
    QString testoOut() const { return QString::fromUtf8(out); }
    QString testoErr() const { return QString::fromUtf8(err); }
};

inline Esecuzione esegui(const QStringList& argomenti)
{
    QProcess processo;
    processo.start(QStringLiteral(VESK_CLI), argomenti);
    EXPECT_TRUE(processo.waitForFinished(60000));
    return { processo.exitCode(), processo.readAllStandardOutput(), processo.readAllStandardError() };
}
