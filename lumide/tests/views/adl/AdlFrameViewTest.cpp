// The application frame view over an opened project with the real
// design-time engines: the view's tree mirrors the explorer's MainFrame
// subtree; Add, Insert, Change Type and Delete change the file, the
// explorer's items with their engine objects and the view's tree as one
// undo step each, and undo brings all three back (the file's bytes
// compared); the property pane's tabindex and id checks; the popups'
// entries and a choice made in one.
#include "lumide/views/adl/CAdlFrameView.h"

#include "lumide/assembly/AdlViewAssembly.h"
#include "lumide/tests/views/doubles/RecordingViewHost.h"
#include "lumide/tests/views/doubles/ViewsScene.h"
#include "lumide/views/base/CQDDocTemplate.h"
#include "lumide/views/base/CQDDocument.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "tests/project/doubles/TreeDump.h"
#include "tests/project/ops/OpsProjectFixtureA.h"

#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lummfc/controls/CMenu.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "platform/window/WindowBackend.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace adl_frame_view_test {

using lumide::project::CBarProjectModel;

// Stands in for the IDE around the view and keeps each report as a string, so that a test can
// compare what the view showed and printed after the fact.
class RecordingSite : public lumide::ModelAdlViewSite {
public:
    CBarProjectModel* Model() override { return model; }
    void ShowTreeObject(CWnd*, CTiObject* object) override
    {
        shown.push_back(object && object->GetName() ? object->GetName() : "<none>");
    }
    void AddOutputLine(int kind, const CString& line) override
    {
        // The kind goes in front of the text, so a message of kind 0 is stored as "0 Fail to set
        // property ..." and one comparison covers both.
        lines.push_back(std::to_string(kind) + " " + line.ToUtf8());
    }
    CBarProjectModel* model = nullptr;
    std::vector<std::string> shown, lines;
};

// The view reaches the recording site through this host. The pointer is not owned and has to be
// set before a view is created, which SetUp does.
class FrameHost : public lumide::views::tests::RecordingViewHost {
public:
    lumide::views::AdlViewSite* AdlViews() override { return site; }
    RecordingSite* site = nullptr;
};

// The explorer tells the open frame view, as the IDE's panes do.
struct ViewPanes : ops_fixture_a::RecordingPanes {
    // The base class records every call first; only then is a change of kind 22 passed on, and
    // only while a view is linked. Changes 1, 2 and 3 stand for added, removed and changed, any
    // other value is recorded and goes no further. Without this forwarding the view's tree would
    // not follow the model's notifications in these tests.
    int TellView(const char* path, int kind, int change, CTiObject* object, int position) override
    {
        RecordingPanes::TellView(path, kind, change, object, position);
        if (view && kind == 22) {
            if (change == 1)
                view->OnObjectAdded(object, position);
            else if (change == 2)
                view->OnObjectRemoved(object, position);
            else if (change == 3)
                view->OnObjectChanged(object);
        }
        return 0;
    }
    // Not owned. Null until OpenOn has finished and null again from the start of TearDown, so no
    // notification reaches a view that is half open or already destroyed.
    CAdlFrameView* view = nullptr;
};

// The smallest layout that covers the mirror rules: a frame set holding two child frames and an
// empty set, with an ApplicationMenu beside it that the explorer lists and the view does not.
constexpr const char* kApplication =
    "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/>"
    "<Application id=\"a\"><Layout><MainFrame id=\"MainFrame\">"
    "<VFrameSet id=\"set\" separatesize=\"30,*\"><Frames><ChildFrame id=\"c0\" formurl=\"Base::f.jfdl\"/>"
    "<ChildFrame id=\"c1\"/><HFrameSet id=\"inner\"/></Frames></VFrameSet>"
    "<ApplicationMenu id=\"menu\"/></MainFrame></Layout></Application></ADL>";

// Wires model, panes, site, host and template together. A test calls OpenOn once, then sends
// commands to the view and compares three states: the file's text, the explorer's subtree and the
// view's own tree.
class AdlFrameView : public ops_fixture_a::OpsProject {
protected:
    void SetUp() override
    {
        OpsProject::SetUp();
        ASSERT_TRUE(model.AttachMessageWindow());
        model.SetObjectPanes(&viewPanes);
        // The site and the host are filled in before the template is made with the host, so a view
        // created later finds both pointers set.
        site.model = &model;
        host.site = &site;
        ASSERT_TRUE(scene.Open(u"FrameViews", "lumide-frameview-"));
        m_templ = new CQDDocTemplate(134, LUM_RUNTIME_CLASS(CQDDocument), LUM_RUNTIME_CLASS(CQDFrameWnd),
                                     LUM_RUNTIME_CLASS(CAdlFrameView), host);
        m_templ->m_strDocStrings = u"AdlFrameView\nAdlFrame\nAdlFrame\nQDStudio AdlFrameView Files (*.*)\n"
                                   u"._qds_adlframe_\nAdlFrameDocument\nAdlFrame Document";
        scene.app->AddDocTemplate(m_templ);
    }
    void TearDown() override
    {
        // Unlinking comes first because closing the documents destroys the view, while closing the
        // project may still send notifications through the panes.
        viewPanes.view = nullptr;
        scene.app->CloseAllDocuments(TRUE);
        // The project goes while the scene's windows are still there.
        model.CloseProject(false);
        // A setup that failed early may have left the tree without a window, hence the check.
        if (model.GetTree().GetSafeHwnd())
            model.GetTree().DestroyWindow();
        scene.Close();
        OpsProject::TearDown();
    }
    // The view opened on the item of the type and text.
    CAdlFrameView* OpenOn(const std::string& application, int type, const char* text)
    {
        // The file has to be on disk before Open reads the project.
        Write("p/a.jadl", application);
        if (!Open())
            return nullptr;
        HTREEITEM item = Find(type, text);
        app = Find(21, "ADL 'a'");
        if (!item || !app)
            return nullptr;
        // Document, frame and initial update run in this order because the view is fetched from
        // the document afterwards and has to exist by then.
        CDocument* document = m_templ->CreateNewDocument();
        CFrameWnd* frame = m_templ->CreateNewFrame(document, nullptr);
        if (!frame)
            return nullptr;
        document->SetPathName(CString::FromUtf8(Path("p/a.jadl")).GetString(), FALSE);
        m_templ->InitialUpdateFrame(frame, document, TRUE);
        view = dynamic_cast<CAdlFrameView*>(static_cast<CQDDocument*>(document)->GetView());
        if (!view)
            return nullptr;
        // The same kind that ViewPanes forwards, so the view and the notifications it gets agree
        // on what they are about.
        view->SetViewKind(22);
        QDViewOpenArgs args;
        args.fileItem = FileOf(app);
        // The view is given the explorer's own object, not a copy, so both trees can later be
        // compared by pointer.
        args.object = model.GetTree().GetItemData(item);
        view->InitialiseView(args);
        // Linked last: a notification sent while the view is still being initialised is recorded
        // but not forwarded.
        viewPanes.view = view;
        return view;
    }
    // Writes one line per item, indented by two spaces a level, with " <" after a selected one.
    // Called without arguments it starts at the root, and an empty tree gives an empty string.
    // With c1 selected under set the result holds "  set\n" followed later by "    c1 <\n".
    std::string ViewDump(HTREEITEM item = nullptr, int depth = 0) const
    {
        CTiTreeCtrlBase& tree = view->GetTree();
        if (!item)
            item = tree.GetRootItem();
        std::string out;
        // The recursion passes only the first child, so below the top level the loop itself walks
        // the siblings. At depth 0 it stops after the starting item.
        for (; item; item = depth == 0 ? nullptr : tree.GetNextSiblingItem(item)) {
            out += std::string(depth * 2, ' ') + tree.GetItemText(item).ToUtf8() +
                   (tree.IsSelected(item) ? " <" : "") + "\n";
            if (HTREEITEM child = tree.GetChildItem(item))
                out += ViewDump(child, depth + 1);
        }
        return out;
    }
    // A dump without the selection marks.
    static std::string Plain(std::string dump)
    {
        // Each pass searches from the beginning again because erasing shifts the text. Used where
        // the frames matter but the selection after an undo does not.
        for (size_t at = dump.find(" <"); at != std::string::npos; at = dump.find(" <"))
            dump.erase(at, 2);
        return dump;
    }
    std::string ExplorerDump() const
    {
        // Each line starts with the item's type number, as in "24 set", so a changed type shows
        // even when the name stays. The MainFrame is looked up anew on each call, so no item
        // handle is kept across an edit.
        return project_doubles::DumpTree(model.GetTree(), Find(22, "MainFrame"), false);
    }
    std::string Bytes() const
    {
        Cy_XString text;
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(view->GetText(text));
        return text.GetString();
    }
    // The saved text without its line breaks and indents.
    std::string Compact() const
    {
        const std::string text = Bytes();
        std::string out;
        for (size_t at = 0; at < text.size(); ++at) {
            if (text[at] != '\n') {
                out += text[at];
                continue;
            }
            // Only spaces that directly follow a line break are dropped, so the ones between
            // attributes stay. The loop leaves the index on the last space and the outer increment
            // steps past it.
            while (at + 1 < text.size() && text[at + 1] == ' ')
                ++at;
        }
        return out;
    }
    // Takes the ids from the MainFrame down, joined by dots, as in "MainFrame.set.c1". A failed
    // assertion leaves only this helper, and the test goes on with its old selection.
    void Focus(const char* dotted)
    {
        HTREEITEM item = view->FindTreeItem(Cy_XString(dotted));
        ASSERT_NE(item, nullptr) << dotted;
        view->SelectObject(reinterpret_cast<CTiObject*>(view->GetTree().GetItemData(item)));
    }
    // SendMessage returns after the handler has run, so the file and both trees can be compared on
    // the next line.
    void Command(UINT id) { view->SendMessage(WM_COMMAND, id, 0); }
    CTiFileItem* File() const { return FileOf(app); }
    // Undo and redo of the last step land on the given states.
    void ExpectUndoRedo(const std::string& before, const std::string& after)
    {
        ASSERT_EQ(File()->Undo(), 1);
        EXPECT_EQ(Bytes(), before);
        ASSERT_EQ(File()->Redo(), 1);
        EXPECT_EQ(Bytes(), after);
    }

    // Members are destroyed in reverse order, so the scene goes before the host, the site and the
    // panes that its windows may refer to.
    ViewPanes viewPanes;
    RecordingSite site;
    FrameHost host;
    lumide::views::tests::ViewsScene scene;
    CMultiDocTemplate* m_templ = nullptr;
    CAdlFrameView* view = nullptr;
    // The explorer's item for the ADL file, found by OpenOn. File() depends on it and is of no use
    // before that.
    HTREEITEM app = nullptr;
};

TEST_F(AdlFrameView, MirrorsTheMainFrameAndSelectsTheOpenedFrame)
{
    ASSERT_TRUE(OpenOn(kApplication, 27, "c1"));
    // The menu stays out; the opened frame is the selected one and the
    // property pane shows it.
    EXPECT_EQ(ViewDump(), "MainFrame\n  set\n    c0\n    c1 <\n    inner\n");
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(site.shown.empty());
    EXPECT_EQ(site.shown.back(), "c1");
    EXPECT_EQ(view->GetSelectedObject(), model.GetTree().GetItemData(Find(27, "c1")));
    std::vector<CTiObject*> objects;
    // MainFrame, set, c0, c1 and inner; the menu is not counted.
    EXPECT_EQ(view->GetObjectList(objects), 5);
    // Buttons for a ChildFrame in a frame set: Insert and Delete.
    EXPECT_FALSE(view->GetButton(CAdlFrameView::kAddId).IsWindowEnabled());
    EXPECT_TRUE(view->GetButton(CAdlFrameView::kInsertId).IsWindowEnabled());
    EXPECT_FALSE(view->GetButton(CAdlFrameView::kChangeTypeId).IsWindowEnabled());
    EXPECT_TRUE(view->GetButton(CAdlFrameView::kDeleteId).IsWindowEnabled());
    EXPECT_EQ(view->FindTreeItem(Cy_XString("MainFrame")), view->GetTree().GetRootItem());
    // The path is matched with case, so "SET" does not find "set".
    EXPECT_EQ(view->FindTreeItem(Cy_XString("MainFrame.SET.c1")), nullptr);
}

TEST_F(AdlFrameView, AddIntoAFrameSetWithoutFramesIsOneUndoStepOfAllThree)
{
    // "FrameSet0" is taken elsewhere in the file: the new set below
    // "inner" (which has no Frames yet) is FrameSet1.
    const std::string application =
        "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/>"
        "<Application id=\"a\"><Layout><MainFrame id=\"MainFrame\"><VFrameSet id=\"set\"><Frames>"
        "<ChildFrame id=\"FrameSet0\"/><HFrameSet id=\"inner\"/></Frames></VFrameSet></MainFrame></Layout>"
        "</Application></ADL>";
    ASSERT_TRUE(OpenOn(application, 25, "inner"));
    const std::string before = Bytes(), viewBefore = ViewDump(), explorerBefore = ExplorerDump();
    // The command arrays share one order: 0 FrameSet, 1 VFrameSet, 2 HFrameSet, 3 TileFrameSet, 4
    // ChildFrame, 5 TabFrame, 6 TabFramePage.
    Command(CAdlFrameView::kAddCommands[0]);
    const std::string after = Bytes();
    EXPECT_NE(Compact().find("<HFrameSet id=\"inner\"><Frames><FrameSet id=\"FrameSet1\"/></Frames></HFrameSet>"),
              std::string::npos)
        << after;
    EXPECT_EQ(ViewDump(), "MainFrame\n  set\n    FrameSet0\n    inner\n      FrameSet1 <\n");
    EXPECT_EQ(ExplorerDump(), "22 MainFrame\n  24 set\n    27 FrameSet0\n    25 inner\n      23 FrameSet1\n");
    HTREEITEM added = Find(23, "FrameSet1");
    ASSERT_NE(added, nullptr);
    EXPECT_NE(model.GetTree().GetItemData(added)->GetObject(), nullptr);  // its engine object

    ASSERT_EQ(File()->Undo(), 1);
    // The holder made for the frame stays, empty.
    EXPECT_NE(Compact().find("<HFrameSet id=\"inner\"><Frames/></HFrameSet>"), std::string::npos);
    EXPECT_EQ(ViewDump().find("FrameSet1"), std::string::npos);
    // The explorer has no item for the Frames holder, so its tree is back to the old state
    // although the file still contains the empty element.
    EXPECT_EQ(ExplorerDump(), explorerBefore);
    ASSERT_EQ(File()->Redo(), 1);
    EXPECT_EQ(Bytes(), after);
    EXPECT_NE(ViewDump().find("FrameSet1"), std::string::npos);
}

// Frames written right below their set (no "Frames"): a new one joins
// them there, and undo takes it out again to the byte.
TEST_F(AdlFrameView, AddBesideFramesWrittenWithoutTheirHolder)
{
    const std::string application =
        "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/>"
        "<Application id=\"a\"><Layout><MainFrame id=\"MainFrame\"><HFrameSet id=\"desk\">"
        "<ChildFrame id=\"entry\"/><ChildFrame id=\"list\"/></HFrameSet></MainFrame></Layout>"
        "</Application></ADL>";
    ASSERT_TRUE(OpenOn(application, 25, "desk"));
    const std::string before = Bytes();
    Command(CAdlFrameView::kAddCommands[4]);
    const std::string after = Bytes();
    EXPECT_NE(Compact().find("<HFrameSet id=\"desk\"><ChildFrame id=\"entry\"/><ChildFrame id=\"list\"/>"
                             "<ChildFrame id=\"ChildFrame0\"/></HFrameSet>"),
              std::string::npos)
        << after;
    // No Frames element had to be created here, so unlike in the test above undo can return to the
    // exact starting bytes.
    ExpectUndoRedo(before, after);
    EXPECT_EQ(ExplorerDump(), "22 MainFrame\n  25 desk\n    27 entry\n    27 list\n    27 ChildFrame0\n");
}

TEST_F(AdlFrameView, PagesAddedGetTheirTextAndInsertGoesBeforeTheFocusedFrame)
{
    ASSERT_TRUE(OpenOn(kApplication, 24, "set"));
    // Each successful Add selects the new frame and the next one goes into it, which is how the
    // page lands in the TabFrame without a call to Focus.
    Command(CAdlFrameView::kAddCommands[5]);  // a TabFrame as the set's last frame
    Command(CAdlFrameView::kAddCommands[6]);  // a page into it
    Command(CAdlFrameView::kAddCommands[6]);  // a page into the new page: refused
    const std::string text = Compact();
    EXPECT_NE(text.find("<TabFrame id=\"TabFrame0\"><TabFramePages><TabFramePage id=\"TabFramePage0\" "
                        "text=\"TabFramePage0\"/></TabFramePages></TabFrame>"),
              std::string::npos)
        << text;
    Focus("MainFrame.set.c1");
    // Insert works on the focused frame's parent: the new frame takes the place right before c1
    // and becomes the selected one.
    Command(CAdlFrameView::kInsertCommands[4]);
    const std::string inserted = Compact();
    EXPECT_NE(inserted.find("<ChildFrame id=\"c0\" formurl=\"Base::f.jfdl\"/><ChildFrame id=\"ChildFrame0\"/>"
                            "<ChildFrame id=\"c1\"/>"),
              std::string::npos)
        << inserted;
    EXPECT_EQ(ViewDump(), "MainFrame\n  set\n    c0\n    ChildFrame0 <\n    c1\n    inner\n    TabFrame0\n"
                          "      TabFramePage0\n");
    EXPECT_EQ(ExplorerDump(), "22 MainFrame\n  24 set\n    27 c0\n    27 ChildFrame0\n    27 c1\n    25 inner\n"
                              "    28 TabFrame0\n      29 TabFramePage0\n  30 ApplicationMenu\n");
    // A page inserted before a page writes no text.
    Focus("MainFrame.set.TabFrame0.TabFramePage0");
    // The number is the first one free in the file. TabFramePage0 is taken, so the new page is
    // TabFramePage1 although it stands in front.
    Command(CAdlFrameView::kInsertCommands[6]);
    EXPECT_NE(Compact().find("<TabFramePage id=\"TabFramePage1\"/><TabFramePage id=\"TabFramePage0\""),
              std::string::npos);
    // Under a MainFrame that holds its frame nothing is inserted.
    const std::string now = Bytes();
    // "set" sits directly below the MainFrame, so inserting before it would give the MainFrame a
    // second frame. The command has to leave the bytes alone.
    Focus("MainFrame.set");
    Command(CAdlFrameView::kInsertCommands[0]);
    EXPECT_EQ(Bytes(), now);
}

TEST_F(AdlFrameView, ChangeTypeKeepsTheFrameItsChildrenAndItsPlace)
{
    const std::string application =
        "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/>"
        "<Application id=\"a\"><Layout><MainFrame id=\"MainFrame\"><FrameSet id=\"top\"><Frames>"
        "<ChildFrame id=\"first\"/>"
        "<VFrameSet id=\"v\" separatesize=\"1,2,*\" border=\"2\"><Frames><ChildFrame id=\"a\"/><ChildFrame id=\"b\"/>"
        "<ChildFrame id=\"c\" formurl=\"Base::f.jfdl\"/></Frames></VFrameSet>"
        "<ChildFrame id=\"last\"/></Frames></FrameSet></MainFrame></Layout></Application></ADL>";
    ASSERT_TRUE(OpenOn(application, 24, "v"));
    const std::string before = Bytes();
    Command(CAdlFrameView::kChangeTypeCommands[2]);
    const std::string after = Bytes();
    std::string expected = before;
    // 10 and 12 are the lengths of the start of the opening tag and of the whole closing tag. Only
    // the element's name may differ, so separatesize, border, the children and the layout of the
    // text all have to survive.
    expected.replace(expected.find("<VFrameSet"), 10, "<HFrameSet");
    expected.replace(expected.find("</VFrameSet>"), 12, "</HFrameSet>");
    EXPECT_EQ(after, expected);
    EXPECT_EQ(ExplorerDump(), "22 MainFrame\n  23 top\n    27 first\n    25 v\n      27 a\n      27 b\n      27 c\n"
                              "    27 last\n");
    EXPECT_EQ(ViewDump(), "MainFrame\n  top\n    first\n    v <\n      a\n      b\n      c\n    last\n");
    // The item under its new type must have an engine object as well, not just a new label.
    EXPECT_NE(model.GetTree().GetItemData(Find(25, "v"))->GetObject(), nullptr);
    // To its own kind, or to a ChildFrame: nothing.
    Command(CAdlFrameView::kChangeTypeCommands[2]);
    Command(CAdlFrameView::kChangeTypeCommands[4]);
    EXPECT_EQ(Bytes(), after);
    // This also shows that the two refused commands recorded nothing: a single undo still reaches
    // the state before the first change.
    ExpectUndoRedo(before, after);
    // Needed because ExpectUndoRedo ends with a redo.
    ASSERT_EQ(File()->Undo(), 1);
    EXPECT_EQ(ExplorerDump(), "22 MainFrame\n  23 top\n    27 first\n    24 v\n      27 a\n      27 b\n      27 c\n"
                              "    27 last\n");
    EXPECT_NE(Plain(ViewDump()).find("    v\n      a\n      b\n      c\n    last\n"), std::string::npos)
        << ViewDump();
}

TEST_F(AdlFrameView, DeleteTakesFramesOnlyChildrenFirstAndUndoRestoresTheBytes)
{
    const std::string application =
        "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/>"
        "<Application id=\"a\"><Layout><MainFrame id=\"MainFrame\"><FrameSet id=\"top\"><Frames>"
        "<ChildFrame id=\"x\"/><VFrameSet id=\"v\"><Frames><ChildFrame id=\"a\"/><ChildFrame id=\"b\"/>"
        "</Frames></VFrameSet><ChildFrame id=\"y\"/></Frames></FrameSet></MainFrame></Layout></Application></ADL>";
    ASSERT_TRUE(OpenOn(application, 22, "MainFrame"));
    const std::string before = Bytes();
    CTiTreeCtrlBase& tree = view->GetTree();
    // The MainFrame with two frames: the frames go, the MainFrame stays.
    tree.SelectItemEx(view->FindTreeItem(Cy_XString("MainFrame.top.x")), TRUE);
    tree.SelectItemEx(view->FindTreeItem(Cy_XString("MainFrame.top.y")), TRUE);
    ASSERT_EQ(tree.GetSelectedCount(), 3u);
    Command(CAdlFrameView::kDeleteCommand);
    const std::string two = Bytes();
    EXPECT_EQ(ViewDump(), "MainFrame <\n  top\n    v\n      a\n      b\n");
    EXPECT_EQ(ExplorerDump(), "22 MainFrame\n  23 top\n    24 v\n      27 a\n      27 b\n");
    // One undo brings back both x and y, so a deletion of several frames is a single step.
    ExpectUndoRedo(before, two);

    // A frame set with one of its children: the child is recorded first,
    // and one undo puts the set back with both children in their places.
    Focus("MainFrame.top.v");
    // b is selected together with its own parent v, so it would go with v in any case. The
    // deletion must cope with that overlap and not take b out twice.
    tree.SelectItemEx(view->FindTreeItem(Cy_XString("MainFrame.top.v.b")), TRUE);
    view->DeleteSelection();
    EXPECT_EQ(Plain(ViewDump()), "MainFrame\n  top\n");
    ASSERT_EQ(File()->Undo(), 1);
    EXPECT_EQ(Bytes(), two);
    EXPECT_EQ(ExplorerDump(), "22 MainFrame\n  23 top\n    24 v\n      27 a\n      27 b\n");
    EXPECT_EQ(Plain(ViewDump()), "MainFrame\n  top\n    v\n      a\n      b\n");

    // Read-only: the Delete key does nothing.
    Focus("MainFrame.top.v");
    view->SetReadOnly(TRUE);
    // The message is filled in by hand and given straight to PreTranslateMessage, whose result
    // tells whether the view consumed the key.
    MSG key{};
    key.hwnd = tree.GetSafeHwnd();
    key.message = WM_KEYDOWN;
    key.wParam = VK_DELETE;
    EXPECT_FALSE(view->PreTranslateMessage(&key));
    EXPECT_EQ(Bytes(), two);
    view->SetReadOnly(FALSE);
    // The same key with v still focused: once the view is writable it is consumed and the set is
    // deleted.
    EXPECT_TRUE(view->PreTranslateMessage(&key));
    EXPECT_EQ(Bytes().find("id=\"v\""), std::string::npos);
}

TEST_F(AdlFrameView, PropertyPaneChecks)
{
    const std::string application =
        "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/>"
        "<Application id=\"a\"><Layout><MainFrame id=\"MainFrame\"><FrameSet id=\"top\"><Frames>"
        "<TabFrame id=\"tabs\" tabindex=\"0\"><TabFramePages><TabFramePage id=\"p0\"/><TabFramePage id=\"p1\"/>"
        "<TabFramePage id=\"p2\"/></TabFramePages></TabFrame><FrameSet id=\"other\"><Frames>"
        "<ChildFrame id=\"far\"/></Frames></FrameSet></Frames></FrameSet></MainFrame></Layout></Application></ADL>";
    ASSERT_TRUE(OpenOn(application, 28, "tabs"));
    struct Row {
        const char* value;
        LRESULT answer;
    };
    // The TabFrame has pages p0 to p2, so 0 to 2 are valid. "3" is one past the end, "2abc" has
    // characters after the number, and "99999999999" is larger than a 32-bit integer can hold.
    const Row rows[] = {{"-1", -1}, {"3", -1}, {"2abc", -1}, {"99999999999", -1}, {"2", 0}};
    for (const Row& row : rows) {
        // The property's name without case.
        const CString name = row.answer == 0 ? CString(u"tabindex") : CString(u"TabIndex");
        // The message carries only a raw pointer. The item stays owned here and lives until the
        // end of the pass, which is enough because SendMessage waits for the answer.
        auto grid = std::make_unique<CTiPropGridItem>(name, CString::FromUtf8(row.value).GetString());
        EXPECT_EQ(view->SendMessage(CQDMDIView::kMsgPropertyEdited, 0, reinterpret_cast<LPARAM>(grid.get())),
                  row.answer)
            << row.value;
    }
    // One line for each of the four refused values and none for the accepted one. Fatal because
    // entries 0 and 3 are read next.
    ASSERT_EQ(site.lines.size(), 4u);
    EXPECT_EQ(site.lines[0], "0 Fail to set property 'TabIndex' of 'MainFrame.top.tabs'. Invalid value '-1'.");
    EXPECT_EQ(site.lines[3],
              "0 Fail to set property 'TabIndex' of 'MainFrame.top.tabs'. Invalid value '99999999999'.");
    EXPECT_NE(Bytes().find("tabindex=\"2\""), std::string::npos);

    // A sibling's id is used; an id elsewhere in the file is not (here).
    auto ask = [&](const char* id) {
        auto grid = std::make_unique<CTiPropGridItem>(CString(u"id"), CString::FromUtf8(id).GetString());
        Cy_Object* engine = view->GetSelectedObject()->GetObject();
        return view->SendMessage(CAdlFrameView::kMsgCheckDuplicateId, reinterpret_cast<WPARAM>(engine),
                                 reinterpret_cast<LPARAM>(grid.get()));
    };
    EXPECT_EQ(ask("other"), 1);
    EXPECT_EQ(ask("tabs"), 1);  // the frame itself counts
    // "far" is a child of "other" and so one level below the siblings of "tabs".
    EXPECT_EQ(ask("far"), 0);
    EXPECT_EQ(ask("Other"), 0);  // ids with case

    // Renaming the MainFrame object leaves the root item's text.
    CTiObject* mainFrame = model.GetTree().GetItemData(Find(22, "MainFrame"));
    mainFrame->SetName("Renamed");
    view->OnObjectChanged(mainFrame);
    EXPECT_EQ(view->GetTree().GetItemText(view->GetTree().GetRootItem()).ToUtf8(), "MainFrame");
}

// Gives the text of each entry in menu order, with " -" after a grayed one, so a single comparison
// checks order, wording and state.
std::vector<std::string> Entries(CMenu& menu)
{
    std::vector<std::string> out;
    for (UINT i = 0; i < menu.GetMenuItemCount(); ++i) {
        CString text;
        (void)menu.GetMenuString(i, text, MF_BYPOSITION);
        const UINT state = menu.GetMenuState(i, MF_BYPOSITION);
        out.push_back(text.ToUtf8() + ((state & MF_GRAYED) ? " -" : ""));
    }
    return out;
}

TEST_F(AdlFrameView, PopupsAndAChoiceMadeInOne)
{
    const std::string application =
        "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/>"
        "<Application id=\"a\"><Layout><MainFrame id=\"MainFrame\"/></Layout></Application></ADL>";
    ASSERT_TRUE(OpenOn(application, 22, "MainFrame"));
    CMenu context;
    view->BuildPopup(CAdlFrameView::Popup::Context, context);
    // An empty MainFrame can take a frame, but it cannot itself be changed or deleted, and nothing
    // can be put before it. Add is therefore the only entry enabled.
    EXPECT_EQ(Entries(context), (std::vector<std::string>{"Add", "Insert -", "Change Type -", "Delete -"}));
    EXPECT_EQ(Entries(*context.GetSubMenu(0)),
              (std::vector<std::string>{"FrameSet", "VFrameSet", "HFrameSet", "TileFrameSet", "ChildFrame"}));
    EXPECT_EQ(Entries(*context.GetSubMenu(2)),
              (std::vector<std::string>{"FrameSet -", "VFrameSet -", "HFrameSet -", "TileFrameSet -",
                                        "ChildFrame -"}));
    EXPECT_TRUE(view->GetButton(CAdlFrameView::kAddId).IsWindowEnabled());

    // What comes before runs on every window back end; the skip ends the test here on the others.
    if (std::string(plat::CurrentWindowBackend().Name()) != "headless")
        GTEST_SKIP() << "the scripted steps are the headless back end's";
    // The Add button's list: "FrameSet" clicked where the popup shows it.
    plat::headless::ScriptWhenBlocked([] {
        CXTPPopupBar* open = CXTPCommandBars::GetOpenPopup();
        ASSERT_NE(open, nullptr);
        CXTPControl* entry = open->GetControls()->FindControl(CAdlFrameView::kAddCommands[0]);
        ASSERT_NE(entry, nullptr);
        // The entry's rectangle is relative to the popup's window, while the mouse functions get
        // screen coordinates, so the centre is converted before the click.
        CRect rect = entry->GetRect();
        CPoint point = rect.CenterPoint();
        ::ClientToScreen(open->GetSafeHwnd(), &point);
        (void)plat::headless::MouseMove(point.x, point.y);
        (void)plat::headless::Click(point.x, point.y);
    });
    view->TrackPopup(CAdlFrameView::Popup::Add, CPoint(100, 100));
    // The choice has been carried out by the time TrackPopup returns. No FrameSet id exists in
    // this file, so numbering starts at FrameSet0.
    EXPECT_EQ(ViewDump(), "MainFrame\n  FrameSet0 <\n");
    // Now the MainFrame holds its frame: nothing more to add there.
    Focus("MainFrame");
    EXPECT_FALSE(view->GetButton(CAdlFrameView::kAddId).IsWindowEnabled());
}

} // namespace adl_frame_view_test
