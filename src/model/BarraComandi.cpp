/*
 * Keeps the object bar's command list; clearing it or adding to it emits cambiata, and a command
 * number stands on the bar at most once.
 */
#include "model/BarraComandi.h"

#include "model/Componente.h"

void BarraComandi::svuotaBarra()
{
    m_comandi.clear();
    Q_EMIT cambiata();
}

bool BarraComandi::aggiungiComando(int codice, Componente* oggetto)
{
    for (const RComando& c : m_comandi) {
        if (c.codice == codice)
            return false;
    }
    m_comandi.append(RComando { codice, oggetto });
    Q_EMIT cambiata();
    return true;
}
