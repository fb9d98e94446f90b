// Cy_PlatformWnd: the hidden window of one platform global, where work
// started on other threads and steps that must leave their caller's stack
// come back to the UI thread as numbered engine messages.
#pragma once

#include "lumcore/WindowLib/Cy_Window.h"

class Cy_PlatformGlobal;

class Cy_PlatformWnd : public Cy_Window {
    CY_DECLARE_TYPE()
public:
    Cy_PlatformWnd() = default;
    const char* GetTypeName() const override;

    // The owning platform global; not counted (the global owns the window).
    Cy_PlatformGlobal* GetOwner() const { return m_owner; }
    void SetOwner(Cy_PlatformGlobal* owner) { m_owner = owner; }

    // Paints nothing.
    long OnPaint(Cy_Painter& painter) override;

private:
    Cy_PlatformGlobal* m_owner = nullptr;
};
