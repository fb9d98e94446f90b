// The splash: its picture centred on the monitor, the load message placed
// above its bottom, the paint that draws both into the back buffer and
// presents it on the splash's own thread, and the click that closes a
// failed start.
#include "lumengine/window/Cy_SplashWindow.h"

#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/platform/Cy_ImageLoader.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumengine/resources/Cy_EngineResources.h"
#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "lumv8base/io/Cy_File.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <new>

namespace lumrt {

namespace {

constexpr int kTabSize = 8;
// Lines without wrapping: the message is one line.
constexpr unsigned kOneLine = 0x10;

}  // namespace

Cy_SplashWindow::Cy_SplashWindow()
{
    (void)m_font.face.Set(u"Arial Uni");
    m_font.height = Cy_VGFontInfo::GetFontHeight(10);
    m_font.flags = Cy_VGFontInfo::kBold | Cy_VGFontInfo::kSmooth;
}

Cy_SplashWindow::~Cy_SplashWindow()
{
    // The window's own destructor destroys the native window.
    m_image = Cy_ImageLoader::UnLoadImage(m_image);
}

int Cy_SplashWindow::Create(unsigned long style, int x, int y, int width, int height, HWND parent)
{
    if (!Cy_Window::Create(style, x, y, width, height, parent, 1))
        return 0;
    if (!parent)
        parentHwnd = hwnd;
    // Made before its picture, the splash may have no pixels yet: the
    // painter is attached when the picture sizes the window.
    if (!painter)
        painter = new (std::nothrow) Cy_Painter;
    return 1;
}

void Cy_SplashWindow::SetImage(const Cy_XString& picture)
{
    m_picture = picture;
    m_image = Cy_ImageLoader::UnLoadImage(m_image);
    m_imageWidth = m_imageHeight = 0;
    Cy_Buffer bytes;
    bool have = false;
    if (picture.CompareNoCase(kSplashResourceType) == 0)
        have = Cy_SystemUtil::LoadResourceData(reinterpret_cast<const void*>(&CyEngineResourceString),
                                               kSplashPictureId, kSplashResourceType, bytes) == 0;
    else
        have = Cy_File::ReadFile(picture, bytes) > 0;
    if (have && bytes.GetLength() > 0) {
        int loaded = 0;
        m_image = Cy_ImageLoader::LoadImageW(bytes, loaded, 0);
        if (!loaded || Cy_ImageLoader::GetImageSize(m_image, &m_imageWidth, &m_imageHeight, 0) != 0)
            m_imageWidth = m_imageHeight = 0;
    }
    MoveWindowToCenter();
    if (hwnd && !IsClosing()) {
        InvalidateRect(hwnd, nullptr, FALSE);
        UpdateWindow(hwnd);
    }
}

int Cy_SplashWindow::MoveWindowToCenter()
{
    if (!hwnd)
        return 0;
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    int screenWidth = 0;
    int screenHeight = 0;
    Cy_SystemUtil::GetScreenSize(Cy_SystemUtil::GetMonitorIndex(r.left, r.top), screenWidth, screenHeight);
    // Halves truncate towards zero, as the integer division does.
    const int x = (screenWidth - m_imageWidth) / 2;
    const int y = (screenHeight - m_imageHeight) / 2;
    ::MoveWindow(hwnd, x, y, m_imageWidth, m_imageHeight, FALSE);
    return 0;
}

void Cy_SplashWindow::SetLoadMessage(const Cy_XString& text)
{
    if (IsClosing())
        return;
    m_stages.push_back(text);
    m_message = text;
    // The old message's place is painted too, so that a shorter new one
    // leaves nothing of it.
    const Cy_Rect old = m_messageRect;
    m_messageRect = {};
    Cy_Rect client{};
    GetClientRect(&client);
    Cy_Rect extent{};
    if (!m_message.IsEmpty() && painter &&
        painter->GetTextExtent(m_font, &extent, m_message.GetString(), m_message.GetLength(), kTabSize) >= 0) {
        const int width = extent.right - extent.left;
        const int height = extent.bottom - extent.top;
        m_messageRect.left = (client.right - client.left - width) / 2;
        m_messageRect.right = m_messageRect.left + width;
        m_messageRect.bottom = client.bottom - client.top - kMessageBottomGap;
        m_messageRect.top = m_messageRect.bottom - height;
    }
    if (!hwnd)
        return;
    for (const Cy_Rect& r : {old, m_messageRect})
        if (r.left < r.right && r.top < r.bottom)
            Invalidate(r);
    UpdateWindow(hwnd);
}

void Cy_SplashWindow::DrawSplash()
{
    if (!painter || !backBuffer.HasBits())
        return;
    // Attaching again clears the whole buffer (see-through for a layered
    // splash) and resets the clip to the client area.
    const Cy_Rect all{0, 0, backBuffer.width, backBuffer.height};
    const Cy_Colorref clear = layered ? Cy_Colorref{0, 0, 0, 0} : Cy_Colorref{255, 255, 255, 0};
    if (painter->AttachWindowBitmap(&backBuffer, &all, clear, layered) != 0)
        return;
    if (m_image)
        painter->DrawImage(Cy_Rect{0, 0, m_imageWidth, m_imageHeight}, m_image, 1, 0, 0);
    if (!m_message.IsEmpty() && m_messageRect.left < m_messageRect.right)
        painter->CyDrawTextForSelectBox(m_font, m_messageColour, m_messageRect, m_message.GetString(),
                                        m_message.GetLength(), 0, 0, 0, m_messageColour, m_messageColour, kOneLine,
                                        0, kTabSize);
}

void Cy_SplashWindow::OnPaintWnd(const Cy_Rect& paintRect)
{
    if (closing.load())
        return;
    DrawSplash();
    // Presented here, at once: the buffer is drawn on this thread, and a
    // present queued to the pre-render thread would copy it while the
    // next paint clears it.
    Cy_Rect rect = paintRect;
    RECT window{};
    if (layered && ::GetWindowRect(hwnd, &window))
        rect = {window.left, window.top, window.right, window.bottom};
    Cy_SGCMD_DrawWindowImageBitmap::ExecuteCommand(this, rect);
}

int Cy_SplashWindow::RequestResize(int32_t width, int32_t height)
{
    // No scene to render: the buffer alone follows the window.
    return Cy_SGCMD_ResizeWindowImageBitmap::ExecuteCommand(this, nullptr, width, height);
}

void Cy_SplashWindow::OnLButtonDown(HWND, WPARAM, LPARAM) {}

void Cy_SplashWindow::OnKeyDown(HWND, WPARAM, LPARAM) {}

void Cy_SplashWindow::OnLButtonUp(HWND, WPARAM, LPARAM)
{
    ClickToClose();
}

void Cy_SplashWindow::OnKeyUp(HWND, WPARAM, LPARAM)
{
    ClickToClose();
}

void Cy_SplashWindow::ClickToClose()
{
    if (!m_clickToClose || IsClosing())
        return;
    if (parentHwnd == hwnd) {
        PostQuitMessage(0);
        return;
    }
    const HWND host = parentHwnd;
    DestroySplash();
    SendMessageW(host, kMsgSplashClosed, 0, 0);
}

void Cy_SplashWindow::DestroySplash()
{
    if (IsClosing())
        return;
    m_destroyed = 1;
    Destroy();
}

}  // namespace lumrt
