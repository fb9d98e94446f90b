// The kit's combo boxes: a flat combo frames its field flatly and shows
// the hot colours under the mouse and the pressed ones while open, a
// plain one keeps the window's look, and an owner-drawn flat combo draws
// its rows in its own DrawItem.
#include "ControlsScene.h"

#include "lumuikit/controls/CXTPComboBox.h"
#include "controls/ControlsLook_p.h"

namespace CXTPComboBoxTest {

using namespace controls_scene;
namespace look = lumuikit::controls_look;

class KitCombo : public SceneTest {};

// The parent is declared before the combo, so it is built first and destroyed last, and the combo
// never outlives its parent window. One row is selected from the start, which gives the closed
// field something to show.
struct ComboScene {
    SceneParent parent;
    CXTFlatComboBox combo;
    explicit ComboScene(DWORD style = CBS_DROPDOWNLIST)
    {
        combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | style, CRect(10, 10, 160, 150), &parent, 1783);
        combo.AddString(u"px");
        combo.AddString(u"%");
        combo.SetCurSel(0);
    }
    // Takes a point in the combo's own coordinates and adds 10, the corner the combo is created
    // at, to find it in the parent's picture. Each call draws the parent afresh, so a colour read
    // after a state change is the current one.
    COLORREF At(int x, int y) { return PixelAt(Picture(parent), 10 + x, 10 + y); }
    CRect Button() { return combo.GetButtonRect(); }
};

TEST_F(KitCombo, FlatFrameFollowsMouseFocusAndDropDown)
{
    ComboScene scene;
    EXPECT_TRUE(scene.combo.IsKindOf(LUM_RUNTIME_CLASS(CXTPComboBox)));
    const CRect button = scene.Button();
    ASSERT_FALSE(button.IsRectEmpty());
    Save(Picture(scene.parent), "combo_normal");
    EXPECT_EQ(scene.At(0, 0), look::kGroundLight);
    // One pixel in from the button's corner reads its fill and not an edge.
    EXPECT_EQ(scene.At(button.left + 1, button.top + 1), look::kFace);

    MoveTo(scene.combo, 20, 8);
    EXPECT_TRUE(scene.combo.IsHighlighted());
    Save(Picture(scene.parent), "combo_hot");
    EXPECT_EQ(scene.At(0, 0), look::kHotFrame);
    EXPECT_EQ(scene.At(button.left + 1, button.top + 1), look::kHotFill);

    // The mouse gone: the timer notices.
    MoveTo(scene.parent, 250, 180);
    // The test moves the clock itself, and Pump then delivers the timer that has come due.
    plat::headless::AdvanceClock(60);
    Pump();
    EXPECT_FALSE(scene.combo.IsHighlighted());
    EXPECT_EQ(scene.At(0, 0), look::kGroundLight);

    // The mouse is still away here, so the hot frame comes from the focus alone.
    scene.combo.SetFocus();
    EXPECT_EQ(scene.At(0, 0), look::kHotFrame);
    scene.combo.ShowDropDown(TRUE);
    Pump();
    EXPECT_EQ(scene.At(button.left + 1, button.top + 1), look::kPressedFill);
    scene.combo.ShowDropDown(FALSE);
    // The list is closed and the focus moved off first, so that disabling is what decides the
    // frame colour read next.
    scene.parent.SetFocus();
    scene.combo.EnableWindow(FALSE);
    EXPECT_EQ(scene.At(0, 0), look::kFaceDark);
}

TEST_F(KitCombo, PlainComboKeepsTheWindowsLook)
{
    SceneParent parent;
    CXTPComboBox plain;
    plain.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 160, 150), &parent, 1);
    // The corner is read before and after SetFlatStyle on the same window, so the switch must also
    // work on a combo that already exists.
    const COLORREF corner = PixelAt(Picture(parent), 10, 10);
    EXPECT_NE(corner, look::kGroundLight);
    plain.SetFlatStyle(TRUE);
    EXPECT_EQ(PixelAt(Picture(parent), 10, 10), look::kGroundLight);
}

class OwnRows : public CXTFlatComboBox {
public:
    std::vector<UINT> drawn;
    // Records the row and paints nothing; the base is not called.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override { drawn.push_back(lpDrawItemStruct->itemID); }
};

TEST_F(KitCombo, OwnerDrawnFlatComboDrawsItsRows)
{
    SceneParent parent;
    OwnRows combo;
    combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                 CRect(10, 10, 160, 150), &parent, 1);
    combo.AddString(u"Button0 (Button)");
    combo.SetCurSel(0);
    // Called only to make the combo paint; the picture itself is dropped.
    Picture(parent);
    ASSERT_FALSE(combo.drawn.empty());
    EXPECT_EQ(combo.drawn.back(), 0u);
    // The frame is still the kit's.
    EXPECT_EQ(PixelAt(Picture(parent), 10, 10), look::kGroundLight);
}

}  // namespace CXTPComboBoxTest
