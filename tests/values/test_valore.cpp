/*
 * Tests Valore, the value type of calculations: empty, null, integer, real, text and arrays of any
 * bounds with copy semantics. Raw accessors answer only for their own kind and throw ErroreCalcolo
 * otherwise, while comeReale also reads empty values and numeric text. variantiUguali and
 * verificaMatrice give the rules for equality and matrix shape. testoInNumero,
 * posizioneErroreNumero and numeroInTesto convert between text and numbers with a point separator
 * in any locale. Compile-time checks bar == on Valore and construction from bool.
 */
#include "values/ErroreCalcolo.h"
#include "values/FunzioniValore.h"
#include "values/Valore.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

namespace {

// Comparing values must go through variantiUguali, and a bool must not slip in as an integer.
static_assert(!std::equality_comparable<Valore>);
// Without this a bool would become an integer value.
static_assert(!std::is_constructible_v<Valore, bool>);
static_assert(std::is_constructible_v<Valore, int> && std::is_constructible_v<Valore, double>);

QString T(const char* testo)
{
    return QString::fromUtf8(testo);
}

Valore testo(const char* t)
{
    return Valore(T(t));
}

// daLista indexes its elements from 0.
Valore vet(const QList<Valore>& elementi)
{
    return Valore::daLista(elementi);
}

// A two-dimensional array indexed from 0, given row by row.
Valore mat(const QList<QList<Valore>>& righe)
{
    // The column count is taken from the first row; an empty list gives bounds 0..-1 on both
    // dimensions.
    const int colonne = righe.isEmpty() ? 0 : int(righe.first().size());
    Valore m = Valore::matrice(0, int(righe.size()) - 1, 0, colonne - 1);
    for (int i = 0; i < righe.size(); ++i)
        for (int j = 0; j < colonne; ++j)
            m.impostaElemento(i, j, righe[i][j]);
    return m;
}

// Answers the message of an ErroreCalcolo thrown by the operation, or an empty string when none is
// thrown; any other exception propagates.
template <typename F>
QString messaggioDi(F&& operazione)
{
    try {
        operazione();
    } catch (const ErroreCalcolo& e) {
        return e.messaggio();
    }
    return {};
}

// Restores the default locale even when an assertion fails halfway.
class LocaleTemporaneo
{
public:
    // m_precedente is default-constructed before this body runs, so it holds the default locale in
    // force before setDefault.
    explicit LocaleTemporaneo(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleTemporaneo() { QLocale::setDefault(m_precedente); }

private:
    QLocale m_precedente;
};

TEST(Valore, KindsOfValues)
{
    struct Caso {
        const char* nome;
        Valore valore;
        Valore::Tipo tipo;
        bool numero;
        bool vuotoONull;
    };
    const Caso casi[] = {
        {"default is empty", Valore(), Valore::Tipo::Vuoto, false, true},
        {"null", Valore::null(), Valore::Tipo::Null, false, true},
        {"integer", Valore(7), Valore::Tipo::Intero, true, false},
        {"real", Valore(-2.5), Valore::Tipo::Reale, true, false},
        {"text", testo("abc"), Valore::Tipo::Testo, false, false},
        {"numeric text is still text", testo("12"), Valore::Tipo::Testo, false, false},
        {"array", vet({1, 2}), Valore::Tipo::Array, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.valore.tipo(), c.tipo);
        EXPECT_EQ(c.valore.isNumero(), c.numero);
        EXPECT_EQ(c.valore.isVuotoONull(), c.vuotoONull);
        // Arrays built by vet have one dimension and scalars none.
        EXPECT_EQ(c.valore.dimensioni(), c.tipo == Valore::Tipo::Array ? 1 : 0);
    }
}

TEST(Valore, RawAccessOnlyForItsOwnKind)
{
    EXPECT_EQ(Valore(-7).intero(), -7);
    EXPECT_EQ(Valore(2.5).reale(), 2.5);
    EXPECT_EQ(testo("è").testo(), T("è"));

    // Raw accessors never convert: even 2.0 has no intero.
    EXPECT_THROW(Valore(2).reale(), ErroreCalcolo);
    EXPECT_THROW(Valore(2.0).intero(), ErroreCalcolo);
    EXPECT_THROW(Valore(2).testo(), ErroreCalcolo);
    EXPECT_THROW(Valore::null().intero(), ErroreCalcolo);
    EXPECT_THROW(Valore().reale(), ErroreCalcolo);
}

TEST(Valore, NumericReading)
{
    const struct {
        const char* nome;
        Valore valore;
        double atteso;
    } numeri[] = {
        {"empty reads as 0", Valore(), 0.0},
        {"integer", Valore(-3), -3.0},
        {"largest integer", Valore(std::numeric_limits<qint32>::max()), 2147483647.0},
        {"real", Valore(2.5), 2.5},
        {"numeric text", testo(" -1.5e2"), -150.0},
    };
    for (const auto& c : numeri) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.valore.comeReale(), c.atteso);
    }

    const struct {
        const char* nome;
        Valore valore;
    } senzaNumero[] = {
        {"null", Valore::null()},
        {"vector", vet({1})},
        {"matrix", mat({{1}})},
        {"word", testo("abc")},
        {"empty text", testo("")},
        {"decimal comma", testo("1,5")},
        {"overflowing text", testo("1e400")},
    };
    for (const auto& c : senzaNumero) {
        SCOPED_TRACE(c.nome);
        EXPECT_THROW(c.valore.comeReale(), ErroreCalcolo);
    }
    EXPECT_TRUE(messaggioDi([] { testo("abc").comeReale(); }).contains(T("abc")));
}

TEST(ValoreArray, VectorBoundsAndElements)
{
    Valore v = Valore::vettore(1, 3);
    EXPECT_EQ(v.dimensioni(), 1);
    EXPECT_EQ(v.limiteInferiore(), 1);
    EXPECT_EQ(v.limiteSuperiore(), 3);
    EXPECT_EQ(v.numeroElementi(), 3);
    // A new vector's elements start empty.
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(v.elemento(i).isVuoto()) << i;

    v.impostaElemento(3, testo("x"));
    v.impostaElemento(1, 4.5);
    EXPECT_EQ(v.elemento(1).reale(), 4.5);
    EXPECT_TRUE(v.elemento(2).isVuoto());
    EXPECT_EQ(v.elemento(3).testo(), T("x"));

    EXPECT_THROW(v.elemento(0), ErroreCalcolo);
    EXPECT_THROW(v.elemento(4), ErroreCalcolo);
    EXPECT_THROW(v.impostaElemento(4, 1), ErroreCalcolo);
    // Indices are checked against the number of dimensions, which are counted from 1.
    EXPECT_THROW(v.elemento(1, 1), ErroreCalcolo);
    EXPECT_THROW(v.limiteSuperiore(2), ErroreCalcolo);
    EXPECT_THROW(v.limiteInferiore(0), ErroreCalcolo);
    // The message names the index that was out of range.
    EXPECT_TRUE(messaggioDi([&] { v.elemento(7); }).contains(T("7")));

    const Valore lista = vet({1, 2.5, testo("a")});
    EXPECT_EQ(lista.limiteInferiore(), 0);
    EXPECT_EQ(lista.limiteSuperiore(), 2);
    EXPECT_EQ(lista.elemento(1).reale(), 2.5);
}

TEST(ValoreArray, ScalarsHaveNoElements)
{
    for (const Valore& v : {Valore(), Valore::null(), Valore(1), Valore(1.0), testo("a")}) {
        SCOPED_TRACE(v.descrizione().toStdString());
        EXPECT_THROW(v.elemento(0), ErroreCalcolo);
        EXPECT_THROW(v.limiteInferiore(), ErroreCalcolo);
        EXPECT_THROW(v.numeroElementi(), ErroreCalcolo);
        Valore copia = v;
        EXPECT_THROW(copia.impostaElemento(0, 1), ErroreCalcolo);
    }
}

TEST(ValoreArray, MatrixCellsAreDistinct)
{
    // Two rows (1..2) by three columns (0..2): every cell must keep its own value.
    Valore m = Valore::matrice(1, 2, 0, 2);
    EXPECT_EQ(m.dimensioni(), 2);
    EXPECT_EQ(m.limiteInferiore(1), 1);
    EXPECT_EQ(m.limiteSuperiore(1), 2);
    EXPECT_EQ(m.limiteInferiore(2), 0);
    EXPECT_EQ(m.limiteSuperiore(2), 2);
    EXPECT_EQ(m.numeroElementi(), 6);

    for (int i = 1; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j)
            m.impostaElemento(i, j, 10 * i + j);
    for (int i = 1; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j)
            EXPECT_EQ(m.elemento(i, j).intero(), 10 * i + j) << i << "," << j;

    EXPECT_THROW(m.elemento(0, 0), ErroreCalcolo);
    EXPECT_THROW(m.elemento(1, 3), ErroreCalcolo);
    EXPECT_THROW(m.elemento(1), ErroreCalcolo);
    EXPECT_THROW(m.limiteInferiore(3), ErroreCalcolo);
}

TEST(ValoreArray, BadOrHugeBoundsAreRefused)
{
    // An upper bound one below the lower bound makes an empty vector; any lower upper bound
    // throws.
    const Valore vuoto = Valore::vettore(5, 4);
    EXPECT_EQ(vuoto.numeroElementi(), 0);
    EXPECT_EQ(Valore::daLista({}).limiteSuperiore(), -1);

    constexpr int minimo = std::numeric_limits<int>::min();
    constexpr int massimo = std::numeric_limits<int>::max();
    EXPECT_THROW(Valore::vettore(0, -2), ErroreCalcolo);
    EXPECT_THROW(Valore::vettore(minimo, massimo), ErroreCalcolo);
    // From 0 to massimoElementi is one element more than allowed; 65536 × 65536 cells and reversed
    // column bounds are refused too.
    EXPECT_THROW(Valore::vettore(0, int(Valore::massimoElementi)), ErroreCalcolo);
    EXPECT_NO_THROW(Valore::vettore(1, 1000));
    EXPECT_THROW(Valore::matrice(0, 65535, 0, 65535), ErroreCalcolo);
    EXPECT_THROW(Valore::matrice(0, massimo, 0, massimo), ErroreCalcolo);
    EXPECT_THROW(Valore::matrice(0, 1, 3, 1), ErroreCalcolo);
}

TEST(ValoreArray, CopiesChangeIndependently)
{
    Valore a = vet({1, 2});
    Valore b = a;
    b.impostaElemento(0, 9);
    a.impostaElemento(1, 8);
    // Each copy changed only its own element.
    EXPECT_EQ(a.descrizione(), T("[1, 8]"));
    EXPECT_EQ(b.descrizione(), T("[9, 2]"));

    // An array inside an array is a value too: changing a copy taken out of it leaves it alone.
    const Valore esterno = vet({mat({{1, 2}}), 3});
    Valore interno = esterno.elemento(0);
    interno.impostaElemento(0, 1, 7);
    EXPECT_EQ(esterno.descrizione(), T("[[[1, 2]], 3]"));
    Valore altroEsterno = esterno;
    altroEsterno.impostaElemento(0, interno);
    EXPECT_EQ(esterno.descrizione(), T("[[[1, 2]], 3]"));
    EXPECT_EQ(altroEsterno.descrizione(), T("[[[1, 7]], 3]"));
}

TEST(ValoreArray, ArrayStoredInItselfHoldsItsFormerValue)
{
    Valore v = vet({1, 2});
    // The element takes the array's value from before the call, so [1, 2] becomes [[1, 2], 2].
    v.impostaElemento(0, v);
    EXPECT_EQ(v.descrizione(), T("[[1, 2], 2]"));
    EXPECT_TRUE(variantiUguali(v, vet({vet({1, 2}), 2})));

    Valore m = mat({{1, 2}});
    m.impostaElemento(0, 0, m);
    EXPECT_EQ(m.descrizione(), T("[[[[1, 2]], 2]]"));
}

TEST(Valore, Description)
{
    // Reals always show a decimal point and integers never do; a vector not starting at 0 shows
    // its bounds before the elements.
    const struct {
        Valore valore;
        const char* atteso;
    } casi[] = {
        {Valore(), "<vuoto>"},
        {Valore::null(), "<null>"},
        {Valore(-2), "-2"},
        {Valore(2.0), "2.0"},
        {Valore(0.1), "0.1"},
        {testo("a b"), "\"a b\""},
        {vet({1, 2.5, Valore::null()}), "[1, 2.5, <null>]"},
        {Valore::vettore(1, 2), "[1..2: <vuoto>, <vuoto>]"},
        {mat({{1, 2}, {3, 4}}), "[[1, 2], [3, 4]]"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(c.valore.descrizione(), T(c.atteso));
}

TEST(VariantiUguali, Table)
{
    Valore daUno = Valore::vettore(1, 2);
    daUno.impostaElemento(1, 1);
    daUno.impostaElemento(2, 2);
    // Same upper bound and the same elements at indices 1 and 2, one more element at 0.
    Valore daZero = Valore::vettore(0, 2);
    daZero.impostaElemento(0, 0);
    daZero.impostaElemento(1, 1);
    daZero.impostaElemento(2, 2);
    const double nan = std::numeric_limits<double>::quiet_NaN();

    // Null and empty values equal nothing, not even themselves; an integer and a real of the same
    // value differ; arrays compare bounds, shape and each element; every case is also checked with
    // the operands swapped.
    const struct {
        const char* nome;
        Valore a;
        Valore b;
        bool uguali;
    } casi[] = {
        {"equal vectors", vet({1, 2}), vet({1, 2}), true},
        {"shorter vector", vet({1, 2}), vet({1, 2, 3}), false},
        {"one element differs", vet({1, 2}), vet({1, 3}), false},
        {"integer and null", Valore(1), Valore::null(), false},
        {"two nulls", Valore::null(), Valore::null(), false},
        {"two empties", Valore(), Valore(), false},
        {"equal integers", Valore(4), Valore(4), true},
        {"different integers", Valore(4), Valore(5), false},
        {"equal reals", Valore(2.5), Valore(2.5), true},
        {"integer and real of the same value", Valore(2), Valore(2.0), false},
        {"NaN is not equal to itself", Valore(nan), Valore(nan), false},
        {"equal texts", testo("abc"), testo("abc"), true},
        {"texts differing in case", testo("abc"), testo("ABC"), false},
        {"number and its text", Valore(1.0), testo("1"), false},
        {"one-element array and scalar", vet({1}), Valore(1), false},
        {"null elements", vet({1, Valore::null()}), vet({1, Valore::null()}), false},
        {"same elements, other lower bound", daUno, vet({1, 2}), false},
        {"same upper bound, other lower bound", daUno, daZero, false},
        {"same lower bound", daUno, daUno, true},
        {"empty arrays", Valore::vettore(0, -1), Valore::vettore(0, -1), true},
        {"nested arrays", vet({vet({1, 2}), 3}), vet({vet({1, 2}), 3}), true},
        {"nested arrays differing inside", vet({vet({1, 2}), 3}), vet({vet({1, 9}), 3}), false},
        {"equal matrices", mat({{1, 2}, {3, 4}}), mat({{1, 2}, {3, 4}}), true},
        {"matrices differing in the last cell", mat({{1, 2}, {3, 4}}), mat({{1, 2}, {3, 5}}), false},
        {"transposed shape", mat({{1, 2, 3}, {4, 5, 6}}), mat({{1, 2}, {3, 4}, {5, 6}}), false},
        {"matrix and vector", mat({{1, 2}}), vet({1, 2}), false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(variantiUguali(c.a, c.b), c.uguali);
        EXPECT_EQ(variantiUguali(c.b, c.a), c.uguali);
    }
}

TEST(VerificaMatrice, Table)
{
    Valore daUno = Valore::vettore(1, 3);
    for (int i = 1; i <= 3; ++i)
        daUno.impostaElemento(i, 1.0);
    Valore dueDaUno = Valore::vettore(1, 2);
    dueDaUno.impostaElemento(1, 1.0);
    dueDaUno.impostaElemento(2, 2.0);

    const struct {
        const char* nome;
        Valore valore;
        int righe;
        int colonne;
        bool atteso;
    } casi[] = {
        {"vector as a column", vet({1, 2, 3}), 3, 1, true},
        {"vector as a row", vet({1, 2, 3}), 1, 3, false},
        {"shorter vector", vet({1, 2, 3}), 4, 1, false},
        {"longer vector", vet({1, 2, 3}), 2, 1, false},
        {"vector with an empty element", vet({1, Valore(), 3}), 3, 1, false},
        {"vector with a null element", vet({1, Valore::null(), 3}), 3, 1, false},
        {"vector not from 0", daUno, 3, 1, false},
        {"two elements ending at index 2", dueDaUno, 3, 1, false},
        {"real as 1 x 1", Valore(2.5), 1, 1, true},
        {"text as 1 x 1", testo("a"), 1, 1, true},
        {"one-element vector as 1 x 1", vet({1}), 1, 1, false},
        {"null as 1 x 1", Valore::null(), 1, 1, false},
        {"empty as 1 x 1", Valore(), 1, 1, false},
        {"scalar as a column", Valore(1), 2, 1, false},
        {"matrix 2 x 3", mat({{1, 2, 3}, {4, 5, 6}}), 2, 3, true},
        {"matrix 2 x 3 asked as 3 x 2", mat({{1, 2, 3}, {4, 5, 6}}), 3, 2, false},
        {"matrix with a null cell", mat({{1, 2, 3}, {4, Valore::null(), 6}}), 2, 3, false},
        {"one-row matrix", mat({{1, 2, 3}}), 1, 3, true},
        {"one-column matrix is not a column", mat({{1}, {2}}), 2, 1, false},
        {"no rows", Valore(1), 0, 1, false},
        {"no columns", Valore(1), 1, 0, false},
        {"negative rows", vet({1, 2}), -2, 1, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(verificaMatrice(c.valore, c.righe, c.colonne), c.atteso);
    }
}

TEST(TestoInNumero, SyntaxPositionAndValue)
{
    const struct {
        const char* testo;
        int posizione; // of the first bad character, 0 for a number
        double valore; // when it is a number
    } casi[] = {
        {"12", 0, 12},
        {"  12", 0, 12},
        {"+.5", 0, 0.5},
        {"-.5", 0, -0.5},
        {"1.", 0, 1},
        {".5", 0, 0.5},
        {"1e3", 0, 1000},
        {"1E-2", 0, 0.01},
        {"-2.5e+1", 0, -25},
        {"007", 0, 7},
        {"1e-400", 0, 0}, // below the smallest double
        {"", 1, 0},
        {"   ", 4, 0},
        {"abc", 1, 0},
        {".", 2, 0},
        {"-", 2, 0},
        {"+-1", 2, 0},
        {"1e", 3, 0},
        {"1e+", 4, 0},
        {"1ex", 3, 0},
        {"1e5x", 4, 0},
        {"12 ", 3, 0},
        {" 1 2", 3, 0},
        {"1,5", 2, 0},
        {"1.2.3", 4, 0},
        {"0x10", 2, 0},
        {"inf", 1, 0},
        {"nan", 1, 0},
        {"\t1", 1, 0},
        {"\u0661", 1, 0}, // a digit, but not a decimal digit of this syntax
        {"1e400", 1, 0},  // too large for a double
        {"  -1e400", 3, 0},
    };
    // The position is counted from 1 and may be one past the end, as for "   "; on failure
    // testoInNumero leaves x untouched, hence the -123 sentinel.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        const QString t = T(c.testo);
        EXPECT_EQ(posizioneErroreNumero(t), c.posizione);
        double x = -123.0;
        EXPECT_EQ(testoInNumero(t, x), c.posizione == 0);
        EXPECT_EQ(x, c.posizione == 0 ? c.valore : -123.0);
    }
}

TEST(NumeroInTesto, CompactForm)
{
    const struct {
        double x;
        const char* atteso;
    } casi[] = {
        {2.5, "2.5"},
        {3.0, "3"},
        {-0.25, "-0.25"},
        {0.0, "0"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {-2.0 / 3.0, "-0.666666666666667"},
        {123456.789, "123456.789"},
        {99999999999999.99, "100000000000000"},
        {1e20, "100000000000000000000"},
        {-1.2345678901234567e20, "-123456789012346000000"},
        {1e21, "1E021"},
        {1.5e308, "1.5E308"},
        {-1.7976931348623157e308, "-1.79769313486232E308"},
        {1e-20, "0.00000000000000000001"},
        {2.4e-30, "0.000000000000000000000000000002"},
        {1e-31, "0"},
        {-1e-31, "0"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.atteso);
        // Width 0 and 0 decimals ask for the compact form: up to 15 significant digits, no point
        // for whole numbers, full digits up to 1e20, E notation with a three-digit exponent from
        // 1e21, and rounding to at most 30 decimal places, so 1e-31 shows 0.
        EXPECT_EQ(numeroInTesto(c.x, 0, 0), T(c.atteso));
    }
}

TEST(NumeroInTesto, TypedNumbersReadBackAsTyped)
{
    // Each of these texts must come back unchanged after parsing and the compact form.
    for (const char* t : {"0.1", "123.456", "-7.25", "1234567.89012345", "0.000001", "299792458"}) {
        SCOPED_TRACE(t);
        double x = 0.0;
        ASSERT_TRUE(testoInNumero(T(t), x));
        EXPECT_EQ(numeroInTesto(x, 0, 0), T(t));
    }
}

TEST(NumeroInTesto, FixedWidth)
{
    const struct {
        double x;
        int larghezza;
        int decimali;
        const char* atteso;
    } casi[] = {
        {3.14159, 8, 2, "    3.14"},
        {-2.5, 6, 1, "  -2.5"},
        {2.0, 5, 0, "    2"},
        {12345.678, 3, 1, "12345.7"}, // never cut
        {-0.001, 6, 2, "  0.00"},
        {0.1, 1, 3, "0.100"},
    };
    // The width pads with spaces on the left and never cuts the number; a value rounding to zero
    // loses its minus sign.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.atteso);
        EXPECT_EQ(numeroInTesto(c.x, c.larghezza, c.decimali), T(c.atteso));
    }
}

TEST(NumeroInTesto, PointIsTheSeparatorInEveryLocale)
{
    // Even under an Italian default locale the point stays the separator for reading and writing.
    const LocaleTemporaneo italiano(QLocale(QLocale::Italian, QLocale::Italy));
    double x = 0.0;
    EXPECT_TRUE(testoInNumero(T("1.5"), x));
    EXPECT_EQ(x, 1.5);
    EXPECT_FALSE(testoInNumero(T("1,5"), x));
    EXPECT_EQ(numeroInTesto(1234.5, 0, 0), T("1234.5"));
    EXPECT_EQ(numeroInTesto(1234.5, 8, 2), T(" 1234.50"));
}

TEST(FunzioniGeometriche, TangentAndHypotenuse)
{
    // tangente(0) and the exact hypotenuses must be exact, while the other results get a small
    // tolerance.
    EXPECT_EQ(tangente(0.0), 0.0);
    EXPECT_NEAR(tangente(std::numbers::pi / 4), 1.0, 1e-15);
    EXPECT_NEAR(tangente(-std::numbers::pi / 3), -std::sqrt(3.0), 1e-14);

    EXPECT_EQ(ipotenusa(3.0, 4.0), 5.0);
    EXPECT_EQ(ipotenusa(-3.0, -4.0), 5.0);
    EXPECT_EQ(ipotenusa(0.0, -2.0), 2.0);
    // The squares of these overflow or underflow; the hypotenuse does not.
    EXPECT_NEAR(ipotenusa(3e200, 4e200) / 5e200, 1.0, 1e-15);
    EXPECT_NEAR(ipotenusa(3e-200, 4e-200) / 5e-200, 1.0, 1e-15);
}

} // namespace
