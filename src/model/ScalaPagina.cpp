/*
 * Keeps the zoom within bounds, marks the whole page for layout when the scale changes, and
 * derives a print scale.
 */
#include "model/ScalaPagina.h"

#include "model/TPannelloEsterno.h"

#include <algorithm>

int zoomNeiLimiti(int percentuale)
{
    return std::clamp(percentuale, zoomMinimo, zoomMassimo);
}

void applicaScala(TPannelloEsterno* pagina, int scalaX, int scalaY)
{
    pagina->impostaScala(scalaX, scalaY);
    pagina->segnaTuttiModificati(daRidisegnare | daMisurare);
}

int scalaDiStampa(int puntiPerPolliceStampante, int pixelPerPolliceSchermo)
{
    // A screen resolution of zero or less gives 100 percent instead of dividing by zero.
    if (pixelPerPolliceSchermo <= 0)
        return 100;
    return puntiPerPolliceStampante / pixelPerPolliceSchermo * 100;
}
