// getFileList: the folder a path text names, the kinds and patterns an
// option asks for, the byte-wise order (checked against the system
// Python's sorted(os.listdir) and re), links taken for what they are, the
// bound on the entries read and on a pattern's backtracking.
#include "tests/File/AsyncVFileFixture.h"
#include "tests/Support/ChildProgram.h"

#include "lumdevice/File/Cy_AsyncFileList.h"

#include "lumbase/io/Cy_Path.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

namespace file_test {
namespace {

std::string Names(const Cy_Object* list)
{
    const auto* array = dynamic_cast<const Cy_FileAttributeArrayObject*>(list);
    if (!array)
        return "(no list)";
    std::string names;
    for (int i = 0; i < array->GetCount(); ++i)
        names += device_test::Text(array->GetRecordAt(i)->GetFileName()) + "\n";
    return names;
}

std::string OracleNames(const std::string& folder, const std::string& expression, int32_t option)
{
    const device_test::ChildResult run = device_test::RunChild(
        {"/usr/bin/python3", std::string(LUMDEVICE_ORACLES) + "/file_list_oracle.py", folder, expression,
         std::to_string(option)},
        "", device_test::OracleEnvironment());
    EXPECT_EQ(run.status, 0) << run.output;
    return run.output;
}

class AsyncFileList : public AsyncVFileTest {
protected:
    // The documents folder's entries: names that sort differently by
    // bytes, by case and by number, files and folders.
    void Fill()
    {
        for (const char* name : {"b.txt", "A.TXT", "a.txt", "c.log", "_x", "10", "9", "Z", "\xc3\xa9t\xc3\xa9.txt"})
            WriteFile(docs() + "/" + name, name);
        for (const char* name : {"sub", "Sub2", "a.dir"})
            std::filesystem::create_directories(docs() + "/" + name);
        WriteFile(docs() + "/sub/inner.txt", "i");
        WriteFile(docs() + "/sub/Inner.TXT", "I");
    }

    // Lists through the object and answers the names of the event's list.
    std::string List(std::vector<Cy_Variant> args)
    {
        log.events.clear();
        EXPECT_EQ(Invoke(*file, "getFileList", args), 0);
        EXPECT_TRUE(Settle(*file));
        if (log.Names() != "onsuccess") {
            ADD_FAILURE() << "fired " << log.Names();
            return "";
        }
        const Cy_AsyncVFileEventInfo* info = SuccessAt(log, 0);
        EXPECT_EQ(info->reason, 8);
        EXPECT_EQ(Read(*info, "eventid"), "getFileList");
        return Names(info->fileattributelist.Get());
    }
};

TEST_F(AsyncFileList, KindsPatternsAndOrderFollowTheOracle)
{
    if (!Start())
        return;
    Watch(*file, log);
    Fill();
    struct Case {
        const char* path;
        const char* expression;
        int32_t option;  // -1: no third argument
        std::string folder;
    };
    const std::string sub = docs() + "/sub";
    const Case cases[] = {
        {"", "*", 0, docs()},             // relative: the documents folder; 0 lists both kinds
        {".", "*", 16, docs()},           // 16 alone: both kinds as well
        {"", "*", -1, docs()},            // no option: both
        {"", "*", 2, docs()},             // files only
        {"", "*", 1, docs()},             // folders only
        {"", "^a\\.", 0, docs()},         // case counts...
        {"", "^a\\.", 0x12, docs()},      // ...only without 0x10
        {"", "TXT$", 0x10, docs()},
        {"", "", 2, docs()},              // an empty expression lists all
        {"sub/", "*", 0, sub},            // the final "/" is dropped
        {"\\sub", "*", 0, sub},           // a leading backslash counts from the documents folder
        {sub.c_str(), "inner", 0x12, sub},
        {"missing", "*", 0, ""},          // a folder that is not there lists nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.expression + " " + std::to_string(c.option));
        std::vector<Cy_Variant> args = {TextValue(c.path), TextValue(c.expression)};
        if (c.option >= 0)
            args.emplace_back(c.option);
        const std::string want = c.folder.empty() ? "" : OracleNames(c.folder, c.expression, c.option < 0 ? 3 : c.option);
        EXPECT_EQ(List(args), want);
    }
    // A spot check of the order itself: bytes, so capitals first and the
    // two-byte letter last.
    EXPECT_EQ(List({TextValue(""), TextValue("*"), Cy_Variant(int32_t(2))}),
              "10\n9\nA.TXT\nZ\n_x\na.txt\nb.txt\nc.log\n\xc3\xa9t\xc3\xa9.txt\n");
}

TEST_F(AsyncFileList, TheListCarriesEachEntrysAttributes)
{
    if (!Start())
        return;
    Watch(*file, log);
    WriteFile(docs() + "/big.bin", std::string(3000, 'x'));
    std::filesystem::create_directories(docs() + "/dir");
    ASSERT_EQ(List({TextValue(""), TextValue("*")}), "big.bin\ndir\n");
    const auto* list = dynamic_cast<const Cy_FileAttributeArrayObject*>(SuccessAt(log, 0)->fileattributelist.Get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetRecordAt(0)->GetSizeKb(), 3.0);
    EXPECT_EQ(list->GetRecordAt(0)->GetFlags() & Cy_FileAttribute::kDirectory, 0);
    EXPECT_NE(list->GetRecordAt(1)->GetFlags() & Cy_FileAttribute::kDirectory, 0);
}

TEST_F(AsyncFileList, ALinkIsListedForWhatItIsNotWhereItLeads)
{
    if (!Start())
        return;
    Watch(*file, log);
    WriteFile(outside() + "/far/deep.txt", "far");
    std::filesystem::create_directory_symlink(outside() + "/far", docs() + "/link");
    std::filesystem::create_directories(docs() + "/real");
    // No folder but the real one; the link is an entry of its own.
    EXPECT_EQ(List({TextValue(""), TextValue("*"), Cy_Variant(int32_t(1))}), "real\n");
    EXPECT_EQ(List({TextValue(""), TextValue("*"), Cy_Variant(int32_t(2))}), "link\n");
    EXPECT_EQ(List({TextValue(""), TextValue("*"), Cy_Variant(int32_t(2))}),
              OracleNames(docs(), "*", 2));
    const auto* list = dynamic_cast<const Cy_FileAttributeArrayObject*>(SuccessAt(log, 0)->fileattributelist.Get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetRecordAt(0)->GetFlags() & Cy_FileAttribute::kDirectory, 0);
}

TEST_F(AsyncFileList, ARootedPathStandsForItselfAndIsChecked)
{
    if (!Start({"f"}, "function answer(path) { return true; }"))
        return;
    Watch(*file, log);
    UseScriptedUser();
    WriteFile(outside() + "/o.txt", "o");
    // "/" followed by a name is below the file-system root; the user is
    // asked about the folder where it really is.
    EXPECT_EQ(List({TextValue((outside() + "/").c_str()), TextValue("*")}), "o.txt\n");
    ASSERT_EQ(user.asked.size(), 1u);
    const Cy_XString real(std::filesystem::canonical(outside()).c_str());
    EXPECT_EQ(user.asked[0], device_test::Text(Cy_Path::NormalizePath(real.GetString())) + "\\");
}

TEST(AsyncFileListFolder, PathTextsBecomeTheFolderListed)
{
    const Cy_XString base("/home/u/Documents/");
    struct Case {
        const char* text;
        const char* folder;
    };
    const Case cases[] = {
        {"", "C:\\home\\u\\Documents"},
        {"a", "C:\\home\\u\\Documents\\a"},
        {"a/b/", "C:\\home\\u\\Documents\\a\\b"},
        {"a\\..\\..\\x", "C:\\home\\u\\x"},
        {"\\", "C:\\home\\u\\Documents"},
        {"\\sub", "C:\\home\\u\\Documents\\sub"},
        {"/etc", "C:\\etc"},
        {"/", "C:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(device_test::Text(cy_async_file::ListedFolder(Cy_XString(c.text), base)), c.folder);
    }
}

class AsyncFileListBuild : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/lumasyncfilelist.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    void Make(const std::string& name) const { std::ofstream(folder + "/" + name) << "x"; }

    std::string folder;
};

TEST_F(AsyncFileListBuild, AtMostTheCapOfEntriesIsRead)
{
    for (int i = 0; i < 5; ++i)
        Make("f" + std::to_string(i));
    struct Case {
        size_t cap;
        int listed;
    };
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{4, 4}, Case{5, 5}, Case{6, 5}}) {
        SCOPED_TRACE(c.cap);
        auto list = cy_async_file::BuildFileList(Cy_XString(folder.c_str()), Cy_XString("*"), 0, c.cap);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->GetCount(), c.listed);
    }
    // Entries that are read but not taken count too.
    auto list = cy_async_file::BuildFileList(Cy_XString(folder.c_str()), Cy_XString("*"), 1, 3);
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(cy_async_file::kMaxListedEntries, 100000u);
}

TEST_F(AsyncFileListBuild, APathologicalPatternEndsAsNoMatch)
{
    Make(std::string(40, 'a') + "!");
    Make("plain");
    const auto started = std::chrono::steady_clock::now();
    auto list = cy_async_file::BuildFileList(Cy_XString(folder.c_str()), Cy_XString("^(a+)+$"), 0);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetCount(), 0);
    // Unbounded, this backtracks 2^40 times; bounded it gives up at once.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    // A pattern that does not compile lists nothing.
    EXPECT_EQ(cy_async_file::BuildFileList(Cy_XString(folder.c_str()), Cy_XString("(unclosed"), 0)->GetCount(), 0);
    EXPECT_EQ(cy_async_file::BuildFileList(Cy_XString(folder.c_str()), Cy_XString("^pl"), 0)->GetCount(), 1);
}

}  // namespace
}  // namespace file_test
