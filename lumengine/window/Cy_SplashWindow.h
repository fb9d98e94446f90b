// The start-up splash: a layered runtime window without scene content that
// shows its picture ("DEFAULT_SPLASH", the built-in one, or a file) centred
// on the monitor and a one-line load message near its bottom, drawn
// straight into the back buffer on every paint. After a start-up failure
// the click-to-close switch turns it into a notice: a click or key release
// then ends the stand-alone program, or, inside a browser, removes the
// splash and tells the host window (message 0xD02).
//
// The messages it was given are kept in order as well: the start-up order
// is checked by them.
#pragma once

#include "lumengine/graphics/font/Cy_VGFontInfo.h"
#include "lumengine/graphics/span/Cy_Colorref.h"
#include "lumengine/window/Cy_Window.h"
#include "lumv8base/text/Cy_XString.h"

#include <vector>

namespace lumrt {

class Cy_PlatformGlobal;

class Cy_SplashWindow : public Cy_Window {
public:
    // Sent to the host window when a parented splash was clicked away.
    static constexpr UINT kMsgSplashClosed = 0xD02;
    // The message's bottom edge above the client area's bottom.
    static constexpr int kMessageBottomGap = 85;
    // ARGB 0xFF9E0B0F: opaque, red 158, green 11, blue 15.
    static constexpr Cy_Colorref kMessageColour = Cy_Colorref::FromPixel(0xFF9E0B0Fu);

    Cy_SplashWindow();
    ~Cy_SplashWindow() override;

    // Cy_Window::Create with drawing support; without a parent the splash
    // is its own parent (what tells the stand-alone splash apart). 1, or 0
    // when the native window could not be made.
    int Create(unsigned long style, int x, int y, int width, int height, HWND parent);
    // Loads the picture, centres the window to its size, repaints all.
    void SetImage(const Cy_XString& picture);
    // Stores and places the message, repaints its rectangle.
    void SetLoadMessage(const Cy_XString& text);
    void SetClickToClose(int on) { m_clickToClose = on; }
    int IsClickToClose() const { return m_clickToClose; }
    int IsClosing() const { return closing.load() != 0 || m_destroyed; }
    void DestroySplash();

    const Cy_XString& GetImage() const { return m_picture; }
    const Cy_XString& GetLoadMessage() const { return m_message; }
    const Cy_Rect& GetMessageRect() const { return m_messageRect; }
    const Cy_VGFontInfo& GetFont() const { return m_font; }
    // The picture's size; 0 x 0 without one.
    int GetImageWidth() const { return m_imageWidth; }
    int GetImageHeight() const { return m_imageHeight; }
    // Centres the window, sized to the picture, on the monitor that holds
    // its top-left corner; 0.
    int MoveWindowToCenter();
    const std::vector<Cy_XString>& GetStages() const { return m_stages; }

    // Draws picture and message into the back buffer (what a paint
    // presents); nothing without a painter.
    void DrawSplash();

    void OnPaintWnd(const Cy_Rect& paintRect) override;
    // The buffer follows the window's size at once, on this thread.
    int RequestResize(int32_t width, int32_t height) override;
    void OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
    void OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
    void OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
    void OnKeyUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

    Cy_PlatformGlobal* platformGlobal = nullptr;

private:
    void ClickToClose();

    Cy_XString m_picture;
    void* m_image = nullptr;  // the decoded frame list (Cy_ImageLoader)
    int m_imageWidth = 0;
    int m_imageHeight = 0;
    Cy_XString m_message;
    Cy_VGFontInfo m_font;
    Cy_Colorref m_messageColour = kMessageColour;
    Cy_Rect m_messageRect{};
    int m_clickToClose = 0;
    std::vector<Cy_XString> m_stages;
    int m_destroyed = 0;
};

}  // namespace lumrt
