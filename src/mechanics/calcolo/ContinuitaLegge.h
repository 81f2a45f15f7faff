#pragma once

#include "calcolo/PianoLegge.h"
#include "calcolo/tratto.h"

#include <memory>
#include <optional>

// How smoothly a law's rows join one another and the rests before, between and after them.
struct ContinuitaLegge {
    // The highest k (0 to 3) such that displacement and its derivatives up to the k-th are
    // continuous at every join; -1 when the displacement itself jumps. None when a row of the
    // law has no value or two rows overlap: the law is not whole.
    std::optional<int> ordine;
    // The first join (by angle) where displacement, velocity or acceleration jumps, and by how
    // much: "giunto a 90°: salto di accelerazione 1234.5"; or why the law is not whole.
    QString avviso;
};

// Looks at every join of the law at the given speed (revolutions per minute, not 0): the
// values on either side are equal when they differ by less than a billionth of the scale the
// rows beside the join give that derivative. Sets the segment up row by row.
ContinuitaLegge esaminaGiunti(std::unique_ptr<tratto>& segmento, const PianoLegge& piano, double giriAlMinuto);
