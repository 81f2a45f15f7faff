#pragma once

#include "model/TPannelloEsterno.h"
#include "stream/FormaTesto.h"
#include "stream/ScrittoreDocumento.h"

#include <QHash>
#include <QRegularExpression>

// The document's text form with the automatic component names numbered by first appearance:
// two pages built in a different order but holding the same trees read the same.
inline QString formaSenzaNomi(TPannelloEsterno& pagina)
{
    const QString testo = documentoInTesto(scriviDocumento(&pagina));
    static const QRegularExpression nome(QStringLiteral("\\bx\\d+\\b"));
    QHash<QString, QString> rinomina;
    QString esito;
    qsizetype da = 0;
    for (auto it = nome.globalMatch(testo); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        esito += testo.mid(da, m.capturedStart() - da);
        QString& nuovo = rinomina[m.captured()];
        if (nuovo.isEmpty())
            nuovo = QStringLiteral("n%1").arg(rinomina.size());
        esito += nuovo;
        da = m.capturedEnd();
    }
    return esito + testo.mid(da);
}
