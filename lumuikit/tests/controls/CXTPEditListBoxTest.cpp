// The edit list box: its toolbar sits above the list, New and F2 open the
// in-place editor, Enter commits and Escape cancels with the owner told
// each outcome by its code, rows keep their item data and place, a list
// with editing off or the owner-edits style opens no editor, and a list
// destroyed while editing takes its editor along quietly.
#include "ControlsScene.h"

#include "lumuikit/controls/CXTPEditListBox.h"

#include "lummfc/window/WndMsgMap.h"

namespace CXTPEditListBoxTest {

using namespace controls_scene;

// A list of two rows, alpha and beta, under a parent that outlives it. The edit style is a
// parameter because the toolbar's buttons and who does the editing both depend on it.
struct EditListScene {
    SceneParent parent{320, 240};
    CXTPEditListBox list;
    explicit EditListScene(DWORD style = LBS_XTP_DEFAULT)
    {
        list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY | LBS_HASSTRINGS, CRect(10, 10, 210, 190),
                    &parent, 1506);
        list.SetListEditStyle(u"Items", style);
        list.Initialize();
        list.AddString(u"alpha");
        list.AddString(u"beta");
        // Only beta gets a value, so a test can follow that row through a rename or a move and
        // tell it from a row that was built anew.
        list.SetItemData(1, 0xBE7A);
    }
    // The list's own codes (not LBN_SETFOCUS and the like).
    std::vector<UINT> Told() const
    {
        // Keeps the order in which the parent heard the codes. The filter is a plain numeric
        // bound, so a kit code below XTP_LBN_LABELEDITEND would be dropped here without a word.
        std::vector<UINT> codes;
        for (UINT code : parent.Codes(WM_COMMAND))
            if (code >= XTP_LBN_LABELEDITEND)
                codes.push_back(code);
        return codes;
    }
    CString Row(int index)
    {
        CString text;
        list.GetText(index, text);
        return text;
    }
};

class KitEditList : public SceneTest {};

TEST_F(KitEditList, ToolbarSitsAboveTheList)
{
    EditListScene scene;
    CRect listRect, barRect;
    scene.list.GetWindowRect(&listRect);
    scene.list.GetEditGroup().GetWindowRect(&barRect);
    // GetWindowRect gives screen coordinates; both rectangles are brought into the parent's so
    // they can be compared with the one passed to Create.
    scene.parent.ScreenToClient(&listRect);
    scene.parent.ScreenToClient(&barRect);
    // The list was created as (10, 10, 210, 190). The toolbar takes the top 20 pixels of that and
    // the list keeps the rest, so its top moves from 10 to 30 while its bottom stays at 190.
    EXPECT_EQ(barRect, CRect(10, 10, 210, 30));
    EXPECT_EQ(listRect, CRect(10, 30, 210, 190));
    EXPECT_TRUE(scene.list.GetEditGroup().GetNewButton().IsWindowVisible());
    EXPECT_TRUE(scene.list.GetEditGroup().GetUpButton().IsWindowVisible());
    // The style is changed on a live list, and the Up button must go without the list being
    // created again.
    scene.list.SetListEditStyle(u"Items", LBS_XTP_HIDE_UP_DOWN);
    EXPECT_FALSE(scene.list.GetEditGroup().GetUpButton().IsWindowVisible());
    Save(Picture(scene.parent), "editlist");
}

TEST_F(KitEditList, NewRowByTheToolbarCommitsOnEnter)
{
    EditListScene scene;
    CXTPButton& add = scene.list.GetEditGroup().GetNewButton();
    ClickAt(add, 5, 5);
    CXTPItemEdit* edit = scene.list.GetItemEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(scene.list.IsNewItem());
    // Rows 0 and 1 are taken, so the new row is 2. It is already in the list while its text is
    // being typed, which is why GetItemRect can be asked for it below.
    EXPECT_EQ(scene.list.GetEditIndex(), 2);
    // Over the new row, 2 pixels taller at top and bottom.
    CRect row, editRect;
    scene.list.GetItemRect(2, &row);
    edit->GetWindowRect(&editRect);
    scene.list.ScreenToClient(&editRect);
    EXPECT_EQ(editRect.top, row.top - 2);
    EXPECT_EQ(editRect.bottom, row.bottom + 2);
    // No SetFocus comes before this: opening the editor must have given it the focus, or the keys
    // would go elsewhere.
    Type(u"gamma");
    Press(VK_RETURN);
    // Enter ends the edit and the list lets go of its editor, so the pointer taken above must not
    // be used from here on.
    EXPECT_EQ(scene.list.GetItemEdit(), nullptr);
    EXPECT_EQ(scene.list.GetCount(), 3);
    EXPECT_EQ(scene.Row(2), CString(u"gamma"));
    EXPECT_EQ(scene.list.GetCurSel(), 2);
    // A committed new row is told by this one code; XTP_LBN_LABELEDITEND does not come as well.
    EXPECT_EQ(scene.Told(), std::vector<UINT>{XTP_LBN_NEWITEM});
}

TEST_F(KitEditList, EachEndOfAnEditTellsItsCode)
{
    struct Row {
        BOOL newItem;
        const char16_t* typed;  // null: keep the text
        UINT key;
        std::vector<const char16_t*> rows;
        UINT told;
    };
    // Enter commits only when there is something to commit. Keeping "beta" as it was, or leaving a
    // new row empty, is told as a cancel. A cancelled new row is taken out again, so the count
    // goes from 2 to 3 and back to 2.
    const Row rows[] = {
        {FALSE, u"BETA", VK_RETURN, {u"alpha", u"BETA"}, XTP_LBN_LABELEDITEND},
        {FALSE, nullptr, VK_RETURN, {u"alpha", u"beta"}, XTP_LBN_LABELEDITCANCEL},
        {FALSE, u"BETA", VK_ESCAPE, {u"alpha", u"beta"}, XTP_LBN_LABELEDITCANCEL},
        {TRUE, u"", VK_RETURN, {u"alpha", u"beta"}, XTP_LBN_LABELEDITCANCEL},
        {TRUE, u"gamma", VK_ESCAPE, {u"alpha", u"beta"}, XTP_LBN_LABELEDITCANCEL},
    };
    for (const Row& row : rows) {
        EditListScene scene;
        scene.list.SetCurSel(1);
        scene.list.BeginItemEdit(row.newItem);
        ASSERT_NE(scene.list.GetItemEdit(), nullptr);
        if (row.typed != nullptr) {
            // With the whole text selected, typing replaces it; "BETA" would otherwise be added to
            // "beta".
            scene.list.GetItemEdit()->SelectAll();
            Type(row.typed);
        }
        Press(row.key);
        EXPECT_EQ(scene.list.GetItemEdit(), nullptr);
        // The count is asserted before the rows are read one by one. The pointer difference prints
        // the index of the failing table row.
        ASSERT_EQ(scene.list.GetCount(), static_cast<int>(row.rows.size())) << (&row - rows);
        for (size_t i = 0; i < row.rows.size(); ++i)
            EXPECT_EQ(scene.Row(static_cast<int>(i)), CString(row.rows[i])) << (&row - rows);
        EXPECT_EQ(scene.Told(), std::vector<UINT>{row.told}) << (&row - rows);
        // The renamed row kept its data and its place.
        EXPECT_EQ(scene.list.GetItemData(1), 0xBE7Au);
    }
}

TEST_F(KitEditList, LeavingTheEditorCommits)
{
    EditListScene scene;
    scene.list.SetCurSel(0);
    Press(VK_F2);  // the list has no focus yet: nothing
    scene.list.SetFocus();
    Press(VK_F2);
    ASSERT_NE(scene.list.GetItemEdit(), nullptr);
    scene.list.GetItemEdit()->SelectAll();
    Type(u"first");
    // Taking the focus away ends the edit just as Enter does: the text is kept and the owner hears
    // XTP_LBN_LABELEDITEND.
    scene.parent.SetFocus();
    Pump();
    EXPECT_EQ(scene.list.GetItemEdit(), nullptr);
    EXPECT_EQ(scene.Row(0), CString(u"first"));
    EXPECT_EQ(scene.Told(), std::vector<UINT>{XTP_LBN_LABELEDITEND});
}

TEST_F(KitEditList, NoEditorWhenEditingIsOffOrTheOwnerEdits)
{
    EditListScene scene;
    // With editing off, renaming, adding and deleting must all do nothing, although a row is
    // selected.
    scene.list.EnableEdit(FALSE);
    scene.list.SetCurSel(0);
    scene.list.BeginItemEdit(FALSE);
    scene.list.BeginItemEdit(TRUE);
    scene.list.DeleteCurrentItem();
    EXPECT_EQ(scene.list.GetItemEdit(), nullptr);
    EXPECT_EQ(scene.list.GetCount(), 2);
    EXPECT_FALSE(scene.list.GetEditGroup().GetNewButton().IsWindowEnabled());

    // Under this style the list only asks: it sends XTP_LBN_EDITREQUEST and keeps the row's index
    // and text, so that the owner can read them and do the edit itself.
    EditListScene owner(LBS_XTP_NOTIFYEDIT);
    owner.list.SetCurSel(1);
    owner.list.BeginItemEdit(FALSE);
    EXPECT_EQ(owner.list.GetItemEdit(), nullptr);
    EXPECT_EQ(owner.Told(), std::vector<UINT>{XTP_LBN_EDITREQUEST});
    EXPECT_EQ(owner.list.GetEditIndex(), 1);
    EXPECT_EQ(owner.list.GetEditItemText(), CString(u"beta"));
    // No row selected: nothing to edit.
    owner.list.SetCurSel(-1);
    owner.list.BeginItemEdit(FALSE);
    // The one code is still the request made for row 1; the call without a selection added none.
    EXPECT_EQ(owner.Told().size(), 1u);
}

TEST_F(KitEditList, DeleteAndMoveKeepTheData)
{
    EditListScene scene;
    // The order runs alpha, beta, gamma; then beta, alpha, gamma after the move up; then alpha,
    // gamma, beta after the two moves down. Beta's data and the selection go with it each time, so
    // the final delete removes beta.
    scene.list.AddString(u"gamma");
    scene.list.SetCurSel(1);
    scene.list.MoveItemUp();
    EXPECT_EQ(scene.Row(0), CString(u"beta"));
    EXPECT_EQ(scene.list.GetItemData(0), 0xBE7Au);
    EXPECT_EQ(scene.list.GetCurSel(), 0);
    scene.list.MoveItemUp();  // at the top: nothing
    EXPECT_EQ(scene.Row(0), CString(u"beta"));
    scene.list.MoveItemDown();
    scene.list.MoveItemDown();
    EXPECT_EQ(scene.Row(2), CString(u"beta"));
    EXPECT_EQ(scene.list.GetItemData(2), 0xBE7Au);
    scene.list.DeleteCurrentItem();
    EXPECT_EQ(scene.list.GetCount(), 2);
    // The deleted row was the last, so the selection falls back from 2 to the new last row, 1.
    EXPECT_EQ(scene.list.GetCurSel(), 1);
}

// A subclass that takes the end of an edit itself, as an owner's list does.
class OwnListBox : public CXTPEditListBox {
public:
    int ended = 0;
    CString typed;

protected:
    // Stands in for the base's own handling of the end of an edit. The text is copied out before
    // the pointer is cleared, because the editor cannot be reached through the list afterwards.
    void OnOwnEditEnd()
    {
        ++ended;
        typed = m_pItemEdit->m_strWindowText;
        m_pItemEdit = nullptr;
    }
    LUM_DECLARE_MESSAGE_MAP()
};

// The editor's notice reaches the list by its control id. A derived class's map is searched before
// its base's, so this entry takes the notice first.
LUM_BEGIN_MESSAGE_MAP(OwnListBox, CXTPEditListBox)
    LUM_ON_CONTROL(XTP_LBN_LABELEDITEND, XTP_IDC_LBOX_EDIT, OnOwnEditEnd)
LUM_END_MESSAGE_MAP()

TEST_F(KitEditList, SubclassEntryTakesTheEndOfAnEdit)
{
    SceneParent parent;
    OwnListBox list;
    list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_HASSTRINGS, CRect(10, 10, 210, 190), &parent, 1);
    list.Initialize();
    list.AddString(u"id1");
    list.SetCurSel(0);
    list.BeginItemEdit(FALSE);
    list.GetItemEdit()->SelectAll();
    Type(u"id2");
    Press(VK_RETURN);
    EXPECT_EQ(list.ended, 1);
    EXPECT_EQ(list.typed, CString(u"id2"));
    // Looks at everything the parent heard, not only the kit's codes: the entry took the notice,
    // so nothing was passed on to the owner.
    EXPECT_TRUE(parent.heard.empty());
}

TEST_F(KitEditList, ListDestroyedWhileEditingTakesTheEditor)
{
    // Held by pointer so that the scene can be destroyed inside the test, after its list window
    // has already gone.
    auto scene = std::make_unique<EditListScene>();
    scene->list.SetCurSel(0);
    scene->list.BeginItemEdit(FALSE);
    ASSERT_NE(scene->list.GetItemEdit(), nullptr);
    scene->list.DestroyWindow();
    Pump();
    // The Pump before this lets any posted message arrive, so an empty list means that neither an
    // end nor a cancel was told.
    EXPECT_TRUE(scene->Told().empty());
    scene.reset();
}

}  // namespace CXTPEditListBoxTest
