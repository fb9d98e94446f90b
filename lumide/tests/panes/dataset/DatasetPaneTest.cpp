// The dataset pane over a recording editor in the headless views scene:
// which dataset a selection shows, the page changes, the project's close,
// the read-only bit, the keys it takes and leaves, and the context menu.
#include "lumide/panes/dataset/CBarDataset.h"

#include "lumide/tests/views/doubles/ViewsScene.h"

#include "lumdesignmodel/project/CTiObject.h"
#include "platform/window/Headless.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace DatasetPaneTest_ns {

using namespace lumide::datasetpane;

// Its calls as text; two child windows stand for the rows list and the
// XML source editor, the window itself for the columns list.
class RecordingEditor : public DatasetEditor {
public:
    std::vector<std::string>& calls;
    explicit RecordingEditor(std::vector<std::string>& log) : calls(log) {}
    BOOL CreateEditor(CWnd* parent, int id) override
    {
        if (!window.CreateEx(0, nullptr, u"editor", WS_CHILD, CRect(0, 0, 10, 10), parent, UINT(id)))
            return FALSE;
        return rows.CreateEx(0, nullptr, u"rows", WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), &window, 1) &&
               source.CreateEx(0, nullptr, u"source", WS_CHILD | WS_VISIBLE, CRect(5, 5, 9, 9), &window, 2);
    }
    CWnd* Window() override { return &window; }
    int AttachObject(CTiObject* item, int save) override
    {
        calls.push_back("attach " + std::to_string(save));
        target = item;
        return item != nullptr;
    }
    CTiObject* GetTargetObject() override { return target; }
    void EnableControls(int enable) override { calls.push_back("enable " + std::to_string(enable)); }
    void ClearContents(int save) override
    {
        calls.push_back("clear " + std::to_string(save));
        target = nullptr;
    }
    void SetReadOnly(int readOnly) override { calls.push_back("readonly " + std::to_string(readOnly)); }
    void SetModeFlag(int home) override { calls.push_back("mode " + std::to_string(home)); }
    int PartOf(HWND hwnd) override
    {
        if (hwnd == rows.GetSafeHwnd())
            return kRows;
        if (hwnd == window.GetSafeHwnd())
            return kColumns;
        return kOtherWindow;
    }
    bool IsSourceEditor(HWND hwnd) override { return hwnd == source.GetSafeHwnd(); }
    void CopyInFocusedPart() override { calls.push_back("copy"); }
    void CutInFocusedPart() override { calls.push_back("cut"); }
    void PasteInFocusedPart() override { calls.push_back("paste"); }
    void DeleteIn(CWnd*) override { calls.push_back("delete"); }
    void SetSelectedCellsUndefined() override { calls.push_back("null"); }
    void SetSelectedCellsEmpty() override { calls.push_back("empty"); }
    void SelectAllIn(HWND) override { calls.push_back("select all"); }
    void ResetAndRefresh() override {}
    int ApplyXmlSource(int flags) override
    {
        applied.push_back(flags);
        return applyAnswer;
    }
    BOOL EditorPreTranslate(MSG*) override { return FALSE; }

    CWnd window, rows, source;
    CTiObject* target = nullptr;
    std::vector<int> applied;
    int applyAnswer = 1;
};

class RecordingSite : public DatasetPaneSite {
public:
    std::vector<std::string> calls;
    RecordingEditor* editor = nullptr;
    CWnd* formView = nullptr;
    int page = 0;
    CTiObjectList selection;
    std::vector<std::vector<UINT>> menus;
    UINT pick = 0;

    std::unique_ptr<DatasetEditor> MakeEditor() override
    {
        auto made = std::make_unique<RecordingEditor>(calls);
        editor = made.get();
        return made;
    }
    CTiObjectList* DesignSelection(CWnd* view) override { return view == formView ? &selection : nullptr; }
    int DesignPage(CWnd* view) override { return view == formView ? page : -1; }
    UINT TrackPopup(HMENU menu, POINT, CWnd*) override
    {
        std::vector<UINT> ids;
        for (int i = 0; i < ::GetMenuItemCount(menu); ++i)
            ids.push_back(::GetMenuItemID(menu, i));
        menus.push_back(ids);
        return pick;
    }
};

class DatasetPane : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scene.Open(u"DatasetPane", "lumide-datasetpane-"));
        pane = std::make_unique<CBarDataset>(&site, scene.main);
        ASSERT_TRUE(pane->Create(scene.main));
        pane->MoveWindow(0, 0, 300, 200);
        pane->ShowWindow(SW_SHOW);
        ASSERT_NE(site.editor, nullptr);
        formView.CreateEx(0, nullptr, u"form", WS_CHILD, CRect(0, 0, 1, 1), scene.main, 9);
        site.formView = &formView;
    }
    void TearDown() override
    {
        if (formView.GetSafeHwnd())
            formView.DestroyWindow();
        if (pane && pane->GetSafeHwnd())
            pane->DestroyWindow();
        pane.reset();
        scene.Close();
    }
    std::string Calls()
    {
        std::string text;
        for (const std::string& call : site.calls)
            text += call + ";";
        site.calls.clear();
        return text;
    }
    // The injected keys reach the key state.
    static void Pump()
    {
        MSG message{};
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            (void)::TranslateMessage(&message);
            (void)::DispatchMessageW(&message);
        }
    }
    LRESULT Select(CTiObjectList& list)
    {
        return pane->SendMessage(kObjectSelection, reinterpret_cast<WPARAM>(&list), kSelectionKind);
    }

    lumide::views::tests::ViewsScene scene;
    RecordingSite site;
    std::unique_ptr<CBarDataset> pane;
    CWnd formView;
    CTiObject first, second;
};

TEST_F(DatasetPane, OneSelectedObjectIsShownTwoLeaveItAndTheSourcePageDisables)
{
    // Opened empty and disabled, the editor over the whole pane as child 447.
    EXPECT_EQ(Calls(), "mode 0;enable 0;clear 1;");
    EXPECT_EQ(site.editor->window.GetDlgCtrlID(), kEditorId);
    CRect shown;
    site.editor->window.GetClientRect(&shown);
    EXPECT_EQ(shown.Size(), CSize(300, 200));
    EXPECT_FALSE(pane->IsShowing());

    CTiObjectList one;
    one.Add(&first);
    EXPECT_EQ(Select(one), 0);
    EXPECT_EQ(Calls(), "attach 1;enable 1;");
    EXPECT_TRUE(pane->IsShowing());
    EXPECT_EQ(Select(one), 0);
    EXPECT_EQ(Calls(), "") << "the one already shown";
    CTiObjectList two;
    two.Add(&first);
    two.Add(&second);
    EXPECT_EQ(Select(two), -1);
    CTiObjectList none;
    EXPECT_EQ(Select(none), -1);
    EXPECT_EQ(Calls(), "");
    EXPECT_EQ(site.editor->target, &first);

    // The source page disables and empties; the design page shows the
    // form's selection again.
    site.selection.Add(&first);
    pane->SendMessage(kFormPageChanged, reinterpret_cast<WPARAM>(&formView), kSourcePage);
    EXPECT_EQ(Calls(), "enable 0;clear 1;");
    EXPECT_FALSE(pane->IsShowing());
    pane->SendMessage(kFormPageChanged, reinterpret_cast<WPARAM>(&formView), 0);
    EXPECT_EQ(Calls(), "attach 1;enable 1;");
    EXPECT_EQ(site.editor->target, &first);
    EXPECT_EQ(pane->PagesHeard(), (std::vector<int>{kSourcePage, 0}));
    EXPECT_EQ(pane->LastView(), &formView);
    EXPECT_EQ(pane->SendMessage(kFormPageChanged, 0, 0), -1) << "no view";

    // Another view active: disabled; the form view again: its selection.
    pane->OnViewActivated(nullptr);
    EXPECT_EQ(Calls(), "enable 0;clear 1;");
    pane->OnViewActivated(&formView);
    EXPECT_EQ(Calls(), "attach 1;enable 1;enable 1;");
    site.page = kSourcePage;
    pane->OnViewActivated(&formView);
    EXPECT_EQ(Calls(), "enable 0;clear 1;");

    // Read-only follows bit 0x100; the project's close empties.
    pane->SetStatusBit100(1);
    EXPECT_EQ(Calls(), "readonly 1;");
    ASSERT_EQ(Select(one), 0);
    Calls();
    pane->Clear();
    EXPECT_EQ(Calls(), "clear 0;enable 0;clear 1;");
    EXPECT_FALSE(pane->IsShowing());
}

TEST_F(DatasetPane, KeysAndTheContextMenuGoToTheEditorsLists)
{
    Calls();
    auto key = [&](HWND to, UINT vk) {
        MSG message{to, WM_KEYDOWN, vk, 0, 0, {0, 0}};
        return pane->PreTranslateMessage(&message);
    };
    // Ctrl+A selects all rows of a list, not in the XML source editor.
    ASSERT_TRUE(plat::headless::KeyDown(VK_CONTROL));
    Pump();
    EXPECT_TRUE(key(site.editor->rows.GetSafeHwnd(), 'A'));
    EXPECT_EQ(Calls(), "select all;");
    (void)key(site.editor->source.GetSafeHwnd(), 'A');
    EXPECT_EQ(Calls(), "") << "Ctrl+A in the source editor is left to it";
    ASSERT_TRUE(plat::headless::KeyUp(VK_CONTROL));
    Pump();
    // Delete: the list's selection; in the source editor the editor's own.
    EXPECT_TRUE(key(site.editor->rows.GetSafeHwnd(), VK_DELETE));
    EXPECT_EQ(Calls(), "delete;");
    (void)key(site.editor->source.GetSafeHwnd(), VK_DELETE);
    EXPECT_EQ(Calls(), "");
    // Enter and Escape never close the pane.
    EXPECT_TRUE(key(site.editor->rows.GetSafeHwnd(), VK_RETURN));
    EXPECT_TRUE(key(site.editor->rows.GetSafeHwnd(), VK_ESCAPE));

    // The menu: Set Null and Set Empty only while the rows list has the
    // focus; none outside the lists.
    const std::vector<UINT> clipboard{kCmdCut, kCmdCopy, kCmdPaste, kCmdDelete};
    site.editor->window.SetFocus();
    site.pick = kCmdCopy;
    EXPECT_TRUE(pane->ShowContextMenu(site.editor->window.GetSafeHwnd(), {-1, -1}));
    site.editor->rows.SetFocus();
    site.pick = kCmdSetNull;
    EXPECT_TRUE(pane->ShowContextMenu(site.editor->rows.GetSafeHwnd(), {10, 10}));
    site.pick = kCmdSetEmpty;
    EXPECT_TRUE(pane->ShowContextMenu(site.editor->rows.GetSafeHwnd(), {10, 10}));
    EXPECT_FALSE(pane->ShowContextMenu(site.editor->source.GetSafeHwnd(), {10, 10}));
    ASSERT_EQ(site.menus.size(), 3u);
    EXPECT_EQ(site.menus[0], clipboard);
    EXPECT_EQ(site.menus[1], (std::vector<UINT>{kCmdCut, kCmdCopy, kCmdPaste, kCmdDelete, 0, 34680, 34681}));
    EXPECT_EQ(Calls(), "copy;null;empty;");

    // The clipboard commands routed to the pane.
    for (UINT id : {kCmdCut, kCmdPaste})
        EXPECT_TRUE(pane->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(Calls(), "cut;paste;");
}

// Closing the pane applies the editor's source with the recovery offer;
// a source that must stay keeps the pane open.
TEST_F(DatasetPane, ClosingAppliesTheEditorsSourceAndARefusalKeepsThePane)
{
    site.editor->applyAnswer = 0;
    EXPECT_FALSE(pane->CanClosePane());
    site.editor->applyAnswer = 1;
    EXPECT_TRUE(pane->CanClosePane());
    EXPECT_EQ(site.editor->applied, (std::vector<int>{0x200, 0x200}));
    EXPECT_TRUE(CBarDataset().ApplyXmlSource(0x200)) << "no editor";
}

}  // namespace DatasetPaneTest_ns
