#pragma once

class Componente;

// The one way objects and panels report a change: records the marks on the component and
// everything it affects (padre chain, dependants, computed set) and asks for a repaint.
void segnaModifica(Componente* x, bool ridisegna, bool dimensioni, bool valore, bool relazioni);
