// The frame-move outline window.
#include "lumcore/PlatformLib/Application/Cy_BorderWindow.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/window/WinUser.h"

namespace {

// A pop-up (WS_POPUP) drawn layered.
constexpr DWORD kOutlineFlags = 0x80001000u;
constexpr int kOutlineWidth = 7;
constexpr Cy_Colorref kOutlineColor{30, 30, 30, 200};

}  // namespace

int32_t Cy_BorderWindow::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    Cy_Object* object = args && argc > 0 ? args[0].ToObject() : nullptr;
    if (!object || !object->IsInstanceOf("PlatformGlobal"))
        return -1;
    Cy_PlatformWnd* owner = static_cast<Cy_PlatformGlobal*>(object)->GetPlatformWnd();
    if (!owner || !owner->GetWindowHandle())
        return -1;
    if (!Create(kOutlineFlags, 0, 0, 0, 0, owner->GetWindowHandle()))
        return -1;
    return Cy_Object::OnCreate(parent, node, args, argc);
}

void Cy_BorderWindow::Destroy()
{
    Cy_Window::Destroy();
}

int32_t Cy_BorderWindow::ProcessMessageMap(void*, int& handled)
{
    handled = 0;
    return 0;
}

int32_t Cy_BorderWindow::OnPaint(Cy_Painter& painter)
{
    RECT placed{};
    (void)::GetWindowRect(GetWindowHandle(), &placed);
    Cy_Rect clip = m_borderRect;
    if (!m_boundsRect.IsEmpty() && !clip.Intersect(m_boundsRect))
        return 0;
    clip.Offset(-placed.left, -placed.top);
    Cy_Pen pen(kOutlineColor);
    pen.SetWidth(kOutlineWidth);
    painter.BeginClipping();
    painter.SetClippingRect(clip);
    painter.DrawRectangle(pen, Cy_Rect(0, 0, placed.right - placed.left, placed.bottom - placed.top));
    painter.EndClipping();
    return 0;
}
