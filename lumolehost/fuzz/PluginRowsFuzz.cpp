// Fuzzes the member rows a "Plugin" component builds from its control's
// type information. Each input describes a type library: records of
// (kind, name, value type, flags, parameter count) become the properties,
// methods and events of a control's interfaces, with names that may be
// empty, repeated, overlong, in another case or full of control bytes.
// The library is registered in memory, read through the hosting core's
// type descriptions and turned into rows on one component, which then
// clears them. It aborts when:
//   1. a row in an instance map is not in its block, or carries a name
//      that is empty, longer than a usable name, or not its map key;
//   2. a block holds a filled row after an empty one, or more rows than
//      the count it was sized for;
//   3. an instance map lacks one of the component's own rows, or one of
//      the component's own names maps to another row;
//   4. an enumeration row's table does not start with "CY_ENUM_EX";
//   5. a control event object exists without its event row, or twice;
//   6. clearing leaves a block, a map or an event behind.
// Memory errors and leaks are the sanitizers' to report.
#include "lumolehost/Plugin/Cy_PluginComponent.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumwidgets/ActiveX/Cy_AxEventObject.h"
#include "platform/com/TypeInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr size_t kMaxMembers = 96;

void Check(bool law)
{
    if (!law)
        std::abort();
}

class Reader {
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool More() const { return m_at < m_size; }
    uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// Names drawn from those that matter (the component's own, case twins,
// empty, overlong) or spelled out by the input, control bytes and all.
std::u16string NameOf(Reader& in)
{
    static const char16_t* const kNames[] = {u"left", u"Left", u"visible", u"name", u"init", u"classid",
                                             u"Caption", u"caption", u"Item", u"", u"Changed", u"Mode"};
    const uint8_t pick = in.Byte();
    if (pick < 128)
        return kNames[pick % (sizeof kNames / sizeof kNames[0])];
    if (pick < 144)
        return std::u16string(200 + pick * 4, u'n');
    std::u16string name;
    for (uint8_t length = in.Byte() % 12; length > 0 && in.More(); --length)
        name.push_back(char16_t(in.Byte()));
    return name;
}

ComTypeShape TypeOf(Reader& in)
{
    static const VARTYPE kTypes[] = {VT_I4, VT_BSTR, VT_BOOL, VT_DISPATCH, VT_UNKNOWN, VT_R8, VT_VARIANT, VT_I2,
                                     VT_CY, VT_DATE, VT_UI4, VT_EMPTY};
    const uint8_t pick = in.Byte();
    if (pick % 5 == 0)
        return ComTypeShape {VT_USERDEFINED, 0, 3};  // the enumeration
    return ComTypeShape {kTypes[pick % (sizeof kTypes / sizeof kTypes[0])], 0, 0};
}

// Types 0-2 standard, 3 an enumeration the input names, 4 the members,
// 5 the events.
ComTypeLibTable LibraryOf(Reader& in)
{
    ComTypeLibTable table;
    table.name = u"PluginRowsFuzzLib";
    table.types = ComStandardTypeRows();
    ComTypeRow enumeration;
    enumeration.kind = TKIND_ENUM;
    enumeration.name = u"Choice";
    for (uint8_t count = in.Byte() % 5; count > 0; --count)
        enumeration.vars.push_back({MEMBERID(count), NameOf(in), {VT_I4}, VAR_CONST, int32_t(in.Byte()) - 64});
    table.types.push_back(enumeration);

    ComTypeRow members;
    members.name = u"IFuzzMembers";
    members.flags = TYPEFLAG_FDISPATCHABLE;
    ComTypeRow events;
    events.name = u"IFuzzEvents";
    for (size_t n = 0; n < kMaxMembers && in.More(); ++n) {
        const uint8_t kind = in.Byte();
        const std::u16string name = NameOf(in);
        const ComTypeShape type = TypeOf(in);
        const WORD flags = (kind & 0x10) ? FUNCFLAG_FHIDDEN : 0;
        const MEMBERID id = MEMBERID(in.Byte()) - 8;
        std::vector<ComParamRow> params;
        for (uint8_t count = in.Byte() % 4; count > 0; --count)
            params.push_back({u"p" + std::u16string(1, char16_t(u'0' + count)), TypeOf(in)});
        std::vector<ComParamRow> getter = params;
        getter.push_back({u"value", type, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL});
        std::vector<ComParamRow> setter = params;
        setter.push_back({u"value", type});
        switch (kind % 5) {
        case 0:  // a settable property
            members.funcs.push_back({id, name, INVOKE_PROPERTYGET, {VT_HRESULT}, getter, flags});
            members.funcs.push_back({id, name, INVOKE_PROPERTYPUT, {VT_HRESULT}, setter});
            break;
        case 1:  // a read-only one
            members.funcs.push_back({id, name, INVOKE_PROPERTYGET, {VT_HRESULT}, getter, flags});
            break;
        case 2:  // a variable
            members.vars.push_back({id, name, type, VAR_DISPATCH, 0, VT_I4, flags});
            break;
        case 3:
            members.funcs.push_back({id, name, INVOKE_FUNC, {VT_VOID}, params, flags});
            break;
        default:
            events.funcs.push_back({id, name, INVOKE_FUNC, {VT_VOID}, params});
            break;
        }
    }
    table.types.push_back(members);
    table.types.push_back(events);
    return table;
}

bool Describe(Cy_AxTypeInfo& description, ITypeLib* library, UINT index)
{
    ITypeInfo* info = nullptr;
    if (FAILED(library->GetTypeInfo(index, &info)) || !info)
        return false;
    (void)description.SetTypeInfo(info);
    info->Release();
    return true;
}

bool InBlock(const _MAP_OBJITEM_INFO* row, const void* block, size_t rowSize, int rows)
{
    const auto* start = static_cast<const char*>(block);
    const auto* at = reinterpret_cast<const char*>(row);
    return block && at >= start && at < start + rowSize * size_t(rows) && (at - start) % rowSize == 0;
}

// Laws 1 to 3 over one map and its block.
template <class ROW>
void CheckMap(const Cy_ObjectMapPtr& map, const ROW* block, int blockRows, const Cy_ObjectMapPtr& classMap)
{
    if (!map)
        return;
    for (int i = 0; i < CyObjMapCount(classMap); ++i) {
        const _MAP_OBJITEM_INFO* own = classMap->GetRow(i);
        Check(map->FindRow(own->name) == own);
    }
    for (int i = 0; i < map->GetCount(); ++i) {
        const _MAP_OBJITEM_INFO* row = map->GetRow(i);
        Check(row && row->name && map->FindRow(row->name) == row);
        if (classMap->FindRow(row->name) == row)
            continue;
        Check(InBlock(row, block, sizeof(ROW), blockRows));
        Check(cy_plugin_rows::IsUsableName(Cy_XString(row->name)));
    }
    bool ended = false;
    for (int i = 0; i <= blockRows; ++i) {
        const bool empty = block[i].item.kind == 0;
        Check(!ended || empty);
        ended = ended || empty;
    }
    Check(ended);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in(data, size);
    if (FAILED(RegisterInprocTypeLib(LibraryOf(in))))
        return 0;
    ITypeLib* library = nullptr;
    if (FAILED(LoadTypeLib(u"inproc:PluginRowsFuzzLib", &library)) || !library)
        return 0;
    Cy_AxTypeInfo members;
    Cy_AxTypeInfo events;
    const bool described = Describe(members, library, 4) && Describe(events, library, 5);
    library->Release();
    if (!described)
        return 0;

    Cy_ObjectPtrT<Cy_PluginComponent> plugin(new Cy_PluginComponent);
    Cy_PluginRowTexts texts;
    const Cy_ObjectMapPtr& classProps = Cy_PluginComponent::GetPropertyMapList();
    const Cy_ObjectMapPtr& classMethods = Cy_PluginComponent::GetMethodMapList();
    const Cy_PluginRowBuild build {members, events, classProps, classMethods,
                                   static_cast<CY_PROP_NAMED_GETTER>(&Cy_PluginComponent::GetAxEventObject)};
    CyBuildPluginMemberRows(*plugin, build, texts);

    const int propRows = plugin->m_nPropRows - CyObjMapCount(classProps);
    const int methodRows = plugin->m_nMethodRows - CyObjMapCount(classMethods);
    Check(propRows >= 0 && methodRows >= 0);
    if (plugin->m_pPropRows)
        CheckMap(plugin->m_mapInstProp, plugin->m_pPropRows, propRows, classProps);
    if (plugin->m_pMethodRows)
        CheckMap(plugin->m_mapInstMethod, plugin->m_pMethodRows, methodRows, classMethods);

    // Laws 4 and 5.
    for (int i = 0; plugin->m_pPropRows && i < propRows; ++i) {
        const _MAP_OBJPROP_INFO& row = plugin->m_pPropRows[i];
        if (row.item.kind == 0x11 && row.info.typeCode == 21) {
            const auto* table = static_cast<const Cy_EnumInfo*>(row.info.valueTable);
            Check(table && table->ConvToValue("CY_ENUM_EX", 0) == 0xABCDEF);
        }
    }
    const int eventCount = plugin->m_arAxEvent ? plugin->m_arAxEvent->GetCount() : 0;
    for (int i = 0; i < eventCount; ++i) {
        const char* name = plugin->m_arAxEvent->GetObjectAt(i)->GetName();
        const _MAP_OBJITEM_INFO* row = plugin->m_mapInstProp ? plugin->m_mapInstProp->FindRow(name) : nullptr;
        Check(row && row->kind == cy_plugin_rows::kEventRowKind);
        Check(plugin->m_arAxEvent->IndexOfName(name) == i);
    }

    (void)plugin->ClearClassInfo();
    Check(!plugin->m_pPropRows && !plugin->m_pMethodRows && !plugin->m_mapInstProp && !plugin->m_mapInstMethod &&
          !plugin->m_arAxEvent);
    return 0;
}
