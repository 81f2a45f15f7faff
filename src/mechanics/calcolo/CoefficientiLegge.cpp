#include "calcolo/CoefficientiLegge.h"

#include "values/ErroreCalcolo.h"

#include <cmath>

namespace {

constexpr int campioni = 2000;

// The largest |f| over [0, 1]: the best of the samples, then a golden-section search on the
// samples around it, so that a peak between two samples is found as well.
double picco(const auto& f)
{
    double migliore = 0;
    int dove = 0;
    for (int i = 0; i <= campioni; ++i) {
        const double y = std::abs(f(double(i) / campioni));
        if (y > migliore) {
            migliore = y;
            dove = i;
        }
    }
    const double r = (std::sqrt(5.0) - 1) / 2;
    double a = std::max(0, dove - 1) / double(campioni), b = std::min(campioni, dove + 1) / double(campioni);
    for (int passo = 0; passo < 60; ++passo) {
        const double x1 = b - r * (b - a), x2 = a + r * (b - a);
        if (std::abs(f(x1)) > std::abs(f(x2)))
            b = x2;
        else
            a = x1;
    }
    return std::max(migliore, std::abs(f((a + b) / 2)));
}

} // namespace

std::optional<CoefficientiLegge> coefficientiDiPicco(const VoceLegge& legge, std::span<const double> parametri)
{
    std::unique_ptr<tratto> segmento = legge.crea();
    if (!legge.parametri.isEmpty() && !segmento->impostaParametri(parametri, false).isEmpty())
        return std::nullopt;
    // Over 0..1 degree with one turn in 360 seconds the time scale is 1: the values are the
    // normalised ones.
    segmento->setGradiI(0);
    segmento->setGradiF(1);
    segmento->setAlzataI(0);
    segmento->setAlzataF(1);
    segmento->setPeriodo(360);
    try {
        segmento->calcolaCoefficienti();
        auto derivata = [&segmento](double (tratto::*f)()) {
            return [&segmento, f](double x) {
                segmento->setAngolo(x);
                return (segmento.get()->*f)();
            };
        };
        return CoefficientiLegge { picco(derivata(&tratto::velocita)), picco(derivata(&tratto::accelerazione)),
            picco(derivata(&tratto::strappo)) };
    } catch (const ErroreCalcolo&) {
        return std::nullopt;
    }
}

QString testoCoefficienti(const CoefficientiLegge& c)
{
    return QStringLiteral("Cv %1, Ca %2, Cj %3")
        .arg(QString::number(c.cv, 'g', 4), QString::number(c.ca, 'g', 4), QString::number(c.cj, 'g', 4));
}
