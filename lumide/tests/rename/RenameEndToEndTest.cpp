// The rename end to end: a scratch copy of the orders sample, grown by a
// second form service and Form:: references in its global datasets and
// style sheet, opened as the project with its entry form in the designer;
// the type definition renames its form service Form to Main and the Tab
// component to Panel; the rename lists every occurrence, the apply opens
// the closed files' views, Save All writes them, and the generator builds
// the renamed project.
#include "tests/app/StudioScene.h"

#include "lumide/assembly/FormViewAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/assembly/RenameAssembly.h"
#include "lumide/assembly/TextViewsAssembly.h"
#include "lumide/assembly/ViewAssembly.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/rename/model/CQDRenameRun.h"
#include "lumide/views/CQDViewManager.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "platform/process/Process.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "tests/TiBoxAnswer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace rename_end_to_end_test {

using namespace lumide::rename;
namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void ReplaceOnce(std::string& text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    ASSERT_NE(std::string::npos, at) << from;
    text.replace(at, from.size(), to);
}

constexpr char kSubForm[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<FDL version=\"2.0\">\n"
    "  <Form id=\"s1\" left=\"0\" top=\"0\" width=\"320\" height=\"200\">\n"
    "    <Layouts>\n"
    "      <Layout>\n"
    "        <Button id=\"btnHelp\" taborder=\"0\" left=\"10\" top=\"10\" width=\"90\" height=\"26\" text=\"Help\"/>\n"
    "      </Layout>\n"
    "    </Layouts>\n"
    "    <Objects>\n"
    "      <Dataset id=\"dsSub\" url=\"Form::sub.xml\"/>\n"
    "    </Objects>\n"
    "    <Script type=\"vexlang4.0\"><![CDATA[\n"
    "this.btnHelp_onclick = function(obj, e)\n"
    "{\n"
    "    trace(\"Form::help.jfdl\");\n"
    "};\n"
    "]]></Script>\n"
    "  </Form>\n"
    "</FDL>\n";

class RenameEndToEnd : public studio_scene::StudioScene {
protected:
    void SetUp() override
    {
        formViewsSite = &lumide::FormDesignViewsSite();
        viewHost = &lumide::AssembledViewHost();
        StudioScene::SetUp();
        lumide::InstallProjectPane();
        lumide::InstallFormViews();
        lumide::InstallTextViews();
    }
    void TearDown() override
    {
        if (Frame() != nullptr)
            Frame()->m_viewManager.CloseAllViews();
        lumide::RemoveTextViews();
        lumide::RemoveFormViews();
        lumide::RemoveProjectPane();
        StudioScene::TearDown();
    }
    // The sample copied and grown as the class comment says.
    void CopyProject()
    {
        project = Folder("orders");
        fs::copy(std::string(LUM_IDE_FIXTURES) + "/../../../samples/orders/app", project,
                 fs::copy_options::recursive);
        std::string td = ReadBytes(project + "/td.xml");
        ReplaceOnce(td, "    <Service prefixid=\"Svc\"",
                    "    <Service prefixid=\"Sub\" type=\"form\" url=\"sub/\"/>\n    <Service prefixid=\"Svc\"");
        WriteBytes(project + "/td.xml", td);
        WriteBytes(project + "/sub/s1.jfdl", kSubForm);
        std::string globals = ReadBytes(project + "/globals.xml");
        ReplaceOnce(globals, "<Dataset id=\"dsOrders\">", "<Dataset id=\"dsOrders\" url=\"Form::orders.xml\">");
        WriteBytes(project + "/globals.xml", globals);
        std::string css = ReadBytes(project + "/theme/orders.css");
        css += "\nStatic.banner\n{\n\tbackground: url('Form::banner.png');\n}\n";
        WriteBytes(project + "/theme/orders.css", css);
    }
    bool OpenProject()
    {
        if (!Start())
            return false;
        port = lumide::ProjectPanePort(*Frame());
        if (port == nullptr)
            return false;
        Frame()->SetProjectPort(port);
        TiBoxAnswer::ResetBoxes();
        plat::headless::AnswerFileDialog({CString::FromUtf8(project + "/start.jadl").str()});
        Frame()->SendMessage(WM_COMMAND, 32923);
        Pump();
        return port->IsProjectOpen() != FALSE;
    }
    CFormDesignView* OpenForm(const std::string& path)
    {
        TiBoxAnswer::ResetBoxes();
        plat::headless::AnswerFileDialog({CString::FromUtf8(path).str()});
        Frame()->SendMessage(WM_COMMAND, 57601);
        Pump();
        CQDFrameWnd* frame = Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(path), 0, -1);
        return frame != nullptr ? dynamic_cast<CFormDesignView*>(frame->GetActiveView()) : nullptr;
    }

    std::string project;
    lumide::ShellProjectPort* port = nullptr;
};

TEST_F(RenameEndToEnd, RenamesAServiceAndAComponentThroughTheProject)
{
    CopyProject();
    ASSERT_TRUE(OpenProject());
    CFormDesignView* entry = OpenForm(project + "/forms/entry.jfdl");
    ASSERT_NE(entry, nullptr);
    // The type definition as its editor saved it before the rename runs.
    std::string td = ReadBytes(project + "/td.xml");
    ReplaceOnce(td, "prefixid=\"Form\"", "prefixid=\"Main\"");
    ReplaceOnce(td, "<Component id=\"Tab\"", "<Component id=\"Panel\"");
    WriteBytes(project + "/td.xml", td);

    CQDRenameLists lists;
    ASSERT_EQ(0, lists.AddPrefixRename("Form", "Main"));
    ASSERT_EQ(0, lists.AddTagRename("Tab", "Panel"));
    std::unique_ptr<lumide::FrameRenameHost> host = lumide::MakeFrameRenameHost();
    ASSERT_NE(host, nullptr);
    CQDRenameResults results;
    CQDRenameRun run(*host, lists, results);
    ASSERT_TRUE(run.Search());
    std::vector<std::string> texts;
    for (const auto& rename : results.GetRenameItems()) {
        texts.push_back(rename->text.GetString());
        for (const auto& file : rename->children) {
            texts.push_back(" " + std::string(file->text.GetString()).substr(project.size() + 1));
            for (const auto& line : file->children)
                texts.push_back("  " + std::string(line->text.GetString()).substr(project.size() + 1));
        }
    }
    // The open entry form by its source page's lines; the closed files by
    // the files' own, the sub form's script line counted in its script.
    EXPECT_EQ((std::vector<std::string>{
                  "Rename 'Form' to 'Main'",
                  " globals.xml",
                  "  globals.xml(7):   <Dataset id=\"dsOrders\" url=\"Form::orders.xml\">",
                  " start.jadl",
                  "  start.jadl(15):           <ChildFrame id=\"entry\" formurl=\"Form::entry.jfdl\" titletext=\"\" "
                  "showtitlebar=\"false\"/>",
                  "  start.jadl(16):           <ChildFrame id=\"list\" formurl=\"Form::list.jfdl\" titletext=\"\" "
                  "showtitlebar=\"false\"/>",
                  " theme/orders.css",
                  "  theme/orders.css(734): \tbackground: url('Form::banner.png');",
                  " forms/entry.jfdl",
                  "  forms/entry.jfdl(116):           <Tabpage id=\"tpgHelp\" text=\"Help\" url=\"Form::help.jfdl\"/>",
                  " sub/s1.jfdl",
                  "  sub/s1.jfdl(10):       <Dataset id=\"dsSub\" url=\"Form::sub.xml\"/>",
                  "  sub/s1.jfdl(15,4):     trace(\"Form::help.jfdl\");",
                  "Rename 'Tab' to 'Panel'",
                  " forms/entry.jfdl",
                  "  forms/entry.jfdl(79):       <Tab id=\"tabSide\" taborder=\"3\" left=\"12\" top=\"442\" width=\"328\" "
                  "height=\"190\" tabindex=\"0\">",
                  "  forms/entry.jfdl(118):       </Tab>",
              }),
              texts);
    EXPECT_STREQ("items Found : 9", results.GetCountText().GetString());

    // The closed sub form opens in the designer for its two occurrences,
    // the application and the global datasets in their source views for
    // theirs. The style sheet opens in the view the frame has for it so
    // far, which holds no code editor: its occurrence is passed over
    // until that view comes. The source views' saves write their
    // documents anew (the mark, one line per element).
    TiBoxAnswer::ResetBoxes();
    EXPECT_EQ(8, run.Apply());
    Frame()->SendMessage(WM_COMMAND, 32774);  // Save All
    Pump();
    for (const char* name : {"td.xml", "start.jadl", "globals.xml", "theme/orders.css", "forms/entry.jfdl",
                             "sub/s1.jfdl"})
        EXPECT_EQ(ReadBytes(std::string(LUM_IDE_FIXTURES "/rename/expected/") + name), ReadBytes(project + "/" + name))
            << name;
    EXPECT_EQ(ReadBytes(std::string(LUM_IDE_FIXTURES) + "/../../../samples/orders/app/forms/list.jfdl"),
              ReadBytes(project + "/forms/list.jfdl"))
        << "nothing to rename there";

    // The generator builds the renamed project.
    const std::string out = Folder("generated");
    plat::ProcessId generator = 0;
    ASSERT_TRUE(plat::StartProcess(LUM_EMIT_PROGRAM, {"-A", project + "/start.jadl", "-O", out, "-P", "orders"},
                                   nullptr, generator));
    int32_t code = -1;
    ASSERT_TRUE(plat::WaitProcess(generator, code));
    EXPECT_EQ(0, code);
    EXPECT_NE(std::string::npos, ReadBytes(out + "/orders/sub/s1.jfdl.js").find("Main::help.jfdl"));
    EXPECT_NE(std::string::npos, ReadBytes(out + "/orders/forms/entry.jfdl.js").find("new Panel(\"tabSide\""));
}

} // namespace rename_end_to_end_test
