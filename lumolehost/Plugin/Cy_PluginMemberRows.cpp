// Building the plug-in component's rows from its control's type
// description (the formats are listed in Cy_PluginMemberRows.h).
//
// Each block is sized before it is filled, as the design tools expect:
// every control property and event, less the properties named like one of
// the component's own rows; every control method, less those named like
// one of its own methods. Rows are filled from the front; members skipped
// for another reason (a name taken by an earlier member, an unusable name)
// leave rows at the end zero, outside every map. A block ends with a zero
// row, and ClearClassInfo frees it with the keyword tables of its rows.
#include "lumolehost/Plugin/Cy_PluginMemberRows.h"

#include "lumolehost/Host/Cy_AxHost.h"
#include "lumbase/object/Cy_EnumTables.h"
#include "lumwidgets/ActiveX/Cy_AxEventObject.h"

#include <cstring>
#include <new>

namespace {

// Row words of the formats.
constexpr int32_t kCallByValue = 1;
constexpr uint32_t kHiddenMember = 0x40;
constexpr uint32_t kFlagHidden = 0x20;
constexpr uint32_t kFlagReadOnly = 0x40;
constexpr int32_t kEditNone = 37;
constexpr int32_t kEditEnum = 21;
constexpr int32_t kEditObject = 100;
constexpr int32_t kGroupScript = 8;
constexpr int32_t kShownInDesign = 1;

bool Taken(const Cy_ObjectMapPtr& map, const Cy_XString& name)
{
    return map && map->FindRow(name.GetString()) != nullptr;
}

// Room for a usable name, and for its "Name()" text when it has one.
size_t TextRoom(const Cy_XString& name, bool withCallText)
{
    if (!cy_plugin_rows::IsUsableName(name))
        return 0;
    const size_t length = size_t(name.GetLength());
    return length + 1 + (withCallText ? length + 3 : 0);
}

size_t TextRoomOf(const Cy_PluginRowBuild& build)
{
    size_t room = 0;
    for (int i = 0; i < build.members.GetPropertyCount(); ++i)
        if (const Cy_AxPropInfo* prop = build.members.GetPropertyAt(i))
            room += TextRoom(prop->name, false);
    for (int i = 0; i < build.events.GetMethodCount(); ++i)
        if (const Cy_AxMethodInfo* event = build.events.GetMethodAt(i))
            room += TextRoom(event->name, true);
    for (int i = 0; i < build.members.GetMethodCount(); ++i)
        if (const Cy_AxMethodInfo* method = build.members.GetMethodAt(i))
            room += TextRoom(method->name, true);
    return room;
}

// The keyword table of an enumeration property: the marker first, then
// the members by position (the control's own constants are not shown).
const Cy_EnumInfo* EnumTableOf(const Cy_AxPropInfo& prop)
{
    auto* table = new (std::nothrow) Cy_EnumInfo(1, cy_plugin_rows::kEnumExName, cy_plugin_rows::kEnumExValue, 1);
    if (!table)
        return nullptr;
    const Cy_AxEnumInfoArrayObject* members = prop.valueType.enumList.Get();
    for (int i = 0; members && i < members->GetCount(); ++i)
        if (const Cy_AxEnumInfo* member = members->GetEnumAt(i))
            (void)table->Add(member->name.GetString(), i, 0);
    return table;
}

void FillPropertyRow(_MAP_OBJPROP_INFO& row, const char* name, const Cy_AxPropInfo& prop)
{
    const int parameters = prop.GetIndexCount();
    row.item = {CY_MAP_PROPERTY, name};
    row.info.callKind = kCallByValue;
    row.info.propertyId = prop.dispId;
    row.info.reserved7 = parameters;
    row.info.designFlag = kShownInDesign;
    row.info.category = kGroupScript;
    if (prop.valueType.flags & kHiddenMember) {
        row.info.flags = kFlagHidden;
        row.info.typeCode = kEditNone;
    } else if (prop.putIndex != -1 && parameters == 0) {
        row.info.flags = 0;
        row.info.typeCode = Cy_AxHost::GetCyVarType(static_cast<short>(prop.valueType.valueType));
        if (row.info.typeCode == kEditEnum)
            row.info.valueTable = EnumTableOf(prop);
    } else {
        row.info.flags = kFlagReadOnly;
        row.info.typeCode = kEditNone;
    }
    if (row.info.typeCode == kEditObject && row.info.reserved7 == 0)
        row.info.reserved7 = -1;
}


void FillMethodRow(_MAP_OBJMETHOD_INFO& row, const char* name, const char* callText, const Cy_AxMethodInfo& method)
{
    row.item = {CY_MAP_METHOD, name};
    row.info.callKind = kCallByValue;
    row.info.methodTag = method.dispId;
    row.info.methodCount = method.GetParamCount();
    row.info.methodFlag = 1;
    row.info.accessFlags = 0;
    row.info.helpText = callText;
}


// Puts a filled row into the map; a row the map refuses is made zero again
// (with the keyword table it owned).
bool Enter(Cy_ObjectMapObject& map, _MAP_OBJPROP_INFO& row)
{
    if (map.AddRow(&row.item) >= 0)
        return true;
    if (row.info.typeCode == kEditEnum)
        delete static_cast<const Cy_EnumInfo*>(row.info.valueTable);
    row = _MAP_OBJPROP_INFO {};
    return false;
}

bool Enter(Cy_ObjectMapObject& map, _MAP_OBJMETHOD_INFO& row)
{
    if (map.AddRow(&row.item) >= 0)
        return true;
    row = _MAP_OBJMETHOD_INFO {};
    return false;
}

void AddEventObject(Cy_AxHost& host, const char* name)
{
    Cy_ObjectPtrT<Cy_AxEventObject> event(new Cy_AxEventObject);
    if (!event)
        return;
    event->SetName(name);
    if (!host.m_arAxEvent)
        host.m_arAxEvent.Reset(new Cy_AxEventObjectArrayObject);
    if (host.m_arAxEvent)
        (void)host.m_arAxEvent->Add(Cy_ObjectPtr(event.Get()));
}

void BuildPropertyRows(Cy_AxHost& host, const Cy_PluginRowBuild& build, Cy_PluginRowTexts& texts)
{
    const int classRows = CyObjMapCount(build.classProperties);
    const int properties = build.members.GetPropertyCount();
    const int events = build.events.GetMethodCount();
    int ownNames = 0;
    if (properties > 0 && classRows > 0)
        for (int i = 0; i < properties; ++i)
            if (const Cy_AxPropInfo* prop = build.members.GetPropertyAt(i); prop && Taken(build.classProperties, prop->name))
                ++ownNames;
    const int rows = properties + events - ownNames;
    host.m_nPropRows = classRows + rows;
    if (host.m_nPropRows <= 0)
        return;
    host.m_pPropRows = Cy_AxHost::NewPropRows(rows);
    if (!host.m_pPropRows)
        return;
    Cy_ObjectMapPtr map = Cy_AxHost::CopyOfClassMap(build.classProperties);
    if (!map)
        return;

    int next = 0;
    for (int i = 0; i < properties && next < rows; ++i) {
        const Cy_AxPropInfo* prop = build.members.GetPropertyAt(i);
        if (!prop || !cy_plugin_rows::IsUsableName(prop->name) || Taken(map, prop->name))
            continue;
        const char* name = texts.Copy(prop->name);
        if (!name)
            continue;
        FillPropertyRow(host.m_pPropRows[next], name, *prop);
        if (Enter(*map, host.m_pPropRows[next]))
            ++next;
    }
    for (int i = 0; i < events && next < rows; ++i) {
        const Cy_AxMethodInfo* event = build.events.GetMethodAt(i);
        if (!event || !cy_plugin_rows::IsUsableName(event->name) || Taken(map, event->name))
            continue;
        const char* name = texts.Copy(event->name);
        const char* callText = texts.Copy(event->name, "()");
        if (!name || !callText)
            continue;
        Cy_AxHost::FillControlEventRow(host.m_pPropRows[next], name, callText, *event, build.eventGetter);
        if (!Enter(*map, host.m_pPropRows[next]))
            continue;
        ++next;
        AddEventObject(host, name);
    }
    host.m_mapInstProp = map;
}

void BuildMethodRows(Cy_AxHost& host, const Cy_PluginRowBuild& build, Cy_PluginRowTexts& texts)
{
    const int classRows = CyObjMapCount(build.classMethods);
    const int methods = build.members.GetMethodCount();
    int ownNames = 0;
    if (classRows > 0)
        for (int i = 0; i < methods; ++i)
            if (const Cy_AxMethodInfo* method = build.members.GetMethodAt(i); method && Taken(build.classMethods, method->name))
                ++ownNames;
    const int rows = methods - ownNames;
    host.m_nMethodRows = classRows + rows;
    if (host.m_nMethodRows <= 0)
        return;
    host.m_pMethodRows = Cy_AxHost::NewMethodRows(rows);
    if (!host.m_pMethodRows)
        return;
    Cy_ObjectMapPtr map = Cy_AxHost::CopyOfClassMap(build.classMethods);
    if (!map)
        return;

    int next = 0;
    for (int i = 0; i < methods && next < rows; ++i) {
        const Cy_AxMethodInfo* method = build.members.GetMethodAt(i);
        if (!method || !cy_plugin_rows::IsUsableName(method->name) || Taken(map, method->name))
            continue;
        const char* name = texts.Copy(method->name);
        const char* callText = texts.Copy(method->name, "()");
        if (!name || !callText)
            continue;
        FillMethodRow(host.m_pMethodRows[next], name, callText, *method);
        if (Enter(*map, host.m_pMethodRows[next]))
            ++next;
    }
    host.m_mapInstMethod = map;
}

}  // namespace

bool cy_plugin_rows::IsUsableName(const Cy_XString& name)
{
    const int length = name.GetLength();
    if (length <= 0 || size_t(length) > kMaxMemberName)
        return false;
    const char* text = name.GetString();
    for (int i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F)
            return false;
    }
    return true;
}

// ---- the texts of one load --------------------------------------------------------

bool Cy_PluginRowTexts::Reset(size_t size)
{
    Clear();
    if (size == 0)
        return true;
    m_block.reset(new (std::nothrow) char[size]);
    if (!m_block)
        return false;
    m_size = size;
    return true;
}

const char* Cy_PluginRowTexts::Copy(const Cy_XString& text, const char* suffix)
{
    const size_t length = size_t(text.GetLength());
    const size_t extra = std::strlen(suffix);
    if (!m_block || m_size - m_used < length + extra + 1)
        return nullptr;
    char* copy = m_block.get() + m_used;
    std::memcpy(copy, text.GetString(), length);
    std::memcpy(copy + length, suffix, extra);
    copy[length + extra] = '\0';
    m_used += length + extra + 1;
    return copy;
}

void Cy_PluginRowTexts::Clear()
{
    m_block.reset();
    m_size = 0;
    m_used = 0;
}

// ---- the build -------------------------------------------------------------------

void CyBuildPluginMemberRows(Cy_AxHost& host, const Cy_PluginRowBuild& build, Cy_PluginRowTexts& texts)
{
    // Without room for the names no row could be named: the maps stay the
    // class maps.
    if (!texts.Reset(TextRoomOf(build)))
        return;
    BuildPropertyRows(host, build, texts);
    BuildMethodRows(host, build, texts);
}
