/*
 * Tests of physical units in formulas. Each case writes a formula as text on a fresh worksheet,
 * recalculates, compares the shown result and its unit, checks the value kept in SI units, then
 * writes the formula back as linear text and reads it again to get the same result. Further tests
 * check the reasons given for mismatched dimensions, the messages for units the notation cannot
 * read, unit text typed into a number box, and how units and a result's chosen unit are stored in
 * documents. The last test rereads stored fixture files without units and expects them written
 * back with the same texts and bytes.
 */
#include "FoglioDiLavoro.h"

#include "formulas/FormulaDaTesto.h"
#include "formulas/TRisultato.h"
#include "operators/ScritturaLineare.h"
#include "stream/FormaTesto.h"
#include "stream/LettoreDocumento.h"
#include "stream/ScrittoreDocumento.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Foglio = FoglioDiLavoro;

Valore valoreDi(formula* f)
{
    Valore v;
    f->valore(nullptr, v);
    return v;
}

TRisultato* risultatoDi(formula* f)
{
    // Null when the formula's result is not a TRisultato.
    return qobject_cast<TRisultato*>(f->risultato());
}

TEST(UnitaNelleFormule, ResultsShowTheUnitTheirInputsGiveAndComputeInSi)
{
    // One rpm in rad/s: a turn of 2π in 60 seconds.
    const double rpm = 2 * std::numbers::pi / 60;
    struct Caso {
        const char* testo;
        const char* mostrato;
        double si;
    };
    // E.g. "80 mm + 1 m" shows in the first operand's unit, 80 + 1000 = 1080 mm, and keeps 1.08 m;
    // "1 m / 4 mm" cancels to the bare number 250.
    const Caso casi[] = {
        { "80 mm + 1 m", " = 1080 mm", 1.08 },
        { "1 m + 80 mm", " = 1.08 m", 1.08 },
        { "5 N * 2 m", " = 10 N·m", 10 },
        { "2 kg * 3 m/s^2", " = 6 N", 6 },
        { "3 mm * 4 mm", " = 12 mm²", 12e-6 },
        { "(3 mm)^2", " = 9 mm²", 9e-6 },
        { "sqrt(16 mm^2)", " = 4 mm", 4e-3 },
        { "300 rpm * 1", " = 300 rpm", 300 * rpm },
        { "1 m / 4 mm", " = 250", 250 },
        { "210 GPa / 1000", " = 0.21 GPa", 210e6 },
        { "30° * 2", " = 60°", std::numbers::pi / 3 },
        { "sin(30°)", " = 0.5", 0.5 },
        { "0.002 kg*m^2 * 2", " = 0.004 kg·m²", 0.004 },
        // Units of one kind written apart are one unit; what makes a force or a pressure is one.
        { "5 N*m / 80 mm", " = 62.5 N", 62.5 },
        { "1 kN*m / 2 m", " = 0.5 kN", 500 },
        { "2 m * 300 mm", " = 0.6 m²", 0.6 },
        { "100 MPa * 10 mm^2", " = 1000 N", 1000 },
        { "5 N / 10 mm^2", " = 0.5 N/mm²", 5e5 },
        { "5 N * 80 mm", " = 400 N·mm", 0.4 },
        // A power is W whatever it is made of; a result of the kind of one of its units is in
        // that unit; a radian, a ratio of lengths, does not count.
        { "3 N * 2 m / (4 s)", " = 1.5 W", 1.5 },
        { "50 N*m * 1500 rpm", " = 7853.981634 W", 50 * 1500 * rpm },
        { "19.62 N * (80 mm)^3 / (3 * 210 GPa * 100 mm^4)", " = 0.1594514286 mm", 19.62 * 0.08 * 0.08 * 0.08 / (3 * 210e9 * 1e-10) },
        { "10 mm * 90°", " = 15.70796327 mm", 0.01 * std::numbers::pi / 2 },
        { "2 kg*m^2 * 3 rad/s^2 / 80 mm", " = 75 N", 75 },
        { "2 * 3", " = 6", 6 },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        // A fresh worksheet per case, so the names y and z never clash between cases.
        Foglio foglio;
        formula* f = foglio.scritta(QStringLiteral("y"), QString::fromUtf8(c.testo));
        foglio.ciclo();
        EXPECT_EQ(FoglioDiLavoro::risultato(f), QString::fromUtf8(c.mostrato));
        const Valore v = valoreDi(f);
        ASSERT_TRUE(v.isNumero());
        // Relative tolerance: 1e-12 of the expected SI value.
        EXPECT_NEAR(v.comeReale(), c.si, 1e-12 * c.si);
        // Written back as text and read again: the same value in the same unit.
        formula* g = foglio.scritta(QStringLiteral("z"), scriviLineare(f->oggettoMat()));
        foglio.ciclo();
        EXPECT_EQ(FoglioDiLavoro::risultato(g), QString::fromUtf8(c.mostrato)) << scriviLineare(f->oggettoMat()).toStdString();
    }
}

TEST(UnitaNelleFormule, WrongDimensionsGiveErrWithTheReason)
{
    struct Caso {
        const char* testo;
        const char* motivo;
    };
    const Caso casi[] = {
        { "80 mm + 5 N", "unità incompatibili: 80 mm + 5 N" },
        { "2 * (1 m - 3 s)", "unità incompatibili: 1 m - 3 s" },
        { "1 m + 2", "unità incompatibili: 1 m + 2" },
        { "30° + 5 N", "unità incompatibili: 30° + 5 N" },
        { "sin(30 mm)", "sin vuole un angolo o un numero, non 30 mm" },
        { "sqrt(sqrt(2 m))", "la potenza 0.5 di 1.414213562 m^0.5 non ha una dimensione intera" },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        Foglio foglio;
        formula* f = foglio.scritta(QStringLiteral("y"), QString::fromUtf8(c.testo));
        foglio.ciclo();
        // A dimension error shows as err, and the reason is kept apart on the result.
        EXPECT_EQ(FoglioDiLavoro::risultato(f), QStringLiteral(" = err"));
        EXPECT_EQ(risultatoDi(f)->motivoErrore(), QString::fromUtf8(c.motivo));
    }
}

TEST(UnitaNelleFormule, TheNotationRefusesAUnitItCannotRead)
{
    Foglio foglio;
    formula* f = foglio.nuovaFormula(QStringLiteral("y"));
    struct Caso {
        const char* testo;
        const char* messaggio;
    };
    const Caso casi[] = {
        { "2 xyz", "testo inatteso 'x' al carattere 3" },
        { "3 pi", "'pi' è un numero, non un'unità al carattere 3" },
        { "1 + 2 °C", "'°C' ha l'origine spostata: scrivere la differenza in K al carattere 7" },
    };
    for (const Caso& c : casi) {
        // Checks the text against the notation without changing f; a failure gives an error with
        // its message.
        const auto errore = verificaInFormula(f, nullptr, QString::fromUtf8(c.testo));
        ASSERT_TRUE(errore) << c.testo;
        EXPECT_EQ(errore->messaggio(), QString::fromUtf8(c.messaggio));
    }
    // A unit then an operator on a name: the unit ends where no unit goes on.
    formula* x = foglio.scritta(QStringLiteral("x"), QStringLiteral("3"));
    formula* y = foglio.scritta(QStringLiteral("w"), QStringLiteral("80 mm*x"));
    foglio.ciclo();
    Q_UNUSED(x);
    // "80 mm*x" reads as 80 mm times x, 80 mm × 3 = 240 mm.
    EXPECT_EQ(FoglioDiLavoro::risultato(y), QStringLiteral(" = 240 mm"));
}

TEST(UnitaNelleFormule, ANumberTakesAUnitTypedInItsBox)
{
    Foglio foglio;
    // A bare number box on the page, to check its own validation of unit text.
    auto* n = new numero(&foglio.pagina);
    struct Caso {
        const char* scritto;
        int errore;
        const char* tenuto;
    };
    const Caso casi[] = {
        { "80 mm", 0, "80 mm" },  { "80mm", 0, "80 mm" },   { "+.5 N*m", 0, "0.5 N·m" },
        { "30 °", 0, "30°" },     { "1,5 kN", 0, "1.5 kN" }, { "80 xyz", 4, nullptr },
        { "8x0 mm", 2, nullptr },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.scritto);
        QString testo = QString::fromUtf8(c.scritto);
        EXPECT_EQ(n->validaTesto(testo), c.errore);
        if (c.tenuto)
            EXPECT_EQ(testo, QString::fromUtf8(c.tenuto));
    }
    // The reason names the unknown unit and says the number stays 0.0.
    EXPECT_EQ(n->motivoRifiuto(QStringLiteral("80 xyz"), 4), QStringLiteral("unità sconosciuta 'xyz': resta 0.0"));
    n->setS(QStringLiteral("80 mm"));
    Valore v;
    n->valore(nullptr, v);
    EXPECT_TRUE(v.isGrandezza());
    // 80 mm is kept as a quantity of 0.08 in SI.
    EXPECT_DOUBLE_EQ(v.reale(), 0.08);
}

// The document's form as text: what a reader would see of it.
QString forma(TPannelloEsterno& pagina)
{
    // documentoInTesto turns the written bytes into a readable text form for string checks.
    return documentoInTesto(scriviDocumento(&pagina));
}

TEST(UnitaNelleFormule, UnitsOfNumbersAndChosenUnitsOfResultsAreStoredAndReadBack)
{
    QByteArray dati;
    {
        Foglio foglio;
        formula* f = foglio.scritta(QStringLiteral("F"), QStringLiteral("2 kN * 3"));
        foglio.ciclo();
        EXPECT_EQ(FoglioDiLavoro::risultato(f), QStringLiteral(" = 6 kN"));
        TRisultato* r = risultatoDi(f);
        // The result can be selected, which is what lets a unit be chosen for it.
        ASSERT_TRUE(r->selezionabile());
        // A unit of another dimension is refused with a word; the result keeps its unit.
        QString sbagliata = QStringLiteral("mm");
        EXPECT_NE(r->validaTesto(sbagliata), 0);
        EXPECT_EQ(r->motivoRifiuto(sbagliata, 1),
                  QStringLiteral("unità incompatibile con il risultato: mm non è della dimensione di kN"));
        QString giusta = QStringLiteral(" N ");
        EXPECT_EQ(r->validaTesto(giusta), 0);
        // The padded " N " passes validation and is set as the result's chosen unit; 6 kN then
        // shows as 6000 N.
        r->impostaUnitaScelta(giusta);
        foglio.ciclo();
        EXPECT_EQ(FoglioDiLavoro::risultato(f), QStringLiteral(" = 6000 N"));
        dati = scriviDocumento(&foglio.pagina);
        const QString testo = documentoInTesto(dati);
        // The number keeps its typed unit kN and the result its chosen unit N, both stored as
        // unita.
        EXPECT_TRUE(testo.contains(QStringLiteral("unita = \"kN\""))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("unita = \"N\""))) << testo.toStdString();
    }
    Foglio letto;
    letto.pagina.setAllineaVerticale(true);
    caricaDocumento(dati, &letto.pagina);
    letto.ciclo();
    // The page's first control is the calculated set, and F is its last member.
    auto* insieme = qobject_cast<insiemeCalcolato*>(letto.pagina.controlli().first());
    auto* f = qobject_cast<formula*>(insieme->membro(insieme->numeroMembri() - 1));
    EXPECT_EQ(FoglioDiLavoro::risultato(f), QStringLiteral(" = 6000 N"));
    EXPECT_EQ(risultatoDi(f)->unitaScelta(), QStringLiteral("N"));
    // The formula text keeps its own unit kN, apart from the result's chosen N.
    EXPECT_EQ(scriviLineare(f->oggettoMat()), QStringLiteral("2 kN * 3"));
    EXPECT_EQ(scriviDocumento(&letto.pagina), dati);
}

TEST(UnitaNelleFormule, ANumberWithoutUnitIsStoredWithoutTheNewProperty)
{
    Foglio foglio;
    foglio.scritta(QStringLiteral("a"), QStringLiteral("2 * 3"));
    // A text no number can be (a hand-edited file) is stored whole, not split into a unit.
    formula* b = foglio.costante(QStringLiteral("b"), QStringLiteral("1e"));
    foglio.ciclo();
    Q_UNUSED(b);
    const QString testo = forma(foglio.pagina);
    // A document without units writes no unita property at all.
    EXPECT_FALSE(testo.contains(QStringLiteral("unita"))) << testo.toStdString();
    // The text "1e" is kept whole in s.
    EXPECT_TRUE(testo.contains(QStringLiteral("s = \"1e\""))) << testo.toStdString();
}

// The texts a document's components hold, as its text form lists them.
QStringList testiDi(const QString& forma)
{
    // Only lines starting with "s = " are kept, sorted, so the comparison does not depend on the
    // order components are written.
    QStringList testi;
    for (const QString& riga : forma.split(u'\n')) {
        if (riga.trimmed().startsWith(QStringLiteral("s = ")))
            testi << riga.trimmed();
    }
    testi.sort();
    return testi;
}

TEST(UnitaNelleFormule, StoredDocumentsWithoutUnitsAreWrittenBackWithTheSameTextsAndNoUnit)
{
    // Every .vsk file in the fixtures directory is checked, and there must be at least one.
    const QStringList fixtures = QDir(QStringLiteral(VESK_FIXTURES_DIR)).entryList({ QStringLiteral("*.vsk") });
    ASSERT_FALSE(fixtures.isEmpty());
    for (const QString& nome : fixtures) {
        SCOPED_TRACE(nome.toStdString());
        QFile file(QStringLiteral(VESK_FIXTURES_DIR "/") + nome);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray originale = file.readAll();
        Foglio foglio;
        // Written before any recalculation: the results keep the texts the file holds.
        caricaDocumento(originale, &foglio.pagina);
        const QByteArray riscritto = scriviDocumento(&foglio.pagina);
        const QString forma = documentoInTesto(riscritto);
        // No unit is added to documents that had none.
        EXPECT_FALSE(forma.contains(QStringLiteral("unita ="))) << forma.toStdString();
        // The texts written back must equal the texts the file held, compared as sorted joined
        // lists.
        EXPECT_EQ(testiDi(forma).join(u'\n').toStdString(), testiDi(documentoInTesto(originale)).join(u'\n').toStdString());
        // Read and written again: the same bytes.
        Foglio ancora;
        caricaDocumento(riscritto, &ancora.pagina);
        // A second read and write must give the bytes of the first rewrite.
        EXPECT_EQ(scriviDocumento(&ancora.pagina), riscritto);
    }
}

} // namespace
