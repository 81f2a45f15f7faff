#pragma once

#include <QStringList>
#include <QTextStream>

// Every sub-command answers its exit status: 0 done, 1 the document or the command failed
// (the message went to err), 2 wrong usage.
struct UsciteCli {
    QTextStream& out;
    QTextStream& err;
};

int comandoResults(const QStringList& argomenti, UsciteCli io);
int comandoEval(const QStringList& argomenti, UsciteCli io);
int comandoRender(const QStringList& argomenti, UsciteCli io);
int comandoPdf(const QStringList& argomenti, UsciteCli io);
int comandoText(const QStringList& argomenti, UsciteCli io);
int comandoBinary(const QStringList& argomenti, UsciteCli io);
int comandoSamples(const QStringList& argomenti, UsciteCli io);
// A worksheet from a text of formulas, one "name = expression  # description" a line.
int comandoImport(const QStringList& argomenti, UsciteCli io);
// Every formula of a document, one a line, in the notation import reads.
int comandoFormulas(const QStringList& argomenti, UsciteCli io);
int comandoProfile(const QStringList& argomenti, UsciteCli io);
// A table of values as CSV: a header of names, then its rows.
int comandoTable(const QStringList& argomenti, UsciteCli io);
