// The arrays a contact keeps its sub-records in ("ContactFieldArray",
// "ContactAddressArray", "ContactOrganizationArray", "ContactPhotoArray",
// "ContactIMArray"). Scripts meet them only as a contact's property values;
// they are object arrays of counted references, so they also answer as
// object arrays and arrays. The contacts of a query result come in a
// ContactArray, which the event info owns.
//
// A contact's array property never replaces its array: assigning a record
// of the element class appends it, anything else is ignored (AppendElement).
#pragma once

#include "lumdevice/Contacts/Cy_ContactAddress.h"
#include "lumdevice/Contacts/Cy_ContactField.h"
#include "lumdevice/Contacts/Cy_ContactIM.h"
#include "lumdevice/Contacts/Cy_ContactOrganization.h"
#include "lumdevice/Contacts/Cy_ContactPhoto.h"

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"

// The element class of an array lets AppendElement tell records apart.
template <class Element>
class Cy_ContactRecordArrayT : public Cy_ObjectArrayObject {
public:
    using ElementType = Element;

    // Appends the object value holds when it is an Element (shared, not
    // copied); true when appended.
    bool AppendElement(const Cy_Variant& value)
    {
        Cy_Object* object = value.Deref().ToObject();
        if (!object || !object->IsInstanceOf(Element::_TypeCode()))
            return false;
        return Add(Cy_ObjectPtr(object)) >= 0;
    }
};

class Cy_ContactFieldArrayObject : public Cy_ContactRecordArrayT<Cy_ContactField> {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
};

class Cy_ContactAddressArrayObject : public Cy_ContactRecordArrayT<Cy_ContactAddress> {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
};

class Cy_ContactOrganizationArrayObject : public Cy_ContactRecordArrayT<Cy_ContactOrganization> {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
};

class Cy_ContactPhotoArrayObject : public Cy_ContactRecordArrayT<Cy_ContactPhoto> {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
};

class Cy_ContactIMArrayObject : public Cy_ContactRecordArrayT<Cy_ContactIM> {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
};
