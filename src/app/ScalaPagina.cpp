#include "app/ScalaPagina.h"

#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"

// Sets the page's zoom, marks every component changed, then redraws the page at the new scale.
void applicaScala(TPannelloEsterno* pagina, int scalaX, int scalaY)
{
    pagina->impostaScala(scalaX, scalaY);
    const auto componenti = pagina->componenti();
    for (Componente* c : componenti)
        segnaModifica(c, true, true, false, false);
    pagina->ridisegna();
}

int scalaDiStampa(int puntiPerPolliceStampante, int pixelPerPolliceSchermo)
{
    // A screen density of zero or less would be a division by zero, so it falls back to 100.
    if (pixelPerPolliceSchermo <= 0)
        return 100;
    // Example: 192 printer dots on a 96-pixel screen gives 192 / 96 = 2, times 100 = 200.
    return puntiPerPolliceStampante / pixelPerPolliceSchermo * 100;
}
