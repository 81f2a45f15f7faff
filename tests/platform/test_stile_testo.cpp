/*
 * Checks the fixed table of 29 text styles reached through tabellaStili: voce maps an index to an
 * entry pointer and indiceDi maps an entry pointer back. Each test walks the indices and compares
 * fields of classeOBJ against expected values, with the exceptions named by index.
 */
#include "platform/StileTesto.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Uses EXPECT_NE because a fatal gtest assertion cannot be used in a function that returns a
// value.
const classeOBJ& stile(int indice)
{
    const classeOBJ* v = tabellaStili::voce(indice);
    EXPECT_NE(v, nullptr) << indice;
    return *v;
}

} // namespace

TEST(TabellaStili, HasTwentyNineEntriesAndEveryIndexRoundTrips)
{
    ASSERT_EQ(tabellaStili::numeroVoci(), 29);
    for (int i = 0; i < tabellaStili::numeroVoci(); ++i) {
        const classeOBJ* v = tabellaStili::voce(i);
        ASSERT_NE(v, nullptr) << i;
        EXPECT_EQ(tabellaStili::indiceDi(v), i);
        // Objects hold the entry itself, so it must stay at the same address.
        EXPECT_EQ(tabellaStili::voce(i), v);
    }
}

TEST(TabellaStili, BadIndicesAndForeignEntriesAreRejected)
{
    // Indices run 0 to 28, so -1 and 29 are the first values outside on each side.
    for (int indice : { -1, 29, INT_MIN, INT_MAX })
        EXPECT_EQ(tabellaStili::voce(indice), nullptr) << indice;

    // indiceDi goes by address: a copy with the same fields lives at another address and is
    // refused.
    const classeOBJ copia = stile(0);
    EXPECT_EQ(tabellaStili::indiceDi(nullptr), -1);
    EXPECT_EQ(tabellaStili::indiceDi(&copia), -1) << "a copy is not an entry of the table";
    EXPECT_EQ(tabellaStili::indiceDi(tabellaStili::voce(Stile::TitoloTabella) + 1), -1) << "one past the last entry";
}

TEST(TabellaStili, NamesStartWithTheirIndexThenHyphenOrBlank)
{
    for (int i = 0; i < tabellaStili::numeroVoci(); ++i) {
        const QString prefisso = QString::number(i);
        const QString nome = stile(i).nomeStile;
        ASSERT_TRUE(nome.startsWith(prefisso)) << nome.toStdString();
        // For index 12 the prefix is "12", so the character at position 2 of "12-NomeFunzioneStd"
        // is the hyphen.
        const QChar separatore = nome.at(prefisso.size());
        EXPECT_TRUE(separatore == u'-' || separatore == u' ') << nome.toStdString();
    }
}

TEST(TabellaStili, NamesThatAreEasyToGetWrong)
{
    // Both separators occur: 16, 18, 19, 20 and 21 use a blank, the others here a hyphen.
    const struct {
        int indice;
        const char* nome;
    } casi[] = {
        { 0, "0-veskOBJ" },
        { 12, "12-NomeFunzioneStd" },
        { 14, "14-testo CB1" },
        { 16, "16 colonna tabella" },
        { 17, "17-wp" },
        { 18, "18 vert centr" },
        { 19, "19 orizz centr giust sin" },
        { 20, "20 vert centr giust sin" },
        { 21, "21 simboli" },
        { 23, "23-indice nome variabile" },
        { 25, "25-nome operatore trigonometrico" },
    };
    for (const auto& c : casi)
        EXPECT_EQ(stile(c.indice).nomeStile, QString::fromLatin1(c.nome));
}

TEST(TabellaStili, OnlyTheTableColumnAndThePlotKeepTheirSize)
{
    for (int i = 0; i < tabellaStili::numeroVoci(); ++i) {
        SCOPED_TRACE(i);
        // Entry 16 fixes only its width, entry 22 fixes width and height, and every other entry
        // fixes neither.
        EXPECT_EQ(stile(i).larghezzaFissa, i == 16 || i == 22);
        EXPECT_EQ(stile(i).altezzaFissa, i == 22);
    }
}

TEST(TabellaStili, OnlyTheSubscriptSitsOnTheBottomLineAndOnlyTwoStylesAlignLeft)
{
    for (int i = 0; i < tabellaStili::numeroVoci(); ++i) {
        SCOPED_TRACE(i);
        // Vertical alignment is 6 for entry 23 and 2 for the rest; horizontal is 1 for 19 and 20
        // and 2 for the rest.
        EXPECT_EQ(stile(i).allineamentoVerticale, i == 23 ? 6 : 2);
        EXPECT_EQ(stile(i).allineamentoOrizzontale, i == 19 || i == 20 ? 1 : 2);
    }
}

TEST(TabellaStili, EveryStyleDrawsWithAThinBlackSolidPenInTimesExceptTheSymbols)
{
    for (int i = 0; i < tabellaStili::numeroVoci(); ++i) {
        SCOPED_TRACE(i);
        const classeOBJ& s = stile(i);
        EXPECT_EQ(s.spessorePenna, 1);
        EXPECT_EQ(s.colorePenna, 0u);
        EXPECT_EQ(s.stilePenna, 0);
        // Entry 21 alone uses the Symbol font.
        EXPECT_EQ(s.nomeFont, i == 21 ? QStringLiteral("Symbol") : QStringLiteral("Times New Roman"));
    }
}

TEST(TabellaStili, FontsAndArrangementOfTheStylesTheFormulasDependOn)
{
    // Font style flags combine with bitwise or, so entry 26 holds both bold and italic.
    const struct {
        int indice;
        int dimensione;
        quint8 stileFont;
        quint8 disposizione;
    } casi[] = {
        { 1, 13, 0, dispostiInRiga }, // operands of a sum side by side
        { 9, 12, fontCorsivo, dispostiInColonna }, // variable names and numbers
        { 11, 13, 0, dispostiInColonna }, // a fraction stacks its operands
        { 23, 6, fontCorsivo, dispostiInColonna },
        { 26, 12, fontGrassetto | fontCorsivo, dispostiInColonna },
        { 28, 10, fontGrassetto, dispostiInRiga },
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.indice);
        EXPECT_EQ(stile(c.indice).dimensione, c.dimensione);
        EXPECT_EQ(stile(c.indice).stileFont, c.stileFont);
        EXPECT_EQ(stile(c.indice).disposizione, c.disposizione);
    }
}
