// The launch sequence over real files, a real registry store and a
// stand-in runtime program: the numbered errors with their texts, the
// profile's bytes and its updates, the global-value file and the argument
// vector the program is started with.
#include "LaunchFixture.h"
#include "lumlauncherbase/Cy_ControlXml.h"

#include <sys/stat.h>

namespace {

using Launch = LaunchTree;
using Error = TestLauncher::Error;
using Errors = std::vector<Error>;

constexpr const char* kBootstrap = "http://127.0.0.1/app/start.json";

// Code and text are both compared, through the defaulted operator== of Error, so a changed wording
// fails a test just as a changed number does.
const Error kNoKey{102, "Not exist key.\nPlease input key."};
const Error kNoBootstrap{103, "Not exist bootstrap.\nPlease input bootstrap."};
const Error kBadSetupKey{4, "Invalid enginesetupkey."};
// Tests that look only at the profile install no program and expect this error: the launch finds
// the program missing after the profile has been written.
const Error kNoProgram{10, "lumetra.exe not found in installed path."};
const Error kNotLoaded{105, "Fail to load config file."};
const Error kNotWritten{106, "Fail to write config file."};
const Error kNotStarted{101, "Fail to launch."};

// Sets the two values without which Launch stops at error 102 or 103. Anything else a test needs
// it sets itself, before or after this call.
void Ready(TestLauncher& launcher, const std::string& key = "demo", const std::string& bootstrap = kBootstrap)
{
    launcher.m_key = key;
    launcher.m_bootstrap = bootstrap;
}

// The key is checked before the bootstrap: with both empty, error 102 alone is reported. Either
// kind of quote or a control character such as 0x01, a newline or 0x7F makes a value count as not
// given, so no error of its own exists for it.
TEST_F(Launch, MissingOrUnsafeKeyAndBootstrapWriteNothing)
{
    struct Row {
        const char* key;
        const char* bootstrap;
        Error error;
    } rows[] = {
        {"", kBootstrap, kNoKey},
        {"", "", kNoKey},
        {"demo", "", kNoBootstrap},
        {"de'mo", kBootstrap, kNoKey},
        {"de\"mo", kBootstrap, kNoKey},
        {"demo\n-E", kBootstrap, kNoKey},
        {"demo\x7f", kBootstrap, kNoKey},
        {"demo", "http://h/a'.json", kNoBootstrap},
        {"demo", "http://h/a\".json", kNoBootstrap},
        {"demo", "http://h/a\x01.json", kNoBootstrap},
    };
    // The program is in place, so an absent record at the end comes from the refusal and not from
    // a missing program.
    InstallProgram();
    for (const Row& row : rows) {
        TestLauncher launcher;
        Ready(launcher, row.key, row.bootstrap);
        // Gives each launch something to write: one that went past the check would leave a
        // global-value file behind.
        launcher.m_globalValue = "g1:s=a";
        launcher.Launch();
        EXPECT_EQ(launcher.errors, Errors{row.error}) << row.key << " " << row.bootstrap;
    }
    // Files lists just the top level, which is enough: the profile and the cache both lie under
    // data/lumetra, so writing either would make that name appear here.
    EXPECT_EQ(Files(data), std::vector<std::string>{}) << "nothing written";
    EXPECT_FALSE(std::filesystem::exists(record + "done"));
}

TEST_F(Launch, StartsTheProgramWithKeyAndResolvedUrlAfterWritingBothFiles)
{
    InstallProgram();
    TestLauncher launcher;
    Ready(launcher, "demo", "app/./start.json");
    launcher.m_pageUrl = "http://127.0.0.1:8080/site/index.html";
    launcher.m_globalValue = "g1:s=a";
    launcher.m_cookie = "sid=42; lang=en";
    launcher.Launch();
    EXPECT_EQ(launcher.errors, Errors{});
    // The program runs as a process of its own, so its record may be read only once the done file
    // is there.
    ASSERT_TRUE(WaitForRecord());
    EXPECT_EQ(RecordedArguments(), (std::vector<std::string>{program, "-K", "demo", "-S", "file://app/start.json"}));
    // The record holds the profile as the program met it. Being equal to the file on disk shows
    // that the profile was complete before the start.
    EXPECT_EQ(ReadAll(record + "profile"), ReadAll(settings + "lumetra.xml"));
    EXPECT_NE(ReadAll(record + "profile").find(" jadl=\"file://app/./start.json\""), std::string::npos);
    // The text has 25 characters; the length 26 takes in the literal's closing zero byte, which
    // the file has too.
    EXPECT_EQ(ReadAll(record + "globalvalue"), std::string("g1:s=a,sid:s=42,lang:s=en", 26));

    const std::vector<std::string> files = Files(cache);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].rfind("kestr", 0), 0u);
    // The launcher keeps the bare file name without its folder, so users of m_globalValueFileName
    // have to put the cache folder in front.
    EXPECT_EQ(files[0], launcher.m_globalValueFileName);
    struct stat info {};
    ASSERT_EQ(stat((cache + files[0]).c_str(), &info), 0);
    // The file carries cookie values, here sid and lang, so its owner alone may read or write it.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// The user's entry, the default path and the machine's entry are tried in turn. The user's
// InstallLocation has no closing slash and the machine's has one, yet both give a path with a
// single slash before the program's name.
TEST_F(Launch, TheEngineIsFoundThroughItsUninstallEntry)
{
    // The space in the folder's name shows that the path reaches the program as one argument and
    // is not cut in two.
    const std::string installed = root + "/opt/lumetra 14";
    InstallProgram(installed + "/lumetra");
    ASSERT_TRUE(WriteUninstallEntry("{engine}", installed));
    // An empty name would read the Uninstall key itself: it must not be read.
    ASSERT_TRUE(WriteUninstallEntry("", root + "/elsewhere"));

    TestLauncher named;
    Ready(named);
    named.m_engineSetupKey = "{engine}";
    EXPECT_EQ(named.GetEnginePath(), installed + "/lumetra");
    named.Launch();
    EXPECT_EQ(named.errors, Errors{});
    ASSERT_TRUE(WaitForRecord());
    EXPECT_EQ(RecordedArguments(), (std::vector<std::string>{installed + "/lumetra", "-K", "demo", "-S", kBootstrap}));

    // Without a setup key the default path is used, although the Uninstall key itself now has an
    // InstallLocation pointing elsewhere.
    TestLauncher byDefault;
    EXPECT_EQ(byDefault.GetEnginePath(), program);
    EXPECT_EQ(byDefault.errors, Errors{});

    // The machine's entry counts when the user has none.
    ASSERT_TRUE(store->SetSystemText(plat::HKEY_LOCAL_MACHINE,
                                     u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{machine}",
                                     u"InstallLocation", u"/usr/lib/lumetra/14/"));
    // The test installs nothing in this folder: GetEnginePath makes the path from the entry alone,
    // and GetInstallLocation returns the stored text with its slash.
    TestLauncher machine;
    machine.m_engineSetupKey = "{machine}";
    EXPECT_EQ(machine.GetEnginePath(), "/usr/lib/lumetra/14/lumetra");
    EXPECT_EQ(machine.GetInstallLocation("{machine}"), "/usr/lib/lumetra/14/");
}

// The blocks share one tree and their order matters: the first needs the program and an empty data
// folder, the second needs the program gone, and the third needs its path free for a folder.
TEST_F(Launch, EachFailingStepReportsItsErrorAfterWhatItsStepsWrote)
{
    InstallProgram();
    {
        TestLauncher launcher;
        Ready(launcher);
        launcher.m_engineSetupKey = "{missing}";
        launcher.m_globalValue = "g1:s=a";
        launcher.Launch();
        EXPECT_EQ(launcher.errors, Errors{kBadSetupKey});
        EXPECT_EQ(Files(data), std::vector<std::string>{}) << "reported before anything is written";
    }
    std::filesystem::remove(program);
    {
        TestLauncher launcher;
        Ready(launcher);
        launcher.m_globalValue = "g1:s=a";
        launcher.Launch();
        EXPECT_EQ(launcher.errors, Errors{kNoProgram});
        EXPECT_TRUE(std::filesystem::exists(settings + "lumetra.xml"));
        // The first launch wrote nothing, so the one file is from this launch. A missing program
        // does not take the global values back, unlike a profile that fails to load.
        EXPECT_EQ(Files(cache).size(), 1u) << "the global values stay for the runtime";
    }
    // A folder at the program's path passes the check for its presence and fails only when it is
    // started, which gives error 101 and not 10.
    std::filesystem::create_directories(program);
    {
        TestLauncher launcher;
        Ready(launcher);
        launcher.Launch();
        EXPECT_EQ(launcher.errors, Errors{kNotStarted}) << "a folder where the program should be";
    }
}

// Compares the whole file with a stored one, so a change in the order of attributes, the
// indentation, the byte-order mark or the closing zero byte shows up here. The fixture has to be
// changed along with the writer.
TEST_F(Launch, TheProfileOfAFirstLaunchHasItsExactBytes)
{
    TestLauncher launcher;
    Ready(launcher);
    launcher.m_commThreadCount = 4;
    launcher.Launch();
    EXPECT_EQ(launcher.errors, Errors{kNoProgram});
    const std::string bytes = ReadAll(settings + "lumetra.xml");
    EXPECT_EQ(bytes, ReadAll(LUM_LAUNCHER_FIXTURES "/profile_demo.xml"));
    // Without its zero byte it is a document for an outside reader too.
    ASSERT_FALSE(bytes.empty());
    WriteFile(root + "/plain.xml", bytes.substr(0, bytes.size() - 1));
    const auto [status, out] = Run("xmllint --noout " + Quoted(root + "/plain.xml") + " 2>&1");
    EXPECT_EQ(status, 0) << out;
}

// Covers how each setting is turned into text. The component path keeps its alias as written,
// while the one in the error file is expanded to the cache folder. Of the flags, 1 gives "true",
// and both 0 and 2 give "false". A negative thread count is written as it is.
TEST_F(Launch, ProfileAttributesFollowTheSettings)
{
    TestLauncher launcher;
    Ready(launcher);
    launcher.m_componentPath = "%USERAPP%\\lumetra\\comp";
    launcher.m_errorFile = "%CACHE%\\errors.xml";
    launcher.m_commThreadWaitTime = 30;
    launcher.m_version = "1.2";
    launcher.m_onlyOne = 2;
    launcher.m_showInitError = 1;
    launcher.m_useWininet = 0;
    launcher.m_splashMessage = "none";
    launcher.m_commThreadCount = -3;
    launcher.Launch();
    const std::string first = ReadAll(settings + "lumetra.xml");
    EXPECT_NE(first.find("<settings commthreadcount=\"-3\"/>"), std::string::npos) << first;
    EXPECT_NE(first.find("<key id=\"demo\" jadl=\"" + std::string(kBootstrap) +
                         "\" componentpath=\"%USERAPP%\\lumetra\\comp\" errfile=\"" + cache +
                         "errors.xml\" commthreadwaittime=\"30\" version=\"1.2\" onlyone=\"false\" "
                         "showiniterror=\"true\" usewininet=\"false\" splashmessage=\"none\"/>"),
              std::string::npos)
        << first;

    // Unset values: the path-like ones go, the others stay as they were.
    TestLauncher again;
    Ready(again);
    again.Launch();
    // componentpath and errfile are gone and the version, the flags and the wait time are kept,
    // but splashmessage does change: from "none" back to "default".
    const std::string second = ReadAll(settings + "lumetra.xml");
    EXPECT_NE(second.find("<settings commthreadcount=\"-3\"/>"), std::string::npos) << second;
    EXPECT_NE(second.find("<key id=\"demo\" jadl=\"" + std::string(kBootstrap) +
                          "\" commthreadwaittime=\"30\" version=\"1.2\" onlyone=\"false\" showiniterror=\"true\" "
                          "usewininet=\"false\" splashmessage=\"default\"/>"),
              std::string::npos)
        << second;
}

// An element is matched by id and jadl together, with case counting. Four launches therefore add
// three elements: the repeated one is found again, the one with b.json differs in its jadl and the
// one with DEMO in its id.
TEST_F(Launch, KeyElementsAreMatchedByKeyAndBootstrapAndOthersKept)
{
    // The older root name kestrelix is accepted and stays. The byte-order mark and the closing
    // zero byte must not keep the file from being parsed.
    WriteFile(settings + "lumetra.xml",
              "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<kestrelix>\n  <common><v>1</v></common>\n"
              "  <key id=\"other\" jadl=\"http://o/\" left=\"10\"/>\n</kestrelix>\n" +
                  std::string(1, '\0'));
    for (const char* bootstrap : {kBootstrap, kBootstrap, "http://127.0.0.1/b.json"}) {
        TestLauncher launcher;
        Ready(launcher, "demo", bootstrap);
        launcher.Launch();
        EXPECT_EQ(launcher.errors, Errors{kNoProgram});
    }
    TestLauncher caseDiffers;
    Ready(caseDiffers, "DEMO");
    caseDiffers.Launch();
    const std::string bytes = ReadAll(settings + "lumetra.xml");
    // The file is laid out afresh on writing: the declaration gains its encoding and v gets a line
    // of its own. Elements the launcher does not know, and attributes such as left, come through
    // unchanged.
    EXPECT_EQ(bytes,
              "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<kestrelix>\n  <common>\n    <v>1</v>\n"
              "  </common>\n  <key id=\"other\" jadl=\"http://o/\" left=\"10\"/>\n  <settings/>\n"
              "  <key id=\"demo\" jadl=\"http://127.0.0.1/app/start.json\" splashmessage=\"default\"/>\n"
              "  <key id=\"demo\" jadl=\"http://127.0.0.1/b.json\" splashmessage=\"default\"/>\n"
              "  <key id=\"DEMO\" jadl=\"http://127.0.0.1/app/start.json\" splashmessage=\"default\"/>\n"
              "</kestrelix>\n" +
                  std::string(1, '\0'));
}

// A well-formed file with a foreign root is neither changed nor moved aside, unlike a malformed
// one. The global-value file is written before the profile is loaded, so this failure has to
// delete it again.
TEST_F(Launch, AProfileRootedOtherwiseIsLeftAndTheNewGlobalValuesGo)
{
    const std::string foreign = "<config><key id=\"demo\"/></config>";
    WriteFile(settings + "lumetra.xml", foreign);
    TestLauncher launcher;
    Ready(launcher);
    launcher.m_cookie = "a=1; b=2";
    // With the program present, the absent record shows that the launch stopped at the profile.
    InstallProgram();
    launcher.Launch();
    EXPECT_EQ(launcher.errors, Errors{kNotLoaded});
    EXPECT_EQ(ReadAll(settings + "lumetra.xml"), foreign);
    EXPECT_EQ(Files(cache), std::vector<std::string>{});
    EXPECT_FALSE(launcher.m_globalValueFileName.empty()) << "the name is kept";
    EXPECT_FALSE(std::filesystem::exists(record + "done"));
}

TEST_F(Launch, AMalformedProfileIsMovedAsideAndReplaced)
{
    const std::string broken = "<lumetra><key id=\"other\" jadl=\"x\"></lumetra>";
    // The first round starts with no .bad file and the second with one holding "older", so both
    // the plain move and the move over an existing file are run.
    for (const char* earlier : {"", "older"}) {
        if (*earlier)
            WriteFile(settings + "lumetra.xml.bad", earlier);
        WriteFile(settings + "lumetra.xml", broken);
        TestLauncher launcher;
        Ready(launcher);
        launcher.Launch();
        EXPECT_EQ(launcher.errors, Errors{kNoProgram});
        EXPECT_EQ(ReadAll(settings + "lumetra.xml.bad"), broken) << "one kept, the latest";
        const std::string bytes = ReadAll(settings + "lumetra.xml");
        // Nothing is carried over from the broken file; the new profile starts from nothing.
        EXPECT_EQ(bytes.find("other"), std::string::npos);
        EXPECT_NE(bytes.find("<key id=\"demo\""), std::string::npos);
    }
    // A profile that is not a file of this user's own is not read either.
    std::filesystem::remove(settings + "lumetra.xml");
    WriteFile(root + "/planted.xml", "<lumetra><key id=\"x\" jadl=\"y\"/></lumetra>");
    // The linked file has a proper root and well-formed content, so being a link is what keeps it
    // from being used. The launch puts a regular file in the link's place and leaves the target's
    // bytes as they were.
    std::filesystem::create_symlink(root + "/planted.xml", settings + "lumetra.xml");
    TestLauncher launcher;
    Ready(launcher);
    launcher.Launch();
    EXPECT_EQ(launcher.errors, Errors{kNoProgram});
    EXPECT_EQ(ReadAll(root + "/planted.xml"), "<lumetra><key id=\"x\" jadl=\"y\"/></lumetra>");
    EXPECT_FALSE(std::filesystem::is_symlink(settings + "lumetra.xml"));
}

// A plain file takes the settings folder's name, so the folder cannot be made. No program is
// installed either, yet error 106 is the one reported: the launch ends at the profile.
TEST_F(Launch, AProfileThatCannotBeWrittenIsReported)
{
    WriteFile(data + "lumetra/14", "a file where the folder should be");
    TestLauncher launcher;
    Ready(launcher);
    launcher.Launch();
    EXPECT_EQ(launcher.errors, Errors{kNotWritten});
}

// First the joining of the two texts is checked alone, then writing and deleting the file without
// a launch around them.
TEST_F(Launch, GlobalValuesComeFromTheSettingAndTheCookie)
{
    // Each name=value of the cookie becomes name:s=value, cut at the first equals sign: k=a=b
    // gives k:s=a=b. A piece with no name or no equals sign passes as it is. Spaces and a closing
    // comma around the setting are trimmed, while a closing semicolon in the cookie leaves a
    // closing comma.
    const struct {
        const char* globalValue;
        const char* cookie;
        const char* expected;
    } rows[] = {
        {"", "a=1; b=2", "a:s=1,b:s=2"},
        {"g1:s=a", "sid=42; lang=en", "g1:s=a,sid:s=42,lang:s=en"},
        {" g1:s=a, ", "x=1", "g1:s=a,x:s=1"},
        {"g1:s=a", "", "g1:s=a"},
        {"", "=v; flag;k=a=b", "=v,flag,k:s=a=b"},
        {"", "a=1;", "a:s=1,"},
        {"", "", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Cy_QJLauncherBase::ComposeGlobalValues(row.globalValue, row.cookie), row.expected)
            << row.globalValue << " | " << row.cookie;

    TestLauncher launcher;
    launcher.m_globalValue = "g1:s=a";
    launcher.m_cookie = "sid=42; lang=en";
    launcher.WriteGlobalValueFile();
    const std::string name = launcher.m_globalValueFileName;
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(ReadAll(cache + name), std::string("g1:s=a,sid:s=42,lang:s=en\0", 26)) << "no byte-order mark";
    // Deleting removes the file but keeps its name in the launcher, as after a failed launch.
    launcher.DeleteGlobalValueFile();
    EXPECT_FALSE(std::filesystem::exists(cache + name));
    EXPECT_EQ(launcher.m_globalValueFileName, name);

    // With neither setting nor cookie no file is made, and a name held from before is left alone
    // rather than emptied.
    TestLauncher nothing;
    nothing.m_globalValueFileName = "kept";
    nothing.WriteGlobalValueFile();
    EXPECT_EQ(nothing.m_globalValueFileName, "kept");
    EXPECT_EQ(Files(cache), std::vector<std::string>{});
}

TEST_F(Launch, ValuesXmlCannotHoldAreCleanedSoTheProfileStaysReadable)
{
    TestLauncher launcher;
    Ready(launcher);
    // The 0x01 is dropped, the stray 0xFF and the U+FFFE after it leave a single U+FFFD, and the
    // valid two-byte letter at the end stays. So "1", 0x01, ".2" is read back as "1.2".
    launcher.m_version = std::string("1\x01.2\xff\xef\xbf\xbe") + "\xc3\xa9";
    launcher.m_splashMessage = "tab\there";
    launcher.Launch();
    const std::string bytes = ReadAll(settings + "lumetra.xml");
    EXPECT_NE(bytes.find("version=\"1.2\xef\xbf\xbd\xc3\xa9\""), std::string::npos) << bytes;
    WriteFile(root + "/plain.xml", bytes.substr(0, bytes.size() - 1));
    const auto [status, out] = Run("xmllint --noout " + Quoted(root + "/plain.xml") + " 2>&1");
    EXPECT_EQ(status, 0) << out;

    // A second launch finds the file it wrote and the same key element.
    TestLauncher again;
    Ready(again);
    again.Launch();
    EXPECT_EQ(again.errors, Errors{kNoProgram});
    // A .bad file would mean that the second launch could not parse what the first one wrote.
    EXPECT_FALSE(std::filesystem::exists(settings + "lumetra.xml.bad"));
}

// One launcher makes four calls. A missing key, a missing bootstrap and a foreign root, which
// Launch reports as 102, 103 and 105, all pass without an error here. The profile is written once
// both values are set.
TEST_F(Launch, DownloadWritesTheProfileAndReportsNothingOfIt)
{
    TestLauncher launcher;
    launcher.m_splashImage = "NONE";
    launcher.Download();
    EXPECT_FALSE(std::filesystem::exists(settings + "lumetra.xml")) << "no key";
    launcher.m_key = "demo";
    launcher.Download();
    EXPECT_FALSE(std::filesystem::exists(settings + "lumetra.xml")) << "no bootstrap";
    launcher.m_bootstrap = "start.json";
    launcher.Download();
    EXPECT_NE(ReadAll(settings + "lumetra.xml").find("<key id=\"demo\" jadl=\"file://start.json\""), std::string::npos);
    WriteFile(settings + "lumetra.xml", "<other/>");
    launcher.Download();
    EXPECT_EQ(launcher.errors, Errors{});
}

}  // namespace
