// Cy_InputHandler: a window's keyboard and IME filter. Every engine window
// makes one when it creates its system window and offers it each converted
// message before the canvas tree sees it. Here typed characters and the
// IME's messages become the engine's character messages to the focused
// component:
//   2052 (character change) asks the component what to do with a typed
//        character, a composition update or a result; its reply accepts
//        (above 0), rejects (0: the IME goes back to what it last accepted)
//        or cancels (below 0: the composition is dropped);
//   2051 (character) delivers each UTF-16 unit of committed text;
//   2053 ends a Hanja conversion.
// Focus messages apply the IME policy of the canvases involved, and the
// handler gives its window the application's shared IME context.
#pragma once

#include "lumcore/PlatformLib/Input/Cy_InputController.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumbase/object/Cy_Object.h"

class Cy_Canvas;
class Cy_Window;

class Cy_InputHandler : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_InputHandler();
    ~Cy_InputHandler() override;
    const char* GetTypeName() const override;
    // Gives the window its default IME context back and lets the shared
    // context go; the handler serves no window afterwards.
    void OnDestroy() override;

    using Cy_Object::Init;
    // Serves the window and gives it the application's shared IME context.
    void Init(Cy_Window* window);
    void Init(Cy_Canvas* canvas) { m_canvas = canvas; }
    Cy_Window* GetWindow() const { return m_window; }
    Cy_InputController* GetController() const { return m_controller.Get(); }
    // The result of the last Hanja key.
    int32_t GetHanjaFlag() const { return m_hanja; }

    // 1: the window goes on with its dispatch; 0: the handler consumed the
    // message.
    virtual int IsInputMessage(HWND hwnd, CY_WINDOW_MESSAGE_ARGUMENT* record);
    virtual int32_t ReservedMethod(int, void*, int, void**) { return 0; }

private:
    int OnImeNotify(HWND hwnd, CY_WINDOW_MESSAGE_ARGUMENT* record);
    void OnTypedChar(CY_WINDOW_MESSAGE_ARGUMENT* record);
    void OnComposition(HWND hwnd, CY_WINDOW_MESSAGE_ARGUMENT* record);
    // Whether the IME was switched to a native mode while the engine holds
    // a Korean IME off.
    bool IsHeldOffImeSwitchedOn(HWND hwnd);

    Cy_Window* m_window = nullptr;
    Cy_Canvas* m_canvas = nullptr;
    int32_t m_hanja = 0;
    Cy_ObjectPtrT<Cy_InputController> m_controller;
};
