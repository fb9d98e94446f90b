// The array object root every script array derives from: its count and its
// positions as the names a for-in loop walks.
#include "lumbase/object/Cy_ArrayObjectBase.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/value/Cy_Variant.h"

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
