// lumbase's inner-class table: the script classes this library contributes,
// read by the platform library when it loads lumbase. Every library with
// script classes exports the same five functions.
//
// What the registering library does with a row:
//   1. It skips a name it already knows; otherwise it takes the class object
//      (CreateInnerClass) and stores the row's name pointer in it.
//   2. Status low nibble other than 1 adds 0x100 to the class object's
//      status, high nibble 1 adds 0x10 ("Buffer" gets 0x100, "UserEvent"
//      stays as it is).
//   3. Groups 6 to 9 add class flags and style names; lumbase's rows are
//      group 13 (object templates and value objects) and get none.
#include "lumbase/object/Cy_ClassObjectBase.h"

namespace {

struct InnerClassRow {
    const char* name;
    // The library's global that holds the class object (one reference, from
    // load to unload).
    Cy_ClassObjectBase* (*classObject)();
    int32_t status;
    int32_t group;
};

constexpr InnerClassRow kInnerClasses[] = {
    {"Buffer", &CyBufferClassObject, 0, 13},
    {"UserEvent", &CyEventClassObject, 0x11, 13},
};

constexpr int32_t kInnerClassCount = static_cast<int32_t>(sizeof(kInnerClasses) / sizeof(kInnerClasses[0]));

// The row of an index, or null outside the table (negative indexes too).
const InnerClassRow* RowAt(int32_t index)
{
    return index >= 0 && index < kInnerClassCount ? &kInnerClasses[index] : nullptr;
}

}  // namespace

extern "C" {

int32_t GetInnerClassMapCount()
{
    return kInnerClassCount;
}

const char* GetInnerClassName(int32_t index)
{
    const InnerClassRow* row = RowAt(index);
    return row ? row->name : nullptr;
}

// The class object itself: no new object and no reference added.
Cy_ClassObjectBase* CreateInnerClass(int32_t index)
{
    const InnerClassRow* row = RowAt(index);
    return row ? row->classObject() : nullptr;
}

// Callers ask within GetInnerClassMapCount; any other index reads no row and
// answers -1, a value no row carries.
int32_t GetInnerClassStatEx(int32_t index)
{
    const InnerClassRow* row = RowAt(index);
    return row ? row->status : -1;
}

int32_t GetInnerClassGroup(int32_t index)
{
    const InnerClassRow* row = RowAt(index);
    return row ? row->group : -1;
}

}  // extern "C"
