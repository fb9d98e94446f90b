// Cy_InitEventInfo: the argument of a form's "oninit". It carries nothing of
// its own; handlers see the properties every event info has.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"

class Cy_InitEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_InitEventInfo)
public:
    Cy_InitEventInfo() = default;
    ~Cy_InitEventInfo() override;

    const char* GetTypeName() const override;
};
