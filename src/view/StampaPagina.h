#pragma once

class QPagedPaintDevice;
class QPrinter;
class TPannelloEsterno;

// Prints the page once: the page cycle runs at printer scale (printer dots per inch over
// the screen's pixels per inch, integer division first, times 100) on a 180 × 250 mm area,
// without background or pointer frames, and the screen scale is restored afterwards, also
// when painting fails.
// False when the device cannot be painted on (a file that cannot be written).
bool stampaPagina(TPannelloEsterno* pagina, QPagedPaintDevice& stampante);
