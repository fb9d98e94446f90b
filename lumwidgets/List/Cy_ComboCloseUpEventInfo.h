// Cy_ComboCloseUpEventInfo: the argument of a combo's "oncloseup": the
// item change info of the row the combo held (pre) and the row the list
// closed on (post), and whether the close picked a row (isselect), which
// the combo itself always leaves at 0.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ComboCloseUpEventInfo : public Cy_ItemChangeEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_ComboCloseUpEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ComboCloseUpEventInfo() = default;

    int32_t get_isselect(Cy_Variant& out) const;
    // No row names it: scripts read isselect only.
    int32_t set_isselect(const Cy_Variant& value);
    int32_t GetIsSelect() const { return m_isselect; }

private:
    int32_t m_isselect = 0;
};
