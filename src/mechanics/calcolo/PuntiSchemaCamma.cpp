#include "calcolo/PuntiSchemaCamma.h"

#include <QtMath>

#include <cmath>

namespace {
constexpr double scalaSchema = 1000;
} // namespace

PuntiSchemaCamma puntiSchemaCamma(QPointF centroCamma, QPointF fulcroLeva, double raggioRullo,
                                  double raggioCentroRullo, double angoloCentroRullo)
{
    const QPointF O = centroCamma * scalaSchema;
    const QPointF F = fulcroLeva * scalaSchema;
    const double r = raggioRullo * scalaSchema;
    const double R = raggioCentroRullo * scalaSchema;
    const double beta = qDegreesToRadians(angoloCentroRullo);
    // About the cam centre, where the roller centre's polar coordinates are measured from.
    const QPointF C = O + QPointF(R * std::cos(beta), R * std::sin(beta));
    return { C, F, O, r, R - r };
}

double angoloRulloNelloSchema(double angoloCentroRullo, std::optional<double> angoloCamma, QPointF centroCamma,
                              QPointF fulcroLeva)
{
    double beta = angoloCentroRullo;
    if (angoloCamma)
        beta -= *angoloCamma;
    return beta + qRadiansToDegrees(std::atan2(fulcroLeva.y() - centroCamma.y(), fulcroLeva.x() - centroCamma.x()));
}
