#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class Disegno2D;
class TCamma;
class TFBlocchi;
class TPannelloEsterno;
class TleggeMoto;
class VeskPanel;
class formula;
class grafico;
class insiemeCalcolato;

// Worksheets built in code for the benchmarks and for vesk-genera, through the same commands
// a user gives (new formula, sum, reference by drop), so they exercise the real paths.

// The first computed set of the page.
insiemeCalcolato* primoInsieme(TPannelloEsterno& pagina);

// x0 = 1, x1 = x0 + 1, x2 = x1 + 1, ... (n formulas named x with index k).
void costruisciCatena(TPannelloEsterno& pagina, int n);

// The same chain read from dir/catena-N.vsk when the environment names a folder
// (VESK_DOCUMENTI_BENCH) holding it, else built: building is quadratic in the set's
// description lines, so vesk-bench writes the documents once and every workload reads them.
void caricaOCostruisciCatena(TPannelloEsterno& pagina, int n);
QString nomeDocumentoCatena(int n);
// The bytes of that chain's document: the file when there is one, else the built chain written.
QByteArray documentoCatena(int n);

// t = R [0 , 1], f0 = t, f1 = t, fk = f(k-1) + f(k-2) up to fK: a function of t whose
// references fan in twice per line (fK = t times the Fibonacci number K + 1). Answers fK.
formula* costruisciDiamante(TPannelloEsterno& pagina, int k);

// angolo = R [0 , 360] and a motion law of the given rows driven by it at 60 turns a minute:
// rows of equal width over 0..360 degrees, rising and falling in turn, the three laws in turn
// (the generalised one with fractions 1/8, 1/4, 1/8, 0, 1/8, 1/4, 1/8).
TleggeMoto* costruisciLegge(TPannelloEsterno& pagina, int righe, formula*& angolo);

// The laws of the law column side by side: one row per law over its eighth of the turn, rising
// to 10 and back in turn (the generalised one with fractions 0.05, 0.1, 0.15, 0.3, 0.2, 0.1, 0.1),
// and graphs of x, v, a and j over the turn. leggi: the laws by name, in order; none for every
// law of the column.
TleggeMoto* costruisciConfrontoLeggi(TPannelloEsterno& pagina, QStringList leggi = {});
// angolo = R [0 , 360], a motion law of the given rows driven by it at 60 turns a minute, the
// rows of equal width rising, dwelling, returning and dwelling in turn (the lever swinging
// between 30° and 40°), and a cam on it: O = (0, 0), F = (100, 0), L = 80, r = 10, J = 1,
// roller width 10. With a drawing, the drawing of the mechanism after the cam (none otherwise).
TCamma* costruisciCamma(TPannelloEsterno& pagina, int righe, formula*& angolo, Disegno2D** disegno = nullptr);

// A cam on the law, made by the set's command, with the inputs costruisciCamma gives it.
TCamma* cammaSullaLegge(TPannelloEsterno& pagina, TleggeMoto* legge);
// A new graph of the first set showing funzione, dropped on the graph's name as a user does.
grafico* graficoDi(TPannelloEsterno& pagina, VeskPanel* funzione);
// A 2D drawing at the end of the page with the cam dropped on it.
Disegno2D* disegnoDi(TPannelloEsterno& pagina, TCamma* camma);

// A function block of the given rows: row i applies on [i, i + 2] with the function 1, and
// its X lies halfway, so an X is covered by two rows.
TFBlocchi* costruisciBlocco(TPannelloEsterno& pagina, int righe);

// One page cycle (recalculate, measure, place) on a measuring canvas.
int ciclo(TPannelloEsterno& pagina);
