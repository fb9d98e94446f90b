// The installer's command line, the restart of lumetra with the options an
// engine update passed, and the refresh of the launchers' shortcuts.
#include "Cy_InstallerCommandLine.h"
#include "lumlauncherbase/Cy_QJLauncherUtil.h"
#include "lumlauncherbase/Cy_QJSetupInfo.h"
#include "platform/process/Process.h"

#include "LauncherFixture.h"

#include <sys/stat.h>

namespace {

using namespace Cy_InstallerCommandLine;

// This value has to come back byte for byte from the parsed options, the started program's
// arguments and the shortcuts' Exec lines.
constexpr const char kUrl[] = "http://127.0.0.1:8080/start.json";

TEST(InstallerCommandLine, OptionsAreKeptByName)
{
    // Names match in either case and are stored in capitals. A name the parser doesn't know is
    // dropped with its value, as in "-X drop", and so is a last name without a value, as in "-K
    // key -S". A repeated name keeps its last value, and the 2048-character value leaves the map
    // empty.
    struct Row {
        std::string text;
        OptionMap expected;
    } rows[] = {
        {"/s", {{"/S", "FALSE"}}},
        {"\"/opt/Program Files/x/luminstaller.exe\" -K key", {{"-K", "key"}}},
        {"'/tmp/a b/setup.EXE' /S", {{"/S", "FALSE"}}},
        {"-X drop -K key", {{"-K", "key"}}},
        {"-k a -bogus v -s u", {{"-K", "a"}, {"-S", "u"}}},
        {"-K key -S", {{"-K", "key"}}},
        {"-K a -K b", {{"-K", "b"}}},
        // An empty value is no token: the next name becomes the value.
        {"-K '' -S u", {{"-K", "-S"}}},
        {"-us TRUE -thr 4 -sp \"a b\"", {{"-US", "TRUE"}, {"-THR", "4"}, {"-SP", "a b"}}},
        {"/vISSCRIPTCMDLINE=x -K k", {{"-K", "k"}}},
        {"", {}},
        {"-K " + std::string(2048, 'k'), {}},
    };
    for (const Row& row : rows) {
        OptionMap options;
        ParseOptions(row.text, options);
        EXPECT_EQ(options, row.expected) << row.text;
    }
    // Quotes in mid-word join rather than split, so a"b c"d is the one token "ab cd". Inside
    // single quotes a double quote is an ordinary character, and the blank and tab at the end make
    // no empty token.
    EXPECT_EQ(Tokenize("  a\"b c\"d 'e \"f' \t"), (std::vector<std::string>{"ab cd", "e \"f"}));
    // Being in the map is what makes "/S" count: its stored value is "FALSE", yet the run is
    // silent.
    EXPECT_TRUE(IsSilent({{"/S", "FALSE"}}));
    EXPECT_FALSE(IsSilent({}));
}

TEST(InstallerCommandLine, AnEngineUpdateRestartsLumetraWithItsOptions)
{
    const std::string argument = std::string("/vISSCRIPTCMDLINE=\"'/S' '-k' 'demo' '-s' '") + kUrl +
                                 "' '-US' 'true' \"";
    // The prefix, the outer double quotes and the blank before the closing one are taken off,
    // while the single quotes around each token stay for the parser.
    EXPECT_EQ(RuntimeOptions(argument), std::string("'/S' '-k' 'demo' '-s' '") + kUrl + "' '-US' 'true'");
    EXPECT_EQ(RuntimeOptions("-K demo"), "");
    const OptionMap options = OptionsFromArguments({argument});
    EXPECT_EQ(options, (OptionMap{{"/S", "FALSE"}, {"-K", "demo"}, {"-S", kUrl}, {"-US", "true"}}));
    // The script runtime's update gives the same options after a blank.
    EXPECT_EQ(OptionsFromArguments({std::string("/vISSCRIPTCMDLINE=\" '/S' '-k' 'demo' '-s' '") + kUrl +
                                    "' '-US' 'true' \""}),
              options);
    EXPECT_TRUE(IsSilent(options));
    // "/S" speaks to the installer alone and isn't handed on. The rest become name and value as
    // separate elements, so "a b;rm" below stays one argument.
    const std::vector<std::string> expected = {"-K", "demo", "-S", kUrl, "-US", "true"};
    EXPECT_EQ(RuntimeArguments(options), expected);
    EXPECT_EQ(RuntimeArguments(OptionsFromArguments({"-K", "a b;rm", "/S", "-Evil", "x"})),
              (std::vector<std::string>{"-K", "a b;rm"}));

    // lumetra gets exactly those arguments.
    char pattern[] = "/tmp/luminstcl.XXXXXX";
    // mkdtemp writes the folder's real name over the X's, so the pattern is a writable array and
    // is copied only afterwards.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    const std::string program = folder + "/lumetra";
    LauncherTree::WriteFile(program, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\n");
    chmod(program.c_str(), 0700);
    plat::ProcessId id = 0;
    ASSERT_TRUE(plat::StartProcess(program, RuntimeArguments(options), nullptr, id));
    int32_t code = -1;
    // The arguments file is complete only once the script has ended, so the wait comes before the
    // read.
    ASSERT_TRUE(plat::WaitProcess(id, code));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(LauncherTree::ReadAll(program + ".args"), std::string("-K\ndemo\n-S\n") + kUrl + "\n-US\ntrue\n");
    std::filesystem::remove_all(folder);
}

class Refresh : public LauncherTree {};

TEST_F(Refresh, OnlyMissingOrStaleShortcutsOfTheKeyAreMadeAgain)
{
    Cy_QJLauncherUtil util;
    const std::string folder = root + "/prefix/lib/lumetra/14";
    const std::string program = folder + "/lumetra";
    ASSERT_EQ(util.MakeShortcutFile("App", "Desktop", false, program, "demo", kUrl, ""), 0);
    ASSERT_EQ(util.MakeShortcutFile("Other", "Desktop", false, "/old/lumetra", "other", kUrl, ""), 0);
    // The key "DEMO" differs from the option's "demo" in case only, and the refresh has to treat
    // them as the same key.
    ASSERT_EQ(util.MakeShortcutFile("Gone", "programs:Co", false, program, "DEMO", kUrl, ""), 0);
    std::filesystem::remove(data + "applications/Co/Gone.desktop");
    // The extra line is a marker: it would be lost if the refresh wrote this file anew.
    WriteFile(desktop + "App.desktop", ReadAll(desktop + "App.desktop") + "X-Kept=1\n");

    // A record a page could have shaped: its command is never copied.
    std::vector<Cy_QJSetupRecord> records;
    ASSERT_EQ(Cy_QJSetupInfo::Read(Cy_QJSetupInfo::FilePath(util), records), 1);
    // This shortcut has no file and names an old program. If its command were ever run or copied,
    // the tail would create the file "owned" or show up as "touch" in the new shortcut.
    records.push_back({"Stale", desktop + "Stale", "", "/old/lumetra",
                       std::string(" -K 'demo' -S '") + kUrl + "' -Q 1 ; touch " + root + "/owned"});
    ASSERT_TRUE(Cy_QJSetupInfo::Replace(Cy_QJSetupInfo::FilePath(util), records));
    chmod(Cy_QJSetupInfo::FilePath(util).c_str(), 0600);

    const OptionMap options = {{"-K", "demo"}, {"-S", kUrl}, {"-US", "true"}};
    // This call has to come before the one with -US, which makes the missing file and would hide a
    // wrong result here.
    EXPECT_EQ(RefreshShortcuts(folder, {{"-K", "demo"}, {"-S", kUrl}}, util), 0) << "only with -US true";
    EXPECT_FALSE(std::filesystem::exists(data + "applications/Co/Gone.desktop"));
    // Two are made: Gone, whose file was removed, and Stale. App is current and Other has another
    // key.
    EXPECT_EQ(RefreshShortcuts(folder, options, util), 2);

    EXPECT_NE(ReadAll(desktop + "App.desktop").find("X-Kept=1"), std::string::npos) << "current: left";
    EXPECT_EQ(ReadAll(desktop + "Other.desktop").find(folder), std::string::npos) << "another key: left";
    for (const std::string& file : {data + "applications/Co/Gone.desktop", desktop + "Stale.desktop"}) {
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        const auto [status, report] = Run("desktop-file-validate " + Quoted(file) + " 2>&1");
        EXPECT_EQ(status, 0) << report;
        const std::string text = ReadAll(file);
        // The shortcut keeps the key as its record spells it, not as the option does.
        const std::string key = file.find("Gone") != std::string::npos ? "DEMO" : "demo";
        // The closing quote and line end directly after the URL show that neither -US nor the
        // record's "-Q 1" gets into the command.
        EXPECT_NE(text.find("Exec=\"" + program + "\" \"-K\" \"" + key + "\" \"-S\" \"" + kUrl + "\"\n"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("Path=" + std::filesystem::path(file).parent_path().string() + "\n"), std::string::npos);
        EXPECT_EQ(text.find("touch"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(root + "/owned"));

    // A record that is not our own file touches nothing.
    std::filesystem::remove(data + "applications/Co/Gone.desktop");
    // Mode 0622 lets group and others write the record file. The refresh then makes nothing,
    // though Gone is missing again and the options are those that worked before.
    chmod(Cy_QJSetupInfo::FilePath(util).c_str(), 0622);
    EXPECT_EQ(RefreshShortcuts(folder, options, util), 0);
    EXPECT_FALSE(std::filesystem::exists(data + "applications/Co/Gone.desktop"));
}

}  // namespace
