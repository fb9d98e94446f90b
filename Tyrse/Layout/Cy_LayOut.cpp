// The message layouts and their reader.
#include "Tyrse/Layout/Cy_LayOut.h"

CY_IMPLEMENT_TYPE(Cy_Field, Cy_Object, "Field")
CY_IMPLEMENT_TYPE(Cy_FieldArrayObject, Cy_ObjectArrayObject, "FieldArray")
CY_IMPLEMENT_TYPE(Cy_LayOut, Cy_Object, "LayOut")
CY_IMPLEMENT_TYPE(Cy_LayOutArrayObject, Cy_ObjectArrayObject, "LayOutArray")

void Cy_Field::Set(const Cy_Field& other) {}

Cy_Field* Cy_FieldArrayObject::GetFieldAt(int32_t index) const
{
    return nullptr;
}

Cy_LayOut* Cy_LayOutArrayObject::GetLayoutAt(int32_t index) const
{
    return nullptr;
}

int32_t LoadLayoutXml(const char* text, size_t length, Cy_LayOutArrayObjectPtr& list)
{
    return -1;
}

int32_t FindLayout(const Cy_LayOutArrayObject* list, const Cy_XString& name)
{
    return -1;
}

int32_t FirstKeyField(const Cy_FieldArrayObject* fields)
{
    return -1;
}
