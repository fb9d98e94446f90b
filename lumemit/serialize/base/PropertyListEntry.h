// One entry of the property list a caller may hand a visible component in
// place of its element's attributes: a name, its value and its kind (-1 a
// member unknown to the class, 0 a property, 1 an event; other kinds are
// written as nothing).
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <vector>

namespace lumemit {

struct PropertyListEntry {
    Cy_XString name;
    Cy_XString value;
    int kind = 0;
};

using PropertyList = std::vector<PropertyListEntry>;

}  // namespace lumemit
