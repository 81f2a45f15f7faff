/*
 * Tests of the `table` command of the command-line program. Each test builds a worksheet in
 * memory, writes it to a temporary .vsk file with scriviDocumento, then runs the program through
 * esegui and checks its exit code, its CSV text and its error text. The first test builds the cam
 * sheet and cross-checks some rows against `eval` of each column at the same angle; it also checks
 * that a name that is no table fails with code 1 and that a missing table name fails with code 2.
 * The second checks that a column in millimetres names its unit once, in the header, while the
 * rows hold bare numbers.
 */
#include "EsecuzioneCli.h"
#include "TabellaDiCamma.h"
#include "TabellaValoriDiProva.h"

#include "formulas/TRisultatoTabella.h"
#include "stream/ScrittoreDocumento.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(VeskCliTabella, TableOfACamIsItsRowsAsCsvAndAgreesWithEval)
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("camma.vsk"));
    QString nomeTabella;
    {
        // The inner scope closes the QFile, so the document is flushed to disk before the program
        // reads it.
        TabellaDiCamma foglio;
        // The grid has 37 cells, one for each data row checked below, at θ = 0, 10, ..., 360.
        ASSERT_EQ(foglio.tabella->griglia()->celle().size(), 37);
        nomeTabella = foglio.tabella->Name();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(scriviDocumento(&foglio.pagina));
    }
    // The table is asked for by the name the sheet gave it, read before the sheet went out of
    // scope.
    const Esecuzione tabella = esegui({ QStringLiteral("table"), file, nomeTabella });
    ASSERT_EQ(tabella.codice, 0) << tabella.err.constData();
    const QStringList righe = tabella.testoOut().split(u'\n', Qt::SkipEmptyParts);
    // One header line plus 37 data rows; SkipEmptyParts drops the empty piece after the final
    // newline.
    ASSERT_EQ(righe.size(), 38);
    EXPECT_EQ(righe.first(), QStringLiteral("θ,Ap,Rc,F"));

    // Every row every 10°, with the cam's own numbers at that angle, as eval gives them.
    for (int k = 0; k <= 36; ++k) {
        const QStringList campi = righe.at(k + 1).split(u',');
        ASSERT_EQ(campi.size(), 4) << qPrintable(righe.at(k + 1));
        // The first field is the angle, so row k + 1 (row 0 is the header) must hold 10·k, e.g.
        // 360 for k = 36.
        EXPECT_EQ(campi.at(0).toDouble(), 10.0 * k);
        for (const QString& c : campi)
            EXPECT_NE(c, QStringLiteral("err")) << "at " << 10 * k;
    }
    // Three sample angles, 60°, 110° and 250°; field c + 1 holds column c because field 0 is θ.
    for (const int k : { 6, 11, 25 }) {
        const QStringList campi = righe.at(k + 1).split(u',');
        // An argument such as "θ=60" sets the parameter θ for one evaluation.
        const QString theta = QStringLiteral("θ=%1").arg(10 * k);
        const QStringList nomi = { QStringLiteral("Ap"), QStringLiteral("Rc"), QStringLiteral("F") };
        for (int c = 0; c < nomi.size(); ++c) {
            const Esecuzione eval = esegui({ QStringLiteral("eval"), file, nomi.at(c), theta });
            ASSERT_EQ(eval.codice, 0) << eval.err.constData();
            // The comparison is on text, so `table` and `eval` must format the same number the
            // same way.
            EXPECT_EQ(campi.at(c + 1), eval.testoOut().trimmed()) << qPrintable(nomi.at(c)) << " at " << 10 * k;
        }
    }

    // "Ap" names a column formula, not a table of values, so the command fails with code 1 and
    // says so.
    const Esecuzione nessuna = esegui({ QStringLiteral("table"), file, QStringLiteral("Ap") });
    EXPECT_EQ(nessuna.codice, 1);
    EXPECT_TRUE(nessuna.testoErr().contains(QStringLiteral("No table of values named Ap")));
    // Without a table name the command is wrong usage, code 2.
    EXPECT_EQ(esegui({ QStringLiteral("table"), file }).codice, 2);
}

TEST(VeskCliTabella, AVariableInMillimetresGivesItsUnitsOnceInTheHeaderAndEvalReadsItsNumberInThem)
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("diametro.vsk"));
    QString nomeTabella;
    {
        TabellaValoriDiProva foglio;
        // D ranges over [20 mm, 60 mm] and A = D², so A is in mm².
        foglio.scritta(QStringLiteral("D"), QStringLiteral("R[20 mm, 60 mm]"));
        formula* area = foglio.scritta(QStringLiteral("A"), QStringLiteral("D^2"));
        foglio.ciclo();
        tabellaValori* tabella = foglio.nuovaTabella();
        // An empty string from aggiungiColonna means the column was accepted.
        ASSERT_EQ(tabella->aggiungiColonna(area), QString());
        // A step of 10 over [20, 60] gives the five rows D = 20, 30, 40, 50, 60, hence A = 400,
        // 900, 1600, 2500, 3600.
        foglio.dividi(tabella, tabellaValori::testoPasso, QStringLiteral("10"));
        nomeTabella = tabella->Name();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(scriviDocumento(&foglio.pagina));
    }
    const Esecuzione tabella = esegui({ QStringLiteral("table"), file, nomeTabella });
    ASSERT_EQ(tabella.codice, 0) << tabella.err.constData();
    // The units appear once, in the header, as "[mm]" and "[mm²]"; each row holds bare numbers in
    // those units.
    EXPECT_EQ(tabella.testoOut(), QStringLiteral("D [mm],A [mm²]\n20,400\n30,900\n40,1600\n50,2500\n60,3600\n"));

    // D=30 is 30 mm, as a call f(30) reads it: 900 mm².
    const Esecuzione eval = esegui({ QStringLiteral("eval"), file, QStringLiteral("A"), QStringLiteral("D=30"),
                                     QStringLiteral("--unit"), QStringLiteral("mm^2") });
    ASSERT_EQ(eval.codice, 0) << eval.err.constData();
    // The --unit option asks for the result in mm^2, so the printed number carries the "mm²"
    // suffix.
    EXPECT_EQ(eval.testoOut().trimmed(), QStringLiteral("900 mm²"));
}

} // namespace
