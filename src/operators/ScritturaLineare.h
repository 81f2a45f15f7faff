#pragma once

#include <QString>

class veskOBJ;

// An expression written back in the linear notation (see NotazioneLineare.h), so that reading
// the text builds the same objects: brackets stand where the tree needs them, not where the
// display draws them; names are their panels' symbols. Numbers keep their text.
QString scriviLineare(const veskOBJ* espressione);
