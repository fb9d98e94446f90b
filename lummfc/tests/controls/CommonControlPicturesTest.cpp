// What the tree view, the report list and the tabs draw: custom draw
// colouring a row (pixel probes), and whole pictures of each written as
// PNGs under the bundled fonts for a look.
#include "ControlHarness.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/gdi/CImageList.h"
#include "platform/window/WinScroll.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace common_control_pictures_test {

using control_harness::ControlTest;
using control_harness::Parent;
using control_harness::Pump;

// The colour of a window's pixel as it was presented, 0x00BBGGRR.
COLORREF PixelAt(HWND hwnd, int x, int y)
{
    // Takes a fresh image at each call, so a probe sees the latest presented state. A missing
    // image or a point outside it gives 0xFFFFFFFF, whose top byte no RGB colour has, so a bad
    // probe fails its comparison and does not read past the buffer.
    plat::headless::Image image;
    if (!plat::headless::GetWindowImage(hwnd, &image) || x < 0 || y < 0 || x >= image.width || y >= image.height)
        return 0xFFFFFFFF;
    // In an image 200 wide the pixel (1, 2) starts at byte (2 * 200 + 1) * 4 = 1604. The bytes are
    // blue, green, red, alpha, so red is taken from p[2] and put in the low byte.
    const uint8_t* p = &image.bgra[(static_cast<size_t>(y) * image.width + x) * 4];
    return static_cast<COLORREF>(p[2] | (p[1] << 8) | (p[0] << 16));
}

// Writes the window as the screen shows it under the output folder.
void WritePicture(HWND hwnd, const std::string& name)
{
    // The environment variable chooses the folder for someone who wants to keep the pictures;
    // without it they go under the test framework's temporary directory.
    const char* folder = std::getenv("LUM_MFC_PICTURES");
    const std::filesystem::path dir = folder ? folder : ::testing::TempDir() + "/lummfc-pictures";
    std::filesystem::create_directories(dir);
    plat::headless::Image image;
    // A failed ASSERT returns from this helper only; the calling test is marked as failed but runs
    // on.
    ASSERT_TRUE(plat::headless::GetComposedImage(hwnd, &image));
    EXPECT_TRUE(plat::headless::SaveImagePng(image, (dir / (name + ".png")).string()));
}

// Appends an item after its siblings, so the calls' order is the order on screen. The state is its
// own mask: bits passed in are set, and the default 0 touches none.
HTREEITEM Insert(HWND tree, const char16_t* text, HTREEITEM parent = TVI_ROOT, UINT state = 0)
{
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_STATE;
    insert.item.pszText = const_cast<LPWSTR>(text);
    insert.item.state = state;
    // The cast on the text above is there because the structure serves reading and writing alike;
    // an insert just reads it.
    insert.item.stateMask = state;
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

RECT LabelOf(HWND tree, HTREEITEM item)
{
    RECT rect{};
    // TVM_GETITEMRECT takes the item's handle in the first bytes of the same rectangle it then
    // fills. Copying the bytes puts it there without writing through a pointer of another type.
    // TRUE asks for the label alone, not the whole row, and the item must not be hidden under a
    // collapsed parent.
    std::memcpy(&rect, &item, sizeof(item));
    SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

class CommonControlPictures : public ControlTest {};

TEST_F(CommonControlPictures, CustomDrawColoursATreeRow)
{
    Parent parent;
    HWND tree = parent.Make(WC_TREEVIEWW, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, 0, 0, 200, 120);
    HTREEITEM first = Insert(tree, u"plain");
    HTREEITEM second = Insert(tree, u"coloured");
    constexpr COLORREF kBack = 0x0000FF; // red
    constexpr COLORREF kText = 0xFFFFFF;
    // Custom draw is a conversation: the control asks once for the whole paint, and asks about
    // single items only if that first answer is CDRF_NOTIFYITEMDRAW. The answer is set before the
    // first paint below, and codes other than custom draw get 0.
    parent.answer = [&](NMHDR* h) -> LRESULT {
        if (h->code != NM_CUSTOMDRAW)
            return 0;
        auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(h);
        if (draw->nmcd.dwDrawStage == CDDS_PREPAINT)
            return CDRF_NOTIFYITEMDRAW;
        // For a tree the item spec is the item's handle, so it is compared with the handle the
        // insert returned.
        if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && draw->nmcd.dwItemSpec == reinterpret_cast<DWORD_PTR>(second)) {
            draw->clrTextBk = kBack;
            draw->clrText = kText;
        }
        // The control still draws the row itself, with the colours it finds in the structure after
        // this returns.
        return CDRF_DODEFAULT;
    };
    UpdateWindow(tree);
    const RECT plain = LabelOf(tree, first), coloured = LabelOf(tree, second);
    // The label's left margin holds no ink: only the background shows.
    EXPECT_EQ(PixelAt(tree, coloured.left + 1, (coloured.top + coloured.bottom) / 2), kBack);
    EXPECT_EQ(PixelAt(tree, coloured.right - 1, coloured.top + 1), kBack);
    // The first row was given no colours, so it shows that the change did not spread to its
    // neighbour.
    EXPECT_EQ(PixelAt(tree, plain.left + 1, (plain.top + plain.bottom) / 2), GetSysColor(COLOR_WINDOW));
    // Some of the label's pixels are the text's colour.
    int inked = 0;
    // Counts pixels of the exact text colour. White cannot come from the red background, so a
    // count above 10 means that text was drawn; where it lies depends on the font.
    for (int x = coloured.left; x < coloured.right; ++x)
        for (int y = coloured.top; y < coloured.bottom; ++y)
            inked += PixelAt(tree, x, y) == kText;
    EXPECT_GT(inked, 10);
}

TEST_F(CommonControlPictures, CustomDrawColoursAListRowAndASubitem)
{
    Parent parent;
    HWND list = parent.Make(WC_LISTVIEWW, LVS_REPORT, 0, 0, 220, 120);
    for (int i = 0; i < 2; ++i) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = const_cast<LPWSTR>(i ? u"Kind" : u"Name");
        // Two columns of 100 put the edge between them at x = 100, which the probes at 1 and 195
        // rely on.
        column.cx = 100;
        SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
    for (int i = 0; i < 3; ++i) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        item.pszText = const_cast<LPWSTR>(u"row");
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    constexpr COLORREF kRow = 0x00FF00;  // green
    constexpr COLORREF kCell = 0xFF0000; // blue
    parent.answer = [&](NMHDR* h) -> LRESULT {
        if (h->code != NM_CUSTOMDRAW)
            return 0;
        auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(h);
        if (draw->nmcd.dwDrawStage == CDDS_PREPAINT)
            return CDRF_NOTIFYITEMDRAW;
        // For a list the item spec is the row's index. Row 1 takes its colour here and asks to be
        // called again for its cells.
        if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && draw->nmcd.dwItemSpec == 1) {
            draw->clrTextBk = kRow;
            return CDRF_NOTIFYSUBITEMDRAW;
        }
        // The cell stage is the item stage with CDDS_SUBITEM added, so it does not match the test
        // above. Column 0 is given the row's colour again by name, so that it does not depend on
        // what the structure held from another cell.
        if (draw->nmcd.dwDrawStage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM) && draw->nmcd.dwItemSpec == 1)
            draw->clrTextBk = draw->iSubItem == 1 ? kCell : kRow;
        return CDRF_DODEFAULT;
    };
    UpdateWindow(list);
    RECT row{};
    // On the way in, left says which part of the row is wanted; on the way out, it is the left
    // edge. That is why each query needs its own freshly set rectangle.
    row.left = LVIR_BOUNDS;
    SendMessageW(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
    RECT other{};
    other.left = LVIR_BOUNDS;
    SendMessageW(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&other));
    // x = 1 is in the first column and 195 in the second, past the short text. Row 0 below shows
    // the plain window colour.
    EXPECT_EQ(PixelAt(list, 1, row.top + 1), kRow);
    EXPECT_EQ(PixelAt(list, 195, row.top + 1), kCell);
    EXPECT_EQ(PixelAt(list, 1, other.top + 1), GetSysColor(COLOR_WINDOW));
}

TEST_F(CommonControlPictures, RedrawOffLeavesThePictureUntilItIsOn)
{
    Parent parent;
    HWND tree = parent.Make(WC_TREEVIEWW, TVS_HASBUTTONS | TVS_HASLINES, 0, 0, 200, 120);
    // Painted first, so that the picture to compare with is a finished empty tree.
    UpdateWindow(tree);
    plat::headless::Image before;
    ASSERT_TRUE(plat::headless::GetWindowImage(tree, &before));
    SendMessageW(tree, WM_SETREDRAW, FALSE, 0);
    for (int i = 0; i < 1000; ++i)
        Insert(tree, u"row");
    // Lets any paint that the 1000 inserts might have caused happen now, while drawing is off.
    // Without it the equal images would prove little.
    Pump();
    plat::headless::Image during;
    ASSERT_TRUE(plat::headless::GetWindowImage(tree, &during));
    EXPECT_EQ(during.bgra, before.bgra);
    // Turning redraw on must by itself bring the paint: nothing else asks for one before the pump,
    // and the rows then change the picture.
    SendMessageW(tree, WM_SETREDRAW, TRUE, 0);
    Pump();
    plat::headless::Image after;
    ASSERT_TRUE(plat::headless::GetWindowImage(tree, &after));
    EXPECT_NE(after.bgra, before.bgra);
}

TEST_F(CommonControlPictures, TreeListAndTabsPictures)
{
    Parent parent(560, 260);
    HWND tree = parent.Make(WC_TREEVIEWW, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 4, 4, 170, 250);
    HTREEITEM project = Insert(tree, u"orders", TVI_ROOT, TVIS_BOLD);
    HTREEITEM forms = Insert(tree, u"Forms", project);
    Insert(tree, u"Main.xfdl", forms);
    HTREEITEM edit = Insert(tree, u"Edit.xfdl", forms);
    Insert(tree, u"Services", project);
    Insert(tree, u"Images", project);
    Insert(tree, u"Themes", TVI_ROOT);
    // The root is opened before its child, and the selection comes last, when both parents of the
    // selected item are already open and its row can be seen.
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(project));
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(forms));
    SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(edit));

    HWND list = parent.Make(WC_LISTVIEWW, LVS_REPORT | LVS_SHOWSELALWAYS, 180, 4, 220, 250);
    // A mask of 0 in wParam means that all the extended styles are set as given, not just some
    // bits.
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES);
    const char16_t* titles[] = {u"Name", u"Kind"};
    for (int i = 0; i < 2; ++i) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = const_cast<LPWSTR>(titles[i]);
        column.cx = i ? 80 : 110;
        SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
    const char16_t* rows[][2] = {{u"Customer", u"dataset"}, {u"Order", u"dataset"}, {u"Main", u"form"}, {u"common.js", u"script"}};
    for (int i = 0; i < 4; ++i) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        item.pszText = const_cast<LPWSTR>(rows[i][0]);
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        // An insert fills column 0; the second column's text is set afterwards with iSubItem 1,
        // and the row goes in wParam.
        LVITEMW sub{};
        sub.iSubItem = 1;
        sub.pszText = const_cast<LPWSTR>(rows[i][1]);
        SendMessageW(list, LVM_SETITEMTEXTW, i, reinterpret_cast<LPARAM>(&sub));
    }
    LVITEMW state{};
    state.state = state.stateMask = LVIS_SELECTED;
    SendMessageW(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));
    // With LVS_EX_CHECKBOXES the state images are the boxes: 1 is the empty one, 2 the checked
    // one. The new mask limits the change to those bits, so row 2 is checked and not selected.
    state.state = INDEXTOSTATEIMAGEMASK(2);
    state.stateMask = LVIS_STATEIMAGEMASK;
    SendMessageW(list, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&state));
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    // The format is replaced as a whole, so HDF_STRING has to be given again beside the sort arrow
    // or the column would lose its title.
    HDITEMW sorted{};
    sorted.mask = HDI_FORMAT;
    sorted.fmt = HDF_STRING | HDF_SORTUP;
    SendMessageW(header, HDM_SETITEMW, 0, reinterpret_cast<LPARAM>(&sorted));

    HWND tabs = parent.Make(WC_TABCONTROLW, 0, 406, 4, 150, 250);
    for (const char16_t* text : {u"Design", u"Source", u"Script"}) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<LPWSTR>(text);
        // The present count is used as the index, which puts each tab at the end: 0, 1, then 2.
        SendMessageW(tabs, TCM_INSERTITEMW, SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), reinterpret_cast<LPARAM>(&item));
    }
    SendMessageW(tabs, TCM_SETCURSEL, 1, 0);

    // The picture is the composed parent with its children, so all pending paints are run before
    // it is written.
    UpdateWindow(parent.Hwnd());
    Pump();
    WritePicture(parent.Hwnd(), "tree-list-tabs");
    // Probes: neither view has the focus, so their selections show in the
    // button face (LVS_SHOWSELALWAYS, TVS_SHOWSELALWAYS), the list's across
    // the row; the tabs' display area is the button face.
    RECT row{};
    row.left = LVIR_BOUNDS;
    SendMessageW(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
    // x = 150 is in the second column, which runs from 110 to 190, so the probe tells full row
    // selection from a selected first column.
    EXPECT_EQ(PixelAt(list, 150, row.top + 2), GetSysColor(COLOR_BTNFACE));
    const RECT caret = LabelOf(tree, edit);
    EXPECT_EQ(PixelAt(tree, caret.left + 1, caret.top + 2), GetSysColor(COLOR_BTNFACE));
    // Starts from the tab control's full size, 150 by 250, and is shrunk by the message to the
    // area below the tabs. The probe goes 10 pixels inside to miss the border.
    RECT display{0, 0, 150, 250};
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    EXPECT_EQ(PixelAt(tabs, display.left + 10, display.top + 10), GetSysColor(COLOR_BTNFACE));
}

} // namespace common_control_pictures_test

namespace common_control_pictures_test {

// A header item's image goes before its text, or right after the text
// with HDF_BITMAP_ON_RIGHT (found by the image's pure red pixels).
TEST_F(CommonControlPictures, HeaderImagesBeforeOrAfterTheText)
{
    Parent parent;
    HWND header = parent.Make(WC_HEADERW, 0, 0, 0, 300, 24);
    CImageList images;
    ASSERT_TRUE(images.Create(7, 4, ILC_COLOR24, 1, 1));
    CBitmap red;
    {
        // The device context lives in this inner block so that it is gone before the bitmap is
        // used below. The old bitmap is selected back first, since a bitmap still selected into a
        // context cannot be counted on elsewhere.
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(red.CreateCompatibleBitmap(&dc, 7, 4));
        CBitmap* old = dc.SelectObject(&red);
        dc.FillSolidRect(0, 0, 7, 4, RGB(255, 0, 0));
        dc.SelectObject(old);
    }
    // The first image added gets index 0, the number both header items name.
    ASSERT_GE(images.Add(red, CLR_NONE), 0);
    SendMessageW(header, HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images.GetSafeHandle()));
    for (int i = 0; i < 2; ++i) {
        // Two items of 150 split the 300 wide header in half. They differ in HDF_BITMAP_ON_RIGHT
        // alone, which the second one has.
        HDITEMW item{};
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT | HDI_IMAGE;
        item.cxy = 150;
        item.pszText = const_cast<LPWSTR>(u"Name");
        item.fmt = HDF_STRING | HDF_IMAGE | (i == 1 ? HDF_BITMAP_ON_RIGHT : 0);
        item.iImage = 0;
        SendMessageW(header, HDM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
    }
    UpdateWindow(header);
    Pump();
    // Looks along the row y = 12, the middle of the 24 high header, which a 4 high image centred
    // in it crosses. It gives the first x of pure red, or -1, which fails the checks that follow.
    auto firstRed = [&](int from, int to) {
        for (int x = from; x < to; ++x)
            if (PixelAt(header, x, 12) == RGB(255, 0, 0))
                return x;
        return -1;
    };
    EXPECT_EQ(6, firstRed(0, 150)) << "before the text, at the left margin";
    const int after = firstRed(150, 300);
    // The second item starts at 150 and its text at 156. The image has to lie more than 20 and
    // less than 60 pixels after that, a span and not one number because the text's width depends
    // on the font.
    EXPECT_GT(after, 150 + 6 + 20) << "after the text";
    EXPECT_LT(after, 150 + 6 + 60);
    // The header uses the image list, and the list is destroyed before the parent as it was
    // declared later. Destroying the header here means that no window still holds the list by
    // then.
    DestroyWindow(header);
}

}  // namespace common_control_pictures_test
