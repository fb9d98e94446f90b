/*
 * Exercises Cy_File against real files: name resolution, open modes, reading, writing, seeking,
 * and the static whole-file helpers. Tests on the CyFile fixture get a private temporary folder,
 * prepare content with Put, act through Cy_File, then check the bytes with Slurp, so the class
 * under test does not verify itself. Return conventions differ between calls: Open gives 0 on
 * success, Read and Write give a count or -1, while Delete, copy and move give 0 on failure. The
 * permission checks depend on the user running them, so one forks a child without root rights and
 * another is skipped for root.
 */
#include "lumbase/io/Cy_File.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_DateTime.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace {

class CyFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must be a writable array, not a pointer to a literal, because mkdtemp replaces the X
        // characters in place.
        char tmpl[] = "/tmp/cyfile.XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    // Runs even when an ASSERT_ ends a test early, so tests need not delete what they create.
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    std::string Path(const char* leaf) const { return dir_ + "/" + leaf; }

    static std::string Slurp(const std::string& path)
    {
        // Binary mode keeps the bytes exact. A file that cannot be opened also yields an empty
        // string, so an empty result alone does not prove that the file exists.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Put(const std::string& path, const std::string& content)
    {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the caller's next step. Existing content is replaced.
        std::ofstream(path, std::ios::binary) << content;
    }

    std::string dir_;
};

// Copies by length rather than up to a NUL, so buffers with embedded zero bytes compare in full.
std::string Str(const Cy_Buffer& b)
{
    return std::string(reinterpret_cast<const char*>(b.GetData()), size_t(b.GetLength()));
}

TEST(CyFileName, Resolution)
{
    struct Row {
        const char* name;
        const char* resolved;  // null: refused
    } rows[] = {
        {"FILE://c:/temp/a.txt", "c:\\temp\\a.txt"},
        {"file://C:/data/./a.txt", "C:\\data\\a.txt"},
        {"file:///C:/x", "C:\\x"},
        {"C:a.txt", "C:\\a.txt"},
        {"C:", "C:\\"},
        {"C:\\a\\.\\.\\b", "C:\\a\\b"},
        {"/tmp/x/y", "\\tmp\\x\\y"},
        {"dir/a.txt", "dir\\a.txt"},
        {"http://host/a", nullptr},
        {"HTTPS://host/a", nullptr},
        {"ftp://host/a", nullptr},
        {"abc://x", nullptr},
        {"c:/x://y", nullptr},
    };
    for (const Row& r : rows) {
        Cy_XString out;
        bool ok = Cy_File::ResolveName(r.name, out);
        EXPECT_EQ(ok, r.resolved != nullptr) << r.name;
        if (r.resolved) {
            EXPECT_STREQ(out.GetString(), r.resolved) << r.name;
        }
    }
    // The way back to a system path drops the drive letter and turns the separators round; a
    // relative path stays relative.
    EXPECT_STREQ(Cy_File::ToSystemPath("C:\\tmp\\a.txt").GetString(), "/tmp/a.txt");
    EXPECT_STREQ(Cy_File::ToSystemPath("dir\\a.txt").GetString(), "dir/a.txt");
}

TEST_F(CyFile, RefusedModesAndNames)
{
    Put(Path("a.txt"), "x");
    const std::string name = Path("a.txt");
    // The refused strings combine two access letters ("wa"), have none ("tb" or the empty string),
    // put the plus first ("+r") or contain an unaccepted letter ("rq").
    for (const char* mode : {"wa", "tb", "x", "rw+b", "", "+r", "rq"}) {
        Cy_File f;
        EXPECT_EQ(f.Open(name.c_str(), mode), -1) << mode;
        EXPECT_FALSE(f.IsOpen());
    }
    Cy_File f;
    EXPECT_EQ(f.Open(nullptr, "r"), -1);
    EXPECT_EQ(f.Open("", "r"), -1);
    EXPECT_EQ(f.Open(name.c_str(), nullptr), -1);
    EXPECT_EQ(f.Open(name.c_str(), CY_FILE_APPEND | CY_FILE_TRUNCATE | CY_FILE_WRITE, 0), -1);
    EXPECT_EQ(f.Open(name.c_str(), CY_FILE_TEXT | CY_FILE_BINARY | CY_FILE_READ, 0), -1);
    EXPECT_EQ(f.Open(Path("missing").c_str(), "rb"), -1);
    EXPECT_EQ(f.Open(("http://" + name).c_str(), "r"), -1);
    EXPECT_EQ(f.Open("abc://x", "w"), -1);
    EXPECT_FALSE(f.IsOpen());
    // The same object opens normally after the refusals above, so a failed Open leaves nothing
    // behind that blocks a later one.
    EXPECT_EQ(f.Open(("file://" + name).c_str(), "r"), 0);
    // GetPath reports the resolved form, without the file prefix and with backslashes, so the
    // expected text is converted the same way.
    std::string kept = name;
    for (char& ch : kept)
        if (ch == '/')
            ch = '\\';
    EXPECT_STREQ(f.GetPath().GetString(), kept.c_str());
}

TEST_F(CyFile, ModesEmptyKeepAndAppend)
{
    const std::string name = Path("m.txt");
    // One byte is written right after opening, which reveals both truncation and start position.
    // "w" empties the file and leaves "Z"; "w+" keeps the content and overwrites the first byte,
    // giving "Zbcdef", unlike fopen, where "w+" truncates.
    struct Row {
        const char* mode;
        const char* written;
        const char* after;
    } rows[] = {
        {"w", "Z", "Z"},
        {"w+", "Z", "Zbcdef"},
        {"r+", "Z", "Zbcdef"},
        {"a", "Z", "abcdefZ"},
        {"a+", "Z", "abcdefZ"},
    };
    for (const Row& r : rows) {
        // Restores the six bytes for each row, since the previous row changed the file.
        Put(name, "abcdef");
        Cy_File f;
        ASSERT_EQ(f.Open(name.c_str(), r.mode), 0) << r.mode;
        EXPECT_EQ(f.Write(r.written, 1), 1);
        f.Close();
        EXPECT_EQ(Slurp(name), r.after) << r.mode;
    }
    // "w" and "a" create a missing file; "r+" does too (open always).
    for (const char* mode : {"w", "a", "r+"}) {
        std::string fresh = Path((std::string("new_") + mode).c_str());
        Cy_File f;
        EXPECT_EQ(f.Open(fresh.c_str(), mode), 0) << mode;
        EXPECT_EQ(access(fresh.c_str(), F_OK), 0) << mode;
    }
}

TEST_F(CyFile, ReadWriteSeekTell)
{
    const std::string name = Path("rw.bin");
    Cy_File f;
    // Calls on an object that was never opened return quietly, but with different values: size 0,
    // position -1, and 0 from both SeekPos and Close.
    EXPECT_EQ(f.GetSize(), 0);
    EXPECT_EQ(f.TellPos(), -1);
    EXPECT_EQ(f.SeekPos(0, 0), 0);
    EXPECT_EQ(f.Close(), 0);
    ASSERT_EQ(f.Open(name.c_str(), "w+b"), 0);
    EXPECT_EQ(f.Write(nullptr, 3), -1);
    EXPECT_EQ(f.Write("abc", -1), -1);
    EXPECT_EQ(f.Write("abc", 0), 0);
    EXPECT_EQ(f.WriteUnflushed(nullptr, 3), -1);
    EXPECT_EQ(f.WriteUnflushed("abc", -1), -1);
    EXPECT_EQ(f.WriteUnflushed("abc", 0), 0);
    EXPECT_EQ(f.Write("0123456789", 10), 10);
    EXPECT_EQ(f.GetSize(), 10);
    EXPECT_EQ(f.TellPos(), 10);
    // Origin 2 counts from the end: 10 - 4 = 6. SeekPos returns 1 when it moves; the next seek, to
    // before the start, returns 0 and leaves the position at 6.
    EXPECT_EQ(f.SeekPos(-4, 2), 1);
    EXPECT_EQ(f.TellPos(), 6);
    EXPECT_EQ(f.SeekPos(-1, 0), 0);
    EXPECT_EQ(f.TellPos(), 6);

    char buf[8] = {};
    // The count goes in as the room wanted and comes back as the bytes read. From position 6 of 10
    // only 4 of the requested 8 remain.
    int32_t count = 8;
    EXPECT_EQ(f.Read(buf, count), 4);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(std::string(buf, 4), "6789");
    count = 8;
    EXPECT_EQ(f.Read(buf, count), 0);  // at the end
    count = -1;
    EXPECT_EQ(f.Read(buf, count), -1);
    count = 1;
    EXPECT_EQ(f.Read(nullptr, count), -1);

    Cy_DateTime when;
    EXPECT_EQ(f.GetFileDateTime(3, when), 1);
    EXPECT_GE(when.GetYear(), 2020);
    // Close returns nonzero for an open file, against the 0 seen above for an unopened one.
    EXPECT_NE(f.Close(), 0);
    EXPECT_EQ(f.GetFileDateTime(3, when), 0);
    EXPECT_FALSE(f.IsOpen());

    // A file opened for writing only cannot be read.
    ASSERT_EQ(f.Open(name.c_str(), "a"), 0);
    count = 2;
    EXPECT_EQ(f.Read(buf, count), -1);
    // A failed read also overwrites the caller's count with -1, so it must be set again before
    // another attempt.
    EXPECT_EQ(count, -1);
    // Unflushed bytes are in the file for every reader at once.
    EXPECT_EQ(f.WriteUnflushed("xy", 2), 2);
    Cy_Buffer whole;
    // Read by name while f is still open: the 10 earlier bytes plus the 2 just appended make 12.
    EXPECT_EQ(Cy_File::ReadFile(name.c_str(), whole), 12);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(whole.GetData()), 12), "0123456789xy");
    f.Close();
    EXPECT_EQ(f.WriteUnflushed("xy", 2), -1);
}

TEST_F(CyFile, WriteFileMarksByCodePage)
{
    const std::string name = Path("t.txt");
    Cy_XString abc("abc");
    // The returned count leaves out the byte-order mark: 3 is returned although 6 bytes reach the
    // file. With 1200 it counts bytes, not characters, so three characters give 6.
    EXPECT_EQ(Cy_File::WriteFile(name.c_str(), abc, 65001), 3);
    // The literal is split because a hex escape takes every hex digit that follows, and "abc"
    // would be swallowed by it.
    EXPECT_EQ(Slurp(name), std::string("\xEF\xBB\xBF" "abc"));
    EXPECT_EQ(Cy_File::WriteFile(name.c_str(), abc, 1200), 6);
    // The length is explicit because the text contains zero bytes, at which the plain constructor
    // would stop.
    EXPECT_EQ(Slurp(name), std::string("\xFF\xFE" "a\0b\0c\0", 8));
    // A character beyond Latin-1 keeps both of its bytes, low first.
    EXPECT_EQ(Cy_File::WriteFile(name.c_str(), Cy_XString(u"\uAC00"), 1200), 2);
    EXPECT_EQ(Slurp(name), std::string("\xFF\xFE\x00\xAC", 4));
    // Empty text still produces a file holding just the mark, with 0 as the result.
    EXPECT_EQ(Cy_File::WriteFile(name.c_str(), Cy_XString(""), 65001), 0);
    EXPECT_EQ(Slurp(name), "\xEF\xBB\xBF");
    // The raw byte overload adds no mark.
    EXPECT_EQ(Cy_File::WriteFile(name.c_str(), reinterpret_cast<const unsigned char*>("xyz"), 3), 3);
    EXPECT_EQ(Slurp(name), "xyz");
    EXPECT_EQ(Cy_File::WriteFile("http://host/a", reinterpret_cast<const unsigned char*>("xyz"), 3), -1);
}

TEST_F(CyFile, ReadFileWholeFile)
{
    const std::string name = Path("r.bin");
    // The embedded zero and the 0xFF byte would expose a read that stops at a NUL or treats the
    // data as text.
    Put(name, std::string("a\0b\xFF", 4));
    Cy_Buffer buf;
    EXPECT_EQ(Cy_File::ReadFile(name.c_str(), buf), 4);
    EXPECT_EQ(Str(buf), std::string("a\0b\xFF", 4));
    EXPECT_EQ(Cy_File::GetFileSize(name.c_str()), 4);
    EXPECT_EQ(Cy_File::GetFileSize(("file://" + name).c_str()), 4);
    EXPECT_EQ(Cy_File::GetFileSize(Path("missing").c_str()), 0);

    // An empty file leaves the output as it was.
    Put(Path("empty"), "");
    EXPECT_EQ(Cy_File::ReadFile(Path("empty").c_str(), buf), 0);
    EXPECT_EQ(Str(buf), std::string("a\0b\xFF", 4));

    // Failures leave the output empty: no message that could pass for data.
    EXPECT_EQ(Cy_File::ReadFile(Path("missing").c_str(), buf), -1);
    EXPECT_EQ(buf.GetLength(), 0);
    Cy_XString text("old");
    EXPECT_EQ(Cy_File::ReadFile(Path("missing").c_str(), text, 65001), -1);
    EXPECT_EQ(text.GetLength(), 0);

    // A file this user may not open is a failure, not an empty file (root
    // opens everything: the check runs in a child without privileges).
    Put(Path("private"), "secret");
    ::chmod(Path("private").c_str(), 0);
    ::chmod(dir_.c_str(), 0755);
    // The parent has already opened the folder to other users, because mkdtemp creates it with
    // mode 0700; otherwise the child would fail on the folder instead of the file. The child
    // leaves through _exit, so it does not run the parent's test framework and exit handlers a
    // second time.
    pid_t child = ::fork();
    if (child == 0) {
        // The group is dropped first, since after setuid the process no longer has the right to
        // change it. Exit code 9 separates a failed drop from a failed check.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(9);
        // Filled beforehand, so a length of 0 shows that ReadFile cleared it.
        Cy_Buffer out;
        out.Set(reinterpret_cast<const unsigned char*>("old"), 3);
        ::_exit(Cy_File::ReadFile(Path("private").c_str(), out) == -1 && out.GetLength() == 0 ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    // Text: 65001 keeps the bytes as they are, a byte-order mark included.
    Put(name, "\xEF\xBB\xBFhi");
    EXPECT_EQ(Cy_File::ReadFile(name.c_str(), text, 65001), 5);
    EXPECT_EQ(std::string(text.GetString()), "\xEF\xBB\xBFhi");
}

TEST_F(CyFile, DeleteCopyMove)
{
    const std::string a = Path("a"), b = Path("b"), c = Path("c");
    Put(a, "one");
    // Longer than the source, so a copy that failed to truncate would leave a visible tail.
    Put(b, "older and longer");
    EXPECT_NE(Cy_File::CopyFileW(a.c_str(), b.c_str()), 0);
    EXPECT_EQ(Slurp(b), "one");
    EXPECT_EQ(Cy_File::CopyFileW(Path("missing").c_str(), c.c_str()), 0);
    EXPECT_NE(Cy_File::MoveFileW(b.c_str(), c.c_str()), 0);
    EXPECT_EQ(access(b.c_str(), F_OK), -1);
    EXPECT_EQ(Slurp(c), "one");
    EXPECT_NE(Cy_File::Delete(c.c_str()), 0);
    EXPECT_EQ(Cy_File::Delete(c.c_str()), 0);
    EXPECT_EQ(Cy_File::Delete(""), 0);
    EXPECT_EQ(Cy_File::Delete(nullptr), 0);

    FILE* fp = fopen(a.c_str(), "rb");
    ASSERT_NE(fp, nullptr);
    EXPECT_EQ(Cy_File::GetFileSize(fp), 3);
    fclose(fp);
    // The cast selects the FILE* overload. A null stream gives -1, whereas a missing file name
    // gives 0.
    EXPECT_EQ(Cy_File::GetFileSize(static_cast<FILE*>(nullptr)), -1);
}

TEST_F(CyFile, RetryWithoutReadAccess)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions are not enforced for root";
    const std::string name = Path("wo");
    Put(name, "abc");
    ASSERT_EQ(chmod(name.c_str(), 0200), 0);  // write only
    Cy_File f;
    // The file grants writing but not reading. With a last argument of 0 the open fails; with 1 it
    // succeeds and can still append. Once no access is left, the same call returns -2 instead of
    // -1.
    EXPECT_EQ(f.Open(name.c_str(), CY_FILE_READ | CY_FILE_WRITE | CY_FILE_APPEND, 0), -1);
    EXPECT_EQ(f.Open(name.c_str(), CY_FILE_READ | CY_FILE_WRITE | CY_FILE_APPEND, 1), 0);
    EXPECT_EQ(f.Write("d", 1), 1);
    f.Close();
    ASSERT_EQ(chmod(name.c_str(), 0000), 0);
    EXPECT_EQ(f.Open(name.c_str(), CY_FILE_READ | CY_FILE_WRITE | CY_FILE_APPEND, 1), -2);
    // Slurp needs read permission again to see the result.
    ASSERT_EQ(chmod(name.c_str(), 0600), 0);
    EXPECT_EQ(Slurp(name), "abcd");
}

}  // namespace
