#include "RealeEsteso.h"

#include <QtEndian>

#include <algorithm>
#include <bit>

namespace {

constexpr int biasEsteso = 16383;
constexpr int biasDouble = 1023;
constexpr int esponenteSpecialeEsteso = 0x7FFF;
constexpr quint64 esponenteSpecialeDouble = 0x7FF;
constexpr int bitFrazioneDouble = 52;
constexpr quint64 bitIntero = quint64(1) << 63;
constexpr quint64 mascheraFrazioneDouble = (quint64(1) << bitFrazioneDouble) - 1;
constexpr quint64 bitQuietDouble = quint64(1) << (bitFrazioneDouble - 1);
// The extended mantissa carries 63 fraction bits, the double 52: the gap between the two.
constexpr int scartoFrazione = 63 - bitFrazioneDouble;
constexpr int esponenteMinimoDouble = 1 - biasDouble;
constexpr int esponenteMassimoDouble = biasDouble;
// Weight of the last bit of a double denormal: 2^-1074.
constexpr int esponenteUnitaDenormaleDouble = esponenteMinimoDouble - bitFrazioneDouble;

ByteEstesi componiEsteso(bool negativo, int esponente, quint64 mantissa)
{
    ByteEstesi byte{};
    qToLittleEndian(mantissa, byte.data());
    qToLittleEndian(quint16((negativo ? 0x8000 : 0) | esponente), byte.data() + 8);
    return byte;
}

double componiDouble(bool negativo, quint64 esponente, quint64 frazione)
{
    return std::bit_cast<double>((negativo ? bitIntero : 0) | esponente << bitFrazioneDouble | frazione);
}

// valore / 2^spostamento, rounded to nearest with ties to even; a negative shift multiplies and is
// only asked for when the result still fits.
quint64 dividiArrotondando(quint64 valore, int spostamento)
{
    if (spostamento <= 0)
        return valore << -spostamento;
    if (spostamento > 64)
        return 0; // below half of the last unit
    if (spostamento == 64)
        return valore > bitIntero ? 1 : 0; // exactly half rounds to the even zero
    quint64 quoziente = valore >> spostamento;
    const quint64 resto = valore & ((quint64(1) << spostamento) - 1);
    const quint64 meta = quint64(1) << (spostamento - 1);
    if (resto > meta || (resto == meta && (quoziente & 1)))
        ++quoziente;
    return quoziente;
}

} // namespace

ByteEstesi estesoDaDouble(double valore)
{
    const auto bit = std::bit_cast<quint64>(valore);
    const bool negativo = (bit >> 63) != 0;
    const auto esponente = int((bit >> bitFrazioneDouble) & esponenteSpecialeDouble);
    const quint64 frazione = bit & mascheraFrazioneDouble;

    if (esponente == int(esponenteSpecialeDouble)) // infinities, and NaNs with payload and quiet bit kept
        return componiEsteso(negativo, esponenteSpecialeEsteso, bitIntero | frazione << scartoFrazione);
    if (esponente == 0) {
        if (frazione == 0)
            return componiEsteso(negativo, 0, 0);
        // The wider exponent range makes every double denormal a normal extended number.
        const int spostamento = std::countl_zero(frazione);
        return componiEsteso(negativo, biasEsteso + 63 + esponenteUnitaDenormaleDouble - spostamento,
                             frazione << spostamento);
    }
    return componiEsteso(negativo, esponente - biasDouble + biasEsteso, bitIntero | frazione << scartoFrazione);
}

double doubleDaEsteso(const ByteEstesi& byte)
{
    const auto mantissa = qFromLittleEndian<quint64>(byte.data());
    const auto segnoEsponente = qFromLittleEndian<quint16>(byte.data() + 8);
    const bool negativo = (segnoEsponente & 0x8000) != 0;
    const int esponente = segnoEsponente & esponenteSpecialeEsteso;

    if (esponente == esponenteSpecialeEsteso) {
        const quint64 frazione = mantissa & ~bitIntero;
        if (frazione == 0)
            return componiDouble(negativo, esponenteSpecialeDouble, 0);
        // A NaN whose payload sat only in the dropped low bits must not turn into an infinity.
        const quint64 frazioneDouble = frazione >> scartoFrazione;
        return componiDouble(negativo, esponenteSpecialeDouble, frazioneDouble != 0 ? frazioneDouble : bitQuietDouble);
    }
    if (mantissa == 0)
        return componiDouble(negativo, 0, 0);

    // The number is mantissa × 2^esponenteUnita; denormals share the scale of exponent 1.
    const int esponenteUnita = std::max(esponente, 1) - biasEsteso - 63;
    const int esponenteCima = esponenteUnita + int(std::bit_width(mantissa)) - 1;
    if (esponenteCima > esponenteMassimoDouble)
        return componiDouble(negativo, esponenteSpecialeDouble, 0);

    // Weight of the result's last bit: 52 places under the leading one, but never below a denormal's.
    int esponenteUltimo = std::max(esponenteCima, esponenteMinimoDouble) - bitFrazioneDouble;
    quint64 significando = dividiArrotondando(mantissa, esponenteUltimo - esponenteUnita);
    if (significando >> (bitFrazioneDouble + 1)) { // rounding carried into a new leading bit
        significando >>= 1;
        ++esponenteUltimo;
    }
    if ((significando >> bitFrazioneDouble) == 0) // denormal or zero
        return componiDouble(negativo, 0, significando);
    const int esponenteDouble = esponenteUltimo + bitFrazioneDouble + biasDouble;
    if (esponenteDouble >= int(esponenteSpecialeDouble))
        return componiDouble(negativo, esponenteSpecialeDouble, 0);
    return componiDouble(negativo, quint64(esponenteDouble), significando & mascheraFrazioneDouble);
}
