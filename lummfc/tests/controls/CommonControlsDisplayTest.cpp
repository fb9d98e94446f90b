// The tree view, the report list and the tabs on a real display through
// the GTK back end (LUM_WINDOW_BACKEND=gtk under xvfb-run, skipped
// otherwise): what the screen shows of each control is what it presented,
// and the screen's picture is written as a PNG for a look.
#include "ControlHarness.h"

#include "lummfc/controlwindows/CommonControlClasses.h"
#include "platform/window/WindowBackend.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace common_controls_display_test {

using control_harness::Parent;
using control_harness::Pump;

// Puts a tree, a one-column report list and a tab control into one parent window, forces them to
// paint, then reads each control's pixels back twice, as presented and as shown on the screen, and
// counts those whose colours differ. Insert fills the tree; the handle it returns lets a later
// item hang under an earlier one. The classes must be registered before the controls are made, and
// painting and Pump must come before any reading back.
HTREEITEM Insert(HWND tree, const char16_t* text, HTREEITEM parent = TVI_ROOT)
{
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<LPWSTR>(text);
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

TEST(CommonControlsDisplay, TheScreenShowsWhatTheControlsPresented)
{
    // Both skips leave the test before a window is made. They stand in the body because the test
    // uses plain TEST, so no fixture prepares the window layer for it.
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no X display";
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0)
        GTEST_SKIP() << "not on the GTK back end";
    lummfc::RegisterCommonControlClasses();
    Parent parent(420, 220);
    HWND tree = parent.Make(WC_TREEVIEWW, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, 4, 4, 160, 210);
    HTREEITEM project = Insert(tree, u"orders");
    Insert(tree, u"Forms", project);
    Insert(tree, u"Services", project);
    // Expanding comes after both children are in, since an item without children has nothing to
    // open.
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(project));
    HWND list = parent.Make(WC_LISTVIEWW, LVS_REPORT, 170, 4, 150, 210);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<LPWSTR>(u"Name");
    column.cx = 120;
    SendMessageW(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.pszText = const_cast<LPWSTR>(u"Customer");
    SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    HWND tabs = parent.Make(WC_TABCONTROLW, 0, 326, 4, 90, 210);
    TCITEMW tab{};
    tab.mask = TCIF_TEXT;
    tab.pszText = const_cast<LPWSTR>(u"Design");
    SendMessageW(tabs, TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&tab));
    // UpdateWindow paints the one window it is given, so the parent and then each control get
    // their own call; Pump handles whatever is still queued.
    UpdateWindow(parent.Hwnd());
    for (HWND control : {tree, list, tabs})
        UpdateWindow(control);
    Pump();

    for (HWND control : {tree, list, tabs}) {
        plat::WindowPixels presented, shown;
        ASSERT_TRUE(plat::ReadPresentedPixels(control, &presented));
        ASSERT_TRUE(plat::ReadWindowPixels(control, &shown));
        // Equal sizes let one index address the same pixel in both buffers, as the loop below is
        // bounded by the shown buffer alone.
        ASSERT_EQ(shown.width, presented.width);
        ASSERT_EQ(shown.height, presented.height);
        // The screen keeps no alpha of its own: compare the colours.
        size_t differing = 0;
        // Steps by whole pixels of four bytes; a pixel adds one however many of its three colours
        // differ.
        for (size_t i = 0; i + 3 < shown.bgra.size(); i += 4)
            differing += shown.bgra[i] != presented.bgra[i] || shown.bgra[i + 1] != presented.bgra[i + 1] ||
                         shown.bgra[i + 2] != presented.bgra[i + 2];
        EXPECT_EQ(differing, 0u);
    }
    plat::WindowPixels screen;
    ASSERT_TRUE(plat::ReadWindowPixels(parent.Hwnd(), &screen));
    const char* folder = std::getenv("LUM_MFC_PICTURES");
    // Without the variable the picture goes under the test temp folder, so the PNG is written
    // either way.
    const std::filesystem::path dir = folder ? folder : ::testing::TempDir() + "/lummfc-pictures";
    std::filesystem::create_directories(dir);
    plat::headless::Image image{screen.width, screen.height, screen.bgra};
    EXPECT_TRUE(plat::headless::SaveImagePng(image, (dir / "tree-list-tabs-gtk.png").string()));
}

} // namespace common_controls_display_test
