// Cy_VirtualKey: the script class "VirtualKey", which names the virtual-key
// codes of keys and mouse buttons, so that a form script compares a key
// code with VirtualKey.escape instead of the number 27.
//
// The names are read-only integer properties of the class object itself;
// no instance is needed to read them. An instance keeps only its name and
// has a constructor that refuses (-1), as every constant class does. The
// digits and letters have no names: their codes are their characters.
#pragma once

#include "lumbase/object/Cy_ConstantClass.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"

#include <cstddef>
#include <cstdint>

class Cy_VirtualKey : public Cy_ConstantClass<Cy_VirtualKey> {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    class Cy_VirtualKeyClassObject : public Cy_ConstantClassObject<Cy_VirtualKey, Cy_VirtualKeyClassObject> {
        CY_DECLARE_TYPE()
        CY_DECLARE_MEMBER_MAPS()
    public:
        Cy_VirtualKeyClassObject();
        const char* GetTypeName() const override;
    };
    // The singleton (null only when memory ran out at load).
    static Cy_VirtualKeyClassObject* GetClassObject();

    // The key names in the order the class object lists them, with their
    // codes.
    static constexpr size_t kKeyCount = 159;
    static const Cy_NamedConstant* Keys();
    static const Cy_NamedConstant* Constants() { return Keys(); }

    Cy_VirtualKey() = default;
    ~Cy_VirtualKey() override;

    const char* GetTypeName() const override;
};
