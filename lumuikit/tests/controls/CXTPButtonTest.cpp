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

TEST_F(KitButton, CheckBoxAndRadioHandTheirStateToTheTheme)
{
    SceneParent parent;
    CXTPButton check, radio, pushLike;
    check.Create(u"Check", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(10, 10, 110, 30), &parent, 10);
    radio.Create(u"Radio", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(10, 40, 110, 60), &parent, 11);
    pushLike.Create(u"Bold", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | BS_PUSHLIKE, CRect(10, 70, 110, 94), &parent,
                    12);
    ClickAt(check, 5, 10);
    ClickAt(radio, 5, 10);
    ClickAt(pushLike, 50, 12);
    MoveTo(parent, 200, 150);
    Save(Picture(parent), "button_marks");
    EXPECT_TRUE(check.GetChecked());
    EXPECT_EQ(check.GetButtonState().nStyle, static_cast<UINT>(BS_AUTOCHECKBOX));
    EXPECT_TRUE(check.GetButtonState().bChecked);
    EXPECT_TRUE(radio.GetButtonState().bChecked);
    EXPECT_EQ(radio.GetButtonState().nStyle, static_cast<UINT>(BS_AUTORADIOBUTTON));
    EXPECT_TRUE(pushLike.IsPushButton());
    EXPECT_EQ(pushLike.GetButtonState().nStyle, static_cast<UINT>(BS_AUTOCHECKBOX | BS_PUSHLIKE));
    EXPECT_TRUE(pushLike.GetButtonState().bChecked);
    // SetChecked on a check box sets the window's check.
    check.SetChecked(FALSE);
    EXPECT_EQ(check.GetCheck(), BST_UNCHECKED);
}

// Faces drawn through a theme whose colours a derived theme sets, as the
// IDE's style buttons do.
struct DarkTheme : CXTPButtonThemeOffice2013 {
    void RefreshMetrics(CXTPButton* pButton) override
    {
        CXTPButtonThemeOffice2013::RefreshMetrics(pButton);
        m_crBackNormal = RGB(60, 60, 72);
        m_crBackHilite = look::kHotFill;
        m_crBorderHilite = look::kHotFrame;
        m_crBackPushed = look::kPressedFill;
        m_crBorderPushed = look::kPressedFrame;
    }
};

TEST_F(KitButton, ThemeDrawsTheFaceForEachState)
{
    ButtonScene scene;
    scene.button.SetTheme(new DarkTheme);
    EXPECT_EQ(scene.At(3, 12), RGB(60, 60, 72));
    MoveTo(scene.button, 50, 12);
    Save(Picture(scene.parent), "button_hot");
    EXPECT_EQ(scene.At(0, 0), look::kHotFrame);
    EXPECT_EQ(scene.At(3, 12), look::kHotFill);
    POINT p{50, 12};
    ClientToScreen(scene.button, &p);
    plat::headless::MouseDown(p.x, p.y);
    Pump();
    Save(Picture(scene.parent), "button_pressed");
    EXPECT_EQ(scene.At(0, 0), look::kPressedFrame);
    EXPECT_EQ(scene.At(3, 12), look::kPressedFill);
    plat::headless::MouseUp(p.x, p.y);
    Pump();
    // Flat and away from the mouse: no face.
    MoveTo(scene.parent, 200, 150);
    scene.button.SetFlatStyle(TRUE);
    EXPECT_EQ(scene.At(3, 12), GetSysColor(COLOR_BTNFACE));
}

TEST_F(KitButton, IconsAreCopiesWithHotAndDisabledForms)
{
    ButtonScene scene;
    HICON normal = SolidIcon(16, RGB(0, 128, 0));
    HICON hot = SolidIcon(16, RGB(200, 0, 0));
    ASSERT_TRUE(scene.button.SetIcon(CSize(16, 16), normal, hot));
    // The caller's handles may go at once: the button keeps copies.
    DestroyIcon(normal);
    DestroyIcon(hot);
    CXTPImageManagerIcon* icon = scene.button.GetButtonIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetExtent(), CSize(16, 16));
    EXPECT_EQ(scene.button.GetButtonState().pIcon, icon);
    EXPECT_FALSE(scene.button.GetButtonState().bIconHot);
    scene.button.SetWindowText(u"");
    // Alone, the icon is centred: (100 - 16) / 2 = 42.
    EXPECT_EQ(scene.At(50, 12), RGB(0, 128, 0));
    MoveTo(scene.button, 20, 12);
    EXPECT_TRUE(scene.button.GetButtonState().bIconHot);
    EXPECT_EQ(scene.At(50, 12), RGB(200, 0, 0));
    MoveTo(scene.parent, 200, 150);

    scene.button.EnableWindow(FALSE);
    const COLORREF greyed = scene.At(50, 12);
    EXPECT_NE(greyed, RGB(0, 128, 0));
    HICON disabled = SolidIcon(16, RGB(0, 0, 255));
    EXPECT_TRUE(scene.button.SetDisabledIcon(disabled));
    DestroyIcon(disabled);
    EXPECT_EQ(scene.At(50, 12), RGB(0, 0, 255));
    // Another button takes the icon's forms as its own.
    CXTPButton other;
    EXPECT_TRUE(other.SetIcon(CSize(16, 16), icon, nullptr));
    EXPECT_NE(other.GetButtonIcon(), icon);
    EXPECT_NE(other.GetButtonIcon(), nullptr);
}

}  // namespace CXTPButtonTest
