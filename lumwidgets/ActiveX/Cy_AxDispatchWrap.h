// Cy_AxDispatchWrap: any COM object with an IDispatch as a script object.
// Script reads a property, assigns one or calls a method on the wrapper;
// the wrapper turns that into IDispatch::Invoke with the arguments
// converted to VARIANTs and the result converted back (Cy_AxValueConvert).
//
// With type information (the description's ITypeInfo is set) it works by
// the described members and converts by their declared types; without,
// it resolves names through GetIDsOfNames and converts by the values' own
// types. An indexed property read with fewer indexes than it declares
// gives a Cy_AxDispatchItemObject that takes the remaining indexes from the
// member names that follow; a property "Item" with index parameters is the
// default member: a name that is no property or method is taken as its
// index.
//
// Results are the HRESULT of Invoke or GetIDsOfNames, 0 on success, and -1
// when the call is not possible (no interface, no such member) or the
// control raised an exception inside Invoke; the result value is then left
// as it was.
//
// Cy_AxFontDispatchWrap is the wrapper of a font value: its string form is
// the font text.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumwidgets/ActiveX/Cy_AxTypeDesc.h"

#include <cstdint>

class Cy_AxDispatchWrap : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_AxDispatchWrap() = default;
    // Holds dispatch (one reference) and reads its type information.
    Cy_AxDispatchWrap(Cy_Object* owner, IDispatch* dispatch, const Cy_AxEnumInfoArray* enums);
    Cy_AxDispatchWrap(const Cy_AxDispatchWrap&) = delete;
    Cy_AxDispatchWrap& operator=(const Cy_AxDispatchWrap&) = delete;
    ~Cy_AxDispatchWrap() override;

    const char* GetTypeName() const override;
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override;
    // The wrapped IDispatch.
    void* GetInnerObject() const override;

    // Indexed access by name with an index array.
    virtual int32_t GetPropertyByName(const char* name, const Cy_VariantArray* indexes, int count, Cy_Variant& result);
    virtual int32_t SetPropertyByName(const char* name, const Cy_VariantArray* indexes, int count,
                                      const Cy_Variant& value);
    virtual int32_t ReservedMethod(int, void*, int, void**);

    // Typed access by description. A property without index parameters
    // read with arguments answers 1 without calling the control.
    int32_t GetProperty(const Cy_AxPropInfo* prop, const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t SetProperty(const Cy_AxPropInfo* prop, const Cy_Variant* args, int argc, const Cy_Variant& value);
    int32_t GetProperty(DISPID id, const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t SetProperty(DISPID id, const Cy_Variant* args, int argc, const Cy_Variant& value);
    int32_t GetProperty2(const Cy_AxPropInfo* prop, const Cy_VariantArray* indexes, int count, Cy_Variant& result);
    int32_t SetProperty2(const Cy_AxPropInfo* prop, const Cy_VariantArray* indexes, int count,
                         const Cy_Variant& value);
    // mapping is not used (no caller has one).
    int32_t CallMethod(const Cy_AxMethodInfo* method, const Cy_Variant* args, int argc, Cy_Variant& result,
                       const char* mapping);

    // Holds another interface (releasing the one held) and reads its type
    // information: 0, or -1 when it could not be read.
    int AttachDispatch(IDispatch* dispatch);
    IDispatch* GetDispatch() const { return m_dispatch; }
    const Cy_AxTypeInfo& GetTypeDescription() const { return Desc(); }
    bool HasTypeInfo() const { return Desc().GetITypeInfo() != nullptr; }
    Cy_Object* GetOwner() const { return m_owner; }
    // The text the value was set from (a picture's or a download's
    // source), which a font wrapper's string form then answers.
    void SetSourceText(const Cy_XString& text) { m_text = text; }
    const Cy_XString& GetSourceText() const { return m_text; }
    const Cy_AxEnumInfoArray* GetEnumList() const { return m_enums; }

    // An index of an indexed property from a member name: an integer text
    // for the number types, any other text for a text index or an
    // enumeration constant. False when the name does not fit the type.
    bool IndexFromName(const char* name, const Cy_AxParamInfo* param, Cy_Variant& index) const;

protected:
    int32_t InvokeWithTypes(const Cy_AxPropInfo* prop, WORD flags, const Cy_Variant* value, int valueCount,
                            const Cy_Variant* const* indexes, int indexCount, Cy_Variant* result);
    int32_t SetItemOf(const Cy_AxPropInfo* prop, const Cy_Variant* args, int argc, const Cy_VariantArray* indexes,
                      int count, const Cy_Variant& value);
    int32_t ReadUntyped(DISPID id, Cy_Variant& out);
    int32_t WriteUntyped(DISPID id, const Cy_Variant& value);
    HRESULT IdOfName(const char* name, DISPID& id) const;
    void ReleaseDispatch();
    // The description every member lookup consults: the shared one when a
    // derived wrapper set it (and holds it), else the wrapper's own.
    const Cy_AxTypeInfo& Desc() const { return m_sharedDesc ? *m_sharedDesc : m_typeDesc; }

    Cy_Object* m_owner = nullptr;
    IDispatch* m_dispatch = nullptr;
    Cy_AxTypeInfo m_typeDesc;
    const Cy_AxTypeInfo* m_sharedDesc = nullptr;
    const Cy_AxEnumInfoArray* m_enums = nullptr;
    // Set by the host (SetSourceText); when not empty, a font wrapper's
    // string form.
    Cy_XString m_text;
    Cy_ObjectPtr m_object;
};

class Cy_AxFontDispatchWrap : public Cy_AxDispatchWrap {
public:
    Cy_AxFontDispatchWrap(Cy_Object* owner, IDispatch* dispatch, const Cy_AxEnumInfoArray* enums,
                          const Cy_XString& fontText);
    int ConvToString(Cy_XString& out) const override;
    int ConvToStream(Cy_Buffer& out) const override;

private:
    Cy_XString m_fontText;
};
