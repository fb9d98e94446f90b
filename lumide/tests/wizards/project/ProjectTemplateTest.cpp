// The project template road of the new project wizard: archives packed by
// the engine tests' independent packer, unpacked into the new project's
// folder, the project and application files renamed after the project and
// the project opened; the archive and unpack failures with their boxes; and
// the renaming walk's limits (one application file per folder, no links
// followed, a bounded depth).
#include "tests/wizards/project/NewProjectScene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace lumide::wizards;
namespace fs = std::filesystem;

namespace ProjectTemplateTest {

// Each test writes a source folder, packs it into templates, selects it by name through Choose and
// then calls Finish. The archive has to exist before Choose, because Start reads the list of
// templates.
class ProjectTemplate : public new_project_scene::NewProjectScene {
protected:
    void SetUp() override
    {
        // The base goes first, since the host and the data folder used below belong to it.
        NewProjectScene::SetUp();
        host.templateFolders = {Cy_XString((Path("templates") + "/").c_str())};
        fs::create_directories(Path("templates"));
    }
    // The folder source/<name> packed into templates/<name>.jprjtmpl.
    void Pack(const std::string& name)
    {
        // The parts are joined with spaces into one shell command, so the name has to be a single
        // word.
        const std::string command = "/usr/bin/python3 " + std::string(LUM_THEME_PACKER) + " " +
                                    Path("source/" + name) + " " + Path("templates/" + name + ".jprjtmpl");
        // A fatal assertion inside a helper ends only the helper. The test that called Pack goes
        // on and fails later, when the template is not in the list.
        ASSERT_EQ(0, std::system(command.c_str()));
    }
    // A template whose project names its application sub\Old.jadl.
    void WriteOldTemplate(const std::string& url)
    {
        // Only the address in the project file varies. The application file itself lies at
        // sub/Old.jadl whatever url says.
        Write("source/old/Old.jprj", "<Project active_adl=\"Old\"><TypeDefinition url=\"td.xml\"/>"
                                     "<GlobalVariables url=\"gv.xml\"/><ADL id=\"Old\" url=\"" + url + "\"/></Project>");
        Write("source/old/td.xml", "<TypeDefinition version=\"1.1\"><Components/><Services/></TypeDefinition>");
        Write("source/old/gv.xml", "<GlobalVariables/>");
        Write("source/old/sub/Old.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"../td.xml\"/>"
                                         "<GlobalVariables url=\"../gv.xml\"/><Application id=\"Old\"/></ADL>");
        // Packing comes last, since the archive takes the folder as it is at this moment.
        Pack("old");
    }
    void Choose(const char* name)
    {
        wizard.Start();
        // Kind 1 sends Finish down the project template road instead of the frame templates.
        wizard.templateKind = 1;
        wizard.name = u"App1";
        wizard.location = CString(Path("P/App1").c_str());
        // Stays -1 when no listed name matches. The empty name relies on this to reach the box
        // that asks for a template.
        wizard.projectTemplate = -1;
        for (size_t i = 0; i < wizard.projectTemplates.size(); ++i)
            if (wizard.projectTemplates[i].ToUtf8() == name)
                wizard.projectTemplate = static_cast<int>(i);
    }
    static std::string Le32(uint32_t value)
    {
        std::string bytes(4, '\0');
        // The lowest byte goes first: 1 becomes 01 00 00 00, and 258 becomes 02 01 00 00.
        for (int i = 0; i < 4; ++i)
            bytes[static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
        return bytes;
    }
    // The length goes before the text, so "1.1" takes seven bytes: 03 00 00 00 and its three
    // characters.
    static std::string Counted(const std::string& text) { return Le32(static_cast<uint32_t>(text.size())) + text; }
};

TEST_F(ProjectTemplate, UnpacksAndRenamesAfterTheProject)
{
    WriteOldTemplate("sub\\Old.jadl");
    Choose("old");
    ASSERT_TRUE(wizard.Finish()) << (messages.shown.empty() ? "" : messages.shown[0]);
    EXPECT_TRUE(messages.Take().empty());
    // The two files called Old take the project's name and stay in their folders. The type
    // definition and global variables keep theirs.
    EXPECT_EQ((std::vector<std::string>{"App1.jprj", "gv.xml", "sub/", "sub/App1.jadl", "td.xml"}), Files(App("")));
    // The project file is written anew with mark, declaration and indentation, and the backslash
    // in the application's address comes out as a forward slash.
    EXPECT_EQ("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Project active_adl=\"Old\">\n"
              "  <TypeDefinition url=\"td.xml\"/>\n  <GlobalVariables url=\"gv.xml\"/>\n"
              "  <ADL id=\"App1\" url=\"sub/App1.jadl\"/>\n</Project>\n",
              host.openedBytes);
    // The rename reaches inside the application file as well: its Application id follows the new
    // file name.
    EXPECT_NE(std::string::npos, Read(App("sub/App1.jadl")).find("<Application id=\"App1\"/>"));
    EXPECT_EQ("<TypeDefinition version=\"1.1\"><Components/><Services/></TypeDefinition>", Read(App("td.xml")));
    EXPECT_EQ("<GlobalVariables/>", Read(App("gv.xml")));
    // The template brings its own screens and settings, so this road has no SaveProjectFile
    // between opening and generating.
    EXPECT_EQ((std::vector<std::string>{"OpenProject(" + App("App1.jprj") + ")",
                                        "GenerateApplication(" + App("sub/App1.jadl") + ")"}),
              host.calls);
}

// The template maker names a package "x.jPrjTmpl": listed and opened.
TEST_F(ProjectTemplate, ExtensionInAnyCaseIsOpened)
{
    WriteOldTemplate("sub\\Old.jadl");
    // The rename happens after packing, so the content is that of an ordinary template and only
    // the spelling of the extension differs.
    fs::rename(Path("templates/old.jprjtmpl"), Path("templates/old.jPrjTmpl"));
    Choose("old");
    // Shows that the list holds the template under its bare name. With -1 Finish would stop at the
    // box asking for a template.
    ASSERT_GE(wizard.projectTemplate, 0);
    ASSERT_TRUE(wizard.Finish()) << (messages.shown.empty() ? "" : messages.shown[0]);
    EXPECT_TRUE(fs::exists(App("App1.jprj")));
}

TEST_F(ProjectTemplate, ForwardSlashUrlBecomesTheBareName)
{
    WriteOldTemplate("sub/Old.jadl");
    Choose("old");
    wizard.Finish();
    EXPECT_NE(std::string::npos, Read(App("App1.jprj")).find("<ADL id=\"App1\" url=\"App1.jadl\"/>"));
}

TEST_F(ProjectTemplate, RefusalsLeaveTheWizardOpen)
{
    WriteOldTemplate("sub\\Old.jadl");
    Write("templates/broken.jprjtmpl", "not an archive");
    // One empty item whose path climbs out of the folder.
    Write("templates/climbing.jprjtmpl", "\x1f\x8b" + Counted("ZORVANET-JTHEME") + Counted("1.1") + Le32(1) + Le32(0) +
                                             Counted("..\\evil.xml") + Le32(0) + Le32(0));
    struct Row {
        const char* name;
        std::string shown;
    } rows[] = {
        {"", "Select a project template.|Error|16"},
        {"broken", "Fail to open file\n\"template archive file\"|Error|16"},
        {"climbing", "Fail to read template.\n\"" + App("") + "\"|Error|16"},
    };
    for (const Row& row : rows) {
        // The same wizard is started again for each row, so a refusal must not leave a state
        // behind that changes the next one.
        Choose(row.name);
        EXPECT_FALSE(wizard.Finish()) << row.name;
        EXPECT_EQ(std::vector<std::string>{row.shown}, messages.Take()) << row.name;
    }
    // Seen from P/App1, the item's path ..\evil.xml would land here in P, with the backslash read
    // as a folder separator.
    EXPECT_FALSE(Exists(Path("P/evil.xml")));
    EXPECT_TRUE(host.calls.empty());

    // Unpacking would write over an existing project of the name.
    Write("P/App1/App1.jprj", "<Project/>");
    // This template is a good one, so the project file already in place is the only reason left to
    // refuse.
    Choose("old");
    EXPECT_FALSE(wizard.Finish());
    EXPECT_EQ(std::vector<std::string>{"Project is already exist.\n\"" + App("App1.jprj") + "\"|Error|16"},
              messages.Take());
    EXPECT_EQ("<Project/>", Read(App("App1.jprj")));
}

TEST_F(ProjectTemplate, WithoutAProjectFileNothingOpens)
{
    // The template has an application file but no project file, so there is nothing that could be
    // opened.
    Write("source/bare/td.xml", "<TypeDefinition/>");
    Write("source/bare/a.jadl", "<ADL><Application id=\"a\"/></ADL>");
    Pack("bare");
    Choose("bare");
    // Finish fails without a box here. What was unpacked stays in the folder, and the application
    // file has already been renamed.
    EXPECT_FALSE(wizard.Finish());
    EXPECT_TRUE(messages.Take().empty());
    EXPECT_EQ((std::vector<std::string>{"App1.jadl", "td.xml"}), Files(App("")));
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(ProjectTemplate, RenamingWalkKeepsOneApplicationPerFolderAndFollowsNoLink)
{
    // Two application files in one folder can't both become App1.jadl. Here a.jadl takes the name,
    // and b.jadl keeps its name and its id.
    Write("T/a.jadl", "<ADL><Application id=\"a\"/></ADL>");
    Write("T/b.jadl", "<ADL><Application id=\"b\"/></ADL>");
    Write("T/p.jprj", "<Project><ADL id=\"a\" url=\"a.jadl\"/></Project>");
    Write("T/broken.xml", "<unclosed");
    Write("T/deep/c.jadl", "<ADL><Application id=\"c\"/></ADL>");
    Write("outside/o.jadl", "<ADL><Application id=\"o\"/></ADL>");
    // Following this link would lead back into T without end. The other one leads to a folder that
    // isn't part of the template.
    fs::create_directory_symlink(Path("T"), Path("T/deep/loop"));
    fs::create_directory_symlink(Path("outside"), Path("T/out"));
    // The start gives one folder and the loop 70 more, so z.jadl lies 71 folders below T, past the
    // depth the walk goes to.
    std::string nested = "T/n";
    for (int depth = 0; depth < 70; ++depth)
        nested += "/n";
    Write(nested + "/z.jadl", "<ADL><Application id=\"z\"/></ADL>");

    // The result is the new path of the project file, which is what the caller goes on to open.
    EXPECT_EQ(Path("T/App1.jprj"), RenameTemplateFiles(Cy_XString((Path("T") + "/").c_str()), "App1").GetString());
    EXPECT_TRUE(Exists(Path("T/App1.jadl")));
    EXPECT_FALSE(Exists(Path("T/a.jadl")));
    EXPECT_NE(std::string::npos, Read(Path("T/b.jadl")).find("id=\"b\""));
    // A file that can't be parsed is left byte for byte as it was, and it doesn't stop the walk.
    EXPECT_EQ("<unclosed", Read(Path("T/broken.xml")));
    // The limit of one application counts per folder, so deep gets an App1.jadl of its own beside
    // the one in T.
    EXPECT_TRUE(Exists(Path("T/deep/App1.jadl")));
    EXPECT_NE(std::string::npos, Read(Path("outside/o.jadl")).find("id=\"o\""));
    EXPECT_TRUE(Exists(Path(nested + "/z.jadl")));
}

}  // namespace ProjectTemplateTest
