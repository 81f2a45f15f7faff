#include "stream/AlberoDeiPadri.h"

#include <algorithm>
#include <vector>

FormaDellAlbero formaDellAlbero(const QList<qint32>& padreDi)
{
    // A record's level once known (the root's is 1); 0 not yet seen, -1 on the walk in hand.
    constexpr int daVedere = 0;
    constexpr int sullaVia = -1;
    std::vector<int> livello(size_t(padreDi.size()), daVedere);
    FormaDellAlbero forma;
    if (livello.empty())
        return forma;
    livello[0] = 1;
    forma.livelli = 1;
    std::vector<qint32> via;
    for (qsizetype i = 0; i < padreDi.size(); ++i) {
        // Walk up until a record whose level is known; every record on the way then has
        // its level too, so each is walked once.
        via.clear();
        qint32 r = qint32(i);
        while (livello[size_t(r)] == daVedere) {
            livello[size_t(r)] = sullaVia;
            via.push_back(r);
            r = padreDi.at(r);
            if (r < 0 || r >= padreDi.size()) {
                forma.primoFuori = i;
                return forma;
            }
        }
        if (livello[size_t(r)] == sullaVia) {
            forma.primoFuori = i;
            return forma;
        }
        int sopra = livello[size_t(r)];
        for (auto v = via.rbegin(); v != via.rend(); ++v)
            livello[size_t(*v)] = ++sopra;
        forma.livelli = std::max(forma.livelli, sopra);
    }
    return forma;
}
