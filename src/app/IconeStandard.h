#pragma once

#include <QIcon>
#include <QPixmap>

// The fourteen pictures of the standard actions, drawn by the program on a 16 × 16 grid.
namespace IconeStandard {

constexpr int numero = 14;

// Index 0..13: 0 program, 1 information, 2 exit, 3 close, 4 save as, 5 copy, 6 save,
// 7 paste, 8 print, 9 printer set-up, 10 open, 11 new, 12 zoom in, 13 zoom out.
QPixmap immagine(int indice, int lato = 16);
QIcon icona(int indice);

} // namespace IconeStandard
