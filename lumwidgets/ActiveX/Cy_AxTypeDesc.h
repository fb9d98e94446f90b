// The type descriptions of a hosted control: the engine's picture of a COM
// dispatch interface, read once from its ITypeInfo and then consulted for
// every property access, method call and event.
//
//   Cy_AxTypeInfo    one interface: its properties and methods
//   Cy_AxPropInfo    one property: dispatch id, get and put kinds, value
//                    type, index parameters
//   Cy_AxMethodInfo  one method or event: return type and parameters
//   Cy_AxParamInfo   one parameter or value type, with the constants of an
//                    enumeration type
//   Cy_AxEnumInfo    one enumeration constant
// and an array class for each of the last four.
//
// Beside the automation types, a value type may be one of four pseudo
// types the value conversion treats by meaning rather than by storage:
//   0x8000 enumeration (0xC000 by reference), 0x8001 colour (OLE_COLOR),
//   0x8002 font (IFontDisp), 0x8004 picture (IPictureDisp).
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "platform/com/TypeInfo.h"

#include <cstdint>
#include <map>

namespace cy_ax {
inline constexpr VARTYPE kEnum = 0x8000;
inline constexpr VARTYPE kColor = 0x8001;
inline constexpr VARTYPE kFont = 0x8002;
inline constexpr VARTYPE kPicture = 0x8004;
inline constexpr VARTYPE kEnumByRef = 0xC000;
// Download modes of a property.
inline constexpr int32_t kDownload = 1;
inline constexpr int32_t kDownloadByUrl = 0x1000;
}  // namespace cy_ax

class Cy_AxEnumInfo : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;

    Cy_XString name;
    int32_t value = -1;
};

class Cy_AxEnumInfoArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    virtual uintptr_t GetElementTypeCode() const;

    Cy_AxEnumInfo* GetEnumAt(int index) const { return static_cast<Cy_AxEnumInfo*>(GetObjectAt(index)); }
    // Appends a constant; false when memory ran out.
    bool Append(const Cy_XString& name, int32_t value);
    // A name without a comma: the constant of that name (any letter case),
    // value set, its index returned. Names joined by commas, plus signs,
    // blanks or tabs: the sum of their values and the index of the last;
    // one unknown name fails it all. -1 when not found (value untouched).
    int FindEnumValue(const char* text, int32_t& value) const;
    // The name of the first constant of that value, or the value in decimal.
    Cy_XString GetEnumName(int32_t value) const;
};

// The counted handle to a list of constants (the class-wide list of a
// class wrapper, the list of one enumeration type).
class Cy_AxEnumInfoArray : public Cy_ObjectPtrT<Cy_AxEnumInfoArrayObject> {
public:
    using Cy_ObjectPtrT::Cy_ObjectPtrT;
    // The list, made on first use; null when memory ran out.
    Cy_AxEnumInfoArrayObject* Create();
    int FindEnumValue(const char* text, int32_t& value) const
    {
        return Get() ? Get()->FindEnumValue(text, value) : -1;
    }
    int GetCount() const { return Get() ? Get()->GetCount() : 0; }
};

class Cy_AxParamInfo : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;

    // Fills the parameter from an element's type description; owner is the
    // type info it came from, which resolves user-defined types.
    void SetType(uint16_t paramFlags, const char* paramName, const TYPEDESC& type, ITypeInfo* owner);
    Cy_XString GetEnumName(int32_t value) const;
    int FindEnumValue(const char* text, int32_t& value) const { return enumList.FindEnumValue(text, value); }

    uint16_t flags = 0;
    VARTYPE valueType = VT_EMPTY;
    Cy_XString name;
    // The HREFTYPE or the TYPEDESC address the type came from, kept as a
    // number only (never followed once the description is released).
    uintptr_t typeRef = 0;
    Cy_AxEnumInfoArray enumList;

private:
    // The value type of a user-defined type; depth guards alias chains.
    VARTYPE ResolveUserDefined(HREFTYPE ref, ITypeInfo* owner, int depth);
    VARTYPE ReadEnumeration(ITypeInfo* info, const TYPEATTR& attributes);
};

class Cy_AxParamInfoArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    virtual uintptr_t GetElementTypeCode() const;
    Cy_AxParamInfo* GetParamAt(int index) const { return static_cast<Cy_AxParamInfo*>(GetObjectAt(index)); }
};
using Cy_AxParamInfoArrayPtr = Cy_ObjectPtrT<Cy_AxParamInfoArrayObject>;

class Cy_AxPropInfo : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    int GetIndexCount() const { return indexParams ? indexParams->GetCount() : 0; }
    Cy_AxParamInfo* GetIndexParam(int index) const { return indexParams ? indexParams->GetParamAt(index) : nullptr; }

    Cy_XString name;
    DISPID dispId = 0;
    int32_t putIndex = -1;
    int32_t putKind = 0;  // DISPATCH_PROPERTYPUT, DISPATCH_PROPERTYPUTREF or 0
    int32_t getIndex = -1;
    int32_t getKind = 0;  // DISPATCH_PROPERTYGET or 0
    Cy_AxParamInfo valueType;
    Cy_AxParamInfoArrayPtr indexParams;
    // The mode the property's type gives it (a picture downloads); a
    // component's own list adds more (Cy_AxClassWrap::SetDownloadProps).
    int32_t downloadMode = 0;
    int32_t visible = 1;
};

class Cy_AxPropInfoArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    virtual uintptr_t GetElementTypeCode() const;
    Cy_AxPropInfo* GetPropAt(int index) const { return static_cast<Cy_AxPropInfo*>(GetObjectAt(index)); }
};

class Cy_AxMethodInfo : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    int GetParamCount() const { return params ? params->GetCount() : 0; }
    Cy_AxParamInfo* GetParam(int index) const { return params ? params->GetParamAt(index) : nullptr; }
    // The name followed by "()"; valid until the next call.
    const char* GetMethodString(int unused);

    Cy_XString name;
    DISPID dispId = 0;
    int32_t index = -1;
    Cy_AxParamInfo returnType;
    Cy_AxParamInfoArrayPtr params;
    Cy_XString signature;
};

class Cy_AxMethodInfoArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    virtual uintptr_t GetElementTypeCode() const;
    Cy_AxMethodInfo* GetMethodAt(int index) const { return static_cast<Cy_AxMethodInfo*>(GetObjectAt(index)); }
};

class Cy_AxTypeInfo : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_AxTypeInfo() = default;
    Cy_AxTypeInfo(const Cy_AxTypeInfo&) = delete;
    Cy_AxTypeInfo& operator=(const Cy_AxTypeInfo&) = delete;
    ~Cy_AxTypeInfo() override;
    const char* GetTypeName() const override;

    // The member lookups (the script property read stays Cy_Object's).
    using Cy_Object::GetProperty;
    Cy_AxPropInfo* GetProperty(DISPID id) const;
    // Case-sensitive; a null name equals "".
    Cy_AxPropInfo* GetProperty(const char* name) const;
    Cy_AxMethodInfo* GetMethod(DISPID id) const;
    // Any letter case.
    Cy_AxMethodInfo* GetMethod(const char* name) const;
    int GetPropertyCount() const { return m_props ? m_props->GetCount() : 0; }
    Cy_AxPropInfo* GetPropertyAt(int index) const { return m_props ? m_props->GetPropAt(index) : nullptr; }
    int GetMethodCount() const { return m_methods ? m_methods->GetCount() : 0; }
    Cy_AxMethodInfo* GetMethodAt(int index) const { return m_methods ? m_methods->GetMethodAt(index) : nullptr; }
    const GUID& GetInterfaceId() const { return m_iid; }
    const Cy_XString& GetInterfaceName() const { return m_name; }
    ITypeInfo* GetITypeInfo() const { return m_typeInfo; }

    // Makes the interface the description's own (null clears it): 0, or
    // -1 when its members cannot be read (those read until then stay).
    int SetTypeInfo(ITypeInfo* info);
    // Adds the members of an interface; 0 or -1 as above.
    int AddInterface(ITypeInfo* info);
    void Clear();
    // The modes a download list gives properties of this interface, by
    // dispatch id: "name" download mode 1, "name:URL" (any case) 0x1000.
    std::map<DISPID, int32_t> DownloadModesOf(const Cy_XStrArray& downloads) const;
    // Marks the properties named by the download list with those modes.
    void ApplyDownloadProps(const Cy_XStrArray& downloads);

private:
    int AddVariableDesc(ITypeInfo* info, UINT index, bool own);
    int AddFunctionDesc(ITypeInfo* info, UINT index, bool own);
    // The property of that id, made (and appended) when there is none;
    // null when another interface's property of that name is there.
    Cy_AxPropInfo* PropertyFor(DISPID id, const Cy_XString& name, bool own);
    bool AppendProperty(Cy_AxPropInfo* prop);
    bool AppendMethod(Cy_AxMethodInfo* method);

    GUID m_iid {};
    Cy_XString m_name;
    ITypeInfo* m_typeInfo = nullptr;
    Cy_ObjectPtrT<Cy_AxPropInfoArrayObject> m_props;
    Cy_ObjectPtrT<Cy_AxMethodInfoArrayObject> m_methods;
};
