#pragma once

#include <QPointF>

#include <optional>
#include <vector>

// The mechanism's sketch in drawing units: the roller, the lever from the roller centre to its
// pivot, the frame from the pivot to the cam centre and the cam: its profile, a closed curve,
// or where there is none the base circle through the roller's inner edge. Lengths are drawn a
// thousand times larger than entered (metres shown as millimetres).
struct PuntiSchemaCamma {
    QPointF centroRullo;
    QPointF fulcroLeva;
    QPointF centroCamma;
    double raggioRullo;
    double raggioBase;
    std::vector<QPointF> profilo {};
};

// The sketch for a roller centre given in polar form about the cam centre: radius and degrees.
PuntiSchemaCamma puntiSchemaCamma(QPointF centroCamma, QPointF fulcroLeva, double raggioRullo,
                                  double raggioCentroRullo, double angoloCentroRullo);

// The roller centre's polar angle is measured on the turning cam, from the line towards the
// pivot. The sketch stands still: the cam angle, when there is one, is taken off again and the
// angle turned to where the pivot really lies, so that the lever keeps its length in the picture.
double angoloRulloNelloSchema(double angoloCentroRullo, std::optional<double> angoloCamma, QPointF centroCamma,
                              QPointF fulcroLeva);

// The cam's profile, given in the cam's own frame, as the sketch shows it at the cam angle: in
// drawing units, about the cam centre, turned as angoloRulloNelloSchema turns the roller.
std::vector<QPointF> profiloNelloSchema(const std::vector<QPointF>& puntiCamma, std::optional<double> angoloCamma,
                                        QPointF centroCamma, QPointF fulcroLeva);
