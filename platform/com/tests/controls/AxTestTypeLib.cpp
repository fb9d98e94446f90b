// The tables of the tests' type library: a dual control interface with a
// text property, an "Item" indexer, colour, font, picture and enumeration
// properties and methods with optional and by-reference parameters, its
// source interface, and a grid whose "Item" takes two indexes.
#include "platform/com/tests/controls/AxTestTypeLib.h"

namespace ax_test {

namespace {

// Builds the rows that describe the test library's enumerations, interfaces and classes, and
// registers them so that a type can be loaded back by index. AxTestTypeLibTable gathers the rows
// from the small builder functions, and LoadAxTestTypeInfo registers that table and fetches one
// type from it. Rows refer to each other by position in the table, so the order in which they are
// added has to match the TypeIndex enumeration. The dispatch ids come mostly from the shared
// header, which is how the rows agree with the control's Call.
constexpr USHORT kOpt = PARAMFLAG_FIN | PARAMFLAG_FOPT;
constexpr USHORT kInOut = PARAMFLAG_FIN | PARAMFLAG_FOUT;
constexpr USHORT kRetval = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;

// The pointer depth sets how the type is passed: 0 for a plain colour or enumeration value, 1 for
// an object such as the font or for a by-reference enumeration.
ComTypeShape UserType(HREFTYPE ref, int pointers = 0)
{
    return ComTypeShape {VT_USERDEFINED, pointers, ref};
}

// What every dual interface repeats of IUnknown and IDispatch.
void AddInheritedMembers(ComTypeRow& row)
{
    // These ids lie far above the control's own, which end at 20, so the two sets can't collide.
    // The restricted flag marks the members as not meant for macro languages.
    const std::pair<MEMBERID, const char16_t*> members[] = {
        {0x60000000, u"QueryInterface"},   {0x60000001, u"AddRef"},      {0x60000002, u"Release"},
        {0x60010000, u"GetTypeInfoCount"}, {0x60010001, u"GetTypeInfo"}, {0x60010002, u"GetIDsOfNames"},
        {0x60010003, u"Invoke"},
    };
    for (const auto& [id, name] : members)
        row.funcs.push_back({id, name, INVOKE_FUNC, {VT_HRESULT}, {}, FUNCFLAG_FRESTRICTED});
}

// The values 1, 2 and 4 are not consecutive, so a value can't be mistaken for a position. The
// middle constant is typed VT_I2, which makes readers of the enumeration cope with mixed widths.
ComTypeRow ShadeEnum()
{
    ComTypeRow row;
    row.kind = TKIND_ENUM;
    row.name = u"Shade";
    row.vars = {
        {1, u"shLight", {VT_I4}, VAR_CONST, 1},
        {2, u"shMid", {VT_I4}, VAR_CONST, 2, VT_I2},
        {3, u"shDark", {VT_I4}, VAR_CONST, 4},
    };
    return row;
}

// One 16-bit constant below zero, which must stay negative when widened.
ComTypeRow SignEnum()
{
    ComTypeRow row;
    row.kind = TKIND_ENUM;
    row.name = u"Sign";
    row.vars = {{1, u"sgMinus", {VT_I2}, VAR_CONST, -1, VT_I2}};
    return row;
}

ComTypeRow ControlInterface()
{
    ComTypeRow row;
    row.name = u"IAxTestControl";
    row.guid = kControlIid;
    row.flags = TYPEFLAG_FDUAL | TYPEFLAG_FDISPATCHABLE;
    AddInheritedMembers(row);
    // Each accessor has a row of its own, so one id appears once per invoke kind: Font has a get,
    // a put and a putref. A getter returns HRESULT and carries its value in a trailing retval
    // parameter, so Item's getter lists two parameters though a script passes one index. Item has
    // id 0, the dispatch id of the default member. By-reference parameters have pointer depth 1,
    // matching the VT_BYREF types that Call tests for in Swap and Sum.
    row.funcs.insert(row.funcs.end(), {
        {kTextId, u"Text", INVOKE_PROPERTYGET, {VT_HRESULT}, {{u"value", {VT_BSTR}, kRetval}}},
        {kTextId, u"Text", INVOKE_PROPERTYPUT, {VT_HRESULT}, {{u"value", {VT_BSTR}}}},
        {kItemId, u"Item", INVOKE_PROPERTYGET, {VT_HRESULT},
         {{u"index", {VT_I4}}, {u"value", {VT_VARIANT}, kRetval}}},
        {kItemId, u"Item", INVOKE_PROPERTYPUT, {VT_HRESULT}, {{u"index", {VT_I4}}, {u"value", {VT_VARIANT}}}},
        {kBackColorId, u"BackColor", INVOKE_PROPERTYGET, {VT_HRESULT}, {{u"value", UserType(kOleColor), kRetval}}},
        {kBackColorId, u"BackColor", INVOKE_PROPERTYPUT, {VT_HRESULT}, {{u"value", UserType(kOleColor)}}},
        {kFontId, u"Font", INVOKE_PROPERTYGET, {VT_HRESULT}, {{u"value", UserType(kFontDisp, 1), kRetval}}},
        {kFontId, u"Font", INVOKE_PROPERTYPUT, {VT_HRESULT}, {{u"value", UserType(kFontDisp, 1)}}},
        {kFontId, u"Font", INVOKE_PROPERTYPUTREF, {VT_HRESULT}, {{u"value", UserType(kFontDisp, 1)}}},
        {kShadeId, u"Shade", INVOKE_PROPERTYGET, {VT_HRESULT}, {{u"value", UserType(kShadeEnum), kRetval}}},
        {kShadeId, u"Shade", INVOKE_PROPERTYPUT, {VT_HRESULT}, {{u"value", UserType(kShadeEnum)}}},
        {kPictureId, u"Picture", INVOKE_PROPERTYPUTREF, {VT_HRESULT}, {{u"value", UserType(kPictureDisp, 1)}}},
        {kPictureId, u"Picture", INVOKE_PROPERTYGET, {VT_HRESULT},
         {{u"value", UserType(kPictureDisp, 1), kRetval}}},
        {kPictureId, u"Picture", INVOKE_PROPERTYPUT, {VT_HRESULT}, {{u"value", UserType(kPictureDisp, 1)}}},
        {kAppendId, u"Append", INVOKE_FUNC, {VT_VOID},
         {{u"text", {VT_BSTR}}, {u"count", {VT_I4}, kOpt}, {u"separator", {VT_BSTR}, kOpt}}},
        {kSwapId, u"Swap", INVOKE_FUNC, {VT_VOID}, {{u"number", {VT_I4, 1}, kInOut}, {u"text", {VT_BSTR, 1}, kInOut}}},
        {kFailId, u"Fail", INVOKE_FUNC, {VT_VOID}, {}},
        {kSumId, u"Sum", INVOKE_FUNC, {VT_I4}, {{u"a", {VT_I4}}, {u"b", {VT_I4}}, {u"shade", UserType(kShadeEnum, 1), kInOut}}},
        {kSetShadeId, u"SetShade", INVOKE_FUNC, {VT_VOID}, {{u"shade", UserType(kShadeEnum)}}},
        {kTakeFlagsId, u"TakeFlags", INVOKE_FUNC, {VT_I4}, {{u"flags", {VT_I4}}, {u"on", {VT_BOOL}, kOpt}}},
    });
    // Described as a variable, not as a getter function, so a reader that walks only the functions
    // won't find it.
    row.vars = {{kHiddenId, u"Hidden", {VT_I4}, VAR_DISPATCH, 0, VT_I4, VARFLAG_FREADONLY}};
    return row;
}

// The ids 1 and 2 are counted per interface, so Clicked may share the number 1 with the control's
// Text. Changed passes its text by reference, which lets a sink hand back a different one.
ComTypeRow ControlEvents()
{
    ComTypeRow row;
    row.name = u"IAxTestEvents";
    row.guid = kEventsIid;
    row.funcs = {
        {kClickedId, u"Clicked", INVOKE_FUNC, {VT_VOID}, {{u"x", {VT_I4}}}},
        {kChangedId, u"Changed", INVOKE_FUNC, {VT_VOID}, {{u"text", {VT_BSTR, 1}, kInOut}}},
    };
    return row;
}

ComTypeRow GridInterface()
{
    ComTypeRow row;
    row.name = u"IAxTestGrid";
    row.guid = kGridIid;
    row.flags = TYPEFLAG_FDUAL | TYPEFLAG_FDISPATCHABLE;
    // Unlike the control's getters, Caption and Text return their BSTR directly and have no retval
    // parameter, so both styles of description occur in the library. Text has id 9 here but 1 on
    // the control, so an id must be looked up on the right interface.
    row.funcs = {
        {kItemId, u"Item", INVOKE_PROPERTYGET, {VT_HRESULT},
         {{u"row", {VT_I4}}, {u"column", {VT_I4}}, {u"value", {VT_BSTR}, kRetval}}},
        {kItemId, u"Item", INVOKE_PROPERTYPUT, {VT_HRESULT},
         {{u"row", {VT_I4}}, {u"column", {VT_I4}}, {u"value", {VT_BSTR}}}},
        {7, u"Caption", INVOKE_PROPERTYGET, {VT_BSTR}, {}},
        {9, u"Text", INVOKE_PROPERTYGET, {VT_BSTR}, {}},
    };
    return row;
}

// Each entry in impls names an interface by its table index. The source flag marks the one the
// class fires rather than implements, so a class can have one default of each sort.
ComTypeRow CoClass(const char16_t* name, const CLSID& clsid, std::vector<ComImplRow> impls)
{
    ComTypeRow row;
    row.kind = TKIND_COCLASS;
    row.name = name;
    row.guid = clsid;
    row.flags = TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL;
    row.impls = std::move(impls);
    return row;
}

}  // namespace

ComTypeLibTable AxTestTypeLibTable()
{
    ComTypeLibTable table;
    table.name = u"AxTestLib";
    // The standard rows have to fill indexes 0 to 2, because the first row added below is referred
    // to as kShadeEnum, which is 3. A new type belongs at the end, with its own TypeIndex entry;
    // inserting one earlier would shift every later reference.
    table.types = ComStandardTypeRows();
    table.types.push_back(ShadeEnum());
    table.types.push_back(ControlInterface());
    table.types.push_back(ControlEvents());
    table.types.push_back(CoClass(u"AxTestControl", kControlClsid,
                                  {{kControlInterface, IMPLTYPEFLAG_FDEFAULT},
                                   {kControlEvents, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}}));
    table.types.push_back(GridInterface());
    table.types.push_back(CoClass(u"AxTestGrid", kGridClsid, {{kGridInterface, IMPLTYPEFLAG_FDEFAULT}}));
    const std::pair<const char16_t*, CLSID> hosted[] = {
        {u"AxTestWindowless", kWindowlessClsid}, {u"AxTestWindowed", kWindowedClsid}, {u"AxTestInvisible", kInvisibleClsid}};
    // These classes take indexes 9 to 11 in the order of the array. They differ only in name and
    // class id, and share the control's interface and events.
    for (const auto& [name, clsid] : hosted)
        table.types.push_back(CoClass(name, clsid,
                                      {{kControlInterface, IMPLTYPEFLAG_FDEFAULT},
                                       {kControlEvents, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}}));
    table.types.push_back(SignEnum());
    return table;
}

ITypeInfo* LoadAxTestTypeInfo(HREFTYPE index)
{
    if (FAILED(RegisterInprocTypeLib(AxTestTypeLibTable())))
        return nullptr;
    ITypeLib* library = nullptr;
    if (FAILED(LoadTypeLib(u"inproc:AxTestLib", &library)))
        return nullptr;
    ITypeInfo* info = nullptr;
    // The result isn't checked: info starts as null, so null is what the caller should expect on
    // failure. On success the caller owns the one reference.
    library->GetTypeInfo(index, &info);
    library->Release();
    return info;
}

}  // namespace ax_test
