// The engine-path converter, open files, file information, copy / move /
// delete, folders and listings, each with the error number of its failures.
#include "platform/file/File.h"

#include "platform/error/LastError.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace plat;

namespace fs = std::filesystem;

namespace {

// A fresh folder under /tmp, named to the calls in engine form.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char templ[] = "/tmp/platfile.XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        root_ = templ;
    }
    void TearDown() override
    {
        // With an error_code a failed clean-up does not throw out of TearDown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // The system's own form of a name, for preparing and checking files without going through the
    // calls under test.
    std::string Sys(const std::string& rel) const { return root_ + "/" + rel; }
    // "C:\tmp\platfile.XXXXXX\rel": drive letter and backslashes, as the
    // engine hands names down.
    std::string Engine(const std::string& rel = "") const
    {
        // An empty rel names the folder itself with no trailing separator. Only slashes are
        // replaced, so a rel that already holds backslashes, such as "a\b", passes through
        // unchanged.
        std::string s = "C:" + root_ + (rel.empty() ? "" : "/" + rel);
        std::replace(s.begin(), s.end(), '/', '\\');
        return s;
    }
    void Put(const std::string& rel, const std::string& content) const
    {
        // The temporary stream is destroyed at the end of the statement, so the content is written
        // and the file closed before the caller goes on. An existing file is replaced.
        std::ofstream(Sys(rel), std::ios::binary) << content;
    }
    std::string Slurp(const std::string& rel) const
    {
        // A missing file reads as empty text, so a test that must tell the two apart checks for
        // existence as well.
        std::ifstream in(Sys(rel), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string root_;
};

// Sorted, because the system gives folder entries in no fixed order. Names compare by character
// code, which puts "B.TXT" before "a.txt".
std::vector<std::pair<std::string, bool>> List(const char* path)
{
    std::vector<std::pair<std::string, bool>> out;
    FolderListing listing;
    EXPECT_TRUE(listing.Open(path)) << path << ": " << GetLastError();
    FolderEntry entry;
    while (listing.Next(entry))
        out.emplace_back(entry.name, entry.isFolder);
    // Next returns false at the end, so this check is what rules out a listing cut short by an
    // error.
    EXPECT_FALSE(listing.Failed());
    EXPECT_FALSE(listing.Next(entry));  // stays at the end
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(FilePath, EnginePathToSystemPath)
{
    struct Row {
        const char* engine;
        const char* system;
    };
    // Apart from the drive, only the separators change: dots, a trailing separator and a doubled
    // leading one stay as they are. Dropping the drive from "C:a.txt" leaves a relative name,
    // "a.txt", not one under the root.
    const Row rows[] = {
        {nullptr, ""},
        {"", ""},
        // A drive is the root; alone it is the root itself, so "C:\" with
        // its trailing backslash stripped still names an existing folder.
        {"C:", "/"},
        {"c:", "/"},
        {"C:\\", "/"},
        {"C:/", "/"},
        {"C:\\tmp\\a.txt", "/tmp/a.txt"},
        {"z:/tmp\\a.txt", "/tmp/a.txt"},
        {"C:\\tmp\\", "/tmp/"},
        {"C:a.txt", "a.txt"},
        // Only one drive in front, and only an ASCII letter makes one.
        {"C:C:\\x", "C:/x"},
        {"1:\\x", "1:/x"},
        {":\\x", ":/x"},
        {"CD:\\x", "CD:/x"},
        {"\xC3\x89:\\x", "\xC3\x89:/x"},
        {"C", "C"},
        {"dir\\a.txt", "dir/a.txt"},
        {"\\tmp\\x", "/tmp/x"},
        {"/tmp/x", "/tmp/x"},
        {"..\\a\\.\\b", "../a/./b"},
        {"\\\\server\\share\\f", "//server/share/f"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.engine ? row.engine : "(null)");
        EXPECT_EQ(SystemPath(row.engine), row.system);
    }
}

TEST_F(FileTest, CreationDispositions)
{
    struct Row {
        uint32_t creation;
        bool exists;
        uint32_t error;  // ERROR_SUCCESS: opens
        const char* after;  // content afterwards; null: no file
    };
    // Each valid disposition meets both a missing file and one holding "old". Over an existing
    // file only CREATE_ALWAYS and TRUNCATE_EXISTING empty it; 0 and 6 lie just outside the valid
    // values 1 to 5 and must touch nothing.
    const Row rows[] = {
        {CREATE_NEW, false, ERROR_SUCCESS, ""},
        {CREATE_NEW, true, ERROR_ALREADY_EXISTS, "old"},
        {CREATE_ALWAYS, false, ERROR_SUCCESS, ""},
        {CREATE_ALWAYS, true, ERROR_SUCCESS, ""},
        {OPEN_EXISTING, false, ERROR_FILE_NOT_FOUND, nullptr},
        {OPEN_EXISTING, true, ERROR_SUCCESS, "old"},
        {OPEN_ALWAYS, false, ERROR_SUCCESS, ""},
        {OPEN_ALWAYS, true, ERROR_SUCCESS, "old"},
        {TRUNCATE_EXISTING, false, ERROR_FILE_NOT_FOUND, nullptr},
        {TRUNCATE_EXISTING, true, ERROR_SUCCESS, ""},
        {0, true, ERROR_INVALID_PARAMETER, "old"},
        {6, false, ERROR_INVALID_PARAMETER, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "creation " << row.creation << (row.exists ? " on a file" : " on nothing"));
        std::error_code ec;
        // The row before may have left the file behind, so each row starts from nothing.
        fs::remove(Sys("d.txt"), ec);
        if (row.exists)
            Put("d.txt", "old");
        // Cleared first so that the successful rows show the number is left alone. Windows itself
        // reports ERROR_ALREADY_EXISTS when CREATE_ALWAYS or OPEN_ALWAYS succeeds on an existing
        // file; these rows expect ERROR_SUCCESS.
        SetLastError(ERROR_SUCCESS);
        File file;
        EXPECT_EQ(file.Open(Engine("d.txt").c_str(), GENERIC_WRITE, row.creation), row.error == ERROR_SUCCESS);
        EXPECT_EQ(file.IsOpen(), row.error == ERROR_SUCCESS);
        EXPECT_EQ(GetLastError(), row.error);
        // Closing succeeds on the rows that failed to open too, since having nothing open is no
        // error.
        EXPECT_TRUE(file.Close());
        EXPECT_EQ(fs::exists(Sys("d.txt")), row.after != nullptr);
        if (row.after) {
            EXPECT_EQ(Slurp("d.txt"), row.after);
        }
    }
}

TEST_F(FileTest, OpenRefusesFoldersAndKeepsOrReplacesTheOpenFile)
{
    Put("a.txt", "AAA");
    Put("b.txt", "BBB");
    fs::create_directory(Sys("sub"));

    File file;
    // A POSIX open for reading accepts a folder, so this refusal does not come from the system by
    // itself.
    EXPECT_FALSE(file.Open(Engine("sub").c_str(), GENERIC_READ, OPEN_EXISTING));
    EXPECT_EQ(GetLastError(), ErrorFromErrno(EISDIR));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Open("C:", GENERIC_READ, OPEN_EXISTING));  // the root
    EXPECT_EQ(GetLastError(), ErrorFromErrno(EISDIR));

    ASSERT_TRUE(file.Open(Engine("a.txt").c_str(), GENERIC_READ, OPEN_EXISTING));
    // A failed open must not cost the caller the file already held, so the old one may be let go
    // only after the new one has opened.
    EXPECT_FALSE(file.Open(Engine("missing").c_str(), GENERIC_READ, OPEN_EXISTING));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    char buf[4] = {};
    EXPECT_EQ(file.Read(buf, 1), 1);
    EXPECT_EQ(buf[0], 'A');  // the first file is still the open one

    // No Close is needed in between: a successful open takes the place of "a.txt", and reading
    // starts at the front of "b.txt".
    ASSERT_TRUE(file.Open(Engine("b.txt").c_str(), GENERIC_READ, OPEN_EXISTING));
    EXPECT_EQ(file.Read(buf, 3), 3);
    EXPECT_EQ(std::string(buf, 3), "BBB");
}

TEST_F(FileTest, ReadWriteSeekAndInfo)
{
    File file;
    char buf[8] = {};
    FileInfo info;
    // Nothing open: every call fails on the handle.
    SetLastError(ERROR_SUCCESS);
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    EXPECT_EQ(file.Read(buf, 1), -1);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    // Reset before each call, or the number left by the call before would satisfy the next check.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(file.Write("x", 1), -1);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(file.Tell(), -1);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(file.Flush());
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(file.GetInfo(info));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);

    time_t before = time(nullptr);
    ASSERT_TRUE(file.Open(Engine("rw.bin").c_str(), GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS));
    EXPECT_EQ(file.Write("0123456789", 10), 10);
    EXPECT_TRUE(file.Flush());
    EXPECT_EQ(file.Tell(), 10);
    // Four back from the end of ten bytes is 6. The read then asks for 8 and gets the 4 that
    // remain, and the one after it returns 0 for the end, not -1.
    EXPECT_EQ(file.Seek(-4, FILE_END), 6);
    EXPECT_EQ(file.Read(buf, 8), 4);
    EXPECT_EQ(std::string(buf, 4), "6789");
    EXPECT_EQ(file.Read(buf, 8), 0);
    EXPECT_EQ(file.Seek(2, FILE_BEGIN), 2);
    EXPECT_EQ(file.Seek(3, FILE_CURRENT), 5);
    EXPECT_EQ(file.Seek(-1, FILE_BEGIN), -1);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    SetLastError(ERROR_SUCCESS);
    // The origins are 0, 1 and 2, so 3 names none of them.
    EXPECT_EQ(file.Seek(0, 3), -1);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    // Neither refused seek moved the position from 5.
    EXPECT_EQ(file.Tell(), 5);

    ASSERT_TRUE(file.GetInfo(info));
    EXPECT_EQ(info.size, 10u);
    EXPECT_FALSE(info.isFolder);
    // The second of slack on either side allows for file times taken from a coarser clock than
    // time() uses.
    EXPECT_GE(info.lastWrite.seconds, before - 1);
    EXPECT_LE(info.lastWrite.seconds, time(nullptr) + 1);
    EXPECT_LT(info.lastWrite.nanoseconds, 1000000000u);
    EXPECT_LE(info.creation.seconds, info.lastWrite.seconds);
    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.IsOpen());

    // Write only: reading fails on the handle's mode.
    ASSERT_TRUE(file.Open(Engine("rw.bin").c_str(), GENERIC_WRITE, OPEN_EXISTING));
    EXPECT_EQ(file.Read(buf, 2), -1);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    // Read only: the same for writing.
    ASSERT_TRUE(file.Open(Engine("rw.bin").c_str(), 0, OPEN_EXISTING));
    // An access of 0 still opens the file, but gives no right to write.
    EXPECT_EQ(file.Write("x", 1), -1);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    // Opening for writing with OPEN_EXISTING cut nothing off, and the refused write left no trace.
    EXPECT_EQ(Slurp("rw.bin"), "0123456789");
}

TEST_F(FileTest, PipesReadToTheCountAndNeedNoSync)
{
    // Opening one end of a fifo waits until the other end is opened as well, so the writer needs a
    // thread of its own.
    ASSERT_EQ(mkfifo(Sys("fifo").c_str(), 0600), 0);
    // Sent in two writes, so a single read may see only the first.
    std::thread writer([this] {
        // Leaving the lambda destroys this object and closes the writing end; the reader's last
        // call relies on that to see the end of the data.
        File out;
        if (!out.Open(Engine("fifo").c_str(), GENERIC_WRITE, OPEN_EXISTING))
            return;
        out.Write("abc", 3);
        out.Flush();
        out.Write("defgh", 5);
    });
    File in;
    ASSERT_TRUE(in.Open(Engine("fifo").c_str(), GENERIC_READ, OPEN_EXISTING));
    char buf[16] = {};
    // Six bytes span both writes, "abc" and "def", so Read has to go on after a short read and not
    // return 3.
    EXPECT_EQ(in.Read(buf, 6), 6);
    EXPECT_EQ(std::string(buf, 6), "abcdef");
    // The system cannot sync a pipe, and Flush treats that as success and not as a failure.
    EXPECT_TRUE(in.Flush());
    writer.join();
    // Fewer bytes than asked for come back only because the end was reached: 16 wanted, 2 left.
    EXPECT_EQ(in.Read(buf, sizeof buf), 2);  // the rest, then the end
    EXPECT_EQ(std::string(buf, 2), "gh");
    EXPECT_EQ(in.Tell(), -1);
    EXPECT_EQ(GetLastError(), ErrorFromErrno(ESPIPE));
}

TEST_F(FileTest, AccessRefusedTellsWhenLessAccessMayWork)
{
    // These codes say that the file is there but cannot be had with this access, so a caller may
    // try again with less. With the codes of the second list, asking for less would not help.
    for (uint32_t code : {uint32_t(ERROR_ACCESS_DENIED), ErrorFromErrno(EBUSY), ErrorFromErrno(ETXTBSY)})
        EXPECT_TRUE(IsAccessRefused(code)) << code;
    for (uint32_t code : {uint32_t(ERROR_SUCCESS), uint32_t(ERROR_FILE_NOT_FOUND), uint32_t(ERROR_ALREADY_EXISTS),
                          ErrorFromErrno(EISDIR)})
        EXPECT_FALSE(IsAccessRefused(code)) << code;

    // Root may read a file whatever its mode, so the refusal below would not happen. The code
    // checks above have already run by then.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions are not enforced for root";
    Put("wo", "abc");
    // Mode 0200 lets the owner write but not read, so asking for both fails and asking for writing
    // alone succeeds.
    ASSERT_EQ(chmod(Sys("wo").c_str(), 0200), 0);
    File file;
    EXPECT_FALSE(file.Open(Engine("wo").c_str(), GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING));
    EXPECT_TRUE(IsAccessRefused(GetLastError()));
    EXPECT_TRUE(file.Open(Engine("wo").c_str(), GENERIC_WRITE, OPEN_EXISTING));
}

TEST_F(FileTest, InfoByPathAndByStream)
{
    Put("f.txt", "12345");
    fs::create_directory(Sys("sub"));
    fs::create_directory_symlink(Sys("sub"), Sys("link"));
    fs::create_symlink(Sys("gone"), Sys("dangling"));

    struct Row {
        std::string path;
        uint32_t error;
        bool isFolder;
    };
    // Links are followed: one to a folder counts as a folder, and one whose target is gone counts
    // as missing. A path that goes through a file, "f.txt\x", gives ERROR_PATH_NOT_FOUND, while a
    // name that is just absent, or empty, gives ERROR_FILE_NOT_FOUND.
    const Row rows[] = {
        {Engine("f.txt"), ERROR_SUCCESS, false},
        {Engine("sub"), ERROR_SUCCESS, true},
        {Engine("sub\\"), ERROR_SUCCESS, true},
        {Engine("link"), ERROR_SUCCESS, true},
        {"C:", ERROR_SUCCESS, true},
        {Engine("dangling"), ERROR_FILE_NOT_FOUND, false},
        {Engine("missing"), ERROR_FILE_NOT_FOUND, false},
        {Engine("f.txt\\x"), ERROR_PATH_NOT_FOUND, false},
        {"", ERROR_FILE_NOT_FOUND, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        SetLastError(ERROR_SUCCESS);
        FileInfo info;
        EXPECT_EQ(GetFileInfo(row.path.c_str(), info), row.error == ERROR_SUCCESS);
        EXPECT_EQ(GetLastError(), row.error);
        EXPECT_EQ(info.isFolder, row.isFolder);
    }
    FileInfo info;
    ASSERT_TRUE(GetFileInfo(Engine("f.txt").c_str(), info));
    EXPECT_EQ(info.size, 5u);

    FILE* stream = fopen(Sys("f.txt").c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    FileInfo byStream;
    EXPECT_TRUE(GetStreamInfo(stream, byStream));
    fclose(stream);
    EXPECT_EQ(byStream.size, 5u);
    // The two ways to the same file must agree down to the nanosecond, so that times from either
    // can be compared.
    EXPECT_EQ(byStream.lastWrite.seconds, info.lastWrite.seconds);
    EXPECT_EQ(byStream.lastWrite.nanoseconds, info.lastWrite.nanoseconds);
    EXPECT_FALSE(GetStreamInfo(nullptr, byStream));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(FileTest, DeleteCopyMove)
{
    Put("a", "one");
    Put("b", "older and longer");
    // The old content is the longer one on purpose: a copy that did not cut it off would leave
    // "oneer and longer".
    EXPECT_TRUE(CopyFile(Engine("a").c_str(), Engine("b").c_str()));
    EXPECT_EQ(Slurp("b"), "one");
    EXPECT_FALSE(CopyFile(Engine("missing").c_str(), Engine("c").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    // The source has to be opened first, or a failed copy would leave an empty destination behind.
    EXPECT_FALSE(fs::exists(Sys("c")));

    // Without replacing, anything at the destination stops the move, even a
    // link to nothing.
    Put("b", "bee");
    fs::create_symlink(Sys("gone"), Sys("dangling"));
    // A check that follows links would take "dangling" for a free name, because its target does
    // not exist.
    for (const char* taken : {"b", "dangling"}) {
        SCOPED_TRACE(taken);
        SetLastError(ERROR_SUCCESS);
        EXPECT_FALSE(MoveFile(Engine("a").c_str(), Engine(taken).c_str(), false));
        EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
        EXPECT_EQ(Slurp("a"), "one");
    }
    EXPECT_EQ(Slurp("b"), "bee");
    EXPECT_TRUE(MoveFile(Engine("a").c_str(), Engine("b").c_str(), true));
    EXPECT_EQ(Slurp("b"), "one");
    EXPECT_FALSE(fs::exists(Sys("a")));
    // The move above used up "a", so even with replacing allowed there is no source left.
    EXPECT_FALSE(MoveFile(Engine("a").c_str(), Engine("c").c_str(), true));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

    fs::create_directories(Sys("dir/inner"));
    // A folder moves with everything in it, so "inner" is found under the new name.
    EXPECT_TRUE(MoveFile(Engine("dir").c_str(), Engine("moved").c_str(), false));
    EXPECT_TRUE(fs::is_directory(Sys("moved/inner")));

    EXPECT_FALSE(DeleteFile(Engine("moved").c_str()));  // folders are not files
    EXPECT_TRUE(fs::exists(Sys("moved")));
    EXPECT_TRUE(DeleteFile(Engine("b").c_str()));
    EXPECT_FALSE(fs::exists(Sys("b")));
    EXPECT_FALSE(DeleteFile(Engine("b").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(FileTest, CreateAndRemoveFolders)
{
    EXPECT_TRUE(CreateFolders(Engine("a\\b\\c").c_str()));
    EXPECT_TRUE(fs::is_directory(Sys("a/b/c")));
    SetLastError(ERROR_SUCCESS);
    // Asking for folders that are already there is a success and leaves the error number alone,
    // also with a trailing separator or for the bare root.
    EXPECT_TRUE(CreateFolders(Engine("a\\b\\c").c_str()));
    EXPECT_TRUE(CreateFolders(Engine("a\\b\\c\\").c_str()));
    EXPECT_TRUE(CreateFolders("C:"));
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);

    Put("f.txt", "x");
    // A file in the way stops the call whether it is the last part of the path or a parent, and
    // both give the same number.
    for (const char* rel : {"f.txt", "f.txt\\sub"}) {
        SCOPED_TRACE(rel);
        SetLastError(ERROR_SUCCESS);
        EXPECT_FALSE(CreateFolders(Engine(rel).c_str()));
        EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    }
    EXPECT_EQ(Slurp("f.txt"), "x");

    // Only an empty folder can be removed, so a tree has to be taken down from the inside: "c"
    // first, then "b".
    EXPECT_FALSE(RemoveFolder(Engine("a\\b").c_str()));  // not empty
    EXPECT_EQ(GetLastError(), ErrorFromErrno(ENOTEMPTY));
    EXPECT_TRUE(RemoveFolder(Engine("a\\b\\c").c_str()));
    EXPECT_FALSE(fs::exists(Sys("a/b/c")));
    EXPECT_FALSE(RemoveFolder(Engine("a\\b\\c").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    // A file is refused with a different number than a missing name, so the caller can tell the
    // two apart.
    EXPECT_FALSE(RemoveFolder(Engine("f.txt").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(FileTest, FolderListing)
{
    Put("a.txt", "x");
    Put("B.TXT", "x");
    fs::create_directory(Sys("sub"));
    Put("sub/inner.txt", "x");
    fs::create_directory_symlink(Sys("sub"), Sys("to_sub"));
    fs::create_symlink(Sys("a.txt"), Sys("to_a"));
    fs::create_symlink(Sys("gone"), Sys("dangling"));

    using Entries = std::vector<std::pair<std::string, bool>>;
    // A link takes the kind of its target, so "to_sub" is a folder and "to_a" is not, while
    // "dangling" has no target and is left out. The listing does not go down into "sub", and it
    // drops the system's "." and ".." entries.
    const Entries expected = {{"B.TXT", false}, {"a.txt", false}, {"sub", true}, {"to_a", false}, {"to_sub", true}};
    EXPECT_EQ(List(Engine().c_str()), expected);
    EXPECT_EQ(List((Engine() + "\\").c_str()), expected);
    EXPECT_EQ(List(Engine("sub").c_str()), (Entries{{"inner.txt", false}}));
    fs::create_directory(Sys("empty"));
    EXPECT_EQ(List(Engine("empty").c_str()), Entries{});
    // An empty name lists the current folder, although GetFileInfo reports the same name as not
    // found.
    EXPECT_EQ(List(""), List("."));

    FolderListing listing;
    EXPECT_FALSE(listing.Open(Engine("missing").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(listing.Open(Engine("a.txt").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    FolderEntry entry;
    // After a failed Open there is nothing to read: Next answers as at the end, and Failed stays
    // false because no reading went wrong.
    EXPECT_FALSE(listing.Next(entry));
    EXPECT_FALSE(listing.Failed());
}
