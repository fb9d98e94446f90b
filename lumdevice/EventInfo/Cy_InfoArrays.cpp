// The infos' object arrays: type identity only; the elements' rules are the
// object array's.
#include "lumdevice/EventInfo/Cy_InfoArrays.h"

CY_IMPLEMENT_TYPE(Cy_ContactArrayObject, Cy_ObjectArrayObject, "ContactArray")
const char* Cy_ContactArrayObject::GetTypeName() const
{
    return _TypeName();
}

CY_IMPLEMENT_TYPE(Cy_SmsMessageArrayObject, Cy_ObjectArrayObject, "SmsMessageArray")
const char* Cy_SmsMessageArrayObject::GetTypeName() const
{
    return _TypeName();
}
