#pragma once

#include <utility>

struct QMetaObject;

// Object-bar commands that put a new operator where the selected operand is: a range of
// command numbers and the operator's class.
struct ComandoOperatore {
    int primo = 0;
    int ultimo = 0;
    const QMetaObject* classe = nullptr;
    // The command's number becomes the new operator's `tipo` (which operation it is).
    bool conTipo = false;
    // The selected operand becomes the new operator's first operand instead of going.
    bool conOperando = false;
};

// The operators register their commands here at start-up, so that a panel builds them
// without knowing their classes.
namespace CatalogoOperatori {

// Registers the class for documents as well.
void registra(const ComandoOperatore& comando);
template <class T>
void registra(ComandoOperatore comando)
{
    comando.classe = &T::staticMetaObject;
    registra(std::as_const(comando));
}
// None for a number no operator registered.
const ComandoOperatore* perComando(int codice);

} // namespace CatalogoOperatori
