// What the export and import event infos share: the row each publishes
// for its own properties, a read-only row whose getter answers 0 and
// leaves the caller's value as it was, so a script reads no value from
// it, and the base that makes the sender getters read nothing alike. The
// export library fills none of these infos yet (its events are declared
// and never fired), and a value that was never set must not read as a
// zero, an empty text or a sender a handler could take for a real one.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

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

// Base is Cy_EventInfo or Cy_ErrorEventInfo; the event info's own
// fromobject and fromreferenceobject rows reach these overrides.
template <class Base>
class Cy_SilentSenderInfo : public Base {
public:
    // Nothing is read: 0, out as the caller passed it.
    int32_t get_fromobject(Cy_Variant&) const override { return 0; }
    int32_t get_fromreferenceobject(Cy_Variant&) const override { return 0; }
};
