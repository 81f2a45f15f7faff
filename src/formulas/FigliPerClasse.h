#pragma once

#include "model/Componente.h"

// Children of one class among a mixed child list, numbered from 1 in child order: the inputs,
// tables and outputs of a compound equation, the lines of an input list.
template <class T>
int contaFigli(const Componente* padre)
{
    int n = 0;
    for (Componente* c : padre->figli())
        n += qobject_cast<T*>(c) ? 1 : 0;
    return n;
}

// None when n is below 1 or past the last such child.
template <class T>
T* nEsimoFiglio(const Componente* padre, int n)
{
    if (n < 1)
        return nullptr;
    for (Componente* c : padre->figli()) {
        auto* figlio = qobject_cast<T*>(c);
        if (figlio && --n == 0)
            return figlio;
    }
    return nullptr;
}

// The place of figlio among the children of its class, from 0; -1 when it is not among them.
template <class T>
int posizioneTra(const Componente* padre, const Componente* figlio)
{
    int i = 0;
    for (Componente* c : padre->figli()) {
        if (c == figlio)
            return qobject_cast<T*>(c) ? i : -1;
        if (qobject_cast<T*>(c))
            ++i;
    }
    return -1;
}
