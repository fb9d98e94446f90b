// The virtual file over the real file system: opening and its access
// rules, whole and line reads by code page, writes without a mark, the
// folder operations and the list text (read back with json.loads). The
// fixture's temporary tree is the documents folder and the one allowed
// folder; python3's codecs write the UTF-16LE fixtures.
#include "lumengine/device/file/Cy_VirtualFile.h"
#include "device/file/Cy_VirtualFileText_p.h"
#include "lumengine/tests/device/litedb/LiteDBFixture.h"

#include <sys/stat.h>

#include <string_view>
#include <vector>

namespace lumrt {
namespace {

// The tests share one file object across many opens, so a case that opened a file closes it before
// the next case begins. The paths `root` and `allowed` and the access host `host` come from the
// base fixture.
class VirtualFileTest : public LiteDBTest {
protected:
    // The base runs first because `allowed` is read here. The variable is set before the file
    // object exists, and the host is attached before a test can open anything, since an open
    // without a host is refused.
    void SetUp() override
    {
        LiteDBTest::SetUp();
        setenv("XDG_DOCUMENTS_DIR", allowed.c_str(), 1);
        file = new Cy_VirtualFile;
        file->SetAccessHost(&host);
    }
    // The file is let go first, while the base fixture it was wired to is still set up.
    void TearDown() override
    {
        file.Reset();
        unsetenv("XDG_DOCUMENTS_DIR");
        LiteDBTest::TearDown();
    }
    // The stream is a temporary, so it is flushed and closed when the statement ends and the next
    // open sees all the bytes. The name is simply appended, so "../denied/keep.txt" lands in the
    // folder beside `allowed`.
    void Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(allowed + "/" + name, std::ios::binary) << bytes;
    }
    // A missing file reads back as an empty string, so comparing with text that is not empty also
    // proves that the file exists.
    std::string ReadBack(const std::string& name)
    {
        std::ifstream in(allowed + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A refused open still returns 0 from Open; the refusal shows only in `ok`. Starting from -1
    // makes an `ok` that was never written differ from both 0 and 1.
    int OpenFile(const std::string& path, uint32_t flags)
    {
        int ok = -1;
        EXPECT_EQ(file->Open(X(path), flags, ok), 0);
        return ok;
    }
    std::pair<int, std::string> LastError()
    {
        int code = 0;
        Cy_XString message;
        file->GetError(code, message);
        return {code, message.ToUtf8String()};
    }

    Cy_ObjectPtrT<Cy_VirtualFile> file;
};

TEST_F(VirtualFileTest, OpeningFollowsTheAccessRules)
{
    Write("r.txt", "abc");
    EXPECT_EQ(OpenFile(allowed + "/r.txt", 0), 1);  // flags 0 read
    int ok = -1;
    file->Close(ok);
    EXPECT_EQ(ok, 1);
    // A name relative to the documents folder.
    EXPECT_EQ(OpenFile("r.txt", 1), 1);
    Cy_XString name;
    file->GetFileName(name);
    EXPECT_EQ(name, Cy_XString(u"r.txt"));
    file->Close(ok);
    // The second path reaches the denied folder through ".." written with backslashes, and must
    // end like the plain path above it. The third lies inside the allowed folder, so it passes the
    // access check and fails at the file system, with 1101 instead of 1102.
    struct Case {
        std::string path;
        int code;
        const char* message;
    } refused[] = {
        {root + "/denied/x.txt", 1102, "permission denied"},
        {allowed + "\\..\\denied\\x.txt", 1102, "permission denied"},
        {allowed + "/missing.txt", 1101, "I/O Error"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(OpenFile(c.path, 1), 0);
        EXPECT_EQ(LastError(), std::make_pair(c.code, std::string(c.message)));
    }
    // The host must be asked about the link's target. Asked about allowed/link/x.txt, it would see
    // a path that seems to lie inside the allowed folder.
    ASSERT_EQ(symlink((root + "/denied").c_str(), (allowed + "/link").c_str()), 0);
    EXPECT_EQ(OpenFile(allowed + "/link/x.txt", 1), 0);
    EXPECT_EQ(host.checked, root + "/denied/x.txt");
    // Without an access host nothing opens.
    file->SetAccessHost(nullptr);
    // The same file opened at the top of this test, so only the missing host can be the reason for
    // the refusal.
    EXPECT_EQ(OpenFile(allowed + "/r.txt", 1), 0);
    EXPECT_EQ(LastError().first, 1102);
}

TEST_F(VirtualFileTest, WholeReadsByCodePage)
{
    Python("import codecs,sys\nopen(sys.argv[1],'wb').write(codecs.BOM_UTF16_LE + 'h\\u00e9'.encode('utf-16-le'))\n",
           "'" + allowed + "/u16.txt'");
    Write("bom.txt", "\xEF\xBB\xBFhi");
    Write("ten.txt", "0123456789");
    // The length is passed because the text has a zero byte in it; a plain C string would end
    // after "AB".
    Write("bin.dat", std::string("AB\0C", 4));
    // With no charset the mark picks the code page and is dropped; with "utf-8" named, its three
    // bytes stay in the result. Length 0 reads to the end: from offset 4 the ten digits give
    // "456789", and length 3 gives "456". A length far beyond the file gives just what is there.
    // Flags 0x201 are the read flag with 0x200 added, and the bytes come back unchanged, the zero
    // included.
    struct Case {
        const char* name;
        uint32_t flags;
        const char16_t* charset;
        int64_t seek;
        int32_t length;
        std::string bytes;
    } cases[] = {
        {"bom.txt", 1, u"", 0, 0, "hi"},
        {"bom.txt", 1, u"utf-8", 0, 0, "\xEF\xBB\xBFhi"},
        {"ten.txt", 1, u"", 4, 0, "456789"},
        {"ten.txt", 1, u"", 4, 3, "456"},
        {"ten.txt", 1, u"", 0, 1 << 30, "0123456789"},
        {"u16.txt", 1, u"", 0, 0, "h\xC3\xA9"},
        {"bin.dat", 0x201, u"", 0, 0, std::string("AB\0C", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(OpenFile(allowed + "/" + c.name, c.flags), 1);
        int ok = 0;
        // Rows with offset 0 skip the seek, so they also check that a fresh open starts at the
        // first byte.
        if (c.seek)
            file->Seek(c.seek, 0, ok);
        Cy_Buffer out;
        EXPECT_EQ(file->Read(c.length, c.charset, out), 0);
        // The string is built from pointer and length so that a zero byte does not cut the
        // comparison short.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.GetData()), static_cast<size_t>(out.GetLength())),
                  c.bytes);
        file->Close(ok);
    }
    // The loop closed the last file, so this read has nothing open: it returns -1 and leaves the
    // I/O error code.
    Cy_Buffer out;
    EXPECT_EQ(file->Read(0, u"", out), -1);
    EXPECT_EQ(LastError().first, 1101);
}

TEST_F(VirtualFileTest, LineReads)
{
    Python("import codecs,sys\nopen(sys.argv[1],'wb').write(codecs.BOM_UTF16_LE + 'a\\r\\nb\\u00e9'.encode('utf-16-le'))\n",
           "'" + allowed + "/u16.txt'");
    Write("crlf.txt", "a\r\nbcd");
    Write("short.txt", "xyz\r\ny");
    std::string big(5000, 'q');
    Write("long.txt", big + "\r\n" + "end");
    // For these files an empty delimiter breaks at CR LF, and "\n" gives the same lines, with the
    // CR gone from the end of "a". The empty string closing each row is the read past the end,
    // which still returns 0.
    struct Case {
        const char* name;
        const char16_t* delimiter;
        std::vector<std::string> lines;
    } cases[] = {
        {"crlf.txt", u"", {"a", "bcd", ""}},
        {"crlf.txt", u"\n", {"a", "bcd", ""}},
        {"u16.txt", u"", {"a", "b\xC3\xA9", ""}},
        // A last line shorter than the delimiter is not lost.
        {"short.txt", u"", {"xyz", "y", ""}},
        {"long.txt", u"", {big, "end", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(OpenFile(allowed + "/" + c.name, 1), 1);
        for (const std::string& expected : c.lines) {
            Cy_XString line;
            EXPECT_EQ(file->ReadLine(c.delimiter, u"", line), 0);
            EXPECT_EQ(line.ToUtf8String(), expected);
        }
        int ok = 0;
        file->Close(ok);
    }
    // With 0x200 set, lines cannot be read: the call fails with the I/O error, though a whole read
    // under the same flags works in the test above.
    ASSERT_EQ(OpenFile(allowed + "/crlf.txt", 0x201), 1);
    Cy_XString line;
    EXPECT_EQ(file->ReadLine(u"", u"", line), -1);
    EXPECT_EQ(LastError(), std::make_pair(1101, std::string("I/O Error")));
}

// The bytes of a UTF-16LE text, a mark first when asked.
std::string Utf16Le(std::u16string_view text, bool mark)
{
    // The mark has no zero byte, so a plain literal holds it whole.
    std::string bytes = mark ? "\xFF\xFE" : "";
    for (const char16_t unit : text) {
        // The low byte goes first whatever the machine's own byte order, so 'a' becomes 61 00 and
        // U+00E9 becomes E9 00.
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// Files whose carried tail can stand still: each must give its lines and
// then the empty text, never spin.
TEST_F(VirtualFileTest, LineReadsAlwaysEnd)
{
    // The explicit length keeps the zero bytes, at the first of which a C string would end.
    const std::string found(
        "\x69\x3a\x74\x69\x69\x00\x00\x00\x11\x02\xef\xbf\xbd\xef\x00\x78\x78\x78\x38\x69\x00\x00\x00\x11\x02\xef\xbf"
        "\xbd\xef",
        29);
    // One character but two bytes in UTF-8, so a delimiter of three of them is six bytes long.
    // Counts of characters and of bytes then differ.
    const std::string e = "\xC3\xA9";
    // One short of 65536, so the first two-byte character after it lies at offsets 65535 and
    // 65536, across the 64 KiB boundary.
    const std::string q(65535, 'q');
    // In the second row the file ends with four bytes that could begin the six-byte delimiter.
    // They are held back while more may come and must be handed out as text once the file ends. In
    // the odd-length row, seven of eight bytes remain, FF FE 78 00 0D 00 0A. The LF is only half
    // there, so no delimiter matches and the line is "x\r".
    struct Case {
        const char* what;
        std::string bytes;
        Cy_XString delimiter;
        // The charset of each read after the first; the first has none.
        const char16_t* charset;
        std::vector<std::string> lines;
    } cases[] = {
        // The delimiter's bytes outnumber its characters, and the file
        // ends with all but its last character.
        {"found by fuzzing", found, X(std::string("\x11\x02\xef\xbf\xbd\xef")), u"",
         {X(found).ToUtf8String()}},
        {"tail longer than the delimiter's characters", "x" + e + e, X(e + e + e), u"", {"x" + e + e}},
        {"the whole file is the tail", e + e, X(e + e + e), u"", {e + e}},
        // The mark switches to UTF-16 after the first read: the delimiter
        // doubles its bytes.
        {"mark switches the code page", Utf16Le(u"xyab", true), u"abc", u"", {"xyab"}},
        // An odd byte at the end of a UTF-16 file.
        {"odd length under UTF-16", Utf16Le(u"x\r\n", true).substr(0, 7), u"\r\n", u"", {"x\r"}},
        {"charset switches between reads", "a\n" + Utf16Le(u"b\nc", false), u"\n", u"utf-16", {"a", "b", "c"}},
        // The last line is empty: the delimiter held is not the line.
        {"empty last line", "a\r\n\r\n", u"", u"", {"a", ""}},
        {"partial delimiter across blocks", q + e + e + "z", X(e + e), u"", {q, "z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each write truncates the file, so nothing of a longer earlier case is left behind.
        Write("end.txt", c.bytes);
        ASSERT_EQ(OpenFile(allowed + "/end.txt", 1), 1);
        std::vector<std::string> lines;
        // One read more than there are lines. The count is fixed because an empty text is not
        // proof of the end: "a\r\n\r\n" gives "a", then an empty line, then the empty text of the
        // end.
        for (size_t i = 0; i <= c.lines.size(); ++i) {
            Cy_XString line;
            EXPECT_EQ(file->ReadLine(c.delimiter, i == 0 ? u"" : c.charset, line), 0);
            lines.push_back(line.ToUtf8String());
        }
        EXPECT_EQ(lines.back(), "");
        lines.pop_back();
        EXPECT_EQ(lines, c.lines);
        int ok = 0;
        file->Close(ok);
    }
}

// ScanLine works on bytes in memory alone, so this test needs no fixture and no files.
TEST(VirtualFileLineScan, KeepsLessThanADelimiterAndAUnit)
{
    using std::string_view_literals::operator""sv;
    struct Case {
        std::string_view carried;
        std::string_view needle;
        // The bytes in one code unit: 1, or 2 for UTF-16.
        size_t step;
        // True when no more bytes will follow, so a partial delimiter becomes text.
        bool atEnd;
        // In order: the bytes that belong to the line, the bytes to drop from the carry, and
        // whether the delimiter was met. "abc\r\ndef" gives 3, 5 and true, which leaves "def" for
        // the next line. "abc\r" gives 3 and 3, because the CR may still be half of a delimiter;
        // at the end of the file it gives 4 and 4.
        vfile::LineScan expected;
    } cases[] = {
        {"abc\r\ndef", "\r\n", 1, false, {3, 5, true}},
        {"abc\r", "\r\n", 1, false, {3, 3, false}},
        {"abc\r", "\r\n", 1, true, {4, 4, false}},
        // The whole carry may begin the delimiter: nothing is taken, and
        // the caller reads before it scans again.
        {"\r", "\r\n", 1, false, {0, 0, false}},
        // An empty needle matches nowhere; under UTF-16 the odd byte waits.
        {"abc", "", 1, false, {3, 3, false}},
        {"abc", "", 2, false, {2, 2, false}},
        {"abc", "", 2, true, {3, 3, false}},
        // Under UTF-16 a match must start a unit; odd-length needles too.
        {"a\n\0b"sv, "\n\0"sv, 2, false, {4, 4, false}},
        {"a\0\n"sv, "\n"sv, 2, false, {2, 3, true}},
        {"x\n"sv, "\n"sv, 2, false, {2, 2, false}},
        {"ab\n\0"sv, "\n\0\r"sv, 2, false, {2, 2, false}},
        {"ab\n"sv, "\n\0\r"sv, 2, false, {2, 2, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.carried) + "|" + std::string(c.needle) + "|" + std::to_string(c.step));
        const vfile::LineScan scan = vfile::ScanLine(c.carried, c.needle, c.step, c.atEnd);
        EXPECT_EQ(scan.taken, c.expected.taken);
        EXPECT_EQ(scan.consumed, c.expected.consumed);
        EXPECT_EQ(scan.found, c.expected.found);
        // Without a match, what stays behind is shorter than the needle plus one unit, however
        // long the line is. For "ab\n\0" and a three-byte needle, 2 bytes stay, below 3 + 2. So a
        // long line is handed on instead of piling up in the carry.
        if (!scan.found)
            EXPECT_LT(c.carried.size() - scan.consumed, c.needle.size() + c.step);
    }
}

TEST_F(VirtualFileTest, TextWritesCarryNoMark)
{
    // There is no w.txt yet, so these flags have to create it.
    ASSERT_EQ(OpenFile(allowed + "/w.txt", 0x2 | 0x4), 1);
    int ok = 0;
    const std::string text = "h\xC3\xA9llo";
    // The size counts bytes, six for these five characters.
    EXPECT_EQ(file->Write(Cy_Buffer(text.data(), static_cast<int32_t>(text.size())), u"", ok), 0);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(file->GetCodePage(), 65001);
    file->Close(ok);
    // The whole file is compared, so a mark at its start would show as three extra bytes.
    EXPECT_EQ(ReadBack("w.txt"), text);

    // A UTF-16LE file takes UTF-16LE after its mark.
    Python("import codecs,sys\nopen(sys.argv[1],'wb').write(codecs.BOM_UTF16_LE + 'a'.encode('utf-16-le'))\n",
           "'" + allowed + "/w16.txt'");
    ASSERT_EQ(OpenFile(allowed + "/w16.txt", 0x3), 1);
    // Moves to the end so that the write goes after the 'a' already stored. The UTF-8 bytes C3 A9
    // must be stored as E9 00.
    file->Seek(0, 2, ok);
    EXPECT_EQ(file->Write(Cy_Buffer("\xC3\xA9", 2), u"", ok), 0);
    EXPECT_EQ(file->GetCodePage(), 1200);
    file->Close(ok);
    // This codec drops one leading mark only. A second one, written before the new text, would
    // stay in the decoded string and fail the comparison.
    EXPECT_EQ(Python("import sys\nprint(repr(open(sys.argv[1],'rb').read().decode('utf-16')))\n",
                     "'" + allowed + "/w16.txt'"),
              "'a\xC3\xA9'\n");
    // The file is closed by now, so the write fails and must also reset `ok`.
    EXPECT_EQ(file->Write(Cy_Buffer("x", 1), u"", ok), -1);
    EXPECT_EQ(ok, 0);
}

TEST_F(VirtualFileTest, FolderOperations)
{
    int ok = -1;
    // With 0 only the last folder may be made, and its parents are missing here. With 1 the whole
    // chain is made, after which 0 is enough for a sibling, even with a slash at the end.
    EXPECT_EQ(file->CreateDirectory(X(allowed + "/a/b/c"), 0, ok), -1);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(file->CreateDirectory(X(allowed + "/a/b/c"), 1, ok), 0);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(file->CreateDirectory(X(allowed + "/a/b/d/"), 0, ok), 0);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(file->CreateDirectory(X(root + "/denied/n"), 1, ok), -1);

    int exists = -1;
    // A missing path is an answer, return 0 with `exists` 0; a path outside the allowed folder is
    // an error, return -1.
    EXPECT_EQ(file->IsExist(X(allowed + "/a/b/d"), exists), 0);
    EXPECT_EQ(exists, 1);
    EXPECT_EQ(file->IsExist(X(allowed + "/nothing"), exists), 0);
    EXPECT_EQ(exists, 0);
    EXPECT_EQ(file->IsExist(X(root + "/denied"), exists), -1);
    EXPECT_EQ(LastError().first, 1102);

    // Deleting a folder that is not there counts as success, unlike Remove on a missing file at
    // the end of this test.
    EXPECT_EQ(file->DeleteDirectory(X(allowed + "/missing"), 0, ok), 0);
    EXPECT_EQ(ok, 1);
    // A delete of everything removes a link inside as a link.
    Write("../denied/keep.txt", "k");
    ASSERT_EQ(symlink((root + "/denied").c_str(), (allowed + "/a/b/c/out").c_str()), 0);
    EXPECT_EQ(file->DeleteDirectory(X(allowed + "/a"), 1, ok), 0);
    EXPECT_EQ(ok, 1);
    // Had the delete followed the link, this file would be gone.
    EXPECT_EQ(access((root + "/denied/keep.txt").c_str(), F_OK), 0);
    EXPECT_NE(access((allowed + "/a").c_str(), F_OK), 0);

    // Renames never replace an existing name.
    ASSERT_EQ(mkdir((allowed + "/x").c_str(), 0755), 0);
    // Both folders are empty on purpose: plain POSIX rename replaces an empty target folder, so
    // the call alone would not keep `y`. The refusal returns 0 and shows in `ok`.
    ASSERT_EQ(mkdir((allowed + "/y").c_str(), 0755), 0);
    EXPECT_EQ(file->RenameDirectory(X(allowed + "/x"), u"y", ok), 0);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(file->RenameDirectory(X(allowed + "/x"), u"z", ok), 0);
    EXPECT_EQ(ok, 1);
    // The new name is taken beside the old folder, so one that climbs out of it is an error, not a
    // quiet refusal.
    EXPECT_EQ(file->RenameDirectory(X(allowed + "/z"), u"../denied/z", ok), -1);
    Write("gone.txt", "g");
    EXPECT_EQ(file->Remove(X(allowed + "/gone.txt"), ok), 0);
    EXPECT_EQ(file->Remove(X(allowed + "/gone.txt"), ok), -1);
    EXPECT_EQ(LastError().first, 1101);
}

TEST_F(VirtualFileTest, FileListText)
{
    ASSERT_EQ(mkdir((allowed + "/list").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((allowed + "/list/sub").c_str(), 0755), 0);
    // Sizes are listed in units of 1024 bytes, rounded up: 1 and 1024 bytes give 1.0, and 1025
    // bytes give 2.0.
    std::ofstream(allowed + "/list/one", std::ios::binary) << std::string(1, 'x');
    std::ofstream(allowed + "/list/k1024", std::ios::binary) << std::string(1024, 'x');
    std::ofstream(allowed + "/list/k1025", std::ios::binary) << std::string(1025, 'x');
    // The quote in the name must be escaped, or the list would not parse as JSON.
    std::ofstream(allowed + "/list/q\"n.txt", std::ios::binary) << "";
    // Option 1 lists folders only and option 0 lists both kinds. The first row compares the
    // entries in the order returned, while the third sorts them first. The last row can check the
    // order of the keys because Python keeps them as they stand in the text.
    struct Case {
        int options;
        const char16_t* pattern;
        const char* python;  // over the parsed list l
        const char* expected;
    } cases[] = {
        {2, u"k*", "[(e['filename'], e['size']) for e in l]", "[('k1024', 1.0), ('k1025', 2.0)]"},
        {1, u"*", "[(e['filename'], e['isdirectory']) for e in l]", "[('sub', True)]"},
        {0, u"*", "sorted(e['filename'] for e in l)", "['k1024', 'k1025', 'one', 'q\"n.txt', 'sub']"},
        {0, u"*", "list(l[0].keys())",
         "['accesstime', 'createtime', 'filename', 'groupid', 'modifytime', 'size', 'userid', 'isdirectory', "
         "'isreadonly']"},
    };
    for (const Case& c : cases) {
        Cy_XString out;
        EXPECT_EQ(file->GetFileList(X(allowed + "/list"), c.pattern, c.options, out), 0);
        const std::string text = out.ToUtf8String();
        // Stored outside the listed folder, so it never becomes an entry in a later case.
        const std::string path = root + "/list.json";
        std::ofstream(path, std::ios::binary) << text;
        EXPECT_EQ(Python(std::string("import json,sys\nl=json.load(open(sys.argv[1]))['fileattrlist']\nprint(") +
                             c.python + ")\n",
                         "'" + path + "'"),
                  std::string(c.expected) + "\n")
            << text;
    }
    Cy_XString out;
    file->GetFileList(X(allowed + "/list"), u"one", 0, out);
    // Parsing hides how a value was written, so the raw text is checked for the empty ids and the
    // six decimals. The search is split in two to step over the time values, which change from run
    // to run.
    EXPECT_NE(out.ToUtf8String().find("\"filename\":\"one\",\"groupid\":\"\",\"modifytime\":\""), std::string::npos);
    EXPECT_NE(out.ToUtf8String().find(",\"size\":1.000000,\"userid\":\"\",\"isdirectory\":false,\"isreadonly\":false}"),
              std::string::npos);
    // The list is checked too.
    Cy_XString denied;
    EXPECT_EQ(file->GetFileList(X(root + "/denied"), u"*", 0, denied), -1);
    EXPECT_EQ(LastError().first, 1102);
}

}  // namespace
}  // namespace lumrt
