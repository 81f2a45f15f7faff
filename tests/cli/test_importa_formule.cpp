#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

struct Uscita {
    int codice = -1;
    QString out;
    QString err;
};

Uscita lancia(const QStringList& argomenti)
{
    QProcess processo;
    processo.start(QStringLiteral(VESK_CLI), argomenti);
    EXPECT_TRUE(processo.waitForFinished(60000));
    return { processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
             QString::fromUtf8(processo.readAllStandardError()) };
}

QString scriviTesto(const QTemporaryDir& cartella, const QString& nome, const QString& testo)
{
    const QString percorso = cartella.filePath(nome);
    QFile file(percorso);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(testo.toUtf8());
    return percorso;
}

QStringList senzaSpazi(const QString& testo)
{
    QStringList righe;
    for (QString riga : testo.split(u'\n', Qt::SkipEmptyParts)) {
        if (riga.trimmed().startsWith(u'#'))
            continue;
        riga.remove(QRegularExpression(QStringLiteral("\\s")));
        righe << riga;
    }
    return righe;
}

// The value printed for a symbol by "results": the text after " = ".
double risultatoDi(const QString& risultati, const QString& simbolo)
{
    for (const QString& riga : risultati.split(u'\n')) {
        const QStringList campi = riga.split(u'\t');
        if (campi.size() >= 3 && campi.at(1) == simbolo)
            return campi.at(2).section(u'=', 1).trimmed().toDouble();
    }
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
    const Uscita importa = lancia({ QStringLiteral("import"), sorgente, documento });
    ASSERT_EQ(importa.codice, 0) << importa.err.toStdString();

    const Uscita formule = lancia({ QStringLiteral("formulas"), documento });
    ASSERT_EQ(formule.codice, 0);
    EXPECT_EQ(senzaSpazi(formule.out), senzaSpazi(testo)) << formule.out.toStdString();

    const Uscita risultati = lancia({ QStringLiteral("results"), documento });
    ASSERT_EQ(risultati.codice, 0);
    EXPECT_NEAR(risultatoDi(risultati.out, QStringLiteral("F")), 0.08 * 3.2 / (0.45 * std::cos(0.3)), 1e-9);
    EXPECT_NEAR(risultatoDi(risultati.out, QStringLiteral("E_k")), 12.5 * 3.2 * 3.2 / 2, 1e-9);
    EXPECT_NEAR(risultatoDi(risultati.out, QStringLiteral("x_1")), -4.0 - 2.0 - 4.0, 1e-9);
    EXPECT_NEAR(risultatoDi(risultati.out, QStringLiteral("r")), std::sqrt(0.08 / 12.5), 1e-9);
}

TEST(VeskCliImport, AFailingLineStopsWithItsNumberAndWritesNothing)
{
    QTemporaryDir cartella;
    const QString sorgente = scriviTesto(cartella, QStringLiteral("f.txt"), QStringLiteral("a = 1\n\nb = a * (2 + c)\n"));
    const QString documento = cartella.filePath(QStringLiteral("f.vsk"));
    const Uscita importa = lancia({ QStringLiteral("import"), sorgente, documento });
    EXPECT_EQ(importa.codice, 1);
    EXPECT_TRUE(importa.err.contains(QStringLiteral("riga 3: nome sconosciuto 'c' al carattere 14"))) << importa.err.toStdString();
    EXPECT_FALSE(QFile::exists(documento));
    EXPECT_EQ(lancia({ QStringLiteral("import"), sorgente }).codice, 2);
}

} // namespace
