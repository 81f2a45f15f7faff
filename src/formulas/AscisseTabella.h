#pragma once

#include "values/Valore.h"

#include <QList>
#include <QString>

// How a table of values divides its variable's interval: a step between rows, or a number
// of rows spread evenly from the interval's minimum to its maximum.
enum class DivisioneTabella { passo, righe };

// The values of the variable at the rows of a table, or why there are none.
struct AscisseTabella {
    QList<double> ascisse;
    QString errore;
};

// A table bigger than this is a mistyped step, not a report: its rows would take longer to
// compute and lay out than anyone waits for.
inline constexpr int righeTabellaMassime = 10000;

// Rows from minimo to maximo. By step: minimo + k·passo while below massimo, and the last
// row at massimo itself even where the step does not divide the interval (the last step is
// then shorter); a row within a billionth of a step of massimo is massimo. By rows: n rows,
// the first at minimo and the last at massimo. Each abscissa is computed from minimo, never
// accumulated, so a long table does not drift.
AscisseTabella ascisseTabella(double minimo, double massimo, DivisioneTabella divisione, double valore);
// The same for bounds that may carry a unit (in coherent SI for the rows), an interval the
// wrong way round told in the unit it is written in ("va da 60 mm a 20 mm").
AscisseTabella ascisseTabella(const Valore& minimo, const Valore& massimo, DivisioneTabella divisione, double valore);
