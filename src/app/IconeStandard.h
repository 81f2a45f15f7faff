#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The fourteen pictures of the standard actions. Each has its name in the desktop's icon theme;
// the program's own SVG file, ":/icone/azioni/<name>.svg", stands in where the theme has none.
namespace IconeStandard {

constexpr int numero = 14;

// Index 0..13: 0 program, 1 information, 2 exit, 3 close, 4 save as, 5 copy, 6 save,
// 7 paste, 8 print, 9 printer set-up, 10 open, 11 new, 12 zoom in, 13 zoom out.
// The icon-theme name of the index ("document-new" for 11; the program's own name for 0);
// empty outside 0..13.
QString nome(int indice);
// The program's own picture of the index, lato × lato; transparent outside 0..13.
QPixmap immagine(int indice, int lato = 16);
// The theme's icon of that name, or else the program's own picture.
QIcon icona(int indice);

} // namespace IconeStandard
