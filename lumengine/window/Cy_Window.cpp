// The window's invalidation and its engine messages. An engine message is
// a heap record posted under one registered message number (wParam the
// engine code, lParam the record), so any thread can post it and the
// window's thread takes it over.
#include "lumengine/window/Cy_Window.h"

#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/painter/Cy_PainterFlat.h"
#include "platform/window/WinUser.h"

#include <new>

namespace lumrt {

Cy_Window::~Cy_Window()
{
    delete painter;
    painter = nullptr;
    backBuffer.Finalize();
}

int Cy_Window::Invalidate(const Cy_Rect& r)
{
    const RECT rect{r.left, r.top, r.right, r.bottom};
    return InvalidateRect(hwnd, &rect, FALSE) ? 0 : -1;
}

UINT Cy_Window::EngineMessageId()
{
    static const UINT id = RegisterWindowMessageW(u"LumRuntimeEngineMessage");
    return id;
}

int Cy_Window::PostWindowMessage(int32_t code, const Cy_WndMsgParam& first, const Cy_WndMsgParam& second,
                                 Cy_SingleEvent* event)
{
    auto* message = new (std::nothrow) Cy_WndEngineMessage{code, first, second, event};
    if (!message)
        return -1;
    if (!PostMessageW(hwnd, EngineMessageId(), WPARAM(code), reinterpret_cast<LPARAM>(message))) {
        delete message;
        return -1;
    }
    return 0;
}

Cy_WndEngineMessage* Cy_Window::TakeEngineMessage(LPARAM lParam)
{
    return reinterpret_cast<Cy_WndEngineMessage*>(lParam);
}

int CyPainterPostRendered(Cy_Painter*, Cy_Window* w, const Cy_Rect& r)
{
    if (!w)
        return 0;
    w->Invalidate(r);
    w->PostWindowMessage(Cy_Window::kMsgRendered, Cy_WndMsgParam::Integer(0), Cy_WndMsgParam::Integer(0), nullptr);
    return 0;
}

}  // namespace lumrt
