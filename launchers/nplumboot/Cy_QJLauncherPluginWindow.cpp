// The launcher plug-in's window, used only when the browser refused to run
// it windowless: the window it is given gets the plug-in's procedure,
// which paints the client area white, the plug-in's name in black with its
// base line on the middle, and a black frame; every other message goes to
// the default procedure. The old procedure goes back on destruction.
//
// The name is drawn from a small 5 x 7 glyph table of the characters it
// holds: the plug-in links no text renderer.
#include "Cy_QJLauncherPlugin.h"

#include "platform/window/WinMessages.h"

#include <cstring>
#include <vector>

namespace {

constexpr char kLabel[] = "QJLauncher V13 Plugin";
constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kAdvance = 6;

struct Glyph {
    char c;
    uint8_t rows[kGlyphHeight];
};

constexpr Glyph kGlyphs[] = {
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}}, {'a', {0x00, 0x00, 0x0E, 0x01, 0x0F, 0x11, 0x0F}},
    {'u', {0x00, 0x00, 0x11, 0x11, 0x11, 0x13, 0x0D}}, {'n', {0x00, 0x00, 0x16, 0x19, 0x11, 0x11, 0x11}},
    {'c', {0x00, 0x00, 0x0E, 0x10, 0x10, 0x11, 0x0E}}, {'h', {0x10, 0x10, 0x16, 0x19, 0x11, 0x11, 0x11}},
    {'e', {0x00, 0x00, 0x0E, 0x11, 0x1F, 0x10, 0x0E}}, {'r', {0x00, 0x00, 0x16, 0x19, 0x10, 0x10, 0x10}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'l', {0x0C, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'g', {0x00, 0x0F, 0x11, 0x11, 0x0F, 0x01, 0x0E}},
    {'i', {0x04, 0x00, 0x0C, 0x04, 0x04, 0x04, 0x0E}},
};

const Glyph* GlyphOf(char c)
{
    for (const Glyph& glyph : kGlyphs)
        if (glyph.c == c)
            return &glyph;
    return nullptr;
}

// A BGRA picture of the client area.
struct Picture {
    int width;
    int height;
    std::vector<uint8_t> bgra;
    void Set(int x, int y, uint8_t value)
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        uint8_t* pixel = &bgra[(size_t(y) * size_t(width) + size_t(x)) * 4];
        pixel[0] = pixel[1] = pixel[2] = value;
        pixel[3] = 255;
    }
};

}  // namespace

void Cy_QJLauncherPlugin::SetWindow(NPWindow* window)
{
    if (m_windowSet || !window->window)
        return;
    m_browserWindow = *window;
    // A windowless plug-in's value is no window of its own: it draws nothing.
    if (m_windowless)
        return;
    m_window = static_cast<HWND>(window->window);
    const LONG_PTR old = SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProcedure));
    if (!old) {
        m_window = nullptr;
        return;
    }
    m_savedProcedure = reinterpret_cast<WNDPROC>(old);
    SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_windowSet = true;
}

void Cy_QJLauncherPlugin::RestoreWindow()
{
    if (!m_window)
        return;
    if (m_savedProcedure)
        SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_savedProcedure));
    SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
    m_window = nullptr;
    m_savedProcedure = nullptr;
    m_windowSet = false;
}

LRESULT Cy_QJLauncherPlugin::WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* plugin = reinterpret_cast<Cy_QJLauncherPlugin*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == WM_PAINT && plugin) {
        plugin->Paint(hwnd);
        return 1;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void Cy_QJLauncherPlugin::Paint(HWND hwnd)
{
    PAINTSTRUCT paint {};
    (void)BeginPaint(hwnd, &paint);
    RECT client {};
    GetClientRect(hwnd, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (width > 0 && height > 0) {
        Picture picture {width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 255)};
        const int textWidth = int(std::strlen(kLabel)) * kAdvance - 1;
        const int left = (width - textWidth) / 2;
        const int baseLine = height / 2;
        for (size_t i = 0; kLabel[i]; ++i) {
            const Glyph* glyph = GlyphOf(kLabel[i]);
            for (int row = 0; glyph && row < kGlyphHeight; ++row)
                for (int column = 0; column < kGlyphWidth; ++column)
                    if (glyph->rows[row] & (0x10 >> column))
                        picture.Set(left + int(i) * kAdvance + column, baseLine - kGlyphHeight + row, 0);
        }
        for (int x = 0; x < width; ++x) {
            picture.Set(x, 0, 0);
            picture.Set(x, height - 1, 0);
        }
        for (int y = 0; y < height; ++y) {
            picture.Set(0, y, 0);
            picture.Set(width - 1, y, 0);
        }
        plat::PresentWindow(hwnd, client, picture.bgra.data(), width * 4, width, height, false);
    }
    EndPaint(hwnd, &paint);
}
