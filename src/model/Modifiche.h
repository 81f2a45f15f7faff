#pragma once

#include <QFlags>
#include <QtGlobal>

// Change marks shared by math objects and panels. The bit values are part of how the
// document behaves on load, so they stay fixed.
enum Modifica : quint32 {
    daMisurare = 2,
    daRidisegnare = 4,
    valoreDaRicalcolare = 8,
    relazioniDaAggiornare = 16,
    conParentesi = 32,  // objects only: the bracket children are present
    inDisegno = 64,     // panels only: a paint is in progress
    inModifica = 128,   // panels only: an in-place edit is open
    daDisporre = 256,   // measured since the children were last placed
};

Q_DECLARE_FLAGS(Modifiche, Modifica)
Q_DECLARE_OPERATORS_FOR_FLAGS(Modifiche)

constexpr Modifiche tutteLeModifiche = daMisurare | daRidisegnare | valoreDaRicalcolare | relazioniDaAggiornare;
