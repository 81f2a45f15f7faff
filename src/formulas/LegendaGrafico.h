#pragma once

#include "model/Rettangolo.h"

#include <QColor>
#include <QList>
#include <QString>

class Canvas;
class VeskPanel;

// How the curves of one plot are told apart: a fixed sequence of colours and dashes, the
// first being the canvas's own pen, so a plot of one curve looks as it always did.
struct PennaCurva {
    // Invalid for the first curve: the pen the canvas holds.
    QColor colore;
    Qt::PenStyle tratteggio = Qt::SolidLine;
};
PennaCurva pennaCurva(int indice);

// The function's symbol as a user reads it, its index in subscript digits where it has
// digits only (x₀), after an underscore otherwise.
QString nomeCurva(const VeskPanel* funzione);

// A small key in the top right corner of the plot area: for each curve a stretch of its pen
// and its name, on a white ground so the curves under it do not show through.
struct VoceLegenda {
    QString nome;
    PennaCurva penna;
};
void disegnaLegenda(Canvas& canvas, const Rettangolo& area, const QList<VoceLegenda>& voci, int spessore, int scala);
