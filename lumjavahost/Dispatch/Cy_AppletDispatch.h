// Cy_AppletDispatch: the script-side proxy of a Java object. It holds the
// object's reflected members and answers name lookups, property reads and
// writes and method calls by handing them to its owner's controller; with
// no owner or controller every call answers -1. The Java reference is the
// holder's: the dispatch object never deletes it.
#pragma once

#include "lumjavahost/Dispatch/Cy_AppletOwner.h"
#include "lumjavahost/Dispatch/Cy_AppletRecords.h"

#include "lumbase/object/Cy_Object.h"

#include <jni.h>

class Cy_AppletDispatch : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    explicit Cy_AppletDispatch(Cy_AppletOwner* owner = nullptr, jobject object = nullptr);
    ~Cy_AppletDispatch() override;

    const char* GetTypeName() const override;
    // 0x11 for a property of the type record, 0x12 for a method, else -1;
    // the value is left alone and the invoke info nulled.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override;
    // Calls by member number are not served: -2.
    virtual int32_t InvokeByNumber(Cy_XString text, const Cy_Variant& first, const Cy_Variant& second);

    void SetOwner(Cy_AppletOwner* owner) { m_pOwner = owner; }
    // The owner through a link the controller clears when it goes.
    void SetOwnerLink(Cy_AppletOwnerLink link) { m_ownerLink = std::move(link); }
    Cy_AppletOwner* GetOwner() const { return m_ownerLink ? *m_ownerLink : m_pOwner; }

    void SetJavaObject(jobject object) { m_jObject = object; }
    jobject GetJavaObject() const { return m_jObject; }
    Cy_AppletTypeInfo& GetTypeInfo() { return m_typeInfo; }
    const Cy_AppletTypeInfo& GetTypeInfo() const { return m_typeInfo; }

protected:
    Cy_AppletCallTarget* Target() const;

private:
    Cy_AppletOwner* m_pOwner = nullptr;
    jobject m_jObject = nullptr;
    Cy_AppletTypeInfo m_typeInfo;
    Cy_AppletOwnerLink m_ownerLink;
};
