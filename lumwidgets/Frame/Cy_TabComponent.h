// Cy_TabComponent: the form-like base of the Tab component, with the script
// methods and the placement rows a tab strip shares. It has no script name
// of its own and no class object; its keyword tables are exported for the
// tab frames and for other libraries.
#pragma once

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

// Where the tabs stand: top 0, left 1, right 2, bottom 3.
extern Cy_EnumInfo g_Enum_TabPosition;
// How a tab button's background image is cut: single 0, quad 1.
extern Cy_EnumInfo g_Enum_ButtonBackgroundImageMode;
// Which press changes the selected tab: down 0, up 1.
extern Cy_EnumInfo g_Enum_SelectChangeType;

class Cy_TabComponent : public Cy_FormBase {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override;
};
