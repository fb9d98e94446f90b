// The type libraries the plug-in tests describe controls with, and the
// registration that makes them findable by class id and ProgID: a
// temporary registry store for the test's life, the library, and a class
// whose factory makes nothing (describing a class creates no control).
//
//   "PluginRows.Control"  a member of each kind of row: own names,
//                         settable, hidden, read-only, indexed, enumeration,
//                         object, a property and an event of one name, and
//                         methods (one named like the component's own)
//   "PluginRows.Other"    a second control, for a class change
//   "PluginRows.Odd"      names no row may take: empty, repeated, overlong,
//                         with a control character
#pragma once

#include "platform/com/ClassRegistry.h"
#include "platform/com/TypeInfo.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace plugin_test {

inline constexpr CLSID kRowsClsid = {0xA7009701, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr CLSID kOtherClsid = {0xA7009702, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr CLSID kOddClsid = {0xA7009703, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr const char* kRowsClassId = "{A7009701-1111-2222-3333-444455556666}";
inline constexpr const char* kOtherClassId = "{A7009702-1111-2222-3333-444455556666}";
inline constexpr const char* kOddClassId = "{A7009703-1111-2222-3333-444455556666}";

// Member ids of "PluginRows.Control".
enum : DISPID {
    kLeftId = 1,
    kCaptionId = 2,
    kHiddenId = 3,
    kReadOnlyId = 4,
    kItemId = 5,
    kModeId = 6,
    kObjectId = 7,
    kChangedId = 8,
    kVisibleId = 9,
    kNameId = 10,
    kRunId = 20,
    kInitId = 21,
    kFiredEventId = 30,
    kChangedEventId = 31,
};

// The names no row may take: longer than any usable member name.
inline std::u16string OverlongName()
{
    return std::u16string(300, u'x');
}

inline ComTypeShape UserType(HREFTYPE ref)
{
    return ComTypeShape {VT_USERDEFINED, 0, ref};
}

inline constexpr USHORT kRetval = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;

// A property's getter and setter of one type.
inline void AddProperty(ComTypeRow& row, DISPID id, const std::u16string& name, ComTypeShape type, WORD getFlags = 0)
{
    row.funcs.push_back({id, name, INVOKE_PROPERTYGET, {VT_HRESULT}, {{u"value", type, kRetval}}, getFlags});
    row.funcs.push_back({id, name, INVOKE_PROPERTYPUT, {VT_HRESULT}, {{u"value", type}}});
}

inline ComTypeRow Dispatch(const char16_t* name, const GUID& iid)
{
    ComTypeRow row;
    row.name = name;
    row.guid = iid;
    row.flags = TYPEFLAG_FDISPATCHABLE;
    return row;
}

inline ComTypeRow CoClass(const char16_t* name, const CLSID& clsid, HREFTYPE members, HREFTYPE events)
{
    ComTypeRow row;
    row.kind = TKIND_COCLASS;
    row.name = name;
    row.guid = clsid;
    row.flags = TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL;
    row.impls = {{members, IMPLTYPEFLAG_FDEFAULT}, {events, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
    return row;
}

inline GUID Iid(uint32_t first)
{
    return GUID {first, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
}

// Types 0-2 are the standard ones, 3 the enumeration "Mode", then each
// control's interface, events and class.
inline ComTypeLibTable RowsLibrary()
{
    ComTypeLibTable table;
    table.name = u"PluginRowsLib";
    table.types = ComStandardTypeRows();

    ComTypeRow mode;
    mode.kind = TKIND_ENUM;
    mode.name = u"Mode";
    // Constants the rows must not show: members are numbered by position.
    mode.vars = {{1, u"a", {VT_I4}, VAR_CONST, 5}, {2, u"b", {VT_I4}, VAR_CONST, 7}, {3, u"c", {VT_I4}, VAR_CONST, 9}};
    table.types.push_back(mode);  // 3

    ComTypeRow rows = Dispatch(u"IPluginRows", Iid(0xA7009711));
    AddProperty(rows, kLeftId, u"left", {VT_I4});
    AddProperty(rows, kCaptionId, u"Caption", {VT_BSTR});
    AddProperty(rows, kHiddenId, u"Hidden", {VT_I4}, FUNCFLAG_FHIDDEN);
    rows.funcs.push_back({kReadOnlyId, u"ReadOnly", INVOKE_PROPERTYGET, {VT_HRESULT}, {{u"value", {VT_I4}, kRetval}}});
    rows.funcs.push_back({kItemId, u"Item", INVOKE_PROPERTYGET, {VT_HRESULT},
                          {{u"index", {VT_I4}}, {u"value", {VT_BSTR}, kRetval}}});
    rows.funcs.push_back({kItemId, u"Item", INVOKE_PROPERTYPUT, {VT_HRESULT}, {{u"index", {VT_I4}}, {u"value", {VT_BSTR}}}});
    AddProperty(rows, kModeId, u"Mode", UserType(3));
    AddProperty(rows, kObjectId, u"Object", {VT_DISPATCH});
    AddProperty(rows, kChangedId, u"Changed", {VT_BSTR});
    AddProperty(rows, kVisibleId, u"visible", {VT_BOOL});
    AddProperty(rows, kNameId, u"name", {VT_BSTR});
    rows.funcs.push_back({kRunId, u"Run", INVOKE_FUNC, {VT_VOID}, {{u"a", {VT_I4}}, {u"b", {VT_BSTR}}}});
    rows.funcs.push_back({kInitId, u"init", INVOKE_FUNC, {VT_VOID}, {}});
    table.types.push_back(rows);  // 4

    ComTypeRow rowsEvents = Dispatch(u"IPluginRowsEvents", Iid(0xA7009712));
    rowsEvents.funcs = {
        {kFiredEventId, u"Fired", INVOKE_FUNC, {VT_VOID}, {{u"x", {VT_I4}}, {u"y", {VT_I4}}}},
        {kChangedEventId, u"Changed", INVOKE_FUNC, {VT_VOID}, {{u"text", {VT_BSTR}}}},
    };
    table.types.push_back(rowsEvents);                                          // 5
    table.types.push_back(CoClass(u"PluginRowsControl", kRowsClsid, 4, 5));  // 6

    ComTypeRow other = Dispatch(u"IPluginOther", Iid(0xA7009713));
    AddProperty(other, 1, u"Volume", {VT_I4});
    other.funcs.push_back({2, u"Play", INVOKE_FUNC, {VT_VOID}, {}});
    table.types.push_back(other);  // 7
    ComTypeRow otherEvents = Dispatch(u"IPluginOtherEvents", Iid(0xA7009714));
    otherEvents.funcs = {{3, u"Ended", INVOKE_FUNC, {VT_VOID}, {}}};
    table.types.push_back(otherEvents);                                         // 8
    table.types.push_back(CoClass(u"PluginOtherControl", kOtherClsid, 7, 8));  // 9

    ComTypeRow odd = Dispatch(u"IPluginOdd", Iid(0xA7009715));
    AddProperty(odd, 1, u"", {VT_I4});
    AddProperty(odd, 2, u"Twice", {VT_I4});
    AddProperty(odd, 3, u"Twice", {VT_BSTR});
    AddProperty(odd, 4, OverlongName(), {VT_I4});
    AddProperty(odd, 5, u"Bad\nName", {VT_I4});
    AddProperty(odd, 6, u"Fine", {VT_I4});
    odd.funcs.push_back({7, u"", INVOKE_FUNC, {VT_VOID}, {}});
    odd.funcs.push_back({8, u"Go", INVOKE_FUNC, {VT_VOID}, {}});
    odd.funcs.push_back({9, u"Go", INVOKE_FUNC, {VT_VOID}, {{u"x", {VT_I4}}}});
    odd.funcs.push_back({10, OverlongName(), INVOKE_FUNC, {VT_VOID}, {}});
    table.types.push_back(odd);  // 10
    ComTypeRow oddEvents = Dispatch(u"IPluginOddEvents", Iid(0xA7009716));
    oddEvents.funcs = {{11, u"", INVOKE_FUNC, {VT_VOID}, {}},
                       {12, u"Fine", INVOKE_FUNC, {VT_VOID}, {}},
                       {13, u"Done", INVOKE_FUNC, {VT_VOID}, {}},
                       {14, u"Done", INVOKE_FUNC, {VT_VOID}, {}}};
    table.types.push_back(oddEvents);                                     // 11
    table.types.push_back(CoClass(u"PluginOddControl", kOddClsid, 10, 11));  // 12
    return table;
}

// A registry store of the test's own with the three classes registered.
class PluginClassRegistry {
public:
    PluginClassRegistry()
    {
        char folder[] = "/tmp/pluginrows.XXXXXX";
        if (!mkdtemp(folder))
            ADD_FAILURE() << "no temporary folder";
        m_root = folder;
        const char* value = std::getenv("XDG_CONFIG_HOME");
        m_saved = value ? std::optional<std::string>(value) : std::nullopt;
        setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
        EXPECT_EQ(RegisterInprocTypeLib(RowsLibrary()), S_OK);
        const auto none = [](REFIID, void** object) {
            *object = nullptr;
            return E_NOINTERFACE;
        };
        EXPECT_EQ(CoRegisterInprocClass(kRowsClsid, u"PluginRows.Control", none, u"PluginRowsLib"), S_OK);
        EXPECT_EQ(CoRegisterInprocClass(kOtherClsid, u"PluginRows.Other", none, u"PluginRowsLib"), S_OK);
        EXPECT_EQ(CoRegisterInprocClass(kOddClsid, u"PluginRows.Odd", none, u"PluginRowsLib"), S_OK);
    }
    ~PluginClassRegistry()
    {
        for (const CLSID& clsid : {kRowsClsid, kOtherClsid, kOddClsid})
            (void)CoRevokeInprocClass(clsid);
        (void)RevokeInprocTypeLib(u"PluginRowsLib");
        if (m_saved)
            setenv("XDG_CONFIG_HOME", m_saved->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    PluginClassRegistry(const PluginClassRegistry&) = delete;
    PluginClassRegistry& operator=(const PluginClassRegistry&) = delete;

private:
    std::string m_root;
    std::optional<std::string> m_saved;
};

}  // namespace plugin_test
