// The splash's least form: the native window, the picture name and the
// stage texts.
#include "lumengine/platform/Cy_SplashWindow.h"

namespace lumrt {

int Cy_SplashWindow::CreateSplash(unsigned long style, int x, int y, int width, int height, HWND parent)
{
    // A zero size (no picture yet) makes a window of the built-in
    // picture's size, which is what there is to click on.
    return Create(style, x, y, width > 0 ? width : kDefaultWidth, height > 0 ? height : kDefaultHeight, parent, 0);
}

void Cy_SplashWindow::SetImage(const Cy_XString& picture)
{
    m_picture = picture;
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
