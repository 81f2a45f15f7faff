#pragma once

#include <QtGlobal>

#include <array>

// The 10-byte x87 extended real as stored in documents, little-endian: 8 bytes of mantissa with an
// explicit integer bit, then 2 bytes holding the sign bit and a 15-bit exponent biased by 16383.
// Both directions work on integers only, so the result is the same on every compiler and CPU.
using ByteEstesi = std::array<quint8, 10>;

// Exact for every double: zeros, denormals, infinities and NaN payloads included.
ByteEstesi estesoDaDouble(double valore);

// Rounds to nearest, ties to even; too large for a double gives an infinity. Encodings a modern FPU
// would refuse (unnormals, pseudo-denormals) are read as the number their bits spell.
double doubleDaEsteso(const ByteEstesi& byte);
