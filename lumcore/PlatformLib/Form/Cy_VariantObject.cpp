// The value wrapper of named values held elsewhere.
#include "lumcore/PlatformLib/Form/Cy_VariantObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/value/Cy_Variant.h"

CY_IMPLEMENT_TYPE(Cy_VariantObject, Cy_Object, "Variant")

Cy_VariantObject::Cy_VariantObject(const Cy_XString& name, Cy_Object* holder, int shared)
    : m_name(name), m_holder(holder), m_shared(shared ? 1 : 0)
{
}

Cy_VariantObject::Cy_VariantObject(const Cy_XString& name, const Cy_Variant& value, int shared)
    : m_name(name), m_shared(shared ? 1 : 0), m_ownsValue(true), m_value(value)
{
}

Cy_VariantObject::~Cy_VariantObject() = default;

const char* Cy_VariantObject::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_VariantObject::GetValue(Cy_Variant& out) const
{
    out = Cy_Variant();
    if (m_ownsValue) {
        out = m_value;
        return CY_OK;
    }
    if (!m_holder)
        return CY_NOT_FOUND;
    const int32_t result = m_holder->GetVariable(m_name, out, 0);
    if (result < 0)
        out = Cy_Variant();
    return result < 0 ? result : CY_OK;
}

int32_t Cy_VariantObject::SetValue(const Cy_Variant& value)
{
    if (m_ownsValue) {
        m_value = value;
        return CY_OK;
    }
    if (!m_holder)
        return CY_NOT_FOUND;
    const int32_t result = m_holder->SetVariable(m_name, value);
    return result < 0 ? result : CY_OK;
}

int32_t Cy_VariantObject::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    if (name == "value") {
        (void)GetValue(out);
        return CY_OK;
    }
    return Cy_Object::GetProperty(name, out);
}

int32_t Cy_VariantObject::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    if (name == "value")
        return SetValue(value);
    return Cy_Object::SetProperty(name, value);
}
