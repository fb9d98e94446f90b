// The controls on a real display through the GTK back end
// (LUM_WINDOW_BACKEND=gtk on an X display, skipped otherwise): what the
// screen shows of a check box, a focused edit's selection and an open
// drop-down list, which is a caption-less popup of its own above the
// dialog.
#include "ControlTestWindow.h"

#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace ControlsDisplayTest {

using namespace ControlTestWindow;

bool HoldsColour(const plat::WindowPixels& pixels, RECT r, COLORREF c)
{
    for (int y = r.top; y < r.bottom && y < pixels.height; ++y)
        for (int x = r.left; x < r.right && x < pixels.width; ++x) {
            const uint8_t* p = pixels.bgra.data() + (static_cast<size_t>(y) * pixels.width + x) * 4;
            if (p[2] == (c & 0xFF) && p[1] == ((c >> 8) & 0xFF) && p[0] == ((c >> 16) & 0xFF))
                return true;
        }
    return false;
}

RECT PlaceOf(HWND parent, HWND child)
{
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

TEST(ControlsDisplay, TheScreenShowsTheControlsAndTheOpenList)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no X display";
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0)
        GTEST_SKIP() << "not on the GTK back end";
    Parent parent(100, 100, 320, 200);
    HWND check = parent.Child(WC_BUTTONW, u"&Check", BS_AUTOCHECKBOX, 10, 10, 120, 16, 1);
    HWND edit = parent.Child(WC_EDITW, u"selected", ES_AUTOHSCROLL, 10, 40, 150, 20, 2, WS_EX_CLIENTEDGE);
    HWND combo = parent.Child(WC_COMBOBOXW, u"", CBS_DROPDOWNLIST, 10, 70, 150, 120, 3);
    for (const char16_t* t : {u"Red", u"Green", u"Blue"})
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    SendMessageW(combo, CB_SETCURSEL, 1, 0);
    SendMessageW(check, BM_SETCHECK, BST_CHECKED, 0);
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    Pump();

    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadWindowPixels(parent.Handle(), &shown));
    RECT box = PlaceOf(parent.Handle(), check);
    box.right = box.left + 13;
    EXPECT_TRUE(HoldsColour(shown, box, GetSysColor(COLOR_WINDOWTEXT)));
    EXPECT_TRUE(HoldsColour(shown, box, GetSysColor(COLOR_WINDOW)));
    EXPECT_TRUE(HoldsColour(shown, PlaceOf(parent.Handle(), edit), GetSysColor(COLOR_HIGHLIGHT)));

    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    Pump();
    HWND popup = GetCapture();
    ASSERT_NE(nullptr, popup);
    EXPECT_NE(popup, GetActiveWindow());  // the list does not take the activation
    plat::WindowPixels list;
    ASSERT_TRUE(plat::ReadWindowPixels(popup, &list));
    RECT whole{0, 0, list.width, list.height};
    EXPECT_TRUE(HoldsColour(list, whole, GetSysColor(COLOR_HIGHLIGHT)));
    SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_FALSE(IsWindowVisible(popup));
}

}  // namespace ControlsDisplayTest
