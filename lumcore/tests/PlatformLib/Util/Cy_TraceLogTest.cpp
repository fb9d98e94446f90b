// The trace log: the bytes of both line layouts on a fixed clock, appending,
// a folder that is missing, the file names below the application-data
// folder and the trace-mode words.
#include "lumcore/PlatformLib/Util/Cy_TraceLog.h"

#include "lumbase/text/Cy_CodePage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

plat::SystemTime FixedClock()
{
    plat::SystemTime t{};
    t.year = 2024;
    t.month = 3;
    t.day = 5;
    t.hour = 14;
    t.minute = 7;
    t.second = 9;
    t.milliseconds = 45;
    return t;
}

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class TraceLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("tracelog-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / "trace.log";
        CySetTraceClock(&FixedClock);
    }
    void TearDown() override
    {
        CySetTraceClock(nullptr);
        std::filesystem::remove_all(folder);
    }
    Cy_XString Path() const { return Cy_XString(file.string().c_str()); }

    std::filesystem::path folder;
    std::filesystem::path file;
};

}  // namespace

TEST_F(TraceLogTest, LinesCarryDateOrSourceAndLevelLettersAndEndInCrLf)
{
    struct Row {
        int32_t source, level;
        const char* prefix;
    };
    const Row rows[] = {
        {1, 2, "SW"}, {0, 0, "UF"}, {2, 1, "UE"}, {1, 3, "SI"}, {1, 4, "SD"}, {1, -1, "SD"},
    };
    std::string expected = "2024/03/05 14:07:09:045 msg\r\n";
    ASSERT_EQ(WriteTraceLog(Path(), Cy_XString("msg")), 0);
    for (const Row& row : rows) {
        ASSERT_EQ(WriteTraceLog(Path(), row.source, row.level, Cy_XString("msg")), 0);
        expected += std::string(row.prefix) + " 14:07:09:045 msg\r\n";
    }
    EXPECT_EQ(ReadAll(file), expected);
}

TEST_F(TraceLogTest, AFolderThatIsMissingAnswersMinusOneAndMakesNothing)
{
    const std::filesystem::path missing = folder / "no" / "trace.log";
    EXPECT_EQ(WriteTraceLog(Cy_XString(missing.string().c_str()), Cy_XString("x")), -1);
    EXPECT_EQ(WriteTraceLog(Cy_XString(missing.string().c_str()), 1, 2, Cy_XString("x")), -1);
    EXPECT_FALSE(std::filesystem::exists(folder / "no"));
}

TEST_F(TraceLogTest, EngineTextIsWrittenAsStandardUtf8)
{
    // A character beyond the Basic Multilingual Plane is two 3-byte
    // sequences inside the engine and one 4-byte sequence in the file.
    const std::string standard = "\xF0\x9F\x98\x80 \xED\x95\x9C";
    std::string engine(standard.size() * 3 / 2 + 1, '\0');
    engine.resize(size_t(CyUtf8ToXChars(engine.data(), standard.data(), int(standard.size()))));
    ASSERT_NE(engine, standard);
    ASSERT_EQ(WriteTraceLog(Path(), 1, 1, Cy_XString(engine.c_str())), 0);
    EXPECT_EQ(ReadAll(file), "SE 14:07:09:045 " + standard + "\r\n");
}

TEST_F(TraceLogTest, FileNamesLiveInTheEngineFolderBelowTheApplicationDataFolder)
{
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string keep = saved ? saved : "";
    setenv("XDG_DATA_HOME", folder.string().c_str(), 1);

    Cy_XString path;
    EXPECT_EQ(MakeTraceLogFile(Cy_XString("my app:1"), nullptr, path), 0);
    EXPECT_STREQ(path.GetString(), (folder.string() + "/lumetra\\lumetra\\14\\lumetra_myapp1.log").c_str());
    EXPECT_EQ(MakeTraceLogFile(Cy_XString("a\\b/c.d e:f'g\"h"), nullptr, path), 0);
    EXPECT_STREQ(path.GetString(), (folder.string() + "/lumetra\\lumetra\\14\\lumetra_abcdefgh.log").c_str());

    // The name reaches the system with slashes: a line lands in the folder.
    std::filesystem::create_directories(folder / "lumetra" / "lumetra" / "14");
    ASSERT_EQ(WriteTraceLog(path, Cy_XString("x")), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "lumetra" / "lumetra" / "14" / "lumetra_abcdefgh.log"));
    EXPECT_EQ(DeleteTraceFile(path), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "lumetra" / "lumetra" / "14" / "lumetra_abcdefgh.log"));
    EXPECT_EQ(DeleteTraceFile(path), 0);

    if (saved)
        setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");

    const Cy_XString first = GetTraceFileName();
    const std::string text = first.GetString();
    EXPECT_TRUE(text.ends_with("lumetra\\lumetra\\14\\lumetra.log")) << text;
    EXPECT_EQ(GetTraceFileName(), first);
}

TEST(Cy_TraceLog, TraceModeWords)
{
    const std::pair<const char*, CY_TRACEMODE> rows[] = {
        {"new", CY_TRACEMODE_NEW}, {"Append", CY_TRACEMODE_APPEND}, {"NONE", CY_TRACEMODE_NONE},
        {"", CY_TRACEMODE_NONE},   {"appendx", CY_TRACEMODE_NONE},
    };
    for (const auto& [text, mode] : rows)
        EXPECT_EQ(GetTraceMode(Cy_XString(text)), mode) << text;
}
