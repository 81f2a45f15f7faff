#pragma once

#include <QString>

// What each object-bar command does, in the words its button's tooltip and the status line
// show.
namespace NomiComandi {

// Empty for the free button; "comando N" for a number the table does not know yet.
QString nome(int codice);

} // namespace NomiComandi
