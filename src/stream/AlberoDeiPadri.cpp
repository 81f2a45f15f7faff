#include "stream/AlberoDeiPadri.h"

#include <vector>

qsizetype primoFuoriDallAlbero(const QList<qint32>& padreDi)
{
    enum class Stato : quint8 { daVedere, sullaVia, nellAlbero };
    std::vector<Stato> stato(size_t(padreDi.size()), Stato::daVedere);
    if (!stato.empty())
        stato[0] = Stato::nellAlbero;
    std::vector<qint32> via;
    for (qsizetype i = 0; i < padreDi.size(); ++i) {
        // Walk up until a record known to reach the root; every record on the way reaches
        // it too, so each is walked once.
        via.clear();
        qint32 r = qint32(i);
        while (stato[size_t(r)] == Stato::daVedere) {
            stato[size_t(r)] = Stato::sullaVia;
            via.push_back(r);
            r = padreDi.at(r);
            if (r < 0 || r >= padreDi.size())
                return i;
        }
        if (stato[size_t(r)] == Stato::sullaVia)
            return i;
        for (qint32 v : via)
            stato[size_t(v)] = Stato::nellAlbero;
    }
    return -1;
}
