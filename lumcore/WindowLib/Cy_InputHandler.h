// Cy_InputHandler: a window's keyboard and IME filter. Every engine window
// makes one at creation and offers it each converted message before the
// canvas tree sees it. This is the least of it: it serves its window and
// consumes nothing, so keys and characters reach the focused canvas as
// converted; the IME handling builds on it.
#pragma once

#include "lumcore/WindowLib/Cy_WindowMessage.h"
#include "lumbase/object/Cy_Object.h"

class Cy_Canvas;
class Cy_Window;

class Cy_InputHandler : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_InputHandler() = default;
    const char* GetTypeName() const override;
    void OnDestroy() override { m_window = nullptr; }

    using Cy_Object::Init;
    void Init(Cy_Window* window) { m_window = window; }
    void Init(Cy_Canvas* canvas) { m_canvas = canvas; }
    Cy_Window* GetWindow() const { return m_window; }
    // 1: the window goes on with its dispatch; 0: the handler consumed the
    // message.
    virtual int IsInputMessage(HWND hwnd, CY_WINDOW_MESSAGE_ARGUMENT* record);
    virtual long ReservedMethod(int, void*, int, void**) { return 0; }

private:
    Cy_Window* m_window = nullptr;
    Cy_Canvas* m_canvas = nullptr;
};
