#pragma once

#include "model/ErroreStream.h"

#include <QString>
#include <QtGlobal>

// What a class's custom data ("xaltre") sees of the document stream: a plain sequence of tagged
// values, with no knowledge of the byte layout behind it.
class ScrittoreValori
{
public:
    virtual ~ScrittoreValori() = default;
    virtual void scriviIntero(qint32 v) = 0;
    virtual void scriviTesto(const QString& s) = 0;
    virtual void scriviReale(double v) = 0;
    virtual void scriviBooleano(bool v) = 0;
};

class LettoreValori
{
public:
    virtual ~LettoreValori() = default; // each throws ErroreStream on a wrong tag or a short stream
    virtual qint32 leggiIntero() = 0;
    virtual QString leggiTesto() = 0;
    virtual double leggiReale() = 0;
    virtual bool leggiBooleano() = 0;
};
