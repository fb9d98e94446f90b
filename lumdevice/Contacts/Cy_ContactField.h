// Cy_ContactField: the script class "ContactField", a typed value of a
// contact: one phone number, e-mail address, category or URL. A plain
// record that scripts fill; a contact holds its fields in arrays.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

class Cy_ContactField : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT(Cy_ContactField)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ContactField() = default;
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }

    Cy_XString type;
    Cy_XString value;
    Cy_XString label;

private:
    Cy_ClassObjectBasePtr m_classObject;
};
