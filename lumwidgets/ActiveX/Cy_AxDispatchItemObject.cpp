// The item object of indexed properties read one index at a time.
#include "lumwidgets/ActiveX/Cy_AxDispatchItemObject.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/ActiveX/Cy_AxDispatchWrap.h"

#include <cstdlib>

// Collects the indexes of a property one member access at a time and passes the call to the
// dispatch wrapper once enough are there. Reads and writes both go through NextIndex, which joins
// the indexes held with the one made from the member name. A read that is still short answers with
// a new item object and leaves this one unchanged, so a script can use the same partial item again
// with another index.
CY_IMPLEMENT_TYPE(Cy_AxDispatchItemObject, Cy_Object, "AxDispatchItemObject")

namespace {

constexpr int kPropertyMember = 0x11;

// Accepts an optional minus sign and then at least one decimal digit: "12" and "-3" pass, while
// "", "-", "+1" and "1.5" do not. The size of the number is not checked.
bool IsIntegerText(const char* name)
{
    if (!name || !*name)
        return false;
    const char* digits = name[0] == '-' ? name + 1 : name;
    if (!*digits)
        return false;
    for (; *digits; ++digits) {
        if (*digits < '0' || *digits > '9')
            return false;
    }
    return true;
}

}  // namespace

Cy_AxDispatchItemObject::Cy_AxDispatchItemObject(Cy_AxDispatchWrap* wrapper, const Cy_AxPropInfo* prop, int needed)
    : m_wrapper(wrapper), m_needed(needed)
{
    // GetProperty passes a null property when it makes the next item, and fills in the name and
    // parameters itself.
    if (prop) {
        m_property = prop->name;
        m_params = prop->indexParams;
    }
    if (wrapper && wrapper->GetEnumList())
        m_enums = *wrapper->GetEnumList();
}

Cy_AxDispatchItemObject::~Cy_AxDispatchItemObject() = default;

const char* Cy_AxDispatchItemObject::GetTypeName() const
{
    return _TypeName();
}

void Cy_AxDispatchItemObject::OnDestroy()
{
    // The counted wrapper is let go on destruction, before the base class finishes. Methods that
    // use it test for null.
    m_wrapper.Reset(nullptr);
    Cy_Object::OnDestroy();
}

int Cy_AxDispatchItemObject::ConvToString(Cy_XString& out) const
{
    return m_wrapper ? m_wrapper->ConvToString(out) : Cy_Object::ConvToString(out);
}

void Cy_AxDispatchItemObject::AddIndex(const Cy_Variant& index)
{
    (void)m_indexes.Add(index);
}

int Cy_AxDispatchItemObject::GetIndexCount() const
{
    return m_indexes.Get() ? m_indexes.Get()->GetCount() : 0;
}

bool Cy_AxDispatchItemObject::NextIndex(const Cy_XString& name, Cy_VariantArray& indexes) const
{
    const auto* wrapper = static_cast<const Cy_AxDispatchWrap*>(m_wrapper.Get());
    // The count held is also the position of the parameter to fill next. With two needed and one
    // held, the name is converted as parameter 1, the second.
    const int held = GetIndexCount();
    if (!wrapper || held >= m_needed || !m_params)
        return false;
    Cy_Variant index;
    // The conversion comes before anything is added, so a name that does not fit leaves the
    // caller's array untouched.
    if (!wrapper->IndexFromName(name.GetString(), m_params->GetParamAt(held), index))
        return false;
    for (int i = 0; i < held; ++i) {
        if (indexes.Add(m_indexes.GetAt(i)) < 0)
            return false;
    }
    return indexes.Add(index) >= 0;
}

int Cy_AxDispatchItemObject::GetObjectByName(const Cy_XString& name, Cy_Variant*, _InvokeFuncInfo& info,
                                             CY_OBJECT_RELATION) const
{
    info.any = nullptr;
    if (!m_wrapper || !IsIntegerText(name.GetString()) || GetIndexCount() >= m_needed)
        return -1;
    return kPropertyMember;
}

int32_t Cy_AxDispatchItemObject::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    Cy_VariantArray indexes;
    if (!NextIndex(name, indexes))
        return -1;
    auto* wrapper = static_cast<Cy_AxDispatchWrap*>(m_wrapper.Get());
    // Counts the index from the name as well. With three needed and 1 held, the name "2" gives a
    // new item holding 1 and 2, and "3" on that item reads the property with all three.
    if (GetIndexCount() + 1 == m_needed)
        return wrapper->GetPropertyByName(m_property.GetString(), &indexes, m_needed, out);
    Cy_AxDispatchItemObject* next = new Cy_AxDispatchItemObject(wrapper, nullptr, m_needed);
    if (!next)
        return -1;
    next->m_property = m_property;
    next->m_params = m_params;
    // The joined list is handed over whole, so the new item already holds the indexes of this one
    // in their order.
    next->m_indexes = indexes;
    out.SetObject(next, 0);
    return 0;
}

int32_t Cy_AxDispatchItemObject::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    Cy_VariantArray indexes;
    if (!NextIndex(name, indexes))
        return -1;
    return static_cast<Cy_AxDispatchWrap*>(m_wrapper.Get())
        ->SetPropertyByName(m_property.GetString(), &indexes, m_needed, value);
}
