#pragma once

class Componente;
class VeskPanel;

// Tree operations that accept either a math object or a panel.
Componente* padreDi(Componente* x);
int indiceInPadre(Componente* x);
// False when pos is outside the padre's list, x has no padre, or x already stands at pos.
bool spostaInPosizione(int pos, Componente* x);
// Destroys vecchio and puts nuovo at its place under the same padre.
bool sostituisci(Componente* vecchio, Componente* nuovo);
// True when a is b or is reached from b by following `padre`.
bool eAntenato(const Componente* a, const Componente* b);
// Asks the window system to repaint the area of x: an object's rectangle inside its panel,
// or a whole control.
void invalidaArea(Componente* x, bool cancella);
// Destroys x with its whole subtree, leaves first, so no destructor meets a half-destroyed
// padre and a panel's objects go with it instead of staying with the document.
void distruggiAlbero(Componente* x);

// Whether the user may remove the panel: every panel of a page but its first computed set,
// which every document keeps.
bool pannelloEliminabile(const VeskPanel* pannello);
// Removes a panel with everything in it. Its computed set keeps its other members and
// renumbers its list of symbols; whoever referred to the panel now refers to nothing.
bool eliminaPannello(VeskPanel* pannello);
