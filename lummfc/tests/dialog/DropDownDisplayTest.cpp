// A drop-down list in a dialog, used as a user uses it: a click opens the
// list, Down moves to the next item, Enter chooses it. On the headless back
// end by scripted input, on GTK under an X display by real input made with
// xdotool (skipped without a display or xdotool). Either way the open list
// shows its rows right below the field, above the list box that lies
// there; the keys reach the open list while the combo box keeps the focus;
// Enter chooses (CBN_SELCHANGE) and leaves the dialog open.
#include "DialogTestSupport.h"

#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

using namespace dialogtest;

namespace DropDownDisplayTest {

constexpr int kComboId = 3020;
constexpr int kListId = 3021;

bool OnGtk()
{
    return std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") == 0;
}

// A colour list with a list box right below it, where the open list
// falls, and a default OK button that Enter would press.
DialogTemplate DropDownDialog()
{
    constexpr DWORD kShown = WS_VISIBLE | WS_TABSTOP;
    DialogTemplate t;
    t.caption = u"Colours";
    t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE;
    t.x = 40;
    t.y = 40;
    t.cx = 150;
    t.cy = 110;
    t.items = {
        // First, so that the focus starts there and the click brings it
        // to the combo box.
        {WC_BUTTONW, IDOK, u"OK", 95, 90, 50, 14, kShown | BS_DEFPUSHBUTTON},
        {WC_COMBOBOXW, kComboId, u"", 10, 10, 80, 70, kShown | CBS_DROPDOWNLIST | WS_VSCROLL},
        {WC_LISTBOXW, kListId, u"", 10, 28, 80, 50, kShown | WS_BORDER | LBS_NOTIFY},
    };
    return t;
}

// Serves the dialog's messages until done() holds: on GTK the X events
// come in while the thread waits (a thread timer bounds each wait), for
// at most ten seconds; headless input is queued already.
void PumpUntil(HWND dialog, const std::function<bool()>& done)
{
    if (!OnGtk()) {
        PumpDialog(dialog);
        return;
    }
    const UINT_PTR tick = SetTimer(nullptr, 0, 20, nullptr);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    MSG msg;
    while (!done() && std::chrono::steady_clock::now() < deadline && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (!IsWindow(dialog) || !IsDialogMessageW(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    KillTimer(nullptr, tick);
}

void ClickAt(HWND dialog, POINT p, const std::function<bool()>& done)
{
    if (OnGtk()) {
        const std::string command =
            "xdotool mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " click 1 >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
    } else {
        plat::headless::Click(p.x, p.y);
    }
    PumpUntil(dialog, done);
}

void PressKey(HWND dialog, UINT key, const char* name, const std::function<bool()>& done)
{
    if (OnGtk()) {
        EXPECT_EQ(std::system(("xdotool key " + std::string(name) + " >/dev/null 2>&1").c_str()), 0);
    } else {
        plat::headless::KeyDown(key);
        plat::headless::KeyUp(key);
    }
    PumpUntil(dialog, done);
}

bool Dropped(HWND combo)
{
    return SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

const uint8_t* PixelAt(const plat::WindowPixels& p, int x, int y)
{
    return p.bgra.data() + (static_cast<size_t>(y) * p.width + x) * 4;
}

bool IsColour(const uint8_t* px, COLORREF c)
{
    return px[2] == (c & 0xFF) && px[1] == ((c >> 8) & 0xFF) && px[0] == ((c >> 16) & 0xFF);
}

// The inside of one row of the open list (within its one-pixel frame).
RECT RowOf(const plat::WindowPixels& list, int row, int rowHeight)
{
    return RECT{1, 1 + row * rowHeight, list.width - 1, 1 + (row + 1) * rowHeight};
}

// The pixels of a row that are not its background: the item's text.
int InkIn(const plat::WindowPixels& list, const RECT& r, COLORREF background)
{
    int ink = 0;
    for (int y = r.top; y < r.bottom && y < list.height; ++y)
        for (int x = r.left; x < r.right && x < list.width; ++x)
            ink += IsColour(PixelAt(list, x, y), background) ? 0 : 1;
    return ink;
}

bool SameRows(const plat::WindowPixels& list, const RECT& a, const RECT& b)
{
    for (int y = 0; y < a.bottom - a.top; ++y)
        if (std::memcmp(PixelAt(list, a.left, a.top + y), PixelAt(list, b.left, b.top + y),
                        static_cast<size_t>(a.right - a.left) * 4) != 0)
            return false;
    return true;
}

// Whether the highlighted row of the open list is `row`, as last
// presented.
bool Highlighted(HWND popup, int row, int rowHeight)
{
    plat::WindowPixels list;
    if (!plat::ReadPresentedPixels(popup, &list) || list.width < 3)
        return false;
    const RECT r = RowOf(list, row, rowHeight);
    return r.bottom <= list.height && IsColour(PixelAt(list, 2, (r.top + r.bottom) / 2), GetSysColor(COLOR_HIGHLIGHT));
}

// The part of `from` at `r` (a rectangle within it) shows `part`, colour
// for colour (the screen keeps no alpha).
bool HoldsAt(const plat::WindowPixels& from, const RECT& r, const plat::WindowPixels& part)
{
    if (r.left < 0 || r.top < 0 || r.right > from.width || r.bottom > from.height || r.right - r.left != part.width ||
        r.bottom - r.top != part.height)
        return false;
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x)
            if (std::memcmp(PixelAt(from, r.left + x, r.top + y), PixelAt(part, x, y), 3) != 0)
                return false;
    return true;
}

// What the screen shows, written where LUM_TEST_PICTURES names, one
// picture a back end.
void SavePicture(const plat::WindowPixels& pixels, const char* name)
{
    const char* folder = std::getenv("LUM_TEST_PICTURES");
    if (folder == nullptr)
        return;
    plat::headless::Image image{pixels.width, pixels.height, pixels.bgra};
    for (size_t i = 3; i < image.bgra.size(); i += 4)
        image.bgra[i] = 255;
    plat::headless::SaveImagePng(image, std::string(folder) + "/" + name + "_" + plat::CurrentWindowBackend().Name() +
                                            ".png");
}

std::vector<UINT> CodesFrom(int id)
{
    std::vector<UINT> codes;
    for (const Command& c : Commands())
        if (c.id == id)
            codes.push_back(static_cast<UINT>(c.code));
    return codes;
}

}  // namespace DropDownDisplayTest

using namespace DropDownDisplayTest;

class DropDownDisplay : public DialogTest {
protected:
    void SetUp() override
    {
        if (DropDownDisplayTest::OnGtk() && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display for the GTK back end";
        if (DropDownDisplayTest::OnGtk() && std::system("command -v xdotool >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xdotool is missing";
        DialogTest::SetUp();
    }
};

TEST_F(DropDownDisplay, AClickOpensTheListAndDownEnterChoosesTheNextItem)
{
    const DialogTemplate t = DropDownDialog();
    HWND dialog = CreateDialogIndirectParamW(nullptr, &t, nullptr, &RecordingDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    HWND combo = GetDlgItem(dialog, kComboId);
    HWND below = GetDlgItem(dialog, kListId);
    for (const char16_t* colour : {u"Red", u"Green", u"Blue"})
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(colour));
    for (const char16_t* row : {u"One", u"Two", u"Three"})
        SendMessageW(below, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
    SendMessageW(combo, CB_SETCURSEL, 0, 0);
    Commands().clear();
    // Painted, so that reading the screen waits until a display shows it.
    UpdateWindow(dialog);
    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadWindowPixels(dialog, &shown));
    ASSERT_GT(shown.width, 0);

    RECT field{};
    GetWindowRect(combo, &field);
    ClickAt(dialog, POINT{(field.left + field.right) / 2, (field.top + field.bottom) / 2},
            [&] { return Dropped(combo); });
    ASSERT_TRUE(Dropped(combo));
    HWND popup = GetCapture();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(GetFocus(), combo);
    EXPECT_NE(GetActiveWindow(), popup);

    // Right below the field, as wide, three rows tall (and a frame).
    const int rowHeight = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    RECT place{};
    GetWindowRect(popup, &place);
    EXPECT_EQ(place.left, field.left);
    EXPECT_EQ(place.top, field.bottom);
    EXPECT_EQ(place.right, field.right);
    EXPECT_EQ(place.bottom - place.top, 3 * rowHeight + 2);

    // Its rows show the three items, the chosen one highlighted, each with
    // its own text.
    PumpUntil(dialog, [&] { return Highlighted(popup, 0, rowHeight); });
    plat::WindowPixels list;
    ASSERT_TRUE(plat::ReadPresentedPixels(popup, &list));
    ASSERT_EQ(list.height, 3 * rowHeight + 2);
    for (int row = 0; row < 3; ++row) {
        const COLORREF background = GetSysColor(row == 0 ? COLOR_HIGHLIGHT : COLOR_WINDOW);
        const RECT r = RowOf(list, row, rowHeight);
        EXPECT_TRUE(IsColour(PixelAt(list, 2, r.top + 1), background)) << "row " << row;
        EXPECT_GT(InkIn(list, r, background), 10) << "row " << row;
    }
    EXPECT_FALSE(SameRows(list, RowOf(list, 1, rowHeight), RowOf(list, 2, rowHeight)));
    // The screen shows those pixels, there: above the list box below.
    plat::WindowPixels screen;
    ASSERT_TRUE(plat::ReadWindowPixels(popup, &screen));
    EXPECT_TRUE(HoldsAt(screen, RECT{0, 0, list.width, list.height}, list));
    SavePicture(screen, "drop_down_open");
    if (DropDownDisplayTest::OnGtk()) {
        ASSERT_TRUE(plat::ReadWindowPixels(dialog, &shown));
        POINT origin{0, 0};
        ClientToScreen(dialog, &origin);
        const RECT inDialog{place.left - origin.x, place.top - origin.y, place.right - origin.x,
                            place.bottom - origin.y};
        EXPECT_TRUE(HoldsAt(shown, inDialog, list));
        SavePicture(shown, "drop_down_dialog");
    }

    // Down moves the highlight in the open list; the focus stays.
    PressKey(dialog, VK_DOWN, "Down", [&] { return Highlighted(popup, 1, rowHeight); });
    EXPECT_TRUE(Highlighted(popup, 1, rowHeight));
    EXPECT_TRUE(Dropped(combo));
    EXPECT_EQ(GetFocus(), combo);

    // Enter chooses it and closes the list; the dialog stays open.
    PressKey(dialog, VK_RETURN, "Return", [&] { return !Dropped(combo); });
    EXPECT_FALSE(Dropped(combo));
    EXPECT_FALSE(IsWindowVisible(popup));
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ((std::vector<UINT>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}),
              CodesFrom(kComboId));
    EXPECT_TRUE(CodesFrom(IDOK).empty());
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_EQ(SendMessageW(below, LB_GETCURSEL, 0, 0), -1);  // the click did not land on the list box
    DestroyWindow(dialog);
}
