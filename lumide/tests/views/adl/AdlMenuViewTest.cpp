// The application menu view over an opened project: an ApplicationMenu
// without a Dataset shows an empty menu and its first change writes the
// dataset in the editor's eight-column form; every property edit of an
// item is one undo step that brings the old Dataset back whole (the
// file's bytes compared); a hyphen caption on an item with sub-items asks
// first; a dropped copy of a popup keeps what it and its sub-items hold;
// a read-only view edits nothing.
#include "lumide/views/adl/CAdlMenuView.h"

#include "lumide/assembly/AdlViewAssembly.h"
#include "lumide/controls/menueditor/CQDMEEmbeddedFrame.h"
#include "lumide/controls/menueditor/MenuEditorBars.h"
#include "lumide/tests/views/doubles/RecordingViewHost.h"
#include "lumide/tests/views/doubles/ViewsScene.h"
#include "lumide/views/base/CQDDocTemplate.h"
#include "lumide/views/base/CQDDocument.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "tests/TiBoxAnswer.h"
#include "tests/project/ops/OpsProjectFixtureA.h"

#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "platform/window/Headless.h"
#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace adl_menu_view_test {

using lumide::menueditor::CQDMEControlPopup;
using lumide::project::CBarProjectModel;

// Gives the view the fixture's project model and keeps a log of the objects the view asks to have
// shown, in call order. The model pointer is only borrowed: SetUp fills it in before any view is
// opened.
class RecordingSite : public lumide::ModelAdlViewSite {
public:
    CBarProjectModel* Model() override { return model; }
    void ShowTreeObject(CWnd*, CTiObject* object) override
    {
        shown.push_back(object && object->GetName() ? object->GetName() : "<none>");
    }
    CBarProjectModel* model = nullptr;
    std::vector<std::string> shown;
};

// Adds just the site pointer to the recording host, so the view finds RecordingSite through
// AdlViews(). The pointer is null until SetUp sets it.
class MenuHost : public lumide::views::tests::RecordingViewHost {
public:
    lumide::views::AdlViewSite* AdlViews() override { return site; }
    RecordingSite* site = nullptr;
};

// Puts the menu text inside MainFrame, after a ChildFrame, so each test writes out only its
// ApplicationMenu element. The text goes in as it stands, without escaping, and so has to be
// well-formed itself.
std::string Application(const std::string& menu)
{
    return "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/>"
           "<Application id=\"a\"><Layout><MainFrame id=\"MainFrame\"><ChildFrame id=\"c0\"/>" +
           menu + "</MainFrame></Layout></Application></ADL>";
}

// File with Open and Save below it, then Help.
constexpr const char* kThreeItems =
    "<ApplicationMenu id=\"ApplicationMenu\"><Dataset id=\"innerdataset\"><Rows>"
    "<Row><Col id=\"idcolumn\">File</Col><Col id=\"captioncolumn\">File</Col><Col id=\"levelcolumn\">0</Col></Row>"
    "<Row><Col id=\"idcolumn\">Open</Col><Col id=\"captioncolumn\">Open</Col><Col id=\"levelcolumn\">1</Col></Row>"
    "<Row><Col id=\"idcolumn\">Sub1</Col><Col id=\"captioncolumn\">Sub1</Col><Col id=\"levelcolumn\">2</Col></Row>"
    "<Row><Col id=\"idcolumn\">Sub2</Col><Col id=\"captioncolumn\">Sub2</Col><Col id=\"levelcolumn\">2</Col></Row>"
    "<Row><Col id=\"idcolumn\">Help</Col><Col id=\"captioncolumn\">Help</Col><Col id=\"levelcolumn\">0</Col></Row>"
    "</Rows></Dataset></ApplicationMenu>";

// Builds a project, an application scene and a document template for CAdlMenuView. OpenOn then
// writes a project file, opens a view on its menu and fills view and app, which the other helpers
// use, so a test calls OpenOn before any of them.
class AdlMenuView : public ops_fixture_a::OpsProject {
protected:
    void SetUp() override
    {
        // The base goes first because the lines below already work with the project model.
        OpsProject::SetUp();
        ASSERT_TRUE(model.AttachMessageWindow());
        site.model = &model;
        host.site = &site;
        ASSERT_TRUE(scene.Open(u"MenuViews", "lumide-menuview-"));
        m_templ = new CQDDocTemplate(135, LUM_RUNTIME_CLASS(CQDDocument), LUM_RUNTIME_CLASS(CQDFrameWnd),
                                     LUM_RUNTIME_CLASS(CAdlMenuView), host);
        // Seven strings in one, parted by newlines. The first literal ends in a newline of its
        // own; without it the fourth and fifth strings would run together.
        m_templ->m_strDocStrings = u"AdlMenuView\nAdlMenu\nAdlMenu\nQDStudio AdlMenuView Files (*.*)\n"
                                   u"._qds_adlmenu_\nAdlMenuDocument\nAdlMenu Document";
        scene.app->AddDocTemplate(m_templ);
    }
    void TearDown() override
    {
        // Documents are closed while the model, site and host still exist, since the open view
        // holds on to them. The project, the tree window, the scene and the base follow, roughly
        // the reverse of SetUp.
        scene.app->CloseAllDocuments(TRUE);
        model.CloseProject(false);
        // GetSafeHwnd is null when the tree has no window, and then there is nothing to destroy.
        if (model.GetTree().GetSafeHwnd())
            model.GetTree().DestroyWindow();
        scene.Close();
        OpsProject::TearDown();
    }
    // Each step that can fail returns nullptr, so callers wrap the call in ASSERT_TRUE and stop
    // before they use view. Only a full run reaches InitialiseView.
    CAdlMenuView* OpenOn(const std::string& menu)
    {
        Write("p/a.jadl", Application(menu));
        if (!Open())
            return nullptr;
        // Two tree items are needed: the menu, found by type 30, gives the object the view shows,
        // and the application, type 21, gives the file item whose undo list the tests use.
        HTREEITEM item = Find(30);
        app = Find(21, "ADL 'a'");
        if (!item || !app)
            return nullptr;
        CDocument* document = m_templ->CreateNewDocument();
        CFrameWnd* frame = m_templ->CreateNewFrame(document, nullptr);
        if (!frame)
            return nullptr;
        // FALSE keeps the path out of the recent file list.
        document->SetPathName(CString::FromUtf8(Path("p/a.jadl")).GetString(), FALSE);
        m_templ->InitialUpdateFrame(frame, document, TRUE);
        // The cast gives null when the template made a view of another class, and the check below
        // turns that into a failed open.
        view = dynamic_cast<CAdlMenuView*>(static_cast<CQDDocument*>(document)->GetView());
        if (!view)
            return nullptr;
        view->SetViewKind(30);
        QDViewOpenArgs args;
        args.fileItem = FileOf(app);
        args.object = model.GetTree().GetItemData(item);
        view->InitialiseView(args);
        return view;
    }
    // Works off the messages posted so far and returns once the queue is empty, instead of waiting
    // as a real message loop would. Tests call it after a change so that posted work is done
    // before the text is read.
    static void Pump()
    {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    // The menu's Dataset element as saved (empty without one).
    std::string Dataset() const
    {
        // Works on the compacted text, so line breaks and indentation never count in a comparison.
        // There are three results: empty without a Dataset, up to "/>" for a self-closed one, and
        // otherwise up to the end of "</Dataset>", which is 10 characters long.
        const std::string text = Compact();
        const size_t from = text.find("<Dataset");
        const size_t to = text.find("</Dataset>");
        if (from == std::string::npos)
            return std::string();
        return to == std::string::npos ? text.substr(from, text.find("/>", from) + 2 - from)
                                       : text.substr(from, to + 10 - from);
    }
    std::string Bytes() const
    {
        // Asks the view for its text, not the disk, so unsaved edits are included. EXPECT is used
        // because ASSERT cannot stand in a function that returns a value.
        Cy_XString text;
        EXPECT_TRUE(view->GetText(text));
        return text.GetString();
    }
    std::string Compact() const
    {
        const std::string text = Bytes();
        std::string out;
        // Drops each newline with the spaces after it: "<Rows>\n  <Row>" becomes "<Rows><Row>".
        // Spaces within a line stay. The inner loop stops on the last space and the for loop steps
        // past it.
        for (size_t at = 0; at < text.size(); ++at) {
            if (text[at] != '\n') {
                out += text[at];
                continue;
            }
            while (at + 1 < text.size() && text[at + 1] == ' ')
                ++at;
        }
        return out;
    }
    CXTPCommandBar* MenuBar() const { return view->GetMenuEditor()->GetMenuBar(); }
    // The popup control of the captions' path from the menu bar.
    CQDMEControlPopup* Item(std::vector<const char16_t*> path) const
    {
        // Goes down one popup level per caption: {"File", "Open"} looks for File on the menu bar,
        // then for Open in File's popup. The first control with a matching caption wins. A caption
        // that is not found leaves bar null, so the rest of the path finds nothing either and the
        // result is nullptr, as it is for an empty path.
        CXTPCommandBar* bar = MenuBar();
        CQDMEControlPopup* found = nullptr;
        for (const char16_t* caption : path) {
            found = nullptr;
            for (int i = 0; bar && i < bar->GetControls()->GetCount() && !found; ++i)
                if (auto* control = dynamic_cast<CQDMEControlPopup*>(bar->GetControls()->GetAt(i));
                    control && control->GetCaption() == caption)
                    found = control;
            // A found item without a popup of its own also gives a null bar, which ends the search
            // at the next caption.
            bar = found ? found->GetCommandBar() : nullptr;
        }
        return found;
    }
    // Plays the property grid: it sends the view the selected object and a row with the new value.
    // SendMessage returns only after the view has handled the message, so the row may die at the
    // end of this function. The tests expect 0 for an edit that is taken and -1 for one that is
    // refused.
    LRESULT Edit(const char16_t* property, const char16_t* value)
    {
        auto row = std::make_unique<CTiPropGridItem>(CString(property), value);
        return view->SendMessage(CQDMDIView::kMsgPropertyEdited, reinterpret_cast<WPARAM>(view->GetSelectedObject()),
                                 reinterpret_cast<LPARAM>(row.get()));
    }
    // Selects through the message the menu editor uses, then checks that the view took the
    // control. Edit reads the view's selection, so this has to come first.
    void SelectItem(CQDMEControlPopup* control)
    {
        ASSERT_NE(control, nullptr);
        view->SendMessage(lumide::menueditor::kViewShowItem, reinterpret_cast<WPARAM>(control), 0);
        ASSERT_EQ(view->GetSelectedControl(), control);
    }
    CTiFileItem* File() const { return FileOf(app); }

    // The site and host are members, so they outlive the documents that TearDown closes.
    RecordingSite site;
    MenuHost host;
    lumide::views::tests::ViewsScene scene;
    CMultiDocTemplate* m_templ = nullptr;
    // Belongs to its document and is gone once TearDown has closed the documents.
    CAdlMenuView* view = nullptr;
    HTREEITEM app = nullptr;
};

TEST_F(AdlMenuView, WithoutADatasetTheFirstChangeWritesTheEightColumns)
{
    ASSERT_TRUE(OpenOn("<ApplicationMenu id=\"ApplicationMenu\"/>"));
    // Only the closing entry: an empty menu.
    ASSERT_EQ(MenuBar()->GetControls()->GetCount(), 1);
    // back() on an empty vector is undefined, so the log is checked first.
    ASSERT_FALSE(site.shown.empty());
    EXPECT_EQ(site.shown.back(), "ApplicationMenu");
    const std::string before = Bytes();
    // The closing entry is the only control and so sits at index 0. Clicking it adds the first
    // item.
    MenuBar()->GetControls()->GetAt(0)->OnClick();  // "[Click here To Add]"
    Pump();
    const std::string after = Compact();
    // The searched text is one unbroken piece, which fixes the order as well: the eight
    // attributes, then the eight columns in the same order, then the first row. It stops after the
    // id NewMenu0, so the row's other columns are left open.
    EXPECT_NE(after.find("<ApplicationMenu id=\"ApplicationMenu\" idcolumn=\"idcolumn\" captioncolumn=\"captioncolumn\" "
                         "levelcolumn=\"levelcolumn\" iconcolumn=\"iconcolumn\" enablecolumn=\"enablecolumn\" "
                         "checkboxcolumn=\"checkboxcolumn\" hotkeycolumn=\"hotkeycolumn\" "
                         "userdatacolumn=\"userdatacolumn\"><Dataset id=\"innerdataset\"><ColumnInfo>"
                         "<Column id=\"idcolumn\" size=\"256\" type=\"string\"/>"
                         "<Column id=\"captioncolumn\" size=\"256\" type=\"string\"/>"
                         "<Column id=\"levelcolumn\" size=\"256\" type=\"string\"/>"
                         "<Column id=\"iconcolumn\" size=\"256\" type=\"string\"/>"
                         "<Column id=\"enablecolumn\" size=\"256\" type=\"string\"/>"
                         "<Column id=\"checkboxcolumn\" size=\"256\" type=\"string\"/>"
                         "<Column id=\"hotkeycolumn\" size=\"256\" type=\"string\"/>"
                         "<Column id=\"userdatacolumn\" size=\"256\" type=\"string\"/></ColumnInfo><Rows><Row>"
                         "<Col id=\"idcolumn\">NewMenu0</Col>"),
              std::string::npos)
        << after;
    // Undo takes the dataset out again; the column properties it named
    // stay behind as empty attributes (the undo of a property set writes
    // the old value, none, as "").
    ASSERT_EQ(File()->Undo(), 1);
    // What remains is an element with its id and no children, so Dataset() takes its self-closed
    // branch.
    EXPECT_EQ(Dataset(), "<Dataset id=\"innerdataset\"/>");
}

TEST_F(AdlMenuView, EveryItemEditIsOneStepThatBringsTheDatasetBackWhole)
{
    ASSERT_TRUE(OpenOn(kThreeItems));
    SelectItem(Item({u"Help"}));
    // states[0] is the text before any edit and states[n] the text after the nth, six states for
    // the five edits.
    std::vector<std::string> states{Dataset()};
    struct Row {
        const char16_t* property;
        const char16_t* value;
        const char* written;
    };
    // In the opened text Help's row has only id, caption and level. None of the written strings
    // occurs there, so finding one proves that the edit wrote it.
    const Row rows[] = {
        {u"caption", u"About", "<Col id=\"captioncolumn\">About</Col>"},
        {u"hotkey", u"F1", "<Col id=\"hotkeycolumn\">F1</Col>"},
        {u"enable", u"false", "<Col id=\"enablecolumn\">false</Col>"},
        {u"checkbox", u"true", "<Col id=\"checkboxcolumn\">true</Col>"},
        {u"userdata", u"u1", "<Col id=\"userdatacolumn\">u1</Col>"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Edit(row.property, row.value), 0);
        EXPECT_NE(Dataset().find(row.written), std::string::npos) << row.written;
        states.push_back(Dataset());
    }
    // Undoes from the newest edit back: at 5 the text must equal states[4], at 1 it must equal
    // states[0]. Stopping above 0 keeps at - 1 from wrapping round.
    for (size_t at = states.size() - 1; at > 0; --at) {
        ASSERT_EQ(File()->Undo(), 1);
        EXPECT_EQ(Dataset(), states[at - 1]) << at;
    }
    // An edit of something that is no menu item is not the view's.
    auto row = std::make_unique<CTiPropGridItem>(CString(u"caption"), u"x");
    // The object of the whole menu, not of an entry in it, sent in place of the selected object
    // that Edit would send.
    CTiObject* menu = model.GetTree().GetItemData(Find(30));
    EXPECT_EQ(view->SendMessage(CQDMDIView::kMsgPropertyEdited, reinterpret_cast<WPARAM>(menu),
                                reinterpret_cast<LPARAM>(row.get())),
              0);
    // All five edits are undone by now, so the first state is the one to match.
    EXPECT_EQ(Dataset(), states[0]);
}

TEST_F(AdlMenuView, AHyphenOnAnItemWithSubItemsAsksFirst)
{
    ASSERT_TRUE(OpenOn(kThreeItems));
    // Open sits in File's popup and has Sub1 and Sub2 below it, so it is an item that a hyphen
    // would cost its sub-items.
    CQDMEControlPopup* open = Item({u"File", u"Open"});
    SelectItem(open);
    ASSERT_NE(open->GetCommandBar(), nullptr);
    EXPECT_EQ(open->GetCommandBar()->GetControls()->GetCount(), 3);  // two items and the closing entry
    const std::string before = Bytes();
    // Clears the record, so the count at the end covers this test's boxes only.
    TiBoxAnswer::ResetBoxes();
    // The answer has to be ready beforehand, because the box comes up inside the SendMessage in
    // Edit.
    TiBoxAnswer::AnswerBox(u"&No");
    EXPECT_EQ(Edit(u"caption", u"-"), -1);
    // After No the whole text is compared, not just the caption, so a half-made change would show.
    EXPECT_EQ(Bytes(), before);
    EXPECT_TRUE(Item({u"File", u"Open", u"Sub2"}) != nullptr);
    TiBoxAnswer::AnswerBox(u"&Yes");
    EXPECT_EQ(Edit(u"caption", u"-"), 0);
    // The file had no hyphen caption before and Help is still unchanged, so this match can only
    // come from Open.
    EXPECT_NE(Compact().find("<Col id=\"captioncolumn\">-</Col>"), std::string::npos);
    // An item without sub-items takes the hyphen without a question.
    SelectItem(Item({u"Help"}));
    // No answer is prepared here. A question would also show up as a third box in the count below.
    EXPECT_EQ(Edit(u"caption", u"-"), 0);
    const std::vector<TiBoxAnswer::BoxShown> boxes = TiBoxAnswer::BoxesShown();
    // One box for the No and one for the Yes; Help adds none.
    ASSERT_EQ(boxes.size(), 2u);
    for (const TiBoxAnswer::BoxShown& box : boxes)
        EXPECT_EQ(box.text, u"If you use a hyphen, sub-items can not be used.");
}

// The item's context menu, its Remove chosen where the popup shows it: the
// item leaves the menu and the dataset.
TEST_F(AdlMenuView, RemoveFromTheContextMenu)
{
    if (std::string(plat::CurrentWindowBackend().Name()) != "headless")
        GTEST_SKIP() << "the scripted steps are the headless back end's";
    ASSERT_TRUE(OpenOn(kThreeItems));
    CQDMEControlPopup* help = Item({u"Help"});
    ASSERT_NE(help, nullptr);
    // The steps are handed over before the menu is opened, because the message below does not
    // return while the popup waits for a choice. They run during that wait. An ASSERT that fails
    // inside leaves only the lambda, not the test.
    plat::headless::ScriptWhenBlocked([] {
        CXTPPopupBar* open = CXTPCommandBars::GetOpenPopup();
        ASSERT_NE(open, nullptr);
        CXTPControl* entry = open->GetControls()->FindControl(CAdlMenuView::kRemoveCommand);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(CString(entry->GetCaption()).ToUtf8(), "&Remove");
        // The entry's rectangle is in the popup's client coordinates while the mouse works in
        // screen coordinates, so the point is converted before the click.
        CPoint point = entry->GetRect().CenterPoint();
        ::ClientToScreen(open->GetSafeHwnd(), &point);
        (void)plat::headless::MouseMove(point.x, point.y);
        (void)plat::headless::Click(point.x, point.y);
    });
    EXPECT_EQ(view->SendMessage(lumide::menueditor::kViewContextMenu, reinterpret_cast<WPARAM>(help), 1), 0);
    Pump();
    EXPECT_EQ(Item({u"Help"}), nullptr);
    const std::string dataset = Dataset();
    // ">Help<" matches the text of a column, be it id or caption, so neither may remain. File is
    // looked for as well, so that an emptied dataset does not pass.
    EXPECT_EQ(dataset.find(">Help<"), std::string::npos) << dataset;
    EXPECT_NE(dataset.find(">File<"), std::string::npos) << dataset;
}

// File (with its icon, flags, hotkey and user data, and Open over Sub1
// and Sub2) copied to the end of the menu bar, as a Ctrl-drag drops it:
// the copy's rows repeat File's own, ids included, at their depths.
TEST_F(AdlMenuView, ACopiedPopupKeepsItsItemsData)
{
    // The rows fill different columns: File has all eight, Open a hotkey and user data, Sub1 only
    // an icon and Sub2 only a check box beyond the basic three. A copy that lost or mixed up the
    // data of one level would differ.
    constexpr const char* kRich =
        "<ApplicationMenu id=\"ApplicationMenu\"><Dataset id=\"innerdataset\"><Rows>"
        "<Row><Col id=\"idcolumn\">File</Col><Col id=\"captioncolumn\">File</Col><Col id=\"levelcolumn\">0</Col>"
        "<Col id=\"iconcolumn\">theme://file.png</Col><Col id=\"enablecolumn\">false</Col>"
        "<Col id=\"checkboxcolumn\">true</Col><Col id=\"hotkeycolumn\">CTRL+F</Col>"
        "<Col id=\"userdatacolumn\">u-file</Col></Row>"
        "<Row><Col id=\"idcolumn\">Open</Col><Col id=\"captioncolumn\">Open</Col><Col id=\"levelcolumn\">1</Col>"
        "<Col id=\"hotkeycolumn\">CTRL+O</Col><Col id=\"userdatacolumn\">u-open</Col></Row>"
        "<Row><Col id=\"idcolumn\">Sub1</Col><Col id=\"captioncolumn\">Sub1</Col><Col id=\"levelcolumn\">2</Col>"
        "<Col id=\"iconcolumn\">theme://sub.png</Col></Row>"
        "<Row><Col id=\"idcolumn\">Sub2</Col><Col id=\"captioncolumn\">Sub2</Col><Col id=\"levelcolumn\">2</Col>"
        "<Col id=\"checkboxcolumn\">true</Col></Row>"
        "<Row><Col id=\"idcolumn\">Help</Col><Col id=\"captioncolumn\">Help</Col><Col id=\"levelcolumn\">0</Col></Row>"
        "</Rows></Dataset></ApplicationMenu>";
    ASSERT_TRUE(OpenOn(kRich));
    CQDMEControlPopup* file = Item({u"File"});
    ASSERT_NE(file, nullptr);
    // Written once in the editor's form: the rows to repeat.
    ASSERT_EQ(view->SendMessage(lumide::menueditor::kViewMenuChanged, 0, 0), 0);
    Pump();
    const std::string before = Dataset();
    // The first ">Help<" is in Help's id column, 23 characters after the start of its row. Going
    // back 40 lands in the end of Sub2's row, so the next "<Row>" found is Help's own. This relies
    // on the id column being written first.
    const size_t fileRow = before.find("<Row>"), helpRow = before.find("<Row>", before.find(">Help<") - 40);
    ASSERT_NE(fileRow, std::string::npos);
    ASSERT_NE(helpRow, std::string::npos);
    // Everything from the first row up to Help's: the rows of File, Open, Sub1 and Sub2.
    const std::string fileRows = before.substr(fileRow, helpRow - fileRow);
    ASSERT_NE(fileRows.find("u-open"), std::string::npos) << before;

    CXTPCommandBar* bar = MenuBar();
    // The index equals the number of controls, so the clone goes behind the last one.
    CXTPControl* copy = bar->GetControls()->AddClone(file, bar->GetControls()->GetCount(), TRUE);
    ASSERT_NE(copy, nullptr);
    // Tells the view which control is the copy and which the source. The clone is already on the
    // bar by then, as it would be after a drop.
    EXPECT_EQ(view->SendMessage(lumide::menueditor::kViewCopyDropped, reinterpret_cast<WPARAM>(copy),
                                reinterpret_cast<LPARAM>(file)),
              0);
    EXPECT_EQ(view->GetSelectedControl(), copy);
    ASSERT_EQ(view->SendMessage(lumide::menueditor::kViewMenuChanged, 0, 0), 0);
    Pump();
    const std::string after = Dataset();
    const size_t end = after.find("</Rows>");
    ASSERT_NE(end, std::string::npos) << after;
    // Only the part before "</Rows>" is compared. The old five rows must be followed by File's
    // four again, nine in all; the levels match because the copy is on the menu bar just like
    // File.
    EXPECT_EQ(after.substr(0, end), before.substr(0, before.find("</Rows>")) + fileRows) << after;
}

TEST_F(AdlMenuView, ReadOnlyEditsNothing)
{
    ASSERT_TRUE(OpenOn(kThreeItems));
    SelectItem(Item({u"Help"}));
    const std::string before = Bytes();
    // Set after the selection is made, so the edit below is refused for being read-only and not
    // for want of a selected item.
    view->SetReadOnly(TRUE);
    EXPECT_EQ(view->GetMenuEditor()->GetReadOnly(), 1);
    // A refused property edit answers -1, while the two messages after it answer 0 although they
    // change nothing.
    EXPECT_EQ(Edit(u"caption", u"About"), -1);
    EXPECT_EQ(view->SendMessage(lumide::menueditor::kViewMenuChanged, 0, 0), 0);
    EXPECT_EQ(view->SendMessage(lumide::menueditor::kViewContextMenu, reinterpret_cast<WPARAM>(Item({u"Help"})), 1),
              0);
    // Sends the Remove command directly, without the context menu, so the command itself has to
    // refuse too.
    view->SendMessage(WM_COMMAND, CAdlMenuView::kRemoveCommand, 0);
    EXPECT_EQ(Bytes(), before);
    EXPECT_NE(Item({u"Help"}), nullptr);
    // Equal text alone would not show an undo step that changed nothing, so the undo list is
    // checked as well.
    EXPECT_FALSE(File()->CanUndo());
}

} // namespace adl_menu_view_test
