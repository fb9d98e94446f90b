// Cy_CloseEventInfo: the argument of "onbeforeclose" and "onclose" of forms
// and frames (and of the main frame's "onactivateapp"). The closing code
// names the object on whose behalf the close is reported, its owner: a
// form's owner frame, or the form itself when it has none. While an owner is
// set, handlers see it, not the firing object, as fromobject and
// fromreferenceobject; an info without one (made by script) shows what the
// firing stamped.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"

#include <cstdint>

class Cy_CloseEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_CloseEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_CloseEventInfo() = default;
    ~Cy_CloseEventInfo() override;

    const char* GetTypeName() const override;

    Cy_Object* GetOwner() const { return m_owner.Get(); }
    void SetOwner(Cy_Object* owner) { m_owner = owner; }

    // The owner's delegate object / the owner itself, when an owner is set.
    int32_t get_fromobject(Cy_Variant& out) const override;
    int32_t get_fromreferenceobject(Cy_Variant& out) const override;

private:
    Cy_ObjectPtr m_owner;
};
