// The event infos the application object fires with: Cy_ExitEventInfo, the
// argument of "onbeforeexit" and "onexit", and Cy_DuplicateExcutionEventInfo,
// the argument of "onduplicateexcution", fired when a second start of the
// application asks this one to come to the front. "arguments" then holds
// the global values the second start handed over, one named value object
// each.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>

class Cy_ExitEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_ExitEventInfo)
public:
    Cy_ExitEventInfo() = default;
    ~Cy_ExitEventInfo() override;

    const char* GetTypeName() const override;
};

class Cy_DuplicateExcutionEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_DuplicateExcutionEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_DuplicateExcutionEventInfo() = default;
    ~Cy_DuplicateExcutionEventInfo() override;

    const char* GetTypeName() const override;

    Cy_ObjectArray& GetArguments() { return m_arguments; }
    // The arguments array, or nothing while it is empty and unmade.
    int32_t get_arguments(Cy_Variant& out) const;

private:
    Cy_ObjectArray m_arguments;
};
