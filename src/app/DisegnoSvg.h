#pragma once

#include <QPixmap>
#include <QString>

// The SVG file drawn on a transparent lato × lato picture; a path that names no readable SVG
// gives the transparent picture alone.
QPixmap disegnoSvg(const QString& percorso, int lato);
