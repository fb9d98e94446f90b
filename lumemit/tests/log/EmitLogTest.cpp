// The log: record bytes and cuts as the IDE receives them, prefixes and
// filters, the end record, a host that refuses, and the log file.
#include "lumemit/log/EmitLog.h"

#include "tests/support/EmitTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace lumemit;
using EmitTestSupport::ArrivedRecord;

namespace EmitLogTest {

// Log target, filters and the log-file switch are state shared by the whole process, so it is
// reset on both sides of a test and no test inherits the target of another.
class EmitLog : public ::testing::Test {
protected:
    void SetUp() override { EmitTestSupport::ResetGenerator(); }
    void TearDown() override { EmitTestSupport::ResetGenerator(); }
};

// Rebuilds the title from 17 little-endian two-byte units starting at byte 12. "lumetra generator"
// is exactly 17 units long, so a different title needs a different count here.
std::u16string Title(const ArrivedRecord& record)
{
    std::u16string title;
    for (size_t i = 0; i < 17; ++i)
        title += char16_t(record.bytes[12 + 2 * i] | record.bytes[13 + 2 * i] << 8);
    return title;
}

}  // namespace EmitLogTest

using EmitLogTest::EmitLog;

TEST_F(EmitLog, LongLinesAreCutByTheGeneratorsRule)
{
    // 103 marks a cut with more to come and 102 the last one, whose length field counts one unit
    // more than its text. 5000 units give 2048 + 2048 + 904, hence 905. 4096 leaves an empty tail
    // of length 1, whereas exactly 2048 still goes out whole, as 2049.
    struct Row {
        size_t units;
        std::vector<std::pair<uint32_t, uint32_t>> words;  // data word, length field
    } rows[] = {
        {5000, {{103, 2048}, {103, 2048}, {102, 905}}},
        {4096, {{103, 2048}, {103, 2048}, {102, 1}}},
        {2048, {{102, 2049}}},
    };
    for (const Row& row : rows) {
        EmitTestSupport::ReportHost host(12);
        SetLogTarget(12, Cy_XString());
        std::string line;
        for (size_t i = 0; i < row.units; ++i)
            line += char('a' + i % 26);
        LogMessage(kLogPlain, "%s\n", line.c_str());
        const std::vector<ArrivedRecord> records = host.Stop();
        ASSERT_EQ(records.size(), row.words.size()) << row.units;
        std::string joined;
        for (size_t i = 0; i < records.size(); ++i) {
            const ArrivedRecord& record = records[i];
            EXPECT_EQ(record.dataWord, row.words[i].first);
            EXPECT_EQ(record.Word(0), uint32_t(::getpid()));
            EXPECT_EQ(record.Word(4), 999u);
            EXPECT_EQ(record.Word(8), 18u);
            EXPECT_EQ(EmitLogTest::Title(record), u"lumetra generator");
            EXPECT_EQ(record.Word(532), row.words[i].second);
            EXPECT_EQ(record.Word(4632), 3u);
            joined += record.TextUtf8();
        }
        // The line feed of the format is the one that gets dropped, so the joined cuts equal the
        // line without it.
        EXPECT_EQ(joined, line) << row.units;
        EmitTestSupport::ResetGenerator();
    }
}

TEST_F(EmitLog, LinesArriveWithTheirPrefixAndOneLineFeedLess)
{
    EmitTestSupport::ReportHost host(7);
    SetLogTarget(7, Cy_XString());
    // One trailing line feed is taken off and no more: "x\n" arrives as "x", "x\n\n" as "x\n", and
    // "msg" unchanged. A level without a name, such as 9, gets no prefix.
    LogMessage(kLogPlain, "x\n");
    LogMessage(kLogPlain, "x\n\n");
    LogMessage(kLogError, "msg");
    LogMessage(kLogCritical, "Failed Initialize\n\n");
    LogMessage(kLogWarning, "%s : %d\n", "a %s name", 5);  // user text is an argument, never a format
    LogMessage(9, "odd level\n");
    SendEndRecord();
    const std::vector<ArrivedRecord> records = host.Stop();
    const std::vector<std::string> expected = {
        "x", "x\n", "[Error:] msg", "[Critical:] Failed Initialize\n", "[Warning:] a %s name : 5", "odd level",
        "<end>"};
    EXPECT_EQ(EmitTestSupport::JoinLines(records), expected);
    ASSERT_EQ(records.size(), 7u);
    // This word is 3 for a critical line just as for a plain one, so it does not carry the level;
    // the end record is told apart by its 255.
    EXPECT_EQ(records[3].Word(4632), 3u);
    EXPECT_EQ(records[6].Word(4632), 255u);
    EXPECT_EQ(records[6].Word(532), 1u);
    EXPECT_EQ(records[6].dataWord, 102u);
}

TEST_F(EmitLog, SilentAndReportOnlyRunsDropLines)
{
    {
        EmitTestSupport::ReportHost host(3);
        SetLogTarget(3, Cy_XString());
        // The first filter drops even report lines, and the second lets nothing but report lines
        // through, errors included. The end record passes both.
        SetLogFilters(true, false);
        LogMessage(kLogPlain, "Initialize...\n");
        LogMessage(kLogReport, "/out/a.js\n");
        SendEndRecord();
        EXPECT_EQ(EmitTestSupport::JoinLines(host.Stop()), std::vector<std::string>{"<end>"});
    }
    EmitTestSupport::ResetGenerator();
    {
        EmitTestSupport::ReportHost host(3);
        SetLogTarget(3, Cy_XString());
        SetLogFilters(false, true);
        LogMessage(kLogPlain, "Successed Copy File... : %s\n", "/out/a.png");
        LogMessage(kLogReport, "%s\n", "/out/a.png");
        LogMessage(kLogError, "Failed Copy File... : %s\n", "/p/b.png");
        SendEndRecord();
        EXPECT_EQ(EmitTestSupport::JoinLines(host.Stop()), (std::vector<std::string>{"/out/a.png", "<end>"}));
    }
}

TEST_F(EmitLog, AHostThatIsNotTrustedGetsNothingAndTheRunGoesOn)
{
    // Opening the folder to group and others (0755) is enough for the log to refuse this host, and
    // the end record is withheld as well.
    EmitTestSupport::ReportHost host(4);
    ::chmod((host.RuntimeFolder() + "/lumetra").c_str(), 0755);
    SetLogTarget(4, Cy_XString());
    LogMessage(kLogPlain, "one\n");
    LogMessage(kLogPlain, "two\n");
    SendEndRecord();
    EXPECT_TRUE(host.Stop().empty());
}

TEST_F(EmitLog, AHostThatStopsAnsweringIsGivenUpButStillGetsTheEndRecord)
{
    // The false makes a host that records but does not answer. After the first wait, "two" and
    // "three" are not even sent, so a silent host costs the run one delay.
    EmitTestSupport::ReportHost host(5, false);
    SetLogTarget(5, Cy_XString());
    LogMessage(kLogPlain, "one\n");  // waits its 500 ms once
    LogMessage(kLogPlain, "two\n");
    LogMessage(kLogPlain, "three\n");
    SendEndRecord();
    const std::vector<std::string> lines = EmitTestSupport::JoinLines(host.Stop());
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "<end>"}));
}

TEST_F(EmitLog, TheLogFileIsAppendedAsUtf8AndGivenUpWhenItCannotBeOpened)
{
    EmitTestSupport::TempFolder folder;
    const std::string path = folder / "run.log";
    EmitTestSupport::WriteWholeFile(path, "before\n");
    SetLogTarget(0, Cy_XString(path.c_str()));
    LogMessage(kLogError, "Faile Created Output's Path\n");
    LogMessage(kLogPlain, "한글 %s\n", "é");
    EXPECT_EQ(EmitTestSupport::ReadWholeFile(path), "before\n[Error:] Faile Created Output's Path\n한글 é\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);

    const std::string folderPath = folder / "a-folder";
    std::filesystem::create_directory(folderPath);
    // A folder at the log path makes opening fail. Once it is removed the path could be opened,
    // yet the next line creates no file: the failure is remembered until EnableLogFile, which
    // keeps the path.
    SetLogTarget(0, Cy_XString(folderPath.c_str()));
    LogMessage(kLogPlain, "lost\n");
    std::filesystem::remove(folderPath);
    LogMessage(kLogPlain, "also lost: file logging is off for the run\n");
    EXPECT_FALSE(std::filesystem::exists(folderPath));
    EnableLogFile();
    LogMessage(kLogPlain, "next run\n");
    EXPECT_EQ(EmitTestSupport::ReadWholeFile(folderPath), "next run\n");
}

TEST_F(EmitLog, ANewLogFileIsMadeReadableByOthersAndWritableByItsOwner)
{
    EmitTestSupport::TempFolder folder;
    const std::string path = folder / "new.log";
    // The umask belongs to the process and decides the mode a new file gets, so it is fixed for
    // the check and put back before the first assertion that could leave the test.
    const mode_t saved = ::umask(022);
    SetLogTarget(0, Cy_XString(path.c_str()));
    LogMessage(kLogPlain, "x\n");
    ::umask(saved);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST_F(EmitLog, WithoutAHostOrALogFileNothingIsWritten)
{
    EXPECT_FALSE(HasLogWindow());
    LogMessage(kLogCritical, "nowhere\n");
    SendEndRecord();
    // Levels 1 to 3 have names; 0 and anything past 3 give an empty string, not a null pointer.
    EXPECT_STREQ(LevelPrefix(1), "Warning:");
    EXPECT_STREQ(LevelPrefix(2), "Error:");
    EXPECT_STREQ(LevelPrefix(3), "Critical:");
    EXPECT_STREQ(LevelPrefix(0), "");
    EXPECT_STREQ(LevelPrefix(4), "");
}
