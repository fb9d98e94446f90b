// The editor's start and layout: the steps that end it at once, the
// windows it makes over the template's placeholders, the anchors after a
// resize, the split bar, and OK and Close as the form designer sees them.
#include "EditorScene.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "tests/contents/ProfileInMemory.h"
#include "platform/window/WinControls.h"

#include <map>
#include <utility>

namespace gridctse_ui_test {

using namespace lumide;
using gridctse_test::Sized;

using EditorStart = EditorScene;

using contents_test::ProfileInMemory;

// The placement is written when the window is destroyed and read when the next editor starts, so
// the test closes one editor and opens a second over the same in-memory profile.
TEST_F(EditorStart, ItReopensWhereItWasLastClosed)
{
    ProfileInMemory profile;
    // The link is shared beyond this test, so the former one is kept and put back at the end.
    CAppLink* previous = CAppLink::Set(&profile);
    HWND h = OpenEditor(Sized(1, 1, 0, 2));
    // Position (40, 30) and size 900 x 640 give the rectangle checked further down: right is 40 +
    // 900 = 940 and bottom is 30 + 640 = 670.
    SetWindowPos(h, nullptr, 40, 30, 900, 640, SWP_NOZORDER);
    wizardharness::Pump();
    editor->DestroyWindow();
    EXPECT_EQ(profile.stored.count({u"DailogLayouts\\GridContentsEdit", u"Placement"}), 1u);
    h = OpenEditor(Sized(1, 1, 0, 2));
    CRect again;
    GetWindowRect(h, &again);
    EXPECT_EQ(again, CRect(40, 30, 940, 670));
    // The second window is closed while the link still leads to the profile. Left to TearDown, it
    // would close after the local profile is gone.
    editor->DestroyWindow();
    CAppLink::Set(previous);
}

// Every row breaks one step of the start and expects DoModal to come back by itself. No script is
// set to close the dialog, so only the failing start can end it.
TEST_F(EditorStart, AFailingStepEndsTheStartAsCancelled)
{
    // The four flags of a row are the start faults in their declared order, at most one of them
    // set. The first row sets none and fails through the site instead. A null box means the start
    // ends without a message.
    const struct {
        const char* name;
        bool application;
        CDlgEditGridCtse::StartFaults faults;
        const char16_t* box;
    } rows[] = {
        {"no project application", false, {}, nullptr},
        {"no property grid", true, {true, false, false, false}, u"Fail to create 'Grid Contents Editor'"},
        {"no split bar", true, {false, true, false, false}, nullptr},
        {"no tab window", true, {false, false, true, false}, nullptr},
        {"no source editor", true, {false, false, false, true}, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TiBoxAnswer::ResetBoxes();
        // The site is shared by all rows, so its flag is set anew for each one; otherwise the
        // first row's false would end the later starts too.
        site.application = row.application;
        RecordingEditor dialog(nullptr, site);
        Request(dialog, Sized(1, 1, 0, 2), false);
        // The faults must be set before DoModal, which runs the whole start.
        dialog.SetStartFaults(row.faults);
        // An answer is prepared only where a box is expected, and before DoModal, because the box
        // is raised and answered inside that call.
        if (row.box)
            TiBoxAnswer::AnswerBox(u"OK");
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        const auto boxes = TiBoxAnswer::BoxesShown();
        // This check is an ASSERT because the lines below index the first box.
        ASSERT_EQ(boxes.size(), row.box ? 1u : 0u);
        if (row.box) {
            EXPECT_EQ(boxes[0].text, row.box);
            EXPECT_EQ(boxes[0].caption, u"Error");
        }
    }
}

// Positions are compared with those of the placeholders and neighbouring controls rather than with
// fixed numbers, so the test holds whatever size the template has.
TEST_F(EditorStart, TheWindowsLieOverTheirPlaceholders)
{
    const HWND h = OpenEditor(Sized(1, 2, 1, 3));
    char16_t caption[64] = {};
    GetWindowTextW(h, caption, 64);
    EXPECT_EQ(std::u16string(caption), u"Grid Contents Editor");
    EXPECT_TRUE(GetWindowLongW(h, GWL_STYLE) & WS_MAXIMIZEBOX);
    EXPECT_FALSE(GetWindowLongW(h, GWL_STYLE) & WS_MINIMIZEBOX);

    // The tab windows take their placeholder's place and its id + 100.
    EXPECT_EQ(Rect(kIdGridCtseFormatTabs), Rect(kIdGridCtseTabHolder));
    EXPECT_EQ(Rect(kIdGridCtseViewTabs), Rect(kIdGridCtseViewTabHolder));
    EXPECT_TRUE(GetWindowLongW(GetDlgItem(h, kIdGridCtseFormatTabs), GWL_EXSTYLE) & WS_EX_NOPARENTNOTIFY);
    auto* formats = editor->FormatTabs();
    auto* views = editor->ViewTabs();
    std::vector<std::string> texts;
    for (int i = 0; i < formats->GetItemCount(); ++i)
        texts.push_back(formats->GetTabText(i).ToUtf8());
    // The text has a single format, "default". The "+" tab follows the formats and is not one of
    // them.
    EXPECT_EQ(texts, (std::vector<std::string>{"default", "+"}));
    EXPECT_EQ(views->GetTabText(0), u"Formats");
    EXPECT_EQ(views->GetTabText(1), u"Design Source");
    EXPECT_EQ(views->GetCurSel(), 0);

    // The source editor covers tabs, view and pane, hidden.
    const CRect source = Rect(kIdGridCtseSource);
    // The source editor's rectangle is put together from two controls: its top left is that of the
    // format tabs' placeholder, its bottom right that of the property pane.
    EXPECT_EQ(source.TopLeft(), Rect(kIdGridCtseTabHolder).TopLeft());
    EXPECT_EQ(source.BottomRight(), Rect(kIdGridCtseProperty).BottomRight());
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(h, kIdGridCtseSource)));
    // The pane is the property grid; the state list spans its width.
    EXPECT_EQ(CWnd::FromHandle(GetDlgItem(h, kIdGridCtseProperty)), &editor->PropertyGrid());
    EXPECT_EQ(Rect(kIdGridCtsePseudo).left, Rect(kIdGridCtseProperty).left);
    EXPECT_EQ(Rect(kIdGridCtsePseudo).right, Rect(kIdGridCtseProperty).right);
    // The split bar lies between view and pane.
    EXPECT_EQ(Rect(kIdGridCtseSplitBar).left, Rect(kIdGridCtseView).right);
    EXPECT_EQ(Rect(kIdGridCtseSplitBar).right, Rect(kIdGridCtseProperty).left);

    // OK just left of Close; OK waits for a change, Close never does.
    EXPECT_EQ(Rect(IDOK).right + 1, Rect(IDCANCEL).left);
    // Nothing has been edited since the start, so OK is still disabled here.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(h, IDOK)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(h, IDCANCEL)));
    EXPECT_EQ(editor->GetMinSize(), CSize(400, 300));
}

// The window grows by 100 across and 60 down, and each control's four edges are compared with
// where they were. An edge that moves by the full growth is tied to the right or bottom side, one
// that moves by 0 to the left or top.
TEST_F(EditorStart, AResizeMovesEachControlByItsAnchors)
{
    const HWND h = OpenEditor(Sized(1, 2, 1, 3));
    // The order matters: the rectangles taken here are matched by index with the table of moves
    // below, so both lists must name the same controls in the same order.
    const int ids[] = {IDOK, IDCANCEL, kIdGridCtseProperty, kIdGridCtseView, kIdGridCtseFormatTabs,
                       kIdGridCtseViewTabs, kIdGridCtseSplitBar, kIdGridCtseSource, kIdGridCtsePseudo};
    std::vector<CRect> before;
    for (int id : ids)
        before.push_back(Rect(id));
    CRect window;
    GetWindowRect(h, &window);
    // SWP_NOMOVE keeps the top left corner in place, so the old window rectangle still gives valid
    // screen positions for the hit test at the end.
    SetWindowPos(h, nullptr, 0, 0, window.Width() + 100, window.Height() + 60, SWP_NOMOVE | SWP_NOZORDER);
    wizardharness::Pump();
    // Moves of (left, top, right, bottom).
    const struct {
        int id;
        int left, top, right, bottom;
    } rows[] = {
        {IDOK, 100, 60, 100, 60},
        {IDCANCEL, 100, 60, 100, 60},
        {kIdGridCtseProperty, 100, 0, 100, 60},
        {kIdGridCtseView, 0, 0, 100, 60},
        {kIdGridCtseFormatTabs, 0, 0, 100, 0},
        {kIdGridCtseViewTabs, 0, 60, 100, 60},
        {kIdGridCtseSplitBar, 100, 0, 100, 60},
        {kIdGridCtseSource, 0, 0, 100, 60},
        {kIdGridCtsePseudo, 100, 0, 100, 0},
    };
    // The property pane, for example, has the moves (100, 0, 100, 60): it shifts right by 100 at
    // the same width and becomes 60 taller. The view has (0, 0, 100, 60) and takes up the extra
    // width.
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].id);
        const CRect after = Rect(rows[i].id);
        EXPECT_EQ(after.left - before[i].left, rows[i].left);
        EXPECT_EQ(after.top - before[i].top, rows[i].top);
        EXPECT_EQ(after.right - before[i].right, rows[i].right);
        EXPECT_EQ(after.bottom - before[i].bottom, rows[i].bottom);
    }
    // The design form fills the frame, its grid 3 pixels narrower.
    const CRect frame = Rect(kIdGridCtseView);
    const HWND form = Editing().DesignForm()->GetWindowHandle();
    EXPECT_EQ(wizardharness::RectInParent(form), frame);
    const Cy_Rect grid = Editing().DesignGrid()->GetRect();
    EXPECT_EQ(grid.right - grid.left, frame.Width() - 3);
    // The message takes screen coordinates, hence the window's corner plus (20, 60). That point
    // has to count as client area, not as a border or caption.
    EXPECT_EQ(SendMessageW(h, WM_NCHITTEST, 0, MAKELPARAM(window.left + 20, window.top + 60)), HTCLIENT);
}

// The bar is dragged 40 pixels to the left with real mouse input. The right edges of view and tabs
// and the left edge of the state list must follow by the same 40.
TEST_F(EditorStart, TheSplitBarMovesTabsAndStatesWithTheView)
{
    const HWND h = OpenEditor(Sized(1, 2, 1, 3));
    const CRect tabs = Rect(kIdGridCtseFormatTabs), pseudo = Rect(kIdGridCtsePseudo), view = Rect(kIdGridCtseView);
    const CRect bar = Rect(kIdGridCtseSplitBar);
    // Pressed on its leading edge, which the drop puts where it lets go.
    POINT at{bar.left, bar.CenterPoint().y};
    // The headless mouse works in screen coordinates, while the bar's rectangle is relative to the
    // dialog.
    ClientToScreen(h, &at);
    // The pump after each mouse step lets the bar handle it before the next one. The drag goes by
    // way of -20 to -40, and the release at -40 sets the final place.
    plat::headless::MouseMove(at.x, at.y);
    wizardharness::Pump();
    plat::headless::MouseDown(at.x, at.y);
    wizardharness::Pump();
    plat::headless::MouseMove(at.x - 20, at.y);
    wizardharness::Pump();
    plat::headless::MouseMove(at.x - 40, at.y);
    wizardharness::Pump();
    plat::headless::MouseUp(at.x - 40, at.y);
    wizardharness::Pump();
    EXPECT_EQ(Rect(kIdGridCtseFormatTabs).right, tabs.right - 40);
    EXPECT_EQ(Rect(kIdGridCtsePseudo).left, pseudo.left - 40);
    EXPECT_EQ(Rect(kIdGridCtseView).right, view.right - 40);
    EXPECT_EQ(wizardharness::RectInParent(Editing().DesignForm()->GetWindowHandle()), Rect(kIdGridCtseView));
    // The anchors start from the new places.
    CRect window;
    GetWindowRect(h, &window);
    // Widening by 10 shows which places the anchors count from: -40 + 10 = -30 against the start.
    // Anchors still holding the places from before the drag would give +10.
    SetWindowPos(h, nullptr, 0, 0, window.Width() + 10, window.Height(), SWP_NOMOVE | SWP_NOZORDER);
    wizardharness::Pump();
    EXPECT_EQ(Rect(kIdGridCtsePseudo).left, pseudo.left - 30);
    EXPECT_EQ(Rect(kIdGridCtseFormatTabs).right, tabs.right - 30);
}

// The message is sent directly, without a drag, after the property pane's window has been
// destroyed. The handler still answers 0 and leaves the format tabs where they were.
TEST_F(EditorStart, ASplitBarMessageWithoutItsWindowsChangesNothing)
{
    const HWND h = OpenEditor(Sized(1, 2, 1, 3));
    const CRect tabs = Rect(kIdGridCtseFormatTabs);
    editor->PropertyGrid().DestroyWindow();
    EXPECT_EQ(SendMessageW(h, WM_SPLITBAR_MOVED, 0, CTiSplitBarBase::MovedParam(TRUE, 40, FALSE)), 0);
    EXPECT_EQ(Rect(kIdGridCtseFormatTabs), tabs);
}

// Source editor and property grid each carry a read-only flag of their own, so both are checked.
// The command is then sent as a menu would send it, and the empty undo list shows that it recorded
// no edit.
TEST_F(EditorStart, ReadOnlyShowsEverythingAndWritesNothing)
{
    const HWND h = OpenEditor(Sized(1, 2, 1, 3), true);
    EXPECT_TRUE(editor->SourceEditor().GetReadOnly());
    EXPECT_EQ(editor->PropertyGrid().m_bReadOnly, 1);
    SendMessageW(h, WM_COMMAND, MAKEWPARAM(33186, 0), 0);
    EXPECT_EQ(Editing().UndoList().Count(), 0);
}

}  // namespace gridctse_ui_test
