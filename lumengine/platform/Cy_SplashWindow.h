// The start-up splash in its least form: a runtime window that keeps its
// picture name and the stage texts it was given, in order, and the
// click-to-close switch a start-up failure sets. A click while it is set
// ends the stand-alone program's message loop (the host reads
// IsClickToClose on its own click) or, in a browser, removes the splash.
// The picture ("DEFAULT_SPLASH", the built-in one, or a file) is decoded
// and the window centred to its size; the stage texts are what the
// start-up order is checked by.
#pragma once

#include "lumengine/window/Cy_Window.h"
#include "lumv8base/text/Cy_XString.h"

#include <vector>

namespace lumrt {

class Cy_PlatformGlobal;

class Cy_SplashWindow : public Cy_Window {
public:
    static constexpr int kDefaultWidth = 320;
    static constexpr int kDefaultHeight = 160;

    // 1, or 0 when the native window could not be made.
    int CreateSplash(unsigned long style, int x, int y, int width, int height, HWND parent);
    void SetImage(const Cy_XString& picture);
    void SetLoadMessage(const Cy_XString& text);
    void SetClickToClose(int on) { m_clickToClose = on; }
    int IsClickToClose() const { return m_clickToClose; }
    int IsClosing() const { return closing.load() != 0 || m_destroyed; }
    void DestroySplash();

    const Cy_XString& GetImage() const { return m_picture; }
    // The picture's size; 0 x 0 without one.
    int GetImageWidth() const { return m_imageWidth; }
    int GetImageHeight() const { return m_imageHeight; }
    // Centres the window, sized to the picture, on the monitor that holds
    // its top-left corner; 0.
    int MoveWindowToCenter();
    ~Cy_SplashWindow() override;
    const std::vector<Cy_XString>& GetStages() const { return m_stages; }

    Cy_PlatformGlobal* platformGlobal = nullptr;

private:
    Cy_XString m_picture;
    void* m_image = nullptr;  // the decoded frame list (Cy_ImageLoader)
    int m_imageWidth = 0;
    int m_imageHeight = 0;
    std::vector<Cy_XString> m_stages;
    int m_clickToClose = 0;
    int m_destroyed = 0;
};

}  // namespace lumrt
