/*
 * Places the mechanism's sketch in drawing units: every length is multiplied by a thousand, the
 * roller centre is set from its polar coordinates about the cam centre, and the cam profile is
 * turned by the same angle angoloRulloNelloSchema gives the roller, so profile and roller agree in
 * the still picture.
 */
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
    // The base circle reaches the roller's inner edge: a roller centre radius of 0.05 with a
    // roller of 0.01 gives 50 and 10 drawing units and a base radius of 40.
    return { C, F, O, r, R - r };
}

double angoloRulloNelloSchema(double angoloCentroRullo, std::optional<double> angoloCamma, QPointF centroCamma,
                              QPointF fulcroLeva)
{
    double beta = angoloCentroRullo;
    if (angoloCamma)
        beta -= *angoloCamma;
    // The direction from the cam centre to the pivot is added: with O at (0,0) and F at (0,1) it
    // is 90°, so 30° at cam angle 10° is drawn at 110°.
    return beta + qRadiansToDegrees(std::atan2(fulcroLeva.y() - centroCamma.y(), fulcroLeva.x() - centroCamma.x()));
}

std::vector<QPointF> profiloNelloSchema(const std::vector<QPointF>& puntiCamma, std::optional<double> angoloCamma,
                                        QPointF centroCamma, QPointF fulcroLeva)
{
    // Asked with a roller angle of 0, the function returns only the turn itself, which is then
    // applied to every profile point.
    const double giro = qDegreesToRadians(angoloRulloNelloSchema(0, angoloCamma, centroCamma, fulcroLeva));
    const double c = std::cos(giro);
    const double s = std::sin(giro);
    const QPointF O = centroCamma * scalaSchema;
    std::vector<QPointF> schema;
    schema.reserve(puntiCamma.size());
    for (const QPointF& p : puntiCamma)
        schema.push_back(O + QPointF(p.x() * c - p.y() * s, p.x() * s + p.y() * c) * scalaSchema);
    return schema;
}
