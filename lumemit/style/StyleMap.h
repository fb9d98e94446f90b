// The bridge from the engine's style property types to the generator's
// style writers: the fixed table of type names and their canonical style
// names, and the style map, built once after the engine has started, of
// every style property name of the visible component classes to its type
// name, with the names that different classes type differently marked
// ambiguous. Names compare byte for byte, case counting.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>
#include <vector>

class Cy_PlatformGlobal;

namespace lumemit {

struct StyleMapEntry {
    Cy_XString propertyName;
    Cy_XString typeName;
    // 0, or -1 once the name was met with another type name.
    int32_t ambiguous = 0;
};

// The 21 type names and their canonical names, in order.
extern Cy_NamedStrArrayObject* g_StyleTypeNames;
extern std::vector<StyleMapEntry> g_StyleMap;

// The style map of the engine's visible component classes; 1, or 0 when
// there is no list of them (no engine, or no class qualifies).
int BuildStyleMap(Cy_PlatformGlobal* global);
// The same over a given list of class objects (null entries skipped); 0
// for a null list.
int BuildStyleMapOf(const Cy_ObjectArray& classes);
// Empties the map (tests).
void ClearStyleMap();
// The records of one property row, as BuildStyleMap takes them: the
// style-group rows (group 5) with a type name, unless the flag word is
// exactly 0x1000.
void RecordStyleRows(const Cy_ObjectMapPtr& map);

// The canonical style name of a property through its first map entry; ""
// when unknown, ambiguous or of a type outside the table.
Cy_XString GetStyleNameOfProperty(const Cy_XString& propertyName);
// The canonical style name of a type name; "" when it is not in the table.
Cy_XString GetStyleNameOfType(const Cy_XString& typeName);
// Whether the name is one of the table's canonical style names.
bool IsStyleName(const Cy_XString& name);

}  // namespace lumemit
