#pragma once

#include "calcolo/ProfiloCamma.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The sampled cam as a DXF drawing in millimetres (the lengths as entered): the profile on
// layer "PROFILO", the pitch curve on "PRIMITIVA" and, with the cutter, its path on
// "UTENSILE", each one closed polyline through the sampled points in the cam's own frame.
// None when the drawing could not be made, with the reason in errore.
std::optional<QByteArray> profiloDxf(const ProfiloCamma& profilo, bool conUtensile, QString* errore = nullptr);

inline constexpr char stratoProfilo[] = "PROFILO";
inline constexpr char stratoPrimitiva[] = "PRIMITIVA";
inline constexpr char stratoUtensile[] = "UTENSILE";
