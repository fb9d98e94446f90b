// The splash: the native window, its decoded picture centred on the
// monitor, and the stage texts.
#include "lumengine/platform/Cy_SplashWindow.h"

#include "lumengine/platform/Cy_ImageLoader.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumengine/resources/Cy_EngineResources.h"
#include "lumv8base/io/Cy_File.h"
#include "platform/window/WinUser.h"

namespace lumrt {

int Cy_SplashWindow::CreateSplash(unsigned long style, int x, int y, int width, int height, HWND parent)
{
    // A zero size (no picture yet) makes a window of the built-in
    // picture's size, which is what there is to click on.
    return Create(style, x, y, width > 0 ? width : kDefaultWidth, height > 0 ? height : kDefaultHeight, parent, 0);
}

Cy_SplashWindow::~Cy_SplashWindow()
{
    m_image = Cy_ImageLoader::UnLoadImage(m_image);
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
    if (!IsClosing())
        m_stages.push_back(text);
}

void Cy_SplashWindow::DestroySplash()
{
    if (IsClosing())
        return;
    m_destroyed = 1;
    Destroy();
}

}  // namespace lumrt
