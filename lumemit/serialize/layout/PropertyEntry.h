// The property entry of the layout trees: the same record as the property
// list a visible component serialiser takes in place of its attributes, so
// that a found component node can be handed to it as it stands.
#pragma once

#include "lumemit/serialize/base/PropertyListEntry.h"

namespace lumemit {

using PropertyEntry = PropertyListEntry;
using PropertyEntries = PropertyList;

}  // namespace lumemit
