/*
 * Tests the reading of unit texts a user types. leggiUnita gives a UnitaLetta holding either a
 * unit with its factor to SI, its dimension and the text results show, or a null unit and an
 * Italian message that names the text. Equal texts, once spaces and ASCII or Unicode spellings are
 * set aside, give the same unit object. unitaScritta rewrites a typed unit as results show it, and
 * dividiNumeroEUnita splits a typed quantity into number and unit text. Each test loops over a
 * table of cases under SCOPED_TRACE.
 */
#include "unita/LetturaUnita.h"
#include "values/UnitaMostrata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using D = Dimensione;

// Builds a dimension from pairs of base and power.
Dimensione dim(std::initializer_list<std::pair<D::Base, int>> potenze)
{
    return Dimensione::di(potenze);
}

TEST(LetturaUnita, UnitsAUserTypesReadWithTheirFactorDimensionAndShownText)
{
    const Dimensione forza = dim({ { D::massa, 1 }, { D::lunghezza, 1 }, { D::tempo, -2 } });
    const Dimensione pressione = dim({ { D::massa, 1 }, { D::lunghezza, -1 }, { D::tempo, -2 } });
    const Dimensione velocitaAngolare = dim({ { D::angolo, 1 }, { D::tempo, -1 } });
    const Dimensione momento = dim({ { D::massa, 1 }, { D::lunghezza, 2 }, { D::tempo, -2 } });
    // Angles are scaled to radians, so one degree is π/180.
    const double grado = std::numbers::pi / 180;
    struct Caso {
        const char* testo;
        double scala;
        Dimensione dimensione;
        const char* mostrato;
    };
    // The shown text turns ASCII * and ^2 into · and ², keeps "Nm" as typed and shows s^-1 as 1/s.
    const Caso casi[] = {
        { "mm", 1e-3, dim({ { D::lunghezza, 1 } }), "mm" },
        { "km", 1e3, dim({ { D::lunghezza, 1 } }), "km" },
        { "µm", 1e-6, dim({ { D::lunghezza, 1 } }), "µm" },
        { "in", 0.0254, dim({ { D::lunghezza, 1 } }), "in" },
        { "N", 1, forza, "N" },
        { "kN", 1e3, forza, "kN" },
        { "kgf", 9.80665, forza, "kgf" },
        { "kp", 9.80665, forza, "kp" },
        { "MPa", 1e6, pressione, "MPa" },
        { "GPa", 1e9, pressione, "GPa" },
        { "N/mm^2", 1e6, pressione, "N/mm²" },
        { "N/mm²", 1e6, pressione, "N/mm²" },
        { "bar", 1e5, pressione, "bar" },
        { "rpm", 2 * std::numbers::pi / 60, velocitaAngolare, "rpm" },
        { "rad/s", 1, velocitaAngolare, "rad/s" },
        { "°", grado, dim({ { D::angolo, 1 } }), "°" },
        { "deg", grado, dim({ { D::angolo, 1 } }), "deg" },
        { "rev", 2 * std::numbers::pi, dim({ { D::angolo, 1 } }), "rev" },
        { "N*m", 1, momento, "N·m" },
        { "N·m", 1, momento, "N·m" },
        { "Nm", 1, momento, "Nm" },
        { "kg*m^2", 1, dim({ { D::massa, 1 }, { D::lunghezza, 2 } }), "kg·m²" },
        { "m/s^2", 1, dim({ { D::lunghezza, 1 }, { D::tempo, -2 } }), "m/s²" },
        { "s^-1", 1, dim({ { D::tempo, -1 } }), "1/s" },
        { "kW", 1e3, dim({ { D::massa, 1 }, { D::lunghezza, 2 }, { D::tempo, -3 } }), "kW" },
        { "min", 60, dim({ { D::tempo, 1 } }), "min" },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        const UnitaLetta letta = leggiUnita(QString::fromUtf8(c.testo));
        ASSERT_NE(letta.unita, nullptr) << letta.errore.toStdString();
        EXPECT_TRUE(letta.errore.isEmpty());
        // The tolerance scales with the expected factor, so that factors from 1e-6 to 1e9 are held
        // to the same relative precision.
        EXPECT_NEAR(letta.unita->scala(), c.scala, 1e-12 * c.scala);
        EXPECT_EQ(letta.unita->dimensione(), c.dimensione);
        EXPECT_EQ(letta.unita->testo(), QString::fromUtf8(c.mostrato));
    }
}

TEST(LetturaUnita, TextsThatAreNoUnitAreRefusedWithAWord)
{
    struct Caso {
        const char* testo;
        const char* parola;
    };
    // Unknown names, bad syntax including empty text, units with a shifted origin and texts
    // without dimension are all refused, each with its own message.
    const Caso casi[] = {
        { "xyz", "unità sconosciuta 'xyz'" },
        { "mm+", "unità non valida 'mm+'" },
        { "", "unità non valida ''" },
        { "°C", "'°C' ha l'origine spostata: scrivere la differenza in K" },
        { "pi", "'pi' è un numero, non un'unità" },
        { "m/m", "'m/m' è un numero, non un'unità" },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        const UnitaLetta letta = leggiUnita(QString::fromUtf8(c.testo));
        EXPECT_EQ(letta.unita, nullptr);
        EXPECT_EQ(letta.errore, QString::fromUtf8(c.parola));
    }
}

TEST(LetturaUnita, SameTextSameUnitObject)
{
    // The pointers are compared, so the same unit object must come back for these spellings.
    EXPECT_EQ(leggiUnita(QStringLiteral("mm")).unita, leggiUnita(QStringLiteral(" mm ")).unita);
    EXPECT_EQ(leggiUnita(QStringLiteral("kg*m^2")).unita, leggiUnita(QStringLiteral("kg·m²")).unita);
}

TEST(LetturaUnita, ATypedUnitIsWrittenAsResultsShowIt)
{
    // Each pair is the typed text and the text it is rewritten to.
    const char* const casi[][2] = {
        { "N*m", "N·m" },   { "kg*m^2", "kg·m²" }, { "m/s^2", "m/s²" }, { " mm ", "mm" },
        { "N/mm^2", "N/mm²" }, { "rpm", "rpm" },     { "°", "°" },
        // "1/s" cannot stand after a number, and a text that is no unit is not touched.
        { "s^-1", "s^-1" }, { "xyz", "xyz" },
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(unitaScritta(QString::fromUtf8(c[0])), QString::fromUtf8(c[1]));
    }
}

TEST(LetturaUnita, NumberAndUnitSplitWhereTheNumberEnds)
{
    struct Caso {
        const char* testo;
        const char* numero;
        const char* unita;
    };
    // A number is split off only where a unit follows it: "1.5em" and "1,5" stay whole, while "1.5
    // em" splits at the space; text without a number, or only spaces, stays in numero with an
    // empty unit.
    const Caso casi[] = {
        { "80 mm", "80", "mm" },
        { "30°", "30", "°" },
        { "-2.5e3 N", "-2.5e3", "N" },
        { "1.5em", "1.5em", "" },
        { "1.5 em", "1.5", "em" },
        { "1,5", "1,5", "" },
        { "", "", "" },
        { "  ", "  ", "" },
        { "2.5 kg*m^2", "2.5", "kg*m^2" },
        { "42", "42", "" },
        { "abc", "abc", "" },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        const NumeroConUnita parti = dividiNumeroEUnita(QString::fromUtf8(c.testo));
        EXPECT_EQ(parti.numero, QString::fromUtf8(c.numero));
        EXPECT_EQ(parti.unita, QString::fromUtf8(c.unita));
    }
}

} // namespace
