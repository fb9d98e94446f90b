// Cy_SysCommandEventInfo: the argument of "onsyscommand" of forms, frames
// and tab-frame pages. It carries the window system-command code of the
// message; scripts see the three commands they can act on by name. The
// event is fired so that a false answer suppresses the command.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"

#include <cstdint>

class Cy_SysCommandEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_SysCommandEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_SysCommandEventInfo() = default;
    ~Cy_SysCommandEventInfo() override;

    const char* GetTypeName() const override;

    int32_t GetCommand() const { return m_command; }
    void SetCommand(int32_t command) { m_command = command; }

    // "maximize", "minimize" or "restore"; no value for any other command.
    int32_t get_systemcommand(Cy_Variant& out) const;

private:
    int32_t m_command = 0;
};
