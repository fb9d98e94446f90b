// The project's referenced files over a fixture project in a temporary
// folder: the type definition and global variables found in the project
// file or, for an older project, in its first application definition
// (the project then gains the reference, saved at once); the default file
// written after the warning; the application's paths checked against the
// project's; paths relative to a file; the base library folder.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumide/project/CQDOptionsFileItem.h"
#include "lumide/resources/ModelResources.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "tests/ModelTestSupport.h"
#include "tests/TiBoxAnswer.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace project_files_test {

using lumide::project::CBarProjectModel;

// Runs a CBarProjectModel over real files that each test writes below its own project folder, then
// compares return values, resolved paths and file contents. Questions to the user are answered
// from TiBoxAnswer, so an answer has to be queued before the call that asks. The usual path is to
// write the referenced files, open the project, and then load the type definition and the globals
// where a check needs them. Both of those go under the tree root that OpenProject inserts, so it
// must come first. IdeState and the options item are reached through static accessors and shared
// by the tests, so what a test sets there has to be set back.
constexpr const char* kTypeDefinition = "<TypeDefinition version=\"1.1\"><Services>"
                                        "<Service prefixid=\"Base\" type=\"form\" url=\"./Base/\"/>"
                                        "</Services></TypeDefinition>";

// Built from pointer and size, so zero bytes in the resource survive the copy. An id with no
// resource gives an empty string, not a failure.
std::string ResourceBytes(int id)
{
    const TiResource* resource = lumide::FindModelResource(kTiResourceHtml, id);
    return resource ? std::string(reinterpret_cast<const char*>(resource->data), resource->size) : std::string();
}

class ProjectFiles : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first and its tear-down last, so everything this class does happens
        // between the two.
        ModelTest::SetUp();
        plat::headless::ResetServices();
        TiBoxAnswer::ResetBoxes();
        folder = Path("p");
        // Creates p as well as p/Base. Base is the folder that the service in kTypeDefinition
        // names by "./Base/".
        std::filesystem::create_directories(folder + "/Base");
        // gtest builds a new fixture object for each test, so the shared state must be pointed at
        // this object's m_output every time.
        IdeState().output = &m_output;
    }
    void TearDown() override
    {
        // Emptied while the model still stands: the items were constructed with a pointer to its
        // tree.
        model.GetTree().DeleteAllItems();
        TiBoxAnswer::ResetBoxes();
        ModelTest::TearDown();
    }
    static lumide::IdeState& IdeState() { return lumide::IdeState::Get(); }

    // Opens the project file as the project item at the tree's root.
    void OpenProject(const std::string& projectText)
    {
        // The returned path is kept so that tests can read the project file back and see whether
        // the model rewrote it. A second call in the same test overwrites the same app.jprj.
        projectPath = Write("p/app.jprj", projectText);
        auto* item = new CTiProjectItem(nullptr, &model.GetTree(), nullptr, "Project 'app'", 0, nullptr, nullptr, 0);
        // ASSERT_EQ leaves only this helper, not the test that called it; after a failed Open the
        // test runs on without this item in the tree or the model.
        ASSERT_EQ(item->Open(projectPath.c_str(), 0), 1);
        // The null parent makes this a top-level item, which LoadTypeDefinition and LoadGlobals
        // then find through GetRootItem.
        model.GetTree().InsertItem("Project 'app'", 0, nullptr, 0, nullptr, TVI_LAST, item);
        model.SetProjectItem(item);
        model.SetProjectFolder(folder.c_str());
    }
    // Loads the type definition item (and with it the services' folders).
    void LoadTypeDefinition(const std::string& path)
    {
        // The type number, 1 here, goes to the item and to InsertItem alike; the project item does
        // the same with 0 and the globals with 11.
        auto* item = new CTiTypedefItem(nullptr, &model.GetTree(), nullptr, "TypeDefinition", 1, nullptr, nullptr, 0);
        ASSERT_EQ(item->Open(path.c_str(), 0), 1);
        model.GetTree().InsertItem("TypeDefinition", 1, nullptr, 0, model.GetTree().GetRootItem(), TVI_LAST, item);
        model.SetTypedefItem(item);
    }
    // Needs OpenProject before it, as GetRootItem supplies the parent.
    void LoadGlobals(const std::string& path)
    {
        auto* item = new CTiGlobalvarsItem(nullptr, &model.GetTree(), nullptr, "GlobalVariables", 11, nullptr, nullptr, 0);
        ASSERT_EQ(item->Open(path.c_str(), 0), 1);
        model.GetTree().InsertItem("GlobalVariables", 11, nullptr, 0, model.GetTree().GetRootItem(), TVI_LAST, item);
        model.SetGlobalvarsItem(item);
    }

    std::string folder, projectPath;
    CBarProjectModel model;
};

TEST_F(ProjectFiles, ReferencesOfTheProjectFileResolveAgainstItsFolder)
{
    Write("p/td.xml", kTypeDefinition);
    // The file holds ".\td.xml". The result expected below is the folder plus "/td.xml", so the
    // leading dot is dropped and the backslash becomes a slash.
    OpenProject("<Project version=\"1.3\"><TypeDefinition url=\".\\td.xml\"/></Project>");
    std::string before = Read(projectPath);
    Cy_XString out;
    EXPECT_EQ(model.OpenProjectFile("TypeDefinition", &out, lumide::kResDefaultTypeDefinition), 1);
    EXPECT_EQ(std::string(out.GetString()), folder + "/td.xml");
    EXPECT_EQ(Read(projectPath), before);  // found where it was: nothing written
    EXPECT_TRUE(TiBoxAnswer::BoxesShown().empty());
    // No application to ask either: 1, out untouched.
    out = "untouched";
    // A result of 1 therefore doesn't prove that a path was found; only out tells.
    EXPECT_EQ(model.OpenProjectFile("GlobalVariables", &out, lumide::kResDefaultGlobalVariables), 1);
    EXPECT_STREQ(out.GetString(), "untouched");
}

TEST_F(ProjectFiles, AnOlderProjectGainsTheApplicationsReferencesAtOnce)
{
    Write("p/td.xml", kTypeDefinition);
    Write("p/app.jadl", "<ADL><TypeDefinition url=\"./td.xml\"/><GlobalVariables url=\".\\gv.xml\"/></ADL>");
    OpenProject("<Project version=\"1.3\"><ADL id=\"app\" url=\"app.jadl\"/></Project>");
    Cy_XString out;
    EXPECT_EQ(model.OpenProjectFile("TypeDefinition", &out, lumide::kResDefaultTypeDefinition), 1);
    EXPECT_EQ(std::string(out.GetString()), folder + "/td.xml");
    // The application's "./td.xml" is stored in the project as the full resolved path, not as it
    // was spelled.
    EXPECT_NE(Read(projectPath).find("<TypeDefinition url=\"" + folder + "/td.xml\"/>"), std::string::npos)
        << Read(projectPath);

    // The global variables are missing: the warning, OK, the default file.
    TiBoxAnswer::AnswerBox(u"OK");
    EXPECT_EQ(model.OpenProjectFile("GlobalVariables", &out, lumide::kResDefaultGlobalVariables), 1);
    auto shown = TiBoxAnswer::BoxesShown();
    // Boxes are counted from the reset in SetUp, so a count of one also shows that the call for
    // the type definition, whose file exists, asked nothing.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, u"GlobalVariables is not exist. Automatically GlobalVariables will be created.");
    EXPECT_EQ(shown[0].caption, u"Warning");
    EXPECT_EQ(Read(folder + "/gv.xml"), ResourceBytes(lumide::kResDefaultGlobalVariables));
    EXPECT_NE(Read(projectPath).find("<GlobalVariables url=\"" + folder + "/gv.xml\"/>"), std::string::npos);
}

TEST_F(ProjectFiles, RefusedOrUnreadableApplicationAnswersZeroAndWritesNothing)
{
    Write("p/app.jadl", "<ADL><TypeDefinition url=\"./td.xml\"/></ADL>");
    OpenProject("<Project version=\"1.3\"><ADL id=\"app\" url=\"app.jadl\"/></Project>");
    std::string before = Read(projectPath);
    Cy_XString out;
    TiBoxAnswer::AnswerBox(u"Cancel");
    EXPECT_EQ(model.OpenProjectFile("TypeDefinition", &out, lumide::kResDefaultTypeDefinition), 0);
    EXPECT_FALSE(Exists(folder + "/td.xml"));
    EXPECT_EQ(Read(projectPath), before);

    // An application that is no ADL, and one that does not parse.
    for (const char* text : {"<Form/>", "<ADL"}) {
        // The open project still refers to app.jadl by name, so replacing that file is enough.
        // "<Form/>" parses but has the wrong root; "<ADL" does not parse at all.
        Write("p/app.jadl", text);
        EXPECT_EQ(model.OpenProjectFile("TypeDefinition", &out, lumide::kResDefaultTypeDefinition), 0) << text;
        EXPECT_EQ(Read(projectPath), before);
    }

    // The project's own reference names a missing file (refused): the
    // application's takes its place rather than a second element.
    Write("p/td.xml", kTypeDefinition);
    Write("p/app.jadl", "<ADL><TypeDefinition url=\"./td.xml\"/></ADL>");
    OpenProject("<Project version=\"1.3\"><TypeDefinition url=\"gone.xml\"/><ADL id=\"app\" url=\"app.jadl\"/>"
                "</Project>");
    TiBoxAnswer::AnswerBox(u"Cancel");
    // Cancel gave 0 earlier in this test because no other file could be found. Here it refuses
    // only gone.xml, and the application's td.xml exists by now, so the answer is 1.
    EXPECT_EQ(model.OpenProjectFile("TypeDefinition", &out, lumide::kResDefaultTypeDefinition), 1);
    std::string rewritten = Read(projectPath);
    EXPECT_NE(rewritten.find("<TypeDefinition url=\"" + folder + "/td.xml\"/>"), std::string::npos) << rewritten;
    EXPECT_EQ(rewritten.find("gone.xml"), std::string::npos);
}

// Cancel on the missing type definition ends the open: an application
// naming the same file is not a second question, and a project closed
// while the question shows (the frame closed, another project opened) is
// not touched after it.
TEST_F(ProjectFiles, CancelAsksOnceAndAProjectClosedUnderTheQuestionIsLeftAlone)
{
    // Both references resolve to the same missing td.xml, which is what makes a second question
    // possible. The count of one box below rules it out.
    Write("p/app.jadl", "<ADL><TypeDefinition url=\"td.xml\"/></ADL>");
    OpenProject("<Project version=\"1.3\"><ADL id=\"app\" url=\"app.jadl\"/><TypeDefinition url=\"td.xml\"/>"
                "</Project>");
    const std::string before = Read(projectPath);
    Cy_XString out;
    TiBoxAnswer::AnswerBox(u"Cancel");
    EXPECT_EQ(model.OpenProjectFile("TypeDefinition", &out, lumide::kResDefaultTypeDefinition), 0);
    EXPECT_EQ(TiBoxAnswer::BoxesShown().size(), 1u);
    EXPECT_FALSE(Exists(folder + "/td.xml"));
    EXPECT_EQ(Read(projectPath), before);

    // OK is tried as well as Cancel: even a consent must not carry on with a project that has
    // gone.
    for (const char16_t* answer : {u"Cancel", u"OK"}) {
        TiBoxAnswer::ResetBoxes();
        // The close is scripted ahead of the call, as the test itself is held up while the
        // question shows. Each pass opens the project anew because the pass before closed it.
        plat::headless::ScriptWhenBlocked([this] { model.CloseProject(false); });
        TiBoxAnswer::AnswerBox(answer);
        OpenProject("<Project version=\"1.3\"><ADL id=\"app\" url=\"app.jadl\"/><TypeDefinition url=\"gone.xml\"/>"
                    "</Project>");
        EXPECT_EQ(model.OpenProjectFile("TypeDefinition", &out, lumide::kResDefaultTypeDefinition), 0);
        // Cancel could give 0 without any close; the null item shows that the scripted close
        // really ran.
        EXPECT_EQ(model.GetProjectItem(), nullptr);
        EXPECT_EQ(TiBoxAnswer::BoxesShown().size(), 1u);
    }
}

TEST_F(ProjectFiles, MissingTypeDefinitionIsWrittenFromTheDefault)
{
    // There is no application here, so the default can only go where the project's own reference
    // points.
    OpenProject("<Project version=\"1.3\"><TypeDefinition url=\"td.xml\"/></Project>");
    TiBoxAnswer::AnswerBox(u"OK");
    Cy_XString out;
    EXPECT_EQ(model.OpenProjectFile("TypeDefinition", &out, lumide::kResDefaultTypeDefinition), 1);
    auto shown = TiBoxAnswer::BoxesShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, u"TypeDefinition is not exist. Automatically TypeDefinition will be created.");
    EXPECT_EQ(Read(folder + "/td.xml"), ResourceBytes(lumide::kResDefaultTypeDefinition));
}

TEST_F(ProjectFiles, ApplicationPathsAreCheckedAgainstTheProjects)
{
    Write("p/td.xml", kTypeDefinition);
    Write("p/gv.xml", "<GlobalVariables/>");
    OpenProject("<Project version=\"1.3\"/>");
    LoadTypeDefinition(folder + "/td.xml");
    LoadGlobals(folder + "/gv.xml");
    // Only the path matters, since the XML is parsed from memory and no such file is written.
    // Lying in Base, it makes "../td.xml" the project's file and "./td.xml" a different one,
    // p/Base/td.xml.
    std::string adlPath = folder + "/Base/app.jadl";
    struct Case {
        const char* adl;
        bool checkGlobals;
        int result;
        const char* line;  // "" for none
    };
    // A missing or empty GlobalVariables passes even when globals are checked, but a missing
    // TypeDefinition gives 0, and without an output line.
    const Case kCases[] = {
        {"<ADL><TypeDefinition url=\"..\\TD.XML\"/></ADL>", false, 1, ""},  // paths compare without case
        {"<ADL><TypeDefinition url=\"../td.xml\"/></ADL>", true, 1, ""},     // the project's GlobalVariables
        {"<ADL><TypeDefinition url=\"../td.xml\"/><GlobalVariables url=\"\"/></ADL>", true, 1, ""},
        {"<ADL><TypeDefinition url=\"../td.xml\"/><GlobalVariables url=\"../gv.xml\"/></ADL>", true, 1, ""},
        {"<ADL><TypeDefinition url=\"./td.xml\"/></ADL>", false, 0, "Different 'TypeDefinition' path : \"%s/Base/td.xml\""},
        {"<ADL><TypeDefinition url=\"../td.xml\"/><GlobalVariables url=\"gv.xml\"/></ADL>", true, 0,
         "Different 'GlobalVariables' path : \"%s/Base/gv.xml\""},
        {"<ADL/>", false, 0, ""},
    };
    for (const Case& c : kCases) {
        // The lines pile up across cases, so without this the count of one would fail from the
        // second mismatch on.
        m_output.lines.clear();
        xmlDoc* doc = xmlReadMemory(c.adl, int(std::strlen(c.adl)), "app.jadl", nullptr, XML_PARSE_NONET);
        EXPECT_EQ(model.CheckAdlPaths(xmlDocGetRootElement(doc), adlPath.c_str(), c.checkGlobals), c.result) << c.adl;
        xmlFreeDoc(doc);
        if (!*c.line) {
            EXPECT_TRUE(m_output.lines.empty()) << c.adl;
            continue;
        }
        ASSERT_EQ(m_output.lines.size(), 1u) << c.adl;
        std::string expected = c.line;
        // Every non-empty line in the table must contain "%s"; without it find gives npos and
        // replace throws.
        expected.replace(expected.find("%s"), 2, folder);
        EXPECT_EQ(m_output.lines[0].text, expected + " (\"" + adlPath + "\")");
        EXPECT_EQ(m_output.lines[0].kind, 0);
    }
}

TEST_F(ProjectFiles, RelativePathsAndTheLibraryFolder)
{
    Write("p/td.xml", kTypeDefinition);
    Write("p/gv.xml", "<GlobalVariables/>");
    Cy_XString out("untouched");
    EXPECT_EQ(model.GetRelativePath((folder + "/Base/a.jfdl").c_str(), &out), 0);  // nothing loaded
    EXPECT_STREQ(out.GetString(), "untouched");
    IdeState().programFolder = "/opt/lumetra";
    EXPECT_STREQ(model.GetProjectLibraryPath(out, "fw", false).GetString(), "/opt/lumetra/lumetra14lib/fw");

    OpenProject("<Project version=\"1.3\"/>");
    LoadTypeDefinition(folder + "/td.xml");
    LoadGlobals(folder + "/gv.xml");
    // Paths count from the folder of the given file: from p/Base one step up reaches td.xml, from
    // p/Base/sub two steps reach gv.xml. Neither a.jfdl exists on disk.
    EXPECT_EQ(model.GetRelativePath((folder + "/Base/a.jfdl").c_str(), &out), 1);
    EXPECT_STREQ(out.GetString(), "../td.xml");
    EXPECT_EQ(model.GetRelativePathToGlobals((folder + "/Base/sub/a.jfdl").c_str(), &out), 1);
    EXPECT_STREQ(out.GetString(), "../../gv.xml");

    // The option, with one trailing separator taken off; empty falls back.
    CQDOptionsFileItem* options = CQDOptionsFileItem::GetInstance();
    // The environment belongs to a project, so the path is set before it is opened.
    options->SetProjectPath(Cy_XString(projectPath.c_str()));
    ASSERT_EQ(options->OpenProjectEnvironment(), 1);
    SetFileItemOption(options, "baselibpath", "/opt/l/");
    // "/opt/l/" loses its separator and "/fw" is added, which avoids "/opt/l//fw". With an empty
    // or null name and true, the result ends in a single separator.
    EXPECT_STREQ(model.GetProjectLibraryPath(out, "fw", false).GetString(), "/opt/l/fw");
    EXPECT_STREQ(model.GetProjectLibraryPath(out, "", true).GetString(), "/opt/l/");
    SetFileItemOption(options, "baselibpath", "");
    EXPECT_STREQ(model.GetProjectLibraryPath(out, nullptr, true).GetString(), "/opt/lumetra/lumetra14lib/");
    // The options item and the program folder outlive this test, so both are put back for the
    // tests that follow.
    options->Close();
    IdeState().programFolder = "";
}

} // namespace project_files_test
