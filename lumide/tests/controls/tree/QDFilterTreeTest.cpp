// The filter tree window: the copy's window and id, the full tree without
// scroll bars while the copy is shown, the selection across a filter, the
// copy's notifications under the full tree's id, the context menu, and
// label edits and clipboard copies from the copy acting on full-tree items.
#include "tests/controls/ControlsHarness.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumdesignmodel/project/CTiObject.h"
#include "lumide/controls/tree/QDFilterTree.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <string>
#include <tuple>
#include <vector>

using namespace wizardharness;

namespace QDFilterTreeTest {

// Control id of the full tree. The filtered copy gets this id plus 1024, so 3101 gives 4125, and
// the tests build the expected ids from this one constant.
constexpr UINT kTreeId = 3101;

// Global because a plain window procedure has no way to reach the fixture. SetUp empties it, so a
// test sees only its own menus.
std::vector<std::tuple<UINT, WPARAM, LPARAM>> g_menus;

// The parent's window procedure from before the fixture subclasses it. A context menu message
// arrives here once the CWnd in front has left it unhandled, and it is answered with 0 instead of
// going on to the default procedure.
LRESULT ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CONTEXTMENU) {
        g_menus.emplace_back(message, wParam, lParam);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The pane's command routing, recorded.
class RecordingParent : public CWnd {
public:
    std::vector<std::pair<UINT, int>> commands;
    // Records first and then routes as usual, so message map handlers still run and the return
    // value is still the base class's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        // For notifications the high word of nCode holds WM_NOTIFY and the low word the
        // notification code. Ordinary commands and their update queries fail this test and are not
        // recorded.
        if (HIWORD(UINT(nCode)) == WM_NOTIFY)
            commands.emplace_back(nID, nCode);
        return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};

// Keeps the item handle beside the text, so a test can tell whether a rename names the full tree's
// item or the copy's.
struct RenamePort : CQDTreeProjectPort {
    std::vector<std::pair<HTREEITEM, std::string>> renamed;
    BOOL CanRenameSelected() override { return TRUE; }
    void OnLabelEdited(HTREEITEM item, const CString& text) override { renamed.emplace_back(item, text.ToUtf8()); }
    void CopyFileItemToService(HTREEITEM, HTREEITEM, int, BOOL) override {}
    void MoveFileIntoService(HTREEITEM, HTREEITEM, const CString&, int) override {}
};

// Project > Main (service) > Form1.xfdl, main.js; Sub (service) > Manage.xfdl
class QDFilterTreeSuite : public WizardTest {
protected:
    // The copy is created while the tree is still empty and before the port is set. Items and port
    // are given to the full tree alone, so what the tests later find in the copy has come through
    // the full tree.
    void SetUp() override
    {
        WizardTest::SetUp();
        g_menus.clear();
        parentWnd = controlsharness::MakeTestWindow(u"QDFilterTreeParent", ParentProc, 300, 300);
        parent.SubclassWindow(parentWnd);
        // Both scroll bar styles are asked for explicitly, so that the filter test can see them
        // taken away and put back. A failed ASSERT here leaves SetUp early, and the test body is
        // then skipped.
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | TVS_HASBUTTONS | TVS_EDITLABELS,
                                CRect(0, 0, 280, 280), &parent, kTreeId));
        ASSERT_TRUE(tree.CreateFilteredCopy(&parent));
        tree.SetProjectPort(&port);
        doc = xmlNewDoc(BAD_CAST "1.0");
        xmlDocSetRootElement(doc, xmlNewNode(nullptr, BAD_CAST "Project"));
        // Nesting comes from the parent handle passed last. The XML nodes all hang directly under
        // the document's root, whatever the depth of their item.
        project = tree.InsertItem("Project", 0, Node("Project"), 0, TVI_ROOT);
        mainService = tree.InsertItem("Main", 2, Node("Service"), 0, project);
        form = tree.InsertItem("Form1.xfdl", 38, Node("FDL"), 0, mainService);
        script = tree.InsertItem("main.js", 47, Node("Script"), 0, mainService);
        sub = tree.InsertItem("Sub", 2, Node("Service"), 0, project);
        manage = tree.InsertItem("Manage.xfdl", 38, Node("FDL"), 0, sub);
    }
    // Items go before the document, since they were given pointers to its nodes. The CWnd lets go
    // of the parent window before that window is destroyed.
    void TearDown() override
    {
        tree.DeleteAllItems();
        tree.DestroyWindow();
        parent.UnsubclassWindow();
        DestroyWindow(parentWnd);
        xmlFreeDoc(doc);
        WizardTest::TearDown();
    }
    // The new node belongs to the document and is released with it by xmlFreeDoc, so callers must
    // not free it.
    _xmlNode* Node(const char* name)
    {
        return xmlNewChild(xmlDocGetRootElement(doc), nullptr, BAD_CAST name, nullptr);
    }
    // Takes the text in lower case: "ma" also finds "Main" and "Manage.xfdl". Marking comes first
    // because the copy shows what was marked, and the pump lets posted messages arrive before a
    // test looks.
    void Filter(const char* lower)
    {
        tree.MarkVisible(lower, project);
        tree.ShowFiltered(true, true);
        Pump();
    }

    HWND parentWnd = nullptr;
    RecordingParent parent;
    CQDFilterTree tree;
    RenamePort port;
    xmlDoc* doc = nullptr;
    HTREEITEM project = nullptr, mainService = nullptr, form = nullptr, script = nullptr, sub = nullptr,
              manage = nullptr;
};

TEST_F(QDFilterTreeSuite, CopyWindowIdStyleAndScrollBarsAcrossAFilter)
{
    CQDTreeCtrl& copy = tree.GetFilteredTree();
    EXPECT_EQ(copy.GetDlgCtrlID(), int(kTreeId + 1024));
    // The copy is a child window of the full tree, yet its notify owner is the tree's parent.
    EXPECT_EQ(copy.GetParent()->GetSafeHwnd(), tree.GetSafeHwnd());
    EXPECT_EQ(copy.m_pMirrorSource, &tree);
    EXPECT_EQ(copy.GetNotifyOwner(), &parent);
    EXPECT_FALSE(tree.IsFilteredVisible());
    EXPECT_EQ(copy.GetStyle() & TVS_EDITLABELS, DWORD(TVS_EDITLABELS));

    // Selected before filtering, on an item that passes, to show that the selection carries over
    // into the copy.
    tree.SelectItem(script, TRUE, TRUE);
    Filter("ma");  // Main, main.js, Sub by Manage.xfdl
    ASSERT_TRUE(tree.IsFilteredVisible());
    EXPECT_EQ(tree.GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u);
    // "Form1.xfdl" does not contain "ma". Its parent Main matches, but a matching parent does not
    // bring its children along.
    EXPECT_EQ(tree.FindFilteredItem(nullptr, form), nullptr);
    // The passing selection stays, read back as the full-tree item.
    EXPECT_EQ(tree.GetCaretItem(), script);
    EXPECT_EQ(tree.GetSelectedItem(), script);
    // Asked directly, the copy also answers with the full tree's handle.
    EXPECT_EQ(copy.GetCaretItem(), script);
    CRect copyRect, fullRect;
    copy.GetWindowRect(&copyRect);
    tree.GetClientRect(&fullRect);
    // One rectangle is in screen and the other in client coordinates, so only their widths can be
    // compared.
    EXPECT_EQ(copyRect.Width(), fullRect.Width());

    // An item without a copy is not selected while the copy is shown.
    tree.SelectItem(form, TRUE, TRUE);
    EXPECT_EQ(tree.GetCaretItem(), script);
    tree.SelectItem(manage, TRUE, TRUE);
    EXPECT_EQ(tree.GetCaretItem(), manage);
    CRect rect;
    // A full-tree handle still yields a rectangle while the copy is shown.
    EXPECT_TRUE(tree.GetItemRect(manage, &rect, TRUE));

    // Leaving the filter restores the scroll bars, hands the copy's selection to the full tree and
    // empties the copy.
    tree.ShowFiltered(false, true);
    Pump();
    EXPECT_FALSE(tree.IsFilteredVisible());
    EXPECT_EQ(tree.GetStyle() & (WS_HSCROLL | WS_VSCROLL), DWORD(WS_HSCROLL | WS_VSCROLL));
    EXPECT_EQ(tree.GetCaretItem(), manage);  // what the copy had selected
    EXPECT_EQ(copy.GetCount(), 0u);
}

TEST_F(QDFilterTreeSuite, ChangesReachTheCopyAndDeletingAllHidesIt)
{
    Filter("ma");
    CQDTreeCtrl& copy = tree.GetFilteredTree();
    // Fetched before the rename, so the check below also shows that the copy's item is updated in
    // place and keeps its handle.
    const HTREEITEM scriptCopy = tree.FindFilteredItem(nullptr, script);
    ASSERT_NE(scriptCopy, nullptr);
    tree.SetItemLabel(script, u"macro.js");
    EXPECT_STREQ(copy.GetItemText(scriptCopy).GetString(), "macro.js");
    EXPECT_STREQ(tree.GetItemText(script).GetString(), "macro.js");
    tree.DeleteItem(script);
    EXPECT_EQ(tree.FindFilteredItem(nullptr, script), nullptr);
    // With no items left the filter ends by itself, without a call to ShowFiltered(false, ...).
    tree.DeleteAllItems();
    EXPECT_FALSE(tree.IsFilteredVisible());
    EXPECT_FALSE(tree.IsFilteredShown());
    EXPECT_EQ(copy.GetCount(), 0u);
}

TEST_F(QDFilterTreeSuite, CopyNotificationsReachTheParentUnderTheFullTreesId)
{
    CQDTreeCtrl& copy = tree.GetFilteredTree();
    // Plays a notification from the copy. It goes to the full tree, the copy's parent window,
    // which passes it on under 3101 instead of 4125.
    NMHDR header{copy.GetSafeHwnd(), UINT_PTR(kTreeId + 1024), UINT(TVN_KEYDOWN)};
    tree.SendMessage(WM_NOTIFY, WPARAM(kTreeId + 1024), reinterpret_cast<LPARAM>(&header));
    NMHDR own{tree.GetSafeHwnd(), UINT_PTR(kTreeId), UINT(TVN_KEYDOWN)};
    parent.SendMessage(WM_NOTIFY, WPARAM(kTreeId), reinterpret_cast<LPARAM>(&own));
    // Packed the way OnCmdMsg receives it: the low 16 bits of the code below, WM_NOTIFY above.
    const int code = int(MAKELONG(UINT(TVN_KEYDOWN), WM_NOTIFY));
    EXPECT_EQ(parent.commands, (std::vector<std::pair<UINT, int>>{{kTreeId, code}, {kTreeId, code}}));

    // A right click: the parent's context menu with the tree's handle.
    SetCursorPos(40, 50);
    NMHDR rclick{tree.GetSafeHwnd(), UINT_PTR(kTreeId), UINT(NM_RCLICK)};
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, WPARAM(kTreeId), reinterpret_cast<LPARAM>(&rclick)), 1);
    POINT cursor;
    // The position is read back, so the expected lParam follows the cursor's actual place.
    GetCursorPos(&cursor);
    EXPECT_EQ(g_menus, (std::vector<std::tuple<UINT, WPARAM, LPARAM>>{
                           {WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree.GetSafeHwnd()), MAKELPARAM(cursor.x, cursor.y)}}));
}

// The tree takes the right press to select the item under the cursor;
// the release still gives the parent its context menu, at the release's
// screen point, with the item selected.
TEST_F(QDFilterTreeSuite, ARightClickByTheMouseSelectsAndAsksTheParentForTheMenu)
{
    // Sub must be open for Manage.xfdl to have a rectangle. Another item is selected first, so
    // that the click has a selection to change.
    tree.Expand(project, TVE_EXPAND);
    tree.Expand(sub, TVE_EXPAND);
    tree.SelectItem(script, TRUE, TRUE);
    Pump();
    CRect text;
    ASSERT_TRUE(tree.GetItemRect(manage, &text, TRUE));
    // Four pixels inside the label's left edge, at half its height.
    POINT at{text.left + 4, (text.top + text.bottom) / 2};
    tree.ClientToScreen(&at);
    ASSERT_TRUE(plat::headless::Click(at.x, at.y, VK_RBUTTON));
    Pump();
    EXPECT_EQ(tree.GetSelectedItem(), manage);
    EXPECT_EQ(g_menus, (std::vector<std::tuple<UINT, WPARAM, LPARAM>>{
                           {WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree.GetSafeHwnd()), MAKELPARAM(at.x, at.y)}}));
}

TEST_F(QDFilterTreeSuite, LabelEditAndCopyFromTheCopyActOnFullTreeItems)
{
    EXPECT_EQ(tree.EditSelectedLabel(1), nullptr);
    EXPECT_EQ(tree.EditSelectedLabel(0), nullptr);  // no caret item
    Filter("manage");
    tree.SelectItem(manage, TRUE, TRUE);
    CQDValidLabelEdit* edit = tree.EditSelectedLabel(0);
    ASSERT_NE(edit, nullptr);
    // The edit box opens inside the copy, where the user sees the label, although the call was
    // made on the full tree.
    EXPECT_EQ(::GetParent(edit->GetSafeHwnd()), tree.GetFilteredTree().GetSafeHwnd());
    edit->SetWindowText(u"Managed.xfdl");
    // Enter is handed straight to PreTranslateMessage, where the edit box takes the key; TRUE
    // means it was consumed.
    MSG msg{edit->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    EXPECT_TRUE(edit->PreTranslateMessage(&msg));
    Pump();
    // The port receives the full tree's handle, so the pane needs no knowledge of the copy.
    EXPECT_EQ(port.renamed, (std::vector<std::pair<HTREEITEM, std::string>>{{manage, "Managed.xfdl"}}));

    // Copy with the copy focused writes the full-tree item's record.
    EXPECT_EQ(tree.GetFilteredTree().CopyItemToClipboard(), 0);
    std::string bytes;
    ASSERT_TRUE(OpenClipboard(nullptr));
    if (HGLOBAL block = static_cast<HGLOBAL>(GetClipboardData(QdsComponentClipboardFormat())))
        plat::CopyGlobalBlock(block, bytes);
    CloseClipboard();
    // The block holds UTF-16, two bytes a character, and may be longer than the record, which is
    // why the text is cut at its first null.
    std::u16string record(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2);
    record.resize(record.find(u'\0'));
    EXPECT_EQ(record, tree.MakeCopyRecordOf(manage));
}

}  // namespace QDFilterTreeTest
