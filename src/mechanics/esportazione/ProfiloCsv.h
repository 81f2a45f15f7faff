#pragma once

#include "calcolo/ProfiloCamma.h"

#include <QByteArray>

// The sampled cam as CSV: a header line, then one line per angle with the profile point and
// the pitch curve's point in the cam's own frame, the pressure angle, the radius of curvature,
// the contact pressure and the contact force, every number as %.17g; with the cutter, its
// path's point at the end of each line.
QByteArray profiloCsv(const ProfiloCamma& profilo, bool conUtensile);
