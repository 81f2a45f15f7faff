#pragma once

#include <QList>

// What the padre links of a fragment's records make. padreDi holds, for every record, the
// place of its padre, or a negative place for none; the root (place 0) has no entry looked at.
struct FormaDellAlbero {
    // The place of the first record that never reaches the root (it hangs from nothing, or
    // from a circle), or -1 when every record does.
    qsizetype primoFuori = -1;
    // How many levels the tree takes, the root's counted (valid when every record reaches it).
    int livelli = 0;
};

// Linear in the records: every record is walked up once.
FormaDellAlbero formaDellAlbero(const QList<qint32>& padreDi);
