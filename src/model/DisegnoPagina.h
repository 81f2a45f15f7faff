#pragma once

#include <QRect>

class QImage;
class QPagedPaintDevice;
class QPainter;
class QString;
class TPannelloEsterno;

// The one drawing path of a page: the screen, an image, a printer and a PDF all paint the page
// through disegnaPagina, each after its own page cycle.

// Paints the page and every control on it at its place, each clipped to its own rectangle,
// into whatever device the painter draws on. A page being printed leaves the paper white.
// Given an area (page coordinates), only the controls that reach into it are drawn.
void disegnaPagina(TPannelloEsterno* pagina, QPainter& painter, const QRect& area = QRect());

// The page laid out to the extent of its drawing and painted on white, as the window shows it.
// The page keeps the size it is given.
QImage immagineDellaPagina(TPannelloEsterno* pagina);

// Prints the whole page at printer resolution on as many sheets of the printable area
// (180 × 250 mm) as it needs, breaking between panels, and between the lines of a panel taller
// than a sheet (a set's list of symbols, a table's rows), each sheet with a footer line:
// the document's name and "pagina N di M". The printer and a PDF writer go through here alike.
// The page's scales, size and printing flag are put back afterwards, also when printing
// fails; failure throws ErroreStream with the message to show.
void stampaPagina(TPannelloEsterno* pagina, QPagedPaintDevice& stampante, const QString& nomeDocumento);
