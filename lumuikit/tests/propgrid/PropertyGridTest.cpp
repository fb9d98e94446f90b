// The property grid in a headless scene: an owner window that records
// every notification (and answers through a hook), a grid of three
// categories with a row of each kind the IDE's rows use (text, number with
// a default, list with a drop-down, "..." button, read-only, a row with
// children), driven by injected clicks and keys.
#include "lumuikit/misc/CXTPToolTipContext.h"
#include "lumuikit/propgrid/CXTPPropertyGrid.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceEdit.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceList.h"
#include "lumuikit/propgrid/CXTPPropertyGridItem.h"
#include "lumuikit/propgrid/CXTPPropertyGridPaintManager.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "lumuikit/theme/KitPalette.h"
#include "lummfc/gdi/CDC.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace PropertyGridTest {

// One notification as it arrived. The parameter is a pointer in integer form: the row for a
// changed value, the button for a press. The tests compare it, as the object may be gone by the
// time they look.
struct Heard {
    WPARAM code;
    LPARAM param;
};

class Owner : public CWnd {
public:
    // Notifications in the order they came. Building the scene and selecting rows add entries too,
    // so tests clear this just before the step they measure.
    std::vector<Heard> heard;
    // The owner's reply to a notification. While it is empty the answer is 0.
    std::function<LRESULT(WPARAM, LPARAM)> answer;
    LRESULT OnGridNotify(WPARAM wParam, LPARAM lParam)
    {
        // Recorded before the hook runs, so the entry is already there if the hook empties or
        // rebuilds the grid.
        heard.push_back({wParam, lParam});
        return answer ? answer(wParam, lParam) : 0;
    }
    // Picks the parameters of one code and keeps their order. Comparing the result with a
    // one-element vector checks at once that there was exactly one notification and that it named
    // the right object.
    std::vector<LPARAM> Params(WPARAM code) const
    {
        std::vector<LPARAM> params;
        for (const Heard& h : heard)
            if (h.code == code)
                params.push_back(h.param);
        return params;
    }
    LUM_DECLARE_MESSAGE_MAP()
};

// Routes the grid's message to OnGridNotify. Without this entry the message would go to the
// default handling and nothing would be recorded.
LUM_BEGIN_MESSAGE_MAP(Owner, CWnd)
LUM_ON_MESSAGE(XTPWM_PROPERTYGRID_NOTIFY, OnGridNotify)
LUM_END_MESSAGE_MAP()

void Pump()
{
    // Drains the queue and returns when it is empty, so whatever the last input posted has been
    // handled before a test looks at the result.
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The window is needed just to turn the client point into a screen point. The click is then
// injected at that place on the screen, and not sent to the window.
void ClickAt(CWnd& wnd, CPoint at)
{
    wnd.ClientToScreen(&at);
    plat::headless::Click(at.x, at.y);
    Pump();
}

// Takes no window: the key is injected as keyboard input. A modifier has to be held down by the
// caller around this call, as the Shift+Tab case does.
void Press(UINT key)
{
    plat::headless::KeyDown(key);
    plat::headless::KeyUp(key);
    Pump();
}

// Injects characters, not key presses. Enter, Tab, Delete and Escape go through Press instead.
void Type(const std::u16string& text)
{
    plat::headless::Characters(text);
    Pump();
}

// With Size collapsed the rows have these indexes: 0 Appearance, 1 Caption, 2 Width, 3 Colour, 4
// Font, 5 Locked, 6 Position, 7 Size, 8 Misc., 9 Name. The tests rely on them, so a row added here
// shifts the numbers they expect.
class PropertyGridScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The headless state is cleared first, so that windows, input or clock settings of an
        // earlier test do not reach into this one.
        plat::headless::Reset();
        plat::headless::ResetServices();
        ASSERT_TRUE(owner.CreateEx(0, nullptr, u"owner", WS_POPUP | WS_VISIBLE, 40, 40, 420, 420, nullptr, nullptr));
        ASSERT_TRUE(grid.Create(CRect(0, 0, 320, 400), &owner, 7));
        appearance = grid.AddCategory(u"Appearance");
        caption = appearance->AddChildItem(new CXTPPropertyGridItem(u"Caption", u"Hello"));
        caption->SetTooltip(u"The caption's tip");
        caption->SetDescription(u"What the title shows.");
        width = appearance->AddChildItem(new CXTPPropertyGridItem(u"Width", u"10"));
        // Default and value agree, so Width starts out unchanged. The bold drawing test depends on
        // that and then alters the default alone.
        width->SetDefaultValue(u"10");
        colour = appearance->AddChildItem(new CXTPPropertyGridItem(u"Colour", u"Red"));
        colour->SetFlags(xtpGridItemHasEdit | xtpGridItemHasComboButton);
        for (const char16_t* c : {u"Red", u"Green", u"Blue"})
            colour->GetConstraints()->AddConstraint(c);
        // From here on, a typed text has to be one of the three listed entries.
        colour->SetConstraintEdit(TRUE);
        font = appearance->AddChildItem(new CXTPPropertyGridItem(u"Font", u"Sans, 9"));
        font->SetFlags(xtpGridItemHasEdit | xtpGridItemHasExpandButton);
        // The button can be found only because the flags set on the line before have created it.
        font->GetInplaceButtons()->Find(XTP_ID_PROPERTYGRID_EXPANDBUTTON)->SetTooltip(u"Choose a font");
        locked = appearance->AddChildItem(new CXTPPropertyGridItem(u"Locked", u"fixed"));
        locked->SetFlags(xtpGridItemHasEdit | xtpGridItemHasComboButton);
        // The row has a drop-down button as well as being read-only, so a test can show that
        // neither the editor nor the list opens.
        locked->SetReadOnly(TRUE);
        position = grid.AddCategory(u"Position");
        size = position->AddChildItem(new CXTPPropertyGridItem(u"Size", u"5, 6"));
        // AddChildItem returns the child it was given, so the id can be set in the same statement.
        // The ids allow a search that does not depend on the caption.
        size->AddChildItem(new CXTPPropertyGridItem(u"cx", u"5"))->SetID(501);
        size->AddChildItem(new CXTPPropertyGridItem(u"cy", u"6"))->SetID(502);
        misc = grid.AddCategory(u"Misc.");
        name = misc->AddChildItem(new CXTPPropertyGridItem(u"Name", u"grid1"));
        owner.UpdateWindow();
        Pump();
    }
    void TearDown() override
    {
        // The grid's window goes before its parent's, while the owner can still take messages from
        // it.
        grid.DestroyWindow();
        owner.DestroyWindow();
        plat::headless::Reset();
    }

    CXTPPropertyGridView& View() { return grid.GetGridView(); }
    // The middle of a row's value column, in the view.
    CPoint ValuePoint(CXTPPropertyGridItem* item)
    {
        // Twenty pixels into the value column, clear of the divider on its left and of the
        // buttons, which sit at its right end.
        CRect rc = item->GetValueRect();
        return CPoint(rc.left + 20, rc.CenterPoint().y);
    }
    CPoint CaptionPoint(CXTPPropertyGridItem* item)
    {
        // Thirty pixels in, to the right of the box that expands or collapses a row, which is hit
        // about six pixels from the left edge.
        CRect rc = item->GetItemRect();
        return CPoint(rc.left + 30, rc.CenterPoint().y);
    }
    // Clicks the row's value, types over its whole text (or deletes it)
    // and presses Enter.
    void Commit(CXTPPropertyGridItem* item, const std::u16string& text)
    {
        // The click selects the row and opens the editor on it. Selecting from 0 to -1 marks the
        // whole text, so that what is typed replaces it instead of being added.
        ClickAt(View(), ValuePoint(item));
        grid.GetInplaceEdit().SetSel(0, -1);
        // Typing an empty string would send nothing and leave the old text, so the marked text is
        // deleted with a key.
        if (text.empty())
            Press(VK_DELETE);
        else
            Type(text);
        Press(VK_RETURN);
    }

    Owner owner;
    CXTPPropertyGrid grid;
    // Plain pointers to rows that belong to the grid. They are valid until the row is removed or
    // the content is reset; a test that detaches a row has to delete it itself.
    CXTPPropertyGridItem *appearance = nullptr, *caption = nullptr, *width = nullptr, *colour = nullptr,
                         *font = nullptr, *locked = nullptr, *position = nullptr, *size = nullptr,
                         *misc = nullptr, *name = nullptr;
};

// The cases run in order on one scene, so each starts from what the former ones stored. Width is
// first given its own "10" again, which must stay silent, and then "11", which must notify.
TEST_F(PropertyGridScene, ACommittedTextNotifiesOnlyWhenItDiffers)
{
    struct Case {
        const char* row;
        std::u16string typed;
        bool notifies;
        std::u16string stored;
    } cases[] = {
        {"Width", u"10", false, u"10"},
        {"Width", u"11", true, u"11"},
        {"Caption", u"Hello", false, u"Hello"},
        {"Caption", u"hello", true, u"hello"},  // case counts
        {"Name", u"", true, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " <- " + CString(c.typed).ToUtf8());
        CXTPPropertyGridItem* item = grid.FindItem(CString(c.row));
        ASSERT_NE(item, nullptr);
        // Cleared for each case, or the notification of an earlier case would be counted again.
        owner.heard.clear();
        Commit(item, c.typed);
        std::vector<LPARAM> changed = owner.Params(XTP_PGN_ITEMVALUE_CHANGED);
        if (c.notifies) {
            // An assertion, as the next line reads the first element.
            ASSERT_EQ(changed.size(), 1u);
            EXPECT_EQ(changed[0], reinterpret_cast<LPARAM>(item));
        } else {
            EXPECT_TRUE(changed.empty());
        }
        EXPECT_EQ(item->GetValue(), CString(c.stored));
    }
}

// Tab commits the edit and goes on editing the next row, Shift+Tab the
// previous one; at the last row the edit stays there.
TEST_F(PropertyGridScene, TabCommitsAndEditsTheNextRow)
{
    CXTPPropertyGridInplaceEdit& edit = grid.GetInplaceEdit();
    ClickAt(View(), ValuePoint(caption));
    edit.SetSel(0, -1);
    Type(u"Tabbed");
    Press(VK_TAB);
    EXPECT_EQ(caption->GetValue(), CString(u"Tabbed"));
    // Leaving by Tab must notify once for the row left, and not for the row entered.
    EXPECT_EQ(owner.Params(XTP_PGN_ITEMVALUE_CHANGED), std::vector<LPARAM>{reinterpret_cast<LPARAM>(caption)});
    EXPECT_EQ(grid.GetSelectedItem(), width);
    EXPECT_EQ(edit.GetItem(), width);
    EXPECT_EQ(::GetFocus(), edit.GetSafeHwnd());

    // Typing goes on in the row moved to, all of its text selected.
    Type(u"12");
    // Shift is held around Press, which sends a complete down and up of the Tab key alone.
    plat::headless::KeyDown(VK_SHIFT);
    Press(VK_TAB);
    plat::headless::KeyUp(VK_SHIFT);
    EXPECT_EQ(width->GetValue(), CString(u"12"));
    EXPECT_EQ(grid.GetSelectedItem(), caption);
    EXPECT_EQ(edit.GetItem(), caption);
    EXPECT_EQ(::GetFocus(), edit.GetSafeHwnd());

    // Name is the last row, so Tab has no next row to go to. The text is still committed and the
    // editor stays open on it.
    ClickAt(View(), ValuePoint(name));
    edit.SetSel(0, -1);
    Type(u"last");
    Press(VK_TAB);
    EXPECT_EQ(name->GetValue(), CString(u"last"));
    EXPECT_EQ(grid.GetSelectedItem(), name);
    EXPECT_EQ(::GetFocus(), edit.GetSafeHwnd());
    // The text is replaced and not extended, so the editor must have marked it all again after the
    // commit: "last" becomes "x" and not "lastx".
    Type(u"x");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, CString(u"x")) << "no tab character in the text";
}

// An answer of 1 tells the row that the owner has dealt with the press. With 0 the row goes on by
// itself, which drops the list for Colour but does nothing of the kind for Font, whose button is
// not a drop-down one.
TEST_F(PropertyGridScene, TheOwnersAnswerToAButtonStopsTheRow)
{
    struct Case {
        const char* row;
        UINT button;
        LRESULT answer;
        bool listDrops;
    } cases[] = {
        {"Font", XTP_ID_PROPERTYGRID_EXPANDBUTTON, 1, false},
        {"Font", XTP_ID_PROPERTYGRID_EXPANDBUTTON, 0, false},
        {"Colour", XTP_ID_PROPERTYGRID_COMBOBUTTON, 1, false},
        {"Colour", XTP_ID_PROPERTYGRID_COMBOBUTTON, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " button " + std::to_string(c.button) + " answer " + std::to_string(c.answer));
        CXTPPropertyGridItem* item = grid.FindItem(CString(c.row));
        // A click on the caption selects the row first, as its button has to have a place on
        // screen before it can be clicked.
        ClickAt(View(), CaptionPoint(item));
        ASSERT_EQ(grid.GetSelectedItem(), item);
        CXTPPropertyGridInplaceButton* button = item->GetInplaceButtons()->Find(c.button);
        ASSERT_NE(button, nullptr);
        ASSERT_FALSE(button->GetRect().IsRectEmpty());
        owner.heard.clear();
        // Only the button press gets the answer of the case; other notifications get 0, so that
        // selection and painting go on as usual.
        owner.answer = [&c](WPARAM code, LPARAM) { return code == XTP_PGN_INPLACEBUTTONDOWN ? c.answer : 0; };
        ClickAt(View(), button->GetRect().CenterPoint());
        std::vector<LPARAM> pressed = owner.Params(XTP_PGN_INPLACEBUTTONDOWN);
        ASSERT_EQ(pressed.size(), 1u);
        auto* told = reinterpret_cast<CXTPPropertyGridInplaceButton*>(pressed[0]);
        EXPECT_EQ(told, button);
        EXPECT_EQ(told->GetID(), c.button);
        EXPECT_EQ(told->GetItem(), item);
        EXPECT_EQ(grid.GetInplaceList().IsDropped() != FALSE, c.listDrops);
        // Closes the list that the last case drops, so that no case would begin with one open. The
        // call is made whether or not a list is showing.
        grid.GetInplaceList().Cancel();
        Pump();
    }
}

TEST_F(PropertyGridScene, ChoosingFromTheDroppedListCommitsTheEntry)
{
    ClickAt(View(), CaptionPoint(colour));
    ClickAt(View(), colour->GetInplaceButtons()->Find(XTP_ID_PROPERTYGRID_COMBOBUTTON)->GetRect().CenterPoint());
    CXTPPropertyGridInplaceList& list = grid.GetInplaceList();
    ASSERT_TRUE(list.IsDropped());
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetCurSel(), 0);  // "Red", the value
    owner.heard.clear();
    CRect entry;
    // Entry 2 is "Blue", the third one added. The choice must move both the value and the current
    // index of the constraints.
    list.GetItemRect(2, &entry);
    ClickAt(list, entry.CenterPoint());
    EXPECT_FALSE(list.IsDropped());
    EXPECT_EQ(colour->GetValue(), CString(u"Blue"));
    EXPECT_EQ(colour->GetConstraints()->GetCurrent(), 2);
    EXPECT_EQ(owner.Params(XTP_PGN_ITEMVALUE_CHANGED), std::vector<LPARAM>{reinterpret_cast<LPARAM>(colour)});

    // Escape closes it with nothing chosen.
    ClickAt(View(), colour->GetInplaceButtons()->Find(XTP_ID_PROPERTYGRID_COMBOBUTTON)->GetRect().CenterPoint());
    ASSERT_TRUE(list.IsDropped());
    owner.heard.clear();
    Press(VK_ESCAPE);
    EXPECT_FALSE(list.IsDropped());
    EXPECT_EQ(colour->GetValue(), CString(u"Blue"));
    EXPECT_TRUE(owner.Params(XTP_PGN_ITEMVALUE_CHANGED).empty());

    // So does a click outside it; the click still reaches nothing else.
    ClickAt(View(), colour->GetInplaceButtons()->Find(XTP_ID_PROPERTYGRID_COMBOBUTTON)->GetRect().CenterPoint());
    ASSERT_TRUE(list.IsDropped());
    // The middle of the Name row is carried from the view through the screen into the list's
    // coordinates, because ClickAt turns it back into a screen point using the list.
    CRect away = name->GetItemRect();
    View().ClientToScreen(&away);
    list.ScreenToClient(&away);
    ClickAt(list, away.CenterPoint());
    EXPECT_FALSE(list.IsDropped());
    EXPECT_EQ(colour->GetValue(), CString(u"Blue"));
    EXPECT_TRUE(owner.Params(XTP_PGN_ITEMVALUE_CHANGED).empty());

    // A constraint-edit row refuses a typed text that is not listed.
    colour->SetConstraintEdit(FALSE);
    // With the restriction off, a text that is not listed is stored.
    Commit(colour, u"Purple");
    EXPECT_EQ(colour->GetValue(), CString(u"Purple"));
    colour->SetConstraintEdit(TRUE);
    CString text(u"Mauve");
    // Asked directly, without the editor: with the restriction on again, FALSE is the row's
    // refusal of the text.
    EXPECT_FALSE(colour->OnAfterEdit(text));
}

TEST_F(PropertyGridScene, AReadOnlyRowOpensNoEditor)
{
    ClickAt(View(), ValuePoint(locked));
    EXPECT_EQ(grid.GetSelectedItem(), locked);
    CXTPPropertyGridInplaceEdit& edit = grid.GetInplaceEdit();
    EXPECT_EQ(edit.GetItem(), nullptr);
    // The editor's window may not have been made yet, or may exist but be hidden. Either is right
    // for a row that cannot be edited.
    EXPECT_TRUE(edit.GetSafeHwnd() == nullptr || !edit.IsWindowVisible());
    owner.heard.clear();
    // Three ways that could change the row are tried: text, Enter, and F4, the usual Windows key
    // for dropping a list.
    Type(u"zz");
    Press(VK_RETURN);
    Press(VK_F4);
    EXPECT_EQ(locked->GetValue(), CString(u"fixed"));
    EXPECT_FALSE(grid.GetInplaceList().IsDropped());
    EXPECT_TRUE(owner.Params(XTP_PGN_ITEMVALUE_CHANGED).empty());
    EXPECT_TRUE(owner.Params(XTP_PGN_INPLACEBUTTONDOWN).empty());

    // Made editable again, the same click opens the editor on its value.
    locked->SetReadOnly(FALSE);
    ClickAt(View(), ValuePoint(locked));
    EXPECT_EQ(edit.GetItem(), locked);
    EXPECT_TRUE(edit.IsWindowVisible());
    CString shown;
    edit.GetWindowText(shown);
    EXPECT_EQ(shown, CString(u"fixed"));
}

TEST_F(PropertyGridScene, FindConstraintComparesAsAsked)
{
    // The second argument asks for an exact comparison of case. Without it "green" finds "Green"
    // at 1. A mere beginning such as "Gre" does not count in either mode, and neither does an
    // empty text.
    CXTPPropertyGridItemConstraints* list = colour->GetConstraints();
    struct Case {
        const char16_t* text;
        BOOL exact;
        int index;
    } cases[] = {
        {u"Green", TRUE, 1}, {u"green", FALSE, 1}, {u"green", TRUE, -1},
        {u"Purple", FALSE, -1}, {u"Gre", FALSE, -1}, {u"", FALSE, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list->FindConstraint(c.text, c.exact), c.index) << CString(c.text).ToUtf8();

    // The completion call sorts; the current entry follows its text.
    list->AddConstraint(u"amber");
    colour->SetValue(u"Red");
    ASSERT_EQ(list->GetCurrent(), 0);
    // Before sorting the entries are Red, Green, Blue, amber with Red current at 0. Sorted they
    // are amber, Blue, Green, Red, so Red is at 3. Case is ignored: by character code "amber"
    // would come last.
    list->Sort();
    EXPECT_EQ(list->GetAt(0), CString(u"amber"));
    EXPECT_EQ(list->GetAt(3), CString(u"Red"));
    EXPECT_EQ(list->GetCurrent(), 3);
    list->InsertConstraint(0, u"none");
    // The entry inserted at the front pushes the current one from 3 to 4, so the index keeps
    // naming Red.
    EXPECT_EQ(list->GetCurrent(), 4);
    EXPECT_EQ(list->GetConstraintAt(2)->GetIndex(), 2);
    // A place beyond the last entry gives null.
    EXPECT_EQ(list->GetConstraintAt(9), nullptr);
    // Every entry knows its place after entries come and go in between.
    list->RemoveAt(1);
    list->AddConstraint(u"violet");
    list->InsertConstraint(2, u"teal");
    // After the changes the list is none, Blue, teal, Green, Red, violet. Removal shifted the
    // later entries down and insertion shifted them up, so a stored index that was not renewed
    // would show here.
    for (int i = 0; i < list->GetCount(); ++i)
        EXPECT_EQ(list->GetConstraintAt(i)->GetIndex(), i);
}

TEST_F(PropertyGridScene, ExpandAndCollapseAllWalkTheWholeTree)
{
    // Categories start expanded, rows with children collapsed.
    EXPECT_EQ(grid.GetCount(), 3 + 5 + 1 + 1);
    EXPECT_FALSE(size->IsExpanded());
    // A row inside a collapsed parent can still be found, but it has no place in the list, hence
    // -1.
    EXPECT_EQ(grid.FindItem(501)->GetIndex(), -1);

    grid.ExpandAll();
    // Opening Size adds its two children, so the total goes from 10 to 12.
    EXPECT_EQ(grid.GetCount(), 3 + 5 + 3 + 1);
    EXPECT_EQ(grid.GetItem(7), size);
    EXPECT_EQ(grid.GetItem(8)->GetCaption(), CString(u"cx"));
    // The qualified call goes past the view's own GetCount to the list box, which must hold one
    // entry for each shown row.
    EXPECT_EQ(View().CListBox::GetCount(), grid.GetCount());

    // A selection inside what collapses moves up to the row that stays.
    grid.FindItem(u"cy")->Select();
    // The selected row cy sits inside Size, and Size inside Position. Both close, so the selection
    // climbs two levels to the category.
    grid.CollapseAll();
    EXPECT_EQ(grid.GetCount(), 3);
    EXPECT_EQ(grid.GetSelectedItem(), position);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(grid.GetItem(i)->IsCategory());

    // A click on a category's box expands it again.
    CRect rc = appearance->GetItemRect();
    // Six pixels from the left edge is where a category's box takes the click.
    ClickAt(View(), CPoint(rc.left + 6, rc.CenterPoint().y));
    EXPECT_TRUE(appearance->IsExpanded());
    EXPECT_EQ(grid.GetCount(), 3 + 5);
    std::vector<LPARAM> expanded = owner.Params(XTP_PGN_ITEMEXPANDCHANGED);
    ASSERT_FALSE(expanded.empty());
    // The record has not been cleared in this test and still holds what came before, so the last
    // entry is the one to compare.
    EXPECT_EQ(expanded.back(), reinterpret_cast<LPARAM>(appearance));
}

TEST_F(PropertyGridScene, FindItemSearchesRowsDepthFirstInCategoryOrder)
{
    // One search goes by caption and the other by id. Both must reach into Size although it is
    // collapsed.
    EXPECT_EQ(grid.FindItem(u"cy"), grid.FindItem(502));
    EXPECT_EQ(grid.FindItem(u"cy")->GetParentItem(), size);
    EXPECT_EQ(grid.FindItem(u"Size")->GetCategory(), position);
    EXPECT_EQ(grid.FindItem(u"size"), nullptr);        // case counts
    EXPECT_EQ(grid.FindItem(u"Position"), nullptr);    // rows, not categories
    EXPECT_EQ(grid.FindItem(999u), nullptr);
    // The indent counts the rows above a row and leaves the category out: cx lies under Size and
    // has 1, while Caption lies directly in a category and has 0.
    EXPECT_EQ(size->GetChilds()->FindItem(u"cx")->GetIndent(), 1);
    EXPECT_EQ(caption->GetIndent(), 0);
}

TEST_F(PropertyGridScene, SortedOrdersListTheRowsWithoutCategories)
{
    grid.SetPropertySort(xtpGridSortAlphabetical);
    // Five rows of Appearance, one of Position and one of Misc. The children of the collapsed Size
    // are not among them.
    ASSERT_EQ(grid.GetCount(), 7);
    std::vector<CString> order;
    for (int i = 0; i < grid.GetCount(); ++i)
        order.push_back(grid.GetItem(i)->GetCaption());
    EXPECT_EQ(order, (std::vector<CString>{u"Caption", u"Colour", u"Font", u"Locked", u"Name", u"Size", u"Width"}));
    EXPECT_EQ(owner.Params(XTP_PGN_SORTORDER_CHANGED).size(), 1u);
    grid.SetPropertySort(xtpGridSortNoSort);
    // Without sorting, the rows follow the order in which they were added, still without
    // categories: Caption, Width, Colour, Font, Locked, Size. That puts Size at 5.
    EXPECT_EQ(grid.GetItem(0), caption);
    EXPECT_EQ(grid.GetItem(5), size);
    grid.SetPropertySort(xtpGridSortCategorized);
    EXPECT_EQ(grid.GetItem(0), appearance);
}

TEST_F(PropertyGridScene, TooltipsComeFromTheRowsAndButtons)
{
    TOOLINFO info{};
    // The structure's size has to be filled in before it is handed over, as is usual for Windows
    // structures.
    info.cbSize = sizeof(info);
    // Over the caption: the row's tooltip; the tool is the caption part.
    CPoint over = CaptionPoint(caption);
    // The result is the id of the tool under the point, the same number that goes into the
    // structure. The texts go to CXTPToolTipContext, where the test reads them back.
    INT_PTR hit = View().OnToolHitTest(over, &info);
    EXPECT_GT(hit, 0);
    EXPECT_EQ(info.hwnd, View().GetSafeHwnd());
    EXPECT_EQ(static_cast<INT_PTR>(info.uId), hit);
    EXPECT_EQ(CXTPToolTipContext::GetLastText(), CString(u"The caption's tip"));
    EXPECT_EQ(CXTPToolTipContext::GetLastDescription(), CString(u"What the title shows."));
    // The caption and the value are separate tools that meet at the divider. With rectangles of
    // their own, moving from one to the other changes the tool and so the text.
    EXPECT_EQ(info.rect.right, View().GetDividerPos());
    EXPECT_EQ(info.rect.top, caption->GetItemRect().top);

    // Over the value: the value.
    hit = View().OnToolHitTest(ValuePoint(caption), &info);
    EXPECT_GT(hit, 0);
    EXPECT_EQ(CXTPToolTipContext::GetLastText(), CString(u"Hello"));
    EXPECT_EQ(info.rect.left, View().GetDividerPos());

    // A caption without a tooltip has none.
    EXPECT_EQ(View().OnToolHitTest(CaptionPoint(width), &info), -1);

    // Held over the caption, the tip shows the text.
    CPoint screen = over;
    View().ClientToScreen(&screen);
    // Now the whole path is taken: the mouse is moved and the headless clock is set forward past
    // the delay, so the test does not have to wait in real time.
    plat::headless::MouseMove(screen.x, screen.y);
    Pump();
    plat::headless::AdvanceClock(2000);
    Pump();
    HWND tip = FindWindowW(TOOLTIPS_CLASSW, nullptr);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(IsWindowVisible(tip));
    char16_t shown[64] = {};
    GetWindowTextW(tip, shown, 64);
    EXPECT_EQ(std::u16string(shown), u"The caption's tip");

    // The selected row's button tells its own.
    font->Select();
    CXTPPropertyGridInplaceButton* button = font->GetInplaceButtons()->Find(XTP_ID_PROPERTYGRID_EXPANDBUTTON);
    // For a button the hit is its own id, and 100 is that of the "..." button.
    EXPECT_EQ(View().OnToolHitTest(button->GetRect().CenterPoint(), &info), INT_PTR{100});
    EXPECT_EQ(CXTPToolTipContext::GetLastText(), CString(u"Choose a font"));
}

// How many pixels of the rectangle are much darker than the ground.
int Ink(const plat::headless::Image& image, CRect rc)
{
    // A pixel counts when its three channels add up to less than 384, an average below 128.
    // RGB(88, 88, 91) adds up to 267 and counts, RGB(206, 206, 206) adds up to 618 and does not.
    // The rectangle is cut to the image on all sides.
    int ink = 0;
    for (int y = std::max(0, static_cast<int>(rc.top)); y < rc.bottom && y < image.height; ++y)
        for (int x = std::max(0, static_cast<int>(rc.left)); x < rc.right && x < image.width; ++x) {
            const uint8_t* p = &image.bgra[(static_cast<size_t>(y) * image.width + x) * 4];
            if (p[0] + p[1] + p[2] < 3 * 128)
                ++ink;
        }
    return ink;
}

TEST_F(PropertyGridScene, AChangedValueDrawsBold)
{
    name->Select();  // the edit stays off the probed row
    CRect value = width->GetValueRect();
    // The outermost pixel on each side is left out, so that lines drawn at the edge of the cell
    // are not taken for text.
    value.DeflateRect(1, 1);
    View().UpdateWindow();
    plat::headless::Image plain, changed;
    ASSERT_TRUE(plat::headless::GetWindowImage(View().GetSafeHwnd(), &plain));
    EXPECT_FALSE(width->IsValueChanged());

    // Only the default changes. The text on screen stays "10", so any extra ink comes from the way
    // it is drawn.
    width->SetDefaultValue(u"9");  // "10" now differs from the default
    EXPECT_TRUE(width->IsValueChanged());
    View().UpdateWindow();
    ASSERT_TRUE(plat::headless::GetWindowImage(View().GetSafeHwnd(), &changed));
    plat::headless::SaveImagePng(changed, ::testing::TempDir() + "propgrid_bold.png");
    int before = Ink(plain, value), after = Ink(changed, value);
    EXPECT_GT(before, 10);
    // Bold has to add more than a quarter to the dark pixels: with 40 before, more than 50 are
    // needed. The margin keeps the check from passing on a stray pixel.
    EXPECT_GT(after, before + before / 4) << before << " -> " << after;
    // The caption column is unchanged.
    CRect captionRect = width->GetItemRect();
    captionRect.right = View().GetDividerPos();
    EXPECT_EQ(Ink(plain, captionRect), Ink(changed, captionRect));

    // A grid that does not highlight changed rows draws the value plain.
    grid.HighlightChangedItems(FALSE);
    View().Invalidate();
    View().UpdateWindow();
    plat::headless::Image unhighlighted;
    ASSERT_TRUE(plat::headless::GetWindowImage(View().GetSafeHwnd(), &unhighlighted));
    EXPECT_EQ(Ink(unhighlighted, value), before);
    // Switching the highlight off affects the drawing alone; the row still reports that it differs
    // from its default.
    EXPECT_TRUE(width->IsValueChanged());
}

TEST_F(PropertyGridScene, ABorderStyleFramesTheGrid)
{
    // Gives the view's place inside the grid. It is asked for again after each change of style, as
    // the view is moved by it.
    auto viewRect = [this] {
        CRect rc;
        View().GetWindowRect(&rc);
        grid.ScreenToClient(&rc);
        return rc;
    };
    const CRect plain = viewRect();
    EXPECT_EQ(plain.TopLeft(), CPoint(0, 0));
    EXPECT_EQ(grid.GetBorderStyle(), 0);
    grid.ShowHelp(FALSE);
    grid.SetBorderStyle(1);
    const CRect framed = viewRect();
    EXPECT_EQ(framed.TopLeft(), CPoint(1, 1));
    // The grid is 320 pixels wide. A frame of one pixel at either side leaves the view from 1 to
    // 319.
    EXPECT_EQ(framed.right, 319);
    grid.UpdateWindow();
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetWindowImage(grid.GetSafeHwnd(), &image));
    plat::headless::SaveImagePng(image, ::testing::TempDir() + "propgrid_border.png");
    // The grid's own pixel column at its left edge shows the frame.
    const uint8_t* p = &image.bgra[(static_cast<size_t>(200) * image.width + 0) * 4];
    EXPECT_EQ(RGB(p[2], p[1], p[0]), lumuikit::palette::kFaceDataset);
    grid.SetBorderStyle(0);
    EXPECT_EQ(viewRect().TopLeft(), CPoint(0, 0));
}

TEST_F(PropertyGridScene, VerbsAndSelectionReachTheOwner)
{
    CXTPPropertyGridVerb* verb = grid.GetVerbs()->Add(u"Add Application Property", 100);
    EXPECT_EQ(grid.GetVerbs()->Find(100), verb);
    // The verb's place is read after the grid has painted, and the assertion guards the click that
    // needs it.
    grid.UpdateWindow();
    ASSERT_FALSE(verb->GetPart().IsRectEmpty());
    EXPECT_EQ(grid.HitTest(verb->GetPart().CenterPoint()), xtpGridHitFirstVerb);
    owner.heard.clear();
    // The click goes to the grid and not to the view, because the verbs are drawn in the grid's
    // own window.
    ClickAt(grid, verb->GetPart().CenterPoint());
    EXPECT_EQ(owner.Params(XTP_PGN_VERB_CLICK), std::vector<LPARAM>{reinterpret_cast<LPARAM>(verb)});

    owner.heard.clear();
    ClickAt(View(), CaptionPoint(name));
    EXPECT_EQ(owner.Params(XTP_PGN_SELECTION_CHANGED), std::vector<LPARAM>{reinterpret_cast<LPARAM>(name)});
    // The help pane shows the selected row.
    name->SetDescription(u"The grid's name.");
    grid.RedrawControl();
    owner.UpdateWindow();
    grid.UpdateWindow();
    plat::headless::Image whole;
    ASSERT_TRUE(plat::headless::GetComposedImage(grid.GetSafeHwnd(), &whole));
    // The composed picture is saved for a person to look at; the test checks only that it could be
    // made and written.
    EXPECT_TRUE(plat::headless::SaveImagePng(whole, ::testing::TempDir() + "propgrid_scene.png")) << ::testing::TempDir();
    // Keys move the selection.
    Press(VK_UP);
    // Up from Name reaches the heading Misc., as categories can be selected too. Up again reaches
    // Size, because its collapsed children take no part in the order.
    EXPECT_EQ(grid.GetSelectedItem(), misc);
    Press(VK_UP);
    EXPECT_EQ(grid.GetSelectedItem(), size);
}

TEST_F(PropertyGridScene, RowsLeavingWhileEditedEndTheEdit)
{
    // The edited row goes away: the editor lets go of it.
    ClickAt(View(), ValuePoint(caption));
    ASSERT_EQ(grid.GetInplaceEdit().GetItem(), caption);
    // Typed but not committed. When the row is removed this text must be dropped and not reported.
    Type(u"abc");
    owner.heard.clear();
    caption->Remove();
    EXPECT_EQ(grid.GetInplaceEdit().GetItem(), nullptr);
    EXPECT_EQ(grid.GetSelectedItem(), nullptr);
    EXPECT_EQ(grid.FindItem(u"Caption"), nullptr);
    // Appearance is down to four rows, so nine entries remain.
    EXPECT_EQ(grid.GetCount(), 3 + 4 + 1 + 1);
    Press(VK_RETURN);
    EXPECT_TRUE(owner.Params(XTP_PGN_ITEMVALUE_CHANGED).empty());

    // The whole content goes while a list is dropped.
    ClickAt(View(), CaptionPoint(colour));
    ClickAt(View(), colour->GetInplaceButtons()->Find(XTP_ID_PROPERTYGRID_COMBOBUTTON)->GetRect().CenterPoint());
    ASSERT_TRUE(grid.GetInplaceList().IsDropped());
    // Empties the grid under an open list. The list must close, and the Enter pressed afterwards
    // must not act on a row that is gone. The fixture's row pointers are not used after this call.
    grid.ResetContent();
    EXPECT_FALSE(grid.GetInplaceList().IsDropped());
    EXPECT_EQ(grid.GetCount(), 0);
    Press(VK_RETURN);
    Pump();
    EXPECT_EQ(grid.GetCategories()->GetCount(), 0);
}

TEST(PropertyGridRows, ARowOutsideAGridKeepsItsValueAndTellsNothing)
{
    CString bound;
    // The row is made on the stack and tied to a string of the caller's. Its first value "a" is
    // not written to that string; a later change is.
    CXTPPropertyGridItem item(CString(u"Detached"), u"a", &bound);
    EXPECT_EQ(bound, CString());
    item.OnValueChanged(u"b");
    EXPECT_EQ(item.GetValue(), CString(u"b"));
    EXPECT_EQ(bound, CString(u"b"));
    EXPECT_EQ(item.GetViewValue(), CString(u"b"));
    EXPECT_TRUE(item.GetItemRect().IsRectEmpty());
    // With no default set, resetting leaves the value empty.
    item.ResetValue();
    EXPECT_TRUE(item.GetValue().IsEmpty());
    // Children belong to their parent and go with it.
    CXTPPropertyGridItem* child = item.AddChildItem(new CXTPPropertyGridItem(CString(u"child")));
    EXPECT_EQ(child->GetParentItem(), &item);
    // AddChildItem answers null when the row already has a parent, when it is an ancestor of the
    // new parent, and when it is that parent itself. Accepting one of these would give a row two
    // owners or close the tree into a ring.
    EXPECT_EQ(item.AddChildItem(child), nullptr);  // already placed
    EXPECT_EQ(child->AddChildItem(&item), nullptr);  // a loop
    EXPECT_EQ(item.AddChildItem(&item), nullptr);
    EXPECT_TRUE(item.HasChilds());
    // Flags make and remove the kit's buttons, the row's own stay left of them.
    item.SetFlags(xtpGridItemHasEdit | xtpGridItemHasExpandButton | xtpGridItemHasComboButton);
    // The row's own button is added after the two made by the flags, yet it must come first: the
    // expected order is 200, 100, 101.
    item.GetInplaceButtons()->AddButton(new CXTPPropertyGridInplaceButton(200))->SetTooltip(u"Set Expression");
    ASSERT_EQ(item.GetInplaceButtons()->GetCount(), 3);
    EXPECT_EQ(item.GetInplaceButtons()->GetAt(0)->GetID(), 200u);
    EXPECT_EQ(item.GetInplaceButtons()->GetAt(1)->GetID(), 100u);
    EXPECT_EQ(item.GetInplaceButtons()->GetAt(2)->GetID(), 101u);
    EXPECT_EQ(item.GetInplaceButtons()->GetAt(1)->GetCaption(), CString(u"..."));
    // Clearing the two button flags takes away the buttons they made and leaves the one the row
    // added itself.
    item.SetFlags(xtpGridItemHasEdit);
    ASSERT_EQ(item.GetInplaceButtons()->GetCount(), 1);
    EXPECT_EQ(item.GetInplaceButtons()->GetAt(0)->GetID(), 200u);
}

}  // namespace PropertyGridTest

namespace PropertyGridTest {

// A row of the IDE's shape: its own value, stored-value and shown-text
// members in the kit's signatures, as the landed row model declares them.
class ModelRow : public CXTPPropertyGridItem {
public:
    using CXTPPropertyGridItem::CXTPPropertyGridItem;
    CString GetValue() const override { return m_strValue; }
    void SetValue(const CString& value) override
    {
        // Notes what was stored and then leaves the storing to the base class, so the row keeps
        // working while the test sees each call.
        stored.push_back(value);
        CXTPPropertyGridItem::SetValue(value);
    }
    const CString& GetViewValue() const override
    {
        // The function returns a reference, so both branches have to name an object that lives on.
        // They are a member and the base's own reference, and no temporary is made.
        return viewValue.IsEmpty() ? CXTPPropertyGridItem::GetViewValue() : viewValue;
    }
    std::vector<CString> stored;
    CString viewValue;
};

TEST_F(PropertyGridScene, ADerivedRowsOwnValueMembersAreTheOnesUsed)
{
    auto* row = static_cast<ModelRow*>(misc->AddChildItem(new ModelRow(CString(u"items"), u"a")));
    row->viewValue = u"Collection:3";
    Commit(row, u"b");
    // Exactly one entry: the commit stored "b" once through the override, and the "a" given to the
    // constructor did not pass through it.
    EXPECT_EQ(row->stored, std::vector<CString>{u"b"});
    EXPECT_EQ(owner.Params(XTP_PGN_ITEMVALUE_CHANGED), std::vector<LPARAM>{reinterpret_cast<LPARAM>(row)});
    // The value column shows (and tells) the row's own text.
    TOOLINFO info{};
    info.cbSize = sizeof(info);
    row->Select();
    // The editor is hidden, so that the tip is judged by the text of the row and not by an editor
    // lying over it.
    grid.GetInplaceEdit().ShowWindow(SW_HIDE);
    ASSERT_GT(View().OnToolHitTest(ValuePoint(row), &info), 0);
    EXPECT_EQ(CXTPToolTipContext::GetLastText(), CString(u"Collection:3"));
    CString told;
    // The accessible value is the shown text, not the stored "b".
    EXPECT_EQ(row->GetAccessibleValue(0, told), S_OK);
    EXPECT_EQ(told, CString(u"Collection:3"));
    EXPECT_EQ(row->GetAccessibleName(0, told), S_OK);
    EXPECT_EQ(told, CString(u"items"));
}

}  // namespace PropertyGridTest

namespace PropertyGridTest {

// A list row that draws each entry as a swatch of the colour its data holds.
class SwatchRow : public CXTPPropertyGridItem {
public:
    using CXTPPropertyGridItem::CXTPPropertyGridItem;
    void OnDrawItemConstraint(CDC* pDC, CXTPPropertyGridItemConstraint* pConstraint, CRect rc, BOOL) override
    {
        // Fills the whole entry with the colour carried in its data. The selected state is not
        // used, so a swatch looks the same in either state.
        pDC->FillSolidRect(&rc, static_cast<COLORREF>(pConstraint->m_dwData));
    }
    // The height of 24 is what the test reads back from the list; it replaces the usual height of
    // a text entry.
    CSize OnMergeItemConstraint(CDC*, CXTPPropertyGridItemConstraint*) override { return CSize(10, 24); }
};

bool Holds(const plat::headless::Image& image, COLORREF colour)
{
    // Goes through the pixels four bytes at a time and compares the exact colour, leaving alpha
    // out.
    for (size_t i = 0; i + 3 < image.bgra.size(); i += 4)
        if (image.bgra[i] == GetBValue(colour) && image.bgra[i + 1] == GetGValue(colour) &&
            image.bgra[i + 2] == GetRValue(colour))
            return true;
    return false;
}

TEST_F(PropertyGridScene, TheRowDrawsAndMeasuresItsListEntries)
{
    auto* row = static_cast<SwatchRow*>(misc->AddChildItem(new SwatchRow(CString(u"Swatch"), u"teal")));
    row->SetFlags(xtpGridItemHasComboButton);
    // The second argument travels with the entry as its data, which OnDrawItemConstraint reads as
    // a colour.
    row->GetConstraints()->AddConstraint(u"teal", RGB(0, 128, 128));
    row->GetConstraints()->AddConstraint(u"plum", RGB(142, 69, 133));
    row->Select();
    ClickAt(View(), row->GetInplaceButtons()->Find(XTP_ID_PROPERTYGRID_COMBOBUTTON)->GetRect().CenterPoint());
    CXTPPropertyGridInplaceList& list = grid.GetInplaceList();
    ASSERT_TRUE(list.IsDropped());
    EXPECT_EQ(list.GetItemHeight(0), 24);
    list.UpdateWindow();
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetWindowImage(list.GetSafeHwnd(), &image));
    EXPECT_TRUE(Holds(image, RGB(0, 128, 128)));
    // Both swatches must be found, so neither the current entry nor the other one was drawn by the
    // list's own code.
    EXPECT_TRUE(Holds(image, RGB(142, 69, 133)));
    list.Cancel();
}

}  // namespace PropertyGridTest

namespace PropertyGridTest {

TEST_F(PropertyGridScene, AnOwnerThatRebuildsOnACommitLeavesNothingDangling)
{
    // As the IDE's pane does when a value changes what rows exist: the
    // grid emptied and built again from the notification.
    CXTPPropertyGridItem* rebuilt = nullptr;
    owner.answer = [&](WPARAM code, LPARAM) -> LRESULT {
        // The check for null makes the hook rebuild once. Setting the pointer back to null later
        // arms it again.
        if (code == XTP_PGN_ITEMVALUE_CHANGED && rebuilt == nullptr) {
            grid.ResetContent();
            rebuilt = grid.AddCategory(u"Rebuilt")->AddChildItem(new CXTPPropertyGridItem(u"Only", u"1"));
        }
        return 0;
    };
    // Typed, then another row selected by the program (as the IDE's
    // SetCurSelPropName does): the commit runs while the selection moves,
    // and the row to be selected is gone when it returns.
    ClickAt(View(), ValuePoint(caption));
    grid.GetInplaceEdit().SetSel(0, -1);
    Type(u"changed");
    // The call runs on a row that is destroyed before it returns: it first commits "changed" to
    // Caption, the notification resets the content, and Width goes with it. Nothing may touch the
    // row after the commit.
    width->Select();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(grid.GetSelectedItem(), nullptr);
    // The new category and its one row, with nothing left of the old tree.
    EXPECT_EQ(grid.GetCount(), 2);
    EXPECT_TRUE(grid.GetSelectedItem() == nullptr || grid.GetSelectedItem() == rebuilt ||
                grid.GetSelectedItem() == rebuilt->GetParentItem());
    EXPECT_EQ(grid.GetInplaceEdit().GetItem() == nullptr || grid.GetInplaceEdit().GetItem() == rebuilt, true);
    // Painting must get along without any pointer to the former rows.
    View().UpdateWindow();

    // The same from a choice in the dropped list.
    rebuilt->SetFlags(xtpGridItemHasComboButton);
    rebuilt->GetConstraints()->AddConstraint(u"2");
    // The old row is kept under another name, as the variable is about to be cleared to arm the
    // hook. It is good until the choice is made; the click on the entry destroys it.
    CXTPPropertyGridItem* before = rebuilt;
    rebuilt = nullptr;
    before->Select();
    ClickAt(View(), before->GetInplaceButtons()->Find(XTP_ID_PROPERTYGRID_COMBOBUTTON)->GetRect().CenterPoint());
    ASSERT_TRUE(grid.GetInplaceList().IsDropped());
    CRect entry;
    grid.GetInplaceList().GetItemRect(0, &entry);
    ClickAt(grid.GetInplaceList(), entry.CenterPoint());
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_FALSE(grid.GetInplaceList().IsDropped());
    // The search must find the row built by the second round.
    EXPECT_EQ(grid.FindItem(u"Only"), rebuilt);
}

}  // namespace PropertyGridTest

namespace PropertyGridTest {

TEST_F(PropertyGridScene, TheListsSelectionAndScrollFollowTheRows)
{
    // Forty more rows make the content taller than the view, so that there is something to scroll.
    for (int i = 0; i < 40; ++i)
        misc->AddChildItem(new CXTPPropertyGridItem(CString(("extra" + std::to_string(i)).c_str()), u"v"));
    // A caller restoring a saved list index selects that row.
    EXPECT_EQ(View().SendMessage(LB_SETCURSEL, 2), 2);
    EXPECT_EQ(grid.GetSelectedItem(), width);
    EXPECT_EQ(View().GetCurSel(), 2);
    // An index beyond the end answers LB_ERR and also clears the selection, as in a plain list
    // box.
    EXPECT_EQ(View().SendMessage(LB_SETCURSEL, 999), LB_ERR);
    EXPECT_EQ(grid.GetSelectedItem(), nullptr);

    // Scrolled, the selected row's edit moves with the row.
    ClickAt(View(), ValuePoint(name));
    CXTPPropertyGridInplaceEdit& edit = grid.GetInplaceEdit();
    ASSERT_EQ(edit.GetItem(), name);
    // Measures the editor in the view's coordinates and is called again after scrolling, so the
    // two results can be subtracted.
    auto editTop = [&] {
        CRect rc;
        edit.GetWindowRect(&rc);
        View().ScreenToClient(&rc);
        return rc.top;
    };
    int before = editTop();
    View().SendMessage(WM_VSCROLL, SB_LINEDOWN);
    View().SendMessage(WM_VSCROLL, SB_LINEDOWN);
    Pump();
    EXPECT_EQ(View().GetTopIndex(), 2);
    // Two lines down move the rows, and the editor with them, up by two row heights. With rows of
    // 18 pixels the difference would be 36.
    EXPECT_EQ(editTop(), before - 2 * View().GetRowHeight());
    // The editor sits one pixel below the top of the value cell, and that offset must hold after
    // scrolling too.
    EXPECT_EQ(editTop(), name->GetValueRect().top + 1);
}

}  // namespace PropertyGridTest

namespace PropertyGridTest {

// Turns the blue, green, red bytes into a COLORREF. The point has to lie inside the image, as no
// range is checked here.
COLORREF PixelAt(const plat::headless::Image& image, int x, int y)
{
    const uint8_t* p = &image.bgra[(static_cast<size_t>(y) * image.width + x) * 4];
    return RGB(p[2], p[1], p[0]);
}

TEST_F(PropertyGridScene, TheSelectedRowsButtonsShowWhetherTheMouseIsOverThem)
{
    ClickAt(View(), CaptionPoint(colour));
    CRect button = colour->GetInplaceButtons()->Find(XTP_ID_PROPERTYGRID_COMBOBUTTON)->GetRect();
    ASSERT_FALSE(button.IsRectEmpty());
    // A lone button ends flush with the right edge of the value column.
    EXPECT_EQ(button.right, colour->GetValueRect().right);
    View().UpdateWindow();
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetWindowImage(View().GetSafeHwnd(), &image));
    // The corner pixel belongs to the button's frame and the one two pixels further in to its
    // face, so the two probes tell the parts apart.
    EXPECT_EQ(PixelAt(image, button.left, button.top), RGB(206, 206, 206));      // frame
    EXPECT_EQ(PixelAt(image, button.left + 2, button.top + 2), RGB(231, 231, 231));  // face
    CRect caption = colour->GetItemRect();
    EXPECT_EQ(PixelAt(image, caption.left + 16, caption.top + 2), RGB(88, 88, 91));  // selected caption

    CPoint over = button.CenterPoint();
    View().ClientToScreen(&over);
    // The mouse is moved without a press, so the change of colour below is due to hovering alone.
    plat::headless::MouseMove(over.x, over.y);
    Pump();
    // The view keeps track of the button under the mouse; the repaint that follows takes its
    // colours from that.
    EXPECT_EQ(View().GetHotButton(), colour->GetInplaceButtons()->Find(XTP_ID_PROPERTYGRID_COMBOBUTTON));
    View().UpdateWindow();
    ASSERT_TRUE(plat::headless::GetWindowImage(View().GetSafeHwnd(), &image));
    plat::headless::SaveImagePng(image, ::testing::TempDir() + "propgrid_hot_button.png");
    EXPECT_EQ(PixelAt(image, button.left, button.top), RGB(255, 126, 0));
    EXPECT_EQ(PixelAt(image, button.left + 2, button.top + 2), RGB(35, 31, 32));
}

}  // namespace PropertyGridTest

namespace PropertyGridTest {

// The derivation points the IDE's grids use: an edit of their own in the
// kit's place, a view of their own with a category list of their own, and
// every notification passing through their SendNotifyMessageW.
class OwnEdit : public CXTPPropertyGridInplaceEdit {
public:
    // Counts how often the editor was opened through the override.
    int created = 0;
    void Create(CXTPPropertyGridItem* pItem, CRect rect) override
    {
        ++created;
        CXTPPropertyGridInplaceEdit::Create(pItem, rect);
    }
};

class OwnItems : public CXTPPropertyGridItems {};

class OwnView : public CXTPPropertyGridView {
public:
    explicit OwnView(CXTPPropertyGrid* grid) : CXTPPropertyGridView(grid)
    {
        // The base constructor has already made a list. It is freed before being replaced, or it
        // would leak; from then on the base class works with the new one through the same member.
        delete m_pCategories;
        m_pCategories = new OwnItems;
    }
};

class OwnGrid : public CXTPPropertyGrid {
public:
    OwnGrid()
    {
        // The same exchange for the editor. It is done in the constructor, before the grid has a
        // window and before any row can be edited.
        delete m_pInplaceEdit;
        m_pInplaceEdit = new OwnEdit;
    }
    // The view is made by a virtual call during Create and not in the constructor, where an
    // override would not yet be reached.
    CXTPPropertyGridView* CreateView() override { return new OwnView(this); }
    LRESULT SendNotifyMessageW(WPARAM wParam, LPARAM lParam) override
    {
        // Noted first and then passed on to the base, so the owner still receives the
        // notification.
        codes.push_back(wParam);
        return CXTPPropertyGrid::SendNotifyMessageW(wParam, lParam);
    }
    std::vector<WPARAM> codes;
};

TEST(PropertyGridDerived, ADerivedGridsEditViewAndNotificationsAreTheOnesUsed)
{
    plat::headless::Reset();
    Owner owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, u"owner", WS_POPUP | WS_VISIBLE, 40, 40, 300, 300, nullptr, nullptr));
    {
        // The inner scope ends the grid object before the owner's window is destroyed.
        OwnGrid grid;
        ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 300), &owner, 1));
        EXPECT_NE(dynamic_cast<OwnView*>(&grid.GetGridView()), nullptr);
        EXPECT_NE(dynamic_cast<OwnItems*>(grid.GetCategories()), nullptr);
        CXTPPropertyGridItem* row = grid.AddCategory(u"A")->AddChildItem(new CXTPPropertyGridItem(u"x", u"1"));
        ClickAt(grid.GetGridView(), row->GetValueRect().CenterPoint());
        // The cast holds because the grid's constructor put an OwnEdit in that place.
        auto& edit = static_cast<OwnEdit&>(grid.GetInplaceEdit());
        EXPECT_GE(edit.created, 1);
        EXPECT_EQ(edit.GetItem(), row);
        edit.SetSel(0, -1);
        Type(u"2");
        Press(VK_RETURN);
        EXPECT_EQ(row->GetValue(), CString(u"2"));
        // The notification has to be seen twice: in the grid's own override here and at the owner
        // below.
        EXPECT_NE(std::find(grid.codes.begin(), grid.codes.end(), WPARAM{XTP_PGN_ITEMVALUE_CHANGED}), grid.codes.end());
        EXPECT_EQ(owner.Params(XTP_PGN_ITEMVALUE_CHANGED), std::vector<LPARAM>{reinterpret_cast<LPARAM>(row)});
        grid.DestroyWindow();
    }
    owner.DestroyWindow();
    plat::headless::Reset();
}

}  // namespace PropertyGridTest

namespace PropertyGridTest {

// A Boolean row in check-box style: its value is a box the grid draws.
class CheckRow : public CXTPPropertyGridItem {
public:
    using CXTPPropertyGridItem::CXTPPropertyGridItem;
    BOOL OnDrawItemValue(CDC& dc, CRect rcValue) override
    {
        // Needs the row to be in a grid, since the paint manager comes from there. A read-only row
        // is drawn disabled, and the box is ticked when the value is exactly "True".
        GetGrid()->GetPaintManager()->DrawCheckMark(&dc, rcValue, !GetReadOnly(), GetValue() == CString(u"True"));
        // TRUE reports the value as drawn, so the text "False" is not put over the box.
        return TRUE;
    }
};

TEST_F(PropertyGridScene, ARowDrawsItsValueWithTheGridsHelpers)
{
    auto* check = static_cast<CheckRow*>(misc->AddChildItem(new CheckRow(CString(u"Visible"), u"False")));
    EXPECT_EQ(View().GetPaintManager()->GetItemMetrics()->m_clrBack, RGB(255, 255, 255));
    // Another row is selected so that no editor covers the box.
    caption->Select();
    auto inkOfBox = [&] {
        View().UpdateWindow();
        plat::headless::Image image;
        EXPECT_TRUE(plat::headless::GetWindowImage(View().GetSafeHwnd(), &image));
        CRect box = check->GetValueRect();
        // Narrowed to the box: 15 pixels from the left of the cell, less 2 on either side, leaves
        // 11 columns to count.
        box.right = box.left + 15;
        box.DeflateRect(2, 0);
        return Ink(image, box);
    };
    int unchecked = inkOfBox();
    check->SetValue(u"True");
    int checked = inkOfBox();
    EXPECT_GT(unchecked, 0);             // the frame
    // The frame is in both counts, so the difference is the tick alone; more than 10 pixels rules
    // out a chance change.
    EXPECT_GT(checked, unchecked + 10);  // and the tick
}

}  // namespace PropertyGridTest

namespace PropertyGridTest {

TEST_F(PropertyGridScene, DetachedCategoriesLeaveTheViewEmptyAndStayTheCallers)
{
    caption->Select();
    std::vector<CXTPPropertyGridItem*> rows;
    // The three categories are moved into the vector in their order and the view forgets them.
    // From here on the caller has to delete them.
    View().DetachCategories(rows);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], appearance);
    EXPECT_EQ(View().GetCategories()->GetCount(), 0);
    EXPECT_EQ(View().GetCount(), 0);
    EXPECT_EQ(View().GetSelectedItem(), nullptr);
    EXPECT_EQ(caption->GetValue(), CString(u"Hello"));  // still alive
    // Deleting a category takes its rows along, so the fixture's pointers are no longer good after
    // this loop.
    for (CXTPPropertyGridItem* row : rows)
        delete row;
    // The emptied view must take new content; one category and one row make two entries.
    grid.AddCategory(u"Again")->AddChildItem(new CXTPPropertyGridItem(u"Row", u"1"));
    EXPECT_EQ(View().GetCount(), 2);
}

}  // namespace PropertyGridTest

namespace PropertyGridTest {

TEST_F(PropertyGridScene, ADetachedRowLeavesTheTreeAndStaysTheCallers)
{
    width->Select();
    // Unlike Remove, this hands the row to the caller: it leaves the tree and the selection but
    // keeps its value, and the test deletes it itself.
    width->Detach();
    EXPECT_EQ(width->GetParentItem(), nullptr);
    EXPECT_EQ(View().GetSelectedItem(), nullptr);
    EXPECT_EQ(grid.FindItem(u"Width"), nullptr);
    EXPECT_EQ(width->GetValue(), CString(u"10"));
    delete width;
    // Cleared so that the fixture keeps no pointer to a deleted row.
    width = nullptr;
    // A whole category can be detached in the same way. Two of the three are left, and the rows of
    // the others can still be found.
    misc->Detach();
    EXPECT_EQ(View().GetCategories()->GetCount(), 2);
    delete misc;
    misc = nullptr;
    EXPECT_NE(grid.FindItem(u"Caption"), nullptr);
}

}  // namespace PropertyGridTest
