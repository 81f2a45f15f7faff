#pragma once

class QPagedPaintDevice;
class TPannelloEsterno;

// Prints the page as one sheet of the printable area (180 × 250 mm) at printer resolution.
// The page's scales, size and printing flag are put back afterwards, also when printing
// fails; failure throws ErroreStream with the message to show.
void stampaPagina(TPannelloEsterno* pagina, QPagedPaintDevice& stampante);
