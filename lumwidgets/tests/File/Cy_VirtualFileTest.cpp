// The virtual file as scripts use it: open modes, reading and writing text
// in code pages and bytes, lines, seeking, folder operations and listings,
// the user variables, and the access check's refusals.
#include "tests/File/VirtualFileFixture.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/text/Cy_Buffer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace cy_file_test {
namespace {

using File = Cy_VirtualFile;

// Drives the virtual file through its script calls and compares the returned values, and the files
// and folders left on disk, with what each case expects. Tables give the starting bytes, the
// arguments and the outcome; a fresh file object is opened for each row that reads or writes. A
// call with too few arguments shows as an error code, while one that ran but could not do its work
// shows as false, -1 or an empty value. Texts are built with their length, so a zero byte inside
// does not end them.
Cy_Variant Text(const std::string& text)
{
    return Cy_Variant(Cy_XString(text.data(), int(text.size())));
}

class VirtualFile : public VirtualFileFixture {
protected:
    // Opens docs/<name> with an option; the result as text.
    std::string Open(Cy_VirtualFile& file, const std::string& name, int32_t option)
    {
        return Run(file, "open", {Text(name), Cy_Variant(option)});
    }
};

// Each row writes "XY" and closes, whatever open answered, so the last column shows both whether
// the file could be written and whether a refused open left it alone.
TEST_F(VirtualFile, OpenModesAndTheirResults)
{
    struct Row {
        const char* before;  // null: no file
        int32_t option;
        const char* opened;
        const char* after;   // the file after writing "XY" (null: missing)
    };
    // Write alone empties an existing file, so "abc" becomes "XY"; append, with or without write,
    // gives "abcXY". Create alone makes a new file that stays empty after the write, and refuses a
    // file that exists. Text and binary together are refused.
    const Row rows[] = {
        {"abc", 0, "true", "abc"},  // option 0 reads; the write fails
        {nullptr, File::kOpenRead, "false", nullptr},
        {"abc", File::kOpenWrite, "true", "XY"},
        {nullptr, File::kOpenWrite, "true", "XY"},
        {"abc", File::kOpenWrite | File::kOpenAppend, "true", "abcXY"},
        {"abc", File::kOpenAppend, "true", "abcXY"},
        {"abc", File::kOpenCreate, "false", "abc"},
        {nullptr, File::kOpenCreate, "true", ""},
        {"abc", File::kOpenText | File::kOpenBinary, "false", "abc"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.option);
        // The file of the row before must be gone, or the rows that start with no file would open
        // an existing one.
        std::filesystem::remove(At("docs/f.txt"));
        if (row.before)
            WriteBytes("docs/f.txt", row.before);
        Cy_ObjectPtrT<Cy_VirtualFile> file = NewFile();
        EXPECT_EQ(Open(*file, "f.txt", row.option), row.opened);
        (void)Run(*file, "write", {Text("XY")});
        (void)Run(*file, "close", {});
        EXPECT_EQ(Exists("docs/f.txt"), row.after != nullptr);
        if (row.after) {
            EXPECT_EQ(ReadBytes("docs/f.txt"), row.after);
        }
    }
}

TEST_F(VirtualFile, OpenArgumentsAndNames)
{
    Cy_ObjectPtrT<Cy_VirtualFile> file = NewFile();
    Cy_Variant result;
    // Too few arguments fail the call with a code; a name that cannot be opened is an ordinary
    // false from a call that ran.
    EXPECT_EQ(Call(*file, "open", {}, result), CY_E_MORE_ARGUMENTS);
    // Built without a name, opened with only an option.
    EXPECT_EQ(Run(*file, "open", {Cy_Variant(int32_t(1))}), "false");
    EXPECT_EQ(Open(*file, "http://x", File::kOpenWrite), "false");
    EXPECT_EQ(Open(*file, "ftp://x/y", File::kOpenWrite), "false");

    std::filesystem::create_directories(At("docs/sub"));
    // The script's backslash separates folders, so the file must turn up as docs/sub/a.txt and not
    // under a name that contains the backslash.
    EXPECT_EQ(Open(*file, "sub\\a.txt", File::kOpenWrite), "true");
    EXPECT_EQ(Run(*file, "close", {}), "true");
    EXPECT_TRUE(Exists("docs/sub/a.txt"));
    // The placeholder stands for the documents folder including its separator: "%MYDOCUMENT%b.txt"
    // opens docs/b.txt.
    EXPECT_EQ(Open(*file, "%MYDOCUMENT%b.txt", File::kOpenWrite), "true");
    EXPECT_TRUE(Exists("docs/b.txt"));
    // fullpath is the engine's form of the open path; path and filename cut it.
    Cy_Variant full, path, name;
    EXPECT_EQ(file->GetProperty(Cy_XString("fullpath"), full), 0);
    EXPECT_EQ(file->GetProperty(Cy_XString("filename"), name), 0);
    EXPECT_EQ(file->GetProperty(Cy_XString("path"), path), 0);
    EXPECT_STREQ(name.ToString().GetString(), "b.txt");
    // This holds just when path ends with its separator, so that path and filename join without
    // one being added.
    EXPECT_EQ(std::string(full.ToString().GetString()), std::string(path.ToString().GetString()) + "b.txt");
    EXPECT_EQ(Run(*file, "close", {}), "true");
    EXPECT_EQ(Run(*file, "close", {}), "false");
}

TEST_F(VirtualFile, ReadsTextInItsCodePage)
{
    struct Row {
        const char* name;
        std::string bytes;
        // An empty value stands for a read called with no arguments.
        std::vector<Cy_Variant> reads;  // each read's arguments, in turn
        std::vector<std::string> texts;
    };
    // A byte order mark is skipped, and the UTF-16 one also decides how the rest is decoded. In
    // the odd byte row the five bytes are the mark, one unit for "a" and half a unit, which is
    // dropped. That literal is split after \xFE because a following "a" would be taken as another
    // hex digit.
    const std::vector<Row> rows = {
        {"utf-8 mark skipped", "\xEF\xBB\xBFh\xC3\xA9llo", {Cy_Variant()}, {"h\xC3\xA9llo"}},
        {"utf-16 mark", std::string("\xFF\xFEh\0i\0", 6), {Cy_Variant()}, {"hi"}},
        {"utf-16 odd byte dropped", std::string("\xFF\xFE" "a\0b", 5), {Cy_Variant()}, {"a"}},
        {"lengths in bytes", "hello world",
         {Cy_Variant(int32_t(5)), Cy_Variant(), Cy_Variant()}, {"hello", " world", ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteBytes("docs/r.txt", row.bytes);
        Cy_ObjectPtrT<Cy_VirtualFile> file = NewFile();
        ASSERT_EQ(Open(*file, "r.txt", File::kOpenRead), "true");
        for (size_t i = 0; i < row.reads.size(); ++i) {
            Cy_Variant result;
            if (row.reads[i].IsEmpty())
                EXPECT_EQ(Call(*file, "read", {}, result), 0);
            else
                EXPECT_EQ(Call(*file, "read", {row.reads[i]}, result), 0);
            // At the end of the file read still gives a string, an empty one; the empty value
            // checked further down marks a file that is not open.
            EXPECT_EQ(result.GetTag(), CY_VT_STRING);
            EXPECT_EQ(std::string(result.ToString().GetString() ? result.ToString().GetString() : ""), row.texts[i]);
        }
    }
    // A charset names the code page; without a file open read gives the
    // empty value.
    WriteBytes("docs/k.txt", "\xC7\xD1");
    Cy_ObjectPtrT<Cy_VirtualFile> file = NewFile();
    ASSERT_EQ(Open(*file, "k.txt", File::kOpenRead), "true");
    // Here -1 reads the whole content. The bytes C7 D1 are one Korean character in EUC-KR and come
    // back in UTF-8 as ED 95 9C; the file then reports 949 as its code page.
    EXPECT_EQ(Run(*file, "read", {Cy_Variant(int32_t(-1)), Text("euc-kr")}), "\xED\x95\x9C");
    EXPECT_EQ(file->GetCodePage(), 949);
    (void)Run(*file, "close", {});
    Cy_Variant empty;
    EXPECT_EQ(Call(*file, "read", {}, empty), 0);
    EXPECT_EQ(empty.GetTag(), CY_VT_EMPTY);
}

TEST_F(VirtualFile, ReadsLinesByTheirDelimiter)
{
    struct Row {
        const char* name;
        std::string bytes;
        const char* delimiter;  // null: the default
        std::vector<std::string> lines;
    };
    const std::string longLine(5000, 'x');
    // One byte short of a block of 4096: the CR is the last byte of the first block and the LF the
    // first of the next, so the delimiter is found just by looking across the two.
    const std::string edge(4095, 'y');
    // Must outlive the rows, because one of them keeps a bare pointer to its text.
    const std::string longDelimiter(5000, 'd');
    // After the last line the next call gives empty text, the same as for an empty line, so the
    // text alone cannot tell the two apart. With LF as the delimiter, a CR in front of it is
    // dropped from the line as well. In the last row the file has 4096 + 1 bytes and the delimiter
    // 5000, so no match is possible and the whole content is one line.
    const std::vector<Row> rows = {
        {"CR LF", "a\r\nb", nullptr, {"a", "b", ""}},
        {"LF takes the CR", "a\r\nb", "\n", {"a", "b", ""}},
        {"empty line", "a\r\n\r\nxyz", nullptr, {"a", "", "xyz", ""}},
        {"a line over a block", longLine + "\r\nz", nullptr, {longLine, "z", ""}},
        {"a delimiter across blocks", edge + "\r\nz", nullptr, {edge, "z", ""}},
        {"utf-16", std::string("\xFF\xFE" "a\0\r\0\n\0b\0", 10), nullptr, {"a", "b", ""}},
        {"utf-8 mark", "\xEF\xBB\xBFone;two", ";", {"one", "two", ""}},
        // The buffer is a block and all of it may begin the delimiter.
        {"a delimiter longer than a block", std::string(4096, 'd') + "x", longDelimiter.c_str(),
         {std::string(4096, 'd') + "x", ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteBytes("docs/l.txt", row.bytes);
        Cy_ObjectPtrT<Cy_VirtualFile> file = NewFile();
        ASSERT_EQ(Open(*file, "l.txt", File::kOpenRead), "true");
        for (const std::string& line : row.lines) {
            const std::string got =
                row.delimiter ? Run(*file, "readLine", {Text(row.delimiter)}) : Run(*file, "readLine", {});
            EXPECT_EQ(got, line);
        }
    }
    // Binary mode and a closed file give the empty value.
    Cy_ObjectPtrT<Cy_VirtualFile> file = NewFile();
    Cy_Variant result;
    EXPECT_EQ(Call(*file, "readLine", {}, result), 0);
    EXPECT_EQ(result.GetTag(), CY_VT_EMPTY);
    // Opens the file that the last row of the table left behind.
    ASSERT_EQ(Open(*file, "l.txt", File::kOpenRead | File::kOpenBinary), "true");
    EXPECT_EQ(Call(*file, "readLine", {}, result), 0);
    EXPECT_EQ(result.GetTag(), CY_VT_EMPTY);
}

TEST_F(VirtualFile, WritesTextWithoutAMarkAndBytesAsTheyAre)
{
    struct Row {
        const char* name;
        std::string before;  // empty: a new file
        int32_t option;
        std::vector<Cy_Variant> args;
        std::string after;
    };
    // The block starts with a zero byte, so its length is given; read as a C string it would be
    // empty.
    Cy_Buffer block(reinterpret_cast<const unsigned char*>("\x00\x01\xFF"), 3);
    // With read and write together the content stays and writing begins after the mark, so "Z"
    // replaces just the "a" of "abc". A UTF-16 mark makes the text go out in two-byte units. In
    // text mode the second argument is a charset; in binary mode it is more data, so "ab" and "cd"
    // give "abcd". The first row holds where the locale's code page is UTF-8.
    const std::vector<Row> rows = {
        {"locale code page", "", File::kOpenWrite, {Text("\xED\x95\x9C")}, "\xED\x95\x9C"},
        {"utf-8 charset", "", File::kOpenWrite, {Text("a\xC3\xA9"), Text("utf-8")}, "a\xC3\xA9"},
        {"euc-kr charset", "", File::kOpenWrite, {Text("\xED\x95\x9C"), Text("euc-kr")}, "\xC7\xD1"},
        {"after the mark", "\xEF\xBB\xBF" "abc", File::kOpenRead | File::kOpenWrite, {Text("Z")},
         "\xEF\xBB\xBF" "Zbc"},
        {"utf-16 file", std::string("\xFF\xFE" "a\0", 4), File::kOpenRead | File::kOpenWrite, {Text("b")},
         std::string("\xFF\xFE" "b\0", 4)},
        {"two texts as bytes", "", File::kOpenWrite | File::kOpenBinary, {Text("ab"), Text("cd")}, "abcd"},
        {"a byte block", "", File::kOpenWrite | File::kOpenBinary, {Cy_Variant(block)},
         std::string("\x00\x01\xFF", 3)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(At("docs/w.txt"));
        if (!row.before.empty())
            WriteBytes("docs/w.txt", row.before);
        Cy_ObjectPtrT<Cy_VirtualFile> file = NewFile();
        ASSERT_EQ(Open(*file, "w.txt", row.option), "true");
        Cy_Variant result;
        std::vector<Cy_Variant> args = row.args;
        // The zero code says that the call ran; whether the text was written is told by the
        // boolean in result.
        EXPECT_EQ(file->CallMethod(Cy_XString("write"), args.data(), int(args.size()), result), 0);
        EXPECT_EQ(result.ToBoolean(), 1);
        (void)Run(*file, "close", {});
        EXPECT_EQ(ReadBytes("docs/w.txt"), row.after);
    }
    Cy_ObjectPtrT<Cy_VirtualFile> closed = NewFile();
    EXPECT_EQ(Run(*closed, "write", {Text("x")}), "false");
}

TEST_F(VirtualFile, ReadsBytesInBinaryMode)
{
    WriteBytes("docs/b.bin", std::string("\x00\x01\x02\x03", 4));
    Cy_ObjectPtrT<Cy_VirtualFile> file = NewFile();
    ASSERT_EQ(Open(*file, "b.bin", File::kOpenRead | File::kOpenBinary), "true");
    Cy_Variant result;
    EXPECT_EQ(Call(*file, "read", {}, result), 0);
    // Binary mode gives a blob instead of a string. Its first byte is zero, so the content is
    // compared by length below.
    ASSERT_EQ(result.GetTag(), CY_VT_BLOB);
    const Cy_Buffer bytes = result.GetBlobRaw();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.GetData()), size_t(bytes.GetLength())),
              std::string("\x00\x01\x02\x03", 4));
}

TEST_F(VirtualFile, SeeksAndTellsTheSize)
{
    WriteBytes("docs/s.txt", "a\r\nb\r\nc");
    Cy_ObjectPtrT<Cy_VirtualFile> file = NewFile();
    // On a closed file both calls give -1. A seek that fails on an open file gives false instead,
    // as the last line of this test shows for a target before the start.
    EXPECT_EQ(Run(*file, "seek", {Cy_Variant(int32_t(0))}), "-1");
    EXPECT_EQ(Run(*file, "getFileSize", {}), "-1");
    ASSERT_EQ(Open(*file, "s.txt", File::kOpenRead), "true");
    EXPECT_EQ(Run(*file, "readLine", {}), "a");
    // A successful seek drops the lines held ahead.
    EXPECT_EQ(Run(*file, "seek", {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(0))}), "true");
    EXPECT_EQ(Run(*file, "readLine", {}), "a");
    // With 2 as the second argument the offset counts from the end, with 0 from the start. The
    // size is 1 + 2 + 1 + 2 + 1 = 7 bytes, delimiters included.
    EXPECT_EQ(Run(*file, "seek", {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(2))}), "true");
    EXPECT_EQ(Run(*file, "getFileSize", {}), "7");
    EXPECT_EQ(Run(*file, "readLine", {}), "");
    EXPECT_EQ(Run(*file, "seek", {Cy_Variant(int32_t(-100)), Cy_Variant(int32_t(0))}), "false");
}

TEST_F(VirtualFile, CreatesDeletesAndRenamesFolders)
{
    Cy_VirtualFile::Cy_VirtualFileClassObject& files = Class();
    Cy_Variant result;
    EXPECT_EQ(Call(files, "createDirectory", {}, result), CY_E_MORE_ARGUMENTS);
    // Without the second argument a missing parent is not made, and the failure leaves no part of
    // the path behind. Once a\b exists, a\b\d needs a single new level and succeeds without the
    // flag.
    EXPECT_EQ(Run(files, "createDirectory", {Text("a\\b\\c")}), "false");
    EXPECT_FALSE(Exists("docs/a"));
    EXPECT_EQ(Run(files, "createDirectory", {Text("a\\b\\c"), Cy_Variant(true)}), "true");
    EXPECT_TRUE(std::filesystem::is_directory(At("docs/a/b/c")));
    EXPECT_EQ(Run(files, "createDirectory", {Text("a\\b\\d")}), "true");

    // Without the flag the files go and the subfolders stay.
    WriteBytes("docs/a/file.txt", "x");
    // False does not mean that nothing changed: the file is already gone, and the folder stays
    // because b is still in it.
    EXPECT_EQ(Run(files, "deleteDirectory", {Text("a")}), "false");
    EXPECT_FALSE(Exists("docs/a/file.txt"));
    EXPECT_TRUE(Exists("docs/a/b/c"));
    // Deleting a folder that is not there counts as done; renaming a missing one, at the end of
    // this test, does not.
    EXPECT_EQ(Run(files, "deleteDirectory", {Text("missing")}), "true");
    EXPECT_EQ(Run(files, "deleteDirectory", {Text("a"), Cy_Variant(true)}), "true");
    EXPECT_FALSE(Exists("docs/a"));
    // The documents folder itself is never removed.
    EXPECT_EQ(Run(files, "deleteDirectory", {Text(At("docs")), Cy_Variant(true)}), "false");
    EXPECT_TRUE(Exists("docs"));

    std::filesystem::create_directories(At("docs/old"));
    EXPECT_EQ(Call(files, "renameDirectory", {Text("old")}, result), CY_E_MORE_ARGUMENTS);
    EXPECT_EQ(Run(files, "renameDirectory", {Text("old"), Text("new")}), "true");
    EXPECT_TRUE(Exists("docs/new"));
    // The class form takes a name, not a path.
    EXPECT_EQ(Run(files, "renameDirectory", {Text("new"), Text("..\\..\\out\\new")}), "false");
    EXPECT_TRUE(Exists("docs/new"));
    Cy_ObjectPtrT<Cy_VirtualFile> file = NewFile();
    std::filesystem::create_directories(At("docs/sub"));
    // Called on a file object, the second argument is a path relative to the documents folder, so
    // the call can move a folder into another one. The new parent, sub, is made beforehand.
    EXPECT_EQ(Run(*file, "renameDirectory", {Text("new"), Text("sub\\moved")}), "true");
    EXPECT_TRUE(Exists("docs/sub/moved"));
    EXPECT_EQ(Run(*file, "renameDirectory", {Text("missing"), Text("other")}), "false");
}

TEST_F(VirtualFile, ListsAFolderByPattern)
{
    for (const char* name : {"a.txt", "B.TXT", "c.log"})
        WriteBytes(std::string("docs/list/") + name, "1");
    std::filesystem::create_directories(At("docs/list/dtxt"));
    struct Row {
        const char* pattern;
        int32_t option;
        std::vector<std::string> names;
    };
    // The pattern is a piece of the name, not a wildcard: "txt" finds a.txt and dtxt, and B.TXT
    // just with the caseless flag. A lone "*" means all entries, but "*x" and the empty pattern
    // match nothing here. The names are expected in byte order, where capitals precede small
    // letters, so B.TXT stands before a.txt.
    const Row rows[] = {
        {"txt", File::kFindFileOnly, {"a.txt"}},
        {"txt", File::kFindFileOnly | File::kFindCaseless, {"B.TXT", "a.txt"}},
        {"txt", File::kFindAll, {"a.txt", "dtxt"}},
        {"txt", File::kFindDirectoryOnly, {"dtxt"}},
        {"*", 0, {"B.TXT", "a.txt", "c.log", "dtxt"}},
        {"*x", File::kFindAll, {}},
        {"", File::kFindAll, {}},
    };
    Cy_VirtualFile::Cy_VirtualFileClassObject& files = Class();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pattern);
        Cy_Variant result;
        // The leading backslash means the documents folder, not the root of the disk.
        ASSERT_EQ(Call(files, "getFileList", {Text("\\list\\"), Text(row.pattern), Cy_Variant(row.option)}, result),
                  0);
        Cy_Object* object = result.ToObject();
        ASSERT_NE(object, nullptr);
        // The type is confirmed first because the static_cast below checks nothing by itself.
        ASSERT_TRUE(object->IsInstanceOf(Cy_FileAttributeArrayObject::_TypeCode()));
        const auto* list = static_cast<Cy_FileAttributeArrayObject*>(object);
        std::vector<std::string> names;
        for (int i = 0; i < list->GetCount(); ++i)
            names.push_back(list->GetRecordAt(i)->GetFileName().GetString());
        EXPECT_EQ(names, row.names);
    }
    Cy_Variant result;
    EXPECT_EQ(Call(files, "getFileList", {Text("\\list")}, result), CY_E_MORE_ARGUMENTS);
    // A folder that does not exist gives an empty array and a zero code, so the count alone does
    // not tell it from an empty folder.
    ASSERT_EQ(Call(files, "getFileList", {Text("nowhere"), Text("*")}, result), 0);
    EXPECT_EQ(static_cast<Cy_FileAttributeArrayObject*>(result.ToObject())->GetCount(), 0);
}

TEST_F(VirtualFile, TellsAndRemovesFiles)
{
    Cy_VirtualFile::Cy_VirtualFileClassObject& files = Class();
    WriteBytes("docs/gone.txt", "x");
    EXPECT_EQ(Run(files, "isExist", {Text("gone.txt")}), "true");
    EXPECT_EQ(Run(files, "remove", {Text("gone.txt")}), "true");
    EXPECT_EQ(Run(files, "isExist", {Text("gone.txt")}), "false");
    EXPECT_EQ(Run(files, "remove", {Text("gone.txt")}), "false");
    Cy_Variant result;
    EXPECT_EQ(Call(files, "isExist", {}, result), CY_E_MORE_ARGUMENTS);
    EXPECT_EQ(Call(files, "remove", {}, result), CY_E_MORE_ARGUMENTS);

    // A virtual file is removed only while open: it is closed first.
    WriteBytes("docs/open.txt", "x");
    Cy_ObjectPtrT<Cy_VirtualFile> file = NewFile();
    // remove also takes a file object in place of a name. The same object is passed twice:
    // unopened it is refused, opened it is closed and its file deleted.
    Cy_Variant object;
    object.SetObject(file.Get(), 0);
    EXPECT_EQ(Run(files, "remove", {object}), "false");
    ASSERT_EQ(Open(*file, "open.txt", File::kOpenRead), "true");
    EXPECT_EQ(Run(files, "remove", {object}), "true");
    EXPECT_FALSE(file->IsOpen());
    EXPECT_FALSE(Exists("docs/open.txt"));
}

TEST_F(VirtualFile, KeepsUserVariables)
{
    Cy_ObjectPtrT<Cy_VirtualFile> file = NewFile();
    // The last argument holds flags: 1 hides the variable from enumeration, and the combination 2
    // | 0x100 keeps it from being deleted.
    EXPECT_EQ(file->AddVariable(Cy_XString("shown"), Cy_Variant(int32_t(1)), 0), 0);
    EXPECT_EQ(file->AddVariable(Cy_XString("hidden"), Cy_Variant(int32_t(2)), 1), 0);
    EXPECT_EQ(file->AddVariable(Cy_XString("fixed"), Cy_Variant(int32_t(3)), 2 | 0x100), 0);
    // Adding a name again replaces its value, so 1 becomes 4, and the variable keeps its place
    // ahead of "fixed" in the enumeration below.
    EXPECT_EQ(file->AddVariable(Cy_XString("shown"), Cy_Variant(int32_t(4))), 0);
    Cy_Variant value;
    EXPECT_EQ(file->GetVariable(Cy_XString("shown"), value, 0), 0);
    EXPECT_EQ(value.ToInt32(), 4);
    EXPECT_EQ(file->SetVariable(Cy_XString("hidden"), Cy_Variant(int32_t(5))), 0);
    // With 1 as the last argument the result is a reference and must be dereferenced to reach the
    // 5; with 0, as for "shown", the value is read directly.
    EXPECT_EQ(file->GetVariable(Cy_XString("hidden"), value, 1), 0);
    EXPECT_EQ(value.GetTag(), CY_VT_BYREF);
    EXPECT_EQ(value.Deref().ToInt32(), 5);
    // The codes differ by cause: -5 for a name that does not exist, -1 for one that may not be
    // deleted.
    EXPECT_EQ(file->DelVariable(Cy_XString("none")), -5);
    EXPECT_EQ(file->DelVariable(Cy_XString("fixed")), -1);

    // Properties first, then the variables that are not hidden.
    std::vector<std::string> names;
    Cy_XString name;
    // The walk starts at -1 and feeds each returned position into the next call until a negative
    // one comes back.
    for (int at = file->GetNextEnumerable(-1, name, 1); at >= 0; at = file->GetNextEnumerable(at, name, 1))
        names.push_back(name.GetString());
    ASSERT_GE(names.size(), 2u);
    // Counted from the end, so the check does not depend on how many properties come before the
    // variables.
    EXPECT_EQ(names[names.size() - 2], "shown");
    EXPECT_EQ(names.back(), "fixed");
    EXPECT_EQ(std::count(names.begin(), names.end(), "hidden"), 0);

    EXPECT_EQ(file->DelVariable(Cy_XString("shown")), 0);
    EXPECT_EQ(file->GetVariable(Cy_XString("shown"), value, 0), CY_NO_VARIABLE);
    // The event properties make their event objects on first read.
    Cy_Variant event;
    EXPECT_EQ(file->GetProperty(Cy_XString("onsuccess"), event), 0);
    ASSERT_NE(event.ToObject(), nullptr);
    EXPECT_STREQ(event.ToObject()->GetName(), "onsuccess");
}

}  // namespace
}  // namespace cy_file_test
