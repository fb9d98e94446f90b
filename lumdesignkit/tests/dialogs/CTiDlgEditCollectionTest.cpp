// The collection editors on the headless back end over a design form with
// a chart of two series: loading, Enter, Add and Delete with their names,
// renames, OK's write-back and the single-object mode, injected clicks,
// keys and a split-bar drag, the pseudo-state combo; the item editor's
// free names; the style text a style change writes.
#include "lumdesignkit/dialogs/collection/CTiDlgEditChart.h"
#include "lumdesignkit/dialogs/collection/CTiDlgEditItems.h"
#include "lumdesignkit/dialogs/collection/TiStyleText.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignkit/controls/splitbar/CTiSplitBar.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lummfc/dialog/DialogManager.h"
#include "lumuikit/KitMessages.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"
#include "tests/TiBoxAnswer.h"
#include "tests/TiDesignForm.h"
#include "tests/TiTestObjects.h"
#include "tests/TiScenes.h"
#include "tests/propgrid/TiGridScene.h"

#include <gtest/gtest.h>

#include <libxml/tree.h>

#include <cstring>
#include <string>
#include <vector>

namespace CTiDlgEditCollectionTest {

namespace headless = plat::headless;

// The tests rely on this order: row 0 is "sales" and row 1 is "cost". The ids "cht00" and
// "seriesset" are looked up by the fixture, so renaming them here breaks SetUp and SeriesSet.
constexpr char kForm[] = R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Chart id="cht00" left="10" top="10" width="300" height="200"><Formats><Format id="default">
<ChartSeriesSet id="seriesset"><ChartSeries id="sales" type="bar"/><ChartSeries id="cost"/></ChartSeriesSet>
</Format></Formats></Chart>
</Layout></Form></FDL>)";

// Reads the first column, the element names, from top to bottom. The list control must exist, so
// it is called from scripts while the dialog is open.
std::vector<std::u16string> Rows(HWND dialog)
{
    std::vector<std::u16string> rows;
    HWND list = ::GetDlgItem(dialog, IDC_TI_ITEMS_LIST);
    CListCtrl* ctrl = static_cast<CListCtrl*>(CWnd::FromHandle(list));
    for (int i = 0; i < ctrl->GetItemCount(); ++i) {
        const CString text = ctrl->GetItemText(i, 0);
        rows.emplace_back(text.GetString(), text.GetLength());
    }
    return rows;
}

// BM_CLICK is sent, not queued: the button's handler has finished when this returns, and a script
// can read the effect on its next line. The injected clicks further down need a new step for that.
void Press(HWND dialog, int id) { ::SendDlgItemMessageW(dialog, id, BM_CLICK, 0, 0); }

void SelectRow(HWND dialog, int row)
{
    // The mask names the bits to be changed; a state bit outside it would be ignored. Focus is set
    // along with the selection, as a user's click would do.
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendDlgItemMessageW(dialog, IDC_TI_ITEMS_LIST, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
}

// Ends a label edit of a row with a text, as the list reports it.
void EndLabelEdit(HWND dialog, int row, const char16_t* text)
{
    // No edit box is opened; the dialog just receives the notification and decides whether to take
    // the text. A null text would stand for a cancelled edit, so callers pass a real one. The cast
    // is needed because the structure's text pointer is not const.
    NMLVDISPINFOW info{};
    info.hdr.hwndFrom = ::GetDlgItem(dialog, IDC_TI_ITEMS_LIST);
    info.hdr.idFrom = IDC_TI_ITEMS_LIST;
    info.hdr.code = LVN_ENDLABELEDITW;
    info.item.iItem = row;
    info.item.pszText = const_cast<LPWSTR>(text);
    ::SendMessageW(dialog, WM_NOTIFY, IDC_TI_ITEMS_LIST, reinterpret_cast<LPARAM>(&info));
}

std::u16string Text(HWND window)
{
    CString text;
    CWnd::FromHandle(window)->GetWindowText(text);
    return std::u16string(text.GetString(), text.GetLength());
}

// Gives a control's rectangle in the dialog's client coordinates, so that places read before and
// after a move can be compared whatever the dialog's position on the screen. The two corners are
// converted one by one.
CRect Place(HWND dialog, int id)
{
    CRect r;
    ::GetWindowRect(::GetDlgItem(dialog, id), &r);
    ::ScreenToClient(dialog, reinterpret_cast<POINT*>(&r.left));
    ::ScreenToClient(dialog, reinterpret_cast<POINT*>(&r.right));
    return r;
}

// Answers an empty text for a null window, and cuts a class name to the 63 characters that fit
// beside the terminator.
std::u16string ClassOf(HWND window)
{
    char16_t name[64] = {};
    if (window)
        ::GetClassNameW(window, name, 64);
    return name;
}

}  // namespace CTiDlgEditCollectionTest

namespace ec = CTiDlgEditCollectionTest;
namespace headless = plat::headless;

// Holds an open design form and a property grid that points at its chart. A test hands these to a
// dialog through Inputs or ItemsInputs, queues scripts that drive it, and then calls DoModal; the
// checks after that read the model.
class CTiDlgEditCollectionSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        TiBoxAnswer::ResetBoxes();
        // A failed ASSERT in SetUp makes googletest skip the test body but still run TearDown, so
        // the tests may use chart without checking it for null.
        ASSERT_TRUE(form.AddModule("lumplot"));
        ASSERT_TRUE(form.Open(ec::kForm));
        chart = form.Item("cht00");
        ASSERT_NE(chart, nullptr);
        grid.m_pPlatformGlobal = form.Global();
        grid.m_pTiObject = chart;
        grid.m_pObject = chart->GetObject();
        row.SetEditType(120);
    }
    void TearDown() override
    {
        // The grid lets go of the chart before the members are destroyed, so it is not left with
        // pointers into the form while that is torn down.
        grid.m_pTiObject = nullptr;
        grid.m_pObject = nullptr;
        TiBoxAnswer::ResetBoxes();
    }
    // Must run before DoModal. The dialog gets plain pointers to the fixture's members, which
    // outlive it because the dialogs are locals of the test bodies.
    void Inputs(CTiDlgEditCollection& dialog)
    {
        dialog.m_pOwnerGrid = &grid;
        dialog.m_pItem = &row;
        dialog.m_pTiObject = chart;
        dialog.m_bModeFlags[0] = true;
    }
    // The item editor over the "items" row (edit type 108) of an owner.
    void ItemsInputs(CTiDlgEditItems& dialog, CTiObject* owner)
    {
        // The common inputs come first and are then partly replaced; the other way round, Inputs
        // would put the chart and its row back.
        Inputs(dialog);
        itemsRow.SetEditType(108);
        dialog.m_pItem = &itemsRow;
        dialog.m_pTiObject = owner;
    }
    // Asks the chart afresh on each call, so after DoModal it shows what the dialog wrote. Null
    // means that the property holds no object.
    Cy_Object* SeriesSet()
    {
        Cy_Variant value;
        chart->GetProperty("seriesset", value, nullptr);
        return value.Deref().GetTag() == CY_VT_OBJECT ? value.ToObject() : nullptr;
    }

    // Declared first and so destroyed last: the scene, its grid and the rows go while the form
    // still exists.
    TiDesignForm form;
    TiGridScene scene;
    // A reference into scene, which therefore has to be declared above it.
    CTiPropGrid& grid = scene.grid;
    CTiObject* chart = nullptr;
    CTiPropGridItem row{CString(u"seriesset")};
    CTiPropGridItem itemsRow{CString(u"items")};
};

TEST_F(CTiDlgEditCollectionSuite, TheChartEditorLoadsNamesAddsAndWritesBack)
{
    CTiDlgEditChart dialog;
    Inputs(dialog);
    std::vector<std::u16string> loaded, afterAdds, afterRename;
    std::u16string caption, header;
    bool openAfterEnter = false;
    HWND gridWindow = nullptr, barWindow = nullptr;
    // One script is enough for the whole session, since the helpers send their messages and the
    // dialog has handled each when the call returns.
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        loaded = ec::Rows(h);
        caption = ec::Text(h);
        gridWindow = ::GetDlgItem(h, IDC_TI_ITEMS_GRID);
        barWindow = ::GetDlgItem(h, IDC_TI_ITEMS_SPLIT);
        // Enter neither closes nor applies.
        ::SendMessageW(h, WM_COMMAND, IDOK, 0);
        openAfterEnter = ::IsWindow(h) != FALSE;
        // The list holds 2, 3 and 4 rows at the three presses, giving chartseries02, 03 and 04.
        // Deleting "sales" leaves 4 rows, so the fourth Add produces chartseries04 again.
        for (int i = 0; i < 3; ++i)
            ec::Press(h, IDC_TI_ITEMS_ADD);
        ec::SelectRow(h, 0);
        ec::Press(h, IDC_TI_ITEMS_DELETE);
        ec::Press(h, IDC_TI_ITEMS_ADD);
        afterAdds = ec::Rows(h);
        // The answer is prepared before the rename that raises the box; the box is modal and would
        // otherwise hold up the script.
        TiBoxAnswer::AnswerBox(u"OK");
        // After the deletion row 0 is already "cost". Giving it its own name still brings up the
        // box, so the chart editor's check counts the row being renamed too.
        ec::EndLabelEdit(h, 0, u"cost");
        ec::EndLabelEdit(h, 1, u"renamed");
        afterRename = ec::Rows(h);
        ec::Press(h, IDC_TI_ITEMS_OK);
    });
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ((std::vector<std::u16string>{u"sales", u"cost"}), loaded);
    EXPECT_EQ(u"Edit Items: ChartSeriesSet", caption);
    EXPECT_TRUE(openAfterEnter);
    // The live grid and bar answer the placeholders' ids.
    EXPECT_NE(u"Static", ec::ClassOf(gridWindow));
    EXPECT_NE(u"Static", ec::ClassOf(barWindow));
    // Names follow the row count: two rows share "chartseries04".
    EXPECT_EQ((std::vector<std::u16string>{u"cost", u"chartseries02", u"chartseries03", u"chartseries04",
                                           u"chartseries04"}),
              afterAdds);
    const std::vector<TiBoxAnswer::BoxShown> boxes = TiBoxAnswer::BoxesShown();
    // Exactly one box: the rename of row 1 from "chartseries02" to "renamed" is taken silently.
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(u"ID 'cost' is already exist.", boxes[0].text);
    EXPECT_EQ(u"Error", boxes[0].caption);
    // The mask keeps the icon bits of the box type and drops the button bits: MB_OK with
    // MB_ICONERROR is 0x10, and 0x10 & 0xF0 is 0x10.
    EXPECT_EQ(UINT(MB_ICONERROR), boxes[0].type & 0xF0);
    EXPECT_EQ(u"renamed", afterRename[1]);

    auto* set = dynamic_cast<Cy_ObjectArrayObject*>(SeriesSet());
    ASSERT_NE(set, nullptr);
    // Two loaded, three added, one deleted, one added makes 5. The two rows that share a name are
    // both written back.
    ASSERT_EQ(5, set->GetCount());
    EXPECT_STREQ("cost", set->GetObjectAt(0)->GetName());
    EXPECT_STREQ("renamed", set->GetObjectAt(1)->GetName());
}

TEST_F(CTiDlgEditCollectionSuite, DeletingEveryRowAndOkEmptiesTheProperty)
{
    CTiDlgEditChart dialog;
    Inputs(dialog);
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        // Rows move up after a deletion, so row 0 is the right one to delete until none is left;
        // with this form the loop runs twice.
        while (!ec::Rows(h).empty()) {
            ec::SelectRow(h, 0);
            ec::Press(h, IDC_TI_ITEMS_DELETE);
        }
        ec::Press(h, IDC_TI_ITEMS_OK);
    });
    ASSERT_EQ(IDOK, dialog.DoModal());
    // With no rows, OK leaves the dialog without a collection, which is why the property is
    // emptied rather than given an empty set.
    EXPECT_EQ(dialog.GetCollection(), nullptr);
    // The property was set to ""; the chart answers a set of its own, empty.
    auto* set = dynamic_cast<Cy_ObjectArrayObject*>(SeriesSet());
    EXPECT_TRUE(set == nullptr || set->GetCount() == 0);
}

TEST_F(CTiDlgEditCollectionSuite, SingleObjectModeKeepsOpenWithoutASelection)
{
    CTiDlgEditChart dialog;
    Inputs(dialog);
    // Set before DoModal, as the Add button is already hidden when the script first sees the
    // dialog.
    dialog.m_bSingleObject = 1;
    bool open = false, addHidden = false;
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        addHidden = !::IsWindowVisible(::GetDlgItem(h, IDC_TI_ITEMS_ADD));
        // Nothing is selected, so OK has no object to answer and the dialog stays; the script has
        // to cancel it to let DoModal return.
        ec::Press(h, IDC_TI_ITEMS_OK);
        open = ::IsWindow(h) != FALSE;
        ec::Press(h, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(open);
    EXPECT_TRUE(addHidden);
}

TEST_F(CTiDlgEditCollectionSuite, TheItemEditorTakesTheSmallestFreeName)
{
    row.SetEditType(108);
    CTiDlgEditItems dialog;
    Inputs(dialog);
    std::vector<std::u16string> rows;
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        // The two series become "item00" and "item02", leaving a gap at 01 for Add to fill.
        ec::EndLabelEdit(h, 0, u"item00");
        ec::EndLabelEdit(h, 1, u"item02");
        // A caseless match is refused without a box.
        ec::EndLabelEdit(h, 1, u"ITEM00");
        // Add looks for the lowest unused number, not the row count: with two rows holding 00 and
        // 02 it picks "item01" and appends it as the third row.
        ec::Press(h, IDC_TI_ITEMS_ADD);
        rows = ec::Rows(h);
        ec::Press(h, IDCANCEL);
    });
    // (The chart's series set stands in for an item collection here.)
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(TiBoxAnswer::BoxesShown().empty());
    EXPECT_EQ((std::vector<std::u16string>{u"item00", u"item02", u"item01"}), rows);
}

TEST(TiStyleTextSuite, GroupsPairsPseudoStatesAndTheChangedValue)
{
    // A group is a state name with its pairs, the empty name being the plain state. Pairs with
    // empty values are present but do not appear in the text, and "pushed", having nothing else,
    // is left out whole.
    const std::vector<TiStyleGroup> groups = {
        {"", {{"color", "#ff0000"}, {"font", ""}}},
        {"mouseover", {{"color", "#00ff00"}, {"font", ""}}},
        {"pushed", {{"color", ""}}},
    };
    struct Case {
        TiStyleChange change;
        const char* text;
    };
    // In order: a value set in the plain group; a value cleared, where names match without case,
    // "enabled" means the plain group and the changed empty value is still written as "color: ;";
    // a state matched without case but written in the group's own spelling, which brings the
    // "pushed" group back; and a name that no pair has, which changes nothing.
    const Case cases[] = {
        {{"font", "", "9 Arial"}, "color:#ff0000;font:9 Arial; :mouseover {color:#00ff00;}"},
        {{"COLOR", "enabled", ""}, "color: ; :mouseover {color:#00ff00;}"},
        {{"color", "Pushed", "blue"}, "color:#ff0000; :mouseover {color:#00ff00;} :pushed {color:blue;}"},
        {{"none", "", "x"}, "color:#ff0000; :mouseover {color:#00ff00;}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, BuildStyleText(groups, c.change)) << c.change.name;
    // The changed name is not in the group and the one pair is empty, so not even a separator is
    // written.
    EXPECT_EQ("", BuildStyleText({{"", {{"color", ""}}}}, {"font", "", ""}));
}

TEST_F(CTiDlgEditCollectionSuite, TheSplitBarMovesTheButtonsAndKeepsItsLimits)
{
    CTiDlgEditChart dialog;
    Inputs(dialog);
    CRect addBefore, addAfter, deleteBefore, deleteAfter, list, gridPlace;
    int lower = 0, upper = 0;
    headless::ScriptWhenBlocked([&] { ec::SelectRow(dialog.GetSafeHwnd(), 0); });
    // The picture once the selection and the grid have painted.
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        TiScenes::ExpectScene(h, "dialogs/edit_chart");
        // The places are taken before the move message goes out, because the dialog has already
        // shifted its buttons when that SendMessage returns. The 30 in the message is the distance
        // moved.
        addBefore = ec::Place(h, IDC_TI_ITEMS_ADD);
        deleteBefore = ec::Place(h, IDC_TI_ITEMS_DELETE);
        HWND bar = ::GetDlgItem(h, IDC_TI_ITEMS_SPLIT);
        ::SendMessageW(h, WM_SPLITBAR_MOVED, reinterpret_cast<WPARAM>(bar), CTiSplitBarBase::MovedParam(TRUE, 30, TRUE));
        addAfter = ec::Place(h, IDC_TI_ITEMS_ADD);
        deleteAfter = ec::Place(h, IDC_TI_ITEMS_DELETE);
        list = ec::Place(h, IDC_TI_ITEMS_LIST);
        gridPlace = ec::Place(h, IDC_TI_ITEMS_GRID);
        // The permanent lookup gives the dialog's own splitter object, whose real type the cast
        // can test; a temporary wrapper would fail it. If the cast fails, both limits stay 0 and
        // the checks at the end fail.
        auto* splitBar = dynamic_cast<CTiSplitBar*>(CWnd::FromHandlePermanent(bar));
        if (splitBar) {
            lower = splitBar->GetLowerLimit();
            upper = splitBar->GetUpperLimit();
        }
        ec::Press(h, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(addBefore.left + 30, addAfter.left);
    EXPECT_EQ(deleteBefore.left + 30, deleteAfter.left);
    // The buttons follow the bar sideways, and their height does not change.
    EXPECT_EQ(addBefore.top, addAfter.top);
    // The bar must leave 100 pixels on either side: a list starting at 10 gives a lower limit of
    // 110, and a grid ending at 590 an upper limit of 490.
    EXPECT_EQ(list.left + 100, lower);
    EXPECT_EQ(gridPlace.right - 100, upper);
}

TEST_F(CTiDlgEditCollectionSuite, ACompositeAnimationOffersItsKindsAndNamesThemCaseless)
{
    Cy_ObjectPtr composite(Cy_CompositeAnimation::GetClassObject()->CreateInstanceObject());
    ASSERT_TRUE(composite);
    // The owner has neither an XML node nor a tree item; the object itself is all this test gives
    // the editor to work on.
    Cy_ObjectPtrT<CTiObject> owner(new CTiObject(nullptr, nullptr, nullptr, "ani00", 0, composite.Get(), 0));
    CTiDlgEditItems dialog;
    ItemsInputs(dialog, owner.Get());
    std::vector<std::u16string> rows;
    std::u16string header;
    // The menu commands are sent directly, without opening the menu. Offsets 0 and 1 from
    // kAddTypeFirst are valid because the composite offers two kinds, checked below.
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        ::SendMessageW(h, WM_COMMAND, CTiDlgEditItems::kAddTypeFirst + 0, 0);
        ::SendMessageW(h, WM_COMMAND, CTiDlgEditItems::kAddTypeFirst + 1, 0);
        ::SendMessageW(h, WM_COMMAND, CTiDlgEditItems::kAddTypeFirst + 0, 0);
        // Numbers run per kind: the commands so far gave TransitionAnimation00,
        // PropertyAnimation00 and TransitionAnimation01. Renaming the first to 05 frees 00, which
        // the next Add of that kind takes although 01 and 05 are in use.
        ec::EndLabelEdit(h, 0, u"transitionanimation05");
        ::SendMessageW(h, WM_COMMAND, CTiDlgEditItems::kAddTypeFirst + 0, 0);
        rows = ec::Rows(h);
    });
    // A step of its own, so that the added rows have been painted before the picture is compared.
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        TiScenes::ExpectScene(h, "dialogs/edit_items");
        ec::Press(h, IDC_TI_ITEMS_OK);
    });
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ((std::vector<std::u16string>{u"transitionanimation05", u"PropertyAnimation00",
                                           u"TransitionAnimation01", u"TransitionAnimation00"}),
              rows);
    ASSERT_EQ(2u, dialog.GetAddTypes().size());
    auto* animation = static_cast<Cy_CompositeAnimation*>(composite.Get());
    EXPECT_EQ(4, animation->GetItemCount());
    // Comes after the last use of animation, which is a plain pointer to the same object.
    composite->Destroy();
}

namespace CTiDlgEditCollectionTest {

// Screen coordinates, as the injected mouse takes them; Place answers dialog coordinates and would
// miss the button.
CPoint CentreOnScreen(HWND dialog, int id)
{
    CRect r;
    ::GetWindowRect(::GetDlgItem(dialog, id), &r);
    return r.CenterPoint();
}

CPoint RowOnScreen(HWND dialog, int row)
{
    HWND list = ::GetDlgItem(dialog, IDC_TI_ITEMS_LIST);
    // LVM_GETITEMRECT reads from the left field which part of the row is wanted, and then
    // overwrites the whole rectangle with the answer.
    RECT r{LVIR_LABEL, 0, 0, 0};
    ::SendMessageW(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r));
    // Ten pixels into the label and halfway down: a label with left 2, top 20 and bottom 38 gives
    // (12, 29) in the list, which is then converted to the screen.
    POINT at{r.left + 10, (r.top + r.bottom) / 2};
    ::ClientToScreen(list, &at);
    return CPoint(at.x, at.y);
}

// Queues a press and a release. The dialog takes them after the running script has returned, so
// the effect has to be read in the next one.
void Key(UINT key)
{
    plat::headless::KeyDown(key);
    plat::headless::KeyUp(key);
}

}  // namespace CTiDlgEditCollectionTest

// Injected input, each step's effect read in the next step (input queues
// until the step returns): Add and Delete by click, a double click on a
// row starting its label edit, Escape ending that edit and then the dialog,
// Enter doing nothing, and the split bar dragged 30 px by the mouse.
TEST_F(CTiDlgEditCollectionSuite, InjectedClicksKeysAndADragDriveTheChartEditor)
{
    CTiDlgEditChart dialog;
    Inputs(dialog);
    CPoint bar, add;
    size_t rowsAfterAdd = 0, rowsAfterDelete = 0;
    bool editing = false, editEnded = false, openAfterEnter = false;
    CRect addBefore, addAfter;
    // A function rather than a stored handle, because the window does not exist until DoModal has
    // created it.
    auto h = [&dialog] { return dialog.GetSafeHwnd(); };
    headless::ScriptWhenBlocked([&] {
        add = ec::CentreOnScreen(h(), IDC_TI_ITEMS_ADD);
        headless::Click(add.x, add.y);
    });
    headless::ScriptWhenBlocked([&] {
        rowsAfterAdd = ec::Rows(h()).size();
        // Row 2 is the one just added. The selection is sent at once, while the click on Delete
        // waits in the queue, so the row is selected when the click arrives.
        ec::SelectRow(h(), 2);
        const CPoint del = ec::CentreOnScreen(h(), IDC_TI_ITEMS_DELETE);
        headless::Click(del.x, del.y);
    });
    headless::ScriptWhenBlocked([&] {
        rowsAfterDelete = ec::Rows(h()).size();
        const CPoint row = ec::RowOnScreen(h(), 0);
        // Two clicks at one point with no step of the clock between them make the double click.
        headless::Click(row.x, row.y);
        headless::Click(row.x, row.y);
    });
    headless::ScriptWhenBlocked([&] {
        // The list answers the handle of its edit box, or 0 when no label is being edited.
        editing = ::SendDlgItemMessageW(h(), IDC_TI_ITEMS_LIST, LVM_GETEDITCONTROL, 0, 0) != 0;
        ec::Key(VK_ESCAPE);
    });
    headless::ScriptWhenBlocked([&] {
        editEnded = ::SendDlgItemMessageW(h(), IDC_TI_ITEMS_LIST, LVM_GETEDITCONTROL, 0, 0) == 0;
        ec::Key(VK_RETURN);
    });
    headless::ScriptWhenBlocked([&] {
        openAfterEnter = ::IsWindow(h()) != FALSE;
        addBefore = ec::Place(h(), IDC_TI_ITEMS_ADD);
        // The bar drops its left edge where the button comes up: pressed
        // on that edge, it moves by the drag's distance.
        CRect r;
        ::GetWindowRect(::GetDlgItem(h(), IDC_TI_ITEMS_SPLIT), &r);
        // Kept outside the script, since the drag in the next step starts from the same point.
        bar = CPoint(r.left, r.CenterPoint().y);
        headless::MouseDown(bar.x, bar.y);
    });
    headless::ScriptWhenBlocked([&] {
        // The press was taken between the steps, so the bar is already being dragged. Both moves
        // count from the press: the bar ends 30 pixels to the right, not 40.
        headless::MouseMove(bar.x + 10, bar.y);
        headless::MouseMove(bar.x + 30, bar.y);
        headless::MouseUp(bar.x + 30, bar.y);
    });
    headless::ScriptWhenBlocked([&] {
        addAfter = ec::Place(h(), IDC_TI_ITEMS_ADD);
        ec::Key(VK_ESCAPE);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    // Two series and one added make 3; deleting that one gives 2 again.
    EXPECT_EQ(3u, rowsAfterAdd);
    EXPECT_EQ(2u, rowsAfterDelete);
    EXPECT_TRUE(editing);
    EXPECT_TRUE(editEnded);
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(addBefore.left + 30, addAfter.left);
    // Cancel left the chart's own series as they were.
    auto* set = dynamic_cast<Cy_ObjectArrayObject*>(SeriesSet());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(2, set->GetCount());
}

// The pseudo-state combo lists the selected series' states, and a style
// row changed under a chosen state writes that state's group into the
// series' style, the other states' values kept.
TEST_F(CTiDlgEditCollectionSuite, TheStateComboChoosesTheStyleGroupAChangeWrites)
{
    CTiDlgEditChart dialog;
    Inputs(dialog);
    std::vector<std::u16string> states;
    Cy_Variant hovered, plain;
    // The selection gets its own step, so the dialog has caught up with it before the combo and
    // the inner grid are read.
    headless::ScriptWhenBlocked([&] { ec::SelectRow(dialog.GetSafeHwnd(), 0); });
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        HWND combo = ::GetDlgItem(h, IDC_TI_ITEMS_PSEUDO);
        const int count = static_cast<int>(::SendMessageW(combo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            // CB_GETLBTEXT takes no buffer size; the longest state expected is "mouseover", 9
            // characters and a terminator, well within 64.
            char16_t text[64] = {};
            ::SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            states.emplace_back(text);
        }
        ::SendMessageW(combo, CB_SELECTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(u"mouseover"));
        auto* inner = dynamic_cast<CTiPropGrid*>(CWnd::FromHandlePermanent(::GetDlgItem(h, IDC_TI_ITEMS_GRID)));
        // If the grid or the row is not found, nothing is changed and the check on the hovered
        // colour fails below, instead of the script crashing.
        CTiPropGridItem* colour = inner ? inner->FindItem(CString(u"datatextcolor"), 0) : nullptr;
        if (colour) {
            // The value is set in code, so the script also sends the notification by which the
            // grid reports a user's edit; the dialog writes the style in answer to that.
            colour->SetValue(CString(u"#00ff00"));
            ::SendMessageW(h, XTPWM_PROPERTYGRID_NOTIFY, XTP_PGN_ITEMVALUE_CHANGED, reinterpret_cast<LPARAM>(colour));
        }
        // Row 0 is "sales". Its element is read while the dialog is open, before Cancel ends the
        // session.
        Cy_Object* series = dialog.GetRowElement(0);
        GetObjProperty(series, "datatextcolor", hovered, "mouseover");
        GetObjProperty(series, "datatextcolor", plain, "enabled");
        ec::Press(h, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ((std::vector<std::u16string>{u"disabled", u"enabled", u"focused", u"mouseover", u"pushed", u"selected"}),
              states);
    // The colour is read back with an alpha part: "#00ff00" becomes "#00ff00ff". The plain state
    // must not have taken it, which shows that one group alone was written.
    EXPECT_STREQ("#00ff00ff", hovered.Deref().ToString().GetString());
    EXPECT_STRNE("#00ff00ff", plain.Deref().ToString().GetString());
}

// A tray's popup menus list in the item editor, and OK writes an added
// menu into the tray's items.
TEST_F(CTiDlgEditCollectionSuite, ATraysMenusListAndOkWritesAnAddedOne)
{
    Cy_ObjectPtr tray(form.Global()->CreateClassInstance("Tray"));
    Cy_ObjectPtr menu(form.Global()->CreateClassInstance("PopupMenu"));
    ASSERT_TRUE(tray && menu);
    // The call takes the item's id and then the menu object, so the menu is put into the second
    // value before the call.
    Cy_Variant args[2] = {Cy_Variant(Cy_XString("main")), Cy_Variant()};
    args[1].SetObject(menu.Get(), 0);
    Cy_Variant result;
    ASSERT_EQ(0, tray->CallMethod(Cy_XString("addItem"), args, 2, result));
    Cy_ObjectPtrT<CTiObject> owner(new CTiObject(nullptr, nullptr, nullptr, "tray0", 0, tray.Get(), 0));
    CTiDlgEditItems dialog;
    ItemsInputs(dialog, owner.Get());
    std::vector<std::u16string> loaded, added;
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        loaded = ec::Rows(h);
        ec::Press(h, IDC_TI_ITEMS_ADD);
        // Read before OK is pressed, because the list goes away with the dialog.
        added = ec::Rows(h);
        ec::Press(h, IDC_TI_ITEMS_OK);
    });
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(std::vector<std::u16string>{u"main"}, loaded);
    // "main" does not have the form of a numbered name, so the numbering starts at item00.
    EXPECT_EQ((std::vector<std::u16string>{u"main", u"item00"}), added);
    ASSERT_EQ(0, tray->CallMethod(Cy_XString("getItemCount"), nullptr, 0, result));
    EXPECT_EQ(2, result.ToInt32());
    Cy_Variant id(Cy_XString("item00"));
    ASSERT_EQ(0, tray->CallMethod(Cy_XString("findItem"), &id, 1, result));
    // findItem answers a position: "main" is at 0 and the added menu follows at 1.
    EXPECT_EQ(1, result.ToInt32());
    tray->Destroy();
}

namespace CTiDlgEditCollectionTest {

// The menu "main" stores a dataset with one row and the column "id"; "bare" stores none. These are
// the two cases Cancel has to tell apart.
constexpr char kTray[] = R"(<Tray id="tray0"><TrayPopupMenuItems><PopupMenu id="main"><Dataset id="innerdataset">)"
                         R"(<ColumnInfo><Column id="id" type="STRING" size="8"/></ColumnInfo>)"
                         R"(<Rows><Row><Col id="id">kept</Col></Row></Rows></Dataset></PopupMenu>)"
                         R"(<PopupMenu id="bare"/></TrayPopupMenuItems></Tray>)";
// The bare menu's rows as the user left them, which its stored form lacks.
constexpr char kEditedRows[] = R"(<Dataset id="innerdataset"><ColumnInfo>)"
                               R"(<Column id="caption" type="STRING" size="8"/></ColumnInfo><Rows><Row>)"
                               R"(<Col id="caption">x</Col></Row><Row><Col id="caption">y</Col></Row></Rows></Dataset>)";

// Finds the element child of a name after passing over skip others of that name. The countdown
// stands last in the condition, so text nodes and other elements do not use it up: with skip 1,
// "main" lowers it to 0 and "bare" is returned. A null node or no match gives null.
_xmlNode* Child(_xmlNode* node, const char* name, int skip = 0)
{
    for (_xmlNode* child = node ? node->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(child->name), name) == 0 &&
            skip-- == 0)
            return child;
    return nullptr;
}

// Answers -1 when there is no inner dataset, which keeps that apart from a dataset with 0 rows.
int RowsOf(Cy_Object* menu)
{
    auto* dataset = dynamic_cast<Cy_Dataset*>(GetInnerDataset(menu, nullptr));
    return dataset ? dataset->GetRowCount() : -1;
}

}  // namespace CTiDlgEditCollectionTest

// Cancel under a tray's project item puts each popup menu's inner dataset
// back: from the stored "Dataset" element, or, for a menu without one,
// emptied along with the properties its columns name.
TEST_F(CTiDlgEditCollectionSuite, CancelPutsBackTheMenusInnerDatasets)
{
    // Both documents are declared before the objects made from them, so the nodes outlive the
    // CTiObjects that point to them.
    TiTestDoc stored(ec::kTray);
    TiTestDoc edited(ec::kEditedRows);
    _xmlNode* list = ec::Child(stored.Root(), "TrayPopupMenuItems");
    Cy_ObjectPtr tray(form.Global()->CreateClassInstance("Tray"));
    ASSERT_TRUE(tray);
    CTiTreeCtrl& tree = form.Tree();
    HTREEITEM trayItem = tree.InsertItem("tray0", 36, nullptr, TVI_ROOT);
    Cy_ObjectPtrT<CTiObject> owner(new CTiObject(stored.Root(), &tree, trayItem, "tray0", 36, tray.Get(), 0));
    // The tree item leads to its object and the object was given its item, so the two can be
    // followed in either direction; the menus below are linked in the same way.
    tree.SetItemData(trayItem, owner.Get());
    // These vectors hold the menus and their project objects until the test ends; the tree keeps
    // plain pointers to the latter.
    std::vector<Cy_ObjectPtr> menus;
    std::vector<Cy_ObjectPtrT<CTiObject>> rows;
    for (int i = 0; i < 2; ++i) {
        const char* id = i == 0 ? "main" : "bare";
        menus.emplace_back(form.Global()->CreateClassInstance("PopupMenu"));
        Cy_ObjectPtr dataset(form.Global()->CreateClassInstance("Dataset"));
        ASSERT_TRUE(menus.back() && dataset);
        // Both menus hold rows the user edited: two of them.
        dataset->SetName("innerdataset");
        Cy_XmlNode rowsNode(edited.Root());
        dataset->LoadContents(rowsNode);
        Cy_Variant value;
        value.SetObject(dataset.Get(), 0);
        ASSERT_EQ(0, menus.back()->SetProperty(Cy_XString("innerdataset"), value));
        // Both menus get a caption, but just the edited rows have a column of that name. When
        // Cancel clears the bare menu, the column "caption" is what makes it clear this property
        // too.
        ASSERT_EQ(0, menus.back()->SetProperty(Cy_XString("caption"), Cy_Variant(Cy_XString("shown"))));
        Cy_Variant args[2] = {Cy_Variant(Cy_XString(id)), Cy_Variant()};
        args[1].SetObject(menus.back().Get(), 0);
        Cy_Variant result;
        ASSERT_EQ(0, tray->CallMethod(Cy_XString("addItem"), args, 2, result));
        HTREEITEM item = tree.InsertItem(id, 37, nullptr, trayItem);
        // Index i picks the stored element of the same menu: 0 is "main" with its dataset, 1 is
        // "bare" without one.
        rows.emplace_back(new CTiObject(ec::Child(list, "PopupMenu", i), &tree, item, id, 37, menus.back().Get(), 0));
        tree.SetItemData(item, rows.back().Get());
    }
    // Shows that the edited two rows are in place, so that the single row found after Cancel must
    // have come from the stored element.
    ASSERT_EQ(2, ec::RowsOf(menus[0].Get()));
    CTiDlgEditItems dialog;
    ItemsInputs(dialog, owner.Get());
    std::vector<std::u16string> listed;
    headless::ScriptWhenBlocked([&] {
        listed = ec::Rows(dialog.GetSafeHwnd());
        // Queued input: the names are read above while the dialog is open, and Escape closes it
        // after the script returns.
        ec::Key(VK_ESCAPE);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ((std::vector<std::u16string>{u"main", u"bare"}), listed);
    // The main menu's one stored row; the bare menu's rows and caption gone.
    EXPECT_EQ(1, ec::RowsOf(menus[0].Get()));
    // The bare menu is left with no inner dataset at all, not with one of 0 rows.
    EXPECT_EQ(-1, ec::RowsOf(menus[1].Get()));
    Cy_Variant caption;
    menus[1]->GetProperty(Cy_XString("caption"), caption);
    EXPECT_STREQ("", caption.Deref().ToString().GetString());
    // The tree is emptied while the objects its items point to still live, as owner and rows are
    // released at the end of the test.
    tree.DeleteAllItems();
    tray->Destroy();
}
