#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The worked examples shipped with the program: documents in a folder of their own, installed
// beside the program (share/vesk/esempi) or, in a build tree, read from the sources. The file
// name is what `vesk --example` takes; the menu shows it with blanks for the dashes.
namespace Esempi {

struct Esempio {
    QString nome;    // the file name without extension
    QString titolo;  // what the menu shows
    QString file;    // absolute path
};

// The first of cartelleCandidate() that holds documents; empty when none does.
QString cartella();
// Where the examples are looked for, in order: the environment's VESK_ESEMPI, the installed
// folder beside the program, the sources' folder of a build tree.
QStringList cartelleCandidate();
// The examples of cartella(), in the order of their names.
QList<Esempio> elenco();
// The example a name chooses: its exact name, or the one example whose name starts with it
// (case ignored). None for a name that matches no example or more than one.
const Esempio* trova(const QList<Esempio>& esempi, const QString& nome);

} // namespace Esempi
