// The contact arrays' type identity.
#include "lumdevice/Contacts/Cy_ContactArrays.h"

#define CY_CONTACT_ARRAY_TYPE(Class, name)                  \
    CY_IMPLEMENT_TYPE(Class, Cy_ObjectArrayObject, name)    \
    const char* Class::GetTypeName() const { return _TypeName(); }

CY_CONTACT_ARRAY_TYPE(Cy_ContactFieldArrayObject, "ContactFieldArray")
CY_CONTACT_ARRAY_TYPE(Cy_ContactAddressArrayObject, "ContactAddressArray")
CY_CONTACT_ARRAY_TYPE(Cy_ContactOrganizationArrayObject, "ContactOrganizationArray")
CY_CONTACT_ARRAY_TYPE(Cy_ContactPhotoArrayObject, "ContactPhotoArray")
CY_CONTACT_ARRAY_TYPE(Cy_ContactIMArrayObject, "ContactIMArray")

#undef CY_CONTACT_ARRAY_TYPE
