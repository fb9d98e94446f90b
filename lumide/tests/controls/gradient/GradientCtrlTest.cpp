// The gradient editor's window on the headless layer, as the style
// editor's background page holds it (horizontal, only side B shown, a
// 273 x 47 client): the records each click, drag, key and double click
// sends, the drag's return past 200 pixels across the bar, the marks,
// the hover tips after many paints and the drag tip, the partial repaint
// of a drag, and the window class.
#include "GradientScene.h"

#include "tests/controls/ControlScenes.h"

#include "lumuikit/tests/controls/ControlsScene.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/window/AfxWin.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinUser.h"

#include <vector>

namespace gradient_ctrl_test {

using namespace gradient_scene;
using controls_scene::PixelAt;
using controls_scene::Pump;

constexpr UINT kId = 1713;

class GradientCtrlWindow : public controls_scene::SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        LumRegisterControlClasses();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, u"Background", WS_POPUP | WS_VISIBLE, 40, 40, 380, 120, nullptr,
                                    nullptr));
        control.ShowSide(lumide::gradient::kSideA, 0);
        control.ShowSide(lumide::gradient::kSideB, 1);
        ASSERT_TRUE(control.Create(CRect(10, 10, 283, 57), &parent, kId));
        Pump();
    }
    void TearDown() override
    {
        control.DestroyWindow();
        parent.DestroyWindow();
        SceneTest::TearDown();
    }

    POINT Screen(POINT client)
    {
        control.ClientToScreen(&client);
        return client;
    }
    void Click(POINT at, int button = VK_LBUTTON)
    {
        const POINT s = Screen(at);
        plat::headless::MouseMove(s.x, s.y);
        plat::headless::Click(s.x, s.y, button);
        Pump();
        plat::headless::AdvanceClock(1000);
    }
    void DoubleClick(POINT at)
    {
        const POINT s = Screen(at);
        plat::headless::MouseMove(s.x, s.y);
        plat::headless::Click(s.x, s.y);
        plat::headless::Click(s.x, s.y);
        Pump();
        plat::headless::AdvanceClock(1000);
    }
    void Press(POINT at)
    {
        const POINT s = Screen(at);
        plat::headless::MouseMove(s.x, s.y);
        plat::headless::MouseDown(s.x, s.y);
        Pump();
    }
    void Move(POINT at)
    {
        const POINT s = Screen(at);
        plat::headless::MouseMove(s.x, s.y);
        Pump();
    }
    void Release(POINT at)
    {
        const POINT s = Screen(at);
        plat::headless::MouseUp(s.x, s.y);
        Pump();
        plat::headless::AdvanceClock(1000);
    }
    void Key(UINT key)
    {
        plat::headless::KeyDown(key);
        plat::headless::KeyUp(key);
        Pump();
    }
    float PositionAtPixel(int x) { return control.Renderer().PixelToPosition(x); }

    LogParent parent;
    CGradientCtrl control;
};

TEST_F(GradientCtrlWindow, ClassClientAndDefaults)
{
    CRect client;
    control.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 273, 47));
    EXPECT_FALSE(control.Renderer().IsVertical());
    WNDCLASSEXW info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetClassInfoExW(AfxGetInstanceHandle(), u"MFCGradientCtrl", &info));
    EXPECT_EQ(info.style, UINT(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW));
    // A second control finds the class and registers nothing anew.
    CGradientCtrl second;
    WNDCLASSEXW again{};
    again.cbSize = sizeof again;
    ASSERT_TRUE(GetClassInfoExW(AfxGetInstanceHandle(), u"MFCGradientCtrl", &again));
    EXPECT_EQ(again.hbrBackground, info.hbrBackground);
    EXPECT_EQ(control.TipFormat(),
              CString(u"&SELPOS\nPosition: &SELPOS Colour: R &R G &G B &B\nColour: R &R G &G B &B\n"
                      u"Colour: R &R G &G B &B\nDouble Click to Add a New Peg"));
    EXPECT_EQ(control.SendMessage(WM_GETDLGCODE), LRESULT(DLGC_WANTALLKEYS));
    EXPECT_EQ(control.Selection(), -1);
    EXPECT_EQ(control.GetExStyle() & WS_EX_CLIENTEDGE, DWORD(WS_EX_CLIENTEDGE));
    EXPECT_EQ(control.GetDlgCtrlID(), int(kId));
}

// As the style editor's page holds it: a custom control of the class in a
// dialog template, subclassed into a member.
INT_PTR QuietDialog(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

TEST_F(GradientCtrlWindow, FromADialogTemplate)
{
    DialogTemplate t;
    t.caption = u"Background";
    t.style = WS_POPUP | WS_VISIBLE;
    t.cx = 200;
    t.cy = 60;
    DialogItemTemplate item;
    item.className = u"MFCGradientCtrl";
    item.id = int(kId);
    item.text = u"Gradient";
    item.x = 7;
    item.y = 7;
    item.cx = 182;
    item.cy = 29;
    item.style = WS_VISIBLE | WS_TABSTOP;
    t.items = {item};
    HWND dialog = CreateDialogIndirectParamW(nullptr, &t, parent.GetSafeHwnd(), &QuietDialog, 0);
    ASSERT_NE(dialog, nullptr);
    CGradientCtrl member;
    ASSERT_TRUE(member.SubclassDlgItem(kId, CWnd::FromHandle(dialog)));
    member.ShowSide(lumide::gradient::kSideA, 0);
    EXPECT_FALSE(member.Renderer().IsVertical());
    // The member answers the template's window: Tab walks its selection.
    member.SetFocus();
    Key(VK_TAB);
    EXPECT_EQ(member.Selection(), -3);
    member.DestroyWindow();
    DestroyWindow(dialog);
}

TEST_F(GradientCtrlWindow, ClicksAndKeysNotify)
{
    CGradient& g = control.Gradient();
    g.InsertPeg(RGB(255, 0, 0), 0.3f);
    g.InsertPeg(RGB(0, 0, 255), 0.6f);
    control.Invalidate();
    Pump();
    const CPeg red = g.PegAt(0), blue = g.PegAt(1);
    // The background peg and a selection past the pegs are no selection.
    EXPECT_EQ(control.SetSelection(-4), -1);
    EXPECT_EQ(control.SelectedPeg().GetID(), control.Renderer().m_nullPeg.GetID());
    control.SetSelection(2);
    EXPECT_EQ(control.SelectedPeg().GetID(), control.Renderer().m_nullPeg.GetID());
    control.SetSelection(-2);
    EXPECT_EQ(control.SelectedPeg().colour, 0xFFFFFFu);

    // Empty space: deselects, 1 with -1, no 3.
    Click(POINT{136, 3});
    EXPECT_EQ(parent.notes, (std::vector<Note>{{1, -1, 0, 0.0f}}));
    // A peg without moving: 1, 3, 7.
    parent.notes.clear();
    Click(MarkerPoint(control, 1));
    EXPECT_EQ(parent.notes, (std::vector<Note>{{1, 1, blue.colour, blue.position},
                                               {3, 1, blue.colour, blue.position},
                                               {7, 1, blue.colour, blue.position}}));
    // Tab from the last peg: the end square, then the start, then peg 0;
    // no records.
    parent.notes.clear();
    Key(VK_TAB);
    EXPECT_EQ(control.Selection(), -2);
    Key(VK_TAB);
    EXPECT_EQ(control.Selection(), -3);
    Key(VK_TAB);
    EXPECT_EQ(control.Selection(), 0);
    EXPECT_TRUE(parent.notes.empty());
    // Right on peg 0 and Page Down: 3 then 7 with the moved peg.
    Key(VK_RIGHT);
    Key(VK_NEXT);
    const float moved = 0.3f + 0.025f + 0.1f;
    EXPECT_FLOAT_EQ(g.PegAt(0).position, moved);
    ASSERT_EQ(parent.Codes(), (std::vector<UINT>{3, 7, 3, 7}));
    EXPECT_EQ(parent.notes[2], (Note{3, 0, red.colour, g.PegAt(0).position}));
    // Enter on the start square: 6 with -3; Insert on the end square: 5
    // with the end peg's stored position, which the parent clamps.
    g.SetEndPegPosition(100.0f);
    parent.notes.clear();
    control.SetSelection(-3);
    Key(VK_RETURN);
    control.SetSelection(-2);
    Key(VK_INSERT);
    EXPECT_EQ(parent.notes, (std::vector<Note>{{6, -3, g.GetStartPegColour(), 0.0f}, {5, 0, 0xFFFFFF, 100.0f}}));
    EXPECT_EQ(g.InsertPeg(parent.notes[1].colour, parent.notes[1].position), 2);
    EXPECT_EQ(g.PegAt(2).position, 1.0f);
}

TEST_F(GradientCtrlWindow, DeleteMarksTheStartSquareAndKeysClamp)
{
    CGradient& g = control.Gradient();
    g.InsertPeg(RGB(0, 200, 0), 0.01f);
    g.InsertPeg(RGB(200, 0, 0), 0.7f);
    control.Invalidate();
    Pump();
    // Left on a peg at 0.01 stops at 0.0.
    Click(MarkerPoint(control, 0));
    parent.notes.clear();
    Key(VK_LEFT);
    EXPECT_EQ(g.PegAt(0).position, 0.0f);
    EXPECT_EQ(parent.notes, (std::vector<Note>{{3, 0, RGB(0, 200, 0), 0.0f}, {7, 0, RGB(0, 200, 0), 0.0f}}));

    // Delete on peg 0: 4 (0), 1 (-3, the start peg), 7 (-1, the null peg).
    parent.notes.clear();
    Key(VK_DELETE);
    EXPECT_EQ(parent.notes, (std::vector<Note>{{4, 0, RGB(0, 200, 0), 0.0f},
                                               {1, -3, g.GetStartPegColour(), 0.0f},
                                               {7, -1, 0, 0.0f}}));
    EXPECT_EQ(control.Selection(), -3);
    plat::headless::Image image = controls_scene::Picture(control);
    // The start square (4, 8)-(11, 15) is black; its mark's outline
    // (5, 9)-(10, 14) is drawn inverted, white over black.
    EXPECT_EQ(PixelAt(image, 5, 9), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(image, 7, 11), RGB(0, 0, 0));

    // A right click on a peg deletes it and takes no capture; on a square
    // it only selects.
    parent.notes.clear();
    Click(MarkerPoint(control, 0), VK_RBUTTON);
    EXPECT_EQ(parent.Codes(), (std::vector<UINT>{4, 1, 7}));
    EXPECT_EQ(g.PegCount(), 0);
    EXPECT_EQ(GetCapture(), nullptr);
    parent.notes.clear();
    Click(MarkerPoint(control, -2), VK_RBUTTON);
    EXPECT_EQ(control.Selection(), -2);
    EXPECT_TRUE(parent.notes.empty());
    // With no pegs Tab goes between start and end.
    Key(VK_TAB);
    EXPECT_EQ(control.Selection(), -3);
    Key(VK_TAB);
    EXPECT_EQ(control.Selection(), -2);
}

TEST_F(GradientCtrlWindow, DragResortsAndReturnsFarFromTheBar)
{
    CGradient& g = control.Gradient();
    g.InsertPeg(RGB(255, 0, 0), 0.3f);
    g.InsertPeg(RGB(0, 0, 255), 0.6f);
    control.Invalidate();
    Pump();
    const POINT origin = MarkerPoint(control, 0);
    Press(origin);
    Move(POINT{control.Renderer().PositionToPixel(0.5f), origin.y});
    Move(POINT{control.Renderer().PositionToPixel(0.8f), origin.y});
    const float at = PositionAtPixel(control.Renderer().PositionToPixel(0.8f));
    // Each 2 carries the new index: 0 before the neighbour, 1 past it.
    std::vector<Note> twos;
    for (const Note& n : parent.notes)
        if (n.code == 2)
            twos.push_back(n);
    ASSERT_EQ(twos.size(), 2u);
    EXPECT_EQ(twos[0].index, 0);
    EXPECT_EQ(twos[1], (Note{2, 1, RGB(255, 0, 0), at}));
    EXPECT_EQ(g.PegAt(1).colour, RGB(255, 0, 0));
    EXPECT_EQ(control.Selection(), 1);

    // 200 pixels across the bar it still follows; 201 puts it back.
    Move(POINT{origin.x + 40, origin.y + 200});
    EXPECT_EQ(g.PegAt(control.Selection()).position, PositionAtPixel(origin.x + 40));
    Move(POINT{origin.x + 40, origin.y + 201});
    EXPECT_EQ(g.PegAt(control.Selection()).position, PositionAtPixel(origin.x));
    EXPECT_NE(control.Renderer().DragTip(), nullptr);
    parent.notes.clear();
    Release(POINT{origin.x + 40, origin.y + 201});
    EXPECT_EQ(parent.Codes(), (std::vector<UINT>{3, 7}));
    EXPECT_EQ(control.Renderer().DragTip(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(GradientCtrlWindow, DragRepaintsOnlyWhatItUncovered)
{
    CGradient& g = control.Gradient();
    g.InsertPeg(RGB(255, 0, 0), 0.3f);
    control.Invalidate();
    Pump();
    // A sentinel in the empty area; a full erase would clear it.
    {
        CClientDC dc(&control);
        dc.FillSolidRect(200, 1, 3, 3, RGB(255, 0, 255));
    }
    const POINT origin = MarkerPoint(control, 0);
    Press(origin);
    Move(POINT{origin.x + 30, origin.y});
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetComposedImage(control.GetSafeHwnd(), &image));
    EXPECT_EQ(PixelAt(image, 201, 2), RGB(255, 0, 255));
    // The old marker's place is window colour again, outline and all; the
    // new one is red.
    CRect old;
    control.Renderer().PegRect(0, lumide::gradient::kSideB, &old);
    old.OffsetRect(-30, 0);
    for (int y = old.top; y < old.bottom; ++y)
        for (int x = old.left; x < old.right; ++x)
            ASSERT_EQ(PixelAt(image, x, y), GetSysColor(COLOR_WINDOW)) << x << ", " << y;
    const POINT now = MarkerPoint(control, 0);
    EXPECT_EQ(PixelAt(image, now.x + 1, now.y - 2), RGB(255, 0, 0));
    Release(POINT{origin.x + 30, origin.y});
}

TEST_F(GradientCtrlWindow, DoubleClicksAskToCreateOrEdit)
{
    // An empty gradient: 5 with the colour it shows there.
    const POINT bar = BarPoint(control, 0.25f);
    parent.notes.clear();
    DoubleClick(bar);
    ASSERT_FALSE(parent.notes.empty());
    const float position = PositionAtPixel(bar.x);
    EXPECT_EQ(parent.notes.back(), (Note{5, 0, control.Gradient().ColourAt(position), position}));
    // On the end square: 6 with the end peg, between the two clicks'
    // records.
    parent.notes.clear();
    DoubleClick(MarkerPoint(control, -2));
    EXPECT_EQ(parent.Codes(), (std::vector<UINT>{1, 3, 7, 6, 3, 7}));
    EXPECT_EQ(parent.notes[3], (Note{6, -2, 0xFFFFFF, 1.0f}));
    // A second click that missed the square the first took: 6 with an
    // empty peg and the square's index.
    parent.notes.clear();
    control.SetSelection(-3);
    control.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(136, 3));
    EXPECT_EQ(parent.notes, (std::vector<Note>{{6, -3, 0, 0.0f}}));
    // On a peg: 6 with the peg.
    control.Gradient().InsertPeg(RGB(1, 2, 3), 0.5f);
    control.Invalidate();
    Pump();
    parent.notes.clear();
    DoubleClick(MarkerPoint(control, 0));
    ASSERT_EQ(parent.notes.size(), 6u);
    EXPECT_EQ(parent.notes[3], (Note{6, 0, RGB(1, 2, 3), 0.5f}));
}

TEST_F(GradientCtrlWindow, HoverTipsAndDragTipByFormat)
{
    CGradient& g = control.Gradient();
    g.InsertPeg(RGB(255, 0, 0), 0.25f);
    g.InsertPeg(RGB(0, 255, 0), 0.5f);
    for (int i = 0; i < 100; ++i) {
        control.Invalidate();
        control.UpdateWindow();
    }
    // A tip a marker on side B (ids 6, 7), the two squares and the bar.
    ASSERT_NE(control.Renderer().HoverTips().GetSafeHwnd(), nullptr);
    EXPECT_EQ(control.Renderer().HoverTips().GetToolCount(), 5);
    CString text;
    control.Renderer().HoverTips().GetText(text, &control, 7);
    EXPECT_EQ(text, CString(u"Position: 0.50 Colour: R 0 G 255 B 0"));

    // Only "&SELPOS": the pegs' tools have no text, so no tip shows; the
    // squares and bar have none; the drag tip shows the position.
    control.SetTipFormat(u"&SELPOS");
    control.Invalidate();
    control.UpdateWindow();
    EXPECT_EQ(control.Renderer().HoverTips().GetToolCount(), 2);
    for (UINT id : {6u, 7u}) {
        control.Renderer().HoverTips().GetText(text, &control, id);
        EXPECT_TRUE(text.IsEmpty()) << id;
    }
    const POINT origin = MarkerPoint(control, 1);
    Press(origin);
    const int x = control.Renderer().PositionToPixel(0.75f);
    Move(POINT{x, origin.y});
    const HWND tip = control.Renderer().DragTip();
    ASSERT_NE(tip, nullptr);
    char16_t buffer[32] = {};
    TOOLINFOW info{};
    info.cbSize = sizeof info;
    info.lpszText = reinterpret_cast<LPWSTR>(buffer);
    SendMessageW(tip, TTM_GETTEXTW, 32, reinterpret_cast<LPARAM>(&info));
    CString expected;
    expected.Format(u"%.2f", double(PositionAtPixel(x)));
    EXPECT_EQ(CString(buffer), expected);
    Release(POINT{x, origin.y});

    // Tips switched off: paints register nothing anew.
    control.EnableTips(FALSE);
    control.SetTipFormat(CGradientCtrl::kDefaultTipFormat);
    control.Invalidate();
    control.UpdateWindow();
    EXPECT_EQ(control.Renderer().HoverTips().GetToolCount(), 2);
    control.EnableTips(TRUE);
    EXPECT_EQ(control.Renderer().HoverTips().GetToolCount(), 5);

    // An empty format: no tips of either kind.
    control.SetTipFormat(u"");
    control.Invalidate();
    control.UpdateWindow();
    EXPECT_EQ(control.Renderer().HoverTips().GetToolCount(), 0);
    Press(MarkerPoint(control, 1));
    Move(POINT{x - 20, origin.y});
    EXPECT_EQ(control.Renderer().DragTip(), nullptr);
    Release(POINT{x - 20, origin.y});
}

// The editor as the style editor shows it, a peg selected, and a tall one
// (vertical) with both sides' markers, held to their references.
TEST_F(GradientCtrlWindow, EditorScenes)
{
    CGradient& g = control.Gradient();
    g.SetStartPegColour(RGB(0, 0, 128));
    g.SetEndPegColour(RGB(255, 255, 0));
    g.InsertPeg(RGB(255, 0, 0), 0.3f);
    g.InsertPeg(RGB(0, 200, 0), 0.32f);
    g.InsertPeg(RGB(255, 255, 255), 0.8f);
    control.Invalidate();
    Click(MarkerPoint(control, 1));
    controls_scene::MoveTo(parent, 290, 112);  // no hover tip
    controlscenes::ExpectReference(controls_scene::Picture(parent), "gradient/editor");

    CGradientCtrl tall;
    tall.ShowSide(lumide::gradient::kSideA, 1);
    ASSERT_TRUE(tall.Create(CRect(300, 5, 360, 115), &parent, kId + 1));
    tall.Gradient().SetInterpolationMethod(7);
    tall.Gradient().SetEndPegColour(RGB(255, 0, 0));
    tall.Gradient().InsertPeg(RGB(0, 255, 0), 0.5f);
    tall.SetSelection(0);
    tall.Invalidate();
    EXPECT_TRUE(tall.Renderer().IsVertical());
    controlscenes::ExpectReference(controls_scene::Picture(parent), "gradient/editor-vertical");
    tall.DestroyWindow();
}

}  // namespace gradient_ctrl_test
