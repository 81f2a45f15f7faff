#pragma once

#include <QList>
#include <utility>

// Where each printed sheet starts on the laid-out page, in page units. `righe` holds the top
// and bottom of every line that must not be split (a panel, or a line of a panel taller than
// a sheet). A sheet ends where the last line that fits on it ends and the next one starts at
// the top of the next line, so each line lies whole on one sheet; a line taller than a sheet
// is cut at the sheet's edge. No sheet covers more than altezzaFoglio, so nothing is drawn
// beyond it. The first sheet starts at 0 unless the first line lies wholly below it; an
// empty page is one sheet.
QList<int> iniziDeiFogli(const QList<std::pair<int, int>>& righe, int altezzaFoglio);
