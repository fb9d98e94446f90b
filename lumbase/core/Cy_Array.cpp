// The out-of-line parts of the containers: the untyped-pointer null element
// and the array object root every script array derives from.
#include "Cy_Array.h"

#include "Cy_ResultCodes.h"

void* const Cy_TraitT<void*>::_CyNullPVOID = nullptr;

CY_IMPLEMENT_TYPE(Cy_ArrayObject, Cy_Object, "ArrayBase")

const char* Cy_ArrayObject::GetTypeName() const
{
    return _TypeName();
}

int Cy_ArrayObject::GetNextEnumerable(int index, Cy_XString& name, int) const
{
    if (index >= -1 && index < GetCount() - 1) {
        name = Cy_XString::FromInteger(index + 1);
        return index + 1;
    }
    name.Release();
    return -2;
}

int Cy_ArrayObject::IsArrayObject() const
{
    return 1;
}

int32_t Cy_ArrayObject::method_get_item(const Cy_Variant*, int, Cy_Variant&)
{
    return CY_NO_VARIABLE;
}

int32_t Cy_ArrayObject::method_set_item(const Cy_Variant*, int, Cy_Variant&)
{
    return CY_NO_VARIABLE;
}

int Cy_ArrayObject::GetCount() const
{
    return 0;
}

int32_t Cy_ArrayObject::get_length(Cy_Variant& out) const
{
    out.Set(static_cast<int32_t>(GetCount()));
    return CY_OK;
}
