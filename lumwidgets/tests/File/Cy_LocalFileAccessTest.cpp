// The local-file access check as the virtual file meets it: which paths
// pass without a question, which are refused without one, when the user
// is asked and with what, and that a refusal leaves the disk untouched.
// Paths that try to leave the documents folder by their text (".."), by a
// look-alike folder name, through links or with a zero byte are refused as
// any outside path is.
#include "tests/File/VirtualFileFixture.h"

#include "lumbase/io/Cy_Path.h"
#include "lumwidgets/Common/Cy_LocalFileAccess.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace cy_file_test {
namespace {

using File = Cy_VirtualFile;

// Runs a table of file operations against a real directory tree and compares three things for each
// row: the script's answer, the number of questions put to the user, and what is left on the disk.
// A row's path is expanded and handed to its operation, while the application object holds the
// reply the user would give. The rows share one tree, so what a row creates is removed before the
// next runs. Two smaller tests check the text of the questions and how the platform global is
// picked.
enum class App { kNone, kPrivate, kAll };
enum class Op { kCreate, kExist, kList, kMoveOut, kDeleteTree };

struct Row {
    const char* name;
    std::string path;  // as the script writes it; "@" stands for the root
    Op op;
    App app;
    bool trustOut;
    bool userAgrees;
    const char* answer;
    int questions;
    const char* mustNotExist;  // relative to the root, or null
};

class LocalFileAccess : public VirtualFileFixture {
protected:
    // Each search starts again at the front of the text, so the root itself must hold no '@'. With
    // root "/tmp/r", "@/out/x.txt" becomes "/tmp/r/out/x.txt"; a path without the sign comes back
    // as it was.
    std::string Resolve(const std::string& path) const
    {
        std::string out = path;
        for (size_t at = out.find('@'); at != std::string::npos; at = out.find('@'))
            out.replace(at, 1, root);
        return out;
    }

    std::string Perform(const Row& row)
    {
        // The length is passed along with the bytes because one row has a zero byte inside its
        // name; a plain C string would end at "a" and the case would test another path.
        const Cy_Variant path(Cy_XString(Resolve(row.path).data(), int(Resolve(row.path).size())));
        Cy_ObjectPtrT<Cy_VirtualFile> file = NewFile();
        switch (row.op) {
        case Op::kCreate:
            return Run(*file, "open", {path, Cy_Variant(int32_t(File::kOpenWrite))});
        case Op::kExist:
            return Run(Class(), "isExist", {path});
        // The call itself succeeds even when the listing is refused, and the refusal shows as a
        // boolean in place of the list object. That is why the tag is looked at.
        case Op::kList: {
            Cy_Variant result;
            EXPECT_EQ(Call(Class(), "getFileList", {path, Cy_Variant(Cy_XString("*"))}, result), 0);
            return result.GetTag() == CY_VT_BOOLEAN ? result.ToString().GetString() : "list";
        }
        case Op::kDeleteTree:
            return Run(Class(), "deleteDirectory", {path, Cy_Variant(true)});
        case Op::kMoveOut:
            return Run(*file, "renameDirectory", {path, Cy_Variant(Cy_XString((root + "/out/moved").c_str()))});
        }
        return "";
    }
};

TEST_F(LocalFileAccess, DecidesByWhereThePathLeads)
{
    std::filesystem::create_directories(At("docs-evil"));
    std::filesystem::create_directories(At("docs/keep"));
    std::filesystem::create_directories(At("secret"));
    // Three links that lead out in different ways: to an outside folder, to an outside file that
    // does not exist yet, and from the out folder on to a third place.
    ASSERT_EQ(::symlink(At("out").c_str(), At("docs/link").c_str()), 0);
    ASSERT_EQ(::symlink(At("out/new.txt").c_str(), At("docs/dangling").c_str()), 0);
    ASSERT_EQ(::symlink(At("secret").c_str(), At("out/lnk").c_str()), 0);
    WriteBytes("out/there.txt", "x");

    // The name in the zero byte row is 7 bytes long, and docs/a is what a name cut at the zero
    // would create. In the row with trusted text the path begins with the trusted folder but ends
    // in secret, so the trust does not cover it and one question is asked.
    const std::vector<Row> rows = {
        {"inside, private", "a.txt", Op::kCreate, App::kPrivate, false, false, "true", 0, nullptr},
        {"inside, no application", "a.txt", Op::kCreate, App::kNone, false, false, "true", 0, nullptr},
        {"outside, no application", "@/out/x.txt", Op::kCreate, App::kNone, false, true, "false", 0, "out/x.txt"},
        {"outside, private", "@/out/x.txt", Op::kCreate, App::kPrivate, false, true, "false", 0, "out/x.txt"},
        {"outside, trusted", "@/out/x.txt", Op::kCreate, App::kAll, true, false, "true", 0, nullptr},
        {"outside, declined", "@/out/x.txt", Op::kCreate, App::kAll, false, false, "false", 1, "out/x.txt"},
        {"outside, agreed", "@/out/x.txt", Op::kCreate, App::kAll, false, true, "true", 1, nullptr},
        {"dot-dot", "..\\out\\x.txt", Op::kCreate, App::kPrivate, false, true, "false", 0, "out/x.txt"},
        {"look-alike folder", "@/docs-evil/x.txt", Op::kCreate, App::kPrivate, false, true, "false", 0,
         "docs-evil/x.txt"},
        {"link inside", "link\\x.txt", Op::kCreate, App::kPrivate, false, true, "false", 0, "out/x.txt"},
        {"dangling link", "dangling", Op::kCreate, App::kAll, false, false, "false", 1, "out/new.txt"},
        {"trusted text, link out", "@/out/lnk/x.txt", Op::kCreate, App::kAll, true, false, "false", 1,
         "secret/x.txt"},
        {"zero byte", std::string("a\0b.txt", 7), Op::kCreate, App::kAll, false, true, "false", 0, "docs/a"},
        {"exist never asks", "@/out/there.txt", Op::kExist, App::kAll, false, false, "true", 0, nullptr},
        {"exist, private", "@/out/there.txt", Op::kExist, App::kPrivate, false, true, "false", 0, nullptr},
        {"listing asks", "@/out", Op::kList, App::kAll, false, false, "false", 1, nullptr},
        {"listing trusted", "@/out", Op::kList, App::kAll, true, false, "list", 0, nullptr},
        {"delete outside, declined", "@/out", Op::kDeleteTree, App::kAll, false, false, "false", 1, nullptr},
        // Refused before the user is asked (who declines, should a fault
        // let the question through).
        {"delete the home of the documents", "@", Op::kDeleteTree, App::kAll, false, false, "false", 0, nullptr},
        {"delete a root", "\\", Op::kDeleteTree, App::kAll, false, false, "false", 0, nullptr},
        {"move out, private", "keep", Op::kMoveOut, App::kPrivate, false, true, "false", 0, "out/moved"},
        {"move out, declined", "keep", Op::kMoveOut, App::kAll, false, false, "false", 1, "out/moved"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.app != App::kNone)
            UseApplication();
        application.privateOnly = row.app == App::kPrivate;
        application.answer = row.userAgrees;
        // Cleared because the count below must cover this row alone.
        application.asked.clear();
        if (global && row.trustOut)
            global->trusted = {Cy_Path::NormalizePath((At("out") + "/").c_str())};
        EXPECT_EQ(Perform(row), row.answer);
        EXPECT_EQ(int(application.asked.size()), row.questions);
        if (row.mustNotExist) {
            EXPECT_FALSE(Exists(row.mustNotExist));
        }
        // No row may remove these two; the delete and move rows would take them away if they were
        // carried out.
        EXPECT_TRUE(Exists("docs/keep"));
        EXPECT_TRUE(Exists("out/there.txt"));
        // Rows that are allowed leave a file behind, and other rows expect out/x.txt to be
        // missing. Removing a file that is not there is no error here, so refused rows pass
        // through as well.
        std::filesystem::remove(At("docs/a.txt"));
        std::filesystem::remove(At("out/x.txt"));
        TearDownApplication();
    }
}

TEST_F(LocalFileAccess, AsksWithThePathAndTheListingsFolder)
{
    UseApplication();
    const std::string outside = At("out/x.txt");
    Cy_ObjectPtrT<Cy_VirtualFile> file = NewFile();
    EXPECT_EQ(Run(*file, "open", {Cy_Variant(Cy_XString(outside.c_str())), Cy_Variant(int32_t(File::kOpenWrite))}),
              "false");
    Cy_Variant result;
    EXPECT_EQ(Call(Class(), "getFileList", {Cy_Variant(Cy_XString(At("out").c_str())), Cy_Variant(Cy_XString("*"))},
                   result),
              0);
    const std::string file1 = File::MakeFileName(Cy_XString(outside.c_str())).GetString();
    const std::string folder = File::MakeFileName(Cy_XString(At("out").c_str())).GetString();
    // Both questions must arrive in the order of the calls, with the paths in the engine's form.
    // The folder gets a trailing backslash before the bar, which the file path does not.
    EXPECT_EQ(application.asked, (std::vector<std::string>{file1 + "|0", folder + "\\|0"}));
}

TEST_F(LocalFileAccess, PicksThePlatformGlobalOfTheOwner)
{
    UseApplication();
    EXPECT_EQ(cy_local_file::FindPlatformGlobal(global.Get(), nullptr), global.Get());
    EXPECT_EQ(cy_local_file::FindPlatformGlobal(nullptr, global.Get()), global.Get());
    EXPECT_EQ(cy_local_file::FindPlatformGlobal(nullptr, nullptr), nullptr);
    // A candidate that is an object but no platform global gives null, so a caller must be ready
    // for that result even with an owner at hand.
    Cy_ObjectPtrT<Cy_VirtualFile> other = NewFile();
    EXPECT_EQ(cy_local_file::FindPlatformGlobal(other.Get(), nullptr), nullptr);
}

}  // namespace
}  // namespace cy_file_test
