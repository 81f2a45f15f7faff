#pragma once

#include "calcolo/tratto.h"

// The valve law can be chosen in a motion law but has no formulas of its own: its evaluations
// are the plain segment's, which raise an error (the motion law shows no value over its range).
class leggeValvola : public tratto {
};
