#pragma once

#include "model/Modifiche.h"

#include <QList>

class Componente;

// The one way objects and panels report a change: records the marks (any of daRidisegnare,
// daMisurare, valoreDaRicalcolare, relazioniDaAggiornare) on the component and everything it
// affects (padre chain, dependants, computed set) and asks for a repaint.
void segnaModifica(Componente* x, Modifiche marchi);
// The same for every component of the list, each panel visited once.
void segnaModificaTutti(const QList<Componente*>& componenti, Modifiche marchi);

// How many times, since the program started, a mark was carried onto an object or a panel:
// what the walks cost, counted.
quint64 passiDiMarcatura();
