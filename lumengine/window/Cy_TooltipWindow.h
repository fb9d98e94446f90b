// The small popup a window shows for a control's tooltip text: a layered
// sub-popup without scene content, created by its owner on first use and
// shown and hidden many times, kept on the monitor it is shown on.
#pragma once

#include "lumengine/window/Cy_Window.h"
#include "lumv8base/text/Cy_XString.h"

namespace lumrt {

class Cy_TooltipWindow : public Cy_Window {
public:
    // WS_POPUP, layered, sub-popup.
    static constexpr unsigned long kStyle = 0x80001008;

    // Cy_Window::Create with the owner's window as parent (none without an
    // owner) and drawing support; its result.
    int Create(int x, int y, int width, int height, Cy_Window* owner);
    void SetTooltipText(const Cy_XString& text) { m_text = text; }
    const Cy_XString& GetTooltipText() const { return m_text; }
    // Places the tooltip at (x, y), below the cursor unless type is 1, moved
    // inside the monitor that holds the point; the ShowWindow result.
    int ShowTooltip(int x, int y, int, int type);
    int HideTooltip();

private:
    Cy_XString m_text;
};

}  // namespace lumrt
