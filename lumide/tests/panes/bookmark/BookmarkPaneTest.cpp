// The "Global Bookmark" pane over a store of its own: the list's columns
// and rows under the project filter, the filter box, a check box setting
// "enable" (2074), Toggle through the active editor and the commands'
// enable states, and F2 starting a rename.
#include "lumide/panes/bookmark/CBarBookmark.h"

#include "lumide/tests/bookmarks/BookmarkFixture.h"
#include "lumide/tests/controls/ControlScenes.h"
#include "lumide/tests/find/FindScene.h"
#include "lumide/tests/views/doubles/ViewsScene.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <memory>

namespace bookmark_pane_test {

using namespace lumide::bookmarks;

class EditorSite : public BookmarkPaneSite {
public:
    bool ActiveEditor(CString& file, CLumcodeedit*& active, CString& type) override
    {
        if (editor == nullptr)
            return false;
        file = u"/p/forms/a.jfdl";
        active = editor;
        type = u"script";
        return true;
    }
    CString ProjectPath() override { return u"/p/app.jprj"; }
    CLumcodeedit* editor = nullptr;
};

class BookmarkPane : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scene.Open(u"BookmarkPane", "lumide-bookmarkpane-"));
        // Two of the open project, one of another; one without a project
        // is never shown.
        store().AddBookmark(u"/p/forms/a.jfdl", 4, u"", u"/p/app.jprj");
        store().AddBookmark(u"/p/forms/a.jfdl", 2, u"script", u"/p/app.jprj");
        store().AddBookmark(u"/q/b.jjs", 7, u"", u"/q/other.jprj");
        store().AddBookmark(u"/r/c.css", 1, u"", u"");
        pane = std::make_unique<CBarBookmark>(fixture.sync, &site, scene.main);
        ASSERT_TRUE(pane->Create(kTemplateId, scene.main));
        pane->MoveWindow(0, 0, 720, 160);
        pane->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        pane->DestroyWindow();
        pane.reset();
        editor.reset();
        scene.Close();
    }
    CQDBookmarkStore& store() { return fixture.store; }
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        CTiCheckListCtrl& list = pane->List();
        for (int row = 0; row < list.GetItemCount(); ++row) {
            std::string text = list.GetCheck(row) ? "[x]" : "[ ]";
            for (int column = 0; column < 4; ++column)
                text += " " + CString(list.GetItemText(row, column)).ToUtf8();
            rows.push_back(text);
        }
        return rows;
    }
    bool Enabled(UINT id)
    {
        struct Probe : CCmdUI {
            void Enable(BOOL on) override { enabled = on != FALSE; }
            bool enabled = false;
        } probe;
        probe.m_nID = id;
        EXPECT_TRUE(pane->HandleCommand(id, CN_UPDATE_COMMAND_UI, &probe));
        return probe.enabled;
    }

    lumide::views::tests::ViewsScene scene;
    bookmark_test::BookmarkFixture fixture;
    EditorSite site;
    std::unique_ptr<CBarBookmark> pane;
    std::unique_ptr<find_test::Editor> editor;
};

TEST_F(BookmarkPane, TheListShowsTheFilteredBookmarksAndTheBoxesSetEnable)
{
    CTiCheckListCtrl& list = pane->List();
    const std::pair<const char*, int> columns[] = {{"Bookmark", 130}, {"File", 300}, {"Line Number", 100}, {"Type", 70}};
    for (int i = 0; i < 4; ++i) {
        char16_t text[32] = {};
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = text;
        column.cchTextMax = 32;
        ASSERT_TRUE(list.GetColumn(i, &column));
        EXPECT_EQ(CString(text).ToUtf8(), columns[i].first);
        EXPECT_EQ(column.cx, columns[i].second);
    }
    CXTPControlComboBox* box = pane->FilterBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetWidth(), kFilterBoxWidth);
    EXPECT_EQ(box->GetDropDownWidth(), kFilterDropDownWidth);
    ASSERT_EQ(box->GetCount(), 4);
    EXPECT_EQ(box->GetLBText(2), CString(u"/p/app.jprj"));
    EXPECT_EQ(box->GetLBText(3), CString(u"/q/other.jprj"));
    // Filter 1 (none stored): the open project's bookmarks only.
    EXPECT_EQ(box->GetCurSel(), 1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"[x] Bookmark0 /p/forms/a.jfdl 4 ", "[x] Bookmark1 /p/forms/a.jfdl 2 script"}));
    pane->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    controlscenes::ExpectShownReference(pane->GetSafeHwnd(), "bookmark/filtered");

    // The list's check change (2074, flag and row) sets "enable".
    pane->SendMessage(WM_CHECKLIST_CHANGED, 0, 1);
    EXPECT_FALSE(CQDBookmarkStore::IsEnabled(store().Rows()[1].element));
    EXPECT_TRUE(Enabled(33209)) << "Enable All while a row is unchecked";
    ASSERT_TRUE(pane->HandleCommand(33209, CN_COMMAND, nullptr));
    EXPECT_TRUE(CQDBookmarkStore::IsEnabled(store().Rows()[1].element));
    EXPECT_FALSE(Enabled(33209));

    // Another entry: that project's bookmarks, the choice stored.
    box->SetCurSel(3);
    NMHDR chosen{pane->ToolBar().GetSafeHwnd(), UINT_PTR(kFilterBoxId), UINT(CBN_XTP_EXECUTE)};
    pane->SendMessage(WM_NOTIFY, kFilterBoxId, LPARAM(&chosen));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"[x] Bookmark2 /q/b.jjs 7 "}));
    EXPECT_EQ(store().GetFilter(), 3);
}

TEST_F(BookmarkPane, ToggleGoesThroughTheActiveEditorAndF2Renames)
{
    // No active editor: Toggle and the in-document commands are disabled.
    EXPECT_FALSE(Enabled(33195));
    EXPECT_FALSE(Enabled(32056));
    EXPECT_FALSE(pane->HandleCommand(12345, CN_COMMAND, nullptr)) << "not a bookmark command";
    editor = std::make_unique<find_test::Editor>();
    editor->editor.SetTextUtf8("one\ntwo\nthree\nfour\nfive\n");
    site.editor = &editor->editor;
    EXPECT_TRUE(Enabled(33195));
    EXPECT_FALSE(Enabled(32056)) << "no marker in the editor yet";
    editor->editor.GotoLine(4);
    ASSERT_TRUE(pane->HandleCommand(33195, CN_COMMAND, nullptr));
    EXPECT_TRUE(editor->editor.HasBookmark(4));
    ASSERT_EQ(Rows().size(), 3u);
    // The first free name counting from the two rows shown.
    EXPECT_EQ(Rows()[2], "[x] Bookmark4 /p/forms/a.jfdl 5 script");
    // Next in the document comes round to the marker.
    EXPECT_TRUE(Enabled(32056));
    editor->editor.GotoLine(0);
    ASSERT_TRUE(pane->HandleCommand(32056, CN_COMMAND, nullptr));
    EXPECT_EQ(editor->editor.GetCaretLine(), 4);
    // Toggled again on the line: gone from the editor, the store and the list.
    ASSERT_TRUE(pane->HandleCommand(33195, CN_COMMAND, nullptr));
    EXPECT_FALSE(editor->editor.HasBookmark(4));
    EXPECT_EQ(Rows().size(), 2u);

    // F2 in the list with one row selected starts editing its name; the
    // edit's end renames the bookmark.
    CTiCheckListCtrl& list = pane->List();
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    MSG f2{list.GetSafeHwnd(), WM_KEYDOWN, VK_F2, 0, 0, {}};
    EXPECT_TRUE(pane->PreTranslateMessage(&f2));
    char16_t name[] = u"entry start";
    NMLVDISPINFOW info{};
    info.hdr = {list.GetSafeHwnd(), UINT_PTR(kListId), UINT(LVN_ENDLABELEDIT)};
    info.item.iItem = 0;
    info.item.pszText = name;
    pane->SendMessage(WM_NOTIFY, kListId, LPARAM(&info));
    EXPECT_EQ(CQDBookmarkStore::IdOf(store().Rows()[0].element), CString(u"entry start"));
    EXPECT_EQ(CString(list.GetItemText(0, 0)), CString(u"entry start"));
}

}  // namespace bookmark_pane_test
