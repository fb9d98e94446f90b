// How the plug-in reads a parameter or property text as a number: the
// element's parameters all arrive as texts, so "5", " -3", "0x10", "true"
// and "yes" each need one fixed reading.
#pragma once

#include "lumv8base/text/Cy_XString.h"

#include <cstdint>

namespace lumrt {

// Leading blanks and tabs skipped; a sign or a digit starts a number
// (radix chosen by its prefix, as Cy_XString::StrToLong with radix 0),
// negated after a '-'; otherwise 1 for exactly the word true, 0 for any
// other text and for the empty text.
int32_t NPReadNumberText(const Cy_XString& text);

}  // namespace lumrt
