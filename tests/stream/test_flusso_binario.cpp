/*
 * Tests the binary stream layer from the bottom up. It covers the conversion between doubles and
 * the ten-byte extended real, then the Windows Latin-1 codec, then ScrittoreBinario and
 * LettoreBinario on single values, whole tagged values, prefixes and limits. Expected bytes are
 * written as spaced hex and compared as hex strings, so a failing check prints both byte
 * sequences. erroreDi turns a thrown ErroreStream into its message, so each case names the error
 * kind it expects by its text. The ogniTag stream holds one top-level value per tag and serves
 * both the round-trip test and the truncation test, which cuts it at every offset.
 */
#include "stream/CodificaLatin1.h"
#include "model/ErroreStream.h"
#include "stream/LettoreBinario.h"
#include "stream/RealeEsteso.h"
#include "stream/ScrittoreBinario.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the spaces in the tables below
// are ignored.
QByteArray daEsa(const char* esadecimale) { return QByteArray::fromHex(esadecimale); }

// Bytes are compared as space-separated hex text, so a gtest failure shows both sides byte by
// byte.
std::string esa(QByteArrayView byte) { return byte.toByteArray().toHex(' ').toStdString(); }

// Turns a ten-byte hex literal from the tables below into a fixed-size ByteEstesi for conversions
// and comparisons.
ByteEstesi estesiDaEsa(const char* esadecimale)
{
    const QByteArray byte = daEsa(esadecimale);
    ByteEstesi risultato{};
    // EXPECT rather than ASSERT: a literal of the wrong length is reported, and the copy below
    // still stays inside both buffers because it takes the smaller size.
    EXPECT_EQ(byte.size(), qsizetype(risultato.size()));
    std::memcpy(risultato.data(), byte.constData(), std::min(risultato.size(), size_t(byte.size())));
    return risultato;
}

std::string esa(const ByteEstesi& byte) { return esa(QByteArrayView(byte.data(), qsizetype(byte.size()))); }

// Doubles are compared by bit pattern, so 0.0 and -0.0 differ and a NaN equals itself with its
// payload, which == on doubles would hide.
quint64 bitDi(double valore) { return std::bit_cast<quint64>(valore); }

// The message of the ErroreStream the action throws, or a marker when it throws none.
std::string erroreDi(const std::function<void()>& azione)
{
    // Only ErroreStream is caught; any other exception escapes and fails the test on its own.
    try {
        azione();
    } catch (const ErroreStream& errore) {
        return errore.messaggio().toStdString();
    }
    // Returning this marker means the action finished; tests that expect success compare against
    // it.
    return "(no error)";
}

// These are the exact messages for running out of bytes and for a tag that does not fit the
// requested kind.
const std::string erroreLettura = "Stream read error";
const std::string valoreNonValido = "Invalid property value";

QString ripeti(const QString& pezzo, int volte) { return pezzo.repeated(volte); }

// One value of every tag, the way another writer may have laid them out (a long string holding
// a short text, a collection item without an index) next to what this writer produces.
const char* const ogniTag = "00"
                            "01 02 01 06 01 61 01 09 00 00" // list: 1, "a", [true]
                            "02 FF"
                            "03 34 12"
                            "04 78 56 34 12"
                            "05 00 00 00 00 00 00 00 80 FF 3F" // 1.0
                            "06 02 E8 61" // "èa"
                            "07 02 78 34"
                            "08 09"
                            "0A 03 00 00 00 01 02 03"
                            "0B 06 66 73 42 6F 6C 64 08 66 73 49 74 61 6C 69 63 00" // [fsBold, fsItalic]
                            "0C 03 00 00 00 61 62 63"
                            "0D"
                            "0E 02 00 04 4E 61 6D 65 06 01 61 00 01 58 02 05 00 00" // [0] Name=a; X=5
                            "0F 00 00 C0 3F" // 1.5
                            "10 10 27 00 00 00 00 00 00" // currency 1.0
                            "11 00 00 00 00 00 00 F0 3F" // day 1.0
                            "12 02 00 00 00 C0 03 61 00" // "πa"
                            "13 00 00 00 00 01 00 00 00"; // 2^32
// This is the number of top-level values in ogniTag, one for each tag 0x00 through 0x13; the "08
// 09" entry holds two of them.
constexpr int valoriInOgniTag = 20;

} // namespace

// ---- extended reals --------------------------------------------------------------------------

TEST(RealeEsteso, ValoriNotiHannoIByteAttesiInEntrambeLeDirezioni)
{
    // Each case is checked both ways: the double must give exactly these bytes, and the bytes must
    // give back the same bits, including the sign of zero.
    const struct {
        double valore;
        const char* byte;
    } casi[] = {
        {1.0, "00 00 00 00 00 00 00 80 FF 3F"},
        {-2.5, "00 00 00 00 00 00 00 A0 00 C0"},
        {0.1, "00 D0 CC CC CC CC CC CC FB 3F"},
        {0.0, "00 00 00 00 00 00 00 00 00 00"},
        {-0.0, "00 00 00 00 00 00 00 00 00 80"},
        {HUGE_VAL, "00 00 00 00 00 00 00 80 FF 7F"},
        {-HUGE_VAL, "00 00 00 00 00 00 00 80 FF FF"},
        {std::numeric_limits<double>::denorm_min(), "00 00 00 00 00 00 00 80 CD 3B"},
        {3 * std::numeric_limits<double>::denorm_min(), "00 00 00 00 00 00 00 C0 CE 3B"},
        {DBL_MAX, "00 F8 FF FF FF FF FF FF FE 43"},
        {DBL_MIN, "00 00 00 00 00 00 00 80 01 3C"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.valore);
        EXPECT_EQ(esa(estesoDaDouble(caso.valore)), esa(estesiDaEsa(caso.byte)));
        EXPECT_EQ(bitDi(doubleDaEsteso(estesiDaEsa(caso.byte))), bitDi(caso.valore));
    }
}

TEST(RealeEsteso, OgniDoubleTornaIdentico)
{
    // Hand-picked values cover zeros, infinities, extremes, denormals and NaNs with payloads.
    // Every double fits exactly in an extended, so the round trip must keep every bit, payload
    // included.
    std::vector<double> valori = {0.0, -0.0, 1.0, 0.1, 1e300, -2.5, HUGE_VAL, -HUGE_VAL, DBL_MAX, -DBL_MAX, DBL_MIN,
                                  std::numeric_limits<double>::denorm_min(), std::nextafter(DBL_MIN, 0.0),
                                  std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
                                  std::bit_cast<double>(quint64(0x7FF0000000000001)), // signalling, payload in the last bit
                                  std::bit_cast<double>(quint64(0x7FF8DEADBEEF0001))};
    // 200000 random 64-bit patterns read as doubles reach every class, NaNs included, in
    // proportion to the share of the bit space each class takes.
    std::mt19937_64 casuale(20240611);
    for (int i = 0; i < 200000; ++i)
        valori.push_back(std::bit_cast<double>(quint64(casuale())));
    for (double valore : valori) {
        const double riletto = doubleDaEsteso(estesoDaDouble(valore));
        // ASSERT stops at the first mismatch instead of printing thousands of failures; the hex of
        // the input pattern is attached.
        ASSERT_EQ(bitDi(riletto), bitDi(valore)) << std::hex << bitDi(valore);
    }
}

TEST(RealeEsteso, PassandoADoubleArrotondaAlPariEVaAInfinitoOltreIlMassimo)
{
    const double minimoDenormale = std::numeric_limits<double>::denorm_min();
    // The extended mantissa has 64 bits and a double keeps 53, so 11 bits are dropped and the rest
    // is rounded half to even. For example, in the first case the dropped part is exactly half an
    // ulp and the kept last bit is even, so the value stays 1.0.
    const struct {
        const char* nome;
        const char* byte;
        double atteso;
    } casi[] = {
        {"half an ulp above 1 stays on the even 1", "00 04 00 00 00 00 00 80 FF 3F", 1.0},
        {"just above half an ulp goes up", "01 04 00 00 00 00 00 80 FF 3F", std::nextafter(1.0, 2.0)},
        {"a tie after an odd last bit goes up", "00 0C 00 00 00 00 00 80 FF 3F", 1.0 + std::ldexp(1.0, -51)},
        {"rounding carries into the next power of two", "00 FC FF FF FF FF FF FF FF 3F", 2.0},
        {"just below the rounding limit is the largest double", "FF FB FF FF FF FF FF FF FE 43", DBL_MAX},
        {"half an ulp above the largest double overflows", "00 FC FF FF FF FF FF FF FE 43", HUGE_VAL},
        {"the largest extended overflows", "FF FF FF FF FF FF FF FF FE 7F", HUGE_VAL},
        {"the most negative extended overflows", "FF FF FF FF FF FF FF FF FE FF", -HUGE_VAL},
        {"half the smallest denormal ties to zero", "00 00 00 00 00 00 00 80 CC 3B", 0.0},
        {"three quarters of the smallest denormal goes up", "00 00 00 00 00 00 00 C0 CC 3B", minimoDenormale},
        {"one and a half denormals tie to two", "00 00 00 00 00 00 00 C0 CD 3B", 2 * minimoDenormale},
        {"half a denormal under the smallest normal", "00 F8 FF FF FF FF FF FF 00 3C", DBL_MIN},
        {"an extended denormal is too small", "01 00 00 00 00 00 00 00 00 00", 0.0},
        {"a negative extended denormal keeps its sign", "01 00 00 00 00 00 00 00 00 80", -0.0},
        {"a pseudo-denormal is too small", "00 00 00 00 00 00 00 80 00 00", 0.0},
        {"an unnormal reads as the number its bits spell", "00 00 00 00 00 00 00 40 00 40", 1.0},
        {"a zero mantissa is zero at any exponent", "00 00 00 00 00 00 00 00 FF 3F", 0.0},
    };
    // SCOPED_TRACE names a failing case by its description rather than by its bytes.
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(bitDi(doubleDaEsteso(estesiDaEsa(caso.byte))), bitDi(caso.atteso));
    }
}

// Narrowing drops the low 11 mantissa bits. If the NaN payload sat only there, plain truncation
// would leave an all-zero mantissa, which with the top exponent is infinity, so the result must
// still test as NaN.
TEST(RealeEsteso, UnNaNConIlCaricoSoloNeiBitPersiRestaNaN)
{
    for (const char* byte : {"01 00 00 00 00 00 00 80 FF 7F", "00 00 00 00 00 00 00 C0 FF FF"})
        EXPECT_TRUE(std::isnan(doubleDaEsteso(estesiDaEsa(byte)))) << byte;
}

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
// Here the FPU's own extended format is at hand: its conversion to double is an independent judge of
// the rounding, across the exponents where doubles turn denormal, stay normal and overflow.
TEST(RealeEsteso, ArrotondaComeLaFpu)
{
    std::mt19937_64 casuale(7);
    for (int i = 0; i < 300000; ++i) {
        // One sample in ten takes exponent 0, giving zero or a denormal. The rest span unbiased
        // exponents -1140 to 1059, from below the smallest double denormal to above the largest
        // double.
        const int esponente = i % 10 == 0 ? 0 : 16383 - 1140 + int(casuale() % 2200);
        // One time in seven the mantissa is shifted right by 0 to 63 bits, which gives values with
        // few significant bits.
        quint64 mantissa = casuale() >> (i % 7 == 0 ? casuale() % 64 : 0);
        // Clearing 0 to 15 low bits often makes the dropped part exactly half, which is where
        // ties-to-even gets exercised.
        mantissa &= ~((quint64(1) << (casuale() % 16)) - 1); // many trailing zeros make ties
        // The explicit integer bit is cleared for exponent 0 and set otherwise, so each sample is
        // a canonical denormal or normal encoding.
        mantissa = esponente == 0 ? mantissa & ~(quint64(1) << 63) : mantissa | (quint64(1) << 63);
        ByteEstesi byte{};
        std::memcpy(byte.data(), &mantissa, 8);
        // A random sign bit is or-ed into the exponent word, which follows the 8 mantissa bytes in
        // little-endian order.
        const quint16 segnoEsponente = quint16(esponente | (casuale() & 0x8000));
        std::memcpy(byte.data() + 8, &segnoEsponente, 2);

        long double fpu = 0;
        // Only the first ten bytes of the long double are filled; the guard above limits this to
        // x86 with a 64-bit-mantissa long double, where those bytes hold the value.
        std::memcpy(&fpu, byte.data(), byte.size());
        // double(fpu) is the hardware's own narrowing and serves as the reference for the software
        // conversion.
        ASSERT_EQ(bitDi(doubleDaEsteso(byte)), bitDi(double(fpu))) << esa(byte);
    }
}
#endif

// ---- Windows Latin-1 -------------------------------------------------------------------------

TEST(CodificaLatin1, LettereAccentateEdEuroSonoUnByteCiascuna)
{
    // Each accented letter and the euro sign map to one byte. The euro takes 0x80, which ISO
    // Latin-1 leaves to a control character.
    const QString testo = QString::fromUtf8("àèéìòù€");
    const QByteArray byte = codificaLatin1(testo);
    EXPECT_EQ(esa(byte), "e0 e8 e9 ec f2 f9 80");
    EXPECT_EQ(decodificaLatin1(byte), testo);
}

TEST(CodificaLatin1, OgniByteSiRileggeESiRiscriveUguale)
{
    // All 256 byte values are placed in order, so byte n sits at index n of the decoded text.
    QByteArray tutti;
    for (int byte = 0; byte < 256; ++byte)
        tutti.append(char(byte));
    const QString testo = decodificaLatin1(tutti);
    ASSERT_EQ(testo.size(), 256);
    EXPECT_EQ(esa(codificaLatin1(testo)), esa(tutti));
    // The five bytes the code page leaves undefined decode to the code point of the same number,
    // which is why every byte survives the round trip.
    for (int indefinito : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(testo.at(indefinito).unicode(), indefinito);
    // The 0x80–0x9F block is where Windows Latin-1 differs from ISO Latin-1; its first and last
    // entries are checked.
    EXPECT_EQ(testo.at(0x80), QChar(0x20AC));
    EXPECT_EQ(testo.at(0x9F), QChar(0x0178));
}

TEST(CodificaLatin1, UnCarattereFuoriDalCodiceVieneRifiutatoConIlSuoNome)
{
    // This places a lone high surrogate between two letters, with no low surrogate after it.
    QString surrogatoIsolato = QStringLiteral("ab");
    surrogatoIsolato.insert(1, QChar(0xD800));
    const struct {
        QString testo;
        std::string citato;
    } casi[] = {
        {QString::fromUtf8("ł"), "\"ł\" (U+0142)"},
        {QString::fromUtf8("aπb"), "\"π\" (U+03C0)"},
        {QString::fromUtf8("è😀"), "U+1F600"},
        {surrogatoIsolato, "U+D800"},
    };
    // The message must quote the character and its code point; for the emoji and the lone
    // surrogate only the code point is checked. Every message must also name the code page.
    for (const auto& caso : casi) {
        const std::string messaggio = erroreDi([&] { codificaLatin1(caso.testo); });
        EXPECT_NE(messaggio.find(caso.citato), std::string::npos) << messaggio;
        EXPECT_NE(messaggio.find("Windows Latin-1"), std::string::npos) << messaggio;
    }
}

// ---- values: writer and reader ---------------------------------------------------------------

TEST(FlussoBinario, GliInteriPrendonoIlTagPiuPiccoloCheLiContiene)
{
    // Each value takes the narrowest signed little-endian width that holds it: -128..127 in one
    // byte with tag 02, -32768..32767 in two bytes with tag 03, anything else in four bytes with
    // tag 04. For example, 128 overflows a signed byte and becomes "03 80 00".
    const struct {
        qint32 valore;
        const char* byte;
    } casi[] = {
        {0, "02 00"},
        {127, "02 7f"},
        {-128, "02 80"},
        {128, "03 80 00"},
        {-129, "03 7f ff"},
        {32767, "03 ff 7f"},
        {32768, "04 00 80 00 00"},
        {-32769, "04 ff 7f ff ff"},
        {std::numeric_limits<qint32>::min(), "04 00 00 00 80"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.valore);
        ScrittoreBinario scrittore;
        scrittore.scriviIntero(caso.valore);
        EXPECT_EQ(esa(scrittore.dati()), esa(daEsa(caso.byte)));
        LettoreBinario lettore(scrittore.dati());
        EXPECT_EQ(lettore.leggiIntero(), caso.valore);
        // No bytes left proves the reader consumed exactly the width the tag announced.
        EXPECT_EQ(lettore.rimanenti(), 0);
    }
}

TEST(FlussoBinario, UnTestoPrendeLaStringaCortaLungaOWideSecondoLunghezzaECaratteri)
{
    const QString e = QString::fromUtf8("è");
    const QString omega = QString::fromUtf8("ω");
    // Text that fits the code page gets a one-byte length (tag 06) up to 255 bytes and a four-byte
    // length (tag 0c) beyond that. Any other character forces UTF-16 with a four-byte unit count
    // (tag 12), e.g. 300 omegas give 0x12c.
    const struct {
        QString testo;
        const char* testata;
        int bytePerCarattere;
    } casi[] = {
        {QString(), "06 00", 1},
        {ripeti(e, 255), "06 ff", 1},
        {ripeti(e, 256), "0c 00 01 00 00", 1},
        // One character outside the code page turns the whole text into UTF-16, short or long.
        {omega, "12 01 00 00 00", 2},
        {QString::fromUtf8("velocità ω"), "12 0a 00 00 00", 2},
        {ripeti(omega, 300), "12 2c 01 00 00", 2},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.testo.toStdString());
        ScrittoreBinario scrittore;
        scrittore.scriviTesto(caso.testo);
        const QByteArray testata = daEsa(caso.testata);
        EXPECT_EQ(esa(scrittore.dati().left(testata.size())), esa(testata));
        // The body after the header takes one byte per character in Latin-1 and two per UTF-16
        // unit, so the total size confirms the encoding as well as the header.
        EXPECT_EQ(scrittore.dati().size(), testata.size() + caso.bytePerCarattere * caso.testo.size());
        // The value built for a published text property takes the same tag.
        EXPECT_EQ(int(ValoreFlusso::testo(caso.testo).tag()), int(quint8(testata.at(0))));
        LettoreBinario lettore(scrittore.dati());
        EXPECT_EQ(lettore.leggiTesto(), caso.testo);
        EXPECT_EQ(lettore.rimanenti(), 0);
    }
}

TEST(FlussoBinario, ComponenteDiEsempioByteDopoByte)
{
    // These are the expected bytes of a small record: two short strings, three named properties
    // holding an identifier, a text and an integer, then two end-of-list markers.
    const QByteArray atteso = daEsa("05 54 65 73 74 6F 02 78 35 05 70 61 64 72 65 07 02 78 34 01 73 06 02 61 62"
                                    "06 78 61 6C 74 72 65 02 03 00 00");
    ScrittoreBinario scrittore;
    scrittore.scriviStringaCorta(QStringLiteral("Testo"));
    scrittore.scriviStringaCorta(QStringLiteral("x5"));
    scrittore.scriviNomeProprieta(QStringLiteral("padre"));
    scrittore.scriviIdent(QStringLiteral("x4"));
    scrittore.scriviNomeProprieta(QStringLiteral("s"));
    scrittore.scriviTesto(QStringLiteral("ab"));
    scrittore.scriviNomeProprieta(QStringLiteral("xaltre"));
    // Writing through a ScrittoreValori reference checks that the base interface produces the same
    // encoding as the concrete writer.
    ScrittoreValori& altreScritte = scrittore;
    altreScritte.scriviIntero(3);
    scrittore.scriviFineElenco();
    scrittore.scriviFineElenco();
    ASSERT_EQ(esa(scrittore.dati()), esa(atteso));

    LettoreBinario lettore(atteso);
    // A record whose first byte is not a prefix byte reads as flag 0; here the first byte is the
    // length of the class name.
    EXPECT_FALSE(lettore.leggiPrefisso().flag);
    EXPECT_EQ(lettore.leggiStringaCorta(), QStringLiteral("Testo"));
    EXPECT_EQ(lettore.leggiStringaCorta(), QStringLiteral("x5"));
    EXPECT_EQ(lettore.leggiStringaCorta(), QStringLiteral("padre"));
    EXPECT_EQ(lettore.leggiIdent(), QStringLiteral("x4"));
    EXPECT_EQ(lettore.leggiStringaCorta(), QStringLiteral("s"));
    EXPECT_EQ(lettore.leggiTesto(), QStringLiteral("ab"));
    EXPECT_EQ(lettore.leggiStringaCorta(), QStringLiteral("xaltre"));
    LettoreValori& altreLette = lettore;
    EXPECT_EQ(altreLette.leggiIntero(), 3);
    // saltaFineElenco consumes an end-of-list marker and returns true when one is present.
    EXPECT_TRUE(lettore.saltaFineElenco());
    EXPECT_TRUE(lettore.saltaFineElenco());
    EXPECT_EQ(lettore.rimanenti(), 0);
}

TEST(FlussoBinario, RealiEBooleaniTornanoUguali)
{
    ScrittoreBinario scrittore;
    for (double valore : {0.1, -2.5, 1e300})
        scrittore.scriviReale(valore);
    scrittore.scriviBooleano(true);
    scrittore.scriviBooleano(false);
    // Booleans are written as bare tags with no payload, so the last two bytes are the two tags,
    // true then false.
    EXPECT_EQ(esa(scrittore.dati().right(2)), "09 08");

    LettoreBinario lettore(scrittore.dati());
    for (double valore : {0.1, -2.5, 1e300})
        EXPECT_EQ(lettore.leggiReale(), valore);
    EXPECT_TRUE(lettore.leggiBooleano());
    EXPECT_FALSE(lettore.leggiBooleano());
}

TEST(FlussoBinario, IlLettoreAccettaOgniCodificaDiInteriTestiEReali)
{
    const struct {
        const char* byte;
        qint64 atteso;
    } interi[] = {{"04 01 00 00 00", 1}, {"03 ff ff", -1}, {"13 ff ff ff ff ff ff ff ff", -1}};
    // The reader accepts any integer width and extends the sign, so "03 ff ff" reads as -1 and not
    // as 65535.
    for (const auto& caso : interi)
        EXPECT_EQ(LettoreBinario(daEsa(caso.byte)).leggiIntero(), caso.atteso) << caso.byte;
    // leggiIntero64 accepts a value beyond the 32-bit range, which leggiIntero refuses further
    // down.
    EXPECT_EQ(LettoreBinario(daEsa("13 00 00 00 00 01 00 00 00")).leggiIntero64(), Q_INT64_C(1) << 32);

    // Short, identifier, long and UTF-16 text tags all read as text.
    for (const char* byte : {"06 02 61 62", "07 02 61 62", "0c 02 00 00 00 61 62", "12 02 00 00 00 61 00 62 00"})
        EXPECT_EQ(LettoreBinario(daEsa(byte)).leggiTesto(), QStringLiteral("ab")) << byte;

    // Extended, single-precision and integer tags all read as the real 3.0; the integer is
    // converted.
    for (const char* byte : {"05 00 00 00 00 00 00 00 c0 00 40", "0f 00 00 40 40", "02 03"})
        EXPECT_EQ(LettoreBinario(daEsa(byte)).leggiReale(), 3.0) << byte;
}

TEST(FlussoBinario, UnTagSconosciutoODiAltroTipoEUnValoreNonValido)
{
    // Every case must fail with the invalid-value message, not the read error. That includes a
    // long string whose declared length far exceeds the buffer, because the tag is checked before
    // any length is read. A typed accessor on a value of another kind reports the same message.
    const struct {
        const char* nome;
        const char* byte;
        std::function<void(LettoreBinario&)> leggi;
    } casi[] = {
        {"text for an integer", "06 01 61", [](LettoreBinario& l) { l.leggiIntero(); }},
        {"int64 beyond 32 bits", "13 00 00 00 00 01 00 00 00", [](LettoreBinario& l) { l.leggiIntero(); }},
        {"integer for a text", "02 01", [](LettoreBinario& l) { l.leggiTesto(); }},
        {"integer for a Boolean", "02 01", [](LettoreBinario& l) { l.leggiBooleano(); }},
        {"text for a real", "06 00", [](LettoreBinario& l) { l.leggiReale(); }},
        {"string for an identifier", "06 01 61", [](LettoreBinario& l) { l.leggiIdent(); }},
        // the wrong kind is told before a huge length would make it a read error
        {"long string for an integer", "0c ff ff ff ff", [](LettoreBinario& l) { l.leggiIntero(); }},
        {"tag 20", "14", [](LettoreBinario& l) { l.leggiValore(); }},
        {"tag 255", "ff", [](LettoreBinario& l) { l.leggiValore(); }},
        {"unknown tag inside a list", "01 02 01 20 00", [](LettoreBinario& l) { l.leggiValore(); }},
        {"integer value as a typed accessor", "06 00", [](LettoreBinario& l) { l.leggiValore().comeIntero(); }},
    };
    for (const auto& caso : casi) {
        LettoreBinario lettore(daEsa(caso.byte));
        EXPECT_EQ(erroreDi([&] { caso.leggi(lettore); }), valoreNonValido) << caso.nome;
    }
}

TEST(FlussoBinario, OgniTagSiRileggeESiRiscriveByteDopoByte)
{
    const QByteArray originale = daEsa(ogniTag);
    LettoreBinario lettore(originale);
    std::vector<ValoreFlusso> valori;
    for (int i = 0; i < valoriInOgniTag; ++i)
        valori.push_back(lettore.leggiValore());
    EXPECT_EQ(lettore.rimanenti(), 0);

    ScrittoreBinario scrittore;
    for (const ValoreFlusso& valore : valori)
        scrittore.scriviValore(valore);
    // Writing the 20 values back must reproduce the input exactly. Each value therefore keeps the
    // tag it was read with, even where this writer would pick another, such as a long string
    // holding three characters.
    EXPECT_EQ(esa(scrittore.dati()), esa(originale));

    // A symmetric mistake would survive the round trip; the decoded contents would not.
    ASSERT_EQ(valori[1].comeLista().size(), 3u);
    EXPECT_EQ(valori[1].comeLista()[1].comeTesto(), QStringLiteral("a"));
    EXPECT_TRUE(valori[1].comeLista()[2].comeLista().at(0).comeBooleano());
    EXPECT_EQ(valori[2].comeIntero(), -1);
    EXPECT_EQ(valori[3].comeIntero(), 0x1234);
    EXPECT_EQ(valori[4].comeIntero(), 0x12345678);
    EXPECT_EQ(valori[5].comeReale(), 1.0);
    EXPECT_EQ(valori[6].comeTesto(), QString::fromUtf8("èa"));
    EXPECT_EQ(valori[7].tag(), TagValore::Ident);
    EXPECT_EQ(valori[10].comeBinario(), daEsa("01 02 03"));
    EXPECT_EQ(valori[11].comeInsieme(), QStringList({QStringLiteral("fsBold"), QStringLiteral("fsItalic")}));
    EXPECT_EQ(valori[12].comeTesto(), QStringLiteral("abc"));
    // The second collection item carries no index and reads as an empty optional.
    const auto& elementi = valori[14].comeCollezione();
    ASSERT_EQ(elementi.size(), 2u);
    EXPECT_EQ(elementi[0].indice, 0);
    EXPECT_EQ(elementi[0].proprieta.at(0).nome, QStringLiteral("Name"));
    EXPECT_FALSE(elementi[1].indice.has_value());
    EXPECT_EQ(elementi[1].proprieta.at(0).valore.comeIntero(), 5);
    EXPECT_EQ(valori[15].comeReale(), 1.5);
    // The currency value is held as a scaled 64-bit integer, so 1.0 arrives as 10000.
    EXPECT_EQ(std::get<qint64>(valori[16].dato()), 10000);
    EXPECT_EQ(valori[17].comeReale(), 1.0);
    EXPECT_EQ(valori[18].comeTesto(), QString::fromUtf8("πa"));
    // Tag 0x13 keeps its full 64-bit value, 2^32 here.
    EXPECT_EQ(valori[19].comeIntero(), Q_INT64_C(1) << 32);
}

TEST(FlussoBinario, UnFlussoTroncatoInQualunquePuntoDaErroreDiLettura)
{
    const QByteArray completo = daEsa(ogniTag);
    // Every cut, from 0 bytes up to one byte short of the whole stream, must end in the read
    // error, never in another error or a silent partial result.
    for (qsizetype taglio = 0; taglio < completo.size(); ++taglio) {
        LettoreBinario lettore(completo.left(taglio));
        EXPECT_EQ(erroreDi([&] {
                      for (int i = 0; i < valoriInOgniTag; ++i)
                          lettore.leggiValore();
                  }),
                  erroreLettura)
            << "cut at " << taglio;
    }
}

TEST(FlussoBinario, UnaLunghezzaEnormeInUnBufferPiccoloDaErroreDiLettura)
{
    // Each declared length exceeds the bytes actually present, from lengths near 2^32 down to a
    // short string claiming 5 bytes with only 2 present; all must give the read error.
    for (const char* byte : {"0c f0 ff ff ff 61 62", "0a ff ff ff ff 00", "12 00 00 00 80 61 00", "12 ff ff ff ff",
                             "06 05 61 62"}) {
        LettoreBinario lettore(daEsa(byte));
        EXPECT_EQ(erroreDi([&] { lettore.leggiValore(); }), erroreLettura) << byte;
    }
}

TEST(FlussoBinario, LAnnidamentoHaUnLimite)
{
    // Builds livelli opening sequences followed by livelli zero bytes, one end marker closing each
    // level.
    const auto annidate = [](int livelli, const char* apertura) {
        return QByteArray::fromHex(apertura).repeated(livelli) + QByteArray(livelli, '\0');
    };
    // Exactly profonditaMassimaValori levels must read without error.
    EXPECT_EQ(erroreDi([&] { LettoreBinario(annidate(profonditaMassimaValori, "01")).leggiValore(); }), "(no error)");
    // One level over the limit, and far over it for both lists and collections, must give the
    // nesting message and not some other failure.
    for (const QByteArray& troppe : {annidate(profonditaMassimaValori + 1, "01"), annidate(200000, "01"),
                                     annidate(200000, "0e 01 41")}) {
        const std::string messaggio = erroreDi([&] { LettoreBinario(troppe).leggiValore(); });
        EXPECT_NE(messaggio.find("nested"), std::string::npos) << messaggio;
    }
}

TEST(FlussoBinario, FirmaEPrefisso)
{
    // The signature must be the four bytes "TPF0"; anything else, including shorter or empty
    // input, gives the format error rather than a read error.
    LettoreBinario buono(QByteArrayLiteral("TPF0"));
    EXPECT_NO_THROW(buono.leggiFirma());
    EXPECT_EQ(buono.rimanenti(), 0);
    for (const QByteArray& firma : {QByteArrayLiteral("TPF1"), QByteArrayLiteral("TP"), QByteArray()})
        EXPECT_EQ(erroreDi([&] { LettoreBinario(firma).leggiFirma(); }), "Invalid stream format") << firma.data();

    // A prefix byte F0 to F7 gives the flag in its low bits. In these cases a tagged integer
    // position follows for flags 2 and 7 but not for 0 or 1; for example, "f7 03 00 01" reads
    // position 256 as a 16-bit integer. An absent prefix reads as flag 0.
    const struct {
        const char* byte;
        quint8 flag;
        std::optional<qint32> posizione;
    } prefissi[] = {
        {"", 0, std::nullopt},
        {"f0", 0, std::nullopt},
        {"f1", 1, std::nullopt},
        {"f2 02 07", 2, 7},
        {"f7 03 00 01", 7, 256},
    };
    for (const auto& caso : prefissi) {
        // The class name after the prefix must still read, which proves the prefix consumed
        // exactly its own bytes.
        LettoreBinario lettore(daEsa(caso.byte) + daEsa("05 54 65 73 74 6F"));
        const PrefissoComponente prefisso = lettore.leggiPrefisso();
        EXPECT_EQ(prefisso.flag, caso.flag) << caso.byte;
        EXPECT_EQ(prefisso.posizione, caso.posizione) << caso.byte;
        EXPECT_EQ(lettore.leggiStringaCorta(), QStringLiteral("Testo")) << caso.byte;
    }
    // A flag that announces a position with no bytes after it is a read error.
    EXPECT_EQ(erroreDi([] { LettoreBinario(daEsa("f2")).leggiPrefisso(); }), erroreLettura);
}

TEST(FlussoBinario, LoScrittoreRifiutaCioCheNonSiRileggerebbeUguale)
{
    // Builds a collection item with no index and one integer property named by the argument.
    const auto elementoSenzaIndice = [](const char* nome) {
        return ValoreFlusso::collezione({ElementoCollezione{std::nullopt, {{QLatin1String(nome), ValoreFlusso::intero(1)}}}});
    };
    // The starting empty list plus one wrap per loop pass gives profonditaMassimaValori + 1
    // levels, one more than the reader accepts.
    ValoreFlusso annidata = ValoreFlusso::lista({});
    for (int i = 0; i < profonditaMassimaValori; ++i)
        annidata = ValoreFlusso::lista({annidata});

    // Each case would write bytes that read back differently or not at all: lengths over 255 in
    // one-byte forms, empty names, characters outside the code page, nulls, nesting too deep, and
    // tag and data mismatches. The test checks only that a non-empty message is thrown, not its
    // wording.
    const struct {
        const char* nome;
        std::function<void(ScrittoreBinario&)> scrivi;
    } casi[] = {
        {"short string of 256 bytes", [](ScrittoreBinario& s) { s.scriviStringaCorta(ripeti(QStringLiteral("a"), 256)); }},
        {"identifier of 256 bytes", [](ScrittoreBinario& s) { s.scriviIdent(ripeti(QStringLiteral("a"), 256)); }},
        {"tag 6 holding 256 bytes",
         [](ScrittoreBinario& s) { s.scriviValore({TagValore::Stringa, ripeti(QStringLiteral("a"), 256)}); }},
        {"empty property name", [](ScrittoreBinario& s) { s.scriviNomeProprieta(QString()); }},
        {"short string outside the code page", [](ScrittoreBinario& s) { s.scriviStringaCorta(QString::fromUtf8("π")); }},
        {"empty set element", [](ScrittoreBinario& s) { s.scriviInsieme({QStringLiteral("a"), QString()}); }},
        {"null inside a list", [](ScrittoreBinario& s) { s.scriviValore(ValoreFlusso::lista({ValoreFlusso()})); }},
        {"item name that reads as an index tag", [&](ScrittoreBinario& s) { s.scriviValore(elementoSenzaIndice("abc")); }},
        {"empty item without index",
         [](ScrittoreBinario& s) { s.scriviValore(ValoreFlusso::collezione({ElementoCollezione{}})); }},
        {"lists nested too deep", [&](ScrittoreBinario& s) { s.scriviValore(annidata); }},
        {"integer too wide for its tag", [](ScrittoreBinario& s) { s.scriviValore({TagValore::Int8, qint64(200)}); }},
        {"data of another kind than the tag", [](ScrittoreBinario& s) { s.scriviValore({TagValore::Stringa, qint64(1)}); }},
    };
    for (const auto& caso : casi) {
        ScrittoreBinario scrittore;
        const std::string messaggio = erroreDi([&] { caso.scrivi(scrittore); });
        EXPECT_NE(messaggio, "(no error)") << caso.nome;
        EXPECT_FALSE(messaggio.empty()) << caso.nome;
    }

    // The same shapes just inside the limits are written and read back as they were.
    const ValoreFlusso buoni[] = {elementoSenzaIndice("a"), elementoSenzaIndice("abcde"),
                                  ValoreFlusso::lista({ValoreFlusso::testo(ripeti(QStringLiteral("a"), 300))})};
    // "a" and "abcde" are accepted as item names without an index, unlike "abc". The 300-character
    // text gets the long string tag inside its list.
    for (const ValoreFlusso& valore : buoni) {
        ScrittoreBinario scrittore;
        scrittore.scriviValore(valore);
        // The value read back through the reader must compare equal to the one written.
        EXPECT_EQ(LettoreBinario(scrittore.dati()).leggiValore(), valore);
    }
}
