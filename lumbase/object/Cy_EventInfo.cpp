// The event info: its class object, script members and variables.
#include "lumbase/object/Cy_EventInfo.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/value/Cy_Variant.h"
#include "object/Cy_EventRows_p.h"

// Carries the data of one firing to its handlers and exposes it to scripts as properties. The
// firing code finds the part to write with FindCore and sets the event name and the two sender
// objects through the inline setters, and scripts read them through the rows below. The object
// getters answer CY_OK even when there is nothing to give, so a caller has to look at the value
// and not at the code.
constexpr _MAP_OBJPROP_INFO Cy_EventInfo::kPropertyRows[] = {
    lum::eventrows::MemberPropRow<&Cy_EventInfo::m_eventId>("eventid", 0, 6),
    lum::eventrows::PropRow<&Cy_EventInfo::get_fromobject>("fromobject", CY_PROPFLAG_READONLY, 100),
    lum::eventrows::PropRow<&Cy_EventInfo::get_fromreferenceobject>("fromreferenceobject", CY_PROPFLAG_READONLY,
                                                                    100),
};

namespace {

// Enumeration passes over variables without a name and, when only visible
// names are asked for, over property rows with access or 0x80 flags.
constexpr Cy_VariableScopeRules kEventInfoScope = {
    .unknownSetFallsThrough = true,
    .addReplaces = false,
    .deleteAndEnumerate = true,
    .hiddenPropertyFlags = CY_PROPFLAG_ACCESS_1 | CY_PROPFLAG_ACCESS_2 | 0x80u,
    .hiddenVariableAttrib = 0,
    .skipUnnamedVariables = true,
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_EventInfo, Cy_Object, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_EventInfo, Cy_Object, kPropertyRows, {})

Cy_EventInfo::Cy_EventInfo() : Cy_VariableScopeObject(kEventInfoScope) {}

Cy_EventInfo::~Cy_EventInfo()
{
    m_words[0] = m_words[1] = 0;
    m_extraObject.Release();
    m_fromReferenceObject.Release();
    m_fromObject.Release();
    m_variables.Release();
    m_text.Release();
    m_eventId.Release();
    m_classObject.Release();
}

const char* Cy_EventInfo::GetTypeName() const
{
    return _TypeName();
}

Cy_ClassObjectBase* Cy_EventInfo::GetClassObjectBase() const
{
    return m_classObject.Get();
}

void Cy_EventInfo::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    // The const is cast away because the member is a counted pointer to a non-const class object.
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

int32_t Cy_EventInfo::get_fromobject(Cy_Variant& out) const
{
    // With no object set, out keeps what the caller had in it, so callers should pass a fresh
    // value.
    if (m_fromObject)
        out.SetObject(m_fromObject.Get(), 0);
    return CY_OK;
}

int32_t Cy_EventInfo::get_fromreferenceobject(Cy_Variant& out) const
{
    if (m_fromReferenceObject)
        out.SetObject(m_fromReferenceObject.Get(), 0);
    return CY_OK;
}

Cy_EventInfo* Cy_EventInfo::SetParam()
{
    return this;
}

int32_t Cy_EventInfo::ReservedMethod(int, void*, int, void**)
{
    return CY_OK;
}

Cy_ObjectPtrT<Cy_EventInfo> Cy_EventInfo::FindCore(Cy_Object* info)
{
    // Each object visited is held while it is looked at; a chain that loops
    // back ends the search.
    Cy_ObjectPtr current(info);
    // An object that is its own super object stops the search at once. A longer loop, such as A to
    // B and back to A, is not recognised as such: it uses up the 1024 steps and then gives the
    // empty answer, as does a chain whose first event info lies deeper than that.
    for (int steps = 0; current && steps < 1024; ++steps) {
        if (current->IsInstanceOf(Cy_EventInfo::_TypeCode()))
            return Cy_ObjectPtrT<Cy_EventInfo>(static_cast<Cy_EventInfo*>(current.Get()));
        Cy_Object* super = current->GetSuperObject();
        if (super == current.Get())
            break;
        current = super;
    }
    return {};
}

int32_t Cy_EventInfo::get_reserved(Cy_Variant&) const { return CY_OK; }
int32_t Cy_EventInfo::set_reserved(const Cy_Variant&) { return CY_OK; }
int32_t Cy_EventInfo::method_reserved(const Cy_Variant*, int, Cy_Variant&) { return CY_OK; }
