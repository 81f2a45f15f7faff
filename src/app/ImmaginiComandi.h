#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

// The picture of every object-bar command, drawn by the program: the command number is the
// picture's number.
namespace ImmaginiComandi {

// The numbers that have a picture.
QList<int> codici();
bool haImmagine(int codice);
// A lato × lato picture; for a number without a picture, a transparent one.
QPixmap immagine(int codice, int lato);
// The picture at one and two times the size, for screens of either density.
QIcon icona(int codice, int lato);

} // namespace ImmaginiComandi
