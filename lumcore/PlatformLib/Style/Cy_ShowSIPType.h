// Cy_ShowSIPType: the script class that names a kind of on-screen keyboard.
// An instance keeps only its name text; the class object publishes the
// three kinds as read-only constants NATIVE (0), ENGLISH (8192) and NUMBER
// (4096). The "name" accessors are shared with the device-button and
// virtual-key classes.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_ShowSIPType : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    class Cy_ShowSIPTypeClassObject : public Cy_ClassObjectBase {
        CY_DECLARE_TYPE()
        CY_DECLARE_MEMBER_MAPS()
    public:
        Cy_ShowSIPTypeClassObject();
        const char* GetTypeName() const override;
        Cy_ClassObjectBase* GetCloneObj() override;
        Cy_Object* CreateInstanceObject() const override;
        const Cy_ObjectMapPtr& GetInstanceObjPropertyMap() const override;
        const Cy_ObjectMapPtr& GetInstanceObjMethodMap() const override;

        int32_t get_NATIVE(Cy_Variant& out) const;
        int32_t get_ENGLISH(Cy_Variant& out) const;
        int32_t get_NUMBER(Cy_Variant& out) const;
    };
    // The singleton (null only when memory ran out at load).
    static Cy_ShowSIPTypeClassObject* GetClassObject();

    Cy_ShowSIPType() = default;
    ~Cy_ShowSIPType() override;

    const char* GetTypeName() const override;
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject; }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }

    const Cy_XString& GetNameText() const { return m_name; }
    // The name text ("" when none); SetName keeps a copy.
    const char* GetName() const override { return m_name.GetString() ? m_name.GetString() : ""; }
    void SetName(const char* name) override { m_name = name ? name : ""; }
    // The name as a string; 0.
    // Keeps the variant's text as the name; 0, never fails.
    int32_t set_name(const Cy_Variant& value);
    // Does nothing and leaves the result alone; -1.
    int32_t method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    Cy_ClassObjectBasePtr m_classObject;
    Cy_XString m_name;
};
