// The fixed name tables of the accessibility layer: every role with its
// default action and name, the event names and the state-bit names, as
// screen readers' documentation spells them, without their prefixes. The
// default actions answer nodes that have none of their own; the names make
// up the accessibility trace lines.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumv8base/text/Cy_XString.h"

#include <cstdint>

namespace lumrt {

struct Cy_AccessibleRoleRow {
    int32_t role;          // -1 ends the table
    const char16_t* action;  // at most 12 characters
    const char16_t* name;    // at most 20 characters
};

struct Cy_AccessibleNameRow {
    int32_t value;  // -1 ends the table
    const char16_t* name;
};

// Roles 1 to 64 in order, then the end row.
LUMRT_API const Cy_AccessibleRoleRow* CyAccessibleRoleTable();
// Events 1 to 0x17 and 0x8000 to 0x8012, then the end row.
LUMRT_API const Cy_AccessibleNameRow* CyAccessibleEventTable();
// "NORMAL" 0, then the state bits in table order, then the end row.
LUMRT_API const Cy_AccessibleNameRow* CyAccessibleStateTable();

// The empty text for a role or event not in its table.
LUMRT_API const char16_t* CyAccessibleRoleName(int32_t role);
LUMRT_API const char16_t* CyAccessibleRoleAction(int32_t role);
LUMRT_API const char16_t* CyAccessibleEventName(int32_t event);
// Every state name whose bits meet state's, in table order, each followed
// by one space ("UNAVAILABLE INVISIBLE VALID " for 0x8001).
LUMRT_API Cy_XString CyAccessibleStateText(int32_t state);

}  // namespace lumrt
