// The callback arguments of changed rows.
#include "Tyrse/Binding/Cy_CallBackArgObj.h"

CY_IMPLEMENT_TYPE(Cy_CallBackArgObj, Cy_Object, "CallBackArg")
CY_IMPLEMENT_TYPE(Cy_CallBackArgObjArrayObject, Cy_ObjectArrayObject, "CallBackArgObjArray")
CY_IMPLEMENT_MEMBER_MAPS(Cy_CallBackArgObj, Cy_Object, std::span<const _MAP_OBJPROP_INFO>(),
                         std::span<const _MAP_OBJMETHOD_INFO>())

void Cy_CallBackArgObj::AddChangedColumn(const Cy_XString& column) {}

int32_t Cy_CallBackArgObj::FindChangedColumn(const Cy_XString& column) const
{
    return -1;
}

int32_t Cy_CallBackArgObj::get_name(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_CallBackArgObj::set_name(const Cy_Variant& value)
{
    return 0;
}

int32_t Cy_CallBackArgObj::get_changecol(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_CallBackArgObj::get_row(Cy_Variant& out) const
{
    return 0;
}

Cy_CallBackArgObj* Cy_CallBackArgObjArrayObject::GetArgAt(int32_t index) const
{
    return nullptr;
}

Cy_CallBackArgObj* Cy_CallBackArgObjArrayObject::FindRow(int32_t row) const
{
    return nullptr;
}
