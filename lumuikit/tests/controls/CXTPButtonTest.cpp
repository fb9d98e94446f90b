// The kit push button: the drop-down part of style 3 answers apart from
// the button, the face follows the state in the kit's colours, flat
// buttons show no face until the mouse is over them, and icons are the
// button's own copies with a hot and a disabled form.
#include "ControlsScene.h"

#include "lumuikit/controls/CXTPButton.h"
#include "controls/ControlsLook_p.h"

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
    // The part is the last border gap (4) + 16 pixels of a 100-pixel button.
    const Row rows[] = {
        {10, xtpButtonSplitDropDown, 1, 0},  {79, xtpButtonSplitDropDown, 1, 0},
        {80, xtpButtonSplitDropDown, 0, 1},  {98, xtpButtonSplitDropDown, 0, 1},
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
    EXPECT_EQ(scene.button.GetDropDownRect(), CRect(80, 0, 100, 24));
    scene.button.EnableWindow(FALSE);
    ClickAt(scene.button, 90, 12);
    EXPECT_TRUE(scene.parent.heard.empty());
}

TEST_F(KitButton, FaceFollowsTheState)
{
    ButtonScene scene;
    Save(Picture(scene.parent), "button_normal");
    EXPECT_EQ(scene.At(0, 0), look::kGroundLight);
    EXPECT_EQ(scene.At(3, 12), look::kFace);

    MoveTo(scene.button, 50, 12);
    EXPECT_TRUE(scene.button.IsHighlighted());
    Save(Picture(scene.parent), "button_hot");
    EXPECT_EQ(scene.At(0, 0), look::kHotFrame);
    EXPECT_EQ(scene.At(3, 12), look::kHotFill);

    const POINT p = [&] { POINT q{50, 12}; ClientToScreen(scene.button, &q); return q; }();
    plat::headless::MouseDown(p.x, p.y);
    Pump();
    EXPECT_TRUE(scene.button.IsPushed());
    Save(Picture(scene.parent), "button_pressed");
    EXPECT_EQ(scene.At(0, 0), look::kPressedFrame);
    EXPECT_EQ(scene.At(3, 12), look::kPressedFill);
    plat::headless::MouseUp(p.x, p.y);
    Pump();

    MoveTo(scene.parent, 200, 150);
    EXPECT_FALSE(scene.button.IsHighlighted());
    scene.button.SetChecked(TRUE);
    EXPECT_TRUE(scene.button.GetChecked());
    EXPECT_EQ(scene.At(3, 12), look::kPressedFill);
    scene.button.SetChecked(FALSE);
    scene.button.EnableWindow(FALSE);
    EXPECT_EQ(scene.At(0, 0), look::kFaceDark);
    EXPECT_EQ(scene.At(3, 12), look::kFace);
}

TEST_F(KitButton, FlatButtonShowsAFaceOnlyUnderTheMouse)
{
    ButtonScene scene;
    scene.button.SetFlatStyle(TRUE);
    const COLORREF ground = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(scene.At(0, 0), ground);
    EXPECT_EQ(scene.At(3, 12), ground);
    MoveTo(scene.button, 50, 12);
    EXPECT_EQ(scene.At(0, 0), look::kHotFrame);
    EXPECT_EQ(scene.At(3, 12), look::kHotFill);
}

TEST_F(KitButton, IconsAreCopiesWithHotAndDisabledForms)
{
    ButtonScene scene;
    EXPECT_FALSE(scene.button.SetDisabledIcon(SolidIcon(16, RGB(0, 0, 255))));
    EXPECT_FALSE(scene.button.HasIcon());

    HICON normal = SolidIcon(16, RGB(0, 128, 0));
    HICON hot = SolidIcon(16, RGB(200, 0, 0));
    ASSERT_TRUE(scene.button.SetIcon(CSize(16, 16), normal, hot));
    // The caller's handles may go at once: the button drew from its copies.
    DestroyIcon(normal);
    DestroyIcon(hot);
    scene.button.SetWindowText(u"");
    // An icon alone is centred: (100 - 8 - 16) / 2 + 4 = 42.
    EXPECT_EQ(scene.At(42 + 8, 12), RGB(0, 128, 0));
    EXPECT_EQ(scene.At(41, 12), look::kFace);
    MoveTo(scene.button, 20, 12);
    EXPECT_EQ(scene.At(42 + 8, 12), RGB(200, 0, 0));
    MoveTo(scene.parent, 200, 150);

    scene.button.EnableWindow(FALSE);
    const COLORREF greyed = scene.At(42 + 8, 12);
    EXPECT_EQ(GetRValue(greyed), GetGValue(greyed));
    EXPECT_NE(greyed, RGB(0, 128, 0));
    HICON disabled = SolidIcon(16, RGB(0, 0, 255));
    EXPECT_TRUE(scene.button.SetDisabledIcon(disabled));
    DestroyIcon(disabled);
    EXPECT_EQ(scene.At(42 + 8, 12), RGB(0, 0, 255));
    // A handle with no pixels is refused and the old icons stay.
    EXPECT_FALSE(scene.button.SetIcon(CSize(16, 16), LoadIconW(nullptr, MAKEINTRESOURCEW(32512))));
    EXPECT_TRUE(scene.button.HasIcon());
}

TEST_F(KitButton, CheckBoxAndGroupBoxDrawTheirMarks)
{
    SceneParent parent;
    CXTPButton check, group;
    check.Create(u"Check", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(10, 10, 110, 30), &parent, 10);
    group.Create(u"Group", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(10, 40, 210, 140), &parent, 11);
    ClickAt(check, 5, 10);
    EXPECT_TRUE(check.GetChecked());
    const auto image = Picture(parent);
    Save(image, "button_marks");
    // The box at the left, vertically centred: (20 - 13) / 2 = 3.
    EXPECT_EQ(PixelAt(image, 10, 13), look::kHotFrame);
    EXPECT_TRUE(Holds(image, CRect(13, 16, 20, 23), look::kPressedFill));
    // The group frame runs under the caption's middle, cut where the text is.
    EXPECT_TRUE(Holds(image, CRect(10, 40, 11, 140), look::kGroundLight));
    EXPECT_EQ(PixelAt(image, 100, 139), look::kGroundLight);
}

}  // namespace CXTPButtonTest
