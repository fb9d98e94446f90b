// Cy_AsyncTyrseCommandControls: the script class "TyrseCommandControls",
// the push shell's list of command controls.
//
// An object array of counted Cy_AsyncTyrseCommandControl items. Like a
// parameter list, it answers every name: reading a name it does not hold
// gives the array's own answer and still succeeds, and writing any name
// succeeds and stores nothing (the shell has no commands to keep).
#pragma once

#include "lumdevice/EventInfo/Cy_AsyncTyrseCommandControl.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>

class Cy_AsyncTyrseCommandControls : public Cy_ObjectArrayObject {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncTyrseCommandControls)
    CY_DECLARE_MEMBER_MAPS()
public:
    using ElementType = Cy_AsyncTyrseCommandControl;

    Cy_AsyncTyrseCommandControls() = default;
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }

    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;

private:
    Cy_ClassObjectBasePtr m_classObject;
};
