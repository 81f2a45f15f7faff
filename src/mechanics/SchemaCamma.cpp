#include "mechanics/SchemaCamma.h"

#include "model/simbolo.h"

#include <QtMath>

namespace {
constexpr double scalaSchema = 1000;
} // namespace

void disegnaSchemaCamma(simbolo& s, QPointF centroCamma, QPointF fulcroLeva, double raggioRullo,
                        double raggioCentroRullo, double angoloCentroRullo)
{
    const QPointF O = centroCamma * scalaSchema;
    const QPointF F = fulcroLeva * scalaSchema;
    const double r = raggioRullo * scalaSchema;
    const double R = raggioCentroRullo * scalaSchema;
    const double beta = qDegreesToRadians(angoloCentroRullo);
    // About the cam centre, where the roller centre's polar coordinates are measured from.
    const QPointF C = O + QPointF(R * std::cos(beta), R * std::sin(beta));
    s.aggiungiCerchio(C, r);
    s.aggiungiSegmento(C, F);
    s.aggiungiSegmento(F, O);
    s.aggiungiCerchio(O, R - r);
}
