// The code-editor views in the IDE with the program's assembly: Edit on
// the application's item opens its source, which takes over the item's
// children and saves back into the file through its document; File > Open
// of a script and of a latin-1 text opens the text view, and both are
// saved as UTF-8 with the mark.
#include "tests/assembly/IdeProjectScene.h"

#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumide/base/IdeState.h"
#include "lumide/assembly/TextViewsAssembly.h"
#include "lumide/panes/CQDPaneManager.h"
#include "lumide/debugger/ui/CBarBreakpoint.h"
#include "lumide/assembly/DebuggerAssembly.h"
#include "lumide/frame/open/OpenPorts.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/views/CQDViewManager.h"
#include "lumide/assembly/PaneViewHost.h"
#include "lumide/views/adl/CAdlScriptView.h"
#include "lumide/views/adl/CAdlSourceView.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/views/text/CTextView.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "tests/TiBoxAnswer.h"
#include "tests/controls/ControlScenes.h"
#include "lumide/tests/views/doubles/ScriptRoad.h"
#include "tests/wizards/base/WizardHarness.h"
#include "lummfc/dialog/MessageBoxFace.h"

#include "lumcodeedit/assist/MemberList.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <libxml/tree.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace text_views_assembly_test {

// Each test opens a project in its own folder, reaches a real view by a tree command, a file open
// or an open request, and edits through that view's editor. The outcome is then read elsewhere:
// the bytes on disk, the tree's items, the member list or the breakpoints pane. Views are looked
// up in the frame's view manager by path, and messages are pumped first where a result depends on
// queued work. The derived road fixture opens a script in the same frame and hands it to a shared
// script of steps, once with injected and once with real input.
class TextViewsAssembly : public ide_project_scene::IdeProjectScene {
protected:
    // The text views are installed over a scene that is already set up, and TearDown undoes the
    // two in the reverse order, so the views go before the scene they were installed in.
    void SetUp() override
    {
        IdeProjectScene::SetUp();
        lumide::InstallTextViews();
    }
    void TearDown() override
    {
        lumide::RemoveTextViews();
        IdeProjectScene::TearDown();
    }
    // Null stands both for no frame with this path and for an active view of another class, so one
    // call checks the kind of view and, after a close, that it is gone. The application's source
    // and script share one path, so tests that want the script view do their own lookup with 43 in
    // place of -1.
    template <class View>
    View* ViewOf(const std::string& path)
    {
        CQDFrameWnd* frame = Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(path), 0, -1);
        return frame != nullptr ? dynamic_cast<View*>(frame->GetActiveView()) : nullptr;
    }
    // The frame as composed, held to the committed picture.
    void ExpectFrame(const std::string& name)
    {
        // Queued messages are served first, then RDW_UPDATENOW paints the frame and its children
        // at once. Without both, the composed image could still show the state before the last
        // command.
        Pump();
        ::RedrawWindow(Frame()->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        plat::headless::Image image;
        // A failed ASSERT returns from this helper only. The picture is then not compared, but the
        // calling test goes on.
        ASSERT_TRUE(plat::headless::GetComposedImage(Frame()->GetSafeHwnd(), &image));
        controlscenes::ExpectReference(image, name);
    }
    // Binary mode keeps line ends and a leading UTF-8 mark as they are on disk, which the byte
    // comparisons rely on. A file that cannot be opened gives an empty string, so a missing file
    // shows up as a failed search or comparison.
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

}  // namespace text_views_assembly_test

using namespace text_views_assembly_test;

// Takes the user's way in: the item is selected in the project tree and the pane is sent its
// command, instead of calling the frame's open method as later tests do.
TEST_F(TextViewsAssembly, EditOnTheApplicationOpensItsSource)
{
    const std::string folder = Folder("project");
    ASSERT_NE(OpenFixtureProject(folder), nullptr);
    CBarProject* pane = lumide::FrameProjectPane(*Frame());
    ASSERT_NE(pane, nullptr);
    const std::string path = folder + "/sample.jadl";
    HTREEITEM item =
        Frame()->GetOpenPort()->FindProjectTreeItemByPath(Cy_XString(path.c_str()), lumide::kItemApplication);
    ASSERT_NE(item, nullptr);
    CQDFilterTree& tree = pane->GetTree();
    // The command message below carries no item, so the selection is what tells the pane which one
    // to edit. It has to be made before the message is sent.
    tree.SelectItem(item, TRUE, TRUE);
    tree.SetFocus();
    pane->SendMessage(WM_COMMAND, 32899, 0);
    Pump();
    auto* view = ViewOf<CAdlSourceView>(path);
    ASSERT_NE(view, nullptr);
    // A first child with this text and no sibling after it means the item's former children were
    // replaced by exactly one placeholder.
    HTREEITEM child = tree.GetChildItem(item);
    ASSERT_NE(child, nullptr);
    EXPECT_STREQ(tree.GetItemText(child).GetString(), "Source editor opened");
    EXPECT_EQ(tree.GetNextSiblingItem(child), nullptr);

    CLumcodeedit& edit = *view->GetEditor(0);
    const std::string text = edit.GetTextUtf8();
    const size_t at = text.find("<Application");
    ASSERT_NE(at, std::string::npos);
    // "<Application" is 12 characters long, so the text goes in directly behind the element's
    // name. The leading space in the inserted text separates the attribute from the name, and
    // whatever attributes follow stay as they were.
    edit.InsertText(int(at) + 12, u" note=\"edited\"");
    EXPECT_TRUE(view->IsModified());
    EXPECT_TRUE(view->SaveToFile(view->GetFilePath(), TRUE));
    EXPECT_NE(Read(path).find("note=\"edited\""), std::string::npos);
    EXPECT_FALSE(view->IsModified());
}

// An application id with characters an id cannot hold, saved from the
// source, is told when the view closes and the item is rebuilt: a warning
// in the output pane, the item checked invalid; the tree comes back.
TEST_F(TextViewsAssembly, ClosingTheSourceWarnsOfAnIdWithOtherCharacters)
{
    // Stands in for the output pane and keeps each message's text. A null string is stored as an
    // empty line, because a std::string may not be built from a null pointer.
    class Lines : public lumide::IdeOutputLines {
    public:
        void AddMessage(int, uint32_t, const Cy_XString& text) override
        {
            lines.emplace_back(text.GetString() != nullptr ? text.GetString() : "");
        }
        std::vector<std::string> lines;
    } output;
    const std::string folder = Folder("project");
    ASSERT_NE(OpenFixtureProject(folder), nullptr);
    // The collector is put in after the project has opened, so messages from the opening are not
    // counted. It is a local object, so the earlier pointer has to be put back before the test
    // ends.
    lumide::IdeOutputLines* previous = lumide::IdeState::Get().output;
    lumide::IdeState::Get().output = &output;
    const std::string path = folder + "/sample.jadl";
    HTREEITEM item =
        Frame()->GetOpenPort()->FindProjectTreeItemByPath(Cy_XString(path.c_str()), lumide::kItemApplication);
    ASSERT_NE(item, nullptr);
    auto* file = dynamic_cast<CTiADLItem*>(Frame()->GetOpenPort()->GetItemFile(item));
    ASSERT_NE(file, nullptr);
    auto* view = dynamic_cast<CAdlSourceView*>(Frame()->OpenAdlSourceView(file));
    ASSERT_NE(view, nullptr);
    CLumcodeedit& edit = *view->GetEditor(0);
    const std::string text = edit.GetTextUtf8();
    const size_t at = text.find("id=\"sample\"");
    ASSERT_NE(at, std::string::npos);
    // id="sample" is 11 characters long, so the selection covers the whole attribute and the
    // replacement leaves the rest of the tag alone. The space in "bad id" is the character the
    // warning is about.
    edit.SetSel(int(at), int(at + 11));
    edit.ReplaceSel(u"id=\"bad id\"");
    EXPECT_TRUE(view->SaveToFile(view->GetFilePath(), TRUE));
    // The project's warning: "ADL ID include " ... " character : "<path>"".
    const auto warnings = [&] {
        // The line is matched by its start and its end only, which leaves the quoted characters in
        // the middle open. The size check comes before compare, because with a line shorter than
        // the tail the unsigned subtraction would wrap and compare would throw for a start past
        // the end.
        const std::string tail = " character : \"" + path + "\"";
        return std::count_if(output.lines.begin(), output.lines.end(), [&](const std::string& line) {
            return line.rfind("ADL ID include ", 0) == 0 && line.size() > tail.size() &&
                   line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
        });
    };
    // Zero here and one after the close show that the save itself says nothing and that the
    // rebuild warns once, not once for each step of it.
    EXPECT_EQ(warnings(), 0);
    view->GetParentFrame()->SendMessage(WM_CLOSE, 0, 0);
    Pump();
    lumide::IdeState::Get().output = previous;
    EXPECT_EQ(ViewOf<CAdlSourceView>(path), nullptr);
    EXPECT_EQ(warnings(), 1);
    // Fetched again from the tree item, because the close rebuilds the item and the pointer taken
    // before it should not be relied on.
    file = dynamic_cast<CTiADLItem*>(Frame()->GetOpenPort()->GetItemFile(item));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetCheckState(), 1);
    CQDFilterTree& tree = lumide::FrameProjectPane(*Frame())->GetTree();
    HTREEITEM child = tree.GetChildItem(item);
    // Both outcomes mean that the placeholder is gone: the item has no children at all, or its
    // first child carries some other text.
    EXPECT_TRUE(child == nullptr || std::string(tree.GetItemText(child).GetString()) != "Source editor opened");
}

// Save All saves what a source view holds: the global datasets' edited
// text is parsed back and written, not the document as it was.
TEST_F(TextViewsAssembly, SaveAllWritesTheGlobalsSourceViewsText)
{
    const std::string folder = Folder("project");
    ASSERT_NE(OpenFixtureProject(folder), nullptr);
    const std::string path = folder + "/globalvars.xml";
    HTREEITEM item = Frame()->GetOpenPort()->FindProjectTreeItemByPath(Cy_XString(path.c_str()), lumide::project::kItemGlobals);
    ASSERT_NE(item, nullptr);
    auto* view = dynamic_cast<CAdlSourceView*>(Frame()->OpenAdlSourceView(Frame()->GetOpenPort()->GetItemFile(item)));
    ASSERT_NE(view, nullptr);
    CLumcodeedit& edit = *view->GetEditor(0);
    const size_t at = edit.GetTextUtf8().find("id=\"dsSample\"");
    ASSERT_NE(at, std::string::npos);
    // The inserted text ends in a space, so it becomes an attribute of its own in front of the id.
    // The file is later searched for both attributes side by side, which the document as first
    // loaded does not contain.
    edit.InsertText(int(at), u"remark=\"saved\" ");
    EXPECT_TRUE(view->IsModified());
    // The command goes to the frame and the test never calls the view's own save, so the new text
    // can reach the file only if Save All asks the open source view for it.
    Frame()->SendMessage(WM_COMMAND, 32774);
    Pump();
    EXPECT_NE(Read(path).find("remark=\"saved\" id=\"dsSample\""), std::string::npos) << Read(path);
    EXPECT_FALSE(view->IsModified());
}

// Covers reading and writing together. A script file's Script element and CDATA are taken off for
// the editor and put back on saving, while plain text is converted whole.
TEST_F(TextViewsAssembly, FileOpenReadsAndSavesTextAsUtf8)
{
    const std::string folder = Folder("project");
    ASSERT_NE(OpenFixtureProject(folder), nullptr);
    const std::string script = folder + "/util.jjs";
    const std::string notes = folder + "/notes.txt";
    std::ofstream(script, std::ios::binary) << "<Script type=\"vexlang5.0\"><![CDATA[function f() {}]]></Script>";
    // In UTF-8 the byte E9 would open a three-byte sequence, and a line feed cannot continue one.
    // The file is therefore not valid UTF-8, and its accents come out right only when it is read
    // as latin-1.
    std::ofstream(notes, std::ios::binary) << "Caf\xE9\nna\xEFve\n";
    ASSERT_TRUE(Frame()->OpenFile(Cy_XString(script.c_str()), nullptr));
    ASSERT_TRUE(Frame()->OpenFile(Cy_XString(notes.c_str()), nullptr));
    auto* scriptView = ViewOf<CTextView>(script);
    auto* notesView = ViewOf<CTextView>(notes);
    ASSERT_NE(scriptView, nullptr);
    ASSERT_NE(notesView, nullptr);
    EXPECT_NE(scriptView->GetPanel(), nullptr);
    EXPECT_EQ(scriptView->GetEditor(0)->GetTextUtf8(), "function f() {}");
    // The picture is taken before the loop below edits the views, so it shows the files as they
    // were read.
    ExpectFrame("../views/text/text-view");
    for (CTextView* view : {scriptView, notesView}) {
        // One space at position 0 makes both views modified and shows where editor text lands in
        // the file: directly behind the mark in the notes, and just inside the CDATA in the
        // script.
        view->GetEditor(0)->InsertText(0, u" ");
        EXPECT_TRUE(view->SaveToFile(view->GetFilePath(), TRUE));
    }
    // EF BB BF is the UTF-8 mark, followed by the inserted space. The single bytes E9 and EF of
    // the original have become the pairs C3 A9 and C3 AF, and the line feeds are unchanged.
    EXPECT_EQ(Read(notes), "\xEF\xBB\xBF Caf\xC3\xA9\nna\xC3\xAFve\n");
    const std::string saved = Read(script);
    EXPECT_EQ(saved.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(saved.find("<Script type=\"vexlang5.0\"><![CDATA[ function f() {}]]></Script>"), std::string::npos);
}

// A function under the application opens the application's script, which
// an edit writes into the document the source view then shows.
TEST_F(TextViewsAssembly, TheApplicationScriptOpensFromItsItems)
{
    const std::string folder = Folder("project");
    ASSERT_NE(OpenFixtureProject(folder), nullptr);
    const std::string path = folder + "/sample.jadl";
    HTREEITEM item =
        Frame()->GetOpenPort()->FindProjectTreeItemByPath(Cy_XString(path.c_str()), lumide::kItemApplication);
    ASSERT_NE(item, nullptr);
    lumide::PaneViewHost host;
    // The empty string is the place for a function's name, so this request asks for the script as
    // a whole. The item is passed with the path because the script belongs to the application's
    // item and has no file of its own.
    lumide::project::OpenRequest request{lumide::project::OpenKind::ApplicationScript, path, item, nullptr, "", 0};
    EXPECT_EQ(host.OpenView(request), lumide::project::OpenResult::OpenedOtherView);
    Pump();
    CQDFrameWnd* frame = Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(path), 0, 43);
    auto* view = frame != nullptr ? dynamic_cast<CAdlScriptView*>(frame->GetActiveView()) : nullptr;
    ASSERT_NE(view, nullptr);
    CLumcodeedit& edit = *view->GetEditor(0);
    // The insertion is made at the end of the text, yet the file is later expected to hold a CDATA
    // with nothing but these characters. The fixture's application therefore starts with an empty
    // script.
    edit.InsertText(edit.GetLength(), u"\nfunction added() {}\n");
    Pump();
    EXPECT_TRUE(view->IsModified());
    // The script is the root's, and only the root's.
    _xmlNode* application = view->GetFileItem()->GetNode();
    ASSERT_NE(application, nullptr);
    // Only direct children are looked at, and the type test comes first so that text nodes between
    // the elements are passed over. A Script found here would mean that the edit had made a second
    // one beside the root's.
    for (_xmlNode* child = application->children; child != nullptr; child = child->next)
        EXPECT_FALSE(child->type == XML_ELEMENT_NODE && xmlStrcmp(child->name, BAD_CAST "Script") == 0);
    // Opened from the same file item while the script's edit is still unsaved. The new function
    // can then come only from the document in memory, as the file on disk does not have it yet.
    CAdlSourceView* source = dynamic_cast<CAdlSourceView*>(Frame()->OpenAdlSourceView(view->GetFileItem()));
    ASSERT_NE(source, nullptr);
    EXPECT_NE(source->GetEditor(0)->GetTextUtf8().find("function added() {}"), std::string::npos);
    // The script's edit is the document's, unsaved: the file item, which
    // now asks the source view, is still modified.
    EXPECT_TRUE(source->IsModified());
    EXPECT_EQ(view->GetFileItem()->IsModified(), 1);
    ExpectFrame("../views/adl/source-view");
    // Saving from the source view writes the shared document, so the edit typed in the script view
    // reaches the file without that view being saved.
    EXPECT_TRUE(source->SaveToFile(source->GetFilePath(), TRUE));
    EXPECT_FALSE(source->IsModified());
    EXPECT_NE(Read(path).find("<![CDATA[\nfunction added() {}\n]]>"), std::string::npos) << Read(path);
}

// A script file of a script service, opened from its tree item and saved
// there: the view stays open on its file and the item lists the saved
// functions, as it was expanded.
TEST_F(TextViewsAssembly, SavingAScriptItemKeepsItsViewAndListsItsFunctions)
{
    const std::string folder = Folder("project");
    ASSERT_NE(OpenFixtureProject(folder,
                                 [](const std::string& at) {
                                     // The callback changes the fixture's files before the project
                                     // is read, so the added service is there when the tree is
                                     // built. Read is static, which lets the lambda call it
                                     // without a capture.
                                     const std::string path = at + "/typedefinition.xml";
                                     std::string text = Read(path);
                                     const size_t services = text.find("</Services>");
                                     // ASSERT_NE returns from the lambda, not from the test, and
                                     // so needs a lambda that returns nothing. On a failure the
                                     // file is left unchanged and the search for the script's item
                                     // fails later.
                                     ASSERT_NE(services, std::string::npos);
                                     text.insert(services, "  <Service prefixid=\"Lib\" type=\"js\" url=\"./Lib/\"/>\n  ");
                                     std::ofstream(path, std::ios::binary) << text;
                                     std::filesystem::create_directories(at + "/Lib");
                                     std::ofstream(at + "/Lib/util.jjs", std::ios::binary)
                                         << "<Script type=\"vexlang5.0\"><![CDATA[function util() {}]]></Script>";
                                 }),
              nullptr);
    const std::string path = folder + "/Lib/util.jjs";
    HTREEITEM item = Frame()->GetOpenPort()->FindProjectTreeItemByPath(Cy_XString(path.c_str()), lumide::project::kItemScript);
    ASSERT_NE(item, nullptr);
    CQDFilterTree& tree = lumide::FrameProjectPane(*Frame())->GetTree();
    // The names are joined into one string, so a single comparison checks their number, their
    // order and their text. An item without children gives an empty string.
    const auto children = [&] {
        std::string names;
        for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child))
            names += std::string(tree.GetItemText(child).GetString()) + ";";
        return names;
    };
    EXPECT_EQ(children(), "util;");
    // Expanded before the save so that there is a state to lose: replacing an item's children can
    // leave it collapsed, and the last check wants it still open.
    tree.Expand(item, TVE_EXPAND);
    lumide::PaneViewHost host;
    lumide::project::OpenRequest request{lumide::project::OpenKind::TextView, path, item, nullptr, "", 0};
    ASSERT_EQ(host.OpenView(request), lumide::project::OpenResult::OpenedOtherView);
    auto* view = ViewOf<CTextView>(path);
    ASSERT_NE(view, nullptr);
    CLumcodeedit& edit = *view->GetEditor(0);
    edit.InsertText(edit.GetLength(), u"\nfunction added() {}");
    EXPECT_TRUE(view->SaveToFile(view->GetFilePath(), TRUE));
    Pump();
    // The same pointer is expected, not merely some view on the path, so a view that was closed
    // and opened again would fail here.
    EXPECT_EQ(ViewOf<CTextView>(path), view);
    EXPECT_FALSE(view->IsModified());
    EXPECT_EQ(children(), "added;util;");  // a script file lists its functions last first
    EXPECT_NE(tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
}

// A function's item opens its script with the caret in the function's
// body: a script file's in the text view (a method of a class too), the
// application's in the application script view.
TEST_F(TextViewsAssembly, AFunctionsItemOpensItsScriptAtTheBody)
{
    // The text has a plain function and a method inside a class, so the search for a body has to
    // look into classes as well. The same text serves as a script file and as the application's
    // script.
    const std::string script = "function first() {\n  one();\n}\nclass Box {\n  function second() {\n    two();\n  }\n}\n";
    const std::string folder = Folder("project");
    ASSERT_NE(OpenFixtureProject(folder,
                                 [&](const std::string& at) {
                                     std::ofstream(at + "/sample.jadl", std::ios::binary)
                                         << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ADL version=\"1.2\">\n"
                                            "  <TypeDefinition url=\"typedefinition.xml\"/>\n"
                                            "  <GlobalVariables url=\"globalvars.xml\"/>\n"
                                            "  <Application id=\"sample\"/>\n  <Script type=\"vexlang5.0\"><![CDATA["
                                         << script << "]]></Script>\n</ADL>\n";
                                 }),
              nullptr);
    // Written after the project has opened and requested below with a null item, so the view has
    // only the path and the function's name to go by.
    const std::string file = folder + "/util.js";
    std::ofstream(file, std::ios::binary) << script;
    lumide::PaneViewHost host;
    struct Row {
        const char* function;
        const char* body;
    };
    // "second" is asked for first, so the request for "first" meets a view already open on the
    // file with its caret further down. The caret has to move there too, and the result is the
    // same as for a new view.
    for (const Row& row : {Row{"second", "two();"}, Row{"first", "one();"}}) {
        SCOPED_TRACE(row.function);
        lumide::project::OpenRequest request{lumide::project::OpenKind::TextView, file, nullptr, nullptr, row.function,
                                             0};
        EXPECT_EQ(host.OpenView(request), lumide::project::OpenResult::OpenedOtherView);
        auto* view = ViewOf<CTextView>(file);
        ASSERT_NE(view, nullptr);
        // The caret stands on the first statement, past the line break and the indentation. For
        // "first" the header line takes 18 characters, the break one and the indentation two, so
        // "one();" is at offset 21.
        EXPECT_EQ(view->GetEditor(0)->GetCurrentPos(), int(script.find(row.body)));
    }

    const std::string path = folder + "/sample.jadl";
    HTREEITEM item =
        Frame()->GetOpenPort()->FindProjectTreeItemByPath(Cy_XString(path.c_str()), lumide::kItemApplication);
    ASSERT_NE(item, nullptr);
    // The root's script gives the application's function items, on open
    // and again when the source view's close rebuilds the item.
    CQDFilterTree& tree = lumide::FrameProjectPane(*Frame())->GetTree();
    // Looks two levels down: the script folders among the item's children, then the entries
    // directly in them. A class is listed by its own name and its methods are not visited, which
    // is why "second" is missing from the expected text.
    const auto functions = [&] {
        std::string names;
        for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child)) {
            if (tree.GetItemType(child) != lumide::project::kItemFormScriptFolder)
                continue;
            for (HTREEITEM f = tree.GetChildItem(child); f != nullptr; f = tree.GetNextSiblingItem(f))
                names += std::string(tree.GetItemText(f).GetString()) + ";";
        }
        return names;
    };
    EXPECT_EQ(functions(), "first;Box;");
    CTiFileItem* application = Frame()->GetOpenPort()->GetItemFile(item);
    ASSERT_NE(application, nullptr);
    CQDView* source = Frame()->OpenAdlSourceView(application);
    ASSERT_NE(source, nullptr);
    // With the source open the script folder is no longer among the item's children, so the walk
    // finds nothing. The close has to bring back the same names in the same order.
    EXPECT_EQ(functions(), "");
    source->GetParentFrame()->SendMessage(WM_CLOSE, 0, 0);
    Pump();
    EXPECT_EQ(functions(), "first;Box;");

    lumide::project::OpenRequest request{lumide::project::OpenKind::ApplicationScript, path, item, nullptr, "second",
                                         0};
    EXPECT_EQ(host.OpenView(request), lumide::project::OpenResult::OpenedOtherView);
    CQDFrameWnd* frame = Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(path), 0, 43);
    auto* view = frame != nullptr ? dynamic_cast<CAdlScriptView*>(frame->GetActiveView()) : nullptr;
    ASSERT_NE(view, nullptr);
    // The whole text is compared first, so the offset searched for in the local string is also an
    // offset in the editor.
    EXPECT_EQ(view->GetEditor(0)->GetTextUtf8(), script);
    EXPECT_EQ(view->GetEditor(0)->GetCurrentPos(), int(script.find("two();")));
    // Listing the functions made no second script inside Application.
    for (_xmlNode* child = view->GetFileItem()->GetNode()->children; child != nullptr; child = child->next)
        EXPECT_FALSE(child->type == XML_ELEMENT_NODE && xmlStrcmp(child->name, BAD_CAST "Script") == 0);
}

// Ctrl+Space in a script file and in the application's script lists the
// script's names with the project's: "application" and the global
// datasets; "this" alone lists nothing; under a global dataset its user
// attributes show as properties.
TEST_F(TextViewsAssembly, ScriptViewsListTheScriptsAndTheProjectsNames)
{
    const std::string folder = Folder("project");
    ASSERT_NE(OpenFixtureProject(folder,
                                 [](const std::string& at) {
                                     const std::string path = at + "/globalvars.xml";
                                     std::string text = Read(path);
                                     const size_t id = text.find("id=\"dsSample\"");
                                     ASSERT_NE(id, std::string::npos);
                                     // The attribute is put into the file before the project loads
                                     // it, so the dataset already has "remark" when the lists are
                                     // asked for.
                                     text.insert(id, "remark=\"kept\" ");
                                     std::ofstream(path, std::ios::binary) << text;
                                 }),
              nullptr);
    const std::string script = folder + "/util.js";
    std::ofstream(script, std::ios::binary) << "var apple;\n";
    ASSERT_TRUE(Frame()->OpenFile(Cy_XString(script.c_str()), nullptr));
    auto* view = ViewOf<CTextView>(script);
    ASSERT_NE(view, nullptr);
    CLumcodeedit& edit = *view->GetEditor(0);
    // Each call replaces the whole text, keeps the "var apple;" line and puts the caret at the
    // end, so the rows depend on the typed part alone. A list that is not shown is returned as no
    // rows, whatever the description holds.
    const auto rowsAfter = [&](const char* typed) {
        edit.SetTextUtf8((std::string("var apple;\n") + typed).c_str());
        edit.SetSel(edit.GetLength(), edit.GetLength());
        EXPECT_TRUE(view->OnCmdMsg(32915, CN_COMMAND, nullptr, nullptr));
        const codeedit::MemberListView list = codeedit::DescribeMemberList(edit);
        return list.shown ? list.rows : std::vector<std::u16string>{};
    };
    // "ap" brings together both sources: "apple" is declared in the script and "application" is
    // given by the project. With "dsS" only the project's dataset fits.
    EXPECT_EQ(rowsAfter("ap"), (std::vector<std::u16string>{u"apple", u"application"}));
    EXPECT_EQ(rowsAfter("dsS"), (std::vector<std::u16string>{u"dsSample"}));
    EXPECT_TRUE(rowsAfter("this.").empty());
    EXPECT_EQ(rowsAfter("application.dsSample.rem"), (std::vector<std::u16string>{u"remark"}));

    // The application's script: its own names, and those under
    // "application." after it.
    const std::string application = folder + "/sample.jadl";
    HTREEITEM item =
        Frame()->GetOpenPort()->FindProjectTreeItemByPath(Cy_XString(application.c_str()), lumide::kItemApplication);
    ASSERT_NE(item, nullptr);
    lumide::PaneViewHost host;
    lumide::project::OpenRequest request{lumide::project::OpenKind::ApplicationScript, application, item, nullptr, "", 0};
    EXPECT_EQ(host.OpenView(request), lumide::project::OpenResult::OpenedOtherView);
    Pump();
    CQDFrameWnd* frame = Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(application), 0, 43);
    auto* scriptView = frame != nullptr ? dynamic_cast<CAdlScriptView*>(frame->GetActiveView()) : nullptr;
    ASSERT_NE(scriptView, nullptr);
    CLumcodeedit& appEdit = *scriptView->GetEditor(0);
    // Takes the full text, unlike the helper above, so each call decides what the application's
    // script declares.
    const auto scriptRows = [&](const char* text) {
        appEdit.SetTextUtf8(text);
        appEdit.SetSel(appEdit.GetLength(), appEdit.GetLength());
        EXPECT_TRUE(scriptView->OnCmdMsg(32915, CN_COMMAND, nullptr, nullptr));
        const codeedit::MemberListView list = codeedit::DescribeMemberList(appEdit);
        return list.shown ? list.rows : std::vector<std::u16string>{};
    };
    EXPECT_EQ(scriptRows("var appCount;\nappC"), (std::vector<std::u16string>{u"appCount"}));
    // Only some names are looked for, as the object has other members besides. The variable has to
    // be absent: it is a name of the script and does not become a member of "application" by being
    // declared there.
    const std::vector<std::u16string> under = scriptRows("var appCount;\napplication.");
    const auto listed = [&under](const char16_t* name) {
        return std::find(under.begin(), under.end(), std::u16string(name)) != under.end();
    };
    EXPECT_TRUE(listed(u"alert"));
    EXPECT_TRUE(listed(u"addVariable"));
    EXPECT_FALSE(listed(u"appCount"));
    EXPECT_TRUE(scriptRows("this.").empty());
}

// A script's text view and the breakpoints pane: the editor's margin toggle
// adds the caret line's breakpoint, edits move it, deleting its line drops
// it, and a view opened again shows the stored ones.
TEST_F(TextViewsAssembly, ATextViewsBreakpointsAreThePanes)
{
    // The debugger's panes are installed before the project opens, and the breakpoints pane is
    // then attached, so it exists when the script view sends its first breakpoint.
    lumide::InstallDebuggerPanes();
    const std::string folder = Folder("project");
    ASSERT_NE(OpenFixtureProject(folder), nullptr);
    ASSERT_TRUE(Frame()->m_paneManager.AttachPaneWindow(int(lumide::kBreakpointsPaneId)));
    auto* pane = dynamic_cast<lumide::debugger::CBarBreakpoint*>(lumide::FrameBreakpointPane());
    ASSERT_NE(pane, nullptr);
    const std::string script = folder + "/util.js";
    std::ofstream(script, std::ios::binary) << "function f() {\n  a();\n  b();\n}\n";
    ASSERT_TRUE(Frame()->OpenFile(Cy_XString(script.c_str()), nullptr));
    auto* view = ViewOf<CTextView>(script);
    ASSERT_NE(view, nullptr);
    CLumcodeedit& edit = *view->GetEditor(0);
    CTiCheckListCtrl& list = pane->List();
    // One entry for each row, as the path, a colon and the line number. The string shows the row's
    // position as well as the number of rows, and is empty when the pane has none.
    const auto rows = [&] {
        std::string text;
        for (int row = 0; row < list.GetItemCount(); ++row)
            text += list.GetItemText(row, 0).ToUtf8() + ":" + list.GetItemText(row, 1).ToUtf8() + ";";
        return text;
    };

    edit.GotoLine(2);
    EXPECT_EQ(view->SendMessage(CQDView::kMsgToggleBreakpoint, 0, 0), 0);
    EXPECT_EQ(rows(), script + ":3;");
    EXPECT_TRUE(edit.HasBreakpoint(2));

    edit.InsertText(0, u"// note\n");
    Pump();
    EXPECT_EQ(rows(), script + ":4;") << "an edit above moves the row with the marker";

    // Deleting the marked line tells the view, which removes the row.
    edit.SetSel(edit.GetPositionFromLine(3), edit.GetPositionFromLine(4));
    edit.ReplaceSel(u"");
    Pump();
    EXPECT_EQ(rows(), "");

    // The editor names a dropped line from 0, the pane from 1.
    edit.GotoLine(1);
    EXPECT_EQ(view->SendMessage(CQDView::kMsgToggleBreakpoint, 0, 0), 0);
    ASSERT_EQ(rows(), script + ":2;");
    EXPECT_EQ(view->SendMessage(CQDView::kMsgRemoveBreakpoint, 0, 0), 0);
    EXPECT_EQ(rows(), script + ":2;");
    EXPECT_EQ(view->SendMessage(CQDView::kMsgRemoveBreakpoint, 0, 1), 0);
    EXPECT_EQ(rows(), "");
    // The messages above dealt with the pane's row. The editor's own marker is cleared here, so
    // that the next toggle starts from an unmarked line and adds a breakpoint.
    edit.RemoveBreakpoint(1);
    EXPECT_EQ(view->SendMessage(CQDView::kMsgToggleBreakpoint, 0, 0), 0);
    ASSERT_EQ(rows(), script + ":2;");
    view->GetParentFrame()->SendMessage(WM_CLOSE, 0, 0);
    Pump();
    ASSERT_EQ(ViewOf<CTextView>(script), nullptr);
    ASSERT_TRUE(Frame()->OpenFile(Cy_XString(script.c_str()), nullptr));
    // Looked up anew, as the close ended the first view. The reference to its editor ended with
    // it, so the checks below ask the new view for its editor.
    view = ViewOf<CTextView>(script);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetEditor(0)->HasBreakpoint(1)) << "the stored breakpoint is marked again";
    EXPECT_EQ(rows(), script + ":2;");
    lumide::RemoveDebuggerPanes();
}

// The script panel's road in the IDE on a script file of the project's
// folder, in the real text view: type a function, pick it from the
// list, Ctrl+S, type, close with Yes. Headless by injected input; on GTK
// by real X input, the presented pictures held to the headless ones.
class TextViewsRoad : public TextViewsAssembly {
protected:
    // The test's name picks the kind of input, and a run on the other back end skips it, so in one
    // run only one of the two tests can go ahead. The choice is made before the base SetUp, so a
    // skipped test builds no scene.
    void SetUp() override
    {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        m_display = name.find("ByXInput") != std::string::npos;
        if (controlscenes::OnDisplay() != m_display)
            GTEST_SKIP() << (m_display ? "needs the GTK back end on a display" : "the headless road");
        if (m_display && !controlscenes::CanDriveXInput())
            GTEST_SKIP() << "needs xdotool";
        TextViewsAssembly::SetUp();
    }
    void TearDown() override
    {
        // TearDown also runs for a skipped test, whose base SetUp never ran, so there is then
        // nothing to take down.
        if (!IsSkipped())
            TextViewsAssembly::TearDown();
    }
    // Brings the frame to a known state and passes the steps themselves to the shared road. The
    // driver decides how keys and clicks are made, and the tick is handed on unchanged, so both
    // tests share everything else.
    void TheRoad(lumide::views::tests::RoadDriver& input, UINT tick)
    {
        const std::string folder = Folder("project");
        std::filesystem::copy(LUM_IDE_FIXTURES "/canvas", folder, std::filesystem::copy_options::recursive);
        const std::string script = folder + "/util.js";
        std::ofstream(script, std::ios::binary) << "var a = 1;\n";
        ASSERT_NE(OpenRecentProject(folder + "/sample.jadl", wizardharness::ServeUntil), nullptr);
        CMainFrame* frame = Frame();
        // A fixed size, because the road compares pictures and a different layout would not match
        // them.
        frame->MoveWindow(0, 0, 1280, 800);
        frame->ShowWindow(SW_SHOW);
        ASSERT_TRUE(frame->OpenFile(Cy_XString(script.c_str()), nullptr));
        auto* view = ViewOf<CTextView>(script);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->GetPanel(), nullptr);
        // On a display a window may appear some time after it is asked for, so events are served
        // until the view is visible and only then is input aimed at it.
        ASSERT_TRUE(wizardharness::ServeUntil([&] { return view->IsWindowVisible() != FALSE; }));
        if (m_display) {
            // Keys go to the window under the pointer (no window manager).
            RECT r{};
            view->GetEditor(0)->GetWindowRect(&r);
            controlscenes::XInputRunner pointer;
            pointer.Run("mousemove " + std::to_string((r.left + r.right) / 2) + " " +
                        std::to_string((r.top + r.bottom) / 2));
            // The pointer is moved by a separate program, so events are served until it has
            // finished. This also keeps the runner, a local object, in place until its work is
            // done.
            ASSERT_TRUE(wizardharness::ServeUntil([&] { return !pointer.Busy(); }));
        }
        lumide::views::tests::ScriptRoadPlace place;
        place.view = view;
        place.editor = view->GetEditor(0);
        place.panel = view->GetPanel();
        CString title;
        view->GetWindowText(title);
        place.title = title.ToUtf8();
        place.timerWindow = frame->GetSafeHwnd();
        place.file = script;
        place.pictures = "../views/text/ide-road";
        place.presented = true;
        // Asked anew at each call, so the road can see the number of views change. The frame
        // pointer is copied into the lambda, which stays valid wherever the road keeps it.
        place.frameCount = [frame] { return frame->m_viewManager.GetFrameCount(); };
        RunScriptRoad(input, place, tick);
    }

    bool m_display = false;
};

// Injected input needs no display, and this test passes a shorter tick than the one with real
// input, 40 against 150.
TEST_F(TextViewsRoad, TypePickSaveAndCloseByInjectedInput)
{
    lumide::views::tests::HeadlessRoadDriver input;
    TheRoad(input, 40);
}

TEST_F(TextViewsRoad, TheSameRoadByXInput)
{
    lummfc::InstallMessageBoxFace();
    // The destructor removes the message box face however the body is left. It is declared before
    // the driver, so the driver is destroyed first and the face is still installed while input can
    // be under way.
    struct FaceGoes {
        ~FaceGoes() { lummfc::RemoveMessageBoxFace(); }
    } faceGoes;
    lumide::views::tests::XRoadDriver input;
    TheRoad(input, 150);
}
