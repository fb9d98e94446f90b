// The project tree window: the messages it posts to its owner, Enter and
// Escape, label edits refused by object type and ending in a rename only
// for a new name, and copy, cut and paste through the IDE's clipboard
// format with records of other trees refused.
#include "tests/controls/ControlsHarness.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumdesignmodel/project/CTiObject.h"
#include "lumide/controls/tree/QDTreeCtrl.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <string>
#include <tuple>
#include <vector>

using namespace wizardharness;

namespace QDTreeCtrlTest {

using Posted = std::tuple<UINT, WPARAM, LPARAM>;
// Filled by OwnerProc, which as a free function cannot reach the fixture. Tests also clear it
// midway to drop messages caused by their own preparation.
std::vector<Posted> g_posted;

// Catches the tree's own messages, WM_USER + 33 to WM_USER + 36, after the subclassing CWnd has
// left them unhandled. In the tests + 33 is an activation, + 34 a selection and + 36 an expansion.
LRESULT OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_USER + 33 && message <= WM_USER + 36) {
        g_posted.emplace_back(message, wParam, lParam);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The project pane's side, recorded.
struct RecordingPort : CQDTreeProjectPort {
    // Set for each row of the label edit test, to play a pane that refuses the rename.
    BOOL canRename = TRUE;
    std::vector<std::string> calls;
    BOOL CanRenameSelected() override { return canRename; }
    void OnLabelEdited(HTREEITEM, const CString& text) override { calls.push_back("rename " + text.ToUtf8()); }
    // Writes the object type and, for a cut, the word move: type 38 gives "copy 38" or "copy 38
    // move".
    void CopyFileItemToService(HTREEITEM, HTREEITEM, int type, BOOL move) override
    {
        calls.push_back("copy " + std::to_string(type) + (move ? " move" : ""));
    }
    void MoveFileIntoService(HTREEITEM, HTREEITEM, const CString& path, int type) override
    {
        calls.push_back("move " + std::to_string(type) + " " + path.ToUtf8());
    }
};

class QDTreeCtrlSuite : public WizardTest {
protected:
    // Unlike a filtered copy, this tree is given its notify owner by hand. Each item gets an XML
    // node, and activation by double click is checked against that node.
    void SetUp() override
    {
        WizardTest::SetUp();
        g_posted.clear();
        ownerWnd = controlsharness::MakeTestWindow(u"QDTreeCtrlOwner", OwnerProc, 300, 300);
        owner.SubclassWindow(ownerWnd);
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_EDITLABELS, CRect(0, 0, 280, 280), &owner,
                                3001));
        tree.SetNotifyOwner(&owner);
        tree.SetProjectPort(&port);
        doc = xmlNewDoc(BAD_CAST "1.0");
        xmlDocSetRootElement(doc, xmlNewNode(nullptr, BAD_CAST "Project"));
        project = tree.InsertItem("Project", 0, Node("Project"), 0, TVI_ROOT);
        service = tree.InsertItem("Main", 2, Node("Service", "form"), 0, project);
        form = tree.InsertItem("Form1.xfdl", 38, Node("FDL"), 0, service);
        folder = tree.InsertItem("Folder", 40, Node("Folder"), 0, project);
    }
    // The items hold pointers to nodes of the document, so they are deleted before it is freed.
    void TearDown() override
    {
        tree.DeleteAllItems();
        tree.DestroyWindow();
        owner.UnsubclassWindow();
        xmlFreeDoc(doc);
        WizardTest::TearDown();
    }
    // The type attribute is written only when one is given. The document owns the node.
    _xmlNode* Node(const char* name, const char* type = nullptr)
    {
        _xmlNode* node = xmlNewChild(xmlDocGetRootElement(doc), nullptr, BAD_CAST name, nullptr);
        if (type)
            xmlSetProp(node, BAD_CAST "type", BAD_CAST type);
        return node;
    }
    // Reads the record under the IDE's format. The result is empty when the clipboard does not
    // open or holds no such block.
    std::u16string ClipboardRecord()
    {
        std::string bytes;
        if (OpenClipboard(nullptr)) {
            // The handle stays the clipboard's property, so the bytes are copied out before
            // CloseClipboard.
            if (HGLOBAL block = static_cast<HGLOBAL>(GetClipboardData(QdsComponentClipboardFormat())))
                plat::CopyGlobalBlock(block, bytes);
            CloseClipboard();
        }
        std::u16string text(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2);
        // Cut at the first null, as a block may be longer than its text. Without a null, find
        // gives npos and substr keeps everything.
        return text.substr(0, text.find(u'\0'));
    }
    // Puts text under the IDE's format without going through the tree, as another program could.
    // The size counts the terminating null: "untouched" has 9 characters and takes (9 + 1) * 2 =
    // 20 bytes. After SetClipboardData the block belongs to the clipboard and must not be freed
    // here.
    void PutRecord(const std::u16string& record)
    {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        SetClipboardData(QdsComponentClipboardFormat(),
                         plat::NewGlobalBlock(record.c_str(), (record.size() + 1) * sizeof(char16_t)));
        CloseClipboard();
    }
    // Hands the key to PreTranslateMessage without queueing it. True means the tree consumed it;
    // false means it would go on to normal handling.
    bool Key(WPARAM key)
    {
        MSG msg{tree.GetSafeHwnd(), WM_KEYDOWN, key, 0, 0, {}};
        return tree.PreTranslateMessage(&msg) != FALSE;
    }

    HWND ownerWnd = nullptr;
    CWnd owner;
    CQDTreeCtrl tree;
    RecordingPort port;
    xmlDoc* doc = nullptr;
    HTREEITEM project = nullptr, service = nullptr, form = nullptr, folder = nullptr;
};

TEST_F(QDTreeCtrlSuite, PostsActivationSelectionAndExpansionToItsOwner)
{
    EXPECT_FALSE(Key(VK_RETURN)) << "no caret item";
    // Selecting the form expands its ancestors on the way, then changes
    // the selection; selecting it again changes nothing.
    tree.SelectItem(form, TRUE, TRUE);
    tree.SelectItem(form, TRUE, TRUE);
    // Enter is consumed once there is a caret item, and posts the activation that comes last in
    // the list below.
    EXPECT_TRUE(Key(VK_RETURN));
    EXPECT_FALSE(Key(VK_ESCAPE)) << "no label edit open";
    Pump();
    // Expansions carry the tree's address in lParam, the selection carries it in wParam.
    const auto self = reinterpret_cast<LPARAM>(&tree);
    // The selection's lParam is the notification's address, not valid
    // after posting: left out of the comparison.
    for (Posted& p : g_posted)
        if (std::get<0>(p) == WM_USER + 34)
            std::get<2>(p) = 0;
    // The order matters: the outer ancestor opens before the inner one, then the selection
    // changes, then Enter activates. Activation by Enter carries zeros, whereas a double click
    // carries node and item.
    EXPECT_EQ(g_posted, (std::vector<Posted>{{WM_USER + 36, reinterpret_cast<WPARAM>(project), self},
                                             {WM_USER + 36, reinterpret_cast<WPARAM>(service), self},
                                             {WM_USER + 34, WPARAM(self), 0},
                                             {WM_USER + 33, 0, 0}}));
    // Without an owner the tree posts nothing.
    g_posted.clear();
    tree.SetNotifyOwner(nullptr);
    // The key is still consumed without an owner; just the posting is dropped.
    EXPECT_TRUE(Key(VK_RETURN));
    tree.SelectItem(service, TRUE, TRUE);
    Pump();
    EXPECT_TRUE(g_posted.empty());
}

TEST_F(QDTreeCtrlSuite, DoubleClickActivatesTheCaretItemOnlyOnItsLabelAndNeverToggles)
{
    tree.SelectItem(service, TRUE, TRUE);
    tree.Expand(service, TVE_EXPAND);
    Pump();
    g_posted.clear();
    CRect label;
    ASSERT_TRUE(tree.GetItemRect(service, &label, TRUE));
    const CPoint onLabel = label.CenterPoint();
    // On the service's row but 30 pixels past its label, where a double click must not activate.
    const CPoint rightOfLabel(label.right + 30, onLabel.y);
    CRect formLabel;
    ASSERT_TRUE(tree.GetItemRect(form, &formLabel, TRUE));
    // The double click is sent without a first press, so the service still has the caret when the
    // message arrives. The form's label is therefore a label, but not that of the caret item.
    struct Row {
        CPoint at;
        bool posted;
    } rows[] = {{rightOfLabel, false}, {formLabel.CenterPoint(), false}, {onLabel, true}};
    for (const Row& row : rows) {
        g_posted.clear();
        CPoint screen = row.at;
        tree.ClientToScreen(&screen);
        // The cursor is put on the same point as the message, so the two agree whichever one the
        // tree consults.
        SetCursorPos(screen.x, screen.y);
        tree.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(row.at.x, row.at.y));
        Pump();
        // A tree view normally opens or closes an item on a double click. The service was expanded
        // beforehand, so a toggle would show here as a collapse.
        EXPECT_TRUE(tree.IsExpanded(service)) << row.at.x << "," << row.at.y;
        std::vector<Posted> activations;
        // Selection messages may be posted as well and are left out; only activations are
        // compared.
        for (const Posted& p : g_posted)
            if (std::get<0>(p) == WM_USER + 33)
                activations.push_back(p);
        const HTREEITEM caret = tree.GetCaretItem();
        std::vector<Posted> expected;
        if (row.posted)
            expected.emplace_back(WM_USER + 33, reinterpret_cast<WPARAM>(tree.GetItemData(caret)->GetNode()),
                                  reinterpret_cast<LPARAM>(caret));
        EXPECT_EQ(activations, expected) << row.at.x << "," << row.at.y;
        // Gives the caret back to the service, so every row starts from the same state.
        tree.SelectItem(service, TRUE, TRUE);
    }
}

TEST_F(QDTreeCtrlSuite, LabelEditsRenameOnlyRenamableItemsWithANewName)
{
    // The first three rows are refused before an edit box opens. The others open one, and only
    // Enter with a changed text reaches the port: Escape drops "Form2", and retyping "Form1.xfdl"
    // counts as no change.
    struct Row {
        HTREEITEM* item;
        BOOL canRename;
        const char16_t* typed;
        WPARAM key;
        bool editable;
        std::vector<std::string> calls;
    } rows[] = {
        {&service, TRUE, u"Other", VK_RETURN, false, {}},  // object type 2
        {&folder, TRUE, u"Other", VK_RETURN, false, {}},   // object type 40
        {&form, FALSE, u"Other", VK_RETURN, false, {}},    // the pane refuses
        {&form, TRUE, u"Form2", VK_ESCAPE, true, {}},
        {&form, TRUE, u"Form1.xfdl", VK_RETURN, true, {}},
        {&form, TRUE, u"Form2", VK_RETURN, true, {"rename Form2"}},
        {&project, TRUE, u"Renamed", VK_RETURN, true, {"rename Renamed"}},
    };
    for (const Row& row : rows) {
        port.calls.clear();
        port.canRename = row.canRename;
        const std::string before = tree.GetItemText(*row.item).GetString();
        tree.SelectItem(*row.item, TRUE, TRUE);
        CQDValidLabelEdit* edit = tree.EditItemLabel(*row.item);
        EXPECT_EQ(edit != nullptr, row.editable) << before;
        if (edit != nullptr) {
            edit->SetWindowText(row.typed);
            MSG msg{edit->GetSafeHwnd(), WM_KEYDOWN, row.key, 0, 0, {}};
            // Both Enter and Escape must be consumed by the edit box. The pump then lets the end
            // of the edit run before the port is checked.
            EXPECT_TRUE(edit->PreTranslateMessage(&msg));
            Pump();
        }
        EXPECT_EQ(port.calls, row.calls) << before;
        // The pane renames; the label stays until it does.
        EXPECT_EQ(std::string(tree.GetItemText(*row.item).GetString()), before);
    }
}

TEST_F(QDTreeCtrlSuite, CopyCutAndPasteGoThroughTheIdeFormat)
{
    // A folder is not copied: its object type comes back, the clipboard
    // is left alone.
    PutRecord(u"untouched");
    tree.SelectItem(folder, TRUE, TRUE);
    // A non-zero result is the type that was refused, here 40; 0 below means that the record was
    // written.
    EXPECT_EQ(tree.CopyItemToClipboard(), 40);
    EXPECT_EQ(ClipboardRecord(), u"untouched");

    tree.SelectItem(form, TRUE, TRUE);
    EXPECT_EQ(tree.CopyItemToClipboard(), 0);
    const std::u16string record = ClipboardRecord();
    // Ten characters for the tree's root, the word copy, ten for the item, then the object type
    // from position 24: 10 + 4 + 10 + 2 = 26.
    ASSERT_EQ(record.size(), 26u);
    EXPECT_EQ(record, tree.MakeCopyRecordOf(form));
    EXPECT_EQ(record.substr(10, 4), u"copy");
    EXPECT_EQ(record.substr(24), u"38");

    tree.SelectItem(service, TRUE, TRUE);
    // The selected item is the target, here the service, and the port does the work. The type 38
    // comes from the record.
    tree.PasteFromClipboard();
    EXPECT_EQ(port.calls, std::vector<std::string>{"copy 38"});

    // A record naming another tree's root, or an item gone, is refused;
    // so is this tree's own record as text another program (or IDE) put
    // on the clipboard.
    port.calls.clear();
    std::u16string foreign = record;
    // Changes the last character of the root's field: a 7 becomes 8, anything else becomes 7, so
    // the result always differs from the real record.
    foreign[9] = foreign[9] == u'7' ? u'8' : u'7';
    // The service is still selected as a target that has just accepted a paste, so the refusals
    // come from the clipboard's content. The first entry equals the accepted record character for
    // character and differs only in who put it there.
    for (const std::u16string& bad :
         {record, foreign, std::u16string(u"0000000000copy999999999938"), std::u16string(u"x")}) {
        PutRecord(bad);
        tree.PasteFromClipboard();
    }
    EXPECT_TRUE(port.calls.empty());

    // A form item without a file: the cut answers non-zero and changes
    // nothing.
    tree.SelectItem(form, TRUE, TRUE);
    PutRecord(u"untouched");
    EXPECT_NE(tree.CutItemToClipboard(), 0);
    EXPECT_EQ(ClipboardRecord(), u"untouched");
    // The item still has its data, so the refused cut did not delete it.
    EXPECT_NE(tree.GetItemData(form), nullptr);
}

}  // namespace QDTreeCtrlTest
