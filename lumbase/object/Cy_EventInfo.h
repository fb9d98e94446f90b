// Cy_EventInfo: the argument object of every event, and the base of the
// event-info classes other libraries derive (dataset, component, window
// message, mouse, XML error).
//
// The firing writes into the info's core (the first object, following the
// super-object chain from the info, that is a Cy_EventInfo):
//
//   eventid              the name of the event being fired; kept afterwards
//   fromobject           the sender's delegate object  } set for the pass
//   fromreferenceobject  the sender itself             } over script handlers,
//                                                        cleared at its end
//
// so an info does not keep its sender alive once the firing is over. Scripts
// may add variables to an info (a name that is present is refused); a variable
// added with flags keeps them in its attribute bytes (Cy_VariableScope_p.h),
// and one whose attribute byte has bit 2 set cannot be deleted.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_VariableScopeObject.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>

class Cy_EventInfo : public Cy_VariableScopeObject {
    CY_DECLARE_CLASS_OBJECT(Cy_EventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_EventInfo();
    ~Cy_EventInfo() override;

    const char* GetTypeName() const override;
    Cy_ClassObjectBase* GetClassObjectBase() const override;
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;

    // --- the operations event infos add, in their fixed order -----------------
    // The object into out; out untouched when there is none.
    virtual int32_t get_fromobject(Cy_Variant& out) const;
    virtual int32_t get_fromreferenceobject(Cy_Variant& out) const;
    // Derived infos fill their parameters here; the info itself.
    virtual Cy_EventInfo* SetParam();
    virtual int32_t ReservedMethod(int code, void* data, int size, void** out);

    // --- fields the firing writes ---------------------------------------------
    const Cy_XString& GetEventID() const { return m_eventId; }
    void SetEventID(const Cy_XString& id) { m_eventId = id; }
    Cy_Object* GetFromObject() const { return m_fromObject.Get(); }
    void SetFromObject(Cy_Object* object) { m_fromObject = object; }
    Cy_Object* GetFromReferenceObject() const { return m_fromReferenceObject.Get(); }
    void SetFromReferenceObject(Cy_Object* object) { m_fromReferenceObject = object; }

    // The core of info: info or the first object of its super-object chain
    // that is a Cy_EventInfo; null when there is none.
    static Cy_ObjectPtrT<Cy_EventInfo> FindCore(Cy_Object* info);

    // --- script members ---------------------------------------------------------
    // Placeholders for derived infos' rows: 0, nothing changed.
    int32_t get_reserved(Cy_Variant& out) const;
    int32_t set_reserved(const Cy_Variant& value);
    int32_t method_reserved(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    // eventid is bound to m_eventId.
    static const _MAP_OBJPROP_INFO kPropertyRows[];

protected:
    Cy_ClassObjectBasePtr m_classObject;
    Cy_XString m_eventId;
    // Kept for derived infos; released here and not used otherwise.
    Cy_XString m_text;
    // Kept for derived infos (the dataset library stores a veto firing's
    // outcome in the first); zero from construction to destruction here.
    int32_t m_words[2] = {0, 0};
    Cy_ObjectPtr m_fromObject;
    Cy_ObjectPtr m_fromReferenceObject;
    // Kept for derived infos; released here and not used otherwise.
    Cy_ObjectPtr m_extraObject;
};
