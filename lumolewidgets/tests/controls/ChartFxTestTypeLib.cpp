// The tables of the tests' chart type library.
#include "tests/controls/ChartFxTestTypeLib.h"

#include <string>

namespace chartfx_test {

namespace {

// Marks the parameter through which a property get hands back its value.
constexpr USHORT kRetval = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;

// A collection's interface: "Item" read and written with its indexes.
ComTypeRow ItemsInterface(const char16_t* name, const IID& iid, int indexCount)
{
    ComTypeRow row;
    row.name = name;
    row.guid = iid;
    row.flags = TYPEFLAG_FDUAL | TYPEFLAG_FDISPATCHABLE;
    // The index parameters are built once and copied into both accessors, so the two cannot differ
    // in their indexes.
    std::vector<ComParamRow> indexes;
    const char16_t* indexNames[] = {u"series", u"point"};
    // A single index is named "index"; a pair is named "series" and "point".
    for (int i = 0; i < indexCount; ++i)
        indexes.push_back({indexCount == 1 ? u"index" : indexNames[i], {VT_VARIANT}});
    std::vector<ComParamRow> get = indexes;
    // The value comes last in both lists, as a result for the get and as a plain input for the
    // put.
    get.push_back({u"value", {VT_VARIANT}, kRetval});
    std::vector<ComParamRow> put = indexes;
    put.push_back({u"value", {VT_VARIANT}});
    // Both rows carry the same member id; the invoke kind tells them apart.
    row.funcs = {
        {kItemId, u"Item", INVOKE_PROPERTYGET, {VT_HRESULT}, get},
        {kItemId, u"Item", INVOKE_PROPERTYPUT, {VT_HRESULT}, put},
    };
    return row;
}

ComTypeRow ChartInterface()
{
    ComTypeRow row;
    row.name = u"IChartFxTest";
    row.guid = kChartIid;
    row.flags = TYPEFLAG_FDUAL | TYPEFLAG_FDISPATCHABLE;
    // Ids are handed out by position, so the twenty names take 100 to 119. The control turns an id
    // back into a name by the same order.
    DISPID id = kFirstCollectionId;
    for (const char16_t* name : kCollectionNames)
        row.funcs.push_back({id++, name, INVOKE_PROPERTYGET, {VT_HRESULT}, {{u"value", {VT_DISPATCH}, kRetval}}});
    row.funcs.push_back({kTitleId, u"Title", INVOKE_PROPERTYGET, {VT_HRESULT}, {{u"value", {VT_BSTR}, kRetval}}});
    row.funcs.push_back({kTitleId, u"Title", INVOKE_PROPERTYPUT, {VT_HRESULT}, {{u"value", {VT_BSTR}}}});
    return row;
}

ComTypeRow ChartEvents()
{
    ComTypeRow row;
    row.name = u"_ChartFxTestEvents";
    row.guid = kChartEventsIid;
    row.funcs = {{kChartClickId, u"ChartClick", INVOKE_FUNC, {VT_VOID}, {{u"x", {VT_I4}}}}};
    return row;
}

}  // namespace

// The type library and the control both rely on this answer, so a collection's described interface
// and its object agree.
bool IsPairCollection(const std::u16string& name)
{
    return name == u"IniValue" || name == u"Value" || name == u"XValue" || name == u"Point";
}

ComTypeLibTable ChartFxTypeLibTable()
{
    ComTypeLibTable table;
    table.name = u"ChartFxTestLib";
    // The order of the rows fixes their indexes. The standard rows must fill 0 to 2 for the types
    // pushed after them to land on 3 to 7, as TypeIndex has them.
    table.types = ComStandardTypeRows();
    table.types.push_back(ItemsInterface(u"IChartFxItems", kItemsIid, 1));
    table.types.push_back(ItemsInterface(u"IChartFxItemsPair", kItemsPairIid, 2));
    table.types.push_back(ChartInterface());
    table.types.push_back(ChartEvents());
    ComTypeRow coclass;
    coclass.kind = TKIND_COCLASS;
    coclass.name = u"ChartFxTest";
    coclass.guid = kChartClsid;
    coclass.flags = TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL;
    // These refer to rows by index: the default interface for callers and the default source for
    // events.
    coclass.impls = {{kChartInterface, IMPLTYPEFLAG_FDEFAULT},
                     {kChartEvents, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
    table.types.push_back(coclass);
    return table;
}

ITypeInfo* LoadChartFxTypeInfo(HREFTYPE index)
{
    // Registers on each call, so the type can be loaded before anyone has called the control's
    // Register.
    if (FAILED(RegisterInprocTypeLib(ChartFxTypeLibTable())))
        return nullptr;
    ITypeLib* library = nullptr;
    if (FAILED(LoadTypeLib(u"inproc:ChartFxTestLib", &library)))
        return nullptr;
    // Starts null, so a lookup that fails without writing gives the caller null.
    ITypeInfo* info = nullptr;
    library->GetTypeInfo(index, &info);
    // Drops only the library's reference; the type's own goes to the caller.
    library->Release();
    return info;
}

}  // namespace chartfx_test
