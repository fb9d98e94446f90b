// Cy_DeviceButton: the script class "DeviceButton", which names the
// hardware buttons of a handheld device: HOME (0), MENU (1) and CANCEL (2),
// the values the device-button events' "button" carries.
//
// Built on the constant-class template as the virtual-key class is: the
// names are read-only integer properties of the class object, and an
// instance keeps only its name and has a constructor that refuses (-1).
#pragma once

#include "lumbase/object/Cy_ConstantClass.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"

#include <cstddef>
#include <cstdint>

class Cy_DeviceButton : public Cy_ConstantClass<Cy_DeviceButton> {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    class Cy_DeviceButtonClassObject : public Cy_ConstantClassObject<Cy_DeviceButton, Cy_DeviceButtonClassObject> {
        CY_DECLARE_TYPE()
        CY_DECLARE_MEMBER_MAPS()
    public:
        Cy_DeviceButtonClassObject();
        const char* GetTypeName() const override;
    };
    // The singleton (null only when memory ran out at load).
    static Cy_DeviceButtonClassObject* GetClassObject();

    // The button names in the order the class object lists them, with
    // their codes.
    static const Cy_NamedConstant* Buttons();
    static const Cy_NamedConstant* Constants() { return Buttons(); }

    Cy_DeviceButton() = default;
    ~Cy_DeviceButton() override;

    const char* GetTypeName() const override;
};
