// Pictures of every control kind in a dialog-like scene, drawn headless
// under the bundled font set and compared whole with the reference
// picture (tolerance 0); the PNGs go to LUM_MFC_PICTURES (when set) for a
// person to look at, and probes say what must be where (a checked box's
// tick, the highlighted list row and edit selection, the progress blocks).
#include "ControlTestWindow.h"

#include "platform/window/Headless.h"
#include "platform/window/WinScroll.h"

#include <gtest/gtest.h>

#include "lummfc/gdi/CBitmap.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace ControlPicturesTest {

using namespace ControlTestWindow;

// Lays out one window of classic controls, sets their states by message and takes the composed
// picture of the whole. The picture is compared with a stored one, then probed: PlaceOf gives a
// control's rectangle in the parent's coordinates, and Holds searches it for one system colour
// through At and IsColour. Messages must be pumped before a picture is taken, or it may miss their
// effect. At the end a combo is opened and its popup is pictured separately.
struct Pixel {
    int r, g, b;
};

Pixel At(const plat::headless::Image& image, int x, int y)
{
    // Rows follow each other without padding, four bytes a pixel in the order blue, green, red,
    // alpha. In a picture 460 wide, (16, 24) starts at byte (24 * 460 + 16) * 4 = 44224. Nothing
    // is checked here, so the caller keeps x and y inside the picture.
    const uint8_t* p = image.bgra.data() + (static_cast<size_t>(y) * image.width + x) * 4;
    return Pixel{p[2], p[1], p[0]};
}

bool IsColour(const Pixel& p, COLORREF c)
{
    // A COLORREF holds red in its lowest byte: 0x00FF8000 is red 0, green 128, blue 255.
    return p.r == static_cast<int>(c & 0xFF) && p.g == static_cast<int>((c >> 8) & 0xFF) &&
           p.b == static_cast<int>((c >> 16) & 0xFF);
}

// Whether any pixel of the rectangle (parent client coordinates) has the
// colour.
bool Holds(const plat::headless::Image& image, RECT r, COLORREF c)
{
    // Right and bottom are excluded, and points off the picture are skipped before At reads them.
    // An empty rectangle gives false.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (x >= 0 && y >= 0 && x < image.width && y < image.height && IsColour(At(image, x, y), c))
                return true;
    return false;
}

RECT PlaceOf(HWND parent, HWND child)
{
    RECT r;
    GetWindowRect(child, &r);
    // The rectangle is mapped as two points, its corners, from the screen to the parent. With the
    // parent at (50, 50), a control at screen (66, 74) comes out at (16, 24).
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void Save(const plat::headless::Image& image, const char* name)
{
    if (const char* folder = std::getenv("LUM_MFC_PICTURES"))
        plat::headless::SaveImagePng(image, std::string(folder) + "/" + name + ".png");
}

class ControlPictures : public ::testing::Test {
protected:
    // Declared before the parent, so it is built first and destroyed last: the window is gone
    // before the closing reset.
    LayerReset reset;
    Parent parent{50, 50, 460, 330};
};

TEST_F(ControlPictures, EveryKindInTheClassicLook)
{
    HWND group = parent.Child(WC_BUTTONW, u"&Options", BS_GROUPBOX, 8, 6, 200, 112, 100);
    HWND check = parent.Child(WC_BUTTONW, u"&Check box", BS_AUTOCHECKBOX | WS_TABSTOP, 16, 24, 180, 16, 101);
    HWND three = parent.Child(WC_BUTTONW, u"&Three states", BS_AUTO3STATE, 16, 42, 180, 16, 102);
    // WS_GROUP starts the radio group here; the second button lacks it and so belongs to the same
    // group.
    HWND radioA = parent.Child(WC_BUTTONW, u"Radio &one", BS_AUTORADIOBUTTON | WS_GROUP, 16, 60, 180, 16, 103);
    HWND radioB = parent.Child(WC_BUTTONW, u"Radio t&wo", BS_AUTORADIOBUTTON, 16, 78, 180, 16, 104);
    HWND disabled = parent.Child(WC_BUTTONW, u"Disabled", BS_CHECKBOX | WS_DISABLED, 16, 96, 180, 16, 105);
    HWND ok = parent.Child(WC_BUTTONW, u"OK", BS_DEFPUSHBUTTON, 220, 10, 75, 23, 1);
    HWND cancel = parent.Child(WC_BUTTONW, u"Cancel", BS_PUSHBUTTON, 220, 38, 75, 23, 2);
    HWND label = parent.Child(WC_STATICW, u"&Name:", SS_LEFT, 8, 128, 60, 14, 106);
    HWND edit = parent.Child(WC_EDITW, u"Hello, world", ES_AUTOHSCROLL, 70, 126, 138, 20, 107, WS_EX_CLIENTEDGE);
    HWND multi = parent.Child(WC_EDITW, u"First line\r\nSecond line\r\nThird", ES_MULTILINE | ES_AUTOVSCROLL, 220,
                              66, 140, 52, 108, WS_EX_CLIENTEDGE);
    HWND list = parent.Child(WC_LISTBOXW, u"", LBS_NOTIFY | WS_VSCROLL, 8, 152, 130, 72, 109, WS_EX_CLIENTEDGE);
    HWND combo = parent.Child(WC_COMBOBOXW, u"", CBS_DROPDOWNLIST, 150, 152, 120, 120, 110);
    HWND drop = parent.Child(WC_COMBOBOXW, u"", CBS_DROPDOWN | CBS_AUTOHSCROLL, 150, 180, 120, 120, 111);
    HWND hbar = parent.Child(WC_SCROLLBARW, u"", SBS_HORZ, 8, 232, 200, 17, 112);
    HWND vbar = parent.Child(WC_SCROLLBARW, u"", SBS_VERT, 430, 10, 17, 200, 113);
    HWND slider = parent.Child(TRACKBAR_CLASSW, u"", TBS_HORZ | TBS_AUTOTICKS, 220, 252, 200, 32, 114);
    HWND spinEdit = parent.Child(WC_EDITW, u"", ES_NUMBER, 290, 152, 60, 20, 115, WS_EX_CLIENTEDGE);
    // UDS_AUTOBUDDY takes the sibling just before it in z-order as its buddy, so this must be made
    // right after spinEdit. The zero position does not matter, since it attaches itself to the
    // buddy's right edge.
    HWND spin = parent.Child(UPDOWN_CLASSW, u"", UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT, 0, 0, 16, 20, 116);
    HWND progress = parent.Child(PROGRESS_CLASSW, u"", 0, 8, 258, 200, 16, 117);
    HWND smooth = parent.Child(PROGRESS_CLASSW, u"", PBS_SMOOTH, 8, 280, 200, 16, 118);
    HWND etched = parent.Child(WC_STATICW, u"", SS_ETCHEDHORZ, 220, 240, 200, 2, 119);
    HWND ellipsis = parent.Child(WC_STATICW, u"A label far too long to fit in its place", SS_ENDELLIPSIS, 290, 180,
                                 130, 14, 120);
    (void)group;
    (void)disabled;
    (void)cancel;
    (void)label;
    (void)multi;
    (void)etched;
    (void)ellipsis;
    SendMessageW(check, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageW(three, BM_SETCHECK, BST_INDETERMINATE, 0);
    SendMessageW(radioB, BM_SETCHECK, BST_CHECKED, 0);
    (void)radioA;
    (void)ok;
    for (const char16_t* t : {u"Apple", u"Banana", u"Cherry", u"Damson", u"Elder", u"Fig", u"Grape"})
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    // The list has no sorting style, so index 1 is the second string added, Banana. In the same
    // way the combos below select Blue (2) and Red (0).
    SendMessageW(list, LB_SETCURSEL, 1, 0);
    for (const char16_t* t : {u"Red", u"Green", u"Blue"}) {
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
        SendMessageW(drop, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    }
    SendMessageW(combo, CB_SETCURSEL, 2, 0);
    SendMessageW(drop, CB_SETCURSEL, 0, 0);
    // Range 0 to 99, page 20, position 30. The page takes up part of the range, so the furthest
    // position would be 99 - 20 + 1 = 80.
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 99, 20, 30, 0};
    SendMessageW(hbar, SBM_SETSCROLLINFO, TRUE, reinterpret_cast<LPARAM>(&info));
    SendMessageW(vbar, SBM_SETSCROLLINFO, TRUE, reinterpret_cast<LPARAM>(&info));
    SendMessageW(slider, TBM_SETTICFREQ, 10, 0);
    SendMessageW(slider, TBM_SETPOS, TRUE, 40);
    SendMessageW(spin, UDM_SETRANGE32, 0, 100);
    SendMessageW(spin, UDM_SETPOS32, 0, 42);
    // No range is set, so the bars keep the default 0 to 100 and these positions read as
    // percentages.
    SendMessageW(progress, PBM_SETPOS, 60, 0);
    SendMessageW(smooth, PBM_SETPOS, 35, 0);
    // An edit without ES_NOHIDESEL shows its selection only while it has the focus, and the
    // highlight probe below needs it. Characters 7 up to 12 are "world".
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 7, 12);
    Pump();

    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetComposedImage(parent.Handle(), &image));
    // Saved before any comparison, so the picture is there to look at even when a check below
    // fails.
    Save(image, "controls");
    ASSERT_EQ(460, image.width);
    std::ifstream file(std::string(LUM_MFC_FIXTURES) + "/controls/controls.png", std::ios::binary);
    ASSERT_TRUE(file) << "no reference picture; look at controls.png (LUM_MFC_PICTURES) and store it";
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    CBitmap reference;
    ASSERT_TRUE(reference.LoadFromMemory(bytes.data(), bytes.size()));
    ASSERT_EQ(image.width, reference.GetWidth());
    ASSERT_EQ(image.height, reference.GetHeight());
    int differing = 0;
    // The equal sizes asserted above let one index serve both buffers. Three of the four bytes are
    // compared, so alpha does not count.
    for (size_t i = 0; i < static_cast<size_t>(image.width) * image.height; ++i)
        differing += std::memcmp(image.bgra.data() + i * 4, reference.GetPixels() + i * 4, 3) != 0;
    EXPECT_EQ(0, differing);

    // The checked box's tick is black inside a white box; the third state
    // is grey.
    RECT checkBox = PlaceOf(parent.Handle(), check);
    // Cuts the probe to the first 13 columns, x 16 to 28, so that the caption's dark text further
    // right cannot pass for the tick.
    checkBox.right = checkBox.left + 13;
    EXPECT_TRUE(Holds(image, checkBox, GetSysColor(COLOR_WINDOWTEXT)));
    EXPECT_TRUE(Holds(image, checkBox, GetSysColor(COLOR_WINDOW)));
    // The selected list row and the edit's selection are highlighted.
    EXPECT_TRUE(Holds(image, PlaceOf(parent.Handle(), list), GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_TRUE(Holds(image, PlaceOf(parent.Handle(), edit), GetSysColor(COLOR_HIGHLIGHT)));
    // The progress bar is filled to 60 of 100 and no further.
    RECT bar = PlaceOf(parent.Handle(), progress);
    EXPECT_TRUE(Holds(image, RECT{bar.left + 2, bar.top + 2, bar.left + 20, bar.bottom - 2}, GetSysColor(COLOR_HIGHLIGHT)));
    // 60 of 100 on a bar 200 wide ends about 120 pixels in; the probe starts at 125 to leave room
    // for the edge.
    EXPECT_FALSE(Holds(image, RECT{bar.left + 125, bar.top + 2, bar.right - 2, bar.bottom - 2},
                       GetSysColor(COLOR_HIGHLIGHT)));
    // The edit was made empty, so this text can only come from the spin control writing its
    // position into its buddy.
    EXPECT_EQ(u"42", TextOf(spinEdit));

    // The open drop-down list, over the scene.
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    Pump();
    // An open drop-down list holds the mouse capture, which is how its window is found.
    HWND popup = GetCapture();
    ASSERT_NE(nullptr, popup);
    plat::headless::Image open;
    ASSERT_TRUE(plat::headless::GetComposedImage(popup, &open));
    Save(open, "combo-open");
    // Three strings were added, so the popup must be taller than three rows.
    EXPECT_GT(open.height, 3 * static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0)));
}

}  // namespace ControlPicturesTest
