// A style text taken apart into its pseudo-state blocks, so that two texts
// can be merged declaration by declaration and printed back. The designer
// writes a component's style this way when a layout overrides part of it:
// the merged text is what it shows and saves.
//
// A style text is the normal state's declarations without braces, then one
// " :state{...}" block per other state. Parsed, it is a list of blocks, each
// a pseudo code (0 for the declarations without braces) and its ordered
// name/value list.
#pragma once

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"

#include <vector>

struct Cy_StyleTextBlock {
    // 0 for the declarations outside braces, a state's code otherwise, -1
    // for a state the style system does not name.
    int pseudoCode = 0;
    // The state as written: printed back for a state without code, so that
    // its declarations keep their selector.
    Cy_XString pseudoName;
    Cy_NamedStrArray properties;
};

using Cy_StyleTextBlockList = std::vector<Cy_StyleTextBlock>;
