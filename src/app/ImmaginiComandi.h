#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

// The picture of every object-bar command: the SVG file among the program's resources that the
// command was registered with, named after the command's constant (the picture of Comando::Somma
// is ":/icone/comandi/Somma.svg").
namespace ImmaginiComandi {

// The numbers that have a picture.
QList<int> codici();
bool haImmagine(int codice);
// The resource path of the number's picture; empty for a number without one.
QString percorso(int codice);
// A lato × lato picture; for a number without a picture, a transparent one.
QPixmap immagine(int codice, int lato);
// The picture as an icon drawn afresh at whatever size and screen density a button asks for;
// for a number without a picture, an icon that shows nothing.
QIcon icona(int codice);

} // namespace ImmaginiComandi
