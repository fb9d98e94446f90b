// Cy_AxClassWrap: the runtime's picture of one hosted ActiveX control.
// From its class (ProgID or CLSID text) it finds the server in the
// registry, loads the server's type library and builds the enumeration
// constants, the event table, the property table and the method table;
// with the control's IDispatch attached it reads and writes properties by
// name, calls methods with script arguments converted by each parameter's
// declared type, and turns the control's events into calls of the
// script's "on_plugin_event".
//
// Type codes: an automation VARTYPE, optionally with VT_BYREF (0x4000), or
// one of the named-type codes below; 0 is "no declared type" (the value
// goes through the generic conversion).
#pragma once

#include "lumengine/embedding/Cy_PtrArray.h"
#include "lumv8base/core/Cy_Object.h"
#include "platform/com/ConnectionPoint.h"
#include "platform/com/TypeInfo.h"

#include <v8.h>

namespace lumrt {

class Cy_WrapperComponent;
class Cy_AxDispatchSink;
class Cy_AxPropertyNotifySink;

inline constexpr uint16_t CY_AXTYPE_ENUM = 0x8000;
inline constexpr uint16_t CY_AXTYPE_COLOR = 0x8001;
inline constexpr uint16_t CY_AXTYPE_FONT = 0x8002;
inline constexpr uint16_t CY_AXTYPE_PICTURE = 0x8004;
inline constexpr uint16_t CY_AXTYPE_ENUM_BYREF = 0xC000;

class Cy_AxEnumInfo : public Cy_Object {
public:
    Cy_XString name;
    int32_t value = 0;
};

class Cy_AxParamInfo : public Cy_Object {
public:
    uint16_t flags = 0;  // PARAMFLAG_* bits (0x10 optional, 0x8 return value)
    uint16_t type = 0;   // the type code
    HREFTYPE typeRef = 0;
    Cy_XString name;
    Cy_XString text;
    Cy_PtrArray<Cy_AxEnumInfo> enums;  // an enumeration type's constants
};

class Cy_AxMethodInfo : public Cy_Object {
public:
    Cy_XString spare;
    Cy_XString name;
    DISPID id = 0;
    Cy_AxParamInfo result;
    Cy_PtrArray<Cy_AxParamInfo> params;  // in declaration order
};

class Cy_AxPropInfo : public Cy_Object {
public:
    DISPID id = 0;
    int32_t putIndex = -1;
    int32_t putKind = 0;  // 4 put, 8 put by reference
    int32_t getIndex = -1;
    int32_t getKind = 0;  // 2
    int32_t picture = 0;
    int32_t browsable = 1;
    Cy_XString name;
    Cy_XString spare1;
    Cy_XString spare2;
    Cy_AxParamInfo type;
    Cy_PtrArray<Cy_AxParamInfo> params;  // of an indexed property
};

class Cy_AxPropInfoManager : public Cy_Object {
public:
    Cy_AxPropInfo* FindById(DISPID id) const;
    Cy_AxPropInfo* FindByName(const Cy_XString& name) const;
    Cy_PtrArray<Cy_AxPropInfo> props;
};

class Cy_AxEventInfo : public Cy_Object {
public:
    DISPID id = 0;
    Cy_XString name;
};

// The names of a text naming enumeration constants ("a, b" adds both; a
// text without "," is one name), compared case-sensitively; their values
// are added to value. The index of the last constant found, or -1 when a
// name is missing.
int32_t FindEnumValue(const Cy_PtrArray<Cy_AxEnumInfo>& enums, const Cy_XString& text, int32_t& value);
// dst refers to src's value (src stays the owner); a source that is
// already a reference is copied.
void MakeVariantRef(VARIANT* src, VARIANT* dst);

class Cy_AxClassWrap {
public:
    explicit Cy_AxClassWrap(Cy_WrapperComponent* owner);
    Cy_AxClassWrap(const Cy_AxClassWrap&) = delete;
    Cy_AxClassWrap& operator=(const Cy_AxClassWrap&) = delete;
    virtual ~Cy_AxClassWrap();

    // 0 when the type library was loaded, 3 when the class is not
    // registered, -1 on any other failure.
    int LoadClassInfo(const char16_t* classId);

    // The control's IDispatch (its reference passes here); advises both
    // sinks. 0 when the events are connected, else the failing call's
    // result (the control then runs without events).
    int AttachDispatch(IDispatch* dispatch);
    // Unadvises, destroys the sinks, releases the IDispatch.
    void DetachDispatch();
    // One event to script: the call's result, 0 when nothing was called.
    int FireEvent(DISPID id, DISPPARAMS* params);

    int GetPropertyByName(const char16_t* name, VARIANT* result);
    int SetPropertyByName(const char16_t* name, VARIANT* value, VARIANT* result);
    // Calls the method with the script arguments from argv[first] on; 0
    // when the method is in the table (whatever the control answers).
    int CallMethod(const char16_t* name, int argc, const v8::Local<v8::Value>* argv, int first, VARIANT* result);

    // One script argument into out by the parameter's type code; temp
    // holds the value a by-reference argument points at. An empty value is
    // a missing argument.
    static void ConvertArgument(const Cy_AxParamInfo* param, const Cy_PtrArray<Cy_AxEnumInfo>& enums,
                                v8::Local<v8::Value> value, VARIANT* out, VARIANT* temp);

    Cy_WrapperComponent* Owner() const { return m_owner; }
    IDispatch* Dispatch() const { return m_dispatch; }
    const GUID& EventIid() const { return m_eventIid; }
    const Cy_PtrArray<Cy_AxEventInfo>& Events() const { return m_events; }
    const Cy_PtrArray<Cy_AxEnumInfo>& Enums() const { return m_enums; }
    const Cy_AxPropInfoManager& Properties() const { return m_props; }
    const Cy_PtrArray<Cy_AxMethodInfo>& Methods() const { return m_methods; }
    Cy_AxDispatchSink* DispatchSink() const { return m_dispatchSink; }
    Cy_AxPropertyNotifySink* PropertyNotifySink() const { return m_notifySink; }

private:
    int ReadLibrary(const CLSID& clsid);
    int ReadCoClass(ITypeInfo* coclass, const TYPEATTR& attributes);
    int ReadEvents(ITypeInfo* events);
    int ReadMembers(ITypeInfo* info);
    int ReadVariable(ITypeInfo* info, UINT index);
    int ReadFunction(ITypeInfo* info, UINT index);
    void ReadEnum(ITypeInfo* info, const TYPEATTR& attributes, Cy_PtrArray<Cy_AxEnumInfo>& into, bool& failed);
    void DescribeParam(ITypeInfo* info, const ELEMDESC& element, Cy_AxParamInfo& param);
    uint16_t TypeCode(ITypeInfo* info, const TYPEDESC& desc, Cy_AxParamInfo& param);
    uint16_t NamedTypeCode(ITypeInfo* info, HREFTYPE ref, Cy_AxParamInfo& param, int depth);
    Cy_AxMethodInfo* FindMethod(const char16_t* name) const;
    // Unadvises both sinks and releases the IDispatch; the tables stay.
    void Disconnect();

    Cy_WrapperComponent* m_owner;
    ITypeLib* m_typeLib = nullptr;
    IDispatch* m_dispatch = nullptr;
    IConnectionPoint* m_eventPoint = nullptr;
    IConnectionPoint* m_notifyPoint = nullptr;
    Cy_AxDispatchSink* m_dispatchSink = nullptr;
    Cy_AxPropertyNotifySink* m_notifySink = nullptr;
    DWORD m_eventCookie = 0;
    DWORD m_notifyCookie = 0;
    GUID m_eventIid {};
    Cy_PtrArray<Cy_AxEventInfo> m_events;
    Cy_PtrArray<Cy_AxEnumInfo> m_enums;
    Cy_AxPropInfoManager m_props;
    Cy_PtrArray<Cy_AxMethodInfo> m_methods;
};

}  // namespace lumrt
