// The menu editor's bars without a window: a menu turned into editor
// items, the drop rules (behind the closing entry, onto the item's own
// place, into its own drop-down), the drag as a copy and a removal with
// its messages in order, locked items, separators and the right click.
#include "lumide/controls/menueditor/MenuEditorBars.h"

#include "lumuikit/commandbars/CXTPPaintManager.h"

#include "lummfc/controls/CMenu.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CDC.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lumide::menueditor;

namespace MenuEditorBarsTest_ns {

// One call of the site hook. The parameters are kept raw, so a pointer in lParam may be read only
// while the hook runs; the right click test copies its point there for that reason.
struct Sent {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool toParent;
};

// Bars in customise mode, a menu bar loaded from "File" (Open, "-",
// Recent (One)), "Edit", each bar closed by "[Click here To Add]".
class MenuEditorBarsScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        bars = new CQDMECommandBars;
        bars->SetCustomizeMode(TRUE);
        bars->SetSiteHook([this](UINT m, WPARAM w, LPARAM l, bool p) { sent.push_back({m, w, l, p}); });
        menuBar = new CQDMEMenuBar;
        menuBar->SetCommandBars(bars);

        // Built from the innermost menu outwards, because AppendMenu needs the finished handle of
        // the drop-down. Detach hands that handle to the outer menu; without it the CMenu's
        // destructor would destroy a menu that is still in use.
        CMenu recent;
        recent.CreatePopupMenu();
        Leaf(recent, u"One");
        Closing(recent);
        CMenu file;
        file.CreatePopupMenu();
        Leaf(file, u"Open");
        Leaf(file, u"-");
        file.AppendMenu(MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(recent.Detach()), u"Recent");
        Closing(file);
        CMenu edit;
        edit.CreatePopupMenu();
        Closing(edit);
        CMenu top;
        top.CreatePopupMenu();
        top.AppendMenu(MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(file.Detach()), u"File");
        top.AppendMenu(MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(edit.Detach()), u"Edit");
        Closing(top);
        // A failure here skips the test's body, but TearDown still runs. top keeps its handle and
        // is destroyed when SetUp returns, so the bars must have taken what they need by then.
        ASSERT_TRUE(menuBar->LoadMenu(&top));
        // A column layout of 20-pixel rows for the drop-down's drops.
        Lay(menuBar, true);
        // File's rows then are "Open" at y 0 - 20, "-" at 20 - 40, "Recent" at 40 - 60 and the
        // closing entry at 60 - 80. The drop points in the tests count on these numbers.
        Lay(Sub(Item(0)), false);
    }
    void TearDown() override
    {
        // The bar was given bars in SetUp, so it is released while bars still exists.
        menuBar->InternalRelease();
        delete bars;
    }
    // An item without children: a popup of only the closing entry.
    static void Leaf(CMenu& menu, const char16_t* caption)
    {
        // Even "-" goes in as a popup with a caption, not as MF_SEPARATOR, so Item finds a
        // separator as a CQDMEControlPopup like any other item.
        CMenu sub;
        sub.CreatePopupMenu();
        Closing(sub);
        menu.AppendMenu(MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(sub.Detach()), caption);
    }
    // A plain command without a drop-down: it loads as a CQDMEControlButton, and Item returns null
    // for it.
    static void Closing(CMenu& menu) { menu.AppendMenu(MF_STRING, kClickToAddId, u"[Click here To Add]"); }
    static void Lay(CXTPCommandBar* bar, bool horizontal)
    {
        for (int i = 0; i < bar->GetControlCount(); ++i)
            bar->GetControl(i)->SetRect(horizontal ? CRect(i * 60, 0, i * 60 + 60, 20) : CRect(0, i * 20, 100, i * 20 + 20));
    }
    // A null bar means the menu bar. Item(0, Sub(x)) therefore reads the menu bar's first item
    // when x has no drop-down, so check the drop-down first where that matters.
    CQDMEControlPopup* Item(int index, CXTPCommandBar* bar = nullptr)
    {
        return dynamic_cast<CQDMEControlPopup*>((bar ? bar : menuBar)->GetControl(index));
    }
    static CXTPCommandBar* Sub(CXTPControl* item) { return item ? item->GetCommandBar() : nullptr; }
    static std::vector<CString> Captions(CXTPCommandBar* bar)
    {
        std::vector<CString> out;
        for (int i = 0; i < bar->GetControlCount(); ++i)
            out.push_back(bar->GetControl(i)->GetCaption());
        return out;
    }
    // The drag of item ends on bar at point.
    void DropOn(CXTPCommandBar* bar, CPoint point)
    {
        // Stands in for the mouse loop: the drag ends at once at the given place. A null bar is a
        // drag let go off every bar.
        bars->SetDragRunner([bar, point](CXTPControl*, CPoint) { return CQDMECommandBars::DropPlace{bar, point}; });
    }

    CQDMECommandBars* bars = nullptr;
    CQDMEMenuBar* menuBar = nullptr;
    // Filled by the hook from before the menu loads and not cleared afterwards, so the counts in
    // the tests also require that loading sends nothing.
    std::vector<Sent> sent;
};

TEST_F(MenuEditorBarsScene, TheMenuBecomesEditorItemsEachBarClosedByItsAddEntry)
{
    ASSERT_EQ(3, menuBar->GetControlCount());
    ASSERT_NE(nullptr, Item(0));
    ASSERT_NE(nullptr, Item(1));
    auto* closing = dynamic_cast<CQDMEControlButton*>(menuBar->GetControl(2));
    ASSERT_NE(nullptr, closing);
    EXPECT_EQ(kClickToAddId, closing->GetID());
    CXTPCommandBar* file = Sub(Item(0));
    ASSERT_NE(nullptr, dynamic_cast<CQDMEPopupBar*>(file));
    EXPECT_EQ(u"File", file->GetTitle());
    EXPECT_EQ((std::vector<CString>{u"Open", u"-", u"Recent", u"[Click here To Add]"}), Captions(file));
    EXPECT_EQ((std::vector<CString>{u"[Click here To Add]"}), Captions(Sub(Item(1))));
    // File's third item is "Recent", whose first item is "One". Depth counts from 0 on the menu
    // bar, so "One", two drop-downs down, has depth 2.
    CQDMEControlPopup* one = Item(0, Sub(Item(2, file)));
    ASSERT_NE(nullptr, one);
    EXPECT_EQ(u"One", one->GetCaption());
    EXPECT_EQ(2, one->GetDepth());
    EXPECT_EQ(0, Item(1)->GetDepth());
}

// Containment reaches through any drop-down between: "File" contains "One" although "Recent" lies
// between them. It does not run upwards or across to a sibling, and null is contained in nothing.
TEST_F(MenuEditorBarsScene, AnItemContainsWhatLiesBelowItOnly)
{
    CXTPCommandBar* file = Sub(Item(0));
    CQDMEControlPopup* recent = Item(2, file);
    CQDMEControlPopup* one = Item(0, Sub(recent));
    EXPECT_TRUE(Item(0)->IsContainPopup(one));
    EXPECT_TRUE(Item(0)->IsContainPopup(recent));
    EXPECT_FALSE(recent->IsContainPopup(Item(0)));
    EXPECT_FALSE(Item(1)->IsContainPopup(one));
    EXPECT_FALSE(Item(0)->IsContainPopup(nullptr));
}

TEST_F(MenuEditorBarsScene, DropsThatWouldInsertNothingOrBreakTheTreeAreRefused)
{
    CXTPCommandBar* file = Sub(Item(0));
    CXTPCommandBar* recent = Sub(Item(2, file));
    // SetUp lays out only the menu bar and File's drop-down; the last case needs a row here for
    // its point to hit.
    Lay(recent, false);
    struct Case {
        const char* what;
        CXTPCommandBar* bar;
        CXTPControl* dragged;
        CPoint point;
    };
    // The half of the row decides the place: the upper half means before the control, the lower
    // half after it. For "-" in row 20 - 40, y 25 is before itself and y 35 right after itself, so
    // neither would move it. y 75 lies in the lower half of the closing row 60 - 80, which would
    // put an item behind the entry that must stay last.
    const Case cases[] = {
        {"behind the closing entry", file, Item(0, file), CPoint(10, 75)},
        {"off every control", file, Item(0, file), CPoint(10, 500)},
        {"onto its own place", file, Item(1, file), CPoint(10, 25)},
        {"right after itself", file, Item(1, file), CPoint(10, 35)},
        {"into its own drop-down", file, Item(0), CPoint(10, 5)},
        {"into a drop-down below it", recent, Item(0), CPoint(10, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = Captions(c.bar);
        DWORD effect = 0;
        c.bar->OnCustomizeDrop(c.dragged, effect, c.point, CPoint(0, 0));
        EXPECT_EQ(kDropRefused, effect);
        EXPECT_EQ(before, Captions(c.bar));
    }
    // A refused drop is silent as well: the site hears of no copy and no removal.
    EXPECT_TRUE(sent.empty());
}

TEST_F(MenuEditorBarsScene, ADragIsACloneThenARemovalReportedInOrder)
{
    CXTPCommandBar* file = Sub(Item(0));
    CQDMEControlPopup* recent = Item(2, file);
    recent->SetItemId(u"recent");
    recent->SetEnable(0);  // a disabled item still drags
    DropOn(file, CPoint(10, 5));  // before "Open"
    // Runs the whole drag before it returns, including the removal of the original. From here on
    // the test looks up the clone and leaves the old pointer alone.
    recent->CustomizeStartDrag(CPoint(0, 0));
    EXPECT_EQ((std::vector<CString>{u"Recent", u"Open", u"-", u"[Click here To Add]"}), Captions(file));
    CQDMEControlPopup* clone = Item(0, file);
    ASSERT_NE(nullptr, clone);
    EXPECT_EQ(u"recent", clone->GetItemId());
    EXPECT_EQ(0, clone->GetEnable());
    EXPECT_EQ(u"One", Item(0, Sub(clone))->GetCaption());
    // The copied drop-down must name the clone as its owner, not the item that was removed.
    EXPECT_EQ(clone, dynamic_cast<CXTPPopupBar*>(Sub(clone))->GetControlPopup());
    EXPECT_EQ(clone, bars->GetDragControl());
    // The copy is reported first, with the clone in wParam, then 1032 to the parent, and the move
    // last, to the site itself.
    ASSERT_EQ(3u, sent.size());
    EXPECT_EQ(kSiteCopyDropped, sent[0].message);
    EXPECT_EQ(reinterpret_cast<WPARAM>(clone), sent[0].wParam);
    EXPECT_EQ(1032u, sent[1].message);
    EXPECT_TRUE(sent[1].toParent);
    EXPECT_EQ(kSiteDragMoved, sent[2].message);
    EXPECT_FALSE(sent[2].toParent);
}

TEST_F(MenuEditorBarsScene, ALockedItemDoesNotDragAndOneDraggedOffIsRemoved)
{
    CXTPCommandBar* file = Sub(Item(0));
    DropOn(nullptr, CPoint(0, 0));
    // Both drags are the same but for this flag, so the unchanged count of 4 comes from the lock
    // alone.
    Item(2, file)->locked = 1;
    Item(2, file)->CustomizeStartDrag(CPoint(0, 0));
    EXPECT_EQ(4, file->GetControlCount());
    EXPECT_TRUE(sent.empty());

    Item(2, file)->locked = 0;
    Item(2, file)->CustomizeStartDrag(CPoint(0, 0));
    EXPECT_EQ((std::vector<CString>{u"Open", u"-", u"[Click here To Add]"}), Captions(file));
    // With no place to drop there is no copy, so the removal is the one message.
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(kSiteItemRemoved, sent[0].message);
    // The closing entry came to the removed item's place: the item before it.
    EXPECT_EQ(reinterpret_cast<WPARAM>(file->GetControl(1)), sent[0].wParam);
}

TEST_F(MenuEditorBarsScene, ASeparatorInADropDownIsLowAndOpensNothing)
{
    CXTPCommandBar* file = Sub(Item(0));
    CQDMEControlPopup* separator = Item(1, file);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_EQ(kSeparatorHeight, separator->GetSize(&dc).cy);
    // It refuses although it does hold a drop-down, the one with the closing entry that Leaf gave
    // it.
    EXPECT_FALSE(separator->OnSetPopup(TRUE));
    Item(1)->SetCaption(u"-");  // on the menu bar: sized as any item
    EXPECT_NE(kSeparatorHeight, Item(1)->GetSize(&dc).cy);
}

TEST_F(MenuEditorBarsScene, ARightClickSendsTheItemAndItsPoint)
{
    CQDMEControlPopup* open = Item(0, Sub(Item(0)));
    CPoint seen;
    // Replaces the hook from SetUp, because lParam here is the address of a point and has to be
    // read during the call.
    bars->SetSiteHook([&](UINT m, WPARAM w, LPARAM l, bool) {
        sent.push_back({m, w, l, false});
        seen = *reinterpret_cast<const CPoint*>(l);
    });
    EXPECT_TRUE(open->OnRButtonDown(CPoint(7, 9)));
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(kSiteContextMenu, sent[0].message);
    EXPECT_EQ(reinterpret_cast<WPARAM>(open), sent[0].wParam);
    EXPECT_EQ(CPoint(7, 9), seen);
}

TEST_F(MenuEditorBarsScene, TheAddEntrySendsItselfInCustomiseModeOnly)
{
    CXTPControl* closing = menuBar->GetControl(2);
    closing->OnClick();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(kSiteAddClicked, sent[0].message);
    EXPECT_EQ(reinterpret_cast<WPARAM>(closing), sent[0].wParam);
    // The bars stay in customise mode; the count still at 1 shows that a disabled entry sends
    // nothing.
    closing->SetEnabled(FALSE);
    closing->OnClick();
    EXPECT_EQ(1u, sent.size());
}

} // namespace MenuEditorBarsTest_ns

namespace MenuEditorBarsTest_ns {

TEST_F(MenuEditorBarsScene, ADisabledItemIsDrawnCheckered)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap canvas;
    ASSERT_TRUE(canvas.CreateBitmap(60, 20, 1, 32, nullptr));
    // A new memory DC holds only a 1 by 1 monochrome bitmap, so the canvas must be selected before
    // drawing. The old bitmap goes back at the end, since canvas is destroyed before dc and a
    // bitmap should not be deleted while selected.
    CBitmap* old = dc.SelectObject(&canvas);
    // Clears the canvas and draws the item, then returns the top left 2 by 2 pixels row by row: 0
    // and 1 are the upper pair, 2 and 3 the lower.
    auto corner = [&](CQDMEControlPopup* item) {
        dc.FillSolidRect(0, 0, 60, 20, RGB(255, 255, 255));
        item->SetRect(CRect(0, 0, 60, 20));
        item->Draw(&dc);
        return std::vector<COLORREF>{dc.GetPixel(0, 0), dc.GetPixel(1, 0), dc.GetPixel(0, 1), dc.GetPixel(1, 1)};
    };
    CQDMEControlPopup* edit = Item(1);
    const auto enabled = corner(edit);
    EXPECT_EQ(enabled[0], enabled[1]);
    edit->SetEnable(0);
    const auto disabled = corner(edit);
    // Neighbours differ and diagonals match, which is a checkerboard of single pixels.
    EXPECT_NE(disabled[0], disabled[1]);
    EXPECT_EQ(disabled[0], disabled[3]);
    EXPECT_EQ(disabled[1], disabled[2]);
    dc.SelectObject(old);
}

TEST_F(MenuEditorBarsScene, ASeparatorOnABarDockedAtASideIsALineBesideOrAboveIt)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap canvas;
    ASSERT_TRUE(canvas.CreateBitmap(80, 60, 1, 32, nullptr));
    CBitmap* old = dc.SelectObject(&canvas);
    CQDMEControlPopup* item = Item(1);
    item->SetCaption(u"-");
    const COLORREF shadow = item->GetPaintManager()->GetXtremeColor(16);
    const COLORREF light = item->GetPaintManager()->GetXtremeColor(20);
    const COLORREF white = RGB(255, 255, 255);
    // Were the two equal, the blank canvas would pass for a drawn line.
    ASSERT_NE(white, shadow);
    struct Case {
        XTPBarPosition side;
        BOOL wrap;
        // Where the line's dark and light sides fall, and a point of the
        // item's own rectangle left as it was.
        CPoint dark, lit, untouched;
    };
    // The item at 10, 20 - 50, 40.
    const Case cases[] = {
        {xtpBarLeft, FALSE, CPoint(10, 16), CPoint(49, 17), CPoint(30, 30)},   // above: y 16 and 17
        {xtpBarRight, FALSE, CPoint(30, 16), CPoint(30, 17), CPoint(12, 22)},
        {xtpBarLeft, TRUE, CPoint(52, 24), CPoint(53, 39), CPoint(30, 30)},    // beside: x 52 and 53
        {xtpBarRight, TRUE, CPoint(52, 30), CPoint(53, 30), CPoint(45, 25)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " wrap " << c.wrap);
        ASSERT_TRUE(menuBar->SetPosition(c.side));
        item->SetWrap(c.wrap);
        // Wipes the line of the case before, which could otherwise satisfy this one.
        dc.FillSolidRect(0, 0, 80, 60, white);
        item->SetRect(CRect(10, 20, 50, 40));
        item->Draw(&dc);
        EXPECT_EQ(shadow, dc.GetPixel(c.dark.x, c.dark.y));
        EXPECT_EQ(light, dc.GetPixel(c.lit.x, c.lit.y));
        EXPECT_EQ(white, dc.GetPixel(c.untouched.x, c.untouched.y)) << "no item drawn";
    }
    // Docked at the top: drawn as any item, its caption shown.
    ASSERT_TRUE(menuBar->SetPosition(xtpBarTop));
    // The last case left wrap on.
    item->SetWrap(FALSE);
    dc.FillSolidRect(0, 0, 80, 60, white);
    item->Draw(&dc);
    EXPECT_EQ(white, dc.GetPixel(30, 16)) << "nothing above it";
    dc.SelectObject(old);
}

} // namespace MenuEditorBarsTest_ns
