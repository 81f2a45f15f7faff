/*
 * Tests how intervals deal with units. uniformaEstremi makes both bounds plain or both quantities,
 * giving a plain bound the unit of the other and throwing ErroreUnita for bounds of different
 * dimensions. valoreNellIntervallo turns an SI real into a value in the lower bound's unit, and
 * argomentoNellIntervallo reads an argument in that unit, converting lengths and taking plain
 * numbers as already in it. testoConUnita writes the bounds for the checks.
 */
#include "values/AritmeticaGrandezze.h"
#include "values/ErroreUnita.h"
#include "values/IntervalloConUnita.h"
#include "values/UnitaMostrata.h"
#include "values/Valore.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using D = Dimensione;

const UnitaMostrata* mm() { return UnitaMostrata::semplice(QStringLiteral("mm"), 1e-3, Dimensione::di(D::lunghezza)); }
const UnitaMostrata* cm() { return UnitaMostrata::semplice(QStringLiteral("cm"), 1e-2, Dimensione::di(D::lunghezza)); }
const UnitaMostrata* s() { return UnitaMostrata::semplice(QStringLiteral("s"), 1, Dimensione::di(D::tempo)); }

// The number is given in the unit and stored in SI.
Valore q(double inUnita, const UnitaMostrata* u)
{
    return Valore::grandezza(inUnita * u->scala(), u);
}

TEST(IntervalloConUnita, BoundsBecomeOneKindOfInterval)
{
    struct Caso {
        const char* nome;
        Valore inferiore;
        Valore superiore;
        // As testoConUnita writes them; none when the bounds are refused.
        std::optional<QString> attesoInferiore;
        QString attesoSuperiore;
    };
    const Caso casi[] = {
        { "plain bounds stay plain", Valore(0.0), Valore(qint32(3)), QStringLiteral("0"), QStringLiteral("3") },
        { "unit bounds keep their units", q(20, mm()), q(6, cm()), QStringLiteral("20 mm"), QStringLiteral("6 cm") },
        { "a plain lower bound takes the upper's unit", Valore(qint32(0)), q(60, mm()), QStringLiteral("0 mm"),
          QStringLiteral("60 mm") },
        { "a plain upper bound takes the lower's unit", q(20, mm()), Valore(60.0), QStringLiteral("20 mm"),
          QStringLiteral("60 mm") },
        { "bounds of different dimensions", q(20, mm()), q(3, s()), std::nullopt, QString() },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Valore inferiore = c.inferiore;
        Valore superiore = c.superiore;
        // Cases expecting no lower bound must throw, and continue skips the text checks for them.
        if (!c.attesoInferiore) {
            try {
                uniformaEstremi(inferiore, superiore);
                ADD_FAILURE() << "no unit error";
            } catch (const ErroreUnita& e) {
                EXPECT_EQ(e.messaggio(), QStringLiteral("unità incompatibili: [20 mm, 3 s]"));
            }
            continue;
        }
        uniformaEstremi(inferiore, superiore);
        EXPECT_EQ(testoConUnita(inferiore), *c.attesoInferiore);
        EXPECT_EQ(testoConUnita(superiore), c.attesoSuperiore);
    }
}

TEST(IntervalloConUnita, TheSweptValueTakesTheLowerBoundsUnitOrNone)
{
    // The second argument is already in SI: 0.035 beside a mm bound is 35 mm.
    const Valore conUnita = valoreNellIntervallo(q(20, mm()), 0.035);
    EXPECT_EQ(conUnita.unita(), mm());
    EXPECT_DOUBLE_EQ(conUnita.reale(), 0.035);
    const Valore semplice = valoreNellIntervallo(Valore(20.0), 35);
    EXPECT_FALSE(semplice.isGrandezza());
    EXPECT_EQ(semplice.tipo(), Valore::Tipo::Reale);
    EXPECT_DOUBLE_EQ(semplice.reale(), 35);
}

TEST(IntervalloConUnita, AnArgumentIsReadInTheIntervalsUnit)
{
    const Valore minimo = q(20, mm());
    struct Caso {
        const char* nome;
        Valore argomento;
        double atteseSi;
    };
    // Every argument comes back in mm: plain 60 is taken as 60 mm and 6 cm converts to the same
    // 0.06 in SI.
    const Caso casi[] = {
        { "a plain number is in mm", Valore(qint32(60)), 0.06 },
        { "a length in cm converts", q(6, cm()), 0.06 },
        { "a real in mm stays", q(45.5, mm()), 0.0455 },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Valore v = argomentoNellIntervallo(minimo, c.argomento, QStringLiteral("D"));
        EXPECT_EQ(v.unita(), mm());
        EXPECT_DOUBLE_EQ(v.reale(), c.atteseSi);
    }
    try {
        argomentoNellIntervallo(minimo, q(2, s()), QStringLiteral("D"));
        ADD_FAILURE() << "no unit error";
    } catch (const ErroreUnita& e) {
        // The message names the argument, the parameter and the interval's unit.
        EXPECT_EQ(e.messaggio(), QStringLiteral("unità incompatibili: 2 s per D in mm"));
    }
    // An interval without units takes its arguments as they come, as it always did.
    EXPECT_EQ(argomentoNellIntervallo(Valore(0.0), q(2, s()), QStringLiteral("t")).unita(), s());
    // A plain integer argument of a plain interval stays an integer.
    EXPECT_EQ(argomentoNellIntervallo(Valore(0.0), Valore(qint32(2)), QStringLiteral("t")).tipo(), Valore::Tipo::Intero);
}

} // namespace
