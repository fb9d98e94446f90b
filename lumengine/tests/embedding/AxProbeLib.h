// The hosting tests' own type library, "RtAxProbeLib", and its classes:
// a dual interface whose members cover each kind of parameter the class
// wrap converts, an event interface with three-parameter, duplicate and
// property-shadowing events, and classes with and without a default source
// (and one whose type library is missing). Each class makes the shared
// windowless test control over the probe interface.
#pragma once

#include "platform/com/ClassRegistry.h"
#include "platform/com/tests/controls/AxSiteControl.h"

namespace axprobe {

enum : HREFTYPE { kOleColor = 0, kFontDisp = 1, kPictureDisp = 2, kModeEnum = 3, kProbeInterface = 4,
                  kProbeEvents = 5, kProbeClass = 6, kNoSourceClass = 7 };

enum : DISPID { kTakeId = 10, kFlagId = 11, kRealId = 12, kManyId = 13, kOddId = 14, kPickId = 15,
                kQueryLikeId = 50, kValueId = 20, kNameId = 21, kFiredId = 1, kDupId = 2 };

inline constexpr CLSID kProbeClsid = {0xB7000001, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr CLSID kNoSourceClsid = {0xB7000002, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr CLSID kNoLibClsid = {0xB7000003, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr CLSID kFileServerClsid = {0xB7000004, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr CLSID kUnregisteredClsid = {0xB70000FF, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr IID kProbeIid = {0xB7000011, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr IID kProbeEventsIid = {0xB7000012, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};

inline ComTypeLibTable ProbeTable()
{
    constexpr USHORT kRetval = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;
    auto user = [](HREFTYPE ref, int pointers = 0) { return ComTypeShape {VT_USERDEFINED, pointers, ref}; };
    ComTypeLibTable table;
    table.name = u"RtAxProbeLib";
    table.types = ComStandardTypeRows();

    ComTypeRow mode;
    mode.kind = TKIND_ENUM;
    mode.name = u"Mode";
    mode.vars = {{1, u"mA", {VT_I4}, VAR_CONST, 1}, {2, u"mB", {VT_I4}, VAR_CONST, 4},
                 {3, u"mC", {VT_I2}, VAR_CONST, -2, VT_I2}};
    table.types.push_back(mode);

    ComTypeRow probe;
    probe.name = u"IProbe";
    probe.guid = kProbeIid;
    probe.flags = TYPEFLAG_FDUAL | TYPEFLAG_FDISPATCHABLE;
    const std::pair<MEMBERID, const char16_t*> inherited[] = {
        {0x60000000, u"QueryInterface"},   {0x60000001, u"AddRef"},      {0x60000002, u"Release"},
        {0x60010000, u"GetTypeInfoCount"}, {0x60010001, u"GetTypeInfo"}, {0x60010002, u"GetIDsOfNames"},
        {0x60010003, u"Invoke"}};
    for (const auto& [id, name] : inherited)
        probe.funcs.push_back({id, name, INVOKE_FUNC, {VT_HRESULT}, {}, FUNCFLAG_FRESTRICTED});
    probe.funcs.insert(probe.funcs.end(), {
        {kTakeId, u"Take", INVOKE_FUNC, {VT_VOID}, {{u"n", {VT_I4}}}},
        {kFlagId, u"Flag", INVOKE_FUNC, {VT_VOID}, {{u"on", {VT_BOOL}}}},
        {kRealId, u"Real", INVOKE_FUNC, {VT_VOID}, {{u"x", {VT_R8}}}},
        {kManyId, u"Many", INVOKE_FUNC, {VT_VOID}, {{u"a", {VT_I4}}, {u"b", {VT_BSTR}}}},
        {kOddId, u"Odd", INVOKE_FUNC, {VT_VOID},
         {{u"cy", {VT_CY}}, {u"big", {VT_I8}}, {u"object", {VT_DISPATCH}}, {u"colour", user(kOleColor)},
          {u"font", user(kFontDisp, 1)}, {u"picture", user(kPictureDisp, 1)}}},
        {kPickId, u"Pick", INVOKE_FUNC, {VT_VOID}, {{u"mode", user(kModeEnum)}}},
        {kQueryLikeId, u"QueryInterface", INVOKE_FUNC, {VT_VOID}, {}},
        {kValueId, u"Value", INVOKE_PROPERTYGET, {VT_HRESULT}, {{u"index", {VT_I4}}, {u"value", {VT_BSTR}, kRetval}}},
        {kValueId, u"Value", INVOKE_PROPERTYPUT, {VT_HRESULT}, {{u"index", {VT_I4}}, {u"value", {VT_BSTR}}}},
        {kNameId, u"Name", INVOKE_PROPERTYGET, {VT_HRESULT}, {{u"value", {VT_BSTR}, kRetval}}},
        {ax_test::kTextId, u"Text", INVOKE_PROPERTYGET, {VT_HRESULT}, {{u"value", {VT_BSTR}, kRetval}}},
        {ax_test::kTextId, u"Text", INVOKE_PROPERTYPUT, {VT_HRESULT}, {{u"value", {VT_BSTR}}}},
    });
    table.types.push_back(probe);

    ComTypeRow events;
    events.name = u"IProbeEvents";
    events.guid = kProbeEventsIid;
    events.funcs = {
        {kFiredId, u"Fired", INVOKE_FUNC, {VT_VOID}, {{u"a", {VT_I4}}, {u"b", {VT_BSTR}}, {u"c", {VT_BOOL}}}},
        {kDupId, u"First", INVOKE_FUNC, {VT_VOID}, {}},
        {kDupId, u"Second", INVOKE_FUNC, {VT_VOID}, {}},
        {kNameId, u"NameChanged", INVOKE_FUNC, {VT_VOID}, {}},
    };
    table.types.push_back(events);

    auto coclass = [](const char16_t* name, const CLSID& clsid, std::vector<ComImplRow> impls) {
        ComTypeRow row;
        row.kind = TKIND_COCLASS;
        row.name = name;
        row.guid = clsid;
        row.flags = TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL;
        row.impls = std::move(impls);
        return row;
    };
    table.types.push_back(coclass(u"Probe", kProbeClsid,
                                  {{kProbeInterface, IMPLTYPEFLAG_FDEFAULT},
                                   {kProbeEvents, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}}));
    table.types.push_back(coclass(u"NoSource", kNoSourceClsid, {{kProbeInterface, IMPLTYPEFLAG_FDEFAULT}}));
    return table;
}

inline ITypeInfo* LoadProbeInfo(HREFTYPE index)
{
    ITypeLib* library = nullptr;
    if (FAILED(LoadTypeLib(u"inproc:RtAxProbeLib", &library)))
        return nullptr;
    ITypeInfo* info = nullptr;
    library->GetTypeInfo(index, &info);
    library->Release();
    return info;
}

// The last probe control made (not counted).
inline ax_test::AxSiteControl*& LastProbe()
{
    static ax_test::AxSiteControl* last = nullptr;
    return last;
}

// Registers the library and the classes: "RtAx.Probe" (the full class),
// "RtAx.NoSource" (no event interface: advised on IDispatch) and
// "RtAx.NoLib", whose server names a library never registered.
inline void RegisterProbe()
{
    RegisterInprocTypeLib(ProbeTable());
    auto factory = [](const IID& events) {
        return [events](REFIID iid, void** object) {
            auto* control = new ax_test::AxSiteControl(ax_test::SiteKind::Windowless, LoadProbeInfo(kProbeInterface),
                                                       events);
            LastProbe() = control;
            const HRESULT hr = control->QueryInterface(iid, object);
            control->Release();
            return hr;
        };
    };
    CoRegisterInprocClass(kProbeClsid, u"RtAx.Probe", factory(kProbeEventsIid), u"RtAxProbeLib");
    CoRegisterInprocClass(kNoSourceClsid, u"RtAx.NoSource", factory(IID_IDispatch), u"RtAxProbeLib");
    CoRegisterInprocClass(kNoLibClsid, u"RtAx.NoLib", factory(kProbeEventsIid), u"RtAxMissingLib");
}

inline void RevokeProbe()
{
    CoRevokeInprocClass(kProbeClsid);
    CoRevokeInprocClass(kNoSourceClsid);
    CoRevokeInprocClass(kNoLibClsid);
    RevokeInprocTypeLib(u"RtAxProbeLib");
    LastProbe() = nullptr;
}

}  // namespace axprobe
