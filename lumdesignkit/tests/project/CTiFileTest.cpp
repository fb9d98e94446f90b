// CTiFile: names, relative and absolute paths in both path forms, the
// byte-order mark of UTF-8 writes, and the lock held through use counting
// as another process of ours sees it.
#include "lumdesignmodel/project/CTiFile.h"

#include "lumbase/text/Cy_Buffer.h"
#include "platform/window/HeadlessScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder under the system's temporary directory. The process id in its
// name keeps two runs of the test program apart, while tests in one process reuse the name in
// turn.
class CTiFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("tifile-" + std::to_string(::getpid()));
        // A run that ended before TearDown may have left a folder of this name; the exact file
        // counts in the tests need it empty. Removing a missing folder is no error.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Writes a small file below the test folder and returns its full path. Names such as
    // "forms/entry.jfdl" work without making the folder first, as WriteFile creates it.
    std::string Make(const std::string& name, const std::string& bytes = "x")
    {
        std::string path = (m_folder / name).string();
        Cy_XString text(bytes.c_str());
        // EXPECT and not ASSERT, since the fatal macros only compile in functions that return
        // void. After a failed write the test is marked failed but goes on with the path.
        EXPECT_EQ(0, CTiFile::WriteFile(path.c_str(), text, 1252));
        return path;
    }

    fs::path m_folder;
};

// What another process of ours answers about the file: 1 locked, 0 free.
int LockSeenFromChild(const std::string& path)
{
    pid_t child = ::fork();
    // The child leaves through _exit with the answer as its exit status, so neither the fixture's
    // clean-up nor the test runner's exit code runs a second time.
    if (child == 0) {
        CTiFile other;
        other.SetPath(path.c_str());
        ::_exit(other.IsLockFile());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which equals neither answer and so fails the comparison
    // in the caller.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(CTiFileTest, NameAndExtension)
{
    std::string path = Make("a.jfdl");
    CTiFile file;
    ASSERT_EQ(0, file.Open(path.c_str(), "rb"));
    EXPECT_STREQ("a.jfdl", file.GetFileName(1));
    EXPECT_STREQ("a", file.GetFileName(0));
    EXPECT_EQ(3u, file.IsHidden());  // a read-only open shares reading and writing
    file.Close();
    EXPECT_FALSE(file.IsOpen());

    CTiFile missing;
    EXPECT_EQ(-1, missing.Open((m_folder / "none.jfdl").string().c_str(), "rb"));
    // The file exists here, so it is the unknown mode "rx" that makes the open fail. After both
    // failed opens the object still has no path.
    EXPECT_EQ(-1, missing.Open(path.c_str(), "rx"));
    EXPECT_STREQ("", missing.GetFileFullPath());
}

TEST(CTiFilePaths, Relative)
{
    struct Row {
        const char* base;
        const char* path;
        // With 1, a result below the base gets ".\" in front, as in ".\Base\main.jfdl".
        int dot;
        int result;
        const char* expected;
        // Null where the row does not check what became of the path argument.
        const char* pathAfter;
    } rows[] = {
        {"C:/prj/", "C:/prj/x/a.jfdl", 0, 0, "/x/a.jfdl", "C:/prj/x/a.jfdl"},
        {"C:\\prj\\", "D:\\other\\a.jfdl", 0, -2, "untouched", "D:\\other\\a.jfdl"},
        {"C:\\prj\\", "file://C:\\prj\\a.jfdl", 0, 0, "a.jfdl", "C:\\prj\\a.jfdl"},
        {"C:\\prj\\", ".\\a\\b", 0, 0, "a\\b", "a\\b"},
        {"C:\\prj\\", "C:\\prj\\Base\\main.jfdl", 0, 0, "Base\\main.jfdl", nullptr},
        {"C:\\prj\\", "C:\\prj\\Base\\main.jfdl", 1, 0, ".\\Base\\main.jfdl", nullptr},
        {"C:\\prj\\sub\\", "C:\\prj\\other\\a.jfdl", 0, 0, "..\\other\\a.jfdl", nullptr},
        {"/prj/", "/prj/x/a.jfdl", 0, 0, "x/a.jfdl", nullptr},
        {"/prj/sub/", "/prj/other/a.jfdl", 0, 0, "../other/a.jfdl", nullptr},
        {"/prj/", "file:///prj/a.jfdl", 0, 0, "a.jfdl", "/prj/a.jfdl"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.base) + " | " + row.path);
        // The preset text shows whether the result was written: a path on another drive answers -2
        // and must leave "untouched" in place.
        Cy_XString path(row.path), result("untouched");
        EXPECT_EQ(row.result, CTiFile::GetRelativePath(row.base, path, result, row.dot));
        EXPECT_STREQ(row.expected, result);
        if (row.pathAfter)
            EXPECT_STREQ(row.pathAfter, path);
    }
}

TEST(CTiFilePaths, Absolute)
{
    struct Row {
        const char* path;
        const char* base;
        const char* expected;
    } rows[] = {
        {"..\\b\\c.jfdl", "C:\\prj\\sub\\", "C:\\prj\\b\\c.jfdl"},
        {"D:\\x.jfdl", "C:\\prj\\sub\\", "D:\\x.jfdl"},
        {".\\a\\.\\b.jfdl", "C:\\prj\\", "C:\\prj\\a\\b.jfdl"},
        {"", "C:\\prj\\main.jprj", "C:\\prj\\main.jprj"},
        {"../b/c.jfdl", "/prj/sub/", "/prj/b/c.jfdl"},
        {"/x.jfdl", "/prj/sub/", "/x.jfdl"},
        // More ".." than the base has folders stops at the root: callers
        // that write must still check the result lies in the project.
        {"..\\..\\..\\x.jfdl", "C:\\prj\\", "C:\\x.jfdl"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.path) + " | " + row.base);
        Cy_XString path(row.path);
        CTiFile::GetAbsolutePath(path, row.base);
        EXPECT_STREQ(row.expected, path);
    }
}

TEST(CTiFilePaths, WritersStayInsideTheProject)
{
    struct Row {
        const char* path;
        const char* base;
        int inside;
    } rows[] = {
        {"..\\..\\..\\x.jfdl", "C:\\prj\\", 0},
        {"..\\b\\c.jfdl", "C:\\prj\\sub\\", 0},
        {"sub\\..\\b\\c.jfdl", "C:\\prj\\", 1},
        {"..\\..\\c.jfdl", "C:\\prj\\sub\\", 0},
        {"D:\\x.jfdl", "C:\\prj\\", 0},
        {"../../etc/passwd", "/prj/", 0},
        {"Base/./main.jfdl", "/prj/", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.path) + " | " + row.base);
        Cy_XString path(row.path);
        CTiFile::GetAbsolutePath(path, row.base);
        EXPECT_EQ(row.inside, CTiFile::IsInsideProject(row.base, path));
        // The unresolved path must get the same answer, so a caller may check before or after
        // GetAbsolutePath.
        EXPECT_EQ(row.inside, CTiFile::IsInsideProject(row.base, row.path));
    }
}

TEST_F(CTiFileTest, Utf8WriteStartsWithTheMark)
{
    // Neither sub nor deeper exists yet; WriteFile has to create both.
    std::string path = (m_folder / "sub" / "deeper" / "t.jfdl").string();
    Cy_XString text("<FDL/>");
    ASSERT_EQ(0, CTiFile::WriteFile(path.c_str(), text, 0));
    Cy_Buffer bytes;
    // ReadFile answers the number of bytes and keeps the mark: 3 bytes of mark and 6 of "<FDL/>"
    // make 9.
    ASSERT_EQ(9, CTiFile::ReadFile(path.c_str(), bytes));
    EXPECT_EQ(std::string("\xEF\xBB\xBF<FDL/>"), std::string(reinterpret_cast<const char*>(bytes.GetData()), 9));
    EXPECT_EQ(1, CTiFile::IsExist(path.c_str()));
    EXPECT_EQ(0, CTiFile::IsExist(m_folder.string().c_str()));  // a folder is no file
    EXPECT_EQ(-1, CTiFile::ReadFile((m_folder / "none").string().c_str(), bytes));
}

TEST_F(CTiFileTest, ReplaceFileSwapsTheWholeFileOrLeavesTheOldOne)
{
    std::string path = Make("r.xml", "old text");
    ::chmod(path.c_str(), 0640);
    ASSERT_EQ(0, CTiFile::ReplaceFile(path.c_str(), Cy_XString("<new/>")));
    // Reads the raw bytes with a standard stream, so the check does not lean on CTiFile's own
    // reading and the mark stays visible.
    auto read = [&] {
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    };
    EXPECT_EQ("\xEF\xBB\xBF<new/>", read());
    struct stat info {};
    ASSERT_EQ(0, ::stat(path.c_str(), &info));
    EXPECT_EQ(0640u, info.st_mode & 0777u);  // the old file's mode is kept
    // A new file takes the mode of any new file, not the temporary's 0600.
    const mode_t mask = ::umask(022);
    // With the mask 022 a new file's usual 0666 becomes 0644, the mode expected below.
    const std::string fresh = (m_folder / "fresh.xml").string();
    ASSERT_EQ(0, CTiFile::ReplaceFile(fresh.c_str(), Cy_XString("<n/>")));
    ::umask(mask);
    ASSERT_EQ(0, ::stat(fresh.c_str(), &info));
    EXPECT_EQ(0644u, info.st_mode & 0777u);
    // Must go before the count of directory entries further down, which expects r.xml alone.
    fs::remove(fresh);

    // A write cut short (the process's file-size cap) keeps the old text and
    // leaves no temporary file behind.
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // By default this signal ends the process when a write passes the size limit. Ignored, it lets
    // the write fail with EFBIG instead.
    auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit cap = old;
    // Four bytes take the mark and one character, so the write starts and then breaks off. Only
    // the soft limit is lowered, which an ordinary process may raise again.
    cap.rlim_cur = 4;
    ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &cap));
    int result = CTiFile::ReplaceFile(path.c_str(), Cy_XString("<a much longer text/>"));
    // Saved at once, because the calls that restore the limit and the signal may change errno.
    const int error = errno;
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_EQ(-1, result);
    EXPECT_EQ(EFBIG, error);  // the failed write's reason, not the clean-up's
    EXPECT_EQ("\xEF\xBB\xBF<new/>", read());
    EXPECT_EQ(1, std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()));
    // A folder in the way is refused and stays.
    EXPECT_EQ(-1, CTiFile::ReplaceFile(m_folder.string().c_str(), "x", 1));
    EXPECT_TRUE(fs::is_directory(m_folder));
}

// The temporaries a save writes beside a file carry a name of their own, so
// that those a killed save left are removed and nothing else is.
TEST_F(CTiFileTest, LeftTemporariesAreToldApartAndRemoved)
{
    // A temporary's name is a dot, a file name that is not empty, ".lumsave-" and exactly six
    // letters or digits. The rows that fail lack one of these: no leading dot, no marker, no file
    // name, five or seven characters, or a hyphen among the six.
    const struct {
        const char* name;
        bool temporary;
    } names[] = {
        {".entry.jfdl.lumsave-a1B2c3", true},  {"entry.jfdl.lumsave-a1B2c3", false},
        {"entry.jfdl.a1B2c3", false},           {".entry.jfdl.a1B2c3", false},
        {".lumsave-a1B2c3", false},             {".x.lumsave-a1B2c", false},
        {".x.lumsave-a1-2c3", false},           {".x.lumsave-a1B2c3d", false},
    };
    for (const auto& row : names)
        EXPECT_EQ(row.temporary, CTiFile::IsReplaceTemporaryName(row.name)) << row.name;
    // The temporary lies in the folder of the file it replaces, and the six X are the places
    // mkstemp fills in.
    EXPECT_EQ("/p/forms/.entry.jfdl.lumsave-XXXXXX", CTiFile::ReplaceTemporaryTemplate("/p/forms/entry.jfdl"));

    const std::string form = Make("forms/entry.jfdl");
    const std::string left = Make("forms/.entry.jfdl.lumsave-Ab12Cd");
    // One leftover lies in the top folder and one in forms, so the sweep has to look at both
    // levels.
    const std::string project = Make(".start.jprj.lumsave-zz99ZZ");
    const std::string lookalike = Make("forms/entry.jfdl.a1B2c3");
    // Another IDE's save under way: modified just now, it stays.
    const std::string fresh = Make("forms/.other.jfdl.lumsave-Fr35h0");
    // A minute past the limit, so the age is clearly over it. Just the two leftovers are set back;
    // the other files keep their present time.
    const auto stale = fs::file_time_type::clock::now() - std::chrono::seconds(CTiFile::kStaleTemporarySeconds + 60);
    for (const std::string& old : {left, project})
        fs::last_write_time(old, stale);
    const std::string outside = (fs::temp_directory_path() / ("tifile-outside-" + std::to_string(::getpid()))).string();
    { std::ofstream(outside) << "x"; }
    // A link and a folder with matching names must both stay, and so must the link's target
    // outside the folder. They are new, so age alone could spare them here; the sweep without an
    // age limit at the end leaves them out too.
    fs::create_symlink(outside, m_folder / ".link.lumsave-aaaaaa");
    fs::create_directories(m_folder / ".folder.lumsave-bbbbbb");
    std::vector<std::string> removed = CTiFile::RemoveReplaceTemporaries(m_folder.string().c_str());
    // The order of directory entries is not fixed. Sorted, ".start..." comes before "forms/...",
    // hence project before left.
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, (std::vector<std::string>{project, left}));
    for (const std::string& kept : {form, lookalike, outside, fresh})
        EXPECT_TRUE(fs::exists(kept)) << kept;
    EXPECT_TRUE(fs::is_symlink(m_folder / ".link.lumsave-aaaaaa"));
    EXPECT_TRUE(fs::is_directory(m_folder / ".folder.lumsave-bbbbbb"));
    fs::remove(outside);

    // A save replaces through such a temporary and leaves none: with no age
    // asked, only the other IDE's is found.
    ASSERT_EQ(0, CTiFile::ReplaceFile(form.c_str(), Cy_XString("<FDL/>")));
    EXPECT_EQ(CTiFile::RemoveReplaceTemporaries(m_folder.string().c_str(), 0), std::vector<std::string>{fresh});
}

TEST_F(CTiFileTest, LockedDescriptorsExcludeEachOther)
{
    std::string path = Make("locked.jfdl");
    int first = CTiFile::OpenLockedDescriptor(path.c_str());
    ASSERT_GE(first, 0);
    // The second open fails within the same process, so the lock belongs to the open descriptor
    // and not to the process. Closing the first one frees it.
    EXPECT_EQ(-1, CTiFile::OpenLockedDescriptor(path.c_str()));
    ::close(first);
    int again = CTiFile::OpenLockedDescriptor(path.c_str());
    EXPECT_GE(again, 0);
    ::close(again);
    EXPECT_EQ(-1, CTiFile::OpenLockedDescriptor((m_folder / "missing").string().c_str()));
    EXPECT_EQ(-1, CTiFile::OpenLockedDescriptor(""));
}

TEST_F(CTiFileTest, UseCountingHoldsTheLock)
{
    std::string path = Make("a.jfdl");
    CTiFile file;
    file.SetPath(path.c_str());
    // The steps run on one CTiFile, so each counter builds on the row before. The lock is taken
    // when the count leaves 0 and given up when it returns there; a strong use counts 1000, so a
    // plain use on top makes 1001.
    struct Step {
        int use, strong;
        int32_t counter;
        int held;
    } steps[] = {
        {1, 0, 1, 1}, {1, 0, 2, 1}, {0, 0, 1, 1}, {0, 0, 0, 0},
        {1, 1, 1000, 1}, {1, 0, 1001, 1}, {0, 0, 0, 0},  // the strong use goes too
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << step.use << "," << step.strong << " -> " << step.counter);
        EXPECT_EQ(1, file.SetFileUsed(step.use, step.strong));
        EXPECT_EQ(step.counter, file.GetUseCounter());
        EXPECT_EQ(step.held, file.HoldsLock());
        EXPECT_EQ(step.held, LockSeenFromChild(path));
        EXPECT_EQ(0, file.IsLockFile());  // never its own lock
    }

    // A second descriptor in this process counts as another holder.
    CTiFile other;
    other.SetPath(path.c_str());
    // SetLockFile takes and drops the lock directly, while the use counter stands at 0 after the
    // last step.
    file.SetLockFile(1);
    EXPECT_EQ(1, other.IsLockFile());
    EXPECT_EQ(1, CTiFile::IsExist(path.c_str()));  // readers are never refused
    file.SetLockFile(0);
    EXPECT_EQ(0, other.IsLockFile());

    file.SetFileUsed(1, 0);
    file.KeepFileUsed();
    // KeepFileUsed turns the single plain use into the strong value, 1000 and not 1001.
    // ReleaseFileUsed then goes straight to 0 and frees the lock.
    EXPECT_EQ(1000, file.GetUseCounter());
    file.ReleaseFileUsed();
    EXPECT_EQ(0, file.GetUseCounter());
    EXPECT_EQ(0, LockSeenFromChild(path));
}

TEST_F(CTiFileTest, NoLockReportedForMissingOrReadOnlyFiles)
{
    std::string path = Make("ro.jfdl");
    CTiFile holder, probe;
    holder.SetPath(path.c_str());
    probe.SetPath(path.c_str());
    // Locked before the write permission goes, so the 0 that follows comes from the file being
    // read-only and not from a free lock.
    holder.SetLockFile(1);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(0, probe.IsLockFile());
    probe.SetPath((m_folder / "gone.jfdl").string().c_str());
    EXPECT_EQ(0, probe.IsLockFile());
}

TEST_F(CTiFileTest, RecursiveListByExtension)
{
    Make("a.jfdl");
    Make("b.jjs");
    Make("c.txt");
    fs::create_directories(m_folder / "sub");
    Make("sub/d.jfdl");
    std::string folder = m_folder.string() + "/";
    Cy_XStrArray flat, deep;
    // The flat list finds a.jfdl and b.jjs; the recursive one adds sub/d.jfdl. c.txt matches
    // neither extension.
    EXPECT_EQ(2, CTiFile::GetFileList(flat, folder.c_str(), "jfdl;jjs", 0));
    EXPECT_EQ(3, CTiFile::GetFileList(deep, folder.c_str(), "jfdl;jjs", 1));
}

} // namespace

namespace {

TEST(CTiFileDialogs, FolderAndFileChoosersTakeTheScriptedAnswer)
{
    namespace headless = plat::headless;
    // The test counts the dialogs shown at its end, so it starts from a cleared record. Each
    // answer is scripted before the call that uses it, since no user is there to give one.
    headless::ResetServices();
    Cy_XString folder("/prj/start");
    headless::AnswerFileDialog({u"/prj/chosen"});
    EXPECT_EQ(1, CTiFile::GetFolder(nullptr, "Project folder", folder));
    EXPECT_STREQ("/prj/chosen", folder);
    // A cancelled dialog answers 0 and leaves the caller's text as the last accepted choice made
    // it.
    headless::CancelFileDialog();
    EXPECT_EQ(0, CTiFile::GetFolder(nullptr, "Project folder", folder));
    EXPECT_STREQ("/prj/chosen", folder);

    Cy_XString path("draft.jfdl");
    headless::AnswerFileDialog({u"/prj/Base/main.jfdl"}, 1);
    // The 1 given with the scripted answer comes back as 2, which keeps 0 free to mean cancelled.
    EXPECT_EQ(2, CTiFile::GetFilePath("Save form", "Form|*.jfdl|All|*.*", "/prj", path, 0, 1));
    EXPECT_STREQ("/prj/Base/main.jfdl", path);
    headless::CancelFileDialog();
    EXPECT_EQ(0, CTiFile::GetFilePath("Open form", "Form|*.jfdl", "/prj", path, 1, 0));
    EXPECT_STREQ("/prj/Base/main.jfdl", path);

    auto shown = headless::FileDialogsShown();
    // Cancelled dialogs are recorded too: two for folders, then one to save and one to open.
    ASSERT_EQ(4u, shown.size());
    EXPECT_EQ(plat::FileDialogKind::kFolder, shown[0].kind);
    EXPECT_EQ(u"Project folder", shown[0].title);
    EXPECT_EQ(u"/prj/start", shown[0].folder);  // opened where it was asked to
    EXPECT_EQ(plat::FileDialogKind::kSave, shown[2].kind);
    EXPECT_EQ(u"draft.jfdl", shown[2].name);
    // The filter text is a list of label and pattern pairs parted by bars, so its four parts make
    // two filters.
    ASSERT_EQ(2u, shown[2].filters.size());
    EXPECT_EQ(u"*.jfdl", shown[2].filters[0].second);
    EXPECT_EQ(u"", shown[3].name);  // an open dialog starts empty
    headless::ResetServices();
}

} // namespace
