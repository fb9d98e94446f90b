// What native code that works out a script's simple operations itself (the
// row loops of datasets over column expressions) needs from the engine to
// give exactly the values a run gives.
#pragma once

#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// The truth value scripts see: a text is true when not empty.
bool CyScriptTruth(const Cy_Variant& value);

// Two numbers (INT32 or DOUBLE, l and r as they stand on the value stack)
// under an arithmetic or comparison operator code (CYEXPR_OP_*), worked out
// as a run works out two such operands: a comparison gives a BOOLEAN. False
// (out untouched) for any other code.
bool CyScriptNumberOperator(uint16_t code, const Cy_Variant& l, const Cy_Variant& r, Cy_Variant& out);

// Whether the calling thread's runs have a step budget: native code that
// works out operations itself leaves them to the engine then, so that the
// budget counts them as it always has.
bool CyScriptStepBudgeted();
