#pragma once

#include "values/ErroreCalcolo.h"

// A calculation that mixes quantities the wrong way: a length added to a force, the sine of a
// length. The operator that meets it keeps its message as the reason of the "err" it shows.
class ErroreUnita : public ErroreCalcolo
{
public:
    using ErroreCalcolo::ErroreCalcolo;
};
