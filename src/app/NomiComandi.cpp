#include "app/NomiComandi.h"

#include "model/CatalogoComandi.h"

namespace NomiComandi {

// The catalogue's name for a known number; any other number gets "comando N" rather than an empty
// string.
QString nome(int codice)
{
    if (CatalogoComandi::conosce(codice))
        return CatalogoComandi::nome(codice);
    return QStringLiteral("comando %1").arg(codice);
}

} // namespace NomiComandi
