#pragma once

#include "operators/NotazioneLineare.h"

#include <functional>

class VeskPanel;
class veskOBJ;

// The panel a typed name stands for (name and index as the symbol holds them); none when the
// name means nothing there.
using RisolviNome = std::function<VeskPanel*(const QString& nome, const QString& indice)>;

// Checks a read text against the document before anything is built: every name must stand for
// a panel (tried as written, then with a Greek letter's name or character swapped), the tree
// must fit under posto, and an interval only stands alone (the formula makes its own). On
// success each name node's panel is filled in pannelli, in the order of a walk of the tree.
std::optional<ErroreLineare> verificaLineare(const NodoLineare& radice, const RisolviNome& risolvi, veskOBJ* posto,
                                             std::vector<VeskPanel*>& pannelli);

// Builds the tree in place of posto (an object of pannello's expressions) with the object
// bar's own commands: each operator made by its command on a fresh number, numbers typed,
// names made as a drop makes them. Answers the object that now stands where posto stood.
// The tree must have passed verificaLineare, whose panels are handed back here.
veskOBJ* costruisciLineare(VeskPanel* pannello, veskOBJ* posto, const NodoLineare& radice,
                           const std::vector<VeskPanel*>& pannelli);
