// lumbase's inner-class table: the script classes this library contributes,
// read by the platform library when it loads lumbase. Every library with
// script classes exports the same five functions (Cy_InnerClassTable.h).
//
// What the registering library does with a row:
//   1. It skips a name it already knows; otherwise it takes the class object
//      (CreateInnerClass) and stores the row's name pointer in it.
//   2. Status low nibble other than 1 adds 0x100 to the class object's
//      status, high nibble 1 adds 0x10 ("Buffer" gets 0x100, "UserEvent"
//      stays as it is).
//   3. Groups 6 to 9 add class flags and style names; lumbase's rows are
//      group 13 (object templates and value objects) and get none.
#include "lumbase/object/Cy_InnerClassTable.h"

namespace {

// The class objects are the library's globals, each held with one
// reference from load to unload.
constexpr std::array kInnerClasses = {
    Cy_InnerClassRow{"Buffer", &CyBufferClassObject, 0, CY_CLASSGROUP_TEMPLATE},
    Cy_InnerClassRow{"UserEvent", &CyEventClassObject, 0x11, CY_CLASSGROUP_TEMPLATE},
};

}  // namespace

CY_EXPORT_INNER_CLASSES(kInnerClasses)
