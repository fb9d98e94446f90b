// The project file's silent upgrade, the type definition's conversion
// with its prompt and backup, and a refused or failed backup.
#include "lumide/project/model/upgrade/ProjectUpgrade.h"

#include "tests/ModelTestSupport.h"

#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "tests/TiBoxAnswer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <string>

namespace project_upgrade_test {

using namespace lumide::project;
namespace fs = std::filesystem;
namespace headless = plat::headless;

// Scripted answers and the list of shown boxes start afresh for each test, so the counts from
// BoxesShown cover that test alone. A test queues its answer before the call that raises the box,
// then checks the return value, the file on disk and the lines in the output pane.
class ProjectUpgrade : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        headless::ResetServices();
        TiBoxAnswer::ResetBoxes();
    }
    void TearDown() override
    {
        headless::ResetServices();
        ModelTest::TearDown();
    }
};

TEST_F(ProjectUpgrade, ProjectFile)
{
    // With run_env "kae" the first ADL, which has no useajax, gets "true", while the second keeps
    // its own "false". Image 62 becomes 63; 61 and the non-numeric "x" stay. The run_env attribute
    // goes and the version is stamped.
    std::string path = Write("p.jprj",
                             "<Project run_env=\"kae\"><ADL url=\"a.jadl\"/><ADL url=\"b.jadl\" useajax=\"false\"/>"
                             "<ComponentInfoGroup><C image=\"61\"/><C image=\"62\"/><C image=\"x\"/></ComponentInfoGroup>"
                             "</Project>");
    EXPECT_EQ(UpgradeProjectFile(path.c_str()), 1);
    EXPECT_EQ(Read(path), Saved("<Project version=\"1.3\">\n  <ADL url=\"a.jadl\" useajax=\"true\"/>\n"
                                "  <ADL url=\"b.jadl\" useajax=\"false\"/>\n  <ComponentInfoGroup>\n"
                                "    <C image=\"61\"/>\n    <C image=\"63\"/>\n    <C image=\"x\"/>\n"
                                "  </ComponentInfoGroup>\n</Project>\n"));
    // At 1.3 the images stay; the file is rewritten all the same.
    EXPECT_EQ(UpgradeProjectFile(path.c_str()), 1);
    EXPECT_NE(Read(path).find("image=\"63\""), std::string::npos);
    // With another run_env the missing useajax is filled with "false" instead, and run_env is
    // removed here too.
    std::string other = Write("q.jprj", "<Project run_env=\"web\"><ADL/></Project>");
    EXPECT_EQ(UpgradeProjectFile(other.c_str()), 1);
    EXPECT_NE(Read(other).find("useajax=\"false\""), std::string::npos);
    EXPECT_EQ(Read(other).find("run_env"), std::string::npos);

    // A file that does not parse still returns 1 and keeps its bytes, whereas a missing one
    // returns 0. A result of 1 therefore does not prove that the file was upgraded.
    std::string broken = Write("broken.jprj", "<Project");
    EXPECT_EQ(UpgradeProjectFile(broken.c_str()), 1);
    EXPECT_EQ(Read(broken), "<Project");
    EXPECT_EQ(UpgradeProjectFile(Path("missing.jprj").c_str()), 0);
    EXPECT_TRUE(TiBoxAnswer::BoxesShown().empty());  // never asks
}

// A file already at 1.3 in the shape the upgrade writes is not written
// again: the open of a project in a folder the user may only read reports
// nothing, and the file keeps its inode.
TEST_F(ProjectUpgrade, AnUpgradedProjectFileIsLeftAsItIs)
{
    std::string path = Write("p.jprj", "<Project><ADL url=\"a.jadl\"/></Project>");
    ASSERT_EQ(UpgradeProjectFile(path.c_str()), 1);
    const std::string upgraded = Read(path);
    ASSERT_NE(upgraded.find("version=\"1.3\""), std::string::npos);
    struct stat before {};
    // The inode is kept for comparison because equal bytes alone would not reveal a file that was
    // replaced by an identical new one.
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    const std::string folder = fs::path(path).parent_path().string();
    // Without write permission on the folder, no entry can be created, renamed or removed in it,
    // so a save through a temporary file would fail here.
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    // Drops whatever the first upgrade reported, so that lines found later belong to the second.
    m_output.lines.clear();
    // Root is not bound by the folder's mode, hence the unprivileged run. The codes tell the
    // failures apart: 1 means the upgrade did not succeed, 2 that it reported something.
    const int code = model_test_support::RunUnprivileged([&] {
        if (UpgradeProjectFile(path.c_str()) != 1)
            return 1;
        return m_output.lines.empty() ? 0 : 2;
    });
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(code, 0) << "read, found upgraded, nothing written or reported";
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(Read(path), upgraded);
}

TEST_F(ProjectUpgrade, TypeDefinitionYes)
{
    // There is no version attribute, which counts as old, and Components holds only a line break,
    // which counts as empty. That is why the standard modules and components are expected in the
    // result; a type definition with a component of its own gets neither.
    const std::string old = "<TypeDefinition><Services><Service prefixid=\"Base\"/></Services>"
                            "<Components>\n</Components></TypeDefinition>";
    std::string path = Write("td.xml", old);
    TiBoxAnswer::AnswerBox(u"&Yes");
    EXPECT_EQ(UpgradeTypeDefinitionFile(path.c_str()), 1);
    auto shown = TiBoxAnswer::BoxesShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, u"Warning");
    std::string expected = "'lumetra razori14' use the new version of 14. Do you want to save as new version?\n\"" + path +
                           "\"\n(Warning : New version is not compatible with previous versions.)";
    // Each byte is widened to one UTF-16 unit, which gives the right text only while the path is
    // plain ASCII.
    EXPECT_EQ(shown[0].text, std::u16string(expected.begin(), expected.end()));
    // The backup must hold the bytes from before the conversion, so it has to be made before the
    // file is rewritten.
    EXPECT_EQ(Read(path + ".xbak"), old);  // byte for byte
    ASSERT_EQ(m_output.lines.size(), 1u);
    EXPECT_EQ(m_output.lines[0].kind, 2);
    EXPECT_EQ(m_output.lines[0].text, "Save a backup copy of the previous version : \"" + path + ".xbak\"");
    std::string converted = Read(path);
    EXPECT_NE(converted.find("<TypeDefinition version=\"1.1\">\n  <Modules>\n    <Module url=\"CompBase.json\"/>"),
              std::string::npos);
    // Modules are inserted ahead of the existing Services, not appended after them.
    EXPECT_LT(converted.find("<Modules>"), converted.find("<Services>"));
    EXPECT_NE(converted.find("classname=\"lumetra.NormalDataset\""), std::string::npos);
    EXPECT_NE(converted.find("prefixid=\"Base\""), std::string::npos);

    m_output.lines.clear();
    // No answer is queued for this call. The version is now 1.1, so the box count stays at the one
    // from the first call.
    EXPECT_EQ(UpgradeTypeDefinitionFile(path.c_str()), 1);  // current now: no question
    EXPECT_EQ(TiBoxAnswer::BoxesShown().size(), 1u);
}

TEST_F(ProjectUpgrade, TypeDefinitionWithComponentsOfItsOwnKeepsThem)
{
    // What a hand-written application runs on: its classes, its modules.
    const std::string old = "<TypeDefinition version=\"1.0\">\n\t<Services><Service prefixid=\"Base\" type=\"form\" "
                            "url=\"forms\"/></Services>\n\t<Components>\n\t\t<Component id=\"Grid\" type=\"BIN\" "
                            "classname=\"Grid\" module=\"lumsheet\"/>\n\t</Components>\n</TypeDefinition>";
    std::string path = Write("td.xml", old);
    TiBoxAnswer::AnswerBox(u"&Yes");
    EXPECT_EQ(UpgradeTypeDefinitionFile(path.c_str()), 1);
    std::string converted = Read(path);
    // The version stamp is still raised to 1.1. Only the filling in of modules and standard
    // classes is left out, as the checks below show.
    EXPECT_NE(converted.find("<TypeDefinition version=\"1.1\">"), std::string::npos) << converted;
    EXPECT_NE(converted.find("<Component id=\"Grid\" type=\"BIN\" classname=\"Grid\" module=\"lumsheet\"/>"),
              std::string::npos)
        << converted;
    EXPECT_EQ(converted.find("Modules"), std::string::npos) << converted;
    EXPECT_EQ(converted.find("lumetra."), std::string::npos) << converted;
}

// Two ways to end without a conversion. Both return 0 and leave the file as it was, but they
// report differently: a refusal names the two versions, a failed copy gives an error line with its
// own id.
TEST_F(ProjectUpgrade, TypeDefinitionNoAndFailedBackup)
{
    const std::string old = "<TypeDefinition version=\"1.0\"/>";
    std::string path = Write("td.xml", old);
    TiBoxAnswer::AnswerBox(u"&No");
    EXPECT_EQ(UpgradeTypeDefinitionFile(path.c_str()), 0);
    // The question comes before the copy, so answering No leaves no backup behind.
    EXPECT_FALSE(Exists(path + ".xbak"));
    EXPECT_EQ(Read(path), old);
    ASSERT_EQ(m_output.lines.size(), 1u);
    EXPECT_EQ(m_output.lines[0].text,
              "Not opened: \"" + path + "\" is of version 1.0, older than 1.1, and its conversion was refused");
    m_output.lines.clear();

    // The backup's place is taken by a folder: the conversion is refused.
    fs::create_directories(path + ".xbak/inside");
    // The answer is Yes this time, so the 0 can only come from the backup. The unchanged file
    // shows that nothing is converted until its copy exists.
    TiBoxAnswer::AnswerBox(u"&Yes");
    EXPECT_EQ(UpgradeTypeDefinitionFile(path.c_str()), 0);
    EXPECT_EQ(Read(path), old);
    ASSERT_EQ(m_output.lines.size(), 1u);
    EXPECT_EQ(m_output.lines[0].kind, 0);
    EXPECT_EQ(m_output.lines[0].id, 16606u);
    // The message names the file being copied, not the backup's path.
    EXPECT_EQ(m_output.lines[0].text, "Fail to copy file : \"" + path + "\"");
}

} // namespace project_upgrade_test
