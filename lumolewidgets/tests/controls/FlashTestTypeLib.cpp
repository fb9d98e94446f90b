// The tables of the tests' Flash type library: IShockwaveFlash as a dual
// interface (properties with get and put, the playback and zoom methods),
// its source interface with OnReadyStateChange, OnProgress and FSCommand,
// and the coclass "ShockwaveFlash" under the Shockwave Flash class id.
#include "tests/controls/FlashTestTypeLib.h"

#include <string>
#include <utility>
#include <vector>

namespace flash_test {

namespace {

// Builds, as plain tables, the description of the Flash test control from which the COM layer
// makes type information. FlashTestTypeLibTable puts the standard rows first and then one row each
// from FlashInterface, Events and CoClass, and that order is what makes the TypeIndex values
// correct. LoadFlashTestTypeInfo registers the default table, loads it back by name and hands out
// one type of it. The parameter count of FSCommand is the one thing that varies, and it also
// changes the library's name.
constexpr USHORT kRetval = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;

// A property of one type read and written through get and put.
void AddProperty(ComTypeRow& row, DISPID id, const char16_t* name, ComTypeShape type)
{
    // Both rows share one id and name and differ only in the invoke kind. The getter's value is
    // marked as the return value, so a dispatch caller receives it as the result instead of
    // passing an argument.
    row.funcs.push_back({id, name, INVOKE_PROPERTYGET, {VT_HRESULT}, {{u"value", type, kRetval}}});
    row.funcs.push_back({id, name, INVOKE_PROPERTYPUT, {VT_HRESULT}, {{u"value", type}}});
}

ComTypeRow FlashInterface()
{
    ComTypeRow row;
    row.name = u"IShockwaveFlash";
    row.guid = IID_IShockwaveFlash;
    row.flags = TYPEFLAG_FDUAL | TYPEFLAG_FDISPATCHABLE;
    // ReadyState and TotalFrames get a getter row only, which makes them read-only, so they do not
    // go through AddProperty.
    row.funcs.push_back({kReadyStateId, u"ReadyState", INVOKE_PROPERTYGET, {VT_HRESULT},
                         {{u"value", {VT_I4}, kRetval}}});
    row.funcs.push_back({kTotalFramesId, u"TotalFrames", INVOKE_PROPERTYGET, {VT_HRESULT},
                         {{u"value", {VT_I4}, kRetval}}});
    const std::pair<DISPID, const char16_t*> numbers[] = {
        {kFrameNumId, u"FrameNum"}, {kQualityId, u"Quality"}, {kScaleModeId, u"ScaleMode"}, {kAlignModeId, u"AlignMode"}};
    for (const auto& [id, name] : numbers)
        AddProperty(row, id, name, {VT_I4});
    AddProperty(row, kPlayingId, u"Playing", {VT_BOOL});
    AddProperty(row, kLoopId, u"Loop", {VT_BOOL});
    AddProperty(row, kBackgroundColorId, u"BackgroundColor", {VT_I4});
    const std::pair<DISPID, const char16_t*> texts[] = {
        {kMovieId, u"Movie"}, {kScaleId, u"Scale"}, {kSAlignId, u"SAlign"}, {kWModeId, u"WMode"}};
    for (const auto& [id, name] : texts)
        AddProperty(row, id, name, {VT_BSTR});
    const std::pair<DISPID, const char16_t*> plain[] = {{kPlayId, u"Play"},       {kStopId, u"Stop"},
                                                        {kBackId, u"Back"},       {kForwardId, u"Forward"},
                                                        {kRewindId, u"Rewind"},   {kStopPlayId, u"StopPlay"}};
    for (const auto& [id, name] : plain)
        row.funcs.push_back({id, name, INVOKE_FUNC, {VT_HRESULT}, {}});
    row.funcs.push_back({kSetZoomRectId, u"SetZoomRect", INVOKE_FUNC, {VT_HRESULT},
                         {{u"left", {VT_I4}}, {u"top", {VT_I4}}, {u"right", {VT_I4}}, {u"bottom", {VT_I4}}}});
    row.funcs.push_back({kZoomId, u"Zoom", INVOKE_FUNC, {VT_HRESULT}, {{u"factor", {VT_I4}}}});
    row.funcs.push_back({kPanId, u"Pan", INVOKE_FUNC, {VT_HRESULT}, {{u"x", {VT_I4}}, {u"y", {VT_I4}}, {u"mode", {VT_I4}}}});
    return row;
}

ComTypeRow Events(int fsCommandParams)
{
    ComTypeRow row;
    row.name = u"_IShockwaveFlashEvents";
    row.guid = kFlashEventsIid;
    std::vector<ComParamRow> fsParams;
    const char16_t* names[] = {u"command", u"args"};
    // The first two parameters take their names from the array and later ones are numbered by
    // position: a count of 3 gives command, args and extra2, a count of 1 only command. The single
    // digit limits the count to 10 here.
    for (int i = 0; i < fsCommandParams; ++i)
        fsParams.push_back({i < 2 ? names[i] : u"extra" + std::u16string(1, char16_t(u'0' + i)), {VT_BSTR}});
    row.funcs = {
        {kOnReadyStateChangeId, u"OnReadyStateChange", INVOKE_FUNC, {VT_VOID}, {{u"newState", {VT_I4}}}},
        {kOnProgressId, u"OnProgress", INVOKE_FUNC, {VT_VOID}, {{u"percentDone", {VT_I4}}}},
        {kFSCommandId, u"FSCommand", INVOKE_FUNC, {VT_VOID}, std::move(fsParams)},
    };
    return row;
}

ComTypeRow CoClass()
{
    ComTypeRow row;
    row.kind = TKIND_COCLASS;
    row.name = u"ShockwaveFlash";
    row.guid = CLSID_ShockwaveFlash;
    row.flags = TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL;
    // The impls refer to the other rows by index, so they hold only while the push order in
    // FlashTestTypeLibTable matches TypeIndex. The source flag marks the second one as the
    // interface the control calls out on.
    row.impls = {{kFlashInterface, IMPLTYPEFLAG_FDEFAULT}, {kFlashEvents, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
    return row;
}

}  // namespace

ComTypeLibTable FlashTestTypeLibTable(int fsCommandParams)
{
    ComTypeLibTable table;
    table.name = u"FlashTestLib";
    // A count of 2 keeps the plain name that LoadFlashTestTypeInfo asks for; a count of 3 gives
    // "FlashTestLib3", so both libraries can be registered side by side. One digit is appended, so
    // the count must stay within 0 to 9.
    if (fsCommandParams != 2)
        table.name += std::u16string(1, char16_t(u'0' + fsCommandParams));
    // The standard rows must come first: they take indexes 0 to 2, which puts the next three at 3,
    // 4 and 5.
    table.types = ComStandardTypeRows();
    table.types.push_back(FlashInterface());
    table.types.push_back(Events(fsCommandParams));
    table.types.push_back(CoClass());
    return table;
}

ITypeInfo* LoadFlashTestTypeInfo(HREFTYPE index)
{
    if (FAILED(RegisterInprocTypeLib(FlashTestTypeLibTable())))
        return nullptr;
    ITypeLib* library = nullptr;
    if (FAILED(LoadTypeLib(u"inproc:FlashTestLib", &library)))
        return nullptr;
    // Starts as null, so an index that GetTypeInfo rejects yields null, as a failed registration
    // or load does. The caller releases what it gets.
    ITypeInfo* info = nullptr;
    library->GetTypeInfo(index, &info);
    library->Release();
    return info;
}

}  // namespace flash_test
