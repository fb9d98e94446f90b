// Drawing on windows through the headless back end: paint DCs present the
// update, limited to it, with WM_ERASEBKGND drawing through the same DC;
// client DCs present when released and a window's temporary DC at once; a
// PNG with alpha shown on a layered window; the drag image window.
#include "GdiFixture.h"

#include "lummfc/gdi/CImageList.h"
#include "lummfc/window/CPaintDC.h"
#include "lummfc/window/CWnd.h"
#include "platform/image/PngWrite.h"
#include "platform/window/WinLayered.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

namespace window_dc_test {

COLORREF g_paint = RGB(0, 0, 255);
COLORREF g_erase = RGB(0, 255, 0);
RECT g_paintPart{0, 0, 1000, 1000};
bool g_ownerDraw = false;

LRESULT PaintProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND) {
        CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
        RECT client;
        GetClientRect(hwnd, &client);
        dc->FillSolidRect(&client, g_erase);
        return 1;
    }
    if (message == WM_PAINT) {
        CPaintDC dc(hwnd);
        dc.FillSolidRect(&g_paintPart, g_paint);
        if (g_ownerDraw) {
            // As an owner-draw handler wraps the DRAWITEMSTRUCT's handle.
            CDC item;
            EXPECT_TRUE(item.Attach(dc.m_hDC));
            item.FillSolidRect(0, 0, 1000, 1000, RGB(1, 2, 3));
            item.Detach();
        }
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

COLORREF Shown(HWND hwnd, int x, int y)
{
    plat::headless::Image image;
    if (!plat::headless::GetWindowImage(hwnd, &image) || x >= image.width || y >= image.height)
        return CLR_INVALID;
    const uint8_t* p = &image.bgra[(size_t(y) * image.width + x) * 4];
    return RGB(p[2], p[1], p[0]);
}

class GdiWindowDC : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = &PaintProc;
        wc.lpszClassName = u"GdiWindowDCTest";
        RegisterClassExW(&wc);  // a second registration fails and is harmless
        g_paint = RGB(0, 0, 255);
        g_erase = RGB(0, 255, 0);
        g_paintPart = RECT{0, 0, 1000, 1000};
        g_ownerDraw = false;
    }
    void TearDown() override
    {
        CDC::DeleteTempMap();
        CImageList::EndDrag();
        plat::headless::Reset();
    }
    HWND Make(DWORD exStyle = 0)
    {
        return CreateWindowExW(exStyle, u"GdiWindowDCTest", u"", WS_POPUP | WS_VISIBLE, 10, 10, 40, 30, nullptr,
                               nullptr, nullptr, nullptr);
    }
};

TEST_F(GdiWindowDC, PaintPresentsTheUpdateAndOnlyIt)
{
    HWND hwnd = Make();
    ASSERT_NE(hwnd, nullptr);
    UpdateWindow(hwnd);
    EXPECT_EQ(Shown(hwnd, 0, 0), g_paint);
    EXPECT_EQ(Shown(hwnd, 39, 29), g_paint);
    // A later paint of a part changes that part: the rest keeps what the
    // back buffer held.
    g_paint = RGB(255, 0, 0);
    const RECT part{0, 0, 10, 10};
    InvalidateRect(hwnd, &part, FALSE);
    UpdateWindow(hwnd);
    EXPECT_EQ(Shown(hwnd, 5, 5), RGB(255, 0, 0));
    EXPECT_EQ(Shown(hwnd, 20, 20), RGB(0, 0, 255));
    // The erase draws through the paint DC, inside the update, and what
    // the paint leaves of it shows.
    g_paintPart = RECT{0, 0, 3, 3};
    const RECT corner{20, 10, 30, 20};
    InvalidateRect(hwnd, &corner, TRUE);
    UpdateWindow(hwnd);
    EXPECT_EQ(Shown(hwnd, 25, 15), g_erase);
    EXPECT_EQ(Shown(hwnd, 35, 15), RGB(0, 0, 255));
}

LRESULT PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        CPaintDC dc(hwnd);
        dc.SetPixel(0, 0, RGB(1, 1, 1));
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

TEST_F(GdiWindowDC, DefaultEraseFillsWithTheClassBrush)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = &PlainProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(uintptr_t(COLOR_BTNFACE + 1));
    wc.lpszClassName = u"GdiWindowDCTestFace";
    RegisterClassExW(&wc);
    HWND hwnd = CreateWindowExW(0, u"GdiWindowDCTestFace", u"", WS_POPUP | WS_VISIBLE, 0, 0, 20, 10, nullptr,
                                nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    UpdateWindow(hwnd);
    EXPECT_EQ(Shown(hwnd, 0, 0), RGB(1, 1, 1));
    EXPECT_EQ(Shown(hwnd, 19, 9), GetSysColor(COLOR_BTNFACE));
}

TEST_F(GdiWindowDC, AttachedPaintHandleDrawsInsideTheUpdate)
{
    HWND hwnd = Make();
    UpdateWindow(hwnd);
    g_ownerDraw = true;
    const RECT part{10, 10, 20, 20};
    InvalidateRect(hwnd, &part, FALSE);
    UpdateWindow(hwnd);
    EXPECT_EQ(Shown(hwnd, 15, 15), RGB(1, 2, 3));
    EXPECT_EQ(Shown(hwnd, 25, 15), g_paint);
    EXPECT_EQ(Shown(hwnd, 5, 5), g_paint);
}

TEST_F(GdiWindowDC, ClientDCPresentsWhenReleasedAndTemporaryDCAtOnce)
{
    HWND hwnd = Make();
    UpdateWindow(hwnd);
    {
        CClientDC dc(hwnd);
        ASSERT_TRUE(dc.IsWindowDC());
        ASSERT_NE(dc.GetWindow(), nullptr);
        EXPECT_EQ(dc.GetWindow()->GetSafeHwnd(), hwnd);
        dc.FillSolidRect(0, 0, 5, 5, RGB(7, 7, 7));
        EXPECT_EQ(Shown(hwnd, 1, 1), g_paint);
    }
    EXPECT_EQ(Shown(hwnd, 1, 1), RGB(7, 7, 7));
    // The DC of GetDC, wrapped, is presented drawing by drawing.
    CDC* dc = CDC::FromHandle(GetDC(hwnd));
    ASSERT_NE(dc, nullptr);
    dc->SetPixel(30, 20, RGB(9, 8, 7));
    EXPECT_EQ(Shown(hwnd, 30, 20), RGB(9, 8, 7));
    EXPECT_EQ(dc->GetPixel(30, 20), RGB(9, 8, 7));
}

TEST_F(GdiWindowDC, ScreenDCMeasuresAndDrawsNowhere)
{
    CClientDC screen(static_cast<HWND>(nullptr));
    ASSERT_NE(screen.m_hDC, nullptr);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(80, u"MS Shell Dlg"));
    screen.SelectObject(&font);
    TEXTMETRICW metrics{};
    EXPECT_TRUE(screen.GetTextMetrics(&metrics));
    EXPECT_GT(screen.GetTextExtent(u"Width", 5).cx, 0);
    CRect box;
    EXPECT_EQ(screen.GetClipBox(&box), NULLREGION);
    screen.FillSolidRect(0, 0, 10, 10, RGB(1, 2, 3));
    EXPECT_EQ(screen.GetPixel(0, 0), CLR_INVALID);
    // The same through the desktop's handle.
    CDC* desktop = CDC::FromHandle(GetDC(nullptr));
    ASSERT_NE(desktop, nullptr);
    EXPECT_GT(desktop->GetTextExtent(u"Width", 5).cx, 0);
}

TEST_F(GdiWindowDC, PngWithAlphaShowsOnALayeredWindow)
{
    // A 4 x 2 picture: opaque red, half-transparent green, clear, and a
    // quarter-opaque white; rows alike.
    const uint8_t rgba[4 * 4] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 0, 0, 255, 255, 255, 64};
    std::vector<uint8_t> picture;
    for (int row = 0; row < 2; ++row)
        picture.insert(picture.end(), rgba, rgba + sizeof rgba);
    const std::string png = plat::EncodePng(picture.data(), 4, 2, 16, plat::PixelOrder::RGBA, true);
    ASSERT_FALSE(png.empty());
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadFromMemory(png.data(), png.size()));
    ASSERT_TRUE(bitmap.HasAlpha());
    bitmap.PremultiplyAlpha();
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    CBitmap* old = memory.SelectObject(&bitmap);
    HWND hwnd = Make(WS_EX_LAYERED);
    const POINT at{100, 50}, origin{0, 0};
    const SIZE size{4, 2};
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ASSERT_TRUE(UpdateLayeredWindow(hwnd, nullptr, &at, &size, memory.m_hDC, &origin, 0, &blend, ULW_ALPHA));
    memory.SelectObject(old);
    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadPresentedPixels(hwnd, &shown));
    ASSERT_EQ(shown.width, 4);
    ASSERT_EQ(shown.height, 2);
    const uint8_t want[16] = {0, 0, 255, 255, 0, 128, 0, 128, 0, 0, 0, 0, 64, 64, 64, 64};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(shown.bgra[size_t(i)], want[i]) << i;
        EXPECT_EQ(shown.bgra[size_t(16 + i)], want[i]) << i;
    }
    RECT window;
    GetWindowRect(hwnd, &window);
    EXPECT_EQ(window.left, 100);
    EXPECT_EQ(window.right - window.left, 4);
    // Not layered, or no such DC: refused.
    HWND plain = Make();
    EXPECT_FALSE(UpdateLayeredWindow(plain, nullptr, nullptr, &size, memory.m_hDC, &origin, 0, &blend, ULW_ALPHA));
    EXPECT_FALSE(UpdateLayeredWindow(hwnd, nullptr, nullptr, &size, reinterpret_cast<HDC>(plain), &origin, 0,
                                     &blend, ULW_ALPHA));
}

TEST_F(GdiWindowDC, DragImageFollowsThePointer)
{
    CImageList list;
    ASSERT_TRUE(list.Create(4, 4, ILC_COLOR32, 1, 1));
    gdi_fixture::MemoryCanvas strip(4, 4, RGB(200, 100, 50));
    ASSERT_EQ(list.Add(&strip.bitmap, CLR_NONE), 0);
    ASSERT_TRUE(list.BeginDrag(0, CPoint(1, 2)));
    EXPECT_EQ(CImageList::GetDragWindow(), nullptr);
    ASSERT_TRUE(CImageList::DragEnter(static_cast<HWND>(nullptr), CPoint(100, 50)));
    HWND drag = CImageList::GetDragWindow();
    ASSERT_NE(drag, nullptr);
    RECT r;
    GetWindowRect(drag, &r);
    EXPECT_EQ(r.left, 99);
    EXPECT_EQ(r.top, 48);
    EXPECT_EQ(r.right - r.left, 4);
    // The pointer sees through the image to the window under it (a drop
    // target there is found).
    EXPECT_NE(WindowFromPoint(POINT{100, 50}), drag);
    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadPresentedPixels(drag, &shown));
    ASSERT_EQ(shown.bgra.size(), 64u);
    // Opaque pixels shown at 160 of 255.
    EXPECT_EQ(shown.bgra[3], 160);
    EXPECT_EQ(shown.bgra[2], (200 * 160 + 127) / 255);
    ASSERT_TRUE(CImageList::DragMove(CPoint(120, 60)));
    GetWindowRect(drag, &r);
    EXPECT_EQ(r.left, 119);
    EXPECT_EQ(r.top, 58);
    POINT point, hot;
    EXPECT_EQ(CImageList::GetDragImage(&point, &hot), &list);
    EXPECT_EQ(hot.x, 1);
    ASSERT_TRUE(CImageList::DragLeave(static_cast<HWND>(nullptr)));
    EXPECT_EQ(CImageList::GetDragWindow(), nullptr);
    CImageList::EndDrag();
    EXPECT_FALSE(IsWindow(drag));
    EXPECT_EQ(CImageList::GetDragImage(nullptr, nullptr), nullptr);
}

// A window that clips its children paints only around them: its own image
// stays black beneath a visible child, and one that does not clip them
// paints beneath it too. Pixels never painted read back black through any
// DC, before and after the window grows.
TEST_F(GdiWindowDC, APaintOfAWindowThatClipsItsChildrenLeavesThemOut)
{
    for (const bool clips : {true, false}) {
        SCOPED_TRACE(clips ? "WS_CLIPCHILDREN" : "no WS_CLIPCHILDREN");
        const DWORD clipStyle = clips ? DWORD(WS_CLIPCHILDREN) : 0;
        HWND parent = CreateWindowExW(0, u"GdiWindowDCTest", u"", WS_POPUP | WS_VISIBLE | clipStyle, 10, 10, 40, 30,
                                      nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(parent, nullptr);
        HWND child = CreateWindowExW(0, u"GdiWindowDCTest", u"", WS_CHILD | WS_VISIBLE, 10, 5, 20, 15, parent,
                                     nullptr, nullptr, nullptr);
        HWND hidden = CreateWindowExW(0, u"GdiWindowDCTest", u"", WS_CHILD, 0, 20, 10, 10, parent, nullptr,
                                      nullptr, nullptr);
        ASSERT_NE(child, nullptr);
        ASSERT_NE(hidden, nullptr);
        UpdateWindow(parent);
        EXPECT_EQ(Shown(parent, 5, 5), g_paint);
        EXPECT_EQ(Shown(parent, 39, 29), g_paint);
        EXPECT_EQ(Shown(parent, 5, 25), g_paint);  // the hidden child leaves nothing out
        EXPECT_EQ(Shown(parent, 15, 10), clips ? RGB(0, 0, 0) : g_paint);
        EXPECT_EQ(Shown(parent, 29, 19), clips ? RGB(0, 0, 0) : g_paint);
        {
            CClientDC dc(parent);
            EXPECT_EQ(dc.GetPixel(15, 10), clips ? RGB(0, 0, 0) : g_paint);
        }
        // Grown, the window keeps what it had and the new part is black.
        SetWindowPos(parent, nullptr, 0, 0, 200, 150, SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW);
        {
            CClientDC dc(parent);
            EXPECT_EQ(dc.GetPixel(5, 5), g_paint);
            EXPECT_EQ(dc.GetPixel(15, 10), clips ? RGB(0, 0, 0) : g_paint);
            EXPECT_EQ(dc.GetPixel(150, 100), RGB(0, 0, 0));
            EXPECT_EQ(dc.GetPixel(39, 100), RGB(0, 0, 0));
        }
        DestroyWindow(parent);
    }
}

}  // namespace window_dc_test
