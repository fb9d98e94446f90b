// The push client library's class table and the exports over it: "Tyrse"
// (the push client object) and its two event infos (group 2).
#include "lumbase/object/Cy_InnerClassTable.h"
#include "Tyrse/EventInfo/Cy_ErrEventInfo.h"
#include "Tyrse/EventInfo/Cy_KeepAliveEventInfo.h"
#include "Tyrse/Object/Cy_PushObject.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::array kInnerClassRows = {
    CY_INNER_CLASS_ROW("Tyrse", Cy_PushObject, 0, 0),
    CY_INNER_CLASS_ROW("PushErrorEventInfo", Cy_ErrEventInfo, 0, 2),
    CY_INNER_CLASS_ROW("PushKeepAliveEventInfo", Cy_KeepAliveEventInfo, 0, 2),
};

}  // namespace

CY_EXPORT_INNER_CLASSES(kInnerClassRows)

// The class object of a component of type BIN, by its exact class name.
extern "C" __attribute__((visibility("default"))) Cy_ClassObjectBase* CreateClassObject(const char* name)
{
    return name && std::strcmp(name, "Tyrse") == 0 ? Cy_PushObject::GetClassObject() : nullptr;
}
