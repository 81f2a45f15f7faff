/*
 * Runs the command-line "import" on a text file of assignments and checks that "formulas" prints
 * the same lines back and that "results" computes each formula. The second test checks that a
 * failing line stops the import with a numbered message, an exit code and no output file. Helpers
 * write the source text, normalise lines for comparison and pull one symbol's value out of the
 * tab-separated results.
 */
#include "EsecuzioneCli.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

QString scriviTesto(const QTemporaryDir& cartella, const QString& nome, const QString& testo)
{
    const QString percorso = cartella.filePath(nome);
    // The file is closed by QFile's destructor when the function returns, so the text is on disk
    // before the program reads it.
    QFile file(percorso);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(testo.toUtf8());
    return percorso;
}

QStringList senzaSpazi(const QString& testo)
{
    QStringList righe;
    for (QString riga : testo.split(u'\n', Qt::SkipEmptyParts)) {
        // Only whole comment lines are skipped. A trailing comment stays part of its line, so the
        // formulas output has to reproduce it too.
        if (riga.trimmed().startsWith(u'#'))
            continue;
        // All whitespace is removed, so spacing and alignment differences between input and output
        // don't count.
        riga.remove(QRegularExpression(QStringLiteral("\\s")));
        righe << riga;
    }
    return righe;
}

// The value printed for a symbol by "results": the text after " = ".
double risultatoDi(const QString& risultati, const QString& simbolo)
{
    for (const QString& riga : risultati.split(u'\n')) {
        // A results line has the symbol in its second tab field and " = value" in its third; the
        // text after the first "=" is parsed.
        const QStringList campi = riga.split(u'\t');
        if (campi.size() >= 3 && campi.at(1) == simbolo)
            return campi.at(2).section(u'=', 1).trimmed().toDouble();
    }
    // A missing symbol gives NaN, which fails any EXPECT_NEAR instead of matching a zero.
    return std::nan("");
}

TEST(VeskCliImport, ImportThenFormulasGivesTheSameLinesAndResultsAreTheFormulas)
{
    QTemporaryDir cartella;
    const QString testo = QString::fromUtf8("m = 12.5  # massa [kg]\n"
                                            "a = 3.2\n"
                                            "J = 0.08\n"
                                            "L = 0.45\n"
                                            "μ = 0.3  # angolo\n"
                                            "F = J * a / (L * cos(μ))\n"
                                            "E_k = m * a^2 / 2\n"
                                            "x1 = -2^2 + (1 - 3) - 4\n"
                                            "r = sqrt(J / m) + atan(1) * 4 - pi\n");
    const QString sorgente = scriviTesto(cartella, QStringLiteral("f.txt"), testo);
    const QString documento = cartella.filePath(QStringLiteral("f.vsk"));
    const Esecuzione importa = esegui({ QStringLiteral("import"), sorgente, documento });
    ASSERT_EQ(importa.codice, 0) << importa.testoErr().toStdString();

    const Esecuzione formule = esegui({ QStringLiteral("formulas"), documento });
    ASSERT_EQ(formule.codice, 0);
    EXPECT_EQ(senzaSpazi(formule.testoOut()), senzaSpazi(testo)) << formule.testoOut().toStdString();

    const Esecuzione risultati = esegui({ QStringLiteral("results"), documento });
    ASSERT_EQ(risultati.codice, 0);
    EXPECT_NEAR(risultatoDi(risultati.testoOut(), QStringLiteral("F")), 0.08 * 3.2 / (0.45 * std::cos(0.3)), 1e-9);
    EXPECT_NEAR(risultatoDi(risultati.testoOut(), QStringLiteral("E_k")), 12.5 * 3.2 * 3.2 / 2, 1e-9);
    // The import names x1 as "x_1". Power binds tighter than unary minus, so -2^2 is -4, and the
    // whole line is -4 - 2 - 4.
    EXPECT_NEAR(risultatoDi(risultati.testoOut(), QStringLiteral("x_1")), -4.0 - 2.0 - 4.0, 1e-9);
    // atan(1) * 4 - pi is about zero, so r comes out as sqrt(J / m) alone.
    EXPECT_NEAR(risultatoDi(risultati.testoOut(), QStringLiteral("r")), std::sqrt(0.08 / 12.5), 1e-9);
}

TEST(VeskCliImport, AFailingLineStopsWithItsNumberAndWritesNothing)
{
    QTemporaryDir cartella;
    const QString sorgente = scriviTesto(cartella, QStringLiteral("f.txt"), QStringLiteral("a = 1\n\nb = a * (2 + c)\n"));
    const QString documento = cartella.filePath(QStringLiteral("f.vsk"));
    const Esecuzione importa = esegui({ QStringLiteral("import"), sorgente, documento });
    EXPECT_EQ(importa.codice, 1);
    // The blank second line still counts, so the failing line is 3. Characters count from 1, and
    // 'c' is the 14th in "b = a * (2 + c)".
    EXPECT_TRUE(importa.testoErr().contains(QStringLiteral("riga 3: nome sconosciuto 'c' al carattere 14"))) << importa.testoErr().toStdString();
    EXPECT_FALSE(QFile::exists(documento));
    // Leaving out the output file is a usage error with its own exit code, 2, distinct from a
    // failing line's 1.
    EXPECT_EQ(esegui({ QStringLiteral("import"), sorgente }).codice, 2);
}

} // namespace
