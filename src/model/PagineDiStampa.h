#pragma once

#include <QList>
#include <utility>

// Where each printed sheet starts on the laid-out page, in page units. Sheets break between
// panels: a panel that does not fit below the previous ones starts a new sheet; a panel taller
// than a sheet is cut at the sheet's edge. `pannelli` holds each panel's top and bottom.
// The first sheet starts at 0; an empty page is one sheet.
QList<int> iniziDeiFogli(const QList<std::pair<int, int>>& pannelli, int altezzaFoglio);
