/*
 * Tests quantities: a Valore holding a real in SI units together with the unit it is shown in.
 * combinaValori works out the dimension of sums, differences, products and quotients and picks the
 * unit to show, and sums of different dimensions throw ErroreUnita with both operands in the
 * message. potenzaGrandezza takes exponents counted in halves, richiediAngoloONumero guards the
 * trigonometric functions, and Dimensione reports an out-of-range result as an empty optional. The
 * units are built by hand, so only the arithmetic is under test.
 */
#include "values/AritmeticaGrandezze.h"
#include "values/ErroreUnita.h"
#include "values/FunzioniValore.h"
#include "values/UnitaMostrata.h"
#include "values/Valore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using D = Dimensione;

Dimensione dim(std::initializer_list<std::pair<D::Base, int>> potenze)
{
    return Dimensione::di(potenze);
}

// Dimensions shared by the units below and by the expected results.
const Dimensione lunghezza = dim({ { D::lunghezza, 1 } });
const Dimensione forza = dim({ { D::massa, 1 }, { D::lunghezza, 1 }, { D::tempo, -2 } });

// Units as the unit reader makes them, written out so that the arithmetic is tested alone.
const UnitaMostrata* mm() { return UnitaMostrata::semplice(QStringLiteral("mm"), 1e-3, lunghezza); }
const UnitaMostrata* m() { return UnitaMostrata::semplice(QStringLiteral("m"), 1, lunghezza); }
const UnitaMostrata* N() { return UnitaMostrata::semplice(QStringLiteral("N"), 1, forza); }
const UnitaMostrata* kg() { return UnitaMostrata::semplice(QStringLiteral("kg"), 1, dim({ { D::massa, 1 } })); }
const UnitaMostrata* s() { return UnitaMostrata::semplice(QStringLiteral("s"), 1, dim({ { D::tempo, 1 } })); }
const UnitaMostrata* gradi()
{
    return UnitaMostrata::semplice(QStringLiteral("\u00B0"), std::numbers::pi / 180, dim({ { D::angolo, 1 } }));
}

// The number is given in the unit and stored in SI: q(80, mm()) holds 0.08.
Valore q(double inUnita, const UnitaMostrata* u)
{
    return Valore::grandezza(inUnita * u->scala(), u);
}

// The value in the unit it shows, and that unit.
struct Mostrato {
    double numero;
    QString unita;
};

// Divides the SI real by the unit's scale to get back the shown number, so 0.08 in mm gives 80; a
// plain value is read as a real.
Mostrato mostrato(const Valore& v)
{
    if (!v.unita())
        return { v.comeReale(), QString() };
    return { v.reale() / v.unita()->scala(), v.unita()->testo() };
}

TEST(Grandezza, IsARealInSiEverywhereANumberIsAsked)
{
    const Valore l = q(80, mm());
    EXPECT_EQ(l.tipo(), Valore::Tipo::Reale);
    EXPECT_TRUE(l.isNumero());
    EXPECT_DOUBLE_EQ(l.reale(), 0.08);
    EXPECT_DOUBLE_EQ(l.comeReale(), 0.08);
    EXPECT_EQ(l.dimensione(), lunghezza);
    // The description shows the number in its own unit with one decimal.
    EXPECT_EQ(l.descrizione(), QStringLiteral("80.0 mm"));
    // A plain real is no quantity and has no dimension.
    EXPECT_FALSE(Valore(0.08).isGrandezza());
    EXPECT_TRUE(Valore(0.08).dimensione().nulla());
    // Same magnitude, another unit or none: not the same value to show.
    EXPECT_FALSE(variantiUguali(l, Valore(0.08)));
    EXPECT_FALSE(variantiUguali(l, q(0.08, m())));
    EXPECT_TRUE(variantiUguali(l, q(80, mm())));
    // No unit is a plain real.
    EXPECT_FALSE(Valore::grandezza(2.0, nullptr).isGrandezza());
}

TEST(Grandezza, ArithmeticCombinesDimensionsAndUnits)
{
    struct Caso {
        const char* nome;
        OperazioneAritmetica op;
        Valore a, b;
        double numero;
        QString unita;
    };
    // Worked numbers: 80 mm + 1 m is 1.08 m, shown in mm as 1.08 / 1e-3 = 1080; 10 N over 10 mm²
    // is 1e6 Pa, which is 1 in N/mm²; 1 m / 4 mm is the plain ratio 250; 90° plus π/2 is π
    // radians, shown as 180°.
    const Caso casi[] = {
        { "mm + m in the first term's unit", OperazioneAritmetica::somma, q(80, mm()), q(1, m()), 1080, QStringLiteral("mm") },
        { "m + mm", OperazioneAritmetica::somma, q(1, m()), q(80, mm()), 1.08, QStringLiteral("m") },
        { "m - mm", OperazioneAritmetica::differenza, q(1, m()), q(80, mm()), 0.92, QStringLiteral("m") },
        { "N * m stays a moment", OperazioneAritmetica::prodotto, q(5, N()), q(2, m()), 10, QStringLiteral("N\u00B7m") },
        { "mm * mm", OperazioneAritmetica::prodotto, q(3, mm()), q(4, mm()), 12, QStringLiteral("mm\u00B2") },
        { "kg * m / s / s is a newton", OperazioneAritmetica::quoziente,
          combinaValori(OperazioneAritmetica::quoziente, combinaValori(OperazioneAritmetica::prodotto, q(2, kg()), q(3, m())), q(1, s())),
          q(1, s()), 6, QStringLiteral("N") },
        { "N / mm²", OperazioneAritmetica::quoziente, q(10, N()),
          combinaValori(OperazioneAritmetica::prodotto, q(2, mm()), q(5, mm())), 1, QStringLiteral("N/mm\u00B2") },
        { "m / mm is a plain number", OperazioneAritmetica::quoziente, q(1, m()), q(4, mm()), 250, QString() },
        { "a plain factor keeps the unit", OperazioneAritmetica::prodotto, Valore(3), q(2, mm()), 6, QStringLiteral("mm") },
        { "divided by a plain number", OperazioneAritmetica::quoziente, q(9, N()), Valore(3.0), 3, QStringLiteral("N") },
        { "a plain number over a time", OperazioneAritmetica::quoziente, Valore(1.0), q(4, s()), 0.25, QStringLiteral("1/s") },
        { "degrees and a plain number add: the angle is a ratio", OperazioneAritmetica::somma, q(90, gradi()),
          Valore(std::numbers::pi / 2), 180, QStringLiteral("\u00B0") },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Mostrato r = mostrato(combinaValori(c.op, c.a, c.b));
        // The tolerance is relative to the expected number.
        EXPECT_NEAR(r.numero, c.numero, 1e-9 * std::abs(c.numero));
        EXPECT_EQ(r.unita, c.unita);
    }
}

TEST(Grandezza, SumsOfDifferentDimensionsAreRefusedWithBothOperands)
{
    struct Caso {
        OperazioneAritmetica op;
        Valore a, b;
        QString messaggio;
    };
    // Operands in the message are written in their own units, with no decimals for whole numbers,
    // and a plain operand stands alone.
    const Caso casi[] = {
        { OperazioneAritmetica::somma, q(80, mm()), q(5, N()), QStringLiteral("unità incompatibili: 80 mm + 5 N") },
        { OperazioneAritmetica::differenza, q(1, m()), Valore(2), QStringLiteral("unità incompatibili: 1 m - 2") },
        { OperazioneAritmetica::somma, Valore(2.5), q(1, s()), QStringLiteral("unità incompatibili: 2.5 + 1 s") },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.messaggio.toStdString());
        try {
            combinaValori(c.op, c.a, c.b);
            ADD_FAILURE() << "no error";
        } catch (const ErroreUnita& e) {
            EXPECT_EQ(e.messaggio(), c.messaggio);
        }
    }
    // Element by element: a vector of lengths plus a force fails as its first element does.
    EXPECT_THROW(combinaValori(OperazioneAritmetica::somma, Valore::daLista({ q(1, mm()), q(2, mm()) }), q(5, N())),
                 ErroreUnita);
}

TEST(Grandezza, NullAndDivisionByZeroStayNullWithUnits)
{
    // A null operand, division by zero and a product overflowing the double all give null instead
    // of throwing.
    EXPECT_TRUE(combinaValori(OperazioneAritmetica::somma, q(1, mm()), Valore::null()).isNull());
    EXPECT_TRUE(combinaValori(OperazioneAritmetica::quoziente, q(1, N()), q(0, mm())).isNull());
    EXPECT_TRUE(combinaValori(OperazioneAritmetica::prodotto, q(1e300, m()), q(1e300, m())).isNull());
}

TEST(Grandezza, PowersTakeWholeHalvesOfTheDimension)
{
    const Valore area = combinaValori(OperazioneAritmetica::prodotto, q(3, mm()), q(3, mm()));
    // The second argument is the exponent in halves and the third is the SI result worked out by
    // the caller: 1 half of a 9e-6 m² area is a 3e-3 m length, shown as 3 mm.
    const Valore lato = potenzaGrandezza(area, 1, std::sqrt(area.reale()));
    EXPECT_EQ(lato.dimensione(), lunghezza);
    EXPECT_NEAR(mostrato(lato).numero, 3, 1e-12);
    EXPECT_EQ(mostrato(lato).unita, QStringLiteral("mm"));
    // 6 halves is the cube, and 2 m cubed is 8 in SI.
    const Valore cubo = potenzaGrandezza(q(2, m()), 6, 8);
    EXPECT_EQ(mostrato(cubo).unita, QStringLiteral("m\u00B3"));
    // The root of a root of a length has no whole number of halves.
    const Valore radice = potenzaGrandezza(q(4, m()), 1, 2);
    EXPECT_THROW(potenzaGrandezza(radice, 1, std::sqrt(2.0)), ErroreUnita);
}

TEST(Grandezza, TrigonometryTakesAnglesAndPlainNumbersOnly)
{
    EXPECT_NO_THROW(richiediAngoloONumero(q(30, gradi()), QStringLiteral("sin")));
    EXPECT_NO_THROW(richiediAngoloONumero(Valore(0.5), QStringLiteral("sin")));
    try {
        richiediAngoloONumero(q(30, mm()), QStringLiteral("sin"));
        ADD_FAILURE() << "no error";
    } catch (const ErroreUnita& e) {
        EXPECT_EQ(e.messaggio(), QStringLiteral("sin vuole un angolo o un numero, non 30 mm"));
    }
}

TEST(Grandezza, DimensionsOutOfRangeAreRefusedNotWrapped)
{
    Dimensione d = lunghezza;
    // A length counts 2 halves, and exponent 4 halves squares it; five squarings give 2 × 2⁵ = 64,
    // so dereferencing each optional is backed by the check that follows.
    for (int i = 0; i < 5; ++i)
        d = *d.potenza(4);
    EXPECT_EQ(d.mezzi[D::lunghezza], 64);
    // Doubling 64 halves to 128 is out of range, and both ways of reaching it must give an empty
    // optional.
    EXPECT_FALSE(d.per(d).has_value());
    EXPECT_FALSE(d.potenza(4).has_value());
}

} // namespace
