#pragma once

class TPannelloEsterno;

// The zoom a user may choose, in percent. Far beyond it a page's sizes outgrow what a screen,
// an image or the page's own integers hold; printing sets the scales from the printer instead.
inline constexpr int zoomMinimo = 10;
inline constexpr int zoomMassimo = 1000;

// The percentage brought within [zoomMinimo, zoomMassimo].
int zoomNeiLimiti(int percentuale);

// Sets both drawing scales of the page (percent) and marks every component for measuring
// and placing again, so the next page cycle lays everything out at the new scale.
void applicaScala(TPannelloEsterno* pagina, int scalaX, int scalaY);

// The scale that draws screen pixels at printer resolution: whole printer dots per screen
// pixel, in percent (600 dpi over 96 ppi gives 600, not 625).
int scalaDiStampa(int puntiPerPolliceStampante, int pixelPerPolliceSchermo);
