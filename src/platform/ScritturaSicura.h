#pragma once

#include <QByteArray>
#include <QString>

// The one way the programs put a whole file on disk: documents, the backup copy, exports.
// The bytes go to a temporary file beside the target, are forced to the disk and checked
// there, and only then does the temporary file take the target's name. A full disk, a quota
// or a size limit therefore leaves the old file exactly as it was.
//
// Answers an empty string when the file was written, otherwise the message to show.
[[nodiscard]] QString scriviFileSicuro(const QString& nomeFile, const QByteArray& dati);

// A write past the file-size limit (ulimit -f) ends the process by default, unsaved work and
// all. Programs call this once at start, so that such a write fails like a full disk and is
// reported by the writer instead.
void sopravviviAlLimiteDiDimensione();
