// Item drag and drop between two tree-list controls in one window, with
// injected mouse input: the notifications of source and target, the
// refusals, the drag image and drop arrow, the pauses that expand and
// scroll, and cancelling.
#include "TiTreeListScene.h"

#include "lumdesignkit/controls/treelist/TreeListDrag.h"
#include "lumdesignkit/controls/treelist/TreeListPaint.h"
#include "lumuikit/resources/KitCursors.h"

#include "platform/window/WinGdi.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cmath>

namespace TreeListDragTest {

namespace tls = ti_treelist_scene;
using ti_treelist_scene::Heard;
using ti_treelist_scene::Scene;
using ti_treelist_scene::TiTreeListTest;

// Lets a control both start a drag and accept a drop, from itself too. Tests that need less, or
// the top-level drop, pass or set another style.
constexpr DWORD kStyle = TLC_TREE | TLC_BUTTONS | TLC_HEADER | TLC_DRAG | TLC_DROP | TLC_DROP_SELF;

// Fixture with two filled controls. A test calls Make first, because the scene and the item lists
// are empty until then. The mouse helpers take screen coordinates and pump the messages, so state
// can be checked right after each call.
class TreeListDrag : public TiTreeListTest {
protected:
    // Each control: p0 (with children c0, c1, collapsed), p1 .. p9.
    void Make(DWORD style = kStyle)
    {
        scene = std::make_unique<Scene>(style, 240, 140, true);
        for (CTreeListCtrl* control : {&scene->List(), &scene->Other()}) {
            scene->AddColumns(*control);
            auto& items = control == &scene->List() ? left : right;
            // The name is built from one digit, so the count must not go beyond ten: after '9' the
            // next character would no longer be a digit.
            for (int i = 0; i < 10; ++i)
                items.push_back(control->InsertItem((u"p" + std::u16string(1, char16_t(u'0' + i))).c_str()));
            // The children are not stored in left or right, so index i there is the top-level item
            // p followed by i. Tests reach c0 through GetChildItem.
            control->InsertItem(u"c0", items[0]);
            control->InsertItem(u"c1", items[0]);
        }
        tls::Pump();
        // Whatever filling the controls reported is dropped, so a test counts only its own
        // notifications.
        scene->heard.clear();
    }
    void TearDown() override
    {
        scene.reset();
        TiTreeListTest::TearDown();
    }
    // CellPoint answers in client coordinates, while the injected mouse wants screen coordinates.
    // The result holds only for the current scroll position and expansion, so ask again after
    // either changes.
    CPoint ScreenOf(CTreeListCtrl& control, CTreeListItem* item)
    {
        POINT at = scene->CellPoint(control, item, 0);
        ::ClientToScreen(control.m_hWnd, &at);
        return CPoint(at);
    }
    void Down(CPoint at)
    {
        plat::headless::MouseDown(at.x, at.y);
        tls::Pump();
    }
    void Move(CPoint at)
    {
        plat::headless::MouseMove(at.x, at.y);
        tls::Pump();
    }
    // After the release a simulated second passes and is pumped, so timers due in that time have
    // run before the test looks. It also keeps a second press on the same point well apart from
    // this click.
    void Up(CPoint at)
    {
        plat::headless::MouseUp(at.x, at.y);
        tls::Pump();
        plat::headless::AdvanceClock(1000);
        tls::Pump();
    }
    // Returns copies in the order heard, so a later heard.clear() does not touch a result already
    // taken.
    std::vector<Heard> Of(int code) const
    {
        std::vector<Heard> out;
        for (const Heard& h : scene->heard)
            if (h.code == code)
                out.push_back(h);
        return out;
    }
    std::unique_ptr<Scene> scene;
    // The controls own the items. After DeleteItem the pointer stays here but dangles, and may not
    // be passed to the control again.
    std::vector<CTreeListItem*> left, right;
};

// TLC_DRAG is left out here, yet the press alone, without any movement, asks the parent once. What
// the missing style prevents is entering the dragging state.
TEST_F(TreeListDrag, BeginDragIsAskedEvenWithoutTheStyle)
{
    Make(TLC_TREE | TLC_HEADER);
    const CPoint at = ScreenOf(scene->List(), left[3]);
    Down(at);
    EXPECT_EQ(Of(TLN_BEGIN_DRAG).size(), 1u);
    EXPECT_EQ(Of(TLN_BEGIN_DRAG)[0].source, &scene->List());
    EXPECT_FALSE(scene->List().GetState(TLS_DRAGGING));
    Up(at);
    // With the style, a parent answering below 0 refuses.
    scene->List().SetStyle(kStyle);
    // Only the begin-drag question gets -1; every other notification gets 0, so the refusal alone
    // can explain the missing state.
    scene->answer = [](const Heard& h) { return h.code == TLN_BEGIN_DRAG ? LRESULT(-1) : LRESULT(0); };
    Down(at);
    EXPECT_FALSE(scene->List().GetState(TLS_DRAGGING));
    Up(at);
}

// The dragging state begins with the press, not with the first movement. A release on the spot
// therefore still has to end it: one leave notification, no drop, and no image window left over.
TEST_F(TreeListDrag, AClickWithoutMovementDropsNothing)
{
    Make();
    const CPoint at = ScreenOf(scene->List(), left[3]);
    Down(at);
    EXPECT_TRUE(scene->List().GetState(TLS_DRAGGING));
    Up(at);
    EXPECT_FALSE(scene->List().GetState(TLS_DRAGGING));
    EXPECT_EQ(Of(TLN_DRAG_LEAVE).size(), 1u);
    EXPECT_TRUE(Of(TLN_DROP).empty());
    EXPECT_EQ(scene->List().GetDragWnd(), nullptr);
}

TEST_F(TreeListDrag, OntoItsOwnSelectionNothingIsDropped)
{
    Make();
    CTreeListCtrl& list = scene->List();
    list.Expand(left[0], TLE_EXPAND);
    tls::Pump();
    // p0 is selected (top level): its child c0 refuses as well.
    Down(ScreenOf(list, left[0]));
    CTreeListItem* child = list.GetChildItem(left[0]);
    // Two moves end in the row of c0, the second one pixel further right, so the refusal is
    // checked after a move within the row and not just on arrival.
    Move(ScreenOf(list, child));
    const CPoint onChild = ScreenOf(list, child);
    Move(CPoint(onChild.x + 1, onChild.y));
    // Over the dragged selection the cursor is the plain arrow. The no-drop cursor belongs to a
    // target whose parent refused the enter, as in ARefusedEnterStillGetsTheDrop.
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, MAKEINTRESOURCEW(IDC_ARROW_ID)));
    EXPECT_EQ(list.GetTargetItem(), nullptr);
    EXPECT_FALSE(list.GetDropWnd()->IsWindowVisible());
    Up(onChild);
    EXPECT_TRUE(Of(TLN_DROP).empty());
    // Onto another of its items the owner is asked and the item dropped on.
    scene->heard.clear();
    Down(ScreenOf(list, left[0]));
    // The next sibling skips the children c0 and c1 that are now shown in between, so this is p1,
    // the item left[1] expected below.
    Move(ScreenOf(list, list.GetNextSiblingItem(left[0])));
    Up(ScreenOf(list, list.GetNextSiblingItem(left[0])));
    ASSERT_EQ(Of(TLN_DROP).size(), 1u);
    EXPECT_EQ(Of(TLN_DROP)[0].item, left[1]);
    EXPECT_EQ(Of(TLN_DROP)[0].source, &list);
}

TEST_F(TreeListDrag, OntoAnotherControl)
{
    Make();
    CTreeListCtrl& list = scene->List();
    CTreeListCtrl& other = scene->Other();
    const CPoint from = ScreenOf(list, left[2]);
    Down(from);
    Move(CPoint(from.x + 10, from.y + 10));
    CTLCDragWnd* image = list.GetDragWnd();
    ASSERT_NE(image, nullptr);
    CRect rect;
    image->GetWindowRect(&rect);
    // The layered image is a square of 320 pixels centred on the mouse, so its corner lies 160
    // pixels to the left of and above the pointer.
    EXPECT_EQ(rect.TopLeft(), CPoint(from.x + 10 - 160, from.y + 10 - 160));
    EXPECT_EQ(rect.Width(), 320);
    EXPECT_TRUE(image->IsLayered());
    // The presented picture fades with the distance from its centre.
    const CBitmap& surface = image->GetSurface();
    ASSERT_EQ(surface.GetWidth(), 320);
    for (const CPoint& p : {CPoint(160, 160), CPoint(200, 160), CPoint(160, 190)}) {
        // Alpha is 160 less the rounded distance from the centre: 160 at (160,160), 120 at
        // (200,160) with distance 40, and 130 at (160,190) with distance 30. It is the fourth byte
        // of each four-byte pixel.
        const int d = static_cast<int>(std::lround(std::hypot(p.x - 160, p.y - 160)));
        EXPECT_EQ(surface.GetPixels()[(p.y * 320 + p.x) * 4 + 3], 160 - d) << p.x << "," << p.y;
    }
    scene->heard.clear();
    const CPoint onto = ScreenOf(other, right[4]);
    Move(onto);
    Move(CPoint(onto.x + 2, onto.y));
    image->GetWindowRect(&rect);
    EXPECT_EQ(rect.TopLeft(), CPoint(onto.x + 2 - 160, onto.y - 160));
    // Of the two moves over the target only the first enters, but both report a drag over, so the
    // first one sends both notifications.
    EXPECT_EQ(Of(TLN_DRAG_ENTER).size(), 1u);
    EXPECT_EQ(Of(TLN_DRAG_OVER).size(), 2u);
    EXPECT_EQ(Of(TLN_DRAG_OVER)[0].item, right[4]);
    EXPECT_EQ(other.GetTargetItem(), right[4]);
    CTLCDropWnd* arrow = list.GetDropWnd();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->IsWindowVisible());
    CRect row;
    other.GetItemRect(right[4], &row);
    other.ClientToScreen(&row);
    CRect client;
    other.GetWindowRect(&client);
    arrow->GetWindowRect(&rect);
    // The arrow hangs over the control's left edge, level with the middle of the row. With a row
    // from 100 to 118 the middle is 109 and the arrow's top is 100.
    EXPECT_EQ(rect.TopLeft(), CPoint(client.left + 1 - 18, row.top + row.Height() / 2 - 9));
    // GetWindowRgn copies into a region that must already exist, hence the empty one. The copy
    // belongs to the test, which deletes it after probing two points on the arrow and two outside
    // it.
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(::GetWindowRgn(arrow->m_hWnd, region), RGN_ERROR);
    EXPECT_TRUE(::PtInRegion(region, 1, 8));
    EXPECT_TRUE(::PtInRegion(region, 13, 8));
    EXPECT_FALSE(::PtInRegion(region, 1, 2));
    EXPECT_FALSE(::PtInRegion(region, 14, 14));
    ::DeleteObject(region);
    // One alpha value applies to the whole arrow window, unlike the drag image, where it differs
    // from pixel to pixel.
    BYTE alpha = 0;
    ::GetLayeredWindowAttributes(arrow->m_hWnd, nullptr, &alpha, nullptr);
    EXPECT_EQ(alpha, 160);
    tls::ExpectTreeListPicture("drag-over", scene->Owner(), {arrow->m_hWnd});
    Up(CPoint(onto.x + 2, onto.y));
    ASSERT_EQ(Of(TLN_DROP).size(), 1u);
    // The notification comes from the target control, while its source field names the control
    // where the drag began.
    EXPECT_EQ(Of(TLN_DROP)[0], (Heard{other.m_hWnd, TLN_DROP, right[4], 0, &list}));
    EXPECT_EQ(list.GetDragWnd(), nullptr);
    EXPECT_EQ(other.GetTargetItem(), nullptr);
}

TEST_F(TreeListDrag, TheImageFadesToNothingAndEveryDragIsLayered)
{
    Make();
    CTreeListCtrl& list = scene->List();
    const CPoint from = ScreenOf(list, left[2]);
    Down(from);
    Move(CPoint(from.x + 10, from.y + 10));
    CTLCDragWnd* image = list.GetDragWnd();
    ASSERT_NE(image, nullptr);
    // Read back from the window as the screen composes it.
    plat::headless::Image shown;
    ASSERT_TRUE(plat::headless::GetWindowImage(image->m_hWnd, &shown));
    ASSERT_EQ(shown.width, 320);
    ASSERT_EQ(shown.height, 320);
    const auto alpha = [&](int x, int y) { return shown.bgra[(static_cast<size_t>(y) * 320 + x) * 4 + 3]; };
    EXPECT_EQ(alpha(160, 160), 160);
    // The window keeps, byte for byte, the picture it presented.
    const CBitmap& surface = image->GetSurface();
    // The size must be right before the comparison, since std::equal takes no end for the second
    // range and would read on past the surface.
    ASSERT_EQ(shown.bgra.size(), static_cast<size_t>(320 * 320 * 4));
    EXPECT_TRUE(std::equal(shown.bgra.begin(), shown.bgra.end(), surface.GetPixels()));
    // All these points lie at least 160 from the centre, so the fade must stop at 0 instead of
    // wrapping. (160,0) is exactly at 160; (50,40) is about 163 away.
    for (const CPoint& p : {CPoint(160, 0), CPoint(0, 160), CPoint(0, 0), CPoint(319, 319), CPoint(50, 40)})
        EXPECT_EQ(alpha(p.x, p.y), 0) << p.x << "," << p.y;
    // Left of the control no row is drawn: nothing shows, however near.
    CRect control;
    list.GetWindowRect(&control);
    // The mouse sits at x 160 of the image. If it is 40 pixels inside the control, beyond is 43: x
    // 117 lies 3 pixels outside the edge and x 123 lies 3 inside. The limit of 150 ensures that
    // the fade alone would still leave some alpha there, so a 0 comes from the missing row.
    const int beyond = (from.x + 10) - control.left + 3;
    ASSERT_LT(beyond, 150);
    EXPECT_GT(alpha(160 - beyond + 6, 160), 0);
    EXPECT_EQ(alpha(160 - beyond, 160), 0);
    Up(from);

    // The other control's drag image is a layered window as well.
    CTreeListCtrl& other = scene->Other();
    const CPoint start = ScreenOf(other, right[1]);
    Down(start);
    Move(CPoint(start.x + 10, start.y + 10));
    ASSERT_NE(other.GetDragWnd(), nullptr);
    EXPECT_TRUE(other.GetDragWnd()->IsLayered());
    EXPECT_NE(::GetWindowLongW(other.GetDragWnd()->m_hWnd, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
    Up(start);
}

TEST_F(TreeListDrag, ARefusedEnterStillGetsTheDrop)
{
    Make();
    CTreeListCtrl& other = scene->Other();
    // Refuses only the target's enter. The source control also asks while the mouse is over it,
    // and that must go on getting 0.
    scene->answer = [&other](const Heard& h) {
        return h.code == TLN_DRAG_ENTER && h.from == other.m_hWnd ? LRESULT(-1) : LRESULT(0);
    };
    const CPoint from = ScreenOf(scene->List(), left[2]);
    Down(from);
    Move(CPoint(from.x + 10, from.y));
    const CPoint onto = ScreenOf(other, right[5]);
    Move(onto);
    // After a refused enter the moves over the control are no longer reported, but the release
    // below still delivers the drop.
    EXPECT_TRUE(Of(TLN_DRAG_OVER).empty());
    EXPECT_EQ(::GetCursor(), TreeListCursor(TL_IDC_NODROP));
    EXPECT_EQ(::GetCursor(), lumuikit::KitCursor(lumuikit::KitCursorShape::NoDrop)) << "the picture, not a stand-in";
    scene->heard.clear();
    Up(onto);
    // The exact order on release counts. The code -424 is also the single one sent when a drag is
    // cancelled in RestingExpandsAndScrolls.
    EXPECT_EQ(scene->Codes(), "-425 -424 -426");
    EXPECT_EQ(Of(TLN_DROP)[0].item, right[5]);
}

TEST_F(TreeListDrag, RestingExpandsAndScrolls)
{
    Make();
    CTreeListCtrl& other = scene->Other();
    // Scrolled down by one row first, so p1 is the top row and there is a row above to scroll back
    // to.
    other.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    tls::Pump();
    ASSERT_EQ(other.GetTopIndex(), 1);
    const CPoint from = ScreenOf(scene->List(), left[2]);
    Down(from);
    Move(CPoint(from.x + 10, from.y));
    // Resting on the top row scrolls up a row each 200 ms.
    const CPoint top = ScreenOf(other, right[1]);
    Move(top);
    plat::headless::AdvanceClock(200);
    tls::Pump();
    EXPECT_EQ(other.GetTopIndex(), 0);
    // Resting a second over a collapsed item with children expands it.
    const CPoint parent = ScreenOf(other, right[0]);
    Move(parent);
    Move(CPoint(parent.x + 1, parent.y));
    EXPECT_FALSE(other.GetItemState(right[0], TLIS_EXPANDED));
    // Six steps of 180 ms make 1080 ms, just over the second needed; five would stop at 900.
    // Pumping after each step lets the timers run as time passes.
    for (int i = 0; i < 6; ++i) {
        plat::headless::AdvanceClock(180);
        tls::Pump();
    }
    EXPECT_TRUE(other.GetItemState(right[0], TLIS_EXPANDED));
    // Esc does not cancel; WM_CANCELMODE does.
    tls::Press(VK_ESCAPE);
    EXPECT_TRUE(scene->List().GetState(TLS_DRAGGING));
    scene->heard.clear();
    // Sent, not posted, so the cancel is complete when the call returns and no pump is needed.
    scene->List().SendMessage(WM_CANCELMODE);
    EXPECT_FALSE(scene->List().GetState(TLS_DRAGGING));
    EXPECT_EQ(scene->Codes(), "-424");
    EXPECT_EQ(scene->List().GetDragWnd(), nullptr);
    // The button is still down after the cancel; its release must not turn into a drop.
    Up(parent);
    EXPECT_TRUE(Of(TLN_DROP).empty());
}

TEST_F(TreeListDrag, DropAtTheTopLevel)
{
    Make();
    CTreeListCtrl& other = scene->Other();
    // Leaves p0 to p2, so there is free space below the last row. The entries right[3] and up
    // dangle from here on.
    for (int i = 9; i >= 3; --i)
        other.DeleteItem(right[static_cast<size_t>(i)]);
    other.SetStyle(kStyle | TLC_DROP_ROOT);
    tls::Pump();
    const CPoint from = ScreenOf(scene->List(), left[2]);
    Down(from);
    Move(CPoint(from.x + 10, from.y));
    // Below the last row: nothing under the mouse, a drop at the top level.
    CRect last;
    ASSERT_TRUE(other.GetItemRect(right[2], &last));
    POINT below{40, last.bottom + 20};
    ::ClientToScreen(other.m_hWnd, &below);
    Move(CPoint(below));
    EXPECT_EQ(::GetCursor(), TreeListCursor(TL_IDC_DROP));
    EXPECT_EQ(::GetCursor(), lumuikit::KitCursor(lumuikit::KitCursorShape::DropMove));
    CTLCDropWnd* arrow = scene->List().GetDropWnd();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->IsWindowVisible());
    CRect rect;
    arrow->GetWindowRect(&rect);
    POINT edge{0, last.bottom};
    ::ClientToScreen(other.m_hWnd, &edge);
    // The arrow's point is 9 pixels below its window's top: an edge at 100 puts the top at 91.
    EXPECT_EQ(rect.top, edge.y - 9) << "the arrow points at the last row's bottom edge";
    Up(CPoint(below));
    ASSERT_EQ(Of(TLN_DROP).size(), 1u);
    // A null item is how the parent is told that the drop goes to the top level.
    EXPECT_EQ(Of(TLN_DROP)[0].item, nullptr);
}

TEST_F(TreeListDrag, ThePlainRoadAndDeletingTheTarget)
{
    // Switched off before Make, so the controls are already created without layered windows.
    SetTreeListLayeredAvailable(false);
    Make();
    CTreeListCtrl& other = scene->Other();
    const CPoint from = ScreenOf(scene->List(), left[2]);
    Down(from);
    const CPoint moved(from.x + 10, from.y);
    Move(moved);
    CTLCDragWnd* image = scene->List().GetDragWnd();
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->IsLayered());
    CRect rect;
    image->GetWindowRect(&rect);
    // Without layering the image is not centred on the mouse: it stands 20 pixels right and 4
    // below it, and is one row high.
    EXPECT_EQ(rect.TopLeft(), CPoint(moved.x + 20, moved.y + 4));
    EXPECT_EQ(rect.Height(), scene->List().GetItemHeight());
    const CPoint onto = ScreenOf(other, right[3]);
    Move(onto);
    ASSERT_EQ(other.GetTargetItem(), right[3]);
    // The target's owner deletes the item under the drag.
    other.DeleteItem(right[3]);
    // Target and hover must both forget the item at once, since their pointers would otherwise
    // refer to freed memory.
    EXPECT_EQ(other.GetTargetItem(), nullptr);
    EXPECT_EQ(other.GetHoverItem(), nullptr);
    // Longer than the second that expands a resting item, so a pause begun over the deleted item
    // would run out here.
    plat::headless::AdvanceClock(1200);
    tls::Pump();
    Up(onto);
    ASSERT_EQ(Of(TLN_DROP).size(), 1u);
    // The rows below moved up, so the same screen point now lies on p4.
    EXPECT_EQ(Of(TLN_DROP)[0].item, right[4]);
}

}  // namespace TreeListDragTest
