// The rewrites an expression value of a project goes through before it is
// written as runtime script: the rounding calls of Math to the runtime's
// own ("Math.ceil(" to "Math.ceil2(" and so on, by g_MathCallRewrites),
// the Date constructor to Date2, and the Image constructor to the
// runtime's lumetra.Image. Each takes its text by value and never fails.
// Converted scripts take one rewrite more: the not-equal operator the
// converter leaves where it does not look (function bodies among them).
#pragma once

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"

namespace lumemit {

// The rounding-call map: "Math.ceil(", "Math.floor(", "Math.round(" to
// their runtime forms, in this order; filled before main runs, released
// at exit, never changed in between.
extern Cy_NamedStrArrayObject* g_MathCallRewrites;

// Appends name with value to the map in *holder, creating the map (count 1)
// when the holder is empty; the new pair's index, or -1 with nothing
// changed when the name is already there.
int AddNamedString(const char* name, Cy_NamedStrArrayObject** holder, const char* value);

// Every occurrence of each map name replaced by its value, pair by pair.
Cy_XString ReplaceMathCalls(Cy_XString text);
// The first "new" of the text, when a blank follows it and "Date" starts
// after the blanks: "2" put behind "Date".
Cy_XString ConvertNewDate(Cy_XString text);
// The same test for "Image": "lumetra." put in front of it.
Cy_XString ConvertNewImage(Cy_XString text);
// Converted script with every "<>" of its code, the script dialect's not
// equal, written "!=" as the converter writes it in parentheses; strings,
// template texts, comments and regular expressions stay as they are.
Cy_XString NotEqualAsScript(const Cy_XString& script);

}  // namespace lumemit
