// The small popup a window shows for a control's tooltip text: a layered
// sub-popup without scene content, created by its owner on first use and
// shown and hidden many times, kept on the monitor it is shown on. It
// draws its text straight into its back buffer, sized to the text.
#pragma once

#include "lumengine/graphics/font/Cy_VGFontInfo.h"
#include "lumengine/graphics/span/Cy_Colorref.h"
#include "lumengine/window/Cy_Window.h"
#include "lumv8base/text/Cy_XString.h"

namespace lumrt {

class Cy_TooltipWindow : public Cy_Window {
public:
    // WS_POPUP, layered, sub-popup.
    static constexpr unsigned long kStyle = 0x80001008;
    // The text's layout box is this wide; lines wrap inside it.
    static constexpr int kWrapWidth = 500;
    // Around the text on every side.
    static constexpr int kInset = 5;
    // ARGB 0xFFFFFFE1, the ground; the text is opaque black.
    static constexpr Cy_Colorref kGround = Cy_Colorref::FromPixel(0xFFFFFFE1u);
    static constexpr Cy_Colorref kInk = Cy_Colorref::FromPixel(0xFF000000u);

    // Cy_Window::Create with the owner's window as parent (none without an
    // owner) and drawing support; its result.
    int Create(int x, int y, int width, int height, Cy_Window* owner);
    // Stores the text; with a painter, sizes the window (at 0, 0) to the
    // text's extent and 5 pixels around it and draws it.
    void SetTooltipText(const Cy_XString& text);
    const Cy_XString& GetTooltipText() const { return m_text; }
    // "Verdana", 8 points, smoothed.
    static Cy_VGFontInfo TooltipFont();
    // Places the tooltip at (x, y), below the cursor unless type is 1, moved
    // inside the monitor that holds the point; the ShowWindow result.
    int ShowTooltip(int x, int y, int, int type);
    int HideTooltip();

    // The buffer follows the window's size at once, on this thread, and
    // the text is drawn into it again.
    int RequestResize(int32_t width, int32_t height) override;

private:
    void DrawTooltip();

    Cy_XString m_text;
    Cy_Rect m_extent{};  // the text's, from its top-left corner
};

}  // namespace lumrt
