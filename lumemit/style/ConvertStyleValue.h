// The style values the runtime's style objects take as separate arguments
// (accessibility, background, border, bordertype, line): the value is
// parsed with the engine's own style-value class and its fields are read
// back by property name, each in a fixed order with its default, escaped
// for a double-quoted script string and joined by `","` (the caller adds
// the outer quotes and passes the value as written, unescaped). Every other property gives "",
// and the caller writes the raw value.
#pragma once

#include "lumbase/text/Cy_XString.h"

namespace lumemit {

// The argument list of a style property's value, or "" when the property
// has no converter (names compared exactly).
Cy_XString ConvertStyleValue(const Cy_XString& name, const Cy_XString& value);

Cy_XString ConvertAccessibility(const Cy_XString& value);
Cy_XString ConvertBackground(const Cy_XString& value);
Cy_XString ConvertBorder(const Cy_XString& value);
Cy_XString ConvertBorderType(const Cy_XString& value);
Cy_XString ConvertLine(const Cy_XString& value);

}  // namespace lumemit
