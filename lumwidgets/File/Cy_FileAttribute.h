// Cy_FileAttribute: the attributes of one file as a script object, what a
// VirtualFile's attribute query answers. It has no script name of its own
// and no class object; its members come with the class's behaviour.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_FileAttribute : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override;
};
