#pragma once

class Canvas;
class Componente;

// Measuring, bottom-up: leaves take their own size, containers stack their children in a
// column or a row as their style says.
void calcolaDimensioni(Componente* elemento, Canvas& canvas);
// The same, entering only elements marked daMisurare; the others keep their sizes. Each
// element measured is marked daDisporre.
void calcolaDimensioniSegnate(Componente* elemento, Canvas& canvas);
// Placing, top-down: every child of a panel or object is moved to its place in the box.
void disponi(Componente* elemento);
// The same, entering only elements marked daDisporre (measured since they were last placed).
void disponiSegnati(Componente* elemento);
// The blank a table keeps between each cell and the grid lines around it, in pixels at a
// scale in percent.
int margineCellaTabella(int scala);
