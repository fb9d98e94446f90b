// Cy_LayoutChangeEventInfo: the argument of "canlayoutchange" and
// "onlayoutchanged" of forms, frames and tab components: the names and
// sizes of the layout being left and of the one being applied, as texts. A
// false answer to "canlayoutchange" keeps the current layout.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_LayoutChangeEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_LayoutChangeEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_LayoutChangeEventInfo() = default;
    ~Cy_LayoutChangeEventInfo() override;

    const char* GetTypeName() const override;

    Cy_XString oldLayout;
    Cy_XString newLayout;
    Cy_XString oldLayoutWidth;
    Cy_XString oldLayoutHeight;
    Cy_XString newLayoutWidth;
    Cy_XString newLayoutHeight;
};
