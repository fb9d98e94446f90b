// Class queries over the engine's class registry and property rows.
#include "lumemit/engine/ClassQueries.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumemit/engine/EngineStart.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <strings.h>

#include <array>
#include <string_view>

namespace lumemit {

namespace {

Cy_ClassObjectBase* RequestClass(Cy_PlatformGlobal* global, const Cy_XString& className)
{
    if (!global || className.IsEmpty())
        return nullptr;
    (void)LoadModuleOfClass(global, className.GetString());
    return global->GetClassObjectManager().Request(className.GetString(), global->GetTypeDefinitionName().GetString(),
                                                   0);
}

bool SameNameIgnoringCase(const _MAP_OBJPROP_INFO* row, const Cy_XString& name)
{
    return row && row->item.name && strcasecmp(row->item.name, name.GetString()) == 0;
}

// The first row of the name, any case, or null.
const _MAP_OBJPROP_INFO* FirstRow(const Cy_ObjectMapPtr& map, const Cy_XString& name)
{
    const int count = CyObjMapCount(map);
    for (int i = 0; i < count; ++i)
        if (const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i); SameNameIgnoringCase(row, name))
            return row;
    return nullptr;
}

bool IsId(const Cy_XString& name) { return std::string_view(name.GetString()) == "id"; }

// The answer for "id", or for the first row of the name: -1 when none or
// its value-kind word is zero, else the flagged or the plain answer.
int RowState(const Cy_ObjectMapPtr& map, const Cy_XString& name, int id, int flagged, int plain)
{
    if (IsId(name))
        return id;
    const _MAP_OBJPROP_INFO* row = FirstRow(map, name);
    if (!row || row->info.designFlag == 0)
        return -1;
    return (row->info.flags & kFlaggedPropertyBit) ? flagged : plain;
}

constexpr std::array<std::string_view, 6> kGeometry = {"left", "top", "width", "height", "right", "bottom"};

}  // namespace

Cy_ObjectMapPtr GetClassPropertyMap(Cy_PlatformGlobal* global, const Cy_XString& className)
{
    Cy_ClassObjectBase* classObject = RequestClass(global, className);
    return classObject ? GetObjPropertyMap(classObject) : Cy_ObjectMapPtr();
}

Cy_ObjectMapPtr CreateComponentForMap(Cy_PlatformGlobal* global, const Cy_XString& className,
                                      const Cy_Variant* context, Cy_ObjectPtr& instance)
{
    Cy_ClassObjectBase* classObject = RequestClass(global, className);
    if (!classObject)
        return Cy_ObjectMapPtr();
    Cy_ObjectPtr made(classObject->CreateInstanceObject());
    if (!made || !made->IsInstanceOf(Cy_Component::_TypeCode())) {
        if (made)
            made->SetParentObject(nullptr);
        instance = Cy_ObjectPtr();
        return Cy_ObjectMapPtr();
    }
    (void)made->RunOnCreate(nullptr, nullptr, context, context ? 1 : 0);
    Cy_ObjectMapPtr map = made->GetObjPropertyMap();
    instance = made;
    return map;
}

int PropertyState(const Cy_ObjectMapPtr& map, const Cy_XString& name) { return RowState(map, name, 1, 0, 1); }

int FlaggedPropertyState(const Cy_ObjectMapPtr& map, const Cy_XString& name) { return RowState(map, name, 0, 1, 0); }

int ObjectValuedPropertyState(const Cy_ObjectMapPtr& map, const Cy_XString& name)
{
    if (IsId(name))
        return 0;
    const int count = CyObjMapCount(map);
    for (int i = 0; i < count; ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        if (!SameNameIgnoringCase(row, name))
            continue;
        const int32_t code = row->info.typeCode;
        if (code == 0)
            return -1;
        if (strcasecmp(row->item.name, "style") == 0)
            return 1;
        if (code == 7 || code == 10 || code == 11 || code == 112 || code == 118)
            return 1;
    }
    return -1;
}

int IsGeometryAttribute(const Cy_XString& name, int withPosition)
{
    if (withPosition && std::string_view(name.GetString()) == "position")
        return 1;
    return GeometryAttributeIndex(name) >= 0 ? 1 : 0;
}

int GeometryAttributeIndex(const Cy_XString& name)
{
    const std::string_view text(name.GetString(), size_t(name.GetLength()));
    for (size_t i = 0; i < kGeometry.size(); ++i)
        if (text == kGeometry[i])
            return int(i);
    return -1;
}

Cy_ObjectArray ListVisibleComponentClasses(Cy_PlatformGlobal* global)
{
    Cy_ObjectArray list;
    if (!global)
        return list;
    Cy_ClassObjectManager& classes = global->GetClassObjectManager();
    const int count = classes.GetClassObjectCount();
    for (int i = 0; i < count; ++i) {
        Cy_ClassObjectBase* classObject = classes.Find(i);
        if (IsVisibleObject(classObject) && classObject->GetStatus() == 1)
            (void)list.Add(classObject);
    }
    return list;
}

int AcceptComponentClass(const Cy_XString&) { return 1; }

}  // namespace lumemit
