/*
 * Forwards each question to the command catalogue. Every answer comes from the resource path the
 * catalogue registered for a number, and an empty path means no picture: haImmagine is false and
 * icona gives a null QIcon.
 */
#include "app/ImmaginiComandi.h"

#include "app/DisegnoSvg.h"
#include "model/CatalogoComandi.h"

QList<int> ImmaginiComandi::codici()
{
    return CatalogoComandi::codiciConIcona();
}

bool ImmaginiComandi::haImmagine(int codice)
{
    return !percorso(codice).isEmpty();
}

QString ImmaginiComandi::percorso(int codice)
{
    return CatalogoComandi::icona(codice);
}

QPixmap ImmaginiComandi::immagine(int codice, int lato)
{
    return disegnoSvg(percorso(codice), lato);
}

QIcon ImmaginiComandi::icona(int codice)
{
    const QString file = percorso(codice);
    return file.isEmpty() ? QIcon() : QIcon(file);
}
