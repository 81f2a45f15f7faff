#pragma once

#include "values/Dimensione.h"

#include <QList>
#include <QString>

// The unit a quantity is shown in: a product of powers of named units ("kg·m²", "N·m",
// "rad/s"), its factor to coherent SI and its dimension. One object stands for each distinct
// unit for the life of the program, so a value holds a plain pointer to it and comparing two
// units compares pointers. Combining units is a look-up after the first time: the arithmetic of
// a worksheet pays for a new unit once, not at every operation.
class UnitaMostrata {
public:
    // One named unit and its power (in halves, as the dimension's exponents).
    struct Fattore {
        QString simbolo;
        int mezzi = 2;
        // What one of the named unit is in coherent SI, and its dimension.
        double scala = 1;
        Dimensione dimensione;
        bool operator==(const Fattore&) const = default;
    };

    // The unit for these factors; none when they cancel out (m/m). Factors with the same symbol
    // are merged.
    static const UnitaMostrata* da(QList<Fattore> fattori);
    // A unit shown as one symbol, whatever the text: "kgf", "N/mm²".
    static const UnitaMostrata* semplice(const QString& simbolo, double scala, const Dimensione& dimensione);

    // The unit of a product or quotient: the factors' units together. Base units that make
    // up a named SI unit exactly (kg·m/s² is a newton) are shown as that unit; named units
    // stay as they are, so N·m is a moment, not a joule. None stands for a number without unit.
    static const UnitaMostrata* per(const UnitaMostrata* a, const UnitaMostrata* b);
    static const UnitaMostrata* diviso(const UnitaMostrata* a, const UnitaMostrata* b);
    // The power mezziEsponente/2 of the unit; none when a factor's power would not be a whole
    // number of halves. ok tells that case apart from a unit that cancels.
    static const UnitaMostrata* potenza(const UnitaMostrata* a, int mezziEsponente, bool& ok);

    // The coherent SI unit of a dimension, written with the base units (a named unit where
    // they make one): "m", "kg·m²", "N", "rad/s". None for no dimension.
    static const UnitaMostrata* si(const Dimensione& dimensione);

    const QString& testo() const { return m_testo; }
    double scala() const { return m_scala; }
    const Dimensione& dimensione() const { return m_dimensione; }
    const QList<Fattore>& fattori() const { return m_fattori; }

private:
    UnitaMostrata() = default;

    QString m_testo;
    double m_scala = 1;
    Dimensione m_dimensione;
    QList<Fattore> m_fattori;
};

// A number and its unit as one text: a degree sign sits on the number ("30°"), any other unit
// stands a blank apart ("80 mm"); no unit leaves the number alone.
QString unisciNumeroEUnita(const QString& numero, const QString& unita);
