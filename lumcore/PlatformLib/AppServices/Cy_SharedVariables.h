// A read of the application's shared global variables (the ones that
// travel as cookies) for libraries outside lumcore, which may not reach
// the global-variable context itself: the browser component writes them
// as cookies of the pages it opens.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <vector>

class Cy_PlatformGlobal;

// One shared variable: its name and its value as text.
struct Cy_SharedVariable {
    Cy_XString name;
    Cy_XString value;
};

// The shared variables with non-empty names, in the context's order,
// copied under the context's lock; empty without a platform global or
// without its global-variable context.
std::vector<Cy_SharedVariable> CyReadSharedVariables(Cy_PlatformGlobal* global);
