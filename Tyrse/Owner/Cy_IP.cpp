// The address list: parsing "iplist" and drawing the next server.
#include "Tyrse/Owner/Cy_IP.h"

CY_IMPLEMENT_TYPE(Cy_IP, Cy_Object, "IP")
CY_IMPLEMENT_TYPE(Cy_IPArrayObject, Cy_ObjectArrayObject, "IPArray")

Cy_IP* Cy_IPArrayObject::GetAddressAt(int32_t index) const
{
    return nullptr;
}

Cy_ObjectPtrT<Cy_IPArrayObject> Cy_IPArrayObject::Parse(const Cy_XString& text)
{
    return Cy_ObjectPtrT<Cy_IPArrayObject>(new Cy_IPArrayObject);
}

Cy_IP* Cy_IPArrayObject::PickNextAddress()
{
    return nullptr;
}

void Cy_IPArrayObject::ClearTriedMarks() {}
