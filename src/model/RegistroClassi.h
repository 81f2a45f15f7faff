#pragma once

#include <QByteArrayView>
#include <QString>

class Componente;
class TPannelloEsterno;
struct QMetaObject;

// Maps the class names stored in documents to their constructors. The document stream, which
// knows every class, fills it once at start-up (registraClassiDocumento); creation by name is how
// the reader and the editing commands make objects without knowing their classes.
namespace RegistroClassi {

void registra(const QMetaObject* meta);
template <class T>
void registra()
{
    registra(&T::staticMetaObject);
}

bool conosce(const QString& nomeClasse);
const QMetaObject* metaOggetto(const QString& nomeClasse);
// The same by the bytes of the class name as a document stores it.
const QMetaObject* metaOggetto(QByteArrayView nomeClasse);
// A new component of that class owned by the page, or none for an unknown class.
Componente* crea(const QString& nomeClasse, TPannelloEsterno* owner);
// The same by the bytes of the class name as a document stores it.
Componente* crea(QByteArrayView nomeClasse, TPannelloEsterno* owner);
// The same by the class itself, which must take the page as its constructor's argument.
Componente* crea(const QMetaObject* classe, TPannelloEsterno* owner);

} // namespace RegistroClassi
