// Cy_ContactIM: the script class "ContactIM", an instant-messaging address
// of a contact. A plain record that scripts fill; a contact holds its
// addresses in an array.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

class Cy_ContactIM : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT(Cy_ContactIM)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ContactIM() = default;
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }

    Cy_XString type;
    Cy_XString value;
    Cy_XString label;
    Cy_XString protocoltype;
    Cy_XString protocollabel;

private:
    Cy_ClassObjectBasePtr m_classObject;
};
