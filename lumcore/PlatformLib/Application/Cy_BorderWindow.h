// Cy_BorderWindow: the outline a frame shows while it is moved or sized
// when the application's "framemovetype" is "border". The application
// object makes the one window the first time that setting becomes
// "border" and keeps it for its own life; the frame code fetches it, sets
// the outline rectangle, places the window over it and shows it top-most
// without activating it, or hides it.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

class Cy_BorderWindow : public Cy_Window {
public:
    Cy_BorderWindow() = default;

    // Argument 0 must be a platform global with a platform window: the
    // outline becomes a pop-up window owned by that window. 0, or -1 when
    // the argument is missing or the window could not be made.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override { return 0; }
    void Destroy() override;
    // The outline takes no messages of its own.
    int32_t ProcessMessageMap(void* record, int& handled) override;
    // Draws the outline, clipped to the rectangle and the bounds, as a
    // thick translucent dark frame around the whole window.
    int32_t OnPaint(Cy_Painter& painter) override;

    // The outline in screen coordinates.
    void SetBorderRect(const Cy_Rect& rect) { m_borderRect = rect; }
    const Cy_Rect& GetBorderRect() const { return m_borderRect; }
    // Where the outline may show, in screen coordinates (the client area
    // of the frame that holds the dragged one); empty for anywhere.
    void SetBoundsRect(const Cy_Rect& rect) { m_boundsRect = rect; }
    const Cy_Rect& GetBoundsRect() const { return m_boundsRect; }

private:
    Cy_Rect m_borderRect;
    Cy_Rect m_boundsRect;
};
