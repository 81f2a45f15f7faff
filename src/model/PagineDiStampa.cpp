#include "model/PagineDiStampa.h"

#include <algorithm>

QList<int> iniziDeiFogli(const QList<std::pair<int, int>>& pannelli, int altezzaFoglio)
{
    QList<int> inizi { 0 };
    if (altezzaFoglio <= 0)
        return inizi;
    auto ordinati = pannelli;
    std::stable_sort(ordinati.begin(), ordinati.end());
    for (const auto& [alto, basso] : ordinati) {
        int inizio = inizi.last();
        if (basso <= inizio + altezzaFoglio)
            continue;
        if (alto > inizio) {
            inizio = alto;
            inizi.append(inizio);
        }
        while (basso > inizio + altezzaFoglio) {
            inizio += altezzaFoglio;
            inizi.append(inizio);
        }
    }
    return inizi;
}
