#pragma once

#include <QString>

// Who the program is: the application title used in captions, file filters and the name of
// the backup copy, and what the About box says.
namespace Programma {

inline QString titolo()
{
    return QStringLiteral("Vesk");
}

inline QString versione()
{
    return QStringLiteral(VESK_VERSION);
}

inline QString descrizione()
{
    return QStringLiteral("Foglio di calcolo per il progetto meccanico: formule, leggi di moto e camme.");
}

} // namespace Programma
