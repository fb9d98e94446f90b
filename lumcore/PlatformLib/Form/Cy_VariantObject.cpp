// The "Variant" script object of global variables with plain values.
#include "lumcore/PlatformLib/Form/Cy_VariantObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/value/Cy_Variant.h"

#include <array>

CY_IMPLEMENT_TYPE(Cy_VariantObject, Cy_Object, "Variant")

namespace {

// Property rows: read/write, level 1, group 8.
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO Row(const char* name, int32_t typeCode, uint32_t flags, const char* help)
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, -1, flags, help, "", 8);
    row.info.designFlag = 1;
    row.info.typeCode = typeCode;
    return row;
}

const auto kPropertyRows = std::to_array<_MAP_OBJPROP_INFO>({
    Row<&Cy_VariantObject::get_name, &Cy_VariantObject::set_name>("name", 6, 0x20, "id Property"),
    Row<&Cy_VariantObject::get_value, &Cy_VariantObject::set_value>("value", 5, 0x20, "value Property"),
    Row<&Cy_VariantObject::get_initval, &Cy_VariantObject::set_initval>("initval", 1, 0x0, "initval Property"),
    Row<&Cy_VariantObject::get_usecookie, &Cy_VariantObject::set_usecookie>("usecookie", 2, 0x200,
                                                                            "usecookie Property"),
});

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_VariantObject, Cy_Object, kPropertyRows, {})

Cy_VariantObject::Cy_VariantObject(const Cy_XString& name, Cy_Object* holder, int shared)
    : m_name(name), m_variable(name), m_holder(holder), m_shared(shared ? 1 : 0)
{
}

Cy_VariantObject::Cy_VariantObject(const Cy_XString& name, const Cy_Variant& value, int shared)
    : m_name(name), m_variable(name), m_shared(shared ? 1 : 0), m_ownsValue(true), m_value(value)
{
}

Cy_VariantObject::~Cy_VariantObject() = default;

const char* Cy_VariantObject::GetTypeName() const
{
    return _TypeName();
}

int Cy_VariantObject::HasValue() const
{
    if (m_ownsValue)
        return 1;
    Cy_Variant probe;
    return m_holder && m_holder->GetVariable(m_variable, probe, 0) >= 0 ? 1 : 0;
}

int32_t Cy_VariantObject::GetValue(Cy_Variant& out) const
{
    out = Cy_Variant();
    if (m_ownsValue) {
        out = m_value;
        return CY_OK;
    }
    if (!m_holder)
        return CY_OK;
    const int32_t result = m_holder->GetVariable(m_variable, out, 0);
    if (result < 0)
        out = Cy_Variant();
    return result < 0 ? result : CY_OK;
}

int32_t Cy_VariantObject::SetValue(const Cy_Variant& value)
{
    if (m_holder) {
        const int32_t result = m_holder->SetVariable(m_variable, value);
        return result < 0 ? result : CY_OK;
    }
    m_ownsValue = true;
    m_value = value;
    return CY_OK;
}

// --- script properties -------------------------------------------------------------

int32_t Cy_VariantObject::get_name(Cy_Variant& out) const
{
    out.Set(Cy_XString(GetName()));
    return CY_OK;
}

int32_t Cy_VariantObject::set_name(const Cy_Variant& value)
{
    SetName(value.Deref().ToString().GetString());
    return CY_OK;
}

int32_t Cy_VariantObject::get_value(Cy_Variant& out) const
{
    (void)GetValue(out);
    return CY_OK;
}

int32_t Cy_VariantObject::set_value(const Cy_Variant& value)
{
    (void)SetValue(value.Deref());
    return CY_OK;
}

int32_t Cy_VariantObject::get_initval(Cy_Variant& out) const
{
    if (!HasValue())
        return CY_OK;
    Cy_Variant value;
    (void)GetValue(value);
    out.Set(value.Deref().ToString());
    return CY_OK;
}

int32_t Cy_VariantObject::set_initval(const Cy_Variant& value)
{
    (void)SetValue(Cy_Variant(value.Deref().ToString()));
    return CY_OK;
}

int32_t Cy_VariantObject::get_usecookie(Cy_Variant& out) const
{
    out.SetBoolean(m_shared);
    return CY_OK;
}

int32_t Cy_VariantObject::set_usecookie(const Cy_Variant& value)
{
    m_shared = value.Deref().ToBoolean() ? 1 : 0;
    return CY_OK;
}
