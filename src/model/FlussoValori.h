#pragma once

#include "model/ErroreStream.h"

#include <QString>
#include <QtGlobal>

class Componente;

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
    // A whole component record among the values (a point repeats its operands so). Only the
    // document writer can lay out a record; a stream of bare values refuses it.
    virtual void scriviComponente(Componente*)
    {
        throw ErroreStream(QStringLiteral("A component cannot be written among these values"));
    }
};

class LettoreValori
{
public:
    virtual ~LettoreValori() = default; // each throws ErroreStream on a wrong tag or a short stream
    virtual qint32 leggiIntero() = 0;
    virtual QString leggiTesto() = 0;
    virtual double leggiReale() = 0;
    virtual bool leggiBooleano() = 0;
    // Whether a component record comes next. Custom data is the last property of a record, so
    // anything but the end of the properties is one.
    virtual bool seguonoComponenti() { return false; }
    // Reads the component record that comes next, checking it like any other, and drops it.
    virtual void scartaComponente() { throw ErroreStream(QStringLiteral("Stream read error")); }
};
