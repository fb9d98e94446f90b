// The script side of a hosted control's events: Cy_AxEventObject, the
// handler list of one named control event, a list of them, and
// Cy_AxEventInfoObject, what a script handler of a control event
// receives: "id", the event's name (renamable), and every argument of the
// event by its parameter name.
//
// The info shares the dispatcher's named-value array, so that what a
// handler assigns to a by-reference parameter is there for the dispatcher
// to write back to the control once the handlers have run.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>

class Cy_AxEventObject : public Cy_EventObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    // The event's name; "" when none is set.
    const char* GetName() const override;
    void SetName(const char* name) override;

private:
    Cy_XString m_eventName;
};

class Cy_AxEventObjectArrayObject : public Cy_ArrayObjectT<Cy_ObjectPtr, Cy_ObjectPtrArrayT<Cy_Object>> {
    CY_DECLARE_ARRAY_TYPE()
};

class Cy_AxEventInfoObject : public Cy_EventInfo {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    // Shares the list of variables (null: none) and keeps a copy of name.
    Cy_AxEventInfoObject(const Cy_XString& name, const Cy_VariableArray* variables);
    ~Cy_AxEventInfoObject() override;

    const char* GetTypeName() const override;
    const Cy_XString& GetEventName() const { return m_eventName; }

    int32_t get_id(Cy_Variant& out) const;
    int32_t set_id(const Cy_Variant& value);

private:
    Cy_XString m_eventName;
};
