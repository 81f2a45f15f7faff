/*
 * Keeps custom component data as a flat list of QVariants: each write appends, and reads replay
 * the list from posizione onward, so values come back in the order they were written. A read past
 * the end, or of a value of another type, throws ErroreStream as a damaged stream would.
 */
#pragma once

#include "model/ErroreStream.h"
#include "model/FlussoValori.h"

#include <QList>
#include <QVariant>

// Custom component data kept as a list of values, to test what a class writes and reads
// without the binary format in between.
class FlussoInMemoria : public ScrittoreValori, public LettoreValori {
public:
    QList<QVariant> valori;
    qsizetype posizione = 0;

    void scriviIntero(qint32 v) override { valori.append(v); }
    void scriviTesto(const QString& s) override { valori.append(s); }
    void scriviReale(double v) override { valori.append(v); }
    void scriviBooleano(bool v) override { valori.append(v); }

    qint32 leggiIntero() override { return prossimo(QMetaType::Int).toInt(); }
    QString leggiTesto() override { return prossimo(QMetaType::QString).toString(); }
    double leggiReale() override { return prossimo(QMetaType::Double).toDouble(); }
    bool leggiBooleano() override { return prossimo(QMetaType::Bool).toBool(); }

private:
    // posizione moves on before the type check, so a read that throws for a wrong type still uses
    // up that value.
    QVariant prossimo(QMetaType::Type tipo)
    {
        if (posizione >= valori.size())
            throw ErroreStream(QStringLiteral("Stream read error"));
        const QVariant v = valori.at(posizione++);
        if (v.typeId() != tipo)
            throw ErroreStream(QStringLiteral("Invalid property value"));
        return v;
    }
};
