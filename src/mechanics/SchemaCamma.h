#pragma once

#include <QPointF>

class simbolo;

// The mechanism's sketch: the roller, the lever from the roller to its pivot, the frame from
// the pivot to the cam centre and the cam's base circle through the roller's inner edge.
// Lengths are drawn a thousand times larger than entered (metres shown as millimetres).
// The roller centre is given in polar form about the cam centre: radius and degrees.
void disegnaSchemaCamma(simbolo& s, QPointF centroCamma, QPointF fulcroLeva, double raggioRullo,
                        double raggioCentroRullo, double angoloCentroRullo);
