#pragma once

#include "calcolo/LeggiDisponibili.h"

class listaOBJInput;

// Gives a row's parameter cell the inputs its newly chosen law needs, each starting at its
// default. A cell that already holds them, label for label, keeps them and what was typed in
// them; a law that leaves the cell alone changes nothing.
void adattaCellaParametri(listaOBJInput& cella, const VoceLegge& legge);
