// Cy_AxDispatchItemObject: an indexed property of a dispatch wrapper read
// with fewer indexes than it declares. It keeps the indexes given so far
// and takes the next one from the member name that follows, until it has
// them all and the property is read or written:
//   grid.Item(1)            an item object holding 1
//   grid.Item(1)["b"]       the property read with 1 and "b"
//
// It completes the property it was made for (a property of any name; the
// "Item" default member is the usual one).
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumwidgets/ActiveX/Cy_AxTypeDesc.h"

class Cy_AxDispatchWrap;

class Cy_AxDispatchItemObject : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    // wrapper is held (counted); the index descriptions and the wrapper's
    // enumeration list are kept with it.
    Cy_AxDispatchItemObject(Cy_AxDispatchWrap* wrapper, const Cy_AxPropInfo* prop, int needed);
    Cy_AxDispatchItemObject(const Cy_AxDispatchItemObject&) = delete;
    Cy_AxDispatchItemObject& operator=(const Cy_AxDispatchItemObject&) = delete;
    ~Cy_AxDispatchItemObject() override;

    const char* GetTypeName() const override;
    // The wrapper's string form.
    int ConvToString(Cy_XString& out) const override;
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;

    void AddIndex(const Cy_Variant& index);
    int GetIndexCount() const;
    const Cy_VariantArray& GetIndexes() const { return m_indexes; }

protected:
    void OnDestroy() override;

private:
    // The next index from a member name into indexes; false when it does
    // not fit the next index parameter.
    bool NextIndex(const Cy_XString& name, Cy_VariantArray& indexes) const;

    Cy_ObjectPtr m_wrapper;
    Cy_XString m_property;
    int m_needed;
    Cy_VariantArray m_indexes;
    Cy_AxParamInfoArrayPtr m_params;
    Cy_AxEnumInfoArray m_enums;
};
