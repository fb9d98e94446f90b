// The kit push button: the drop-down part of style 3 answers apart from
// the button, the state its theme draws from follows the mouse and the
// calls, the button owns its theme, icons are the button's own copies with
// a hot and a disabled form, and check boxes and group boxes draw their
// marks.
#include "ControlsScene.h"

#include "lumuikit/controls/CXTPButton.h"
#include "controls/ControlsLook_p.h"
#include "lumuikit/image/CXTPImageManager.h"

#include "platform/window/Icon.h"

#include <vector>

namespace CXTPButtonTest {

using namespace controls_scene;
namespace look = lumuikit::controls_look;

// A square icon of one colour.
HICON SolidIcon(int side, COLORREF colour)
{
    std::vector<uint8_t> bgra(static_cast<size_t>(side) * side * 4);
    for (size_t i = 0; i < bgra.size(); i += 4) {
        bgra[i] = GetBValue(colour);
        bgra[i + 1] = GetGValue(colour);
        bgra[i + 2] = GetRValue(colour);
        bgra[i + 3] = 255;
    }
    return plat::CreateIconFromPixels(side, side, bgra.data());
}

struct ButtonScene {
    SceneParent parent;
    CXTPButton button;
    explicit ButtonScene(DWORD style = BS_PUSHBUTTON, int width = 100)
    {
        button.Create(u"Zoom", WS_CHILD | WS_VISIBLE | style, CRect(10, 10, 10 + width, 34), &parent, 1831);
    }
    COLORREF At(int x, int y) { return PixelAt(Picture(parent), 10 + x, 10 + y); }
};

class KitButton : public SceneTest {};

TEST_F(KitButton, SplitDropDownPartNotifiesApartFromTheClick)
{
    struct Row {
        int x;
        XTPPushButtonStyle style;
        size_t clicked;
        size_t dropped;
    };
    // The part is the last border gap (3) + 16 pixels of a 100-pixel button.
    const Row rows[] = {
        {10, xtpButtonSplitDropDown, 1, 0},  {80, xtpButtonSplitDropDown, 1, 0},
        {81, xtpButtonSplitDropDown, 0, 1},  {98, xtpButtonSplitDropDown, 0, 1},
        {90, xtpButtonDropDownRight, 1, 0},  {90, xtpButtonNormal, 1, 0},
    };
    for (const Row& row : rows) {
        ButtonScene scene;
        scene.button.SetPushButtonStyle(row.style);
        ClickAt(scene.button, row.x, 12);
        EXPECT_EQ(scene.parent.Count(WM_COMMAND, BN_CLICKED), row.clicked) << row.x;
        EXPECT_EQ(scene.parent.Count(WM_NOTIFY, BCN_DROPDOWN), row.dropped) << row.x;
    }
    ButtonScene scene;
    scene.button.SetPushButtonStyle(xtpButtonSplitDropDown);
    EXPECT_EQ(scene.button.GetDropDownRect(), CRect(81, 0, 100, 24));
    scene.button.EnableWindow(FALSE);
    ClickAt(scene.button, 90, 12);
    EXPECT_TRUE(scene.parent.heard.empty());
}

TEST_F(KitButton, StateFollowsTheMouseAndTheCalls)
{
    ButtonScene scene;
    XTP_BUTTON_STATE state = scene.button.GetButtonState();
    EXPECT_EQ(state.rcButton, CRect(0, 0, 100, 24));
    EXPECT_EQ(state.strText, CString(u"Zoom"));
    EXPECT_EQ(state.nStyle, static_cast<UINT>(BS_PUSHBUTTON));
    EXPECT_TRUE(state.bEnabled);
    EXPECT_FALSE(state.bHot || state.bPushed || state.bChecked || state.bFlat);

    MoveTo(scene.button, 50, 12);
    EXPECT_TRUE(scene.button.GetButtonState().bHot);
    POINT p{50, 12};
    ClientToScreen(scene.button, &p);
    plat::headless::MouseDown(p.x, p.y);
    Pump();
    state = scene.button.GetButtonState();
    EXPECT_TRUE(state.bPushed);
    EXPECT_TRUE(state.bFocused);
    // Dragged out while pressed: no longer hot.
    MoveTo(scene.parent, 200, 150);
    EXPECT_FALSE(scene.button.GetButtonState().bHot);
    plat::headless::MouseUp(p.x + 150, p.y + 100);
    Pump();
    EXPECT_FALSE(scene.button.GetButtonState().bPushed);
    EXPECT_EQ(scene.parent.Count(WM_COMMAND, BN_CLICKED), 0u);

    scene.button.SetChecked(TRUE);
    scene.button.SetFlatStyle(TRUE);
    scene.button.SetPushButtonStyle(xtpButtonSplitDropDown);
    state = scene.button.GetButtonState();
    EXPECT_TRUE(state.bChecked);
    EXPECT_TRUE(state.bFlat);
    EXPECT_EQ(state.nPushButtonStyle, 3);
    // A disabled button is never hot.
    MoveTo(scene.button, 50, 12);
    scene.button.EnableWindow(FALSE);
    state = scene.button.GetButtonState();
    EXPECT_FALSE(state.bEnabled);
    EXPECT_FALSE(state.bHot);
}

// Counts its metrics refreshes; deleted with the button that owns it.
struct CountingTheme : CXTPButtonThemeOffice2013 {
    int* refreshed;
    bool* deleted;
    CountingTheme(int* r, bool* d) : refreshed(r), deleted(d) {}
    ~CountingTheme() override { *deleted = true; }
    void RefreshMetrics(CXTPButton* pButton) override
    {
        CXTPButtonThemeOffice2013::RefreshMetrics(pButton);
        ++*refreshed;
    }
};

TEST_F(KitButton, ButtonOwnsTheThemeItIsGiven)
{
    int refreshed = 0;
    bool deleted = false;
    {
        ButtonScene scene;
        auto* theme = new CountingTheme(&refreshed, &deleted);
        scene.button.SetTheme(theme);
        EXPECT_EQ(scene.button.GetTheme(), theme);
        EXPECT_EQ(refreshed, 1);
        scene.button.SetUseVisualStyle(TRUE);
        EXPECT_EQ(refreshed, 2);
        EXPECT_FALSE(deleted);
    }
    EXPECT_TRUE(deleted);
    // Null puts a plain theme back, and the old one goes.
    deleted = false;
    CXTPButton button;
    button.SetTheme(new CountingTheme(&refreshed, &deleted));
    button.SetTheme(nullptr);
    EXPECT_TRUE(deleted);
    ASSERT_NE(button.GetTheme(), nullptr);
    EXPECT_EQ(button.GetTheme()->GetRuntimeClass(), LUM_RUNTIME_CLASS(CXTPButtonTheme));
}

TEST_F(KitButton, IconlessButtonRefusesADisabledIcon)
{
    ButtonScene scene;
    HICON blue = SolidIcon(16, RGB(0, 0, 255));
    EXPECT_FALSE(scene.button.SetDisabledIcon(blue));
    DestroyIcon(blue);
    // A handle with no pixels cannot be copied.
    EXPECT_FALSE(scene.button.SetIcon(CSize(16, 16), LoadIconW(nullptr, MAKEINTRESOURCEW(32512))));
    EXPECT_FALSE(scene.button.HasIcon());
    EXPECT_EQ(scene.button.GetButtonState().pIcon, nullptr);
}

TEST_F(KitButton, CheckBoxAndRadioDrawTheirMarks)
{
    SceneParent parent;
    CXTPButton check, radio;
    check.Create(u"Check", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(10, 10, 110, 30), &parent, 10);
    radio.Create(u"Radio", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(10, 40, 110, 60), &parent, 11);
    ClickAt(check, 5, 10);
    ClickAt(radio, 5, 10);
    EXPECT_TRUE(check.GetChecked());
    EXPECT_TRUE(radio.GetChecked());
    MoveTo(parent, 200, 150);
    const auto image = Picture(parent);
    Save(image, "button_marks");
    // The box at the left, vertically centred: (20 - 13) / 2 = 3.
    EXPECT_EQ(PixelAt(image, 10, 13), look::kGroundLight);
    EXPECT_TRUE(Holds(image, CRect(13, 16, 20, 23), look::kPressedFill));
    EXPECT_EQ(PixelAt(image, 16, 49), look::kPressedFill);  // the radio's dot
    EXPECT_EQ(PixelAt(image, 10, 43), GetSysColor(COLOR_BTNFACE));  // the ring's corner
}

}  // namespace CXTPButtonTest
