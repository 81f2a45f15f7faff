#pragma once

class Componente;
class listaParametri;

// The parameters the names under radice bring to a calculation: what the panels they name
// add, as a reader of those panels collects them.
void parametriLettiDa(const Componente* radice, listaParametri& lista);
