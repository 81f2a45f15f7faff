#pragma once

#include "stream/ValoreFlusso.h"

#include <QMetaProperty>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

class Componente;
class TPannelloEsterno;

// How the published properties of a component meet the stream: which ones are written, how
// a value becomes a tagged stream value, and how a stream value is applied to a property.
namespace ProprietaPubblicate {

// What the stream asks of one class, worked out the first time: classes do not change while
// the program runs, and a document asks the same of every one of its components. What it
// holds stays valid for the life of the program.
struct Classe {
    // The stored published properties in write order: base class first, declaration order.
    QList<QMetaProperty> memorizzate;
    // Those of them that hold a text.
    QList<QMetaProperty> testi;
    // Those that refer to another object, but for `padre` and `gruppo`: the tree and the
    // computed sets keep those in step themselves, so a step of the history puts back only
    // these by name.
    QList<QMetaProperty> riferimentiEsterni;
    // Every published property by the bytes of its name, as a document names it.
    std::vector<std::pair<QByteArrayView, QMetaProperty>> perNome;
    // The declared default of each property by property index, kept as class info
    // "default:<name>" by the class that declares it; none where there is none.
    std::vector<std::optional<QString>> predefiniti;
};
const Classe& classe(const QMetaObject* meta);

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
// The component a reference property points at; none when it is empty.
Componente* riferito(const Componente* c, const QMetaProperty& p);
// Sets a reference property; none, or a component of the wrong class, clears it.
void applicaRiferimento(Componente* c, const QMetaProperty& p, QObject* bersaglio);

} // namespace ProprietaPubblicate
