// Cy_CoverForm: the form a frame lays over its contents while a modal
// dialog of that frame is open. It is not in the class table and has no
// class object: the frames make it themselves. Its type name is
// "CoverForm". The members come with the class's behaviour.
#pragma once

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

class Cy_CoverForm : public Cy_FormBase {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override;
};
