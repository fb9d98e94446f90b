// The tooltip window's creation, text and placement.
#include "lumengine/window/Cy_TooltipWindow.h"

#include "lumengine/graphics/painter/Cy_Brush.h"
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <new>

namespace lumrt {

namespace {

constexpr int kTabSize = 8;
// Wrapping with preferred breaks, as the text was measured.
constexpr unsigned kWrap = 0x80;

}  // namespace

int Cy_TooltipWindow::Create(int x, int y, int width, int height, Cy_Window* owner)
{
    const int made = Cy_Window::Create(kStyle, x, y, width, height, owner ? owner->hwnd : nullptr, 1);
    // Made before its text, the tooltip may have no pixels yet: the
    // painter is attached when the text sizes the window.
    if (made && !painter)
        painter = new (std::nothrow) Cy_Painter;
    return made;
}

Cy_VGFontInfo Cy_TooltipWindow::TooltipFont()
{
    Cy_VGFontInfo font;
    (void)font.face.Set(u"Verdana");
    font.height = Cy_VGFontInfo::GetFontHeight(8);
    font.flags = Cy_VGFontInfo::kSmooth;
    return font;
}

void Cy_TooltipWindow::SetTooltipText(const Cy_XString& text)
{
    m_text = text;
    if (!painter)
        return;
    const Cy_Rect wrap{0, 0, kWrapWidth, 0};
    m_extent = {};
    painter->GetTextExtent(TooltipFont(), &wrap, &m_extent, m_text.GetString(), m_text.GetLength(), kWrap, 0,
                           kTabSize);
    const int width = m_extent.right - m_extent.left + 2 * kInset;
    const int height = m_extent.bottom - m_extent.top + 2 * kInset;
    // A new size comes back through RequestResize, which draws; the same
    // size keeps the buffer, so the text is drawn here as well.
    ::MoveWindow(hwnd, 0, 0, width, height, FALSE);
    DrawTooltip();
    if (hwnd)
        InvalidateRect(hwnd, nullptr, FALSE);
}

void Cy_TooltipWindow::DrawTooltip()
{
    if (!painter || !backBuffer.HasBits())
        return;
    const int width = m_extent.right - m_extent.left;
    const int height = m_extent.bottom - m_extent.top;
    painter->FillRectangle(Cy_Brush(kGround), Cy_Rect{0, 0, width + 2 * kInset, height + 2 * kInset});
    painter->CyDrawText(TooltipFont(), kInk, Cy_Rect{kInset, kInset, kInset + width, kInset + height},
                        m_text.GetString(), m_text.GetLength(), 0, kWrap, 0, kTabSize);
}

int Cy_TooltipWindow::RequestResize(int32_t width, int32_t height)
{
    // No scene to render: the buffer alone follows the window.
    const int result = Cy_SGCMD_ResizeWindowImageBitmap::ExecuteCommand(this, nullptr, width, height);
    DrawTooltip();
    return result;
}

int Cy_TooltipWindow::ShowTooltip(int x, int y, int, int type)
{
    if (!hwnd)
        return 0;
    RECT client{};
    ::GetClientRect(hwnd, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromPoint({x, y}, MONITOR_DEFAULTTONEAREST), &info);
    if (type != 1)
        y += GetSystemMetrics(SM_CYCURSOR) - 14;
    if (x + width > info.rcMonitor.right)
        x = info.rcMonitor.right - width;
    if (y + height > info.rcMonitor.bottom)
        y = info.rcMonitor.bottom - height;
    ::MoveWindow(hwnd, x, y, width, height, FALSE);
    return ShowWindow(SW_SHOW);
}

int Cy_TooltipWindow::HideTooltip()
{
    return ShowWindow(SW_HIDE);
}

}  // namespace lumrt
