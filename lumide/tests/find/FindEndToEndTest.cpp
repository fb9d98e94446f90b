// Find in Files and bookmarks in the IDE: a scratch copy of the orders
// sample grown by 40 generated files (forms in and outside the form
// service's folder, scripts, style sheets, XML data and one file that
// cannot be opened) opened as the project; the search's pane text against
// the expected text, each kind of result gone to through the main frame,
// and bookmarks in three files kept through edits and a save, then written
// to the line-marker file.
#include "tests/assembly/IdeProjectScene.h"

#include "lumide/assembly/BookmarkAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/assembly/FileOpenAssembly.h"
#include "lumide/bookmarks/BookmarkEditorSync.h"
#include "lumide/find/FindGoTo.h"
#include "lumide/find/FindSearch.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/formdesigner/view/FormViewPanes.h"
#include "lumide/options/CQDLineMarkersFileItem.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/tests/find/FindScene.h"
#include "lumide/views/CQDViewManager.h"
#include "lumide/views/base/CQDFrameWnd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace find_end_to_end_test {

namespace fs = std::filesystem;

// Reads in binary so that carriage returns survive the comparison. A path that cannot be opened
// gives an empty string and no error.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Makes missing parent folders first, since a stream does not. The stream is a temporary, so the
// file is flushed and closed when the statement ends and can be read straight after the call.
void WriteBytes(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The search goes on behind the text just put in, so a `to` that contains `from` is not replaced
// again without end. `from` must not be empty, because an empty string is found at every position.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string FormText(int n, bool withScript)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<FDL version=\"2.0\">\n  <Form id=\"g" +
                       std::to_string(n) + "\" width=\"320\" height=\"200\">\n    <Objects>\n" +
                       "      <Dataset id=\"dsCategory\"/>\n    </Objects>\n";
    if (withScript)
        text += "    <Script type=\"vexlang4.0\"><![CDATA[\nvar a = 1;\nthis.dsCategory.clearData();\n]]></Script>\n";
    else
        text += "    <Script></Script>\n";
    return text + "    <Layouts><Layout><Combo id=\"cbo\" innerdataset=\"dsCategory\"/></Layout></Layouts>\n"
                  "  </Form>\n</FDL>\n";
}

class FindInTheIde : public ide_project_scene::IdeProjectScene {
protected:
    // Must run before OpenProject, which opens the copy. The 40 generated files are 10 + 8 forms,
    // 10 scripts, 6 style sheets, 5 data files and one link whose target is never made, so the
    // link is listed in its folder but opening it fails.
    void CopyProject()
    {
        project = Folder("orders");
        fs::copy(std::string(LUM_IDE_FIXTURES) + "/../../../samples/orders/app", project,
                 fs::copy_options::recursive);
        // Even numbers get a script, so each of the two form folders holds forms of both kinds and
        // the numbering is tried with and without one.
        for (int i = 0; i < 10; ++i)
            WriteBytes(project + "/forms/gen" + std::to_string(i) + ".jfdl", FormText(i, i % 2 == 0));
        for (int i = 0; i < 8; ++i)
            WriteBytes(project + "/other/out" + std::to_string(i) + ".jfdl", FormText(i, i % 2 == 0));
        for (int i = 0; i < 10; ++i)
            WriteBytes(project + "/scripts/s" + std::to_string(i) + ".jjs",
                       "<![CDATA[\n// s" + std::to_string(i) + "\nfunction f(ds)\n{\n    return ds == dsCategory;\n}\n]]>\n");
        for (int i = 0; i < 6; ++i)
            WriteBytes(project + "/theme/extra" + std::to_string(i) + ".css",
                       "Combo.dsCategory" + std::to_string(i) + "\n{\n\tcolor: #000000;\n}\n");
        // These files end their lines with CR LF, the other generated ones with LF alone, so the
        // search meets both.
        for (int i = 0; i < 5; ++i)
            WriteBytes(project + "/data/d" + std::to_string(i) + ".xml",
                       "<Dataset id=\"dsCategory\">\r\n<Rows>\r\n<Row>" + std::to_string(i) + "</Row>\r\n</Rows>\r\n</Dataset>");
        // A file the search lists but cannot open.
        fs::create_symlink(project + "/data/removed.xml", project + "/data/gone.xml");
    }
    bool OpenProject()
    {
        // Kept because the bookmark test asks it for the project path; null means that the project
        // did not open.
        port = OpenApplication(project + "/start.jadl");
        return port != nullptr;
    }
    // Null both when no frame holds the path and when the frame's active view is of another kind.
    CFormDesignView* FormView(const std::string& path)
    {
        CQDFrameWnd* frame = Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(path), 0, -1);
        return frame != nullptr ? dynamic_cast<CFormDesignView*>(frame->GetActiveView()) : nullptr;
    }
    // The dialog's answer has to be set before the command is sent: SendMessage returns only when
    // the command has been handled, so there is no later moment to answer. The view is looked up
    // by path after the messages have been pumped, and is null if the form did not open.
    CFormDesignView* OpenForm(const std::string& path)
    {
        TiBoxAnswer::ResetBoxes();
        plat::headless::AnswerFileDialog({CString::FromUtf8(path).str()});
        Frame()->SendMessage(WM_COMMAND, 57601);
        Pump();
        return FormView(path);
    }
    std::string Expected(const std::string& name) { return ReadBytes(std::string(LUM_IDE_FIXTURES) + "/find/" + name); }

    std::string project;
    lumide::ShellProjectPort* port = nullptr;
};

TEST_F(FindInTheIde, SearchesTheProjectAndGoesToEachKindOfResult)
{
    CopyProject();
    ASSERT_TRUE(OpenProject());
    lumide::project::CBarProjectModel* model = lumide::FrameProjectModel();
    ASSERT_NE(model, nullptr);
    find_test::PaneText pane;
    // Tells the search whether a path belongs to a service, which decides how script lines in a
    // form are numbered. The lambda holds the bare model pointer, so the model must outlive the
    // search.
    FindSearch search(pane, [model](const std::string& path) {
        return model->GetServicePrefixOfFolder(path.c_str(), nullptr) == 1;
    });
    const int hits = search.FindInFiles(lumide::find::ListFilesToSearch(project, "", true), u"dsCategory", false, false);
    // The scratch folder has another name on each run, so the project's path is replaced by a
    // fixed mark before the comparison.
    EXPECT_EQ(Expected("results.txt"), ReplaceAll(pane.text, project, "<project>"));
    EXPECT_GT(hits, 40);

    lumide::FrameFileOpenSite site(*Frame());
    find_test::Editor paneEditor;
    // Puts one result line alone into an editor with the caret on it, because GoToResult reads the
    // line at the caret. The same editor serves each call, its text replaced, and the text to
    // select is the one the search last looked for.
    auto goTo = [&](const std::string& line) {
        paneEditor.editor.SetTextUtf8(line + "\n");
        paneEditor.editor.GotoLine(0);
        FindGoTo(site).GoToResult(paneEditor.editor, search.LastSearchText());
        Pump();
    };
    // A hit in a service form's script: the script page at the script line.
    const std::string gen0 = project + "/forms/gen0.jfdl";
    goTo("Find " + gen0 + "(9,3):this.dsCategory.clearData();");
    // The view is looked up after the jump, which is what opens the form; the later jump into the
    // same form is checked on this same view.
    CFormDesignView* view = FormView(gen0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(lumide::kScriptPage, view->GetCurrentPage());
    CLumcodeedit* script = view->GetEditor(lumide::kScriptPage);
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(2, script->GetLineFromPosition(script->GetSelStart()));
    EXPECT_EQ(CString(u"dsCategory"), script->GetRange(script->GetSelStart(), script->GetSelEnd()));
    // Outside the script: the source page.
    goTo("Find " + gen0 + "(5):      <Dataset id=\"dsCategory\"/>");
    EXPECT_EQ(lumide::kSourcePage, view->GetCurrentPage());
    // A script file and a style sheet open in their own views.
    goTo("Find " + project + "/scripts/s1.jjs(4):    return ds == dsCategory;");
    // Only the view's presence under that path is checked here; lines and selections are covered
    // by the tests of FindGoTo alone.
    EXPECT_NE(Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(project + "/scripts/s1.jjs"), 0, -1), nullptr);
    goTo("Find " + project + "/theme/extra2.css(1):Combo.dsCategory2");
    EXPECT_NE(Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(project + "/theme/extra2.css"), 0, -1), nullptr);
}

TEST_F(FindInTheIde, BookmarksFollowTheirLinesThroughEditsAndASave)
{
    CopyProject();
    ASSERT_TRUE(OpenProject());
    CBarBookmark* bookmarks = lumide::ProcessBookmarkPane();
    ASSERT_NE(bookmarks, nullptr);
    const std::string entry = project + "/forms/entry.jfdl";
    const std::string list = project + "/forms/list.jfdl";
    CFormDesignView* entryView = OpenForm(entry);
    CFormDesignView* listView = OpenForm(list);
    ASSERT_NE(entryView, nullptr);
    ASSERT_NE(listView, nullptr);
    const CString projectPath = port->GetProjectPath();
    // The page is shown before its editor is fetched, and the caret is placed before the toggle,
    // which is given the editor and no line number. The ASSERT leaves only this lambda: the test
    // itself goes on after a failure.
    auto toggle = [&](CFormDesignView* view, int page, int line, const char16_t* type) {
        view->ShowPage(page);
        CLumcodeedit* editor = view->GetEditor(page);
        ASSERT_NE(editor, nullptr);
        editor->GotoLine(line);
        bookmarks->Sync().Toggle(view->GetFilePath(), *editor, type, projectPath);
    };
    // Lines count from 0, so these are the fifth, third and eighth lines of their pages.
    toggle(entryView, lumide::kSourcePage, 4, u"");
    toggle(entryView, lumide::kScriptPage, 2, u"script");
    toggle(listView, lumide::kSourcePage, 7, u"");
    // Lines put above two of them move them; a save keeps them there.
    entryView->ShowPage(lumide::kScriptPage);
    entryView->GetEditor(lumide::kScriptPage)->InsertText(0, u"// one\n// two\n");
    Pump();
    listView->ShowPage(lumide::kSourcePage);
    CLumcodeedit* listSource = listView->GetEditor(lumide::kSourcePage);
    listSource->InsertText(listSource->GetPositionFromLine(1), u"\n");  // after the declaration
    Pump();
    Frame()->SendMessage(WM_COMMAND, 32774);  // Save All
    Pump();
    // The markers are written after the edits and the save, so the file must hold the moved lines
    // and not those first toggled.
    ASSERT_EQ(1, GetLineMarkersFileItem()->SaveLineMarkers());
    const std::string saved = ReadBytes(GetLineMarkersPath().GetString());
    EXPECT_EQ(Expected("linemarkers.xml"), ReplaceAll(saved, project, "<project>"));
}

}  // namespace find_end_to_end_test
