#pragma once

#include <QPoint>

class Componente;
class VeskPanel;
class veskOBJ;

// Dropping one formula on a number or operation inside a panel makes that object a reference
// to the formula. Formulas, tables and compound equations accept such drops alike: the
// dragged panel must be another formula of the same computed set.
bool accettaRiferimento(const VeskPanel* bersaglio, const Componente* sorgente);
// Outlines the object under the pointer when it would become the reference.
bool trascinaRiferimento(VeskPanel* bersaglio, Componente* sorgente, QPoint punto);
void rilasciaRiferimento(VeskPanel* bersaglio, Componente* sorgente, QPoint punto);
// Replaces oggetto, inside bersaglio, by a reference to sorgente, as one edit of the user.
void sostituisciConRiferimento(VeskPanel* bersaglio, veskOBJ* oggetto, VeskPanel* sorgente);
