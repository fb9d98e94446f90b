// The splash's least form: the native window, the picture name and the
// stage texts.
#include "lumengine/platform/Cy_SplashWindow.h"

namespace lumrt {

int Cy_SplashWindow::CreateSplash(unsigned long style, int x, int y, int width, int height, HWND parent)
{
    // A zero size (no picture yet) still makes a window; SetImage sizes it.
    return Create(style, x, y, width > 0 ? width : 1, height > 0 ? height : 1, parent, 0);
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
