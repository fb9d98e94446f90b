// The property grid on a real display through the GTK back end
// (LUM_WINDOW_BACKEND=gtk on an X display, skipped otherwise): the
// selected row's look on the screen, and the drop-down list, a
// caption-less popup of its own over the grid, choosing an entry.
#include "lumuikit/propgrid/CXTPPropertyGrid.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceList.h"
#include "lumuikit/propgrid/CXTPPropertyGridItem.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "lumuikit/theme/KitPalette.h"
#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace PropertyGridDisplayTest {

// Handles what is queued and returns once the queue is empty, without waiting for more.
void Pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Looks for one exact match of the colour and ignores alpha. The rectangle is cut at the right and
// bottom edges of the picture but not at the others, so its left and top must not be negative.
bool HoldsColour(const plat::WindowPixels& pixels, CRect r, COLORREF c)
{
    for (int y = r.top; y < r.bottom && y < pixels.height; ++y)
        for (int x = r.left; x < r.right && x < pixels.width; ++x) {
            const uint8_t* p = pixels.bgra.data() + (static_cast<size_t>(y) * pixels.width + x) * 4;
            if (p[2] == GetRValue(c) && p[1] == GetGValue(c) && p[0] == GetBValue(c))
                return true;
        }
    return false;
}

// Sends the messages straight to the window in its client coordinates; the real pointer does not
// move. The release carries no MK_LBUTTON, because the button is up by then.
void ClickIn(CWnd& wnd, CPoint at)
{
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    wnd.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    Pump();
}

TEST(PropertyGridDisplay, TheDroppedListIsAPopupOverTheGrid)
{
    // Both skips come before any window is made. The name of the back end is checked too, since a
    // display may be present while another back end is in use.
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no X display";
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0)
        GTEST_SKIP() << "not on the GTK back end";
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, u"grid", WS_POPUP | WS_VISIBLE, 100, 100, 300, 260, nullptr, nullptr));
    CXTPPropertyGrid grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 260), &frame, 1));
    CXTPPropertyGridItem* category = grid.AddCategory(u"Appearance");
    category->AddChildItem(new CXTPPropertyGridItem(u"Caption", u"Hello"));
    CXTPPropertyGridItem* colour = category->AddChildItem(new CXTPPropertyGridItem(u"Colour", u"Red"));
    colour->SetFlags(xtpGridItemHasEdit | xtpGridItemHasComboButton);
    for (const char16_t* c : {u"Red", u"Green", u"Blue"})
        colour->GetConstraints()->AddConstraint(c);
    colour->SetConstraintEdit(TRUE);
    colour->Select();
    frame.UpdateWindow();
    Pump();

    CXTPPropertyGridView& view = grid.GetGridView();
    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadWindowPixels(view.GetSafeHwnd(), &shown));
    CRect caption = colour->GetItemRect();
    // Cut at the divider, so that the dark ground is searched for in the caption column alone.
    caption.right = view.GetDividerPos();
    EXPECT_TRUE(HoldsColour(shown, caption, lumuikit::palette::kGroundDark));

    CXTPPropertyGridInplaceButton* button = colour->GetInplaceButtons()->Find(XTP_ID_PROPERTYGRID_COMBOBUTTON);
    ClickIn(view, button->GetRect().CenterPoint());
    CXTPPropertyGridInplaceList& list = grid.GetInplaceList();
    ASSERT_TRUE(list.IsDropped());
    EXPECT_TRUE(list.GetStyle() & WS_POPUP);  // a window of its own, not a child of the grid
    CRect listRect, valueRect = colour->GetValueRect();
    list.GetWindowRect(&listRect);
    // GetWindowRect answers in screen coordinates, so the value's rectangle has to be converted
    // before the two edges can be compared.
    view.ClientToScreen(&valueRect);
    EXPECT_EQ(listRect.top, valueRect.bottom);
    plat::WindowPixels dropped;
    // The list must have painted and its messages must be handled before its pixels are read.
    list.UpdateWindow();
    Pump();
    ASSERT_TRUE(plat::ReadWindowPixels(list.GetSafeHwnd(), &dropped));
    EXPECT_TRUE(HoldsColour(dropped, CRect(0, 0, dropped.width, dropped.height), GetSysColor(COLOR_HIGHLIGHT)));

    CRect entry;
    // Entries are counted from 0 in the order they were added, so 1 is "Green".
    list.GetItemRect(1, &entry);
    ClickIn(list, entry.CenterPoint());
    EXPECT_FALSE(list.IsDropped());
    EXPECT_EQ(colour->GetValue(), CString(u"Green"));
    // The grid is a child window of the frame and is destroyed along with it.
    frame.DestroyWindow();
    Pump();
}

}  // namespace PropertyGridDisplayTest
