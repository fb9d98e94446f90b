// A control class of any shape for the class load: a type library of one
// dual interface (properties as text get/put pairs, methods without
// parameters) and one event interface (events with the given numbers of
// number parameters), its coclass registered in process under
// kShapedClassId. Only the class is described; no control is made (its
// factory answers E_NOTIMPL). The tests, the class-load fuzz target and
// the bench share it; a registry store must be in place (the registration
// writes the class's keys).
//
//   wrapped_test::ControlShape shape;
//   shape.properties = {u"Caption"};
//   shape.events = {{u"OnProgress", 1}, {u"ONPROGRESS", 2}};
//   ASSERT_TRUE(wrapped_test::RegisterShapedControl(shape));
//   probe->m_strProgId = Cy_XString(wrapped_test::kShapedClassId);
//   probe->BuildAxClassMaps();
#pragma once

#include "platform/com/ClassRegistry.h"
#include "platform/com/TypeInfo.h"

#include <string>
#include <utility>
#include <vector>

namespace wrapped_test {

inline constexpr CLSID kShapedClsid = {0xA70000F1, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr const char* kShapedClassId = "{A70000F1-1111-2222-3333-444455556666}";
inline constexpr const char16_t* kShapedLibrary = u"WrappedShapeLib";

// Dispatch ids: properties from 100, methods from 1000, events from 1.
inline constexpr MEMBERID kFirstPropertyId = 100;
inline constexpr MEMBERID kFirstMethodId = 1000;
inline constexpr MEMBERID kFirstEventId = 1;

struct ControlShape {
    std::vector<std::u16string> properties;
    std::vector<std::u16string> methods;
    // Each event's name and number of parameters.
    std::vector<std::pair<std::u16string, int>> events;
};

inline ComTypeLibTable ShapedLibraryOf(const ControlShape& shape)
{
    ComTypeLibTable table;
    table.name = kShapedLibrary;
    table.types = ComStandardTypeRows();
    const HREFTYPE membersIndex = HREFTYPE(table.types.size());

    ComTypeRow members;
    members.name = u"IShapedControl";
    members.guid = {0xA70000F2, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
    members.flags = TYPEFLAG_FDUAL | TYPEFLAG_FDISPATCHABLE;
    MEMBERID id = kFirstPropertyId;
    for (const std::u16string& name : shape.properties) {
        members.funcs.push_back({id, name, INVOKE_PROPERTYGET, {VT_HRESULT},
                                 {{u"value", {VT_BSTR}, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}}});
        members.funcs.push_back({id, name, INVOKE_PROPERTYPUT, {VT_HRESULT}, {{u"value", {VT_BSTR}}}});
        ++id;
    }
    id = kFirstMethodId;
    for (const std::u16string& name : shape.methods)
        members.funcs.push_back({id++, name, INVOKE_FUNC, {VT_VOID}, {}});

    ComTypeRow events;
    events.name = u"IShapedEvents";
    events.guid = {0xA70000F3, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
    id = kFirstEventId;
    for (const auto& [name, count] : shape.events) {
        std::vector<ComParamRow> params;
        for (int i = 0; i < count; ++i)
            params.push_back({u"p" + std::u16string(1, char16_t(u'0' + i % 10)), {VT_I4}});
        events.funcs.push_back({id++, name, INVOKE_FUNC, {VT_VOID}, params});
    }
    table.types.push_back(members);
    table.types.push_back(events);

    ComTypeRow coclass;
    coclass.kind = TKIND_COCLASS;
    coclass.name = u"ShapedControl";
    coclass.guid = kShapedClsid;
    coclass.flags = TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL;
    coclass.impls = {{membersIndex, IMPLTYPEFLAG_FDEFAULT},
                     {membersIndex + 1, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
    table.types.push_back(coclass);
    return table;
}

// Registers the shape's library in memory: the class's description is
// read anew after it, as after any registration. False when refused.
inline bool RegisterShapedLibrary(const ControlShape& shape)
{
    return SUCCEEDED(RegisterInprocTypeLib(ShapedLibraryOf(shape)));
}

// Registers the class, which names the library; this writes its registry
// keys, so a caller that only changes the shape registers it once.
inline bool RegisterShapedClass()
{
    return SUCCEEDED(CoRegisterInprocClass(
        kShapedClsid, u"Wrapped.Shaped", [](REFIID, void** object) {
            *object = nullptr;
            return HRESULT(E_NOTIMPL);
        },
        kShapedLibrary));
}

// Registers the library and the class; false when either is refused.
inline bool RegisterShapedControl(const ControlShape& shape)
{
    return RegisterShapedLibrary(shape) && RegisterShapedClass();
}

inline void RevokeShapedControl()
{
    (void)CoRevokeInprocClass(kShapedClsid);
    RevokeInprocTypeLib(kShapedLibrary);
}

}  // namespace wrapped_test
