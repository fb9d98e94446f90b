// Cy_ShowSIPType: the script class that names a kind of on-screen keyboard.
// An instance keeps only its name text; the class object publishes the
// three kinds as read-only constants NATIVE (0), ENGLISH (8192) and NUMBER
// (4096). It is built on the constant-class template as the device-button
// and virtual-key classes are.
#pragma once

#include "lumbase/object/Cy_ConstantClass.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"

#include <cstddef>
#include <cstdint>

class Cy_ShowSIPType : public Cy_ConstantClass<Cy_ShowSIPType> {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    class Cy_ShowSIPTypeClassObject : public Cy_ConstantClassObject<Cy_ShowSIPType, Cy_ShowSIPTypeClassObject> {
        CY_DECLARE_TYPE()
        CY_DECLARE_MEMBER_MAPS()
    public:
        Cy_ShowSIPTypeClassObject();
        const char* GetTypeName() const override;
    };
    // The singleton (null only when memory ran out at load).
    static Cy_ShowSIPTypeClassObject* GetClassObject();

    // The kinds in the order the class object lists them, with their codes.
    static const Cy_NamedConstant* Constants();

    Cy_ShowSIPType() = default;
    ~Cy_ShowSIPType() override;

    const char* GetTypeName() const override;
};
