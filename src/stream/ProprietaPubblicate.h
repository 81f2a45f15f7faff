#pragma once

#include "stream/ValoreFlusso.h"

#include <QMetaProperty>
#include <QString>
#include <optional>

class Componente;
class TPannelloEsterno;

// How the published properties of a component meet the stream: which ones are written, how
// a value becomes a tagged stream value, and how a stream value is applied to a property.
namespace ProprietaPubblicate {

// The stored published properties in write order: base class first, declaration order.
const QList<QMetaProperty>& memorizzate(const QMetaObject* meta);
// A property of the component by its name's bytes, none when it has no such published
// property. What it answers stays valid for the life of the program.
const QMetaProperty* trova(const QMetaObject* meta, QByteArrayView nome);

bool eRiferimento(const QMetaProperty& p);

// The value to write, or none when the value is the default and so is left out.
std::optional<ValoreFlusso> valoreDaScrivere(const Componente* c, const QMetaProperty& p);

// Applies a stream value to a non-reference property; throws ErroreStream("Invalid property
// value") when the value is of the wrong kind.
void applica(Componente* c, const QMetaProperty& p, const ValoreFlusso& valore);
// Empties every stored text property: a text the stream leaves out is an empty text, whatever
// the constructor put there.
void azzeraTesti(Componente* c);
// Sets a reference property; none, or a component of the wrong class, clears it.
void applicaRiferimento(Componente* c, const QMetaProperty& p, QObject* bersaglio);

} // namespace ProprietaPubblicate
