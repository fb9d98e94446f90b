// Cy_ActivateEventInfo: the argument of "onactivate" and "ondeactivate" of
// forms, frames, divs and tabs; state is 1 for an activation and 0 for a
// deactivation, which scripts read as a boolean.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"

#include <cstdint>

class Cy_ActivateEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_ActivateEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ActivateEventInfo() = default;
    ~Cy_ActivateEventInfo() override;

    const char* GetTypeName() const override;

    int32_t GetState() const { return m_state; }
    void SetState(int32_t state) { m_state = state; }

    int32_t get_state(Cy_Variant& out) const;

private:
    int32_t m_state = 0;
};
