// The program's modes over one small project (a form naming a style sheet,
// a script file, plain files and a project theme): the files each mode
// writes and its totals; deploy and archive runs log only the files and
// folders they write.
#include "lumcore/PlatformLib/Style/Theme/CJThemeWriter.h"
#include "tests/support/EmitTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace GenerationModesTest {

using Files = std::vector<std::string>;

// Runs the generator program in its different modes over one small project and compares the files
// and the log with what the mode should give. SetUp builds the project, Run clears the last
// output, starts the program and reduces its log to one comparable text, and Written lists the
// files then on disk, so it has to follow the Run it belongs to. Expected files are kept as
// groups: Join merges the groups a mode covers, and WithoutProject drops the project folder for
// deploy and archive runs.
class EmitGenerationModes : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::copy(LUMEMIT_FIXTURES "/project", m_root, std::filesystem::copy_options::recursive);
        // Left in place, this script would add a file to the Base group, and the lists and totals
        // below would no longer match.
        std::filesystem::remove(m_root + "/Base/script1.jjs");
        Write("app.jadl", R"(<ADL version="1.0"><TypeDefinition url="./typedefinition.xml"/>)"
                          R"(<GlobalVariables url="./globalvars.xml"/><Application id="first" )"
                          R"(themeid="theme::blue.jtheme"><Layout><MainFrame id="mainframe" width="640" )"
                          R"(height="400"><ChildFrame id="child" formurl="Base::main.jfdl"/></MainFrame></Layout>)"
                          R"(</Application></ADL>)");
        // These services give the prefixes their folders: "Base::main.jfdl" means ./Base/main.jfdl
        // and "theme::blue.jtheme" means ./theme/blue.jtheme.
        Write("typedefinition.xml", R"(<TypeDefinition version="1.0"><Services>)"
                                    R"(<Service prefixid="Base" type="form" url="./Base/"/>)"
                                    R"(<Service prefixid="image" type="file" url="./image/"/>)"
                                    R"(<Service prefixid="theme" type="file" url="./theme/"/></Services>)"
                                    R"(<Components><Component type="JavaScript" id="Button" )"
                                    R"(classname="lumetra.Button"/></Components></TypeDefinition>)");
        Write("Base/main.jfdl", R"(<FDL version="1.0"><Form id="main"><Style url="look.css"/></Form></FDL>)");
        Write("Base/look.css", "Button { color: red; }");
        Write("Base/util.jjs", "<Script><![CDATA[function twice(x) { return x * 2; }]]></Script>");
        // The inner name has a backslash, yet the file is expected as img/a.png in the output. Its
        // content is one zero byte, spelled with a count because a plain "\0" literal would give
        // an empty string.
        const CJThemeFile theme =
            CJThemePack({{"theme.css", "Button { color: red; }", ""}, {"img\\a.png", std::string(1, '\0'), ""}});
        // A package is binary, so the string is built from pointer and length; from the pointer
        // alone it would end at a zero byte.
        Write("theme/blue.jtheme",
              std::string(reinterpret_cast<const char*>(theme.GetData().GetData()), size_t(theme.GetLength())));
    }
    void Write(const std::string& relative, const std::string& bytes)
    {
        std::filesystem::create_directories(std::filesystem::path(m_root + "/" + relative).parent_path());
        EmitTestSupport::WriteWholeFile(m_root + "/" + relative, bytes);
    }
    // Runs the program with the arguments ("@ROOT@" for the project
    // folder); the log's total line, or its lines when it has none.
    std::string Run(std::vector<std::string> extra)
    {
        // Files or log lines left by an earlier Run in the same test would be taken for this
        // one's, so both go first. The error code is passed so that a failed removal does not
        // throw.
        std::error_code error;
        std::filesystem::remove_all(m_output, error);
        std::filesystem::remove(m_log, error);
        std::vector<std::string> arguments{"-A", m_root + "/app.jadl", "-O", m_output, "-P", "first", "-L", m_log};
        for (std::string argument : extra) {
            // The search starts over after each replacement, so "@ROOT@/a;@ROOT@/b" has both
            // markers replaced. It ends because the project path does not contain the marker,
            // whose length is the 6 below.
            for (size_t at = argument.find("@ROOT@"); at != std::string::npos; at = argument.find("@ROOT@"))
                argument.replace(at, 6, m_root);
            arguments.push_back(argument);
        }
        // This is EXPECT and not ASSERT because a fatal assertion returns without a value, which a
        // method returning a string does not allow.
        EXPECT_EQ(EmitTestSupport::RunProgram(arguments, {}).exitCode, 0);
        const std::string log = std::filesystem::exists(m_log) ? EmitTestSupport::ReadWholeFile(m_log) : "";
        const size_t total = log.find("====== ");
        // The first run of signs opens the total line, so the result starts there and stops before
        // the newline; log lines around it are dropped.
        if (total != std::string::npos)
            return log.substr(total, log.find('\n', total) - total);
        std::string lines = log;
        // The output path lies in a temporary folder and differs between runs, so it becomes
        // "@OUT@" before the lines are compared with fixed text.
        for (size_t at = lines.find(m_output); at != std::string::npos; at = lines.find(m_output))
            lines.replace(at, m_output.size(), "@OUT@");
        return lines;
    }
    Files Written() const
    {
        Files names;
        std::error_code error;
        // Walking a missing folder would throw, so a run that wrote nothing gives an empty list
        // instead.
        if (std::filesystem::exists(m_output, error))
            for (const auto& entry : std::filesystem::recursive_directory_iterator(m_output))
                if (entry.is_regular_file())
                    names.push_back(std::filesystem::relative(entry.path(), m_output).string());
        // Directory iteration has no fixed order, so the names are sorted to match the expected
        // lists, which are in byte order.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The three paths below are built from this member, and members are initialised in the order
    // of their declaration, so it has to stay first.
    EmitTestSupport::TempFolder m_folder;
    std::string m_root = m_folder / "proj";
    std::string m_output = m_folder / "out";
    std::string m_log = m_folder / "run.log";
};

const Files kAppFiles{"first/QuickView.html",  "first/app.jadl.js", "first/app.jadl.quickview.js",
                         "first/index.html",      "first/popup.html",  "first/start.json"};
const Files kThemeFiles{"first/_theme_/theme/blue/img/a.png", "first/_theme_/theme/blue/theme.css.js"};
// This list is also compared directly, without Join, so it has to stay in byte order. The form1
// entry comes from the fixture project, the other three from files SetUp writes.
const Files kBaseFiles{"first/Base/form1.jfdl.js", "first/Base/look.css.js", "first/Base/main.jfdl.js",
                  "first/Base/util.jjs.js"};
// In this service of type file, style.css keeps its name and is copied, while look.css in the form
// service Base becomes a script.
const Files kImageFiles{"first/image/a.png", "first/image/style.css", "first/image/sub/b.png"};

Files Join(std::initializer_list<Files> parts)
{
    Files all;
    for (const Files& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    // Groups interleave once merged: "first/Base/..." sorts before "first/QuickView.html" although
    // the application group is given first.
    std::sort(all.begin(), all.end());
    return all;
}

Files WithoutProject(Files files)
{
    // The text up to the first slash goes, so "first/Base/util.jjs.js" becomes "Base/util.jjs.js".
    // A name without a slash stays whole, because npos + 1 wraps to 0.
    for (std::string& name : files)
        name.erase(0, name.find('/') + 1);
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace GenerationModesTest

using namespace GenerationModesTest;

TEST_F(EmitGenerationModes, EachModeWritesItsFilesAndTotals)
{
    // A theme counts as one success though it leaves two files. The full run's 11 are six
    // application files, one theme and four Base scripts, with the three image files as copies;
    // the last row's 9 are six, one and two.
    struct Row {
        std::vector<std::string> arguments;
        const char* total;
        Files files;
    } rows[] = {
        {{}, "====== Generate Project [app] : Success 11, Fail 0, Copy 3 ======",
         Join({kAppFiles, kThemeFiles, kBaseFiles, kImageFiles})},
        {{"-S", "Base"}, "====== Generate Service [Base] : Success 4, Fail 0, Copy 0 ======", kBaseFiles},
        {{"-F", "@ROOT@/Base/main.jfdl;@ROOT@/Base/look.css"},
         "====== Generate Files : Success 2, Fail 0, Copy 0 ======",
         {"first/Base/look.css.js", "first/Base/main.jfdl.js"}},
        {{"-AO", "-AT"}, "====== Generate ADL [app] : Success 7, Fail 0, Copy 0 ======",
         Join({kAppFiles, kThemeFiles})},
        {{"-T", "theme::blue.jtheme"}, "====== Generate Theme Files in ADL \"app.jadl\" : Success 1, Fail 0 ======",
         kThemeFiles},
        {{"-DA", "@ROOT@/app.jadl", "-DT", "theme::blue.jtheme", "-DF", "@ROOT@/Base/util.jjs;@ROOT@/Base/look.css"},
         "====== Generate : Success 9, Fail 0, Copy 0 ======",
         Join({kAppFiles, kThemeFiles, {"first/Base/look.css.js", "first/Base/util.jjs.js"}})},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Run(row.arguments), row.total) << row.total;
        EXPECT_EQ(Written(), row.files) << row.total;
    }
}

TEST_F(EmitGenerationModes, DeployAndArchiveRunsReportWhatTheyWrite)
{
    // The deploy log names the theme's folder and script but not its picture, which Written does
    // find. With no total line in the log, Run gives back the lines themselves.
    EXPECT_EQ(Run({"-deploy"}), "@OUT@/app.jadl.js\n@OUT@/app.jadl.quickview.js\n@OUT@/start.json\n@OUT@/index.html\n"
                                "@OUT@/QuickView.html\n@OUT@/popup.html\n@OUT@/_theme_/theme/blue/\n"
                                "@OUT@/_theme_/theme/blue/theme.css.js\n@OUT@/Base/form1.jfdl.js\n"
                                "@OUT@/Base/look.css.js\n@OUT@/Base/main.jfdl.js\n@OUT@/Base/util.jjs.js\n"
                                "@OUT@/image/a.png\n@OUT@/image/style.css\n@OUT@/image/sub/b.png\n");
    EXPECT_EQ(Written(), WithoutProject(Join({kAppFiles, kThemeFiles, kBaseFiles, kImageFiles})));
    // An archive run leaves out the three pages and has one start file each for Android and iOS in
    // place of start.json.
    EXPECT_EQ(Run({"-archive", "x.zip"}),
              "@OUT@/app.jadl.js\n@OUT@/app.jadl.quickview.js\n@OUT@/start_android.json\n@OUT@/start_ios.json\n"
              "@OUT@/_theme_/theme/blue/\n@OUT@/_theme_/theme/blue/theme.css.js\n@OUT@/Base/form1.jfdl.js\n"
              "@OUT@/Base/look.css.js\n@OUT@/Base/main.jfdl.js\n@OUT@/Base/util.jjs.js\n@OUT@/image/a.png\n"
              "@OUT@/image/style.css\n@OUT@/image/sub/b.png\n");
    EXPECT_EQ(Written(), WithoutProject(Join({{"first/app.jadl.js", "first/app.jadl.quickview.js",
                                              "first/start_android.json", "first/start_ios.json"},
                                             kThemeFiles, kBaseFiles, kImageFiles})));
}
