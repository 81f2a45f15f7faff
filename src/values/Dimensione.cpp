/*
 * Builds and combines dimensions in half-exponents. per, diviso and potenza compute each exponent
 * as an int and pass the array to daSomme. daSomme refuses the whole result when any entry leaves
 * qint8's range, so an exponent never wraps.
 */
#include "values/Dimensione.h"

#include <limits>

namespace {

std::optional<Dimensione> daSomme(const std::array<int, Dimensione::numeroBasi>& mezzi)
{
    Dimensione d;
    for (int i = 0; i < Dimensione::numeroBasi; ++i) {
        if (mezzi[i] < std::numeric_limits<qint8>::min() || mezzi[i] > std::numeric_limits<qint8>::max())
            return std::nullopt;
        d.mezzi[i] = qint8(mezzi[i]);
    }
    return d;
}

} // namespace

Dimensione Dimensione::di(Base base, int potenza)
{
    Dimensione d;
    // The power is doubled into halves: di(lunghezza, 2) stores 4.
    d.mezzi[base] = qint8(2 * potenza);
    return d;
}

Dimensione Dimensione::di(std::initializer_list<std::pair<Base, int>> potenze)
{
    Dimensione d;
    for (const auto& [base, potenza] : potenze)
        d.mezzi[base] = qint8(2 * potenza);
    return d;
}

bool Dimensione::compatibile(const Dimensione& altra) const
{
    // The loop stops before angolo, the last base, so a radian and a plain number count as
    // compatible.
    for (int i = 0; i < angolo; ++i) {
        if (mezzi[i] != altra.mezzi[i])
            return false;
    }
    return true;
}

std::optional<Dimensione> Dimensione::per(const Dimensione& altra) const
{
    std::array<int, numeroBasi> somme{};
    for (int i = 0; i < numeroBasi; ++i)
        somme[i] = mezzi[i] + altra.mezzi[i];
    return daSomme(somme);
}

std::optional<Dimensione> Dimensione::diviso(const Dimensione& altra) const
{
    std::array<int, numeroBasi> somme{};
    for (int i = 0; i < numeroBasi; ++i)
        somme[i] = mezzi[i] - altra.mezzi[i];
    return daSomme(somme);
}

std::optional<Dimensione> Dimensione::potenza(int mezziEsponente) const
{
    std::array<int, numeroBasi> somme{};
    for (int i = 0; i < numeroBasi; ++i) {
        // Half-exponent times mezziEsponente is twice the result: m² (4) with 1 gives 4/2 = 2,
        // that is m; m^½ (1) with 1 gives 1, which is odd, so none.
        const int doppio = mezzi[i] * mezziEsponente;
        if (doppio % 2 != 0)
            return std::nullopt;
        somme[i] = doppio / 2;
    }
    return daSomme(somme);
}
