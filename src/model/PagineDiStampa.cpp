#include "model/PagineDiStampa.h"

#include <algorithm>
#include <limits>

namespace {

// The lines in order of their tops, with how far down the lines before each reach: a sheet
// may start at a line's top only where no earlier line runs across it.
struct RigheOrdinate {
    QList<std::pair<int, int>> righe;
    QList<int> fineFinoA; // fineFinoA[i]: the furthest bottom of righe[0..i-1]

    explicit RigheOrdinate(QList<std::pair<int, int>> daOrdinare)
        : righe(std::move(daOrdinare))
    {
        std::sort(righe.begin(), righe.end());
        fineFinoA.reserve(righe.size() + 1);
        fineFinoA.append(std::numeric_limits<int>::min());
        for (const auto& riga : std::as_const(righe))
            fineFinoA.append(std::max(fineFinoA.last(), riga.second));
    }
    bool inizioPulito(qsizetype i) const { return fineFinoA.at(i) <= righe.at(i).first; }
    // The first line whose top lies at or below y.
    qsizetype primaDa(int y) const
    {
        return std::lower_bound(righe.cbegin(), righe.cend(), y, [](const auto& riga, int v) { return riga.first < v; })
            - righe.cbegin();
    }
};

} // namespace

QList<int> iniziDeiFogli(const QList<std::pair<int, int>>& righe, int altezzaFoglio)
{
    QList<int> inizi { 0 };
    if (altezzaFoglio <= 0 || righe.isEmpty())
        return inizi;
    const RigheOrdinate ordinate(righe);
    const int fine = ordinate.fineFinoA.last();
    // A page whose first line lies below the first sheet starts there, not on an empty sheet.
    if (ordinate.righe.first().first >= altezzaFoglio)
        inizi.first() = ordinate.righe.first().first;

    for (int inizio = inizi.first(); fine > inizio + altezzaFoglio;) {
        const int limite = inizio + altezzaFoglio;
        const qsizetype oltre = ordinate.primaDa(limite);
        if (ordinate.fineFinoA.at(oltre) <= limite) {
            // Every line begun on this sheet ends on it: the next starts at the next line,
            // over any stretch that holds none.
            inizio = ordinate.righe.at(oltre).first;
        } else {
            // The fullest sheet that breaks between lines; a line taller than a sheet (or one
            // that runs across every other line's top) is cut at the sheet's edge.
            qsizetype i = oltre;
            while (i > 0 && ordinate.righe.at(i - 1).first > inizio && !ordinate.inizioPulito(i - 1))
                --i;
            inizio = i > 0 && ordinate.righe.at(i - 1).first > inizio ? ordinate.righe.at(i - 1).first : limite;
        }
        inizi.append(inizio);
    }
    return inizi;
}
