// The contents editors' item list headless inside a dialog, a page tab
// control and a page: New and an edit with no row asking the dialog for an
// item, the identifier checks of typed names with their boxes, the codes
// the page hears, renamed rows keeping their data and place, the owner-edit
// style, editing switched off and the toolbar's icon sizes.
#include "lumide/contents/ui/LumcodeeditListBox.h"

#include "tests/TiBoxAnswer.h"
#include "tests/wizards/base/WizardHarness.h"

#include "platform/window/Headless.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace item_list_test {

// A window that logs the messages the list sends it.
class Recorder : public CWnd {
public:
    // Without a parent the window is a popup, otherwise a child. The parent must already have its
    // handle when the child is built.
    Recorder(CWnd* parent, int x, int y, int cx, int cy)
    {
        CreateEx(0, nullptr, u"Scene", (parent ? WS_CHILD : WS_POPUP) | WS_VISIBLE, x, y, cx, cy,
                 parent ? parent->GetSafeHwnd() : nullptr, nullptr);
    }
    ~Recorder() override
    {
        // Windows destroys children together with their parent, so the handle may be gone before
        // the object is.
        if (m_hWnd != nullptr)
            DestroyWindow();
    }
    std::vector<std::string> heard;

protected:
    // Two kinds are logged, both as decimal text: notification codes in the high word of
    // WM_COMMAND from XTP_LBN_LABELEDITEND upwards, which leaves out plain ones such as selection
    // changes, and the list's own message range.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && HIWORD(wParam) >= XTP_LBN_LABELEDITEND)
            heard.push_back(std::to_string(HIWORD(wParam)));
        else if (message >= kItemListAddItem && message <= kItemListRenamed)
            heard.push_back(std::to_string(message));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// The kit's own new-row typing path, which New never takes here.
class TestList : public CLumcodeeditListBox {
public:
    // The qualified call passes by the list's own BeginItemEdit, which would ask the dialog and
    // open no editor.
    void TypeNewRow() { CXTPEditListBox::BeginItemEdit(TRUE); }
};

// Declared from the outside in, since each window needs its parent's handle. The list sits in
// page, three levels below dialog, so a test can tell what goes to the direct parent from what
// goes to the outermost window.
struct Scene {
    Recorder dialog{nullptr, 20, 20, 400, 300};
    Recorder tabs{&dialog, 0, 0, 380, 280};
    Recorder page{&tabs, 0, 0, 360, 260};
    TestList list;
    explicit Scene(DWORD style = 32)
    {
        // The window has to exist before strings can be added. LBS_HASSTRINGS makes the box keep
        // the texts that Rows() reads back, and LBS_NOTIFY makes it report to its parent.
        list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY | LBS_HASSTRINGS, CRect(0, 0, 150, 200), &page, 1506);
        list.SetListEditStyle(u" Splitter Item", style);
        list.Initialize(true);
        list.AddString(u"item00");
        list.AddString(u"item01");
        // Row 1 is the one the tests rename; its data must still be there afterwards.
        list.SetItemData(1, 0xBE7A);
    }
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int i = 0; i < list.GetCount(); ++i) {
            CString text;
            list.GetText(i, text);
            rows.push_back(text.ToUtf8());
        }
        return rows;
    }
    // Types into the open editor and presses Enter, each box answered OK.
    void Commit(const char16_t* typed, int boxes)
    {
        // A fatal assertion leaves this helper and not the test, so the caller's own checks still
        // run.
        ASSERT_NE(list.GetItemEdit(), nullptr);
        // The typed text replaces the old name. For an empty name there is nothing to type, so
        // Delete clears the selection.
        list.GetItemEdit()->SelectAll();
        if (*typed)
            plat::headless::Characters(typed);
        else
            plat::headless::KeyDown(VK_DELETE), plat::headless::KeyUp(VK_DELETE);
        wizardharness::Pump();
        // Queued before Enter, because the boxes open while that key is handled. The count must
        // match the boxes expected: for "1a" it is one.
        for (int i = 0; i < boxes; ++i)
            TiBoxAnswer::AnswerBox(u"OK");
        plat::headless::KeyDown(VK_RETURN);
        plat::headless::KeyUp(VK_RETURN);
        wizardharness::Pump();
    }
};

// Joins caption and text, as in "Warning: ID is empty", so one comparison covers both.
std::vector<std::string> Boxes()
{
    std::vector<std::string> shown;
    for (const auto& box : TiBoxAnswer::BoxesShown())
        shown.push_back(CString(box.caption.c_str()).ToUtf8() + ": " + CString(box.text.c_str()).ToUtf8());
    return shown;
}

using ItemList = wizardharness::WizardTest;

TEST_F(ItemList, NewAndAnEditWithoutARowAskTheDialog)
{
    Scene scene;
    scene.list.BeginItemEdit(TRUE);
    // With no row selected, an edit of an existing row turns into the same request as New.
    scene.list.SetCurSel(-1);
    scene.list.BeginItemEdit(FALSE);
    EXPECT_EQ(scene.list.GetItemEdit(), nullptr);
    // Both requests reach the outermost window and none stops at the page. The list adds nothing
    // itself, so the count stays 2.
    EXPECT_EQ(scene.dialog.heard, (std::vector<std::string>{"8024", "8024"}));
    EXPECT_TRUE(scene.page.heard.empty());
    EXPECT_EQ(scene.list.GetCount(), 2);
}

TEST_F(ItemList, TypedNamesAreCheckedBeforeTheListTakesThem)
{
    // A refused name sends 10032 and leaves the rows alone, an added one sends 10033, and a rename
    // sends 10031 followed by 8026. The comparison heeds case: "Item00" is accepted beside
    // "item00". "1a" starts with a digit and "a.b" holds a dot, so neither passes as an
    // identifier. An empty name gets a different text for a new row than for an existing one.
    const struct {
        bool newRow;
        const char16_t* typed;
        std::vector<std::string> boxes;  // "": the identifier check's own message
        std::vector<std::string> rows;
        std::vector<std::string> heard;
    } rows[] = {
        {true, u"", {"Warning: ID is empty. Enter ID."}, {"item00", "item01"}, {"10032"}},
        {true, u"1a", {""}, {"item00", "item01"}, {"10032"}},
        {true, u"a.b", {""}, {"item00", "item01"}, {"10032"}},
        {true, u"item00", {"Error: ID 'item00' is already exist."}, {"item00", "item01"}, {"10032"}},
        {true, u"Item00", {}, {"item00", "item01", "Item00"}, {"10033"}},
        {false, u"item00", {"Error: ID 'item00' is already exist."}, {"item00", "item01"}, {"10032"}},
        {false, u"", {"Warning: ID is empty"}, {"item00", "item01"}, {"10032"}},
        {false, u"wide", {}, {"item00", "wide"}, {"10031", "8026"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(CString(row.typed).ToUtf8() + (row.newRow ? " new" : " existing"));
        // The box log outlives a scene, so it is emptied for each case. The scene itself is new,
        // with fresh rows and logs.
        TiBoxAnswer::ResetBoxes();
        Scene scene;
        scene.list.SetCurSel(1);
        if (row.newRow)
            scene.list.TypeNewRow();
        else
            scene.list.BeginItemEdit(FALSE);
        scene.Commit(row.typed, int(row.boxes.size()));
        EXPECT_EQ(scene.list.GetItemEdit(), nullptr);
        EXPECT_EQ(scene.Rows(), row.rows);
        EXPECT_EQ(scene.page.heard, row.heard);
        const std::vector<std::string> shown = Boxes();
        // Fatal, because the loop below uses one index for both vectors.
        ASSERT_EQ(shown.size(), row.boxes.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            if (row.boxes[i].empty())
                EXPECT_EQ(shown[i].rfind("Error: ", 0), 0u) << shown[i];
            else
                EXPECT_EQ(shown[i], row.boxes[i]);
        }
        // Taking the first code is allowed because each case in the table expects at least one.
        // After the rename, row 1 has its new name and its old data.
        if (row.heard.front() == "10031")
            EXPECT_EQ(scene.list.GetItemData(1), DWORD_PTR(0xBE7A));
    }
}

TEST_F(ItemList, AnEditEndedUnchangedSendsNothing)
{
    TiBoxAnswer::ResetBoxes();
    Scene scene;
    scene.list.SetCurSel(1);
    scene.list.BeginItemEdit(FALSE);
    ASSERT_NE(scene.list.GetItemEdit(), nullptr);
    // Enter on the untouched text. The name is in the list already, so a duplicate check would
    // have raised a box here.
    plat::headless::KeyDown(VK_RETURN);
    plat::headless::KeyUp(VK_RETURN);
    wizardharness::Pump();
    EXPECT_TRUE(scene.page.heard.empty());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(scene.list.GetCurSel(), 1);
}

TEST_F(ItemList, OwnerEditStyleAndEditingOff)
{
    // With this style the list opens no editor: it sends the page one code and leaves the editing
    // to it.
    Scene owner(32 | LBS_XTP_NOTIFYEDIT);
    owner.list.SetCurSel(0);
    owner.list.BeginItemEdit(FALSE);
    EXPECT_EQ(owner.list.GetItemEdit(), nullptr);
    EXPECT_EQ(owner.page.heard, (std::vector<std::string>{"10051"}));

    Scene off;
    // With editing off, New no longer reaches the dialog and deleting no longer reaches the page.
    off.list.EnableEdit(FALSE);
    off.list.SetCurSel(0);
    off.list.BeginItemEdit(TRUE);
    off.list.DeleteCurrentItem();
    EXPECT_TRUE(off.dialog.heard.empty());
    EXPECT_TRUE(off.page.heard.empty());

    Scene on;
    on.list.SetCurSel(0);
    on.list.DeleteCurrentItem();
    // Unlike New, a delete request goes to the direct parent.
    EXPECT_EQ(on.page.heard, (std::vector<std::string>{"8025"}));
    EXPECT_EQ(on.list.GetCount(), 2);  // the page deletes the row
}

TEST_F(ItemList, TheToolbarShowsTheTwoIcons)
{
    Scene scene;
    // Fatal, since the icon size below is read through this handle.
    ASSERT_NE(scene.list.m_imageList.GetSafeHandle(), nullptr);
    EXPECT_EQ(scene.list.m_imageList.GetImageCount(), 2);
    int cx = 0, cy = 0;
    ASSERT_TRUE(ImageList_GetIconSize(scene.list.m_imageList.GetSafeHandle(), &cx, &cy));
    EXPECT_EQ(cx, 14);
    EXPECT_EQ(cy, 12);
}

}  // namespace item_list_test
