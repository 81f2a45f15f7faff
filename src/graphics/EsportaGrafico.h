#pragma once

#include <QByteArray>
#include <QString>

class grafico;

// What a graph hands on outside the program.

// Its points as CSV: a header with the variable's and the functions' names, then one line
// per abscissa, in increasing x: x, then each function's value at exactly that x, every
// number as %.17g, an empty field where a function has no value. The abscissae are those
// every curve is drawn through, so each curve's bends are there at the plot's resolution.
// Empty when the graph plots no function of one variable.
QByteArray puntiGraficoCsv(const grafico& g);

enum class FormatoImmagine { svg, png };

// The graph as drawn in the window at the page's current scale, its first line, curves,
// axes and legend, on white.
QByteArray immagineGrafico(grafico& g, FormatoImmagine formato);

// The same written to a file; an empty string when done, otherwise the message to show.
QString esportaPuntiGrafico(const grafico& g, const QString& percorso);
QString esportaImmagineGrafico(grafico& g, const QString& percorso, FormatoImmagine formato);
