#pragma once

#include <QList>

// Whether padre links make one tree under the record at place 0. padreDi holds, for every
// record, the place of its padre, or a negative place for none; the root's own entry is not
// looked at. Answers the place of the first record that never reaches the root (it hangs
// from nothing, or from a circle), or -1 when every record does. Linear in the records.
qsizetype primoFuoriDallAlbero(const QList<qint32>& padreDi);
