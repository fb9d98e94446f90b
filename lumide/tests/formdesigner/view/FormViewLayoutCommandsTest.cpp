// The form view's sub layout commands and its "Layout Resize" commands over
// the real view, canvas host and design form: a Div's sub layouts edited,
// added, copied, fitted, listed and deleted through the view's command ids,
// and a named form layout initialised and scaled, checked on the document
// and on the records left in the canvas host's pending undo group.
#include "tests/formdesigner/view/FormViewScene.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumide/formdesigner/layouts/FormLayouts.h"
#include "lumide/formdesigner/layouts/LayoutEntries.h"
#include "lumide/formdesigner/canvas/SubLayoutTabs.h"
#include "lumide/formdesigner/view/CDlgGetResizeScale.h"
#include "lumide/formdesigner/view/FormViewCommands.h"
#include "lumide/resources/LayoutPopupResources.h"
#include "tests/wizards/base/WizardHarness.h"
#include "tests/wizards/layout_ui/LayoutGridSteps.h"
#include "lumide/assembly/LayoutListAssembly.h"
#include "lumide/resources/LayoutListResources.h"
#include "lumide/wizards/ui/layout/DlgLayoutSet.h"
#include "platform/window/Headless.h"

#include <filesystem>

namespace form_design_view_test {

namespace {

// Each test writes a small form to disk, opens it in a real view and sends the command ids that
// menus would send. The fixture's Open builds the item, the view and a matching project tree. A
// test then selects components, scripts whichever dialog will block, sends the command and
// compares the saved markup. ClearPending marks a starting point in the undo lists and Actions
// reports the action numbers recorded after it, so the mark has to be set before the command under
// test. The last test needs no view and works on a bare XML document.
constexpr char kResizeLayouts[] =
    "      <Layout>\n"
    "        <Button id=\"A\" left=\"40\" top=\"30\" width=\"100\" height=\"40\" text=\"A\"/>\n"
    "        <Button id=\"B\" left=\"10\" top=\"20\" width=\"100\" height=\"50\" text=\"B\"/>\n"
    "        <Div id=\"D\" left=\"20\" top=\"120\" width=\"300\" height=\"150\">\n"
    "          <Layout>\n"
    "            <Button id=\"E\" left=\"10\" top=\"10\" width=\"60\" height=\"24\" text=\"E\"/>\n"
    "          </Layout>\n"
    "          <Layout name=\"Sub1\" width=\"300\" height=\"200\"/>\n"
    "          <Layout name=\"Sub2\"/>\n"
    "        </Div>\n"
    "      </Layout>\n"
    "      <Layout name=\"phone\" width=\"200\" height=\"150\">\n"
    "        <Button id=\"B\" left=\"10\" top=\"20\" width=\"100\" height=\"50\"/>\n"
    "      </Layout>\n";

// Before 1.4 a container keeps its layouts as direct children, as the
// engine loads them.
constexpr char kVersion[] = "1.3";

// The result is dropped, so a refused command looks like one that did nothing; tests must check
// the document or the records instead.
void SendCommand(CFormDesignView& view, UINT id) { (void)view.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }

// The element's markup, without the children's line breaks.
std::string Markup(_xmlNode* node)
{
    // A failed lookup becomes the text "none", so a comparison reports a readable mismatch instead
    // of crashing on null.
    if (!node)
        return "none";
    Cy_XString text;
    Cy_XmlNode(node).SaveXML_NODECL(text, 0);
    std::string out = text.GetString() ? text.GetString() : "";
    std::string flat;
    for (size_t i = 0; i < out.size(); ++i) {
        // Only a line break and the spaces right after it are dropped, so spaces between
        // attributes survive: "<Layout>\n  <Button/>\n</Layout>" becomes
        // "<Layout><Button/></Layout>".
        if (out[i] == '\n') {
            while (i + 1 < out.size() && out[i + 1] == ' ')
                ++i;
            continue;
        }
        flat += out[i];
    }
    return flat;
}

_xmlNode* FindById(_xmlNode* node, const char* id)
{
    // Searches depth first in document order, over the given node, its following siblings and
    // their children. The first match wins, so "B" yields the element in the default layout, which
    // stands before the one in "phone".
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        if (const char* own = Cy_XmlNode(node).GetAttrStr("id"); own && std::strcmp(own, id) == 0)
            return node;
        if (_xmlNode* found = FindById(node->children, id))
            return found;
    }
    return nullptr;
}

}  // namespace

// Keeps one form open with its view and project tree. Open may run again within a test: item, view
// and form then refer to the newest form, while the earlier item stays in others and the earlier
// component items stay in components until TearDown.
class FormViewLayoutCommands : public FormViewFixture {
protected:
    void SetUp() override
    {
        FormViewFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so it has to be checked
        // for here before the form is opened.
        if (HasFatalFailure())
            return;
        Open();
    }
    // The form item with a project tree, as the project pane builds it:
    // the form's "Layout" folder and a component item for each component,
    // a container's children in a "Layout" folder of its item.
    void Open()
    {
        const std::string path = Path("Base/design.jfdl");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the item opens it below.
        std::ofstream(path, std::ios::binary) << FormWith("FDL", kVersion, kResizeLayouts);
        HTREEITEM formTree = tree.InsertItem("design", QD_ITEM_FDL, nullptr, nullptr);
        Cy_ObjectPtrT<CTiFDLItem> opened(new CTiFDLItem(nullptr, &tree, formTree, "design", QD_ITEM_FDL, nullptr, 127));
        ASSERT_TRUE(opened->Open(Cy_XString(path.c_str()), 127));
        tree.SetItemData(formTree, opened.Get());
        opened->SetLoadSuccess(1);
        // The item being replaced is kept in others, because a view opened on it earlier in the
        // same test may still exist.
        others.push_back(item);
        item = opened;
        host.fileItem = item.Get();
        view = OpenView();
        ASSERT_NE(view, nullptr);
        view->ShowPage(kDesignPage);
        form = view->GetDesignForm();
        ASSERT_NE(form, nullptr);
        // Messages are recorded and answered from the answer field at the time they are asked, so
        // a test can switch from No to Yes between two commands.
        view->SetAsker([this](const FormMessage& message) {
            asked.push_back(message);
            return answer;
        });
        HTREEITEM formFolder = tree.InsertItem("Layout", QD_ITEM_LAYOUT, nullptr, formTree);
        HTREEITEM divFolder = nullptr;
        // The order matters: D must come before E, because handling D creates the folder that E's
        // tree item is placed in.
        for (const char* id : {"A", "B", "D", "E"}) {
            // E lives inside D and is found only by its path "D.E"; the other ids are their own
            // paths.
            Cy_Object* object = form->GetObjectByIDList(Cy_XString(std::strcmp(id, "E") == 0 ? "D.E" : id));
            ASSERT_NE(object, nullptr) << id;
            HTREEITEM folder = std::strcmp(id, "E") == 0 ? divFolder : formFolder;
            HTREEITEM treeItem = tree.InsertItem(id, QD_ITEM_COMPONENT, nullptr, folder);
            // Node returns the first element with the id, so each item is bound to its element in
            // the default layout, not to an entry in "phone".
            Cy_ObjectPtrT<CTiObject> made(new CTiObject(Node(id), &tree, treeItem, id, QD_ITEM_COMPONENT, nullptr, 127));
            made->SetObject(object, QD_ITEM_COMPONENT);
            tree.SetItemData(treeItem, made.Get());
            components.push_back(made);
            if (std::strcmp(id, "D") == 0)
                divFolder = tree.InsertItem("Layout", QD_ITEM_LAYOUT, nullptr, treeItem);
        }
        // Confirms that the nested component can be reached from its form object through the tree,
        // which later lookups with FindObjectItem rely on.
        ASSERT_NE(item->FindObjectItem(form->GetObjectByIDList(Cy_XString("D.E"))), nullptr);
        // Anything asked while opening is forgotten, so the counts in the tests start at zero.
        asked.clear();
    }
    void TearDown() override
    {
        // The hook set by Scale captures this fixture and is reached through a static call, so it
        // must be cleared before the fixture is gone.
        CDlgGetResizeScale::Answer() = nullptr;
        // Views are closed while their items still exist; the window check skips one that has
        // already been destroyed.
        for (CFormDesignView* open : views)
            if (::IsWindow(open->GetSafeHwnd()))
                open->DestroyWindow();
        views.clear();
        // The tree is a window: it goes before the items.
        if (tree.GetSafeHwnd())
            tree.DestroyWindow();
        // The component items are released only now, since the tree's item data pointed at them
        // until its window went.
        components.clear();
        FormViewFixture::TearDown();
    }
    void Select(std::initializer_list<const char*> ids)
    {
        (void)form->ClearTracker(nullptr);
        // Replaces the selection, with the tracker cleared first. "E" is accepted as a short form
        // of "D.E", and the full path works as well because other ids are passed on unchanged.
        for (const char* id : ids) {
            Cy_Object* object = form->GetObjectByIDList(Cy_XString(std::strcmp(id, "E") == 0 ? "D.E" : id));
            ASSERT_NE(object, nullptr) << id;
            ASSERT_EQ(form->AddTracker(CYTRCK_COMPONENT, nullptr, object, 0), 1);
        }
    }
    _xmlNode* Node(const char* id) { return FindById(view->GetCanvasHost()->GetFormDoc()->GetRootNode(), id); }
    _xmlNode* Phone()
    {
        // Looked up afresh on each call, so the result follows the current document after a
        // command or another Open. The local form is the XML element and hides the member of the
        // same name.
        _xmlNode* form = CFormDesignView::FormElementOf(view->GetCanvasHost()->GetFormDoc());
        return lumide::layouts::FindLayoutByName(form, "phone");
    }
    // The actions recorded since the last ClearPending: the group a
    // command committed (to the sub-edit list while a sub layout is
    // edited), then what is still pending.
    std::string Actions()
    {
        std::string actions;
        // Appends a group's action numbers separated by spaces, so two records read "11 10". A
        // null group, as from an empty undo list, adds nothing.
        auto add = [&](const CTiUndoItem* group) {
            for (int i = 0; group && i < group->Count(); ++i)
                actions += (actions.empty() ? "" : " ") + std::to_string(group->GetAction(i));
        };
        // A list counts only if its top group differs from the one remembered by ClearPending.
        // Only that top group is read, so a test that checks several commands one by one calls
        // ClearPending between them.
        if (view->GetDesignUndoList()->GetUndoItem() != designTop)
            add(view->GetDesignUndoList()->GetUndoItem());
        if (view->GetSubEditUndoList()->GetUndoItem() != subEditTop)
            add(view->GetSubEditUndoList()->GetUndoItem());
        add(view->GetCanvasHost()->GetPendingUndo());
        return actions;
    }
    void ClearPending()
    {
        // Empties the open group and remembers both list tops, so that earlier steps don't show up
        // in the next Actions call. It has to be repeated after Open, because the new view has its
        // own lists.
        view->GetCanvasHost()->GetPendingUndo()->ClearActList();
        designTop = view->GetDesignUndoList()->GetUndoItem();
        subEditTop = view->GetSubEditUndoList()->GetUndoItem();
    }
    // Null until ClearPending runs; a test that skips it therefore has Actions report the top
    // group of either list, whenever it was committed.
    const CTiUndoItem* designTop = nullptr;
    const CTiUndoItem* subEditTop = nullptr;
    std::string Names(_xmlNode* container)
    {
        // Lists the layouts in document order with "-" for one without a name, so D starts out as
        // "-,Sub1,Sub2".
        std::string all;
        for (_xmlNode* layout : sublayouts::LayoutElements(container)) {
            const char* name = Cy_XmlNode(layout).GetAttrStr("name");
            all += (all.empty() ? "" : ",") + std::string(name ? name : "-");
        }
        return all;
    }
    // Tab 0 is the default layout and tab 1 is "phone", the only named layout of this form.
    void ShowPhone() { ASSERT_EQ(view->SelectLayoutTab(1), 1); }
    void Scale(int x, int y, INT_PTR result = IDOK)
    {
        // The values are captured by copy and the hook stays in place until the next Scale or
        // TearDown, so one call can serve several commands.
        CDlgGetResizeScale::Answer() = [x, y, result, this](CDlgGetResizeScale& dialog) {
            // Records what the dialog started with before it is overwritten, packed into one
            // number: 100 and 100 give 100100.
            dialogStart.push_back(dialog.m_nScaleX * 1000 + dialog.m_nScaleY);
            dialog.m_nScaleX = x;
            dialog.m_nScaleY = y;
            return result;
        };
    }

    CFormDesignView* view = nullptr;
    CQDPIDFormBase* form = nullptr;
    // No is the default, so a command that asks leaves existing positions alone unless the test
    // sets IDYES.
    int answer = IDNO;
    std::vector<int> dialogStart;
    CTiTreeCtrl tree;
    std::vector<Cy_ObjectPtrT<CTiObject>> components;
};

// One long sequence in which each step builds on the sub layouts left by the one before, so moving
// or removing a step changes the names and counts expected later.
TEST_F(FormViewLayoutCommands, SubLayoutCommandsThroughTheView)
{
    _xmlNode* div = Node("D");
    ASSERT_NE(div, nullptr);
    // Without a selection "Sub Layout Edit" starts nothing.
    (void)form->ClearTracker(nullptr);
    SendCommand(*view, kCmdSubLayoutEdit);
    EXPECT_FALSE(view->GetCanvasHost()->IsSubEditing());

    Select({"D"});
    SendCommand(*view, kCmdSubLayoutEdit);
    ASSERT_TRUE(view->GetCanvasHost()->IsSubEditing());
    SubLayoutTabs* tabs = view->GetSubLayoutTabs();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(view->GetCanvasHost()->GetLayoutTab().GetItemCount(), 4) << "default, Sub1, Sub2, +";
    EXPECT_EQ(tabs->GetSubLayoutTabCaption(1, 1), Cy_XString("Sub1 [300x200]"));

    // "Add Sub Layout" in the view's own popup: proposed "SubLayout00" at
    // the container's size; cancelled, nothing added, nothing recorded.
    ClearPending();
    const std::string before = DocumentText(*view);
    std::u16string shownName, shownWidth;
    const auto picture = std::filesystem::temp_directory_path() / "lumide-formview-addsublayout.png";
    // The script has to be registered before the command is sent: SendCommand doesn't return until
    // the popup closes, and the script runs while it waits. Values are copied out to locals and
    // checked afterwards.
    plat::headless::ScriptWhenBlocked([&] {
        HWND popup = ::GetActiveWindow();
        wizardharness::Pump();
        plat::headless::Image shown;
        // The picture is only an aid for looking at the popup; failing to take or save it doesn't
        // fail the test.
        if (plat::headless::GetComposedImage(popup, &shown))
            (void)plat::headless::SaveImagePng(shown, picture.string());
        char16_t text[64] = {};
        ::GetDlgItemTextW(popup, lumide::kIdLayoutName, text, 64);
        shownName = text;
        ::GetDlgItemTextW(popup, lumide::kIdLayoutWidth, text, 64);
        shownWidth = text;
        (void)::SendMessageW(popup, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    SendCommand(*view, kCmdSubLayoutAdd);
    EXPECT_EQ(shownName, u"SubLayout00");
    // 300 is D's own width in the default layout.
    EXPECT_EQ(shownWidth, u"300");
    EXPECT_EQ(DocumentText(*view), before);
    EXPECT_EQ(Actions(), "");
    // Accepted there: its name and size on the new element, its tab shown.
    plat::headless::ScriptWhenBlocked([&] {
        HWND popup = ::GetActiveWindow();
        (void)::SetDlgItemTextW(popup, lumide::kIdLayoutName, u"Tall");
        (void)::SetDlgItemTextW(popup, lumide::kIdLayoutWidth, u"120");
        (void)::SetDlgItemTextW(popup, lumide::kIdLayoutHeight, u"400");
        (void)::SendMessageW(popup, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    SendCommand(*view, kCmdSubLayoutAdd);
    EXPECT_EQ(Names(div), "-,Sub1,Sub2,Tall");
    EXPECT_EQ(Markup(sublayouts::FindLayout(div, Cy_XString("Tall"))), "<Layout name=\"Tall\" width=\"120\" height=\"400\"/>");
    EXPECT_EQ(tabs->GetCurrentSubLayoutName(), Cy_XString("Tall"));
    // 16 is the action recorded for adding a sub layout; copying and deleting one record the same
    // number further down.
    EXPECT_EQ(Actions(), "16");
    EXPECT_EQ(view->Undo(), 1);
    EXPECT_EQ(Names(div), "-,Sub1,Sub2");
    // Undo has changed the top of the list, so the mark must be set again before the next command
    // is measured.
    ClearPending();

    // Added through the dialog: the proposal, the new tab shown, action 16.
    std::string proposed;
    // The first callback stands in for the add dialog, the second for the list dialog. This one
    // edits the new element directly, as an accepted dialog would, and returns true for OK.
    view->SetSubLayoutDialogs(
        [&](CTiObject* container, _xmlNode* layout, const Cy_XString& name, int, int) {
            EXPECT_EQ(container ? container->GetNode() : nullptr, div);
            proposed = name.GetString();
            (void)XmlNode_SetAttrStr(layout, "name", "Wide");
            (void)XmlNode_SetAttrStr(layout, "width", "400");
            (void)XmlNode_SetAttrStr(layout, "height", "250");
            return true;
        },
        nullptr);
    SendCommand(*view, kCmdSubLayoutAdd);
    EXPECT_EQ(proposed, "SubLayout00");
    EXPECT_EQ(Names(div), "-,Sub1,Sub2,Wide");
    EXPECT_EQ(tabs->GetCurrentSubLayoutName(), Cy_XString("Wide"));
    EXPECT_EQ(Actions(), "16") << "committed as one group";

    // Copy of the shown named layout, fit of the shown one, then delete.
    ClearPending();
    Select({"D"});
    SendCommand(*view, kCmdSubLayoutCopy);
    // The copy is named after the layout shown, "Wide", with "_00" added, and is placed last.
    EXPECT_EQ(Names(div), "-,Sub1,Sub2,Wide,Wide_00");
    EXPECT_EQ(Actions(), "16");
    ClearPending();
    tabs->SelectSubLayoutByName(Cy_XString("Sub1"));
    SendCommand(*view, kCmdSubLayoutFit);
    EXPECT_EQ(Actions(), "11");
    ClearPending();
    // An empty name selects the default sub layout, which has no name attribute.
    tabs->SelectSubLayoutByName(Cy_XString());
    SendCommand(*view, kCmdSubLayoutFit);
    // Fitting the default layout leaves two records where the named Sub1 left one. The default's
    // size is that of the container itself, 300 by 150, while Sub1 carries its own width and
    // height.
    EXPECT_EQ(Actions(), "12 12");
    ClearPending();
    tabs->SelectSubLayoutByName(Cy_XString("Sub2"));
    // Delete acts on the sub layout whose tab is shown, here Sub2, not on the last one added.
    SendCommand(*view, kCmdSubLayoutDelete);
    EXPECT_EQ(Names(div), "-,Sub1,Wide,Wide_00");
    EXPECT_EQ(Actions(), "16");

    // "Sub Layout List": the template dialog for the container; OK rebuilds the tabs.
    int listed = 0;
    view->SetSubLayoutDialogs(nullptr, [&](CTiObject* container) {
        EXPECT_EQ(container ? container->GetNode() : nullptr, div);
        ++listed;
        return true;
    });
    SendCommand(*view, kCmdSubLayoutList);
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(view->GetCanvasHost()->GetLayoutTab().GetItemCount(), 5) << "default, Sub1, Wide, Wide_00, +";
}

// Runs the real list dialog on D, changes both size cells of the default row and expects one undo
// group holding both changes.
TEST_F(FormViewLayoutCommands, SubLayoutListResizesTheDefaultSubLayoutInOneStep)
{
    Select({"D"});
    SendCommand(*view, kCmdSubLayoutEdit);
    ASSERT_TRUE(view->GetCanvasHost()->IsSubEditing());
    ClearPending();
    // The IDE's own dialog over the container, as the assembly runs it.
    view->SetSubLayoutDialogs(nullptr, [this](CTiObject* container) { return lumide::RunSubLayoutList(view, container); });
    plat::headless::ScriptWhenBlocked([&] {
        auto* dialog = dynamic_cast<CDlgSubLayoutSet*>(CWnd::FromHandlePermanent(GetActiveWindow()));
        ASSERT_NE(dialog, nullptr);
        char16_t caption[64] = {};
        GetWindowTextW(dialog->GetSafeHwnd(), caption, 64);
        EXPECT_EQ(CString(caption).ToUtf8(), "Sub Layout List - [Div : D]");
        CDlgLayoutManager& page = dialog->GetPage();
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(page.GetSafeHwnd(), lumide::kIdLayoutListTemplate)));
        // Each row is name, width and height joined by bars. The default row shows D's own size,
        // and Sub2, which has neither attribute, shows two empty cells.
        EXPECT_EQ(layoutgridsteps::Cells(page.GetGrid(), 3),
                  (std::vector<std::string>{"default|300|150", "Sub1|300|200", "Sub2||"}));
        // Row 0 is the default sub layout; column 1 is its width and column 2 its height. Both
        // must be typed before IDOK is sent.
        layoutgridsteps::TypeIntoCell(page, 0, 1, u"360");
        layoutgridsteps::TypeIntoCell(page, 0, 2, u"640");
        SendMessageW(dialog->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    SendCommand(*view, kCmdSubLayoutList);
    EXPECT_EQ(Actions(), "12 12");
    // An empty pending group shows that the two records reported above come from a committed
    // group.
    EXPECT_EQ(view->GetCanvasHost()->GetPendingUndo()->Count(), 0) << "closed into one step";
    EXPECT_EQ(view->GetSubLayoutTabs()->GetSubLayoutTabCaption(0, 1), Cy_XString("default [360x640]"));
}

// Checks that the view's idea of the shown layout follows the tabs, and that it is reset when the
// edit ends on a named sub layout, whichever way it ends.
TEST_F(FormViewLayoutCommands, SubLayoutEditTellsTheViewWhichLayoutIsShown)
{
    Select({"D"});
    SendCommand(*view, kCmdSubLayoutEdit);
    ASSERT_TRUE(view->IsSubLayoutEdited());
    EXPECT_FALSE(view->IsNonDefaultLayoutShown()) << "the default sub layout";
    SubLayoutTabs* tabs = view->GetSubLayoutTabs();
    tabs->SelectSubLayoutByName(Cy_XString("Sub1"));
    EXPECT_TRUE(view->IsNonDefaultLayoutShown()) << "Sub1";
    tabs->SelectSubLayoutByName(Cy_XString());
    EXPECT_FALSE(view->IsNonDefaultLayoutShown()) << "back on the default";
    tabs->SelectSubLayoutByName(Cy_XString("Sub1"));
    // The edit is cancelled while Sub1 is shown on purpose: ending on the default would pass even
    // if the state were never reset.
    SendCommand(*view, kCmdSubEditCancel);
    EXPECT_FALSE(view->GetCanvasHost()->IsSubEditing());
    EXPECT_FALSE(view->IsSubLayoutEdited());
    EXPECT_FALSE(view->IsNonDefaultLayoutShown()) << "the edit ended on Sub1";

    // Ended by the surface itself (its Escape), the same.
    Select({"D"});
    SendCommand(*view, kCmdSubLayoutEdit);
    tabs->SelectSubLayoutByName(Cy_XString("Sub1"));
    ASSERT_TRUE(view->IsNonDefaultLayoutShown());
    ASSERT_EQ(view->GetCanvasHost()->CancelSubEdit(), 1);
    EXPECT_FALSE(view->IsSubLayoutEdited());
    EXPECT_FALSE(view->IsNonDefaultLayoutShown());
}

TEST_F(FormViewLayoutCommands, ResizeCommandsNeedANamedLayout)
{
    // On the default layout every resize command leaves the document alone.
    Select({"A"});
    // The dialog is primed with a scale that would visibly change A, so a command that wrongly ran
    // would show in the document.
    Scale(150, 50);
    const std::string before = DocumentText(*view);
    for (UINT id : {kCmdLayoutAutoResize, kCmdLayoutInitialize, kCmdLayoutCustomResize, kCmdSelectInitialize,
                    kCmdSelectAutoResize, kCmdSelectCustomResize})
        SendCommand(*view, id);
    EXPECT_EQ(DocumentText(*view), before);
    // Shows that the scale dialog was never opened, not merely that its result was ignored.
    EXPECT_TRUE(dialogStart.empty());
    // ClearPending wasn't called, so the remembered tops are null and an empty result means that
    // neither undo list holds a group with records.
    EXPECT_EQ(Actions(), "");
}

TEST_F(FormViewLayoutCommands, AutoResizeScalesByTheLayoutOverTheForm)
{
    ShowPhone();
    ClearPending();
    // 200 x 150 over 400 x 300: one half both ways. B has positions of its
    // own: asked once, No keeps it; D's children go into its "phone".
    SendCommand(*view, kCmdLayoutAutoResize);
    // One question is enough because B is the only component with an entry in "phone"; A, D and E
    // have nothing there to overwrite.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text.ToUtf8(), "The component position has been changed. Do you want to resize?");
    EXPECT_EQ(CString(asked[0].caption).ToUtf8(), "Confirm");
    EXPECT_EQ(asked[0].style, UINT(MB_YESNO | MB_ICONQUESTION));
    // B's entry stays first and unchanged, and the new ones follow in form order. A's 40, 30, 100,
    // 40 is halved to 20, 15, 50, 20 and D's 20, 120, 300, 150 to 10, 60, 150, 75.
    EXPECT_EQ(Markup(Phone()),
              "<Layout name=\"phone\" width=\"200\" height=\"150\">"
              "<Button id=\"B\" left=\"10\" top=\"20\" width=\"100\" height=\"50\"/>"
              "<Button id=\"A\" left=\"20\" top=\"15\" width=\"50\" height=\"20\"/>"
              "<Div id=\"D\" left=\"10\" top=\"60\" width=\"150\" height=\"75\"/>"
              "</Layout>");
    _xmlNode* sub = lumide::layouts::FindLayoutByName(Node("D"), "phone");
    // The layout made inside D takes D's unscaled size, 300 by 150, while its content is halved:
    // E's 10, 10, 60, 24 becomes 5, 5, 30, 12.
    EXPECT_EQ(Markup(sub), "<Layout name=\"phone\" width=\"300\" height=\"150\">"
                           "<Button id=\"E\" left=\"5\" top=\"5\" width=\"30\" height=\"12\"/></Layout>");
    EXPECT_EQ(Actions(), "11 10") << "D's sub layout, then the form's layout";
    EXPECT_EQ(Markup(Node("A")), "<Button id=\"A\" left=\"40\" top=\"30\" width=\"100\" height=\"40\" text=\"A\"/>")
        << "the default positions stay";

    // Select Auto Resize leaves a component inside a container alone.
    ClearPending();
    const std::string before = DocumentText(*view);
    Select({"D.E"});
    SendCommand(*view, kCmdSelectAutoResize);
    EXPECT_EQ(DocumentText(*view), before);
    EXPECT_EQ(Actions(), "");
}

TEST_F(FormViewLayoutCommands, CustomResizeWithTheScaleDialog)
{
    ShowPhone();
    ClearPending();
    // Cancelled, and 100 / 100: nothing, the dialog starting at 100 / 100.
    const std::string before = DocumentText(*view);
    Select({"B"});
    Scale(150, 50, IDCANCEL);
    SendCommand(*view, kCmdSelectCustomResize);
    Scale(100, 100);
    SendCommand(*view, kCmdSelectCustomResize);
    // Both runs start at 100 and 100, so the 150 and 50 of the cancelled run weren't carried over.
    EXPECT_EQ(dialogStart, (std::vector<int>{100100, 100100}));
    EXPECT_EQ(DocumentText(*view), before);

    // 150 % and 50 % on B (10, 20, 110, 70 in the layout): asked, No keeps it.
    Scale(150, 50);
    SendCommand(*view, kCmdSelectCustomResize);
    // The count also covers the two runs above, which ended without asking anything.
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(DocumentText(*view), before);
    // Yes: 15, 10, 165, 35.
    answer = IDYES;
    SendCommand(*view, kCmdSelectCustomResize);
    _xmlNode* phone = Phone();
    // The edges are scaled and the size follows from them: left 10 to 15 and right 110 to 165 give
    // width 150, top 20 to 10 and bottom 70 to 35 give height 25.
    EXPECT_EQ(Markup(lumide::layouts::FindComponentEntry(view->GetCanvasHost()->GetFDLItem()->FindObjectItem(
                                                             form->GetObjectByIDList(Cy_XString("B"))),
                                                         phone, false)),
              "<Button id=\"B\" left=\"15\" top=\"10\" width=\"150\" height=\"25\"/>");
    EXPECT_EQ(Actions(), "11");

    // Fixed for resize: the size kept, 15, 10, 115, 60; over the whole layout
    // (action 10), A scaled from its default place.
    Open();
    // B's entry was already scaled above, so this part works on the freshly opened form; the Yes
    // answer and the 150 and 50 scale are still in force.
    ShowPhone();
    ClearPending();
    CTiFDLItem* item = view->GetCanvasHost()->GetFDLItem();
    // Set on B's project item, not in the markup. Its position still scales, but its width of 100
    // and height of 50 are kept.
    item->FindObjectItem(form->GetObjectByIDList(Cy_XString("B")))->SetFixedResize(1);
    SendCommand(*view, kCmdLayoutCustomResize);
    _xmlNode* layout = Phone();
    // A has no entry in "phone", so its default edges are scaled: 40 and 140 become 60 and 210, 30
    // and 70 become 15 and 35, which gives 150 by 20.
    EXPECT_NE(Markup(layout).find("<Button id=\"B\" left=\"15\" top=\"10\" width=\"100\" height=\"50\"/>"
                                  "<Button id=\"A\" left=\"60\" top=\"15\" width=\"150\" height=\"20\"/>"),
              std::string::npos)
        << Markup(layout);
    EXPECT_EQ(Actions(), "11 10");
}

// A component placed by a position text (either model) is scaled from the
// edges the text gives, as one placed by plain coordinates.
TEST_F(FormViewLayoutCommands, CustomResizeOfAPositionText)
{
    // Both texts describe the same rectangle, one by its four edges and one by labelled left,
    // width, top and height, so both must end in the same entry.
    for (const char* attribute : {"position", "position2"}) {
        Open();
        _xmlNode* a = Node("A");
        // The plain coordinates are removed so that the position text is the only source of A's
        // place; otherwise the test could pass without the text being read.
        for (const char* plain : {"left", "top", "width", "height"})
            (void)xmlUnsetProp(a, BAD_CAST plain);
        (void)xmlSetProp(a, BAD_CAST attribute,
                         BAD_CAST(std::strcmp(attribute, "position") == 0 ? "absolute 40 30 140 70"
                                                                          : "absolute l:40 w:100 t:30 h:40"));
        ShowPhone();
        Select({"A"});
        Scale(150, 50);
        SendCommand(*view, kCmdSelectCustomResize);
        EXPECT_EQ(Markup(lumide::layouts::FindComponentEntry(
                      view->GetCanvasHost()->GetFDLItem()->FindObjectItem(form->GetObjectByIDList(Cy_XString("A"))),
                      Phone(), false)),
                  "<Button id=\"A\" left=\"60\" top=\"15\" width=\"150\" height=\"20\"/>")
            << attribute;
    }
}

TEST_F(FormViewLayoutCommands, InitializeTakesTheLayoutsPositionsAway)
{
    ShowPhone();
    ClearPending();
    // Select Initialize on A (no entry): nothing; on B: its entry goes.
    const std::string before = DocumentText(*view);
    Select({"A"});
    // A has only its default position and no entry in "phone", so there is nothing to remove or
    // record.
    SendCommand(*view, kCmdSelectInitialize);
    EXPECT_EQ(DocumentText(*view), before);
    EXPECT_EQ(Actions(), "");
    Select({"B"});
    SendCommand(*view, kCmdSelectInitialize);
    // Only the entry goes; the layout keeps its name and size.
    EXPECT_EQ(Markup(Phone()), "<Layout name=\"phone\" width=\"200\" height=\"150\"/>");
    EXPECT_EQ(Actions(), "11");

    // Initialize after an Auto Resize: every entry and D's sub layout size go.
    answer = IDYES;
    // Fills "phone" and D's sub layout again so that Initialize has something to remove; the mark
    // set next keeps these records out of the result.
    SendCommand(*view, kCmdLayoutAutoResize);
    ClearPending();
    SendCommand(*view, kCmdLayoutInitialize);
    EXPECT_EQ(Markup(Phone()), "<Layout name=\"phone\" width=\"200\" height=\"150\"/>");
    // D's "phone" layout itself stays, but besides its entries it loses the width and height that
    // Auto Resize gave it.
    EXPECT_EQ(Markup(lumide::layouts::FindLayoutByName(Node("D"), "phone")), "<Layout name=\"phone\"/>");
    // Only the first record is checked, which leaves the rest of the group open.
    EXPECT_EQ(Actions().substr(0, 2), "11");
}

}  // namespace form_design_view_test

namespace form_design_view_test {

// "Add Sub Layout" cancelled on a container of a 1.4 or later form: the
// "Layouts" holder made for the new layout goes with it.
TEST(FormViewSubLayoutCancel, AHolderMadeForTheAddGoesWithIt)
{
    // D starts with a Layout as its direct child and no holder, so a holder that appears later can
    // only come from AppendLayout.
    constexpr char kText[] = "<FDL version=\"1.5\"><Form id=\"f\"><Layouts><Layout>"
                             "<Div id=\"D\"><Layout/></Div></Layout></Layouts></Form></FDL>";
    xmlDoc* doc = xmlReadMemory(kText, int(std::strlen(kText)), nullptr, nullptr, XML_PARSE_NONET);
    ASSERT_NE(doc, nullptr);
    _xmlNode* div = FindById(xmlDocGetRootElement(doc), "D");
    ASSERT_NE(div, nullptr);
    const std::string before = Markup(div);
    _xmlNode* added = sublayouts::AppendLayout(div);
    ASSERT_NE(added, nullptr);
    EXPECT_NE(Markup(div), before);
    sublayouts::RemoveLayout(added);
    // The markup must match exactly, so an empty holder left behind would fail here.
    EXPECT_EQ(Markup(div), before);
    // A holder that keeps other layouts stays.
    _xmlNode* first = sublayouts::AppendLayout(div);
    _xmlNode* second = sublayouts::AppendLayout(div);
    // With two layouts appended, removing the second leaves the holder in place with the first;
    // only removing the last one takes the holder away as well.
    sublayouts::RemoveLayout(second);
    EXPECT_NE(Markup(div).find("<Layouts><Layout/></Layouts>"), std::string::npos) << Markup(div);
    sublayouts::RemoveLayout(first);
    EXPECT_EQ(Markup(div), before);
    // The document owns the nodes used above, so it is freed only after the last comparison.
    xmlFreeDoc(doc);
}

}  // namespace form_design_view_test
