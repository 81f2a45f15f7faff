#pragma once

#include "model/Componente.h"
#include "model/Testo.h"

#include <QStringList>

// The texts of a tree's text leaves in display order: what the user reads of it.
inline QStringList testiDelleFoglie(const Componente* c)
{
    if (!c)
        return {};
    if (auto* t = qobject_cast<const Testo*>(c); t && c->figli().isEmpty())
        return { t->s() };
    QStringList testi;
    for (const Componente* figlio : c->figli())
        testi << testiDelleFoglie(figlio);
    return testi;
}
