// Cy_AppletComp's property and method tables and the member maps built
// from them. The class maps hold these rows only (the component's other
// members are not an applet component's); an instance copies them once an
// applet is open and answers its copy from then on.
#include "lumjavahost/Component/Cy_AppletComp.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"

#include <iterator>
#include <span>

namespace {

using Base = Cy_Component;
using Own = Cy_AppletComp;

// Design-tool categories of the rows.
enum : int32_t {
    kState = 1,
    kPlace = 3,
    kStyle = 5,
    kScript = 8,
    kIdentity = 19,
};
constexpr uint32_t kStyleRow = 0x8;

// A row with accessor kind 1 and member id -1; third is the number the
// design tools read before the flags.
template <CY_PROP_GETTER Getter, CY_PROP_SETTER Setter = nullptr>
constexpr _MAP_OBJPROP_INFO Row(const char* name, int32_t third, uint32_t flags, const char* typeName,
                                int32_t typeCode, const void* table, const char* defaultText, const char* help,
                                int32_t category)
{
    // CyPropRow takes the help text before the default text, the reverse of this function's own
    // parameters. Both are const char*, so a swap would still compile and only show up as a wrong
    // default in the finished row.
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, -1, flags, help, defaultText, category);
    // The call above has no argument for these four fields, so they are filled in afterwards. In
    // the opacity row they become 2, "Scalar", 0 and &g_Unit_Opacity.
    row.info.designFlag = third;
    row.info.typeName = typeName;
    row.info.typeCode = typeCode;
    // Only the address is kept, as const void*, so the compiler can't check that a table fits
    // typeCode. In these rows the g_Enum_ tables go with code 21 and the g_Unit_ tables with code
    // 0.
    row.info.valueTable = table;
    return row;
}

// One token gives the script name and both accessors, so they can't drift apart: zorder yields
// "zorder", Base::get_zorder and Base::set_zorder. A property without a setter can't use this
// macro; parent calls Row directly and leaves Setter null.
#define CY_APPLET_BASE_ROW(name, ...) Row<CyRead<&Base::get_##name>, CyWrite<&Base::set_##name>>(#name, __VA_ARGS__)
#define CY_APPLET_OWN_ROW(name, ...) Row<CyRead<&Own::get_##name>, CyWrite<&Own::set_##name>>(#name, __VA_ARGS__)
#define CY_APPLET_DEBUG_ROW(name, help) Row<CyRead<&Own::get_##name>>(#name, 0, 0x20, "", 1, nullptr, "", help, kScript)

// Has to stay above g_mapsBuilt: dynamic initialisers in one file run in order of definition, and
// that one reads these rows through GetPropertyMapList while the library loads.
const _MAP_OBJPROP_INFO kProperties[] = {
    CY_APPLET_BASE_ROW(name, 1, 0x20, "", 1, nullptr, "", "Name Property", kScript),
    CY_APPLET_BASE_ROW(zorder, 0, 0, "", 0, nullptr, "0", "Z-Order Property", kPlace),
    CY_APPLET_BASE_ROW(enable, 0, 0, "", 2, nullptr, "true", "Enable Property", kState),
    CY_APPLET_BASE_ROW(visible, 0, 0, "", 2, nullptr, "true", "Visible Property", kState),
    CY_APPLET_BASE_ROW(position, 1, 0, "", 21, &g_Enum_PositionType, "absolute", "Position Property", kPlace),
    CY_APPLET_BASE_ROW(left, 1, 0, "", 0, &g_Unit_Position2Type, "", "Left Property", kPlace),
    CY_APPLET_BASE_ROW(top, 1, 0, "", 0, &g_Unit_Position2Type, "", "Top Property", kPlace),
    CY_APPLET_BASE_ROW(right, 1, 0, "", 0, &g_Unit_Position2Type, "", "Right Property", kPlace),
    CY_APPLET_BASE_ROW(bottom, 1, 0, "", 0, &g_Unit_Position2Type, "", "Bottom Property", kPlace),
    CY_APPLET_BASE_ROW(width, 1, 0, "", 0, &g_Unit_Position2Type, "", "Width Property", kPlace),
    CY_APPLET_BASE_ROW(height, 1, 0, "", 0, &g_Unit_Position2Type, "", "Height Property", kPlace),
    CY_APPLET_BASE_ROW(position2, 1, 0x480, "", 100, nullptr, "-1", "Position2 Property", kPlace),
    CY_APPLET_BASE_ROW(positiontype, 1, 0x481, "Enum", 21, &g_Enum_PositionUsingType, "position",
                       "PositionType Property", kPlace),
    CY_APPLET_BASE_ROW(positionstep, 1, 0, "", 0, &g_Unit_PositionStep, "0", "PositionStep Property", kPlace),
    Row<CyRead<&Base::get_parent>>("parent", 1, 0x20, "", 100, nullptr, "", "Parent Property", kIdentity),
    CY_APPLET_OWN_ROW(code, 2, 0x100, "", 1, nullptr, "", "code Property", kState),
    CY_APPLET_OWN_ROW(codebase, 1, 0x100, "", 1, nullptr, "", "codebase Property", kState),
    CY_APPLET_OWN_ROW(popupstyle, 0, 0x100, "", 2, "", "", "popupstyle Property", kState),
    CY_APPLET_OWN_ROW(archive, 2, 0x100, "", 1, nullptr, "", "archive Property", kState),
    CY_APPLET_OWN_ROW(contents, 0, 0, "", 12, nullptr, "", "contents Property", kState),
    CY_APPLET_BASE_ROW(style, 0, 0, "", 100, nullptr, "", "Style Property", kIdentity),
    CY_APPLET_BASE_ROW(border, 1, kStyleRow, "Border", 100, nullptr, "", "Border Property", kStyle),
    CY_APPLET_BASE_ROW(bordertype, 1, kStyleRow, "BorderType", 100, nullptr, "", "BorderType Property", kStyle),
    CY_APPLET_BASE_ROW(align, 0, kStyleRow, "Align", 100, nullptr, "", "Align Property", kStyle),
    CY_APPLET_BASE_ROW(background, 0, kStyleRow, "Background", 100, nullptr, "", "Background Property", kStyle),
    CY_APPLET_BASE_ROW(blur, 0, kStyleRow, "Blur", 100, nullptr, "", "Blur Property", kStyle),
    CY_APPLET_BASE_ROW(color, 0, kStyleRow, "Color", 9, nullptr, "", "Color Property", kStyle),
    CY_APPLET_BASE_ROW(glow, 0, kStyleRow, "Glow", 100, nullptr, "", "Glow Property", kStyle),
    CY_APPLET_BASE_ROW(gradation, 0, kStyleRow, "Gradations", 100, nullptr, "", "Gradation Property", kStyle),
    CY_APPLET_BASE_ROW(font, 0, kStyleRow, "Font", 8, nullptr, "", "Font Property", kStyle),
    CY_APPLET_BASE_ROW(margin, 0, kStyleRow, "Margin", 100, nullptr, "", "Margin Property", kStyle),
    CY_APPLET_BASE_ROW(opacity, 2, kStyleRow, "Scalar", 0, &g_Unit_Opacity, "100", "Opacity Property", kStyle),
    CY_APPLET_BASE_ROW(padding, 0, kStyleRow, "Padding", 100, nullptr, "", "Padding Property", kStyle),
    CY_APPLET_BASE_ROW(shadow, 2, kStyleRow, "Shadow", 100, nullptr, "", "Shadow Property", kStyle),
    CY_APPLET_DEBUG_ROW(debugjdk, "DebugJdk Property"),
    CY_APPLET_DEBUG_ROW(debugjvm, "DebugJvm Property"),
    CY_APPLET_DEBUG_ROW(debugload, "DebugLoad Property"),
    CY_APPLET_DEBUG_ROW(debuglistprop, "DebugListProp Property"),
    CY_APPLET_DEBUG_ROW(debuglistmethod, "DebugListMethod Property"),
};

#undef CY_APPLET_BASE_ROW
#undef CY_APPLET_OWN_ROW
#undef CY_APPLET_DEBUG_ROW

// The event-handler rows are the component's own handlers of those names.
constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyMethodRow<&Base::method_constructor>("constructor", "constructor(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 0,
                                           0),
    CyMethodRow<&Base::method_init>("init", "init(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 1, 0),
    CyMethodRow<&Base::method_destroy>("destroy", "destroy()", 0, 0, 1, 0),
    CyMethodRow<&Own::method_show>("show", "show()", 1, 0, 1, 0),
    CyMethodRow<&Own::method_isInstalled>("isInstalled", "isInstalled()", 0, 0, 1, 0),
    CyMethodRow<&Own::method_isLoaded>("isLoaded", "isLoaded()", 0, 0, 1, 0),
    CyMethodRow<&Own::method_callMethod>("callMethod", "callMethod(strmethod, arg1)", 1, 0, 1, 0),
    CyMethodRow<&Own::method_getProperty>("getProperty", "getProperty()", 1, 0, 1, 0),
    CyMethodRow<&Own::method_setProperty>("setProperty", "setProperty()", 1, 0, 1, 0),
    CyMethodRow<&Base::method_addEventHandler>("addEventHandler", "addEventHandler(evt_id, func, target)", 1, 2, 1,
                                               0),
    CyMethodRow<&Base::method_setEventHandler>("setEventHandler", "setEventHandler(evt_id, func, target)", 1, 2, 1,
                                               0),
    CyMethodRow<&Base::method_removeEventHandler>("removeEventHandler", "removeEventHandler(evt_id, func, target)",
                                                  1, 2, 1, 0),
    CyMethodRow<&Base::method_findEventHandler>("findEventHandler", "findEventHandler(evt_id, func, target)", 1, 2,
                                                1, 0),
    CyMethodRow<&Base::method_clearEventHandler>("clearEventHandler", "clearEventHandler(evt_id)", 1, 2, 1, 0),
    CyMethodRow<&Base::method_addEventHandlerLookup>("addEventHandlerLookup",
                                                     "addEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0),
    CyMethodRow<&Base::method_setEventHandlerLookup>("setEventHandlerLookup",
                                                     "setEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0),
    CyMethodRow<&Base::method_removeEventHandlerLookup>(
        "removeEventHandlerLookup", "removeEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0),
    CyMethodRow<&Base::method_findEventHandlerLookup>("findEventHandlerLookup",
                                                      "findEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0),
};

// The first request builds the maps; build them at load so that no lookup
// on a form's thread pays for it.
[[maybe_unused]] const bool g_mapsBuilt =
    Cy_AppletComp::GetPropertyMapList() != nullptr && Cy_AppletComp::GetMethodMapList() != nullptr;

}  // namespace

// The slot is a function-local static, so the first call constructs it, even when that call comes
// from g_mapsBuilt during loading. The one map serves every instance without a copy of its own, so
// members meant for a single applet belong in the instance map, not here.
const Cy_ObjectMapPtr& Cy_AppletComp::GetPropertyMapList()
{
    static Cy_MemberMapSlot slot;
    return slot.Build(std::span<const _MAP_OBJPROP_INFO>(kProperties), nullptr);
}

const Cy_ObjectMapPtr& Cy_AppletComp::GetMethodMapList()
{
    static Cy_MemberMapSlot slot;
    return slot.Build(std::span<const _MAP_OBJMETHOD_INFO>(kMethods), nullptr);
}

// Chooses by entry count and not by null alone: an instance map that is missing or still empty
// gives way to the class map, so a component without an open applet still answers its built-in
// members. With 0 entries the class rows answer, with 39 copied rows the copy does. The result
// refers to the member or the slot itself, and SnapshotMemberMaps relies on that when it compares
// addresses.
const Cy_ObjectMapPtr& Cy_AppletComp::ActivePropertyMap() const
{
    // Both branches are lvalues of the same type, so no temporary is made. If one became a value,
    // the function would return a reference to a destroyed object.
    return CyObjMapCount(m_pInstancePropMap) > 0 ? m_pInstancePropMap : GetPropertyMapList();
}

// Decided apart from the property map: midway through SnapshotMemberMaps the properties can
// already come from the copy while the methods still come from the class map.
const Cy_ObjectMapPtr& Cy_AppletComp::ActiveMethodMap() const
{
    return CyObjMapCount(m_pInstanceMethodMap) > 0 ? m_pInstanceMethodMap : GetMethodMapList();
}

// Count, index and name lookups share one choice of map, so an index checked against this count
// holds only while the active map stays the same. SnapshotMemberMaps and ClearAppletMaps can
// switch it; take the count again after either.
int Cy_AppletComp::GetObjPropMapCount() const { return CyObjMapCount(ActivePropertyMap()); }
const Cy_ObjectMapPtr& Cy_AppletComp::GetObjPropertyMap() const { return ActivePropertyMap(); }
_MAP_OBJPROP_INFO* Cy_AppletComp::GetObjPropInfo(int index) const { return CyObjMapPropAt(ActivePropertyMap(), index); }
_MAP_OBJPROP_INFO* Cy_AppletComp::FindObjPropInfo(const char* name) const
{
    return CyObjMapFindProp(ActivePropertyMap(), name);
}
int Cy_AppletComp::GetObjMethodMapCount() const { return CyObjMapCount(ActiveMethodMap()); }
const Cy_ObjectMapPtr& Cy_AppletComp::GetObjMethodMap() const { return ActiveMethodMap(); }
_MAP_OBJMETHOD_INFO* Cy_AppletComp::GetObjMethodInfo(int index) const
{
    return CyObjMapMethodAt(ActiveMethodMap(), index);
}
_MAP_OBJMETHOD_INFO* Cy_AppletComp::FindObjMethodInfo(const char* name) const
{
    return CyObjMapFindMethod(ActiveMethodMap(), name);
}

namespace {

// A copy of every entry of from into to (made when missing); false when
// memory ran out.
bool CopyMap(const Cy_ObjectMapPtr& from, Cy_ObjectMapPtr& to)
{
    if (!to)
        to = new Cy_ObjectMapObject;
    // The allocation can yield null. The instance pointer then stays null and lookups go on
    // answering from the class map.
    if (!to)
        return false;
    return !from || to->MergeMap(*from);
}

}  // namespace

// Gives this instance its own member tables, so that entries added to them don't appear on other
// applet components. It can be called again: a table already copied is left alone and only its
// count is read afresh.
void Cy_AppletComp::SnapshotMemberMaps()
{
    const Cy_ObjectMapPtr& properties = GetObjPropertyMap();
    // The addresses are equal when the instance map is already the active one, and copying would
    // then merge the map into itself. An instance map that exists but is empty is not active, so
    // it is filled here.
    if (&properties != &m_pInstancePropMap)
        (void)CopyMap(properties, m_pInstancePropMap);
    // Read after the copy and through the active map, so the number fits what lookups now answer:
    // the copy or, when memory ran out, the class map.
    m_nPropCount = GetObjPropMapCount();
    const Cy_ObjectMapPtr& methods = GetObjMethodMap();
    if (&methods != &m_pInstanceMethodMap)
        (void)CopyMap(methods, m_pInstanceMethodMap);
    m_nMethodCount = GetObjMethodMapCount();
    m_bMapsReady = 1;
}

// Takes the instance back to the class members: with both pointers null, the Active functions fall
// back. The class maps are untouched, since their own slots hold them.
void Cy_AppletComp::ClearAppletMaps()
{
    m_pInstancePropMap = nullptr;
    m_pInstanceMethodMap = nullptr;
    m_dispatch.GetTypeInfo().Clear();
}
