// A service folder moved or copied over real folders: sub-folders kept,
// emptied folders removed, files overwritten, failures as output lines,
// links not followed, and a new folder inside the old one refused.
#include "lumide/typedef/model/CQDServiceFolderOp.h"

#include "lumide/tests/typedef/RecordingTypedefHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace typedef_test {
namespace {

namespace fs = std::filesystem;

// The fixture gives each test its own scratch folder and recording host, and runs one folder
// operation on real files below it. A test writes the old and new folders, calls Run with one of
// the three choices, then checks the result, the files left on disk and the lines the host
// collected. Moving stops at the first file it can't place, while copying reports the file and
// goes on.
class ServiceFolderTest : public ::testing::Test {
protected:
    std::string Read(const std::string& relative) const
    {
        // A file that is missing or can't be opened reads as an empty string, so comparing with
        // the expected text also proves that it exists.
        std::ifstream in(folder.Path() + relative, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    bool Exists(const std::string& relative) const
    {
        std::error_code ignored;
        // symlink_status looks at the link itself, so a link counts as present even when its
        // target is gone; the error code keeps a failed lookup from throwing.
        return fs::exists(fs::symlink_status(folder.Path() + relative, ignored));
    }
    bool Run(const char* oldUrl, const char* newUrl, CQDServiceFolderOp::Choice choice)
    {
        // A new operation for each call; the URLs are relative to the scratch folder.
        return CQDServiceFolderOp(host, oldUrl, newUrl, "Form").Run(choice, folder.Path());
    }

    ScratchFolder folder;
    RecordingTypedefHost host;
};

// The URLs appear in the texts as they were passed in, with the leading "./" kept.
TEST_F(ServiceFolderTest, ChoiceTextsAreFilledIn)
{
    const CQDServiceFolderOp op(host, "./Base/", "pages/", "Form");
    EXPECT_EQ(op.ChoiceText(CQDServiceFolderOp::kUseOnly), "Only Use 'pages/' as 'Form'");
    EXPECT_EQ(op.ChoiceText(CQDServiceFolderOp::kMove), "Rename './Base/' to 'pages/'");
    EXPECT_EQ(op.ChoiceText(CQDServiceFolderOp::kCopy), "Copy './Base/' to 'pages/'");
}

TEST_F(ServiceFolderTest, DefaultChoiceTouchesNothing)
{
    folder.Write("Base/a.jfdl", "a");
    EXPECT_TRUE(Run("./Base/", "pages/", CQDServiceFolderOp::kUseOnly));
    EXPECT_TRUE(Exists("Base/a.jfdl"));
    EXPECT_FALSE(Exists("pages"));
}

TEST_F(ServiceFolderTest, MoveKeepsSubFoldersAndRemovesTheEmptiedOnes)
{
    folder.Write("Base/a.jfdl", "a");
    folder.Write("Base/sub/deep/b.jfdl", "b");
    folder.Write("pages/a.jfdl", "old");
    // Points outside the scratch folder, so following it would show up as a real folder instead of
    // a link at the new place.
    ASSERT_EQ(::symlink("/etc", (folder.Path() + "Base/link").c_str()), 0);
    // The old URL has no closing slash here, while other tests give one; both forms must work.
    EXPECT_TRUE(Run("./Base", "pages/", CQDServiceFolderOp::kMove));
    EXPECT_EQ(Read("pages/a.jfdl"), "a") << "replaced";
    EXPECT_EQ(Read("pages/sub/deep/b.jfdl"), "b");
    EXPECT_TRUE(fs::is_symlink(folder.Path() + "pages/link")) << "moved as a link";
    EXPECT_FALSE(Exists("Base"));
    EXPECT_TRUE(host.output.empty());
}

TEST_F(ServiceFolderTest, MoveThatCannotPlaceAFileStopsAndRemovesNothing)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    folder.Write("Base/a.jfdl", "a");
    // Made beforehand, so the failure comes from placing the file and not from creating the
    // folder.
    fs::create_directories(folder.Path() + "pages");
    ::chmod((folder.Path() + "pages").c_str(), 0555);
    // An EXPECT rather than an ASSERT, so a failure here still reaches the line that gives the
    // folder its write permission back.
    EXPECT_FALSE(Run("./Base/", "./pages/", CQDServiceFolderOp::kMove));
    ::chmod((folder.Path() + "pages").c_str(), 0755);
    EXPECT_EQ(host.output, (std::vector<std::string>{"Fail to move file : \"" + folder.Path() + "Base/a.jfdl\""}));
    EXPECT_EQ(Read("Base/a.jfdl"), "a");
}

// A folder where the file would go cannot be replaced, whoever runs it.
TEST_F(ServiceFolderTest, MoveOntoAFolderOfTheFilesNameStops)
{
    folder.Write("Base/a.jfdl", "a");
    folder.Write("Base/b.jfdl", "b");
    // Writing a file below "a.jfdl" makes a folder of that name, which a file can't replace.
    folder.Write("pages/a.jfdl/inside", "x");
    folder.Write("pages/b.jfdl/inside", "x");
    EXPECT_FALSE(Run("./Base/", "./pages/", CQDServiceFolderOp::kMove));
    ASSERT_EQ(host.output.size(), 1u);
    // The order in which a folder lists its files isn't fixed, so both are blocked and the message
    // is checked only up to the folder.
    EXPECT_TRUE(host.output[0].starts_with("Fail to move file : \"" + folder.Path() + "Base/")) << host.output[0];
    EXPECT_TRUE(Exists("Base/a.jfdl") && Exists("Base/b.jfdl")) << "the move stopped at the first file";
}

TEST_F(ServiceFolderTest, CopyGoesOnPastAFileItCannotWrite)
{
    folder.Write("Base/a.jfdl", "a");
    folder.Write("Base/b.jfdl", "b");
    folder.Write("pages/a.jfdl/inside", "x");
    // TRUE although one file failed: for a copy that is reported as a line and doesn't fail the
    // whole run.
    EXPECT_TRUE(Run("./Base/", "./pages/", CQDServiceFolderOp::kCopy));
    EXPECT_EQ(host.output, (std::vector<std::string>{"Fail to copy file : \"" + folder.Path() + "Base/a.jfdl\""}));
    EXPECT_EQ(Read("pages/b.jfdl"), "b");
}

TEST_F(ServiceFolderTest, CopyOverwritesAndGoesOnAfterAFailure)
{
    folder.Write("Base/a.jfdl", "new");
    folder.Write("Base/sub/b.jfdl", "b");
    folder.Write("Base/secret.jfdl", "s");
    folder.Write("pages/a.jfdl", "old");
    // Root can read a file of mode 0, so the copy then succeeds and the failure line is expected
    // only for other users.
    const bool root = ::geteuid() == 0;
    ::chmod((folder.Path() + "Base/secret.jfdl").c_str(), 0);
    EXPECT_TRUE(Run("./Base/", "pages", CQDServiceFolderOp::kCopy));
    EXPECT_EQ(Read("pages/a.jfdl"), "new");
    EXPECT_EQ(Read("pages/sub/b.jfdl"), "b");
    EXPECT_EQ(Read("Base/a.jfdl"), "new") << "the source stays";
    if (!root)
        EXPECT_EQ(host.output, (std::vector<std::string>{"Fail to copy file : \"" + folder.Path() +
                                                         "Base/secret.jfdl\""}));
}

// All three new URLs lead to the old folder or below it, though two are spelled so that comparing
// the texts wouldn't show it: "Base/./" is Base itself and "./x/../Base/inner" lies inside it,
// with no "x" on disk.
TEST_F(ServiceFolderTest, NewFolderEqualToOrInsideTheOldIsRefused)
{
    folder.Write("Base/a.jfdl", "a");
    struct Case {
        const char* newUrl;
        CQDServiceFolderOp::Choice choice;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"./Base/copy/", CQDServiceFolderOp::kCopy, "Fail to copy file : "},
        {"Base/./", CQDServiceFolderOp::kMove, "Fail to move file : "},
        {"./x/../Base/inner", CQDServiceFolderOp::kMove, "Fail to move file : "},
    };
    for (const Case& c : cases) {
        // The host is shared by the cases, so earlier lines have to go first.
        host.output.clear();
        EXPECT_FALSE(Run("./Base/", c.newUrl, c.choice)) << c.newUrl;
        // One line names the old folder, without its closing slash, instead of one line for each
        // file.
        EXPECT_EQ(host.output, (std::vector<std::string>{c.line + ("\"" + folder.Path() + "Base\"")})) << c.newUrl;
        EXPECT_FALSE(Exists("Base/copy")) << c.newUrl;
        EXPECT_FALSE(Exists("Base/inner")) << c.newUrl;
        EXPECT_EQ(Read("Base/a.jfdl"), "a") << c.newUrl;
    }
}

TEST_F(ServiceFolderTest, UnmakeableFolderIsReported)
{
    folder.Write("Base/a.jfdl", "a");
    // A plain file in the middle of the new path keeps any folder from being made below it.
    folder.Write("blocker", "a file where the folder would go");
    EXPECT_FALSE(Run("./Base/", "./blocker/pages/", CQDServiceFolderOp::kCopy));
    EXPECT_EQ(host.output,
              (std::vector<std::string>{"Fail to make directory : \"" + folder.Path() + "blocker/pages\""}));
    host.output.clear();
    EXPECT_FALSE(Run("./Base/", "./blocker/pages/", CQDServiceFolderOp::kMove));
    EXPECT_EQ(host.output,
              (std::vector<std::string>{"Fail to make directory : \"" + folder.Path() + "blocker/pages\""}));
    // Neither choice goes on to the files once the folder can't be made, so the source is still
    // whole after the move.
    EXPECT_EQ(Read("Base/a.jfdl"), "a");
}

}  // namespace
}  // namespace typedef_test
