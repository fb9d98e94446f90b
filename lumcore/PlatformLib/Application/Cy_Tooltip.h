// Cy_Tooltip: the popup that shows a component's tooltip text. The
// application object owns one, named "tooltip", and drives it through
// SetTooltipComp, SetTooltipText, FitToText or FitToRect, Show and Hide.
//
// This is the tooltip as the application object needs it until the popup
// tooltip of the component library is built: it keeps its place, size,
// text and shown state and measures its text with a fixed cell of 7 by 14
// pixels plus the default padding and margin of 2 on each side, but opens
// no window and draws nothing.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Geometry/Cy_Point.h"
#include "lumcore/PlatformLib/Geometry/Cy_Rect.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_Tooltip : public Cy_Component {
    CY_DECLARE_TYPE()
public:
    Cy_Tooltip() = default;
    ~Cy_Tooltip() override;

    const char* GetTypeName() const override;

    // The component whose tooltip is shown; never counted.
    int32_t SetTooltipComp(Cy_Component* component);
    Cy_Component* GetTooltipComp() const { return m_component; }
    int32_t SetTooltipText(const Cy_XString& text);
    const Cy_XString& GetTooltipText() const { return m_text; }
    // The form whose style the tooltip follows; not counted.
    void SetStyleForm(Cy_Object* form) { m_styleForm = form; }
    Cy_Object* GetStyleForm() const { return m_styleForm; }

    // The size the text needs on one line, as (0, 0, width, height).
    Cy_Rect GetTooltipRect(const Cy_XString& text) const;
    // Takes the one-line size; with keepWidth the current width stays. 0.
    int32_t FitToText(int keepWidth);
    // Sizes the tooltip for a target rectangle (a grid cell): it starts at
    // the target's top-left, which is written into position. 0.
    int32_t FitToRect(const Cy_Rect& target, Cy_Point& position, int flags);
    // Shows at a screen point. 0.
    int32_t Show(int x, int y);
    // Hides when shown. 0.
    int32_t Hide();
    int IsShow() const { return m_shown; }
    // Where the tooltip is (or was last) shown, in screen coordinates.
    Cy_Rect GetPopupRect() const;

private:
    Cy_Component* m_component = nullptr;
    Cy_Object* m_styleForm = nullptr;
    Cy_XString m_text;
    Cy_Point m_position;
    int32_t m_width = 0;
    int32_t m_height = 0;
    int m_shown = 0;
};
