// The project pane's frame and window side: the toolbar over the model's
// tree, the keys, the private messages and notifications, the commands
// of its own and their routing, and the enable tests, each a table over
// the operations' small project.
#include "tests/project/pane/PaneScene.h"

#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiServiceItem.h"
#include "lumide/project/model/ports/ServicePrompts.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/WinUser.h"
#include "tests/controls/ControlsHarness.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <string>
#include <vector>

using namespace lumide::project;

namespace PaneFrameTest {

// An enable test's answer.
struct ProbeCmdUI : CCmdUI {
    // Keeps the answer where the test can read it. The override replaces the base's Enable, so
    // whatever the base would have done with the answer must be repeated here where it matters.
    void Enable(BOOL on) override
    {
        enabled = on != FALSE;
        // MFC's DoUpdate looks at this flag after the update handler has run. Left unset, it would
        // take the command as unanswered and call Enable itself, by whether a command handler
        // exists, and so overwrite the answer just recorded.
        m_bEnableChanged = TRUE;
    }
    // Starts as false, so a command whose enable test never calls Enable reads as disabled.
    bool enabled = false;
};

// A window that records the commands sent to it (an object-list view).
std::vector<WPARAM> g_viewCommands;
// A window procedure is a plain function without an object, so the commands go to a
// namespace-level list. That list outlives a test, and whoever compares it must clear it first.
// The whole wParam is kept, not just its low word, so a notification code in the high word would
// show up as a different value.
LRESULT ViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND)
        g_viewCommands.push_back(wParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The service dialogs, cancelled, each request recorded.
struct CancellingPrompts : ServicePrompts {
    // Returning false is the cancel: the caller gets no filter text, and the request is still
    // recorded.
    bool EnterFilter(std::string&) override
    {
        asked.push_back("filter");
        return false;
    }
    // The text comes in holding what the dialog would offer at first, and that is what gets
    // recorded: a call with "name" leaves "display name" in the list. The text itself is left
    // unchanged.
    bool ChooseDisplayText(_xmlNode*, std::string& text) override
    {
        asked.push_back("display " + text);
        return false;
    }
    std::vector<std::string> asked;
};

// Adds to the shared scene the two things the tables below vary: what a command's enable test
// answers, and which file counts as open in a view.
class PaneFrameSuite : public pane_scene::PaneScene {
protected:
    // Runs the command's enable test through the pane's own routing, with a new probe for each
    // question so that no earlier answer carries over. The TRUE asks for the command to be
    // disabled when nothing handles it.
    bool Enabled(UINT id)
    {
        ProbeCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(pane.get(), TRUE);
        return ui.enabled;
    }
    // The file shown in a view, as the host and the model's frame see it.
    void OpenInView(const std::string& name)
    {
        // The two sides know the file differently: the host by its bare name, the frame by its
        // full path under the Base folder. "f.jfdl" therefore becomes folder + "/Base/f.jfdl" for
        // the frame. Both must change together, or the pane and the model would disagree on
        // whether the form is open. An empty name closes the file on both sides.
        host.openFile = name;
        frame.openFiles.clear();
        if (!name.empty())
            frame.openFiles.push_back(folder + "/Base/" + name);
    }
};

TEST_F(PaneFrameSuite, ToolbarLiesOverTheModelsTreeWindow)
{
    // The window's tree is cast to the model's base type before the addresses are compared, since
    // a base part may lie at another address than the whole object. Equality means that model and
    // pane work on one tree, not on two kept in step.
    EXPECT_EQ(&Model().GetTree(), static_cast<CQDFilterTreeModel*>(&pane->GetTree()));
    EXPECT_EQ(pane->GetTree().GetDlgCtrlID(), kProjectTreeId);
    CXTPToolBar& bar = pane->GetExplorerToolBar();
    ASSERT_TRUE(bar.GetSafeHwnd());
    EXPECT_EQ(bar.GetDlgCtrlID(), static_cast<int>(kExplorerToolBarId));
    CRect barRect, treeRect, client;
    bar.GetWindowRect(&barRect);
    pane->GetTree().GetWindowRect(&treeRect);
    pane->GetClientRect(&client);
    EXPECT_EQ(barRect.Width(), client.Width());
    EXPECT_GT(barRect.Height(), 0);
    // Window rectangles are in screen points while the client rectangle starts at 0, so edges are
    // compared only between the two windows, and the client area lends its size alone. Together
    // the two checks say that the tree starts where the bar ends and fills the rest, without gap
    // or overlap.
    EXPECT_EQ(treeRect.top, barRect.bottom);
    EXPECT_EQ(treeRect.Height(), client.Height() - barRect.Height());
    EXPECT_FALSE(pane->GetTree().GetStyle() & WS_BORDER);
    // A tree view refuses label edits without this style, and the F2 key depends on them.
    EXPECT_TRUE(pane->GetTree().GetStyle() & TVS_EDITLABELS);
    // The project opened into the window's tree.
    EXPECT_NE(FindItem(38, "f"), nullptr);
    pane->GetTree().SetFocus();
    EXPECT_TRUE(pane->HasFocus());
    // Focus goes to the pane's parent, which must not count as the pane having it.
    holder.SetFocus();
    EXPECT_FALSE(pane->HasFocus());
}

TEST_F(PaneFrameSuite, KeysOfThePane)
{
    HTREEITEM form = FindItem(38, "f");
    HTREEITEM style = pane->GetTree().GetChildItem(form, 34, "", 1);
    // The style is taken from below the form, not from the service, because the delete row is
    // about a style that belongs to a form open in a view.
    HTREEITEM service = FindItem(2, "Base");
    ASSERT_TRUE(form && style && service);
    // One key press: what is selected, where the focus is and what is open beforehand, then
    // whether the pane must consume the key and exactly which calls the host must see.
    struct Row {
        const char* name;
        UINT key;
        HTREEITEM select;
        bool findFocused;
        const char* openFile;
        bool consumed;
        std::vector<std::string> calls;
    } rows[] = {
        {"tab to the find box", VK_TAB, form, false, "", true, {"focus find box"}},
        {"escape to the view", VK_ESCAPE, form, false, "", true, {"activate view"}},
        {"delete a style of an open form", VK_DELETE, style, false, "f.jfdl", false, {}},
        {"F2 on a service", VK_F2, service, false, "", true, {}},
        {"F2 on an open form", VK_F2, form, false, "f.jfdl", true, {}},
        {"other keys", 'A', form, false, "", true, {"accelerator 65"}},
    };
    for (const Row& row : rows) {
        // Cleared before the selection is made, so the lists also prove that selecting an item
        // calls nothing on the host by itself. The letter row shows the form of an entry: 'A' has
        // the code 65 and arrives as "accelerator 65".
        host.calls.clear();
        host.findFocused = row.findFocused;
        OpenInView(row.openFile);
        Select(row.select);
        pane->GetTree().SetFocus();
        EXPECT_EQ(Key(row.key), row.consumed) << row.name;
        EXPECT_EQ(host.calls, row.calls) << row.name;
        // Holds for the F2 rows too: on a service and on an open form the key is consumed, yet no
        // label edit may start.
        EXPECT_EQ(pane->GetTree().GetEditControl(), nullptr) << row.name;
    }
    // F2 on a closed form edits its label.
    OpenInView("");
    // The same item and key as in the open form's row. Only the open file differs, so it is what
    // decides whether the label can be edited.
    Select(form);
    pane->GetTree().SetFocus();
    EXPECT_TRUE(Key(VK_F2));
    EXPECT_NE(pane->GetTree().GetEditControl(), nullptr);
}

// Only keyboard messages reach the main frame's accelerators: a paint or
// a click taken there would never reach its window (a pane left
// unpainted, its loop spinning on WM_PAINT).
TEST_F(PaneFrameSuite, OnlyKeysReachTheAccelerators)
{
    for (UINT message : {WM_PAINT, WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_TIMER}) {
        host.calls.clear();
        MSG msg{};
        // The message is addressed to the tree, a window inside the pane, as the message loop
        // would hand it over. A result of FALSE lets the loop go on to dispatch it.
        msg.hwnd = pane->GetTree().GetSafeHwnd();
        msg.message = message;
        EXPECT_FALSE(pane->PreTranslateMessage(&msg)) << message;
        EXPECT_TRUE(host.calls.empty()) << message;
    }
}

TEST_F(PaneFrameSuite, EnterInTheFindBoxAndF3FindTheNextItem)
{
    HTREEITEM project = pane->GetTree().GetRootItem();
    Select(project);
    host.findText = "form";
    // The find box belongs to the host, so its focus is told to the pane by this flag, while the
    // real focus is put on the holder. The tree having the focus afterwards can then only be the
    // search's doing.
    host.findFocused = true;
    holder.SetFocus();
    EXPECT_TRUE(Key(VK_RETURN));
    // The search starts from the selected root and matches inside the text: "form" finds
    // "Base::form.css".
    EXPECT_EQ(pane->GetTree().GetItemText(pane->GetTree().GetSelectedItem()), Cy_XString("Base::form.css"));
    EXPECT_EQ(GetFocus(), pane->GetTree().GetSafeHwnd());
    // F3 finds again without moving the focus.
    HTREEITEM first = pane->GetTree().GetSelectedItem();
    // Moved off the tree again, since the Enter above left it there and an F3 that took the focus
    // would otherwise go unnoticed.
    holder.SetFocus();
    EXPECT_TRUE(Key(VK_F3));
    EXPECT_NE(pane->GetTree().GetSelectedItem(), first);
    EXPECT_EQ(GetFocus(), holder.GetSafeHwnd());
    // An empty box moves nothing.
    host.findText.clear();
    HTREEITEM now = pane->GetTree().GetSelectedItem();
    // The key is still consumed with nothing to find; it just leaves the selection as it was.
    EXPECT_TRUE(Key(VK_F3));
    EXPECT_EQ(pane->GetTree().GetSelectedItem(), now);
}

TEST_F(PaneFrameSuite, PrivateMessagesAndTreeNotifications)
{
    HTREEITEM form = FindItem(38, "f");
    ASSERT_TRUE(form);
    Select(form);
    // A message with its parameters and the host calls it must cause, in order. For the read-only
    // message lParam is the state passed on: 1 gives "read-only 1" and 0 gives "read-only 0".
    struct Row {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        std::vector<std::string> calls;
    } rows[] = {
        {kMsgOpenItem, 0, 0, {"open FormView f.jfdl"}},
        {kMsgSelectionChanged, 0, 0, {"show object", "read-only 1"}},
        {kMsgItemExpanded, 0, 0, {}},
        {kMsgFollowReadOnly, 0, 1, {"read-only 1"}},
        {kMsgFollowReadOnly, 0, 0, {"read-only 0"}},
    };
    for (const Row& row : rows) {
        host.calls.clear();
        EXPECT_EQ(pane->SendMessage(row.message, row.wParam, row.lParam), 0) << row.message;
        EXPECT_EQ(host.calls, row.calls) << row.message;
    }
    // 0x19B3 finds the next item with the box's text.
    host.findText = "calc";
    pane->SendMessage(kMsgFindNext, 0, 0);
    EXPECT_EQ(pane->GetTree().GetItemText(pane->GetTree().GetSelectedItem()), Cy_XString("calc"));
    // 0x423 empties an item.
    ASSERT_NE(pane->GetTree().GetChildItem(form), nullptr);
    // The item's handle travels in lParam. That it had a child was asserted just before, so
    // finding none now means the message removed it.
    pane->SendMessage(kMsgDeleteChildren, 0, reinterpret_cast<LPARAM>(form));
    EXPECT_EQ(pane->GetTree().GetChildItem(form), nullptr);
    // The find box's notification finds as 0x19B3 does; the launch
    // toolbar's application combo makes its application the active one.
    host.findText = "Lib";
    // No sender window is given, so the control's id and the code are all there is to recognise
    // the notification by. The text changed to "Lib" beforehand so that a search that did nothing
    // would leave "calc" selected and fail.
    NMHDR find{nullptr, kFindComboId, 100};
    pane->SendMessage(WM_NOTIFY, kFindComboId, reinterpret_cast<LPARAM>(&find));
    EXPECT_EQ(pane->GetTree().GetItemText(pane->GetTree().GetSelectedItem()), Cy_XString("Lib"));
    host.calls.clear();
    host.chosenApplication = FindItem(21);
    NMHDR chosen{nullptr, 34545, 100};
    pane->SendMessage(WM_NOTIFY, 34545, reinterpret_cast<LPARAM>(&chosen));
    EXPECT_EQ(host.calls, std::vector<std::string>{"reload properties"});
    // A click in the tree forgets the form layout the last edit went to.
    host.calls.clear();
    // Unlike the two notifications above, this one names the tree as its sender, as a real click's
    // would.
    NMHDR click{pane->GetTree().GetSafeHwnd(), static_cast<UINT_PTR>(kProjectTreeId), static_cast<UINT>(NM_CLICK)};
    pane->SendMessage(WM_NOTIFY, kProjectTreeId, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(host.calls, std::vector<std::string>{"clear layout"});
}

TEST_F(PaneFrameSuite, ApplicationMenuInsertedWithItsMainFrame)
{
    HTREEITEM application = FindItem(21);
    ASSERT_TRUE(application);
    ASSERT_EQ(pane->GetTree().GetChildItem(application, 22, "", 1), nullptr);
    Select(application);
    // The application has no main frame item (type 22) at this point, as asserted above, so the
    // one command has to create the frame and, below it, the menu (type 30).
    pane->SendMessage(WM_COMMAND, 33179, 0);
    HTREEITEM mainFrame = pane->GetTree().GetChildItem(application, 22, "", 1);
    ASSERT_NE(mainFrame, nullptr);
    HTREEITEM menu = pane->GetTree().GetChildItem(mainFrame, 30, "", 0);
    ASSERT_NE(menu, nullptr);
    auto* adl = dynamic_cast<CTiADLItem*>(pane->GetTree().GetItemData(application));
    ASSERT_TRUE(adl);
    // The tree items alone would not prove that the document changed, so the menu is also looked
    // up as an element of the application's XML.
    _xmlNode* element = adl->GetAppMenuNode();
    ASSERT_NE(element, nullptr);
    // xmlGetProp returns a copy that the caller owns, hence the xmlFree once it has been compared.
    xmlChar* id = xmlGetProp(element, BAD_CAST "id");
    EXPECT_STREQ(reinterpret_cast<const char*>(id), "ApplicationMenu");
    xmlFree(id);
    EXPECT_TRUE(adl->CanUndo());
}

TEST_F(PaneFrameSuite, CommandsOfThePane)
{
    HTREEITEM application = FindItem(21);
    HTREEITEM form = FindItem(38, "f");
    HTREEITEM project = pane->GetTree().GetRootItem();
    ASSERT_TRUE(application && form);
    HWND view = controlsharness::MakeTestWindow(u"PaneFrameTestView", ViewProc, 10, 10);
    // A command on a selected item, with the calls expected on the host and the commands expected
    // in the object-list window. With a window given, the list is asked for and then told 1077;
    // the trays row gives none, so the request to the host is still made but no command follows.
    struct Row {
        const char* name;
        UINT id;
        HTREEITEM select;
        HWND objectList;
        std::vector<std::string> calls;
        std::vector<WPARAM> viewCommands;
    } rows[] = {
        {"screens", 34693, application, view, {"object list 89 none"}, {1077}},
        {"trays, no object list", 32769, application, nullptr, {"object list 35 none"}, {}},
        {"widgets", 33181, application, view, {"object list 31 none"}, {1077}},
        {"variables of the globals", 33170, FindItem(11), view, {"object list 15 object"}, {1077}},
        {"edit an application", 32899, application, nullptr, {"source view"}, {}},
        {"edit a form", 32899, form, nullptr, {"open FormView f.jfdl"}, {}},
        {"quick view without window", 25047, form, nullptr, {"quick view open f.jfdl", "quick view windowless"}, {}},
        {"parse every service", 38200, project, nullptr, {"status Ready"}, {}},
        {"new theme", 33501, project, nullptr, {"frame 34607"}, {}},
        {"save all", 32774, project, nullptr, {"frame 32774"}, {}},
        {"clipboard to the frame", 57634, form, nullptr, {"route frame 57634"}, {}},
        {"edit script", 34411, form, nullptr, {}, {}},
        {"edit the application's script", 34411, application, nullptr, {"open ApplicationScript a.jadl"}, {}},
        {"a dialog of the frame", 34406, project, nullptr, {"dialog 34406"}, {}},
        {"a new function template", 33149, form, nullptr, {"dialog 33149"}, {}},
        {"a layout of the form view", 34888, form, nullptr, {"form view 34888"}, {}},
        {"sub layout edit", 29518, form, nullptr, {"form view 29518"}, {}},
    };
    for (const Row& row : rows) {
        host.calls.clear();
        // The list is shared by all rows, so a 1077 left from the row before would be counted
        // again.
        g_viewCommands.clear();
        host.objectListView = row.objectList;
        Select(row.select);
        // Through the pane's routing, whatever the command's enable test says.
        pane->OnCmdMsg(row.id, 0, nullptr, nullptr);
        EXPECT_EQ(host.calls, row.calls) << row.name;
        EXPECT_EQ(g_viewCommands, row.viewCommands) << row.name;
    }
    // Quick View goes to the frame's HTML5 one while the runtime is not
    // the launch toolbar's choice.
    host.calls.clear();
    // The same command on the same form as in the table's quick view row; with this flag off it
    // must leave as the frame's command 32930 and make neither of the two quick view calls.
    host.runtimeSelected = false;
    Select(form);
    pane->OnCmdMsg(25047, 0, nullptr, nullptr);
    EXPECT_EQ(host.calls, std::vector<std::string>{"route frame 32930"});
    DestroyWindow(view);
}

TEST_F(PaneFrameSuite, ServiceCommandsReachTheModelsDialogs)
{
    CancellingPrompts prompts;
    // The model is given the address of a local object, so it has to be taken back before the test
    // returns.
    Model().SetServicePrompts(&prompts);
    HTREEITEM files = FindItem(2, "Files");
    ASSERT_TRUE(files);
    auto* service = dynamic_cast<CTiServiceItem*>(pane->GetTree().GetItemData(files));
    ASSERT_TRUE(service && service->GetNode());
    Select(files);
    // Not a business service: no filter asked.
    pane->SendMessage(WM_COMMAND, 34544, 0);
    EXPECT_TRUE(prompts.asked.empty());
    xmlSetProp(service->GetNode(), BAD_CAST "type", BAD_CAST "bs");
    Write("p/list.jds", "<Root><Dataset id=\"list\"><ColumnInfo><Column id=\"model\"/></ColumnInfo></Dataset></Root>");
    // The service may or may not have a file already; either way it ends up with one whose path is
    // the dataset file.
    if (!service->GetFile()) {
        auto* file = new CTiFile;
        file->SetPath((folder + "/list.jds").c_str());
        service->SetFile(file);
    } else {
        service->GetFile()->SetPath((folder + "/list.jds").c_str());
    }
    pane->SendMessage(WM_COMMAND, 34544, 0);
    pane->SendMessage(WM_COMMAND, 34551, 0);
    // A dataset of the service: its parameter and column texts.
    const std::string text = "<Dataset id=\"d\"><ColumnInfo><Column id=\"c\"/></ColumnInfo></Dataset>";
    // The document stays the test's own: the tree item made from it only points at its root
    // element.
    xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NONET);
    ASSERT_TRUE(doc);
    HTREEITEM dataset = pane->GetTree().InsertItem("d", 13, xmlDocGetRootElement(doc), 0, files);
    Select(dataset);
    pane->SendMessage(WM_COMMAND, 34552, 0);
    pane->SendMessage(WM_COMMAND, 34553, 0);
    // The item goes before the document does, or the tree would hold a pointer to a freed node.
    pane->GetTree().DeleteItem(dataset);
    xmlFreeDoc(doc);
    Model().SetServicePrompts(nullptr);
    // Compared whole and in order, so a prompt from the first, unfiltered send or a second prompt
    // from any command would fail here.
    EXPECT_EQ(prompts.asked, (std::vector<std::string>{"filter", "display model", "display name", "display id"}));
}

TEST_F(PaneFrameSuite, CopyFullPathPutsTheItemsPathOnTheClipboard)
{
    Select(FindItem(38, "f"));
    pane->SendMessage(WM_COMMAND, 41001, 0);
    ASSERT_TRUE(OpenClipboard(nullptr));
    std::string bytes;
    // The block belongs to the clipboard, so its bytes are copied out before the clipboard is
    // closed and the handle is not freed. A missing block leaves the bytes empty, and the
    // comparison below then fails.
    if (HGLOBAL block = static_cast<HGLOBAL>(GetClipboardData(CF_UNICODETEXT)))
        plat::CopyGlobalBlock(block, bytes);
    CloseClipboard();
    // Two bytes make one UTF-16 unit. The block carries a closing null and may be longer than the
    // text, so the comparison goes through c_str(), which stops at the first null.
    const std::u16string text(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2);
    EXPECT_EQ(text.c_str(), ops_project_scene::Wide(folder + "/Base/f.jfdl"));
}

TEST_F(PaneFrameSuite, FilterByScopeHidesTheOtherServices)
{
    host.findText = "F";
    host.scope = "Lib";
    pane->SendMessage(WM_COMMAND, kFilterCommand, 0);
    EXPECT_TRUE(pane->GetTree().IsFilteredVisible());
    EXPECT_EQ(host.calls, std::vector<std::string>{"filtered"});
    // A filtered-out service stays in the tree and can still be found by type and text; its
    // record's flag is what tells that it is hidden.
    EXPECT_EQ(pane->GetTree().GetItemRecord(FindItem(2, "Base"))->bVisible, 0);
    host.calls.clear();
    pane->SendMessage(WM_COMMAND, kClearFilterCommand, 0);
    EXPECT_FALSE(pane->GetTree().IsFilteredVisible());
    EXPECT_EQ(host.calls, std::vector<std::string>{"unfiltered"});
}

TEST_F(PaneFrameSuite, EnableTestsBySelectedItem)
{
    HTREEITEM application = FindItem(21);
    HTREEITEM form = FindItem(38, "f");
    HTREEITEM project = pane->GetTree().GetRootItem();
    HTREEITEM service = FindItem(2, "Base");
    HTREEITEM style = FindItem(34, "Base::form.css");
    // The state an enable test looks at and the answer it must give. Neighbouring rows mostly
    // change one thing: the application can be edited with its source closed and not with it open,
    // and the form likewise by its open file.
    struct Row {
        const char* name;
        UINT id;
        HTREEITEM select;
        bool sourceView;
        const char* openFile;
        bool enabled;
    } rows[] = {
        {"edit an application", 32899, application, false, "", true},
        {"edit an application with its source open", 32899, application, true, "", false},
        {"edit the project", 32899, project, false, "", false},
        {"edit a closed form", 32899, form, false, "", true},
        {"edit an open form", 32899, form, false, "f.jfdl", false},
        {"edit a style sheet", 32899, style, false, "", true},
        {"refresh a form", 32912, form, false, "", true},
        {"refresh a style sheet", 32912, style, false, "", false},
        {"refresh an application", 32912, application, false, "", true},
        {"refresh an application with its source open", 32912, application, true, "", false},
        {"active application", 33088, application, false, "", false},
        {"expand the root", 32902, project, false, "", false},
        {"expand a service", 32902, service, false, "", true},
        {"collapse a leaf", 32900, style, false, "", false},
        {"quick view of a form", 25047, form, false, "", true},
        {"quick view of a service", 25047, service, false, "", false},
        {"compress with a project", 33086, service, false, "", true},
        {"import", 34531, service, false, "", true},
        // The pane's own: offered in its context menu whether or not a
        // view is open in the frame.
        {"copy a form's path", 41001, form, false, "", true},
        {"open a form's folder", 41002, form, false, "", true},
    };
    for (const Row& row : rows) {
        // An application's source view and a form's file are told to the pane by separate means,
        // so both are set anew for each row and nothing stays open from the one before.
        host.sourceViewOpen = row.sourceView;
        OpenInView(row.openFile);
        Select(row.select);
        EXPECT_EQ(Enabled(row.id), row.enabled) << row.name;
    }
}

}  // namespace PaneFrameTest
