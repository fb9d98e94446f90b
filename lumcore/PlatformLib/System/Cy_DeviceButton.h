// Cy_DeviceButton: the script class "DeviceButton", which names the
// hardware buttons of a handheld device: HOME (0), MENU (1) and CANCEL (2),
// the values the device-button events' "button" carries.
//
// Built as the virtual-key class is: the names are read-only integer
// properties of the class object, and an instance keeps only its name and
// has a constructor that refuses (-1).
#pragma once

#include "lumcore/PlatformLib/System/Cy_ConstantRows.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

#include <cstddef>
#include <cstdint>

class Cy_DeviceButton : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    class Cy_DeviceButtonClassObject : public Cy_ClassObjectBase {
        CY_DECLARE_TYPE()
        CY_DECLARE_MEMBER_MAPS()
    public:
        Cy_DeviceButtonClassObject();
        const char* GetTypeName() const override;
        Cy_ClassObjectBase* GetCloneObj() override;
        Cy_Object* CreateInstanceObject() const override;
        const Cy_ObjectMapPtr& GetInstanceObjPropertyMap() const override;
        const Cy_ObjectMapPtr& GetInstanceObjMethodMap() const override;

        // The getter of the button at place Index of the button table.
        template <size_t Index>
        int32_t GetConstant(Cy_Variant& out) const;
    };
    // The singleton (null only when memory ran out at load).
    static Cy_DeviceButtonClassObject* GetClassObject();

    // The button names in the order the class object lists them, with
    // their codes.
    static const Cy_NamedConstant* Buttons();

    Cy_DeviceButton() = default;
    ~Cy_DeviceButton() override;

    const char* GetTypeName() const override;
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject; }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }
    // The name text ("" when none); SetName keeps a copy.
    const char* GetName() const override { return m_name.GetString() ? m_name.GetString() : ""; }
    void SetName(const char* name) override { m_name = name ? name : ""; }
    // Keeps the variant's text as the name; 0.
    int32_t set_name(const Cy_Variant& value);
    // Does nothing and leaves the result alone; -1.
    int32_t method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    Cy_ClassObjectBasePtr m_classObject;
    Cy_XString m_name;
};
