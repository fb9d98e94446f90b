// The reflection records of a Java object: a type record per dispatch
// object with its method and property records, parameter records for their
// types and named enumeration values. All are counted objects; each list
// is an object array holding one reference per element and is made on the
// first append (an append that cannot make it leaves the list null).
//
// Names compare without regard to ASCII case; two empty names are equal
// and an empty name never equals another. Searches on a null list find
// nothing.
#pragma once

#include "lumbase/object/Cy_ArrayObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

#include <jni.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class Cy_Variant;
class Cy_AppletParamInfo;

// Whether two member names are the same to the records.
bool CyAppletSameName(const char* a, const char* b);

// An array of counted records of one class, under its own type name.
#define CY_APPLET_RECORD_ARRAY(Array, Record)                                             \
    class Array : public Cy_ArrayObjectT<Cy_ObjectPtrT<Record>, Cy_ObjectPtrArrayT<Record>> { \
        CY_DECLARE_ARRAY_TYPE()                                                            \
    };

class Cy_AppletEnumInfo : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    Cy_XString m_strName;
    int32_t m_nValue = -1;
};
CY_APPLET_RECORD_ARRAY(Cy_AppletEnumInfoArrayObject, Cy_AppletEnumInfo)

// A type as a type source describes it: kind 26 points to another
// description, kind 29 names a user-defined type by its reference, any
// other kind is a variant type with a value of its own.
struct Cy_AppletTypeDesc {
    uint16_t kind = 0;
    const Cy_AppletTypeDesc* pointee = nullptr;  // kind 26
    uint32_t value = 0;                          // the reference of kind 29, else the kind's value
};

// What resolves user-defined types: the code of the type behind a
// reference, adding the values of an enumerated type to the record.
class Cy_AppletTypeSource {
public:
    virtual uint16_t ResolveUserType(uint32_t reference, Cy_AppletParamInfo& record) = 0;

protected:
    ~Cy_AppletTypeSource() = default;
};

class Cy_AppletParamInfo : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;

    // Flags, code, name and reference copied; the enumeration list shared.
    void CopyFrom(const Cy_AppletParamInfo& other);
    // The code rules of the variant types by description; user types
    // resolve through the source, and without one they resolve to code 0.
    void SetType(uint16_t flags, const char* typeName, const Cy_AppletTypeDesc& description,
                 Cy_AppletTypeSource* source);
    // Appends a named value (making the list); its index, -1 when memory
    // runs out.
    int AddEnum(const char* name, int32_t value);

    uint16_t m_wParamFlags = 0;
    uint16_t m_vtType = 0;
    Cy_XString m_strTypeName;
    uint32_t m_hRefType = 0;
    Cy_ObjectPtrT<Cy_AppletEnumInfoArrayObject> m_arEnum;

private:
    uint16_t Resolve(uint32_t reference, Cy_AppletTypeSource* source);
};
CY_APPLET_RECORD_ARRAY(Cy_AppletParamInfoArrayObject, Cy_AppletParamInfo)

class Cy_AppletMethodInfo : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    ~Cy_AppletMethodInfo() override;
    const char* GetTypeName() const override;
    const char* GetName() const override { return m_strName.GetString(); }

    // Appends (making the list); the index, -1 when memory runs out.
    int AddParam(Cy_AppletParamInfo* param);
    int GetParamCount() const { return m_arParam ? m_arParam->GetCount() : 0; }
    Cy_AppletParamInfo* GetParam(int index) const { return m_arParam ? m_arParam->GetObjectAt(index) : nullptr; }

    Cy_AppletParamInfo m_retType;
    Cy_ObjectPtrT<Cy_AppletParamInfoArrayObject> m_arParam;
    Cy_XString m_strName;
    int32_t m_nNumber = 0;

    // What a call needs of the record, made at its first call: the JNI
    // signature and return descriptor, and the method as resolved in the
    // class of the object first called (a global reference), which serves
    // every later object of that class or a class derived from it.
    Cy_XString m_strSignature;
    Cy_XString m_strReturnDescriptor;
    // How each parameter is passed and the result is called, one letter
    // each (the control's value kinds).
    std::string m_argKinds;
    char m_returnKind = 0;
    jclass m_jClass = nullptr;
    jmethodID m_jMethod = nullptr;
};
CY_APPLET_RECORD_ARRAY(Cy_AppletMethodInfoArrayObject, Cy_AppletMethodInfo)

class Cy_AppletPropInfo : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    const char* GetName() const override { return m_strName.GetString(); }

    Cy_AppletParamInfo m_type;
    Cy_ObjectPtrT<Cy_AppletParamInfoArrayObject> m_arIndexParam;
    Cy_XString m_strName;
    int32_t m_nNumber = 0;
    int32_t m_nReader = -1;
    int32_t m_nWriter = -1;
    Cy_XString m_strPreset;
    int32_t m_bPending = 0;
    Cy_XString m_strPending;
    int32_t m_bReadable = 1;
};
CY_APPLET_RECORD_ARRAY(Cy_AppletPropInfoArrayObject, Cy_AppletPropInfo)

class Cy_AppletTypeInfo : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    const char* GetName() const override { return m_strName.GetString(); }

    int AddMethod(Cy_AppletMethodInfo* method);
    int AddProperty(Cy_AppletPropInfo* property);
    void Clear();

    Cy_AppletPropInfo* FindProperty(const char* name) const;
    Cy_AppletMethodInfo* FindMethod(const char* name) const;
    // The first record of the name that takes count parameters; with count
    // 0 or less the first of the name whatever it takes. The arguments
    // choose nothing: overloads of one count go to the first appended.
    Cy_AppletMethodInfo* FindMethodForCall(const char* name, int count, const Cy_Variant* args) const;

    int GetMethodCount() const { return m_arMethod ? m_arMethod->GetCount() : 0; }
    Cy_AppletMethodInfo* GetMethod(int index) const { return m_arMethod ? m_arMethod->GetObjectAt(index) : nullptr; }
    int GetPropertyCount() const { return m_arProp ? m_arProp->GetCount() : 0; }
    Cy_AppletPropInfo* GetPropertyAt(int index) const { return m_arProp ? m_arProp->GetObjectAt(index) : nullptr; }

    Cy_XString m_strName;
    Cy_ObjectPtrT<Cy_AppletPropInfoArrayObject> m_arProp;
    Cy_ObjectPtrT<Cy_AppletMethodInfoArrayObject> m_arMethod;

private:
    // The methods' positions by folded name, in list order, so that a call
    // by name does not walk the hundreds of methods an applet inherits;
    // rebuilt when the list has changed.
    const std::vector<int>* PositionsOf(const char* name) const;
    mutable std::unordered_map<std::string, std::vector<int>> m_methodIndex;
    mutable const Cy_AppletMethodInfoArrayObject* m_indexedList = nullptr;
    mutable int m_indexedCount = -1;
};
CY_APPLET_RECORD_ARRAY(Cy_AppletTypeInfoArrayObject, Cy_AppletTypeInfo)
