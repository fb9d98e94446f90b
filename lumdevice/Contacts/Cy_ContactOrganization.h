// Cy_ContactOrganization: the script class "ContactOrganization", an
// organization a contact belongs to. A plain record that scripts fill; a
// contact holds its organizations in an array.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

class Cy_ContactOrganization : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT(Cy_ContactOrganization)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ContactOrganization() = default;
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }

    Cy_XString type;
    Cy_XString company;
    Cy_XString department;
    Cy_XString title;
    Cy_XString label;

private:
    Cy_ClassObjectBasePtr m_classObject;
};
