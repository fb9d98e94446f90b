// The rename in the IDE: the canvas's fixture project with the rename
// fixture's form beside its own, the run over the project pane's tree and
// the main frame's views, a real form design view searched and renamed in
// its source and script editors, and what it saves.
#include "tests/assembly/IdeProjectScene.h"

#include "lumide/assembly/RenameAssembly.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/rename/model/CQDRenameRun.h"
#include "lumide/views/CQDViewManager.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "platform/window/Headless.h"
#include "tests/TiBoxAnswer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace rename_assembly_test {

using namespace lumide::rename;
namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> Texts(const CQDRenameResults& results)
{
    std::vector<std::string> out;
    for (const auto& rename : results.GetRenameItems()) {
        out.push_back(rename->text.GetString());
        for (const auto& file : rename->children) {
            out.push_back(" " + std::string(file->text.GetString()));
            for (const auto& line : file->children)
                out.push_back("  " + std::string(line->text.GetString()));
        }
    }
    return out;
}

class RenameInTheIde : public ide_project_scene::IdeProjectScene {
protected:
    // The canvas's project with the rename fixture's form in its service,
    // in the designer's current format (an older one is converted on disk
    // as the designer opens it).
    bool OpenProject()
    {
        project = Folder("project");
        port = OpenFixtureProject(project, [](const std::string& folder) {
            std::string form = ReadBytes(LUM_IDE_FIXTURES "/rename/Base/f1.jfdl");
            form.replace(form.find("\"1.4\""), 5, "\"1.5\"");
            std::ofstream(folder + "/Base/f1.jfdl", std::ios::binary) << form;
        });
        return port != nullptr;
    }
    // File > Open of a form of the project's service (an old format's
    // conversion accepted); its view, or null.
    CFormDesignView* OpenForm(const std::string& name)
    {
        TiBoxAnswer::ResetBoxes();
        TiBoxAnswer::AnswerBox(u"&Yes");
        plat::headless::AnswerFileDialog({CString::FromUtf8(project + "/Base/" + name).str()});
        Frame()->SendMessage(WM_COMMAND, 57601);
        Pump();
        return FindForm(name);
    }
    CFormDesignView* FindForm(const std::string& name)
    {
        CQDFrameWnd* frame =
            Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(project + "/Base/" + name), 0, -1);
        return frame != nullptr ? dynamic_cast<CFormDesignView*>(frame->GetActiveView()) : nullptr;
    }
    std::string Path(const std::string& name) const { return project + "/" + name; }

    std::string project;
    lumide::ShellProjectPort* port = nullptr;
    CQDRenameLists lists;
    CQDRenameResults results;
};

TEST_F(RenameInTheIde, ClosedFormsAreScannedFromDisk)
{
    ASSERT_TRUE(OpenProject());
    std::unique_ptr<lumide::FrameRenameHost> host = lumide::MakeFrameRenameHost();
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(0, lists.AddPrefixRename("Base", "Main"));
    ASSERT_EQ(0, lists.AddTagRename("Button", "MyButton"));
    CQDRenameRun run(*host, lists, results);
    ASSERT_TRUE(run.Search());
    const std::string f1 = Path("Base/f1.jfdl");
    const std::string sample = Path("Base/sample.jfdl");
    EXPECT_EQ((std::vector<std::string>{
                  "Rename 'Base' to 'Main'",
                  " " + f1,
                  "  " + f1 + "(5):     <Objects><Dataset id=\"ds\" url=\"Base::ds.xml\"/></Objects>",
                  "  " + f1 + "(7,2): include \"Base::lib.jjs\";",
                  "  " + f1 + "(8,3): this.b1_onclick = function() { trace(\"Base::x\"); };",
                  "Rename 'Button' to 'MyButton'",
                  " " + f1,
                  "  " + f1 + "(4):     <Layouts><Layout><Button id=\"b1\" text=\"a\"/></Layout></Layouts>",
                  " " + sample,
                  "  " + sample +
                      "(6):       <Button id=\"btnOk\" left=\"20\" top=\"20\" width=\"90\" height=\"30\" text=\"OK\"/>",
              }),
              Texts(results));
    EXPECT_EQ(38, results.GetRenameItems()[0]->children[0]->image) << "the form item's type";
}

// The form as the designer shows it: the design's text without the script
// on the source page, the script's text on the script page.
constexpr char kSourceBefore[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                 "<FDL version=\"1.5\">\n"
                                 "  <Form id=\"f1\">\n"
                                 "    <Layouts>\n"
                                 "      <Layout>\n"
                                 "        <Button id=\"b1\" text=\"a\"/>\n"
                                 "      </Layout>\n"
                                 "    </Layouts>\n"
                                 "    <Objects>\n"
                                 "      <Dataset id=\"ds\" url=\"Base::ds.xml\"/>\n"
                                 "    </Objects>\n"
                                 "  </Form>\n"
                                 "</FDL>\n";

// A closed form searched on disk and opened by the apply: its view writes
// the source text anew (the fixture's one-line layout spread over lines),
// so the file's line numbers no longer point at the occurrences there;
// going to one and the apply still find each of them in the view.
TEST_F(RenameInTheIde, AClosedFormIsRenamedInTheViewTheApplyOpens)
{
    ASSERT_TRUE(OpenProject());
    std::unique_ptr<lumide::FrameRenameHost> host = lumide::MakeFrameRenameHost();
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(0, lists.AddPrefixRename("Base", "Main"));
    ASSERT_EQ(0, lists.AddTagRename("Button", "MyButton"));
    CQDRenameRun run(*host, lists, results);
    ASSERT_TRUE(run.Search());
    TiBoxAnswer::ResetBoxes();
    TiBoxAnswer::AnswerBox(u"&Yes");
    // A double click on the Button line finds it in the view it opens.
    const CQDRenameResults::Item& button = *results.GetRenameItems()[1]->children[0]->children[0];
    bool selected = false;
    ASSERT_NE(nullptr, run.GoToOccurrence(button, &selected));
    EXPECT_TRUE(selected);
    TiBoxAnswer::ResetBoxes();
    TiBoxAnswer::AnswerBox(u"&Yes");
    EXPECT_EQ(5, run.Apply());
    CFormDesignView* view = FindForm("f1.jfdl");
    ASSERT_NE(view, nullptr) << "the apply opened the closed form";
    std::string source = kSourceBefore;
    source.replace(source.find("<Button "), 8, "<MyButton ");
    source.replace(source.find("Base::"), 6, "Main::");
    EXPECT_EQ(source, view->SourceEditor().GetTextUtf8());
    EXPECT_EQ("\ninclude \"Main::lib.jjs\";\nthis.b1_onclick = function() { trace(\"Main::x\"); };\n",
              view->ScriptEditor().GetTextUtf8());
    CFormDesignView* sample = FindForm("sample.jfdl");
    ASSERT_NE(sample, nullptr);
    EXPECT_NE(std::string::npos, sample->SourceEditor().GetTextUtf8().find("<MyButton id=\"btnOk\""));
}

TEST_F(RenameInTheIde, OpenFormIsSearchedAndRenamedInItsEditors)
{
    ASSERT_TRUE(OpenProject());
    CFormDesignView* view = OpenForm("f1.jfdl");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(kSourceBefore, view->SourceEditor().GetTextUtf8());
    std::unique_ptr<lumide::FrameRenameHost> host = lumide::MakeFrameRenameHost();
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(0, lists.AddPrefixRename("Base", "Main"));
    ASSERT_EQ(0, lists.AddTagRename("Button", "MyButton"));
    CQDRenameRun run(*host, lists, results);
    ASSERT_TRUE(run.Search());
    const std::string f1 = Path("Base/f1.jfdl");
    const std::string sample = Path("Base/sample.jfdl");
    EXPECT_EQ((std::vector<std::string>{
                  "Rename 'Base' to 'Main'",
                  " " + f1,
                  "  " + f1 + "(10):       <Dataset id=\"ds\" url=\"Base::ds.xml\"/>",
                  "  " + f1 + "(7,2): include \"Base::lib.jjs\";",
                  "  " + f1 + "(8,3): this.b1_onclick = function() { trace(\"Base::x\"); };",
                  "Rename 'Button' to 'MyButton'",
                  " " + f1,
                  "  " + f1 + "(6):         <Button id=\"b1\" text=\"a\"/>",
                  " " + sample,
                  "  " + sample +
                      "(6):       <Button id=\"btnOk\" left=\"20\" top=\"20\" width=\"90\" height=\"30\" text=\"OK\"/>",
              }),
              Texts(results))
        << "the open form by its editors' lines, its script's hits numbered L + 5 in the file";

    const std::string onDisk = ReadBytes(f1);
    // The closed form's view is opened by the apply (its old format asked
    // about once).
    TiBoxAnswer::ResetBoxes();
    TiBoxAnswer::AnswerBox(u"&Yes");
    EXPECT_EQ(5, run.Apply());
    std::string source = kSourceBefore;
    source.replace(source.find("<Button "), 8, "<MyButton ");
    source.replace(source.find("Base::"), 6, "Main::");
    EXPECT_EQ(source, view->SourceEditor().GetTextUtf8());
    EXPECT_EQ("\ninclude \"Main::lib.jjs\";\nthis.b1_onclick = function() { trace(\"Main::x\"); };\n",
              view->ScriptEditor().GetTextUtf8());
    EXPECT_EQ(onDisk, ReadBytes(f1)) << "the apply writes nothing";
    CFormDesignView* opened = FindForm("sample.jfdl");
    ASSERT_NE(opened, nullptr) << "the apply opened the closed form";
    EXPECT_NE(std::string::npos, opened->SourceEditor().GetTextUtf8().find("<MyButton id=\"btnOk\""));
    EXPECT_TRUE(opened->IsModified()) << "left modified for the user to save";

    // Saved through the view: the file's own layout, the renamed ids, and
    // what the designer's save writes of its own (a byte-order mark and
    // the script's type).
    Frame()->MDIActivate(view->GetParentFrame());
    TiBoxAnswer::ResetBoxes();
    Frame()->SendMessage(WM_COMMAND, 57603);
    Pump();
    std::string expected = onDisk;
    expected.replace(expected.find("<Button "), 8, "<MyButton ");
    for (size_t at = expected.find("Base::"); at != std::string::npos; at = expected.find("Base::"))
        expected.replace(at, 6, "Main::");
    expected.replace(expected.find("<Script>"), 8, "<Script type=\"vexlang5.0\">");
    EXPECT_EQ("\xEF\xBB\xBF" + expected, ReadBytes(f1));
}

// A source page applied reparses the form's document; saving it and
// closing an edited form (its snapshot restored) walk the form's tree
// items, which must hold the new document's elements.
TEST_F(RenameInTheIde, ASourceEditSavedAndAnEditedFormClosedKeepTheTreeSound)
{
    ASSERT_TRUE(OpenProject());
    CFormDesignView* view = OpenForm("sample.jfdl");
    ASSERT_NE(view, nullptr);
    view->ShowPage(1);
    CLumcodeedit& source = view->SourceEditor();
    const int pos = source.FindNext(u"text=\"OK\"", 0, 0);
    ASSERT_GE(pos, 0);
    source.SetSel(pos, pos + 9);
    source.ReplaceSel(u"text=\"Go\"");
    TiBoxAnswer::ResetBoxes();
    Frame()->SendMessage(WM_COMMAND, 57603);
    Pump();
    EXPECT_NE(std::string::npos, ReadBytes(Path("Base/sample.jfdl")).find("text=\"Go\""));
    CFormDesignView* other = OpenForm("f1.jfdl");
    ASSERT_NE(other, nullptr);
    other->ShowPage(1);
    other->SourceEditor().SetSel(0, 0);
    other->SourceEditor().ReplaceSel(u"");
    other->SourceEditor().InsertText(other->SourceEditor().GetLength(), u"\n");
    other->ShowPage(0);
    Frame()->m_viewManager.CloseAllViews();
    Pump();
    EXPECT_TRUE(CFormDesignView::OpenViews().empty());
}

} // namespace rename_assembly_test
