// The style sheet as its generation unit hands it to the style serialiser:
// a plain record of the grouped declarations, each with its property
// name, its value, the second name its style value type is found by, and
// the selectors that use it with their pseudo classes ("normal" where a
// selector names none). The unit fills it; tests fill it by hand.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <vector>

namespace lumemit {

struct StyleSelectorEntry {
    // As written in the sheet, combinators and line breaks included.
    Cy_XString selector;
    std::vector<Cy_XString> pseudoClasses;
};

struct StyleEntry {
    Cy_XString propertyName;
    Cy_XString value;
    Cy_XString typeKey;
    std::vector<StyleSelectorEntry> selectors;
};

struct StyleSource {
    Cy_XString path;
    std::vector<StyleEntry> entries;
};

}  // namespace lumemit
