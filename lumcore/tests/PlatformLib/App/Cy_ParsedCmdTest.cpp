// The command line against the profile: option reading, the URL clean-up,
// the precedence of command line, profile and defaults, the profile's first
// write and its later completion, and a profile that does not parse.
#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"

#include "PlatformLib/App/Cy_AppFolders_p.h"
#include "tests/PlatformLib/App/AppDataFolder_p.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using Field = std::function<std::string(const Cy_ParsedCmd&)>;

std::string Text(const Cy_XString& text)
{
    return text.GetString();
}

const Field kKey = [](const Cy_ParsedCmd& c) { return Text(c.GetKey()); };
const Field kJadl = [](const Cy_ParsedCmd& c) { return Text(c.GetJADL()); };
const Field kSplash = [](const Cy_ParsedCmd& c) { return Text(c.GetSplashImage()); };
const Field kThreads = [](const Cy_ParsedCmd& c) { return std::to_string(c.GetCommThreadCount()); };
const Field kWait = [](const Cy_ParsedCmd& c) { return std::to_string(c.GetCommThreadWaitTime()); };
const Field kWidth = [](const Cy_ParsedCmd& c) { return std::to_string(c.GetWidth()); };
const Field kLeft = [](const Cy_ParsedCmd& c) { return std::to_string(c.GetLeft()); };
const Field kTop = [](const Cy_ParsedCmd& c) { return std::to_string(c.GetTop()); };
const Field kShowInitError = [](const Cy_ParsedCmd& c) { return std::to_string(c.GetShowInitError()); };
const Field kErrFile = [](const Cy_ParsedCmd& c) { return Text(c.GetErrFile()); };
const Field kComponent = [](const Cy_ParsedCmd& c) { return Text(c.GetComponentPath()); };
const Field kOnlyOne = [](const Cy_ParsedCmd& c) { return std::to_string(c.GetOnlyOne()); };
const Field kOptions = [](const Cy_ParsedCmd& c) { return std::to_string(c.GetOptionCount()); };
const Field kRunTime = [](const Cy_ParsedCmd& c) {
    return std::to_string(c.IsRunTime()) + "/" + std::to_string(c.GetRuntimeFlag());
};

// This application's key element (matched without regard to case) and the
// shared settings element.
const char* const kProfile =
    "<lumetra platform><settings commthreadcount=\"3\" errfile=\"shared.xml\"/>"
    "<key id=\"APP\" jadl=\"HTTP://H/A.JADL\" width=\"1024\" left=\"-9999\" top=\"40\" showiniterror=\"1\""
    " componentpath=\"C:\\comp\\\" onlyone=\"1\"/></lumetra platform>";

struct Row {
    const char* name;
    const char* line;
    const char* profile;  // null: no profile file
    Field field;
    std::string expected;
};

class ParsedCmdTest : public AppDataFolderTest {};

TEST_F(ParsedCmdTest, ReadsOptionsAndProfile)
{
    const Row rows[] = {
        {"program path skipped", "C:\\bin\\Run.EXE -K app -X http://h/a.jadl", nullptr, kKey, "app"},
        {"program path counts", "C:\\bin\\Run.EXE -K app -X http://h/a.jadl", nullptr, kOptions, "2"},
        {"first token is an option", "-K app -X u", nullptr, kKey, "app"},
        {"lower-case options", "-k app -x http://h/a.jadl", nullptr, kJadl, "http://h/a.jadl"},
        {"URL cleaned", "-X \"http://h//a\\\\b.jadl\"", nullptr, kJadl, "http://h/a/b.jadl"},
        {"scheme part kept", "-X \"file:\\\\x://h\\\\a\"", nullptr, kJadl, "file:\\\\x://h/a"},
        {"quoted blanks kept", "-SP \"my  splash.png\"", nullptr, kSplash, "my  splash.png"},
        {"apostrophe ends double quoting", "-SP \"a'b c\"", nullptr, kSplash, "ab"},
        {"thread count capped", "-thr 9", nullptr, kThreads, "5"},
        {"thread count defaulted", "-thr 0", nullptr, kThreads, "5"},
        {"wait time in ms", "-TW 3", nullptr, kWait, "3000"},
        {"wait time saturates", "-TW 3000000", nullptr, kWait, std::to_string(INT_MAX)},
        {"wait time saturates low", "-TW -3000000", nullptr, kWait, std::to_string(INT_MIN)},
        {"trailing option ignored", "-K app -Wd", nullptr, kWidth, "-9999"},
        {"unknown option skipped with value", "-zz -K -K app", nullptr, kKey, "app"},
        {"no log viewer", "-K app", nullptr, kRunTime, "1/-1"},
        {"log viewer", "-Q 77", nullptr, kRunTime, "0/1"},
        {"show init error off", "-SIE false", nullptr, kShowInitError, "0"},
        // With the profile's key element for APP / http://h/a.jadl.
        {"width from profile over command line", "-K app -X http://h/a.jadl -Wd 800", kProfile, kWidth, "1024"},
        {"profile width needs a command-line width", "-K app -X http://h/a.jadl", kProfile, kWidth, "-9999"},
        {"profile left always wins", "-K app -X http://h/a.jadl -Lf 10", kProfile, kLeft, "-9999"},
        {"profile top fills", "-K app -X http://h/a.jadl", kProfile, kTop, "40"},
        {"profile leaves show init error", "-K app -X http://h/a.jadl -SIE false", kProfile, kShowInitError, "0"},
        {"profile fills component", "-K app -X http://h/a.jadl", kProfile, kComponent, "C:\\comp\\"},
        {"command line component wins", "-K app -X http://h/a.jadl -C D:\\mine", kProfile, kComponent, "D:\\mine"},
        {"profile fills onlyone", "-K app -X http://h/a.jadl", kProfile, kOnlyOne, "1"},
        {"command line onlyone wins", "-K app -X http://h/a.jadl -OO false", kProfile, kOnlyOne, "0"},
        {"settings fill thread count", "-K app -X http://h/a.jadl", kProfile, kThreads, "3"},
        {"settings fill errfile", "-K other -X http://h/a.jadl", kProfile, kErrFile, "shared.xml"},
        {"other key left alone", "-K other -X http://h/a.jadl -Wd 800", kProfile, kWidth, "800"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(folder.Path() + "/lumetra");
        if (row.profile)
            folder.Write("lumetra/lumetra/14/lumetra.xml", row.profile);
        Cy_ParsedCmd cmd;
        EXPECT_EQ(cmd.ParseCommandLineWithOption(Cy_XString(row.line)), 1);
        EXPECT_EQ(row.field(cmd), row.expected);
    }
}

TEST_F(ParsedCmdTest, EmptyLineChangesNothing)
{
    Cy_ParsedCmd cmd;
    EXPECT_EQ(cmd.ParseCommandLineWithOption(Cy_XString()), 1);
    EXPECT_EQ(cmd.IsValid(), 0);
    EXPECT_EQ(cmd.GetCommThreadCount(), 0);
    EXPECT_EQ(cmd.GetCommThreadWaitTime(), -1);
    EXPECT_EQ(cmd.GetLeft(), -9999);
    EXPECT_EQ(cmd.GetOnlyOne(), -1);
    EXPECT_EQ(cmd.GetRuntimeFlag(), 1);
    EXPECT_EQ(cmd.GetCTValue(), 60);
    EXPECT_TRUE(cmd.GetComponentPath().IsEmpty());
    EXPECT_EQ(ReadAll(ProfilePath()), "<missing>");
}

TEST_F(ParsedCmdTest, FirstRunWritesProfileThenReadsIt)
{
    Cy_ParsedCmd first;
    first.ParseCommandLineWithOption(Cy_XString("-K app -X http://h/a.jadl -Wd 800 -SIE 0"));
    const std::string written = ReadAll(ProfilePath());
    EXPECT_EQ(written,
              "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<lumetra platform>\n"
              "  <settings/>\n"
              "  <key id=\"app\" jadl=\"http://h/a.jadl\" left=\"-9999\" top=\"-9999\" width=\"800\""
              " showiniterror=\"0\" usewininet=\"1\"/>\n"
              "</lumetra platform>\n");
    struct stat info {};
    ASSERT_EQ(stat(ProfilePath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // The missing profile made the parse answer -1 once; the file written
    // then reads back, matches this application and is left alone.
    Cy_ParsedCmd again;
    again.ParseCommandLineWithOption(Cy_XString("-K app -X http://h/a.jadl -Wd 1"));
    EXPECT_EQ(again.LoadSettingXML(), 0);
    EXPECT_EQ(again.GetWidth(), 800);
    EXPECT_EQ(ReadAll(ProfilePath()), written);

    Cy_ParsedCmd fresh;
    EXPECT_EQ(fresh.LoadSettingXML(), 0);
    std::filesystem::remove(ProfilePath());
    EXPECT_EQ(fresh.LoadSettingXML(), -1);
    EXPECT_NE(ReadAll(ProfilePath()), "<missing>");
}

TEST_F(ParsedCmdTest, NewApplicationGetsOneKeyElement)
{
    // A root of another name is still completed from its settings element,
    // but gains no record: it could never be found again, so every start
    // would add one. Under the profile's own root the second run finds the
    // first one's element.
    const std::string foreign = "<other><settings commthreadcount=\"2\"/></other>";
    folder.Write("lumetra/lumetra/14/lumetra.xml", foreign);
    for (int run = 0; run < 2; ++run) {
        Cy_ParsedCmd cmd;
        cmd.ParseCommandLineWithOption(Cy_XString("-K app -X http://h/a.jadl"));
        EXPECT_EQ(cmd.GetCommThreadCount(), 2);
    }
    EXPECT_EQ(ReadAll(ProfilePath()), foreign);

    folder.Write("lumetra/lumetra/14/lumetra.xml", "<lumetra platform><settings/></lumetra platform>");
    for (int run = 0; run < 2; ++run) {
        Cy_ParsedCmd cmd;
        cmd.ParseCommandLineWithOption(Cy_XString("-K app -X http://h/a.jadl"));
        EXPECT_EQ(cmd.LoadSettingXML(), 0);
    }
    const std::string own = ReadAll(ProfilePath());
    const size_t at = own.find("<key ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(own.find("<key ", at + 1), std::string::npos);

    Cy_ParsedCmd cmd;
    cmd.ParseCommandLineWithOption(Cy_XString("-K APP -X HTTP://h/a.jadl"));
    Cy_XString value("stale");
    EXPECT_EQ(cmd.LoadSettingXMLValue("jadl", value), 0);
    EXPECT_STREQ(value.GetString(), "http://h/a.jadl");
    EXPECT_EQ(cmd.LoadSettingXMLValue("width", value), 0);
    EXPECT_TRUE(value.IsEmpty());
    Cy_ParsedCmd stranger;
    EXPECT_EQ(stranger.LoadSettingXMLValue("jadl", value), -1);
}

TEST_F(ParsedCmdTest, BrokenProfileIsKeptAside)
{
    const std::string broken = "<lumetra platform><key id=\"app\"";
    folder.Write("lumetra/lumetra/14/lumetra.xml", broken);
    Cy_ParsedCmd cmd;
    cmd.ParseCommandLineWithOption(Cy_XString("-K app -X http://h/a.jadl -Wd 5"));
    EXPECT_EQ(cmd.GetWidth(), 5);
    EXPECT_EQ(cmd.GetCommThreadCount(), 5);
    EXPECT_EQ(ReadAll(ProfilePath() + ".bad"), broken);
    EXPECT_EQ(ReadAll(ProfilePath()), "<missing>");
}

TEST_F(ParsedCmdTest, DefaultFoldersStayInsideTheCache)
{
    Cy_ParsedCmd cmd;
    cmd.ParseCommandLineWithOption(Cy_XString("-K app -X http://h/a.jadl"));
    // The data folder keeps its system form; what the engine appends is
    // written with backslashes, which reach the system as slashes.
    const std::string base = folder.Path() + "/";
    EXPECT_EQ(Text(cmd.GetComponentPath()), folder.Path() + "/lumetra\\14\\Component\\");
    EXPECT_EQ(Text(cmd.GetCacheDir()), folder.Path() + "/lumetra\\14\\Cache\\");
    EXPECT_TRUE(std::filesystem::is_directory(base + "lumetra/14/Component"));
    EXPECT_TRUE(std::filesystem::is_directory(base + "lumetra/14/Cache/app"));
    EXPECT_EQ(Text(Cy_AppFolders::GetEnvironmentPath()).rfind(Text(cmd.GetComponentPath()), 0), 0u);

    // A key is a folder name below the cache, never a way out of it.
    for (const char* key : {"..\\..\\..\\escaped", "../../../escaped"}) {
        SCOPED_TRACE(key);
        Cy_ParsedCmd escaping;
        escaping.ParseCommandLineWithOption(Cy_XString((std::string("-X http://h/a.jadl -K ") + key).c_str()));
        EXPECT_TRUE(std::filesystem::is_directory(base + "lumetra/14/Cache"));
        EXPECT_FALSE(std::filesystem::exists(base + "escaped"));
        EXPECT_FALSE(std::filesystem::exists(base + "lumetra/escaped"));
    }
}

TEST(ParsedCmdSplitTest, NextToken)
{
    struct Case {
        const char* line;
        std::vector<std::string> tokens;  // up to the 0 answer
    };
    const Case cases[] = {
        {"a b", {"a", "b"}},
        {"a  b", {"a", "", "b"}},
        {"\"a b\" 'c d'", {"a b", "c d"}},
        {"x\"y z\"w", {"xy zw"}},
        {"a ", {"a"}},
        {"   ", {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Cy_ParsedCmd cmd;
        std::vector<std::string> got;
        Cy_XString token;
        for (int more = cmd.NextToken(Cy_XString(c.line), token); more; more = cmd.NextToken(Cy_XString(), token))
            got.push_back(token.GetString());
        EXPECT_EQ(got, c.tokens);
    }
}

}  // namespace
