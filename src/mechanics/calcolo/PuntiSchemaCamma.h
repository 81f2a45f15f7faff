#pragma once

#include <QPointF>

#include <optional>

// The mechanism's sketch in drawing units: the roller, the lever from the roller centre to its
// pivot, the frame from the pivot to the cam centre and the cam's base circle through the
// roller's inner edge. Lengths are drawn a thousand times larger than entered (metres shown
// as millimetres).
struct PuntiSchemaCamma {
    QPointF centroRullo;
    QPointF fulcroLeva;
    QPointF centroCamma;
    double raggioRullo;
    double raggioBase;
};

// The sketch for a roller centre given in polar form about the cam centre: radius and degrees.
PuntiSchemaCamma puntiSchemaCamma(QPointF centroCamma, QPointF fulcroLeva, double raggioRullo,
                                  double raggioCentroRullo, double angoloCentroRullo);

// The roller centre's polar angle is measured on the turning cam, from the line towards the
// pivot. The sketch stands still: the cam angle, when there is one, is taken off again and the
// angle turned to where the pivot really lies, so that the lever keeps its length in the picture.
double angoloRulloNelloSchema(double angoloCentroRullo, std::optional<double> angoloCamma, QPointF centroCamma,
                              QPointF fulcroLeva);
