// The GTK back end on a real display (run under xvfb-run; skipped without
// one): it is the back end chosen, a presented image is on screen pixel
// for pixel (a layered one whole, with its alpha; a part of a buffer from
// the GTK thread or another one; a child window cut to its region) and the
// layer's read-back
// answers the screen, key events GDK reports for a window reach it as key and
// character messages (keys pressed on the X server's keyboard too), GTK's input method composes as the IME does on
// Windows, text goes both ways through the desktop's clipboard, and the
// monitors are GDK's.
#include "platform/error/LastError.h"
#include "platform/window/Clipboard.h"
#include "platform/image/PngWrite.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/Icon.h"
#include "platform/window/Imm.h"
#include "platform/window/Monitor.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#ifdef LUM_HAVE_XTEST
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#endif
// X11's headers make None and Bool macros; gtest uses both as names.
#undef None
#undef Bool
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <dlfcn.h>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The back end is chosen once, on the layer's first use; GTK's own simple
// input method is the one whose keys the tests know.
const bool kChosen = setenv("LUM_WINDOW_BACKEND", "gtk", 1) == 0
                  && setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1) == 0;

std::vector<UINT> g_seen;
std::vector<UINT> g_ime;
std::vector<SIZE> g_sizes;
std::vector<POINT> g_moves;
std::vector<LPARAM> g_keyMenus;

LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN || message == WM_CHAR)
        g_seen.push_back(message == WM_CHAR ? UINT(wParam) : 0x10000 | UINT(wParam));
    if (message == WM_IME_STARTCOMPOSITION || message == WM_IME_ENDCOMPOSITION || message == WM_IME_CHAR)
        g_ime.push_back(message == WM_IME_CHAR ? UINT(wParam) : message);
    if (message == WM_IME_COMPOSITION)
        g_ime.push_back((lParam & GCS_RESULTSTR) ? 0x20000 : 0x10000);
    if (message == WM_SIZE)
        g_sizes.push_back(SIZE{LONG(LOWORD(lParam)), LONG(HIWORD(lParam))});
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_KEYMENU)
        g_keyMenus.push_back(lParam);
    if (message == WM_MOUSEMOVE)
        g_moves.push_back(POINT{LONG(int16_t(LOWORD(lParam))), LONG(int16_t(HIWORD(lParam)))});
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class GtkBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display";
        ASSERT_TRUE(kChosen);
        static bool registered = [] {
            WNDCLASSEXW wc{};
            wc.cbSize = sizeof wc;
            wc.lpfnWndProc = &Proc;
            wc.lpszClassName = u"GtkBackendTest";
            return RegisterClassExW(&wc) != 0;
        }();
        ASSERT_TRUE(registered);
    }

    // Lets the back end serve the display for a while: a timer wakes the
    // wait now and then, and each message is dispatched.
    static void Serve(HWND hwnd, int rounds)
    {
        SetTimer(hwnd, 7, 10, nullptr);
        MSG msg{};
        for (int i = 0; i < rounds && GetMessageW(&msg, nullptr, 0, 0) > 0; ++i) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        KillTimer(hwnd, 7);
    }

    // A key as GDK reports it for a native window.
    static void PutKey(GdkWindow* native, guint keyval, GdkModifierType state, bool press)
    {
        GdkEvent* key = gdk_event_new(press ? GDK_KEY_PRESS : GDK_KEY_RELEASE);
        key->key.window = GDK_WINDOW(g_object_ref(native));
        key->key.send_event = TRUE;
        key->key.keyval = keyval;
        key->key.state = state;
        gdk_event_set_device(key, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
        gdk_event_put(key);
        gdk_event_free(key);
    }

    static GdkWindow* NativeAt(int x, int y)
    {
        GList* all = gdk_screen_get_toplevel_windows(gdk_screen_get_default());
        GdkWindow* found = nullptr;
        for (GList* it = all; it; it = it->next) {
            int wx = 0, wy = 0;
            gdk_window_get_origin(GDK_WINDOW(it->data), &wx, &wy);
            if (wx == x && wy == y && gdk_window_is_visible(GDK_WINDOW(it->data)))
                found = GDK_WINDOW(it->data);
        }
        g_list_free(all);
        return found;
    }
};

}  // namespace

TEST_F(GtkBackendTest, PresentedPixelsAreOnScreen)
{
    EXPECT_STREQ(plat::CurrentWindowBackend().Name(), "gtk");
    const int w = 64, h = 48;
    HWND hwnd = CreateWindowExW(0, u"GtkBackendTest", u"present", WS_POPUP | WS_VISIBLE, 40, 30, w, h, nullptr,
                                nullptr, nullptr, nullptr);
    ASSERT_TRUE(hwnd);
    std::vector<uint8_t> bgra(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &bgra[(size_t(y) * w + x) * 4];
            p[0] = uint8_t(x * 4);    // blue
            p[1] = uint8_t(y * 5);    // green
            p[2] = uint8_t(255 - x);  // red
            p[3] = 255;
        }
    Serve(hwnd, 20);
    ASSERT_TRUE(plat::PresentWindow(hwnd, RECT{0, 0, w, h}, bgra.data(), w * 4, w, h, false));
    Serve(hwnd, 20);

    GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), 40, 30, w, h);
    ASSERT_TRUE(shot);
    const int stride = gdk_pixbuf_get_rowstride(shot);
    const int channels = gdk_pixbuf_get_n_channels(shot);
    const guchar* px = gdk_pixbuf_get_pixels(shot);
    int wrong = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const guchar* s = px + y * stride + x * channels;
            const uint8_t* p = &bgra[(size_t(y) * w + x) * 4];
            if (s[0] != p[2] || s[1] != p[1] || s[2] != p[0])
                ++wrong;
        }
    g_object_unref(shot);
    EXPECT_EQ(wrong, 0);
    DestroyWindow(hwnd);
}

// A layered window shows its whole buffer with per-pixel alpha; with no
// compositor on the display the premultiplied colours are what is seen.
// WaitUntilShown returns with the present on the screen: no serving of the
// display before the shot, and the window's first present and a later one
// both read back whole.
TEST_F(GtkBackendTest, WaitUntilShownReturnsWithThePresentOnScreen)
{
    const int w = 48, h = 32, x = 520, y = 60;
    HWND hwnd = CreateWindowExW(0, u"GtkBackendTest", u"shown", WS_POPUP | WS_VISIBLE, x, y, w, h, nullptr, nullptr,
                                nullptr, nullptr);
    ASSERT_TRUE(hwnd);
    for (const uint8_t shade : {uint8_t(0x30), uint8_t(0xC8)}) {
        std::vector<uint8_t> bgra(size_t(w) * h * 4, shade);
        ASSERT_TRUE(plat::PresentWindow(hwnd, RECT{0, 0, w, h}, bgra.data(), w * 4, w, h, false));
        ASSERT_TRUE(plat::WaitUntilShown(hwnd));
        GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), x, y, w, h);
        ASSERT_TRUE(shot);
        int wrong = 0;
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) {
                const guchar* s = gdk_pixbuf_get_pixels(shot) + row * gdk_pixbuf_get_rowstride(shot) +
                                  col * gdk_pixbuf_get_n_channels(shot);
                wrong += s[0] != shade || s[1] != shade || s[2] != shade;
            }
        g_object_unref(shot);
        EXPECT_EQ(wrong, 0) << "shade " << int(shade);
    }
    DestroyWindow(hwnd);
    EXPECT_FALSE(plat::WaitUntilShown(hwnd));
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(GtkBackendTest, LayeredWindowsShowTheirWholeBuffer)
{
    const int w = 32, h = 24;
    HWND hwnd = CreateWindowExW(WS_EX_LAYERED, u"GtkBackendTest", u"layered", WS_POPUP | WS_VISIBLE, 120, 300, w, h,
                                nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(hwnd);
    std::vector<uint8_t> bgra(size_t(w) * h * 4);
    for (int i = 0; i < w * h; ++i) {
        const uint8_t alpha = uint8_t(i % 2 ? 255 : 128);
        bgra[size_t(i) * 4 + 0] = uint8_t(alpha / 2);
        bgra[size_t(i) * 4 + 1] = uint8_t(alpha / 4);
        bgra[size_t(i) * 4 + 2] = alpha;
        bgra[size_t(i) * 4 + 3] = alpha;
    }
    Serve(hwnd, 10);
    // The area is ignored for a layered present.
    ASSERT_TRUE(plat::PresentWindow(hwnd, RECT{0, 0, 1, 1}, bgra.data(), w * 4, w, h, true));
    Serve(hwnd, 20);
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), 120, 300, w, h);
    ASSERT_TRUE(shot);
    const int stride = gdk_pixbuf_get_rowstride(shot);
    const int channels = gdk_pixbuf_get_n_channels(shot);
    const guchar* px = gdk_pixbuf_get_pixels(shot);
    int wrong = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const guchar* s = px + y * stride + x * channels;
            const uint8_t* p = &bgra[(size_t(y) * w + x) * 4];
            if (s[0] != p[2] || s[1] != p[1] || s[2] != p[0])
                ++wrong;
        }
    g_object_unref(shot);
    EXPECT_EQ(wrong, 0);
    DestroyWindow(hwnd);
}

// A present of part of a wider buffer shows just that part, whether it
// comes on the GTK thread (copied straight into the window's image) or on
// another one (copied first, shown when the GTK thread serves).
TEST_F(GtkBackendTest, APartOfAWiderBufferShowsFromEitherThread)
{
    const int w = 48, h = 32, wide = 60;
    const RECT part{5, 3, 40, 20};
    const auto pattern = [](int width, int height, int seed) {
        std::vector<uint8_t> bgra(size_t(width) * height * 4);
        for (int i = 0; i < width * height; ++i) {
            bgra[size_t(i) * 4 + 0] = uint8_t(i * 7 + seed);
            bgra[size_t(i) * 4 + 1] = uint8_t(i * 3 + seed * 5);
            bgra[size_t(i) * 4 + 2] = uint8_t(i + seed * 11);
            bgra[size_t(i) * 4 + 3] = 255;
        }
        return bgra;
    };
    for (const bool otherThread : {false, true}) {
        SCOPED_TRACE(otherThread ? "another thread" : "the GTK thread");
        HWND hwnd = CreateWindowExW(0, u"GtkBackendTest", u"part", WS_POPUP | WS_VISIBLE, 300, 200, w, h, nullptr,
                                    nullptr, nullptr, nullptr);
        ASSERT_TRUE(hwnd);
        const std::vector<uint8_t> first = pattern(w, h, 1), second = pattern(wide, h, 2);
        ASSERT_TRUE(plat::PresentWindow(hwnd, RECT{0, 0, w, h}, first.data(), w * 4, w, h, false));
        bool presented = false;
        const auto present = [&] {
            presented = plat::PresentWindow(hwnd, part, second.data(), wide * 4, wide, h, false);
        };
        if (otherThread) {
            std::thread(present).join();
            // The copy waits as an idle call for the GTK thread.
            Serve(hwnd, 20);
        } else {
            present();
        }
        ASSERT_TRUE(presented);
        plat::WindowPixels shown;
        ASSERT_TRUE(plat::ReadWindowPixels(hwnd, &shown));
        ASSERT_EQ(shown.width, w);
        ASSERT_EQ(shown.height, h);
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool inside = x >= part.left && x < part.right && y >= part.top && y < part.bottom;
                const uint8_t* want = inside ? &second[(size_t(y) * wide + x) * 4] : &first[(size_t(y) * w + x) * 4];
                const uint8_t* got = &shown.bgra[(size_t(y) * w + x) * 4];
                wrong += got[0] != want[0] || got[1] != want[1] || got[2] != want[2];
            }
        EXPECT_EQ(wrong, 0);
        DestroyWindow(hwnd);
    }
}

// The layer's read-back serves the display itself until the present is on
// screen, then answers the screen: every byte of a plain window, the
// premultiplied colours of a layered one with no alpha kept; nothing of a
// hidden one.
TEST_F(GtkBackendTest, ReadWindowPixelsAnswersTheScreen)
{
    for (const bool layered : {false, true}) {
        SCOPED_TRACE(layered ? "layered" : "plain");
        const int w = 24, h = 16;
        HWND hwnd = CreateWindowExW(layered ? DWORD(WS_EX_LAYERED) : 0u, u"GtkBackendTest", u"read", WS_POPUP | WS_VISIBLE,
                                    200, 100, w, h, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(hwnd);
        // Nothing presented yet, not even by the paint it is due.
        plat::WindowPixels shown;
        plat::SetLastError(0);
        EXPECT_FALSE(plat::ReadWindowPixels(hwnd, &shown));
        EXPECT_EQ(plat::GetLastError(), plat::ERROR_NOT_READY);

        std::vector<uint8_t> bgra(size_t(w) * h * 4);
        for (int i = 0; i < w * h; ++i) {
            const uint8_t alpha = uint8_t(layered && i % 3 ? 96 : 255);
            bgra[size_t(i) * 4 + 0] = uint8_t(i * 7 % alpha);
            bgra[size_t(i) * 4 + 1] = uint8_t(i * 3 % alpha);
            bgra[size_t(i) * 4 + 2] = uint8_t(i % alpha);
            bgra[size_t(i) * 4 + 3] = alpha;
        }
        ASSERT_TRUE(plat::PresentWindow(hwnd, RECT{0, 0, w, h}, bgra.data(), w * 4, w, h, layered));
        ASSERT_TRUE(plat::ReadWindowPixels(hwnd, &shown));
        ASSERT_EQ(shown.width, w);
        ASSERT_EQ(shown.height, h);
        EXPECT_EQ(shown.alphaKept, !layered);
        int wrong = 0;
        for (size_t i = 0; i < bgra.size(); ++i)
            wrong += shown.bgra[i] != (i % 4 == 3 ? 255 : bgra[i]);
        EXPECT_EQ(wrong, 0);

        // A hidden window has nothing on screen to read.
        ShowWindow(hwnd, SW_HIDE);
        plat::SetLastError(0);
        EXPECT_FALSE(plat::ReadWindowPixels(hwnd, &shown));
        EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_PARAMETER);
        DestroyWindow(hwnd);
    }
}

// A child window draws into its top-level window's image only inside its
// window region: outside the shape the parent's pixels stay, on screen too.
TEST_F(GtkBackendTest, AChildsRegionCutsItsPixelsInTheTopLevelImage)
{
    const int w = 60, h = 40;
    HWND top = CreateWindowExW(0, u"GtkBackendTest", u"region", WS_POPUP | WS_VISIBLE, 260, 140, w, h, nullptr,
                               nullptr, nullptr, nullptr);
    ASSERT_TRUE(top);
    HWND child = CreateWindowExW(0, u"GtkBackendTest", u"", WS_CHILD | WS_VISIBLE, 10, 5, 40, 30, top, nullptr,
                                 nullptr, nullptr);
    ASSERT_TRUE(child);
    ASSERT_TRUE(SetWindowRgn(child, CreateEllipticRgn(0, 0, 40, 30), FALSE));
    const uint32_t grey = 0xFF808080, red = 0xFFE02020;
    const std::vector<uint32_t> back(size_t(w) * h, grey), front(40 * 30, red);
    ASSERT_TRUE(plat::PresentWindow(top, RECT{0, 0, w, h}, back.data(), w * 4, w, h, false));
    ASSERT_TRUE(plat::PresentWindow(child, RECT{0, 0, 40, 30}, front.data(), 40 * 4, 40, 30, false));

    plat::WindowPixels kept, screen;
    ASSERT_TRUE(plat::ReadPresentedPixels(top, &kept));
    ASSERT_TRUE(plat::ReadWindowPixels(top, &screen));
    if (const char* folder = std::getenv("LUM_SHOT_DIR")) {
        const std::string png = plat::EncodePng(screen.bgra.data(), screen.width, screen.height, screen.width * 4,
                                                plat::PixelOrder::BGRA, false);
        std::ofstream(std::string(folder) + "/gtk_child_region.png", std::ios::binary) << png;
    }
    for (const plat::WindowPixels* pixels : {&kept, &screen}) {
        SCOPED_TRACE(pixels == &kept ? "presented" : "screen");
        ASSERT_EQ(pixels->width, w);
        ASSERT_EQ(pixels->height, h);
        auto at = [&](int x, int y) {
            uint32_t pixel = 0;
            std::memcpy(&pixel, &pixels->bgra[(size_t(y) * size_t(w) + size_t(x)) * 4], 4);
            return pixel;
        };
        EXPECT_EQ(at(10, 5), grey);   // the ellipse's corner
        EXPECT_EQ(at(30, 20), red);   // its middle
        EXPECT_EQ(at(49, 20), grey);  // its box's last column is not in it
        EXPECT_EQ(at(5, 20), grey);   // beside the child
    }
    DestroyWindow(top);
}

// A grandchild shows only inside its parent's client area and region.
TEST_F(GtkBackendTest, AnAncestorsAreaAndRegionCutAGrandchild)
{
    const int w = 60, h = 40;
    HWND top = CreateWindowExW(0, u"GtkBackendTest", u"nested", WS_POPUP | WS_VISIBLE, 260, 190, w, h, nullptr,
                               nullptr, nullptr, nullptr);
    ASSERT_TRUE(top);
    HWND child = CreateWindowExW(0, u"GtkBackendTest", u"", WS_CHILD | WS_VISIBLE, 10, 5, 40, 30, top, nullptr,
                                 nullptr, nullptr);
    ASSERT_TRUE(child);
    ASSERT_TRUE(SetWindowRgn(child, CreateRectRgn(0, 10, 40, 30), FALSE));
    // Larger than the child on every side.
    HWND grandchild = CreateWindowExW(0, u"GtkBackendTest", u"", WS_CHILD | WS_VISIBLE, -10, -5, 60, 40, child,
                                      nullptr, nullptr, nullptr);
    ASSERT_TRUE(grandchild);
    const uint32_t grey = 0xFF808080, red = 0xFFE02020;
    const std::vector<uint32_t> back(size_t(w) * h, grey), front(60 * 40, red);
    ASSERT_TRUE(plat::PresentWindow(top, RECT{0, 0, w, h}, back.data(), w * 4, w, h, false));
    ASSERT_TRUE(plat::PresentWindow(grandchild, RECT{0, 0, 60, 40}, front.data(), 60 * 4, 60, 40, false));

    plat::WindowPixels kept;
    ASSERT_TRUE(plat::ReadPresentedPixels(top, &kept));
    ASSERT_EQ(kept.width, w);
    auto at = [&](int x, int y) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, &kept.bgra[(size_t(y) * size_t(w) + size_t(x)) * 4], 4);
        return pixel;
    };
    EXPECT_EQ(at(30, 25), red);   // inside the child's region
    EXPECT_EQ(at(30, 10), grey);  // in the child, above its region
    EXPECT_EQ(at(5, 25), grey);   // left of the child
    EXPECT_EQ(at(55, 25), grey);  // right of the child
    EXPECT_EQ(at(30, 37), grey);  // below the child
    DestroyWindow(top);
}

// Children lie above their parent: a present of the parent after the
// child's leaves the child's pixels (inside its region) showing, as the
// headless screen does; a hidden child covers nothing.
TEST_F(GtkBackendTest, AParentsLaterPresentLeavesItsChildrenShowing)
{
    const int w = 60, h = 40;
    HWND top = CreateWindowExW(0, u"GtkBackendTest", u"above", WS_POPUP | WS_VISIBLE, 260, 240, w, h, nullptr,
                               nullptr, nullptr, nullptr);
    ASSERT_TRUE(top);
    HWND child = CreateWindowExW(0, u"GtkBackendTest", u"", WS_CHILD | WS_VISIBLE, 10, 5, 40, 30, top, nullptr,
                                 nullptr, nullptr);
    ASSERT_TRUE(child);
    ASSERT_TRUE(SetWindowRgn(child, CreateRectRgn(0, 0, 20, 30), FALSE));
    const uint32_t grey = 0xFF808080, red = 0xFFE02020, blue = 0xFF2020E0;
    const std::vector<uint32_t> back(size_t(w) * h, grey), front(40 * 30, red), again(size_t(w) * h, blue);
    ASSERT_TRUE(plat::PresentWindow(child, RECT{0, 0, 40, 30}, front.data(), 40 * 4, 40, 30, false));
    ASSERT_TRUE(plat::PresentWindow(top, RECT{0, 0, w, h}, back.data(), w * 4, w, h, false));
    auto at = [](const plat::WindowPixels& pixels, int x, int y) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, &pixels.bgra[(size_t(y) * size_t(pixels.width) + size_t(x)) * 4], 4);
        return pixel;
    };
    plat::WindowPixels kept;
    ASSERT_TRUE(plat::ReadPresentedPixels(top, &kept));
    ASSERT_EQ(kept.width, w);
    EXPECT_EQ(at(kept, 20, 20), red);   // inside the child's region
    EXPECT_EQ(at(kept, 40, 20), grey);  // in the child, outside its region
    EXPECT_EQ(at(kept, 5, 20), grey);   // beside the child
    ShowWindow(child, SW_HIDE);
    ASSERT_TRUE(plat::PresentWindow(top, RECT{0, 0, w, h}, again.data(), w * 4, w, h, false));
    ASSERT_TRUE(plat::ReadPresentedPixels(top, &kept));
    EXPECT_EQ(at(kept, 20, 20), blue);
    DestroyWindow(top);
}

// Overlapping siblings show by z-order and children over their parent,
// as the headless screen composes them, in whatever order they present.
TEST_F(GtkBackendTest, OverlappingSiblingsShowByZOrderWhateverPresentsLast)
{
    const int w = 60, h = 40;
    HWND top = CreateWindowExW(0, u"GtkBackendTest", u"z-order", WS_POPUP | WS_VISIBLE, 600, 140, w, h, nullptr,
                               nullptr, nullptr, nullptr);
    ASSERT_TRUE(top);
    const auto child = [](HWND parent, int x, int y, int cx, int cy) {
        return CreateWindowExW(0, u"GtkBackendTest", u"", WS_CHILD | WS_VISIBLE, x, y, cx, cy, parent, nullptr,
                               nullptr, nullptr);
    };
    // Each window made goes on top of its siblings.
    HWND lower = child(top, 5, 5, 30, 30);
    HWND inner = child(lower, 10, 0, 20, 30);  // (15, 5)-(35, 35) in the top-level window
    HWND upper = child(top, 20, 10, 30, 20);   // over both, (20, 10)-(50, 30)
    ASSERT_TRUE(lower && inner && upper);
    const uint32_t grey = 0xFF808080, green = 0xFF20C020, blue = 0xFF2020E0, red = 0xFFE02020;
    struct Painted {
        HWND hwnd;
        uint32_t colour;
    };
    const Painted tp{top, grey}, lp{lower, green}, ip{inner, blue}, up{upper, red};
    const std::vector<std::vector<Painted>> orders = {
        {tp, lp, ip, up}, {up, ip, lp, tp}, {up, tp, lp, ip}, {tp, up, ip, lp}};
    for (const std::vector<Painted>& order : orders) {
        for (const Painted& p : order) {
            RECT client{};
            GetClientRect(p.hwnd, &client);
            const std::vector<uint32_t> pixels(size_t(client.right) * size_t(client.bottom), p.colour);
            ASSERT_TRUE(plat::PresentWindow(p.hwnd, client, pixels.data(), client.right * 4, client.right,
                                            client.bottom, false));
        }
        plat::WindowPixels kept;
        ASSERT_TRUE(plat::ReadPresentedPixels(top, &kept));
        ASSERT_EQ(kept.width, w);
        if (const char* folder = std::getenv("LUM_SHOT_DIR"); folder && &order == &orders.back()) {
            const std::string png = plat::EncodePng(kept.bgra.data(), kept.width, kept.height, kept.width * 4,
                                                    plat::PixelOrder::BGRA, false);
            std::ofstream(std::string(folder) + "/gtk_z_order.png", std::ios::binary) << png;
        }
        auto at = [&](int x, int y) {
            uint32_t pixel = 0;
            std::memcpy(&pixel, &kept.bgra[(size_t(y) * size_t(w) + size_t(x)) * 4], 4);
            return pixel;
        };
        SCOPED_TRACE(&order - orders.data());
        EXPECT_EQ(at(25, 15), red);    // the upper sibling over the lower one's child
        EXPECT_EQ(at(45, 15), red);    // the upper sibling alone
        EXPECT_EQ(at(17, 20), blue);   // the child, beside the upper sibling
        EXPECT_EQ(at(25, 32), blue);   // the child, below the upper sibling
        EXPECT_EQ(at(7, 20), green);   // the lower sibling alone
        EXPECT_EQ(at(55, 35), grey);   // the top-level window alone
    }
    DestroyWindow(top);
}

// A child hidden, destroyed or moved leaves its area to the windows
// beneath it, which paint it again: none of its pixels stay behind.
TEST_F(GtkBackendTest, AChildGoneFromAPlaceLeavesNoPixelsBehind)
{
    static bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        // Paints its client area in the colour kept in its user data.
        wc.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != WM_PAINT)
                return DefWindowProcW(hwnd, message, wParam, lParam);
            PAINTSTRUCT ps{};
            BeginPaint(hwnd, &ps);
            RECT client{};
            GetClientRect(hwnd, &client);
            const std::vector<uint32_t> pixels(size_t(client.right) * size_t(client.bottom),
                                               uint32_t(GetWindowLongPtrW(hwnd, GWLP_USERDATA)));
            plat::PresentWindow(hwnd, ps.rcPaint, pixels.data(), client.right * 4, client.right, client.bottom,
                                false);
            EndPaint(hwnd, &ps);
            return 0;
        };
        wc.lpszClassName = u"GtkBackendTestPainter";
        return RegisterClassExW(&wc) != 0;
    }();
    ASSERT_TRUE(registered);
    const uint32_t grey = 0xFF808080, green = 0xFF20C020, red = 0xFFE02020;
    const auto make = [](HWND parent, DWORD style, int x, int y, int cx, int cy, uint32_t colour) {
        HWND hwnd = CreateWindowExW(0, u"GtkBackendTestPainter", u"", style | WS_VISIBLE, x, y, cx, cy, parent,
                                    nullptr, nullptr, nullptr);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, LONG_PTR(colour));
        InvalidateRect(hwnd, nullptr, TRUE);
        return hwnd;
    };
    struct Row {
        const char* name;
        void (*remove)(HWND);
    };
    const Row rows[] = {
        {"hidden", [](HWND c) { ShowWindow(c, SW_HIDE); }},
        {"destroyed", [](HWND c) { DestroyWindow(c); }},
        {"moved", [](HWND c) { SetWindowPos(c, nullptr, 35, 25, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int w = 60, h = 40;
        HWND top = make(nullptr, WS_POPUP, 600, 200, w, h, grey);
        HWND lower = make(top, WS_CHILD, 5, 5, 30, 30, green);
        HWND child = make(top, WS_CHILD, 20, 10, 30, 20, red);
        ASSERT_TRUE(top && lower && child);
        Serve(top, 20);
        plat::WindowPixels kept;
        auto at = [&](int x, int y) {
            uint32_t pixel = 0;
            std::memcpy(&pixel, &kept.bgra[(size_t(y) * size_t(w) + size_t(x)) * 4], 4);
            return pixel;
        };
        ASSERT_TRUE(plat::ReadPresentedPixels(top, &kept));
        ASSERT_EQ(kept.width, w);
        ASSERT_EQ(at(25, 15), red);
        ASSERT_EQ(at(45, 15), red);
        row.remove(child);
        Serve(top, 20);
        ASSERT_TRUE(plat::ReadPresentedPixels(top, &kept));
        EXPECT_EQ(at(25, 15), green);  // the sibling that lay beneath
        EXPECT_EQ(at(45, 15), grey);   // the parent
        EXPECT_EQ(at(7, 20), green);
        EXPECT_EQ(at(50, 32), IsWindowVisible(child) ? red : grey);  // where a moved child now is
        DestroyWindow(top);
    }
}

// The presented read-back answers the back end's own copy, not the
// screen: every byte as presented (a layered window's alpha too), also
// for a window the screen does not show.
TEST_F(GtkBackendTest, ReadPresentedPixelsAnswersWhatWasPresented)
{
    for (const bool layered : {false, true}) {
        SCOPED_TRACE(layered ? "layered" : "plain");
        const int w = 20, h = 12;
        HWND hwnd = CreateWindowExW(layered ? DWORD(WS_EX_LAYERED) : 0u, u"GtkBackendTest", u"presented",
                                    WS_POPUP | WS_VISIBLE, 240, 120, w, h, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(hwnd);
        plat::WindowPixels kept;
        ASSERT_TRUE(plat::ReadPresentedPixels(hwnd, &kept));
        EXPECT_EQ(kept.width, 0);  // nothing presented yet

        std::vector<uint8_t> bgra(size_t(w) * h * 4);
        for (int i = 0; i < w * h; ++i) {
            const uint8_t alpha = uint8_t(layered && i % 2 ? 128 : 255);
            bgra[size_t(i) * 4 + 0] = uint8_t(i * 5 % alpha);
            bgra[size_t(i) * 4 + 1] = uint8_t(i * 11 % alpha);
            bgra[size_t(i) * 4 + 2] = uint8_t(i * 2 % alpha);
            bgra[size_t(i) * 4 + 3] = alpha;
        }
        ASSERT_TRUE(plat::PresentWindow(hwnd, RECT{0, 0, w, h}, bgra.data(), w * 4, w, h, layered));
        ShowWindow(hwnd, SW_HIDE);
        ASSERT_TRUE(plat::ReadPresentedPixels(hwnd, &kept));
        ASSERT_EQ(kept.width, w);
        ASSERT_EQ(kept.height, h);
        EXPECT_EQ(kept.alphaKept, layered);
        int wrong = 0;
        for (size_t i = 0; i < bgra.size(); ++i)
            wrong += kept.bgra[i] != (i % 4 == 3 && !layered ? 255 : bgra[i]);
        EXPECT_EQ(wrong, 0);
        DestroyWindow(hwnd);
    }
}

// Resized twice before the server's notices come back, the window keeps
// the last size: the notice of the first is late news, not a new size.
TEST_F(GtkBackendTest, LateNoticesOfOurOwnMovesChangeNothing)
{
    HWND hwnd = CreateWindowExW(0, u"GtkBackendTest", u"moves", WS_POPUP | WS_VISIBLE, 40, 40, 120, 80, nullptr,
                                nullptr, nullptr, nullptr);
    ASSERT_TRUE(hwnd);
    Serve(hwnd, 5);
    g_sizes.clear();
    ASSERT_TRUE(SetWindowPos(hwnd, nullptr, 40, 40, 1, 1, SWP_NOZORDER | SWP_NOACTIVATE));
    ASSERT_TRUE(SetWindowPos(hwnd, nullptr, 40, 40, 160, 90, SWP_NOZORDER | SWP_NOACTIVATE));
    Serve(hwnd, 30);
    RECT r{};
    GetWindowRect(hwnd, &r);
    EXPECT_EQ(r.right - r.left, 160);
    EXPECT_EQ(r.bottom - r.top, 90);
    // The two sizes asked for, and no third from the server.
    ASSERT_EQ(g_sizes.size(), 2u);
    EXPECT_EQ(g_sizes.back().cx, 160);
    EXPECT_EQ(g_sizes.back().cy, 90);
    DestroyWindow(hwnd);
}

TEST_F(GtkBackendTest, KeyEventsReachTheWindow)
{
    HWND hwnd = CreateWindowExW(0, u"GtkBackendTest", u"keys", WS_POPUP | WS_VISIBLE, 200, 100, 50, 50, nullptr,
                                nullptr, nullptr, nullptr);
    ASSERT_TRUE(hwnd);
    SetActiveWindow(hwnd);
    SetFocus(hwnd);
    Serve(hwnd, 20);
    GdkWindow* native = NativeAt(200, 100);
    ASSERT_TRUE(native);
    g_seen.clear();
    PutKey(native, GDK_KEY_a, GdkModifierType(0), true);
    PutKey(native, GDK_KEY_a, GdkModifierType(0), false);
    Serve(hwnd, 20);
    EXPECT_EQ(g_seen, (std::vector<UINT>{0x10000 | 'A', 'a'}));
    DestroyWindow(hwnd);
}

// The digit and punctuation keys get the virtual key of the US layout's key when
// that key makes the same character with the same Shift (so the layer's
// characters stay the layout's), the keypad's operators always; a
// character of another layout's key comes as the character only, and with
// Control held the key comes without one, as on Windows.
TEST_F(GtkBackendTest, PunctuationKeysComeAsTheirVirtualKeys)
{
    HWND hwnd = CreateWindowExW(0, u"GtkBackendTest", u"punctuation", WS_POPUP | WS_VISIBLE, 260, 100, 50, 50,
                                nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(hwnd);
    SetActiveWindow(hwnd);
    SetFocus(hwnd);
    Serve(hwnd, 20);
    GdkWindow* native = NativeAt(260, 100);
    ASSERT_TRUE(native);
    const struct {
        guint modifier;  // held around the key (0: none)
        guint keyval;
        std::vector<UINT> seen;
    } cases[] = {
        {0, GDK_KEY_equal, {0x10000 | VK_OEM_PLUS, '='}},
        {GDK_KEY_Shift_L, GDK_KEY_plus, {0x10000 | VK_SHIFT, 0x10000 | VK_OEM_PLUS, '+'}},
        {0, GDK_KEY_minus, {0x10000 | VK_OEM_MINUS, '-'}},
        {GDK_KEY_Shift_L, GDK_KEY_underscore, {0x10000 | VK_SHIFT, 0x10000 | VK_OEM_MINUS, '_'}},
        {0, GDK_KEY_comma, {0x10000 | VK_OEM_COMMA, ','}},
        {GDK_KEY_Shift_L, GDK_KEY_question, {0x10000 | VK_SHIFT, 0x10000 | VK_OEM_2, '?'}},
        {0, GDK_KEY_bracketleft, {0x10000 | VK_OEM_4, '['}},
        {0, GDK_KEY_apostrophe, {0x10000 | VK_OEM_7, '\''}},
        {0, GDK_KEY_KP_Add, {0x10000 | VK_ADD, '+'}},
        {0, GDK_KEY_KP_Subtract, {0x10000 | VK_SUBTRACT, '-'}},
        // '+' without Shift is another layout's key: its character only.
        {0, GDK_KEY_plus, {'+'}},
        // The digit row, with and without Shift.
        {0, GDK_KEY_7, {0x10000 | '7', '7'}},
        {GDK_KEY_Shift_L, GDK_KEY_exclam, {0x10000 | VK_SHIFT, 0x10000 | '1', '!'}},
        {GDK_KEY_Shift_L, GDK_KEY_asterisk, {0x10000 | VK_SHIFT, 0x10000 | '8', '*'}},
        {GDK_KEY_Shift_L, GDK_KEY_parenright, {0x10000 | VK_SHIFT, 0x10000 | '0', ')'}},
        // A digit with Shift (the French layout's digit row): the digit,
        // not the US key's symbol.
        {GDK_KEY_Shift_L, GDK_KEY_1, {0x10000 | VK_SHIFT, '1'}},
        {GDK_KEY_Shift_L, GDK_KEY_9, {0x10000 | VK_SHIFT, '9'}},
        // The IDE's zoom key.
        {GDK_KEY_Control_L, GDK_KEY_equal, {0x10000 | VK_CONTROL, 0x10000 | VK_OEM_PLUS}},
    };
    for (const auto& c : cases) {
        g_seen.clear();
        const GdkModifierType held = c.modifier == GDK_KEY_Shift_L     ? GDK_SHIFT_MASK
                                     : c.modifier == GDK_KEY_Control_L ? GDK_CONTROL_MASK
                                                                       : GdkModifierType(0);
        if (c.modifier)
            PutKey(native, c.modifier, GdkModifierType(0), true);
        PutKey(native, c.keyval, held, true);
        PutKey(native, c.keyval, held, false);
        if (c.modifier)
            PutKey(native, c.modifier, held, false);
        Serve(hwnd, 20);
        EXPECT_EQ(g_seen, c.seen) << gdk_keyval_name(c.keyval);
    }
    DestroyWindow(hwnd);
}

#if defined(GDK_WINDOWING_X11) && defined(LUM_HAVE_XTEST)
// Keys pressed on the X server's keyboard, as a hand presses them (xdotool
// and XTEST): Shift with the digit keys types their symbols, each after its
// digit key's key-down as on Windows, and a key whose Shift level is a
// digit (the French layout's digit row; here a spare key made "& 1") types
// the digit. Once with the window's input method closed (the layer makes
// the characters) and once open (the input method does).
TEST_F(GtkBackendTest, ShiftedDigitKeysOfTheKeyboardTypeWhatTheyShow)
{
    // The back end opens the display with the first window.
    DestroyWindow(CreateWindowExW(0, u"GtkBackendTest", u"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
    if (!GDK_IS_X11_DISPLAY(gdk_display_get_default()))
        GTEST_SKIP() << "the keys are pressed on an X server";
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs xdotool";
    struct Server {
        Display* display = XOpenDisplay(gdk_display_get_name(gdk_display_get_default()));
        KeyCode spare = 0;
        ~Server()
        {
            if (!display)
                return;
            if (spare) {
                KeySym nothing[2] = {NoSymbol, NoSymbol};
                XChangeKeyboardMapping(display, spare, 2, nothing, 1);
            }
            XCloseDisplay(display);
        }
    } server;
    ASSERT_TRUE(server.display);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(server.display, &event, &error, &major, &minor))
        GTEST_SKIP() << "the X server has no XTEST";
    // The spare key is taken from the top, away from the one xdotool
    // borrows for characters the keyboard lacks.
    int low = 0, high = 0;
    XDisplayKeycodes(server.display, &low, &high);
    for (int code = high; code > low && !server.spare; --code) {
        int width = 0;
        KeySym* symbols = XGetKeyboardMapping(server.display, KeyCode(code), 1, &width);
        const bool empty = std::all_of(symbols, symbols + width, [](KeySym k) { return k == NoSymbol; });
        XFree(symbols);
        if (empty)
            server.spare = KeyCode(code);
    }
    ASSERT_NE(server.spare, 0);
    KeySym french[2] = {XK_ampersand, XK_1};
    XChangeKeyboardMapping(server.display, server.spare, 2, french, 1);
    XSync(server.display, False);
    const KeyCode shift = XKeysymToKeycode(server.display, XK_Shift_L);

    for (const bool composing : {false, true}) {
        HWND hwnd = CreateWindowExW(0, u"GtkBackendTest", u"typed", WS_POPUP | WS_VISIBLE, 300, 300, 100, 100,
                                    nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(hwnd);
        SetActiveWindow(hwnd);
        SetFocus(hwnd);
        HIMC himc = ImmGetContext(hwnd);
        ImmSetOpenStatus(himc, composing ? TRUE : FALSE);
        // Keys go to the window under the pointer (no window manager).
        XWarpPointer(server.display, 0, XDefaultRootWindow(server.display), 0, 0, 0, 0, 350, 350);
        XSync(server.display, False);
        Serve(hwnd, 20);
        g_seen.clear();
        std::atomic<bool> typed{false};
        std::thread typer([&typed] {
            (void)std::system("xdotool type --delay 40 '!@#$%'");
            typed = true;
        });
        while (!typed)
            Serve(hwnd, 5);
        typer.join();
        XTestFakeKeyEvent(server.display, shift, True, 0);
        XTestFakeKeyEvent(server.display, server.spare, True, 0);
        XTestFakeKeyEvent(server.display, server.spare, False, 0);
        XTestFakeKeyEvent(server.display, shift, False, 0);
        XSync(server.display, False);
        std::u16string text;
        std::vector<UINT> digitKeys;
        for (int round = 0; round < 100 && text.size() < 6; ++round) {
            Serve(hwnd, 5);
            text.clear();
            digitKeys.clear();
            for (UINT seen : g_seen)
                if (!(seen & 0x10000))
                    text += char16_t(seen);
                else if ((seen & 0xFFFF) >= '0' && (seen & 0xFFFF) <= '9')
                    digitKeys.push_back(seen & 0xFFFF);
        }
        const char* road = composing ? "through the input method" : "made by the layer";
        EXPECT_EQ(text, u"!@#$%1") << road;
        if (!composing)
            EXPECT_EQ(digitKeys, (std::vector<UINT>{'1', '2', '3', '4', '5'})) << road;
        ImmReleaseContext(hwnd, himc);
        DestroyWindow(hwnd);
    }
}
#endif

// Alt pressed and let go alone on the X server's keyboard (xdotool) opens
// the top-level window's menu (SC_KEYMENU 0) from the focused child; Alt
// with Shift opens nothing.
TEST_F(GtkBackendTest, ALoneAltOfTheKeyboardOpensTheMenu)
{
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs xdotool";
    HWND top = CreateWindowExW(0, u"GtkBackendTest", u"alt", WS_POPUP | WS_VISIBLE, 300, 300, 100, 100, nullptr,
                               nullptr, nullptr, nullptr);
    ASSERT_TRUE(top);
    HWND child = CreateWindowExW(0, u"GtkBackendTest", u"", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, top, nullptr,
                                 nullptr, nullptr);
    ASSERT_TRUE(child);
    SetActiveWindow(top);
    SetFocus(child);
    Serve(top, 20);
    const struct {
        const char* keys;
        std::vector<LPARAM> menus;
    } rows[] = {
        {"Alt_L", {0}},
        {"alt+shift", {}},
    };
    for (const auto& row : rows) {
        g_keyMenus.clear();
        std::atomic<bool> done{false};
        const std::string command = std::string("xdotool mousemove 350 350 sleep 0.2 key ") + row.keys;
        std::thread typer([&] {
            (void)std::system(command.c_str());
            done = true;
        });
        while (!done)
            Serve(top, 5);
        typer.join();
        Serve(top, 30);
        EXPECT_EQ(g_keyMenus, row.menus) << row.keys;
    }
    DestroyWindow(top);
}

TEST_F(GtkBackendTest, TextGoesBothWaysThroughTheDesktopsClipboard)
{
    HWND hwnd = CreateWindowExW(0, u"GtkBackendTest", u"clip", WS_POPUP | WS_VISIBLE, 300, 100, 20, 20, nullptr,
                                nullptr, nullptr, nullptr);
    ASSERT_TRUE(hwnd);
    Serve(hwnd, 5);
    GtkClipboard* desktop = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);

    const char16_t mine[] = u"from the layer";
    HGLOBAL block = GlobalAlloc(GHND, sizeof mine);
    std::memcpy(GlobalLock(block), mine, sizeof mine);
    GlobalUnlock(block);
    ASSERT_TRUE(OpenClipboard(hwnd));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
    gchar* text = gtk_clipboard_wait_for_text(desktop);
    ASSERT_TRUE(text);
    EXPECT_STREQ(text, "from the layer");
    g_free(text);

    // Copied again while the layer still holds the selection: the desktop
    // is answered with the latest text.
    const char16_t again[] = u"again, \u00e9t\u00e9";
    block = GlobalAlloc(GHND, sizeof again);
    std::memcpy(GlobalLock(block), again, sizeof again);
    GlobalUnlock(block);
    ASSERT_TRUE(OpenClipboard(hwnd));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
    text = gtk_clipboard_wait_for_text(desktop);
    ASSERT_TRUE(text);
    EXPECT_STREQ(text, "again, \xc3\xa9t\xc3\xa9");
    g_free(text);
    // Another program asking is answered too (this thread serves the
    // request while xclip waits for it).
    if (std::system("command -v xclip >/dev/null 2>&1") == 0) {
        std::string read;
        std::atomic<bool> done{false};
        std::thread reader([&] {
            if (FILE* out = popen("xclip -selection clipboard -o", "r")) {
                char buffer[256];
                for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
                    read.append(buffer, n);
                pclose(out);
            }
            done = true;
        });
        for (int i = 0; i < 500 && !done; ++i)
            Serve(hwnd, 1);
        reader.join();
        EXPECT_EQ(read, "again, \xc3\xa9t\xc3\xa9");
    }

    // A GTK widget of this process copying (a dialog's entry) takes the
    // selection from the layer, which then reads the desktop again.
    gtk_clipboard_set_text(desktop, "from the desktop", -1);
    ASSERT_TRUE(OpenClipboard(hwnd));
    HANDLE got = GetClipboardData(CF_TEXT);
    std::string bytes;
    ASSERT_TRUE(plat::CopyGlobalBlock(static_cast<HGLOBAL>(got), bytes));
    EXPECT_EQ(bytes, std::string("from the desktop\0", 17));
    CloseClipboard();
    DestroyWindow(hwnd);
}

// Another program taking the desktop's clipboard with no text at all (a
// picture, through xclip) ends a private record this process put on the
// clipboard: it belongs to the owner it was written under.
TEST_F(GtkBackendTest, AnotherProgramsClipboardEndsThePrivateRecord)
{
    if (std::system("command -v xclip >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs xclip";
    HWND hwnd = CreateWindowExW(0, u"GtkBackendTest", u"clip", WS_POPUP | WS_VISIBLE, 300, 100, 20, 20, nullptr,
                                nullptr, nullptr, nullptr);
    ASSERT_TRUE(hwnd);
    Serve(hwnd, 5);
    const UINT record = RegisterClipboardFormatW(u"GtkBackendTest.Record");
    ASSERT_TRUE(OpenClipboard(hwnd));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GHND, 6);
    std::memcpy(GlobalLock(block), "items", 6);
    GlobalUnlock(block);
    SetClipboardData(record, block);
    CloseClipboard();
    Serve(hwnd, 5);
    EXPECT_TRUE(IsClipboardFormatAvailable(record));

    // xclip stays in the background as the owner until it loses the
    // selection again.
    ASSERT_EQ(0, std::system("printf '\\211PNG' | xclip -selection clipboard -t image/png -i"));
    bool gone = false;
    for (int i = 0; i < 300 && !gone; ++i) {
        Serve(hwnd, 1);
        gone = !IsClipboardFormatAvailable(record);
    }
    EXPECT_TRUE(gone);
    ASSERT_TRUE(OpenClipboard(hwnd));
    EXPECT_EQ(GetClipboardData(record), nullptr);
    CloseClipboard();

    // Taken back, so that xclip ends.
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), "done", -1);
    Serve(hwnd, 5);
    DestroyWindow(hwnd);
}

// GTK's simple input method composes a character from its code after
// Ctrl+Shift+U: the preedit comes as the IME's composition, the commit as its
// result, which the window gets back as WM_IME_CHAR.
TEST_F(GtkBackendTest, PreeditAndCommitComeAsTheImesComposition)
{
    HWND hwnd = CreateWindowExW(0, u"GtkBackendTest", u"ime", WS_POPUP | WS_VISIBLE, 400, 100, 50, 50, nullptr,
                                nullptr, nullptr, nullptr);
    ASSERT_TRUE(hwnd);
    SetActiveWindow(hwnd);
    SetFocus(hwnd);
    Serve(hwnd, 10);
    GdkWindow* native = NativeAt(400, 100);
    ASSERT_TRUE(native);
    HIMC himc = ImmGetContext(hwnd);
    ASSERT_TRUE(himc);
    ImmSetOpenStatus(himc, TRUE);
    g_ime.clear();
    g_seen.clear();
    const auto shiftCtrl = GdkModifierType(GDK_CONTROL_MASK | GDK_SHIFT_MASK);
    PutKey(native, GDK_KEY_U, shiftCtrl, true);
    PutKey(native, GDK_KEY_U, shiftCtrl, false);
    PutKey(native, GDK_KEY_Shift_L, shiftCtrl, false);
    PutKey(native, GDK_KEY_Control_L, GDK_CONTROL_MASK, false);
    for (guint key : {GDK_KEY_4, GDK_KEY_1, GDK_KEY_space}) {
        PutKey(native, key, GdkModifierType(0), true);
        PutKey(native, key, GdkModifierType(0), false);
    }
    Serve(hwnd, 20);
    // Start, the preedit "u", "u4", "u41" as changes, the result (sent back
    // as WM_IME_CHAR) and the end, with no end before the result.
    EXPECT_EQ(g_ime, (std::vector<UINT>{WM_IME_STARTCOMPOSITION, 0x10000, 0x10000, 0x10000, 0x20000, 'A',
                                        WM_IME_ENDCOMPOSITION}));
    HIMC check = ImmGetContext(hwnd);
    char16_t result[4] = {};
    EXPECT_EQ(ImmGetCompositionStringW(check, GCS_RESULTSTR, result, sizeof result), 2);
    EXPECT_EQ(result[0], u'A');
    EXPECT_EQ(std::count(g_seen.begin(), g_seen.end(), 0x10000u | VK_PROCESSKEY), 4);
    ImmReleaseContext(hwnd, himc);
    DestroyWindow(hwnd);
}

TEST_F(GtkBackendTest, MonitorsAreGdks)
{
    HWND hwnd = CreateWindowExW(0, u"GtkBackendTest", u"monitors", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                nullptr, nullptr);
    ASSERT_TRUE(hwnd);
    GdkDisplay* display = gdk_display_get_default();
    ASSERT_TRUE(display);
    const std::vector<plat::MonitorDesc> monitors = plat::DisplayMonitors();
    ASSERT_EQ(int(monitors.size()), gdk_display_get_n_monitors(display));
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), int(monitors.size()));
    for (size_t i = 0; i < monitors.size(); ++i) {
        GdkRectangle g{};
        gdk_monitor_get_geometry(gdk_display_get_monitor(display, int(i)), &g);
        EXPECT_EQ(monitors[i].monitor.left, g.x) << i;
        EXPECT_EQ(monitors[i].monitor.top, g.y) << i;
        EXPECT_EQ(monitors[i].monitor.right, g.x + g.width) << i;
        EXPECT_EQ(monitors[i].monitor.bottom, g.y + g.height) << i;
    }
    EXPECT_EQ(plat::DisplayColorResolution(),
              gdk_visual_get_depth(gdk_screen_get_system_visual(gdk_screen_get_default())));
    DestroyWindow(hwnd);
}

// The X window a top-level window is shown in, which another toolkit's
// window can be made a child of; a child window answers its top-level
// window's with its own client origin in it.
TEST_F(GtkBackendTest, WindowsAnswerTheirXWindow)
{
    HWND top = CreateWindowExW(0, u"GtkBackendTest", u"xid", WS_POPUP | WS_VISIBLE, 300, 160, 80, 60, nullptr,
                               nullptr, nullptr, nullptr);
    ASSERT_TRUE(top);
    HWND child = CreateWindowExW(0, u"GtkBackendTest", u"", WS_CHILD | WS_VISIBLE, 12, 7, 40, 30, top, nullptr,
                                 nullptr, nullptr);
    ASSERT_TRUE(child);
    Serve(top, 20);
    GdkWindow* native = NativeAt(300, 160);
    ASSERT_TRUE(native);
    POINT origin{-1, -1};
    const uint64_t id = plat::GetNativeWindowId(top, &origin);
#ifdef GDK_WINDOWING_X11
    if (GDK_IS_X11_DISPLAY(gdk_display_get_default())) {
        EXPECT_EQ(id, uint64_t(gdk_x11_window_get_xid(native)));
        EXPECT_EQ(origin.x, 0);
        EXPECT_EQ(origin.y, 0);
        EXPECT_EQ(plat::GetNativeWindowId(child, &origin), id);
        EXPECT_EQ(origin.x, 12);
        EXPECT_EQ(origin.y, 7);
    }
#endif
    DestroyWindow(top);
    EXPECT_EQ(plat::GetNativeWindowId(top, &origin), 0u);
    EXPECT_EQ(origin.x, 0);
}

#ifdef GDK_WINDOWING_X11
// A thread that only peeks at its queue (a loop of PeekMessage between
// its own work, as a test's or a framework's idle pump runs) still has its
// windows shown, moved and hidden on the screen and gets the pointer's
// input. The X server's own view is asked over a connection of the test's:
// the back end's would first send what it holds back.
TEST_F(GtkBackendTest, AThreadThatOnlyPeeksHasItsWindowsOnTheScreen)
{
    // Shown as it is made (a dialog of a template with WS_VISIBLE), then
    // placed, as a dialog made with no owner is.
    HWND hwnd = CreateWindowExW(0, u"GtkBackendTest", u"peeked", WS_POPUP | WS_VISIBLE, 0, 0, 90, 70, nullptr,
                                nullptr, nullptr, nullptr);
    ASSERT_TRUE(hwnd);
    if (!GDK_IS_X11_DISPLAY(gdk_display_get_default())) {
        DestroyWindow(hwnd);
        GTEST_SKIP() << "the X server's view is asked of X11";
    }
    Display* server = XOpenDisplay(gdk_display_get_name(gdk_display_get_default()));
    ASSERT_TRUE(server);
    struct Seen {
        bool mapped;
        RECT rect;
    };
    const auto onServer = [server](uint64_t xid) {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(server, ::Window(xid), &a))
            return Seen{false, RECT{}};
        return Seen{a.map_state == IsViewable, RECT{a.x, a.y, a.x + a.width, a.y + a.height}};
    };
    // Peeks, never waits, until the server shows what is wanted.
    const auto peekUntil = [](const std::function<bool()>& done) {
        for (int round = 0; round < 150; ++round) {
            MSG msg{};
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    };

    ASSERT_TRUE(SetWindowPos(hwnd, nullptr, 700, 520, 110, 80, SWP_NOZORDER | SWP_NOACTIVATE));
    const uint64_t xid = plat::GetNativeWindowId(hwnd, nullptr);
    ASSERT_NE(xid, 0u);
    const auto placed = [&] {
        const Seen seen = onServer(xid);
        return seen.mapped && seen.rect.left == 700 && seen.rect.top == 520 && seen.rect.right == 810 &&
               seen.rect.bottom == 600;
    };
    EXPECT_TRUE(peekUntil(placed)) << "shown and placed";

    ShowWindow(hwnd, SW_HIDE);
    EXPECT_TRUE(peekUntil([&] { return !onServer(xid).mapped; })) << "hidden";
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    EXPECT_TRUE(peekUntil(placed)) << "shown again";

    // The pointer moved onto the window by someone else reaches it.
    g_moves.clear();
    XWarpPointer(server, 0, XDefaultRootWindow(server), 0, 0, 0, 0, 740, 550);
    XFlush(server);
    EXPECT_TRUE(peekUntil([] { return !g_moves.empty() && g_moves.back().x == 40 && g_moves.back().y == 30; }))
        << "the pointer's move";
    DestroyWindow(hwnd);
    XCloseDisplay(server);
}
#endif

// WM_SETICON hands the window's icons to the desktop: the X window's
// _NET_WM_ICON holds the small icon's pixels, then the big one's (width,
// height, then ARGB words), and setting an icon again replaces the list.
TEST_F(GtkBackendTest, WindowIconsReachTheDesktop)
{
    HWND top = CreateWindowExW(0, u"GtkBackendTest", u"icon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 320, 180, 120, 80,
                               nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(top);
    auto solid = [](int side, uint8_t b, uint8_t g, uint8_t r) {
        std::vector<uint8_t> bgra;
        for (int i = 0; i < side * side; ++i)
            bgra.insert(bgra.end(), {b, g, r, 255});
        return plat::CreateIconFromPixels(side, side, bgra.data());
    };
    HICON small = solid(16, 190, 110, 0);
    HICON big = solid(32, 10, 20, 30);
    SendMessageW(top, WM_SETICON, ICON_SMALL, LPARAM(small));
    EXPECT_EQ(HICON(SendMessageW(top, WM_GETICON, ICON_SMALL, 0)), small);
    Serve(top, 20);
#ifdef GDK_WINDOWING_X11
    GdkDisplay* display = gdk_display_get_default();
    if (GDK_IS_X11_DISPLAY(display)) {
        GdkWindow* native =
            gdk_x11_window_foreign_new_for_display(display, Window(plat::GetNativeWindowId(top, nullptr)));
        ASSERT_TRUE(native);
        auto readIcons = [&] {
            std::vector<unsigned long> words;
            GdkAtom type = nullptr;
            gint format = 0, bytes = 0;
            guchar* data = nullptr;
            if (gdk_property_get(native, gdk_atom_intern_static_string("_NET_WM_ICON"), GDK_NONE, 0, 1 << 16,
                                 FALSE, &type, &format, &bytes, &data) && data) {
                // Format-32 words come as longs.
                const auto* longs = reinterpret_cast<const unsigned long*>(data);
                words.assign(longs, longs + size_t(bytes) / sizeof(unsigned long));
                g_free(data);
            }
            return words;
        };
        std::vector<unsigned long> words = readIcons();
        ASSERT_EQ(words.size(), 2u + 16 * 16);
        EXPECT_EQ(words[0], 16u);
        EXPECT_EQ(words[1], 16u);
        EXPECT_EQ(words[2] & 0xFFFFFFFFu, 0xFF006EBEu);  // ARGB of (0, 110, 190)

        SendMessageW(top, WM_SETICON, ICON_BIG, LPARAM(big));
        Serve(top, 20);
        words = readIcons();
        ASSERT_EQ(words.size(), 2u + 16 * 16 + 2 + 32 * 32);
        EXPECT_EQ(words[2 + 256], 32u);
        EXPECT_EQ(words[2 + 256 + 2] & 0xFFFFFFFFu, 0xFF1E140Au);
        g_object_unref(native);
    }
#endif
    DestroyWindow(top);
    DestroyIcon(small);
    DestroyIcon(big);
}

// A drop-down (a caption-less popup made not to be activated) is an
// override-redirect window: shown, it leaves the active window and the
// focus to its owner; a click in it activates nothing; with the capture
// it sees a click outside it, on its owner.
TEST_F(GtkBackendTest, ACaptionlessPopupLeavesTheFocusToItsOwner)
{
    static std::vector<POINT> s_presses;
    struct DropClass {
        static LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
        {
            if (message == WM_LBUTTONDOWN)
                s_presses.push_back(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return DefWindowProcW(hwnd, message, wParam, lParam);
        }
    };
    static bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &DropClass::Proc;
        wc.lpszClassName = u"GtkBackendTestDrop";
        return RegisterClassExW(&wc) != 0;
    }();
    ASSERT_TRUE(registered);
    HWND owner = CreateWindowExW(0, u"GtkBackendTest", u"owner", WS_POPUP | WS_VISIBLE, 520, 400, 120, 80, nullptr,
                                 nullptr, nullptr, nullptr);
    ASSERT_TRUE(owner);
    SetActiveWindow(owner);
    SetFocus(owner);
    Serve(owner, 10);
    HWND drop = CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST, u"GtkBackendTestDrop", u"",
                                WS_POPUP | WS_BORDER, 520, 482, 120, 60, owner, nullptr, nullptr, nullptr);
    ASSERT_TRUE(drop);
    SetWindowPos(drop, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Serve(owner, 20);
    GdkWindow* native = NativeAt(520, 482);
    ASSERT_TRUE(native);
    EXPECT_EQ(GDK_WINDOW_TEMP, gdk_window_get_window_type(native));
    EXPECT_EQ(owner, GetActiveWindow());
    EXPECT_EQ(owner, GetFocus());

    // A click in the drop-down: seen, and the owner keeps the focus.
    GdkWindow* ownerNative = NativeAt(520, 400);
    ASSERT_TRUE(ownerNative);
    auto press = [](GdkWindow* on, int x, int y) {
        for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
            GdkEvent* button = gdk_event_new(type);
            button->button.window = GDK_WINDOW(g_object_ref(on));
            button->button.send_event = TRUE;
            button->button.button = 1;
            int ox = 0, oy = 0;
            gdk_window_get_origin(on, &ox, &oy);
            button->button.x = x;
            button->button.y = y;
            button->button.x_root = ox + x;
            button->button.y_root = oy + y;
            gdk_event_set_device(button,
                                 gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
            gdk_event_put(button);
            gdk_event_free(button);
        }
    };
    s_presses.clear();
    press(native, 10, 10);
    Serve(owner, 20);
    ASSERT_EQ(1u, s_presses.size());
    EXPECT_EQ(owner, GetActiveWindow());
    EXPECT_EQ(owner, GetFocus());

    // With the capture, a click on the owner reaches the drop-down, outside
    // its client area.
    SetCapture(drop);
    press(ownerNative, 10, 10);
    Serve(owner, 20);
    ReleaseCapture();
    ASSERT_EQ(2u, s_presses.size());
    EXPECT_LT(s_presses[1].y, 0);
    EXPECT_EQ(owner, GetFocus());
    DestroyWindow(drop);

    // A disabled floating window given the X focus activates nothing either.
    HWND image = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, u"GtkBackendTestDrop", u"", WS_POPUP | WS_DISABLED,
                                 520, 482, 60, 40, owner, nullptr, nullptr, nullptr);
    ASSERT_TRUE(image);
    SetWindowPos(image, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Serve(owner, 20);
    GdkWindow* imageNative = NativeAt(520, 482);
    ASSERT_TRUE(imageNative);
    GdkEvent* focus = gdk_event_new(GDK_FOCUS_CHANGE);
    focus->focus_change.window = GDK_WINDOW(g_object_ref(imageNative));
    focus->focus_change.send_event = TRUE;
    focus->focus_change.in = TRUE;
    gdk_event_put(focus);
    gdk_event_free(focus);
    Serve(owner, 20);
    EXPECT_EQ(owner, GetActiveWindow());
    EXPECT_EQ(owner, GetFocus());
    DestroyWindow(image);
    DestroyWindow(owner);
}

// A cursor made from pixels becomes the window's pointer shape: GDK's
// cursor of a picture, not one of its named shapes.
// Owned windows stay above their owner. With no window manager the window
// shown last is on top, so an owner shown after the windows it owns (a
// frame whose floating panes are made first) shows them again above it.
TEST_F(GtkBackendTest, AnOwnerShownAfterItsOwnedWindowsLeavesThemAbove)
{
    const auto solid = [](HWND hwnd, int w, int h, uint8_t blue, uint8_t red) {
        std::vector<uint8_t> bgra(size_t(w) * h * 4);
        for (size_t i = 0; i < bgra.size(); i += 4) {
            bgra[i] = blue;
            bgra[i + 1] = 0;
            bgra[i + 2] = red;
            bgra[i + 3] = 255;
        }
        return plat::PresentWindow(hwnd, RECT{0, 0, w, h}, bgra.data(), w * 4, w, h, false);
    };
    HWND owner = CreateWindowExW(0, u"GtkBackendTest", u"owner", WS_POPUP, 300, 200, 160, 120, nullptr, nullptr,
                                 nullptr, nullptr);
    ASSERT_TRUE(owner);
    HWND owned = CreateWindowExW(WS_EX_TOOLWINDOW, u"GtkBackendTest", u"owned", WS_POPUP, 340, 240, 60, 40, owner,
                                 nullptr, nullptr, nullptr);
    ASSERT_TRUE(owned);
    SetWindowPos(owned, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Serve(owned, 10);
    ASSERT_TRUE(solid(owned, 60, 40, 255, 0));
    Serve(owned, 10);
    ShowWindow(owner, SW_SHOW);
    ASSERT_TRUE(solid(owner, 160, 120, 0, 255));
    Serve(owner, 20);

    GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), 360, 250, 1, 1);
    ASSERT_TRUE(shot);
    const guchar* px = gdk_pixbuf_get_pixels(shot);
    EXPECT_EQ(0, px[0]) << "red: the owner covers the window it owns";
    EXPECT_EQ(255, px[2]);
    g_object_unref(shot);
    DestroyWindow(owner);
}

TEST_F(GtkBackendTest, AMadeCursorIsThePointerShapeWithItsHotSpot)
{
    HWND top = CreateWindowExW(0, u"GtkBackendTest", u"cursor", WS_POPUP | WS_VISIBLE, 560, 300, 120, 80, nullptr,
                               nullptr, nullptr, nullptr);
    ASSERT_TRUE(top);
    Serve(top, 20);
    SetCursorPos(600, 330);
    Serve(top, 30);
    std::vector<uint8_t> bgra(32 * 32 * 4, 0);
    for (int i = 0; i < 32 * 32; ++i)
        if (i % 32 >= 8 && i % 32 < 24)
            bgra[size_t(i) * 4 + 2] = bgra[size_t(i) * 4 + 3] = 255;  // an opaque red band
    HCURSOR made = plat::CreateCursorFromPixels(32, 32, bgra.data(), 14, 14);
    ASSERT_TRUE(made);
    SetCursor(made);
    DestroyCursor(made);  // the back end keeps its own copy
    Serve(top, 30);
    GdkWindow* native = NativeAt(560, 300);
    ASSERT_TRUE(native);
    GdkCursor* shown = gdk_window_get_cursor(native);
    ASSERT_TRUE(shown);
    EXPECT_EQ(gdk_cursor_get_cursor_type(shown), GDK_CURSOR_IS_PIXMAP);
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    DestroyWindow(top);
}

// The windows are drawn from our own images: GTK starts without an OpenGL
// driver, and the setting that keeps it away is gone from the environment
// again, so that programs we start choose for themselves.
TEST_F(GtkBackendTest, GtkStartsWithoutAnOpenGlDriver)
{
    HWND hwnd = CreateWindowExW(0, u"GtkBackendTest", u"no gl", WS_POPUP | WS_VISIBLE, 40, 40, 16, 16, nullptr,
                                nullptr, nullptr, nullptr);
    ASSERT_TRUE(hwnd);
    EXPECT_EQ(dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_NOLOAD), nullptr);
    EXPECT_EQ(dlopen("libGL.so.1", RTLD_NOW | RTLD_NOLOAD), nullptr);
    EXPECT_EQ(std::getenv("GDK_GL"), nullptr);
    DestroyWindow(hwnd);
}
