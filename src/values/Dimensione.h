#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <initializer_list>
#include <utility>
#include <optional>

// The dimension of a quantity: the exponents of the SI base quantities and, apart from them, of
// the plane angle. Exponents are kept in halves, so that a square root of m² is m and that of m
// is m^½. The angle takes part in what a result is shown in, never in whether two quantities
// may be added: a radian is a ratio of lengths.
struct Dimensione {
    enum Base { massa, lunghezza, tempo, corrente, temperatura, sostanza, intensita, angolo, numeroBasi };

    // In halves: 2 is the first power.
    std::array<qint8, numeroBasi> mezzi{};

    static Dimensione di(Base base, int potenza = 1);
    // The product of the bases to their (whole) powers: {{massa, 1}, {tempo, -2}}.
    static Dimensione di(std::initializer_list<std::pair<Base, int>> potenze);

    bool nulla() const { return mezzi == std::array<qint8, numeroBasi>{}; }
    // Equal but for the angle: what adding and comparing ask.
    bool compatibile(const Dimensione& altra) const;
    bool operator==(const Dimensione&) const = default;

    // None when an exponent leaves the range a dimension can hold: a calculation that squares
    // a length over and over has no dimension worth showing.
    std::optional<Dimensione> per(const Dimensione& altra) const;
    std::optional<Dimensione> diviso(const Dimensione& altra) const;
    // The power with exponent mezziEsponente/2; none where an exponent is not a whole number of
    // halves (the root of m^½).
    std::optional<Dimensione> potenza(int mezziEsponente) const;
};
