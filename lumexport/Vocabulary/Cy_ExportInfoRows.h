// The row the export and import event infos publish for each of their own
// properties: a read-only row whose getter answers 0 and leaves the
// caller's value as it was, so a script reads no value from it. The
// export library fills none of these infos yet (its events are declared
// and never fired), and a value that was never set must not read as a
// zero or an empty text a handler could take for a real one.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"

#include <cstdint>

namespace cy_export_info {

// Value kinds of the rows (the design tools' type codes).
enum : int32_t {
    kNumberKind = 0,
    kTextKind = 1,
};

// name, its kind and its description; shown at level 1 in group 19.
constexpr _MAP_OBJPROP_INFO NoValueRow(const char* name, int32_t kind, const char* help)
{
    return CyDescribed(CyPropRow<&Cy_EventInfo::get_reserved>(name, 0, 0, help, "", 19),
                       {.level = 1, .typeCode = kind});
}

}  // namespace cy_export_info
