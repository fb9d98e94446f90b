// Cy_AsyncTyrseCommandControls: the list's class object and its lookups
// that answer every name.
#include "lumdevice/Push/Cy_AsyncTyrseCommandControls.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncTyrseCommandControls, Cy_ObjectArrayObject, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncTyrseCommandControls, Cy_ObjectArrayObject, std::span<const _MAP_OBJPROP_INFO>(),
                         std::span<const _MAP_OBJMETHOD_INFO>())

int32_t Cy_AsyncTyrseCommandControls::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    (void)Cy_ObjectArrayObject::GetProperty(name, out);
    return 0;
}

int32_t Cy_AsyncTyrseCommandControls::SetProperty(const Cy_XString&, const Cy_Variant&)
{
    return 0;
}
