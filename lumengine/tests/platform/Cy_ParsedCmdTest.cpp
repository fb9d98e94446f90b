// The command line, its merge with the profile and the write-back; the
// saved profile is read back by Python's xml.etree as an outside reader.
#include "lumengine/platform/Cy_ParsedCmd.h"
#include "lumengine/platform/Cy_ProfileXml.h"

#include "SysUtilFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace lumrt {
namespace {

using namespace lumrt::testing;
namespace fs = std::filesystem;

// Expects a result of 1 for every line, including an empty one, one with unknown options and one
// whose last option lacks its value. Whether the command is usable is a separate question,
// answered by IsValid.
Cy_ParsedCmd Parse(const char* line)
{
    Cy_ParsedCmd cmd;
    EXPECT_EQ(cmd.ParseCommandLineWithOption(X(line)), 1);
    return cmd;
}

// The oracle's canonical dump of a profile file.
std::string Dump(const std::string& file)
{
    // The single quotes keep the path one shell word. Errors from Python are sent into the same
    // output, so a failing dump shows up in the comparison instead of as an empty string.
    const std::string command = "/usr/bin/python3 " LUMENGINE_ORACLES "/profile_dump.py '" + file + "' 2>&1";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t got = 0;
        while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, got);
        pclose(pipe);
    }
    return out;
}

std::string ReadAll(const std::string& file)
{
    // Binary mode keeps the bytes as stored, since callers compare the XML declaration and UTF-8
    // sequences exactly.
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(Cy_ParsedCmd, Options)
{
    struct Row { const char* line; std::string (*field)(const Cy_ParsedCmd&); const char* expected; } rows[] = {
        {"-k app -S http://h/b.json", [](const Cy_ParsedCmd& c) { return S(c.m_key); }, "app"},
        {"-K app", [](const Cy_ParsedCmd& c) { return S(c.m_key); }, "app"},
        {"-C C:\\comp", [](const Cy_ParsedCmd& c) { return S(c.m_componentPath); }, "file://C:\\comp"},
        {"-C http://h/comp", [](const Cy_ParsedCmd& c) { return S(c.m_componentPath); }, "http://h/comp"},
        {"-C comp", [](const Cy_ParsedCmd& c) { return S(c.m_componentPath); }, "comp"},
        {"-c /opt/comp", [](const Cy_ParsedCmd& c) { return S(c.m_componentPath); }, "file:///opt/comp"},
        {"-S \\\\srv\\share\\b.json", [](const Cy_ParsedCmd& c) { return S(c.m_bootstrapUrl); }, "file:///srv/share/b.json"},
        {"-S C:\\app\\boot.json", [](const Cy_ParsedCmd& c) { return S(c.m_bootstrapUrl); }, "file://C:/app/boot.json"},
        {"-S http://h//a\\\\b.json", [](const Cy_ParsedCmd& c) { return S(c.m_bootstrapUrl); }, "http://h/a/b.json"},
        {"-K 'my app' -C \"C:\\Program Files\\x\"", [](const Cy_ParsedCmd& c) { return S(c.m_key) + "|" + S(c.m_componentPath); },
         "my app|file://C:\\Program Files\\x"},
        {"-SM 'it is \"fine\"'", [](const Cy_ParsedCmd& c) { return S(c.m_splashMessage); }, "it is \"fine\""},
        {"-K a -K b", [](const Cy_ParsedCmd& c) { return S(c.m_key); }, "b"},
        // An unknown option is skipped alone; its value is then read as an option.
        {"-X -K a", [](const Cy_ParsedCmd& c) { return S(c.m_key); }, "a"},
        {"-X v -K a", [](const Cy_ParsedCmd& c) { return S(c.m_key); }, "a"},
        {"-Kx a", [](const Cy_ParsedCmd& c) { return S(c.m_key); }, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.field(Parse(row.line)), row.expected) << row.line;

    // These fields are plain numbers, named by member pointer. A thread count of 3 is raised to 5.
    // The wait time is given in seconds and kept in milliseconds: 30 becomes 30000, hexadecimal
    // 0x10 becomes 16000, and a value too large stops at INT32_MAX. One -D sets both the enabled
    // flag and the port, hence its two rows.
    struct Number { const char* line; int32_t Cy_ParsedCmd::*field; int32_t expected; } numbers[] = {
        {"-thr 3", &Cy_ParsedCmd::m_commThreadCount, 5},
        {"-THR 8", &Cy_ParsedCmd::m_commThreadCount, 8},
        {"-TW 30", &Cy_ParsedCmd::m_commThreadWaitTime, 30000},
        {"-TW 0x10", &Cy_ParsedCmd::m_commThreadWaitTime, 16000},
        {"-TW 99999999999", &Cy_ParsedCmd::m_commThreadWaitTime, INT32_MAX},
        {"-Lf -20", &Cy_ParsedCmd::m_left, -20},
        {"-OO true", &Cy_ParsedCmd::m_onlyOne, 1},
        {"-OO 0", &Cy_ParsedCmd::m_onlyOne, 0},
        {"-D 9229", &Cy_ParsedCmd::m_debuggerEnabled, 1},
        {"-D 9229", &Cy_ParsedCmd::m_debuggerPort, 9229},
        {"-MM TRUE", &Cy_ParsedCmd::m_mobileMode, 1},
        {"-CT 5", &Cy_ParsedCmd::m_ct, 5},
        {"", &Cy_ParsedCmd::m_ct, 60},
        {"-Q 123", &Cy_ParsedCmd::m_runTime, 1},
        {"-K a", &Cy_ParsedCmd::m_runTime, -1},
    };
    for (const Number& row : numbers)
        EXPECT_EQ(Parse(row.line).*row.field, row.expected) << row.line;

    EXPECT_EQ(Parse("-K a -S http://h/b.json").IsValid(), 1);
    // A last option without a value leaves the key empty: the line still parses, but it is not
    // valid and counts as run time.
    EXPECT_EQ(Parse("-S http://h/b.json -K").IsValid(), 0);
    EXPECT_EQ(Parse("-S http://h/b.json -K").IsRunTime(), 1);
    EXPECT_EQ(Parse("-Q 42").m_ideWindow, 42);
}

// Runs the command line and the profile together on real files in the settings folder that
// UserTree provides, so each test sees what a later start would find on disk.
class ProfileMerge : public UserTree {
protected:
    std::string ProfileFile() const { return Settings() + "lumetra.xml"; }

    // One start: parse, load, merge, write back, save, close.
    Cy_ParsedCmd Start(const char* line)
    {
        Cy_ParsedCmd cmd = Parse(line);
        Cy_ProfileXml profile;
        EXPECT_EQ(profile.Load(cmd.m_key, cmd.m_bootstrapUrl, X("lumetra.xml")), 0);
        // The profile is merged into the command before the command is written back. In the other
        // order the given values would overwrite the stored ones before they could be read.
        EXPECT_EQ(cmd.UpdateSettingFromProfileXml(&profile), 0);
        EXPECT_EQ(cmd.UpdateSettingToProfileXml(&profile), 0);
        EXPECT_EQ(profile.Save(), 0);
        EXPECT_EQ(profile.Close(), 0);
        return cmd;
    }

    void Write(const std::string& text)
    {
        // The returned folder is not used. The call comes first because an ofstream does not
        // create missing directories.
        Cy_XString folder;
        ASSERT_EQ(Cy_SystemUtil::GetSettingXmlPath(folder), 0);
        std::ofstream(ProfileFile()) << text;
    }
};

TEST_F(ProfileMerge, FreshProfileAndTheWriteBack)
{
    // The wait time is 30000 in memory but 30 in the file, so the write-back divides by the 1000
    // that parsing multiplied by.
    const Cy_ParsedCmd first = Start("-K app -S http://h/b.json -TW 30 -thr 8 -Lf 10 -Tp 20 -OO 1");
    EXPECT_EQ(first.m_commThreadWaitTime, 30000);
    // Neither folder was given, so both fall back to places under the settings folder. Only the
    // component path is written to the profile; the dump below has no cache path.
    EXPECT_EQ(S(first.m_componentPath), Settings() + "Component/");
    EXPECT_EQ(S(first.m_cachePath), Settings() + "Cache/");
    const std::string component = Settings() + "Component/";
    // The thread count belongs to the shared settings element, the other values to the key element
    // of this application.
    EXPECT_EQ(Dump(ProfileFile()),
              "lumetra\n"
              "lumetra/key commthreadwaittime=30 componentpath=" + component +
                  " id=app jadl=http://h/b.json left=10 onlyone=true top=20\n"
              "lumetra/settings commthreadcount=8\n"
              "lumetra/common\n");
    // The 38 characters are exactly the XML declaration, which is checked in the raw bytes because
    // the dump does not show it.
    EXPECT_EQ(ReadAll(ProfileFile()).substr(0, 38), "<?xml version=\"1.0\" encoding=\"utf-8\"?>");

    // A later start: the wait time comes back from the profile; the
    // profile's left and top replace a given position, and are ignored
    // without one; only-one stays true in the file while this run uses 0.
    const Cy_ParsedCmd again = Start("-K APP -S HTTP://H/B.JSON -Lf 300 -OO 0");
    // The key and the address were given in capitals, yet the values of the first start come back,
    // so the key element is matched without regard to case.
    EXPECT_EQ(again.m_commThreadWaitTime, 30000);
    EXPECT_EQ(again.m_left, 10);
    EXPECT_EQ(again.m_top, Cy_ParsedCmd::kNoGeometry);
    EXPECT_EQ(again.m_onlyOne, 0);
    EXPECT_EQ(again.m_commThreadCount, 8);
    EXPECT_NE(Dump(ProfileFile()).find("onlyone=true"), std::string::npos);
}

TEST_F(ProfileMerge, OldRootTwoKeysAndTheProfileThreadCount)
{
    const std::string c = m_root + "/c/";
    fs::create_directories(c);
    // The old root element is still read, and the next save writes it as lumetra with its key and
    // settings kept.
    Write("<kestrelix><key id='app' jadl='http://h/a.json' left='200' componentpath='" + c + "'/>"
          "<settings commthreadcount='3'/></kestrelix>");
    const Cy_ParsedCmd a = Start("-K app -S http://h/a.json -Lf 10");
    EXPECT_EQ(a.m_left, 200);
    // The minimum of 5 applies to a count given on the command line; a count of 3 from the profile
    // stays 3.
    EXPECT_EQ(a.m_commThreadCount, 3);
    EXPECT_EQ(S(a.m_componentPath), c);
    // A key element is found by id and address together. The same id with another address
    // therefore adds a second element, with default values of its own, and leaves the first as it
    // was.
    Start("-K app -S http://h/other.json");
    EXPECT_EQ(Dump(ProfileFile()),
              "lumetra\n"
              "lumetra/key componentpath=" + c + " id=app jadl=http://h/a.json left=200\n"
              "lumetra/settings commthreadcount=3\n"
              "lumetra/common\n"
              "lumetra/key componentpath=" + Settings() + "Component/ id=app jadl=http://h/other.json\n");
}

TEST_F(ProfileMerge, BrokenOrEmptyProfiles)
{
    Write("");
    Cy_ProfileXml profile;
    // An empty file is a failed load and leaves no key node to merge with.
    EXPECT_EQ(profile.Load(X("k"), X("b"), X("lumetra.xml")), -1);
    EXPECT_TRUE(profile.GetKeyNode().IsNull());
    // The merge still supplies the folders, and a thread count not given
    // stays 0; nothing is written.
    Cy_ParsedCmd cmd = Parse("-K k -S b");
    EXPECT_EQ(cmd.UpdateSettingFromProfileXml(&profile), 0);
    EXPECT_EQ(cmd.m_commThreadCount, 0);
    // Without a key node there is nowhere to write, so the write-back reports -1, although the
    // merge in the other direction succeeded.
    EXPECT_EQ(cmd.UpdateSettingToProfileXml(&profile), -1);
    profile.Close();
    // The next load finds the fresh profile the empty one was replaced by.
    EXPECT_EQ(profile.Load(X("k"), X("b"), X("lumetra.xml")), 0);
    profile.Close();
    // Text that breaks off inside a tag is not well-formed XML, so this load fails as well.
    Write("<lumetra><key");
    EXPECT_EQ(profile.Load(X("k"), X("b"), X("lumetra.xml")), -1);
}

TEST_F(ProfileMerge, ProfileValuesAndSettings)
{
    Cy_ProfileXml profile;
    ASSERT_EQ(profile.Load(X("k"), X("b"), X("lumetra.xml")), 0);
    Cy_XString value = X("kept");
    // Looking up a missing path fails without creating the nodes on the way, as the child count of
    // 0 shows.
    EXPECT_EQ(profile.GetPrivateProfileValue(X("a/b"), value), -1);
    EXPECT_EQ(profile.GetKeyNode().GetChildCount(), 0);
    // A path may use either kind of slash, and the lookup below finds it in another case. The
    // ampersand checks that text is escaped on saving and comes back unchanged.
    EXPECT_EQ(profile.SetPrivateProfileValue(X("a\\b"), X("v & w")), 0);
    EXPECT_EQ(profile.GetPrivateProfileValue(X("A/b"), value), 0);
    EXPECT_EQ(S(value), "v & w");
    // Public values go under the common element, private ones under this application's key
    // element.
    EXPECT_EQ(profile.SetPublicProfileValue(X("p"), X("1")), 0);
    // Names that are no XML names would leave a file no load could read.
    EXPECT_EQ(profile.SetPrivateProfileValue(X("a b/c"), X("x")), -1);
    EXPECT_EQ(profile.SetPrivateProfileValue(X(""), X("x")), -1);
    EXPECT_EQ(profile.SetPrivateSettingValue(u"bad name", X("x")), -1);
    // A setting is stored as an attribute of the key element, whereas a profile value becomes a
    // child element with text; the dump shows both forms.
    EXPECT_EQ(profile.SetPrivateSettingValue(u"mine", X("1")), 0);
    EXPECT_EQ(profile.GetPrivateSettingValue(u"mine", value), 0);
    EXPECT_EQ(S(value), "1");
    EXPECT_EQ(profile.GetPublicSettingValue(u"absent", value), -1);
    ASSERT_EQ(profile.Save(), 0);
    profile.Close();
    EXPECT_EQ(Dump(ProfileFile()),
              "lumetra\n"
              "lumetra/key id=k jadl=b mine=1\n"
              "lumetra/key/a\n"
              "lumetra/key/a/b 'v & w'\n"
              "lumetra/settings\n"
              "lumetra/common\n"
              "lumetra/common/p '1'\n");
    // Once the profile is closed there is nothing left to save, and Save says so with -1.
    EXPECT_EQ(profile.Save(), -1);
}

TEST_F(ProfileMerge, ControlCharactersNeverSpoilTheFile)
{
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the "e" would become part of the escape.
    const Cy_XString key = X("k\x01" "ey");
    Cy_ProfileXml profile;
    ASSERT_EQ(profile.Load(key, X("b\x1b"), X("lumetra.xml")), 0);
    // XML 1.0 allows a tab but not the other control characters used here, so the value comes back
    // as "ab", a tab and "c".
    EXPECT_EQ(profile.SetPrivateSettingValue(u"v", X("a\x06" "b\tc")), 0);
    // The last three bytes are UTF-8 for U+FFFF, which XML 1.0 does not allow either, so only "xy"
    // remains.
    EXPECT_EQ(profile.SetPrivateProfileValue(X("p"), X("x\x02y\xEF\xBF\xBF")), 0);
    ASSERT_EQ(profile.Save(), 0);
    profile.Close();
    // The same application finds its one key element again.
    ASSERT_EQ(profile.Load(key, X("b\x1b"), X("lumetra.xml")), 0);
    Cy_XString value;
    EXPECT_EQ(profile.GetPrivateSettingValue(u"v", value), 0);
    EXPECT_EQ(S(value), "ab\tc");
    EXPECT_EQ(profile.GetPrivateProfileValue(X("p"), value), 0);
    EXPECT_EQ(S(value), "xy");
    // Saving after the second load puts its result on disk too. Had the raw key not matched the
    // cleaned one in the file, the dump would list two key elements.
    ASSERT_EQ(profile.Save(), 0);
    profile.Close();
    EXPECT_EQ(Dump(ProfileFile()),
              "lumetra\n"
              "lumetra/key id=key jadl=b v=ab\tc\n"
              "lumetra/key/p 'xy'\n"
              "lumetra/settings\n"
              "lumetra/common\n");
}

TEST_F(ProfileMerge, GlobalValueHandOver)
{
    Cy_ProfileXml profile;
    ASSERT_EQ(profile.Load(X("k"), X("b"), X("lumetra.xml")), 0);
    Cy_ParsedCmd nothing = Parse("-K k");
    // Without -V there is nothing to hand over. That counts as success and leaves the file name
    // empty.
    EXPECT_EQ(nothing.WriteGlobalValue(profile), 1);
    EXPECT_TRUE(nothing.m_globalValueFile.IsEmpty());
    Cy_ParsedCmd cmd = Parse("-K k -V 'wert ü'");
    ASSERT_EQ(cmd.WriteGlobalValue(profile), 1);
    const std::string name = S(cmd.m_globalValueFile);
    EXPECT_EQ(name.substr(0, 5), "kestr");
    // The value is written as UTF-8 to a file in the cache folder: the ü becomes the two bytes C3
    // BC, and the quotes of the command line are gone.
    EXPECT_EQ(ReadAll(Settings() + "Cache/" + name), "wert \xC3\xBC");
    // Only the owner may read and write the file. The mask drops everything but the permission
    // bits before the comparison.
    EXPECT_EQ(fs::status(Settings() + "Cache/" + name).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // The key element records the bare file name without its folder, so a reader has to look for
    // it in the cache folder.
    EXPECT_STREQ(profile.GetKeyNode().GetAttrStr("globalvalue"), name.c_str());
}

}  // namespace
}  // namespace lumrt
