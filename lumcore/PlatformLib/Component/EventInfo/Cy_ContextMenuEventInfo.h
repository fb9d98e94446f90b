// Cy_ContextMenuEventInfo: the argument declared for "oncontextmenu" of
// components (the event tables name it "ContextEventInfo"). The engine
// neither fills nor fires it, and it adds nothing to the event info.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"

class Cy_ContextMenuEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_ContextMenuEventInfo)
public:
    Cy_ContextMenuEventInfo() = default;
    ~Cy_ContextMenuEventInfo() override;

    const char* GetTypeName() const override;
};
