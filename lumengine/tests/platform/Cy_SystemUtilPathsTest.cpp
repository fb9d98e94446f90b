// Folders, aliases, path tests, URL folding and resolving, version texts
// and the trace log files.
#include "lumengine/platform/Cy_SystemUtil.h"

#include "SysUtilFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace lumrt {
namespace {

using namespace lumrt::testing;
namespace fs = std::filesystem;
using SysUtilPaths = UserTree;

// Each getter is asked for the text it returns and, where a folder is meant to exist, for the
// folder on disk. One out string serves all the calls, so every getter must replace the text of
// the one before.
TEST_F(SysUtilPaths, FoldersAreMadeUnderTheUserTree)
{
    Cy_XString out;
    ASSERT_EQ(Cy_SystemUtil::GetSettingXmlPath(out), 0);
    EXPECT_EQ(S(out), Settings());
    ASSERT_EQ(Cy_SystemUtil::GetDefaultCachePath(out), 0);
    EXPECT_EQ(S(out), Settings() + "Cache/");
    // The returned text stops at Cache/, yet the Temp folder below it must exist by now as well.
    EXPECT_TRUE(fs::is_directory(Settings() + "Cache/Temp"));
    ASSERT_EQ(Cy_SystemUtil::GetDefaultComponentPath(out), 0);
    EXPECT_TRUE(fs::is_directory(Settings() + "Component"));
    ASSERT_EQ(Cy_SystemUtil::GetMyDocumentPath(out), 0);
    EXPECT_EQ(S(out), m_root + "/Documents/");
    ASSERT_EQ(Cy_SystemUtil::GetExecuteFolderPath(out), 0);
    // Where the test binary lives differs from build to build, so just the closing slash is
    // checked.
    EXPECT_EQ(S(out).back(), '/');
    // An id that names no folder fails with -1.
    EXPECT_EQ(Cy_SystemUtil::GetFolderPath(999, out), -1);
}

// Names between two percent signs match in either case. An unknown name and the empty "%%" both
// become the settings folder, and a single "%" with no partner stays as text.
TEST_F(SysUtilPaths, AliasesExpandOnceLeftToRight)
{
    // The settings folder ends in a slash, which is why the expected texts are joined to it
    // without one.
    const std::string s = Settings();
    struct Row { const char* path; const char* component; std::string expected; } rows[] = {
        {"%CACHE%data.db", "", s + "Cache/data.db"},
        {"%cache%data.db", "", s + "Cache/data.db"},
        {"%COMPONENT%", "", s + "Component/"},
        {"%COMPONENT%a.js", "/opt/comp/", "/opt/comp/a.js"},
        {"%nope%x", "", s + "x"},
        {"%%x", "", s + "x"},
        {"%INSTALLROOT%%THEME%", "", s + s + "Cache/Theme/"},
        {"%DOCUMENT%a|%MYDOCUMENT%", "", m_root + "/Documents/a|" + m_root + "/Documents/"},
        {"50% off", "", "50% off"},
        {"plain", "", "plain"},
        // A component folder holding "%" signs is not read again.
        {"%COMPONENT%x", "/a%USERAPP%b/", "/a%USERAPP%b/x"},
    };
    // For "%INSTALLROOT%%THEME%" the two folders are simply put one after the other, though the
    // second is absolute too. An empty component argument falls back to the Component folder under
    // the settings, while "/opt/comp/" replaces it.
    for (const Row& row : rows) {
        Cy_XString out;
        EXPECT_EQ(Cy_SystemUtil::ConvertRealPath(X(row.path), X(row.component), out), 0) << row.path;
        EXPECT_EQ(S(out), row.expected) << row.path;
    }
    // Many aliases: bounded, refused past the limit rather than grown.
    std::string many;
    for (int i = 0; i < 2000; ++i)
        many += "%x%";
    // The old text shows that a refused conversion empties its output instead of leaving it alone.
    Cy_XString out = X("kept");
    EXPECT_EQ(Cy_SystemUtil::ConvertRealPath(X(many), Cy_XString(), out), -1);
    EXPECT_TRUE(out.IsEmpty());
}

// The comparison goes by whole folder names, ignores case and counts the folder itself as inside.
// "/Doc" therefore fails although "/Documents" begins with it.
TEST_F(SysUtilPaths, PersonalAndUnderTests)
{
    EXPECT_EQ(Cy_SystemUtil::IsPersonalPath(X(m_root + "/DOCUMENTS/x.txt")), 1);
    EXPECT_EQ(Cy_SystemUtil::IsPersonalPath(X(m_root + "/Doc")), 0);
    EXPECT_EQ(Cy_SystemUtil::IsPersonalPath(X(m_root + "/Documents2/x.txt")), 0);  // a sibling folder
    // Dot segments are folded before the comparison: this path ends up as x.txt directly under the
    // root, outside Documents.
    EXPECT_EQ(Cy_SystemUtil::IsPersonalPath(X(m_root + "/Documents/../x.txt")), 0);
    EXPECT_EQ(Cy_SystemUtil::IsPersonalPath(X(m_root + "/Documents")), 1);
    EXPECT_EQ(Cy_SystemUtil::IsPersonalPath(Cy_XString()), 0);
    // Backslashes count as slashes and a closing slash on the base makes no difference.
    // "/a/b/../../x" folds to "/x" and so leaves "/a". An empty path or base is under nothing.
    struct Row { const char* path; const char* base; int expected; } rows[] = {
        {"/a/b/c", "/a/b", 1},      {"/a/b", "/a/b/", 1},     {"/A/B/c", "/a/b", 1},
        {"/a/bc", "/a/b", 0},       {"/a", "/a/b", 0},        {"/a/b/../../x", "/a", 0},
        {"/a/./b/x", "/a/b", 1},    {"a/b", "/a", 0},         {"C:\\d\\e", "c:/d", 1},
        {"/a", "", 0},              {"", "/a", 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Cy_SystemUtil::IsPathUnderOf(X(row.path), X(row.base)), row.expected) << row.path << " " << row.base;
}

// A text is full when it is empty, starts with a slash of either kind, or has a colon followed by
// a slash after at least one character. So "a:/" passes, while "a:b" and ":/x" do not.
TEST(SysUtilUrls, AbsoluteOrRelative)
{
    struct Row { const char* text; int expected; } rows[] = {
        {"", 1}, {"/x", 1}, {"\\x", 1}, {"C:\\x", 1}, {"http://h/x", 1}, {"a:/", 1},
        {":/x", 0}, {"x.js", 0}, {"./x", 0}, {"..\\x", 0}, {"a:b", 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Cy_SystemUtil::IsFullUrl(X(row.text)), row.expected) << row.text;
}

TEST(SysUtilUrls, FoldingDotSegments)
{
    struct Row { const char* url; const char* expected; } rows[] = {
        {"http://h/a/./b/../c.js", "http://h/a/c.js"},
        {"http://h/..", "http://"},
        {"http://h/../x", "http://x"},
        {"://..", ""},
        {"http://../a", ""},
        {"http://h/a/b", "http://h/a/b"},
        {"http://h/a/", "http://h/a"},
        {"http://h\\a\\b.js", "http://h/a/b.js"},
        {"http://h//x", "http://h//x"},
        {"http://h/a/.", "http://h/a"},
        {"no-scheme/a", ""},
        {"file:///lib/x.js", "file:///lib/x.js"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(S(Cy_SystemUtil::GetAbsUrl(X(row.url))), row.expected) << row.url;
}

TEST(SysUtilUrls, ResolvingAgainstABase)
{
    struct Row { const char* base; const char* url; const char* expected; } rows[] = {
        {"http://h/app/start.json", "b.js", "http://h/app/b.js"},
        {"http://h/app/start.json", "../lib/c.js", "http://h/lib/c.js"},
        {"https://h:8080/app/s.json", "/lib/x.js", "https://h:8080/lib/x.js"},
        {"/srv/app/s.json", "/lib/x.js", "file:///lib/x.js"},
        {"file:///srv/s.json", "/lib/x.js", "file:///lib/x.js"},
        {"http://h/app/s.json", "C:\\a\\b.js", "file://C:/a/b.js"},
        {"http://h/app/s.json", "ftp://o/x", "ftp://o/x"},
        {"start.json", "b.js", "b.js"},
        {"/start.json", "b.js", "b.js"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(S(Cy_SystemUtil::TransURL(X(row.base), X(row.url))), row.expected) << row.base << " " << row.url;
    // The second argument is both input and output. Against this base the call reports 0 and the
    // text stays as it was.
    Cy_XString relative = X("b.js");
    EXPECT_EQ(Cy_SystemUtil::TransAbsUrl(X("http://h/"), relative), 0);
    EXPECT_EQ(S(relative), "b.js");
    EXPECT_EQ(S(Cy_SystemUtil::GetUrlScheme(X("http://h:81/x"))), "http");
    // A slash ahead of "://" means that the front part is no scheme.
    EXPECT_EQ(S(Cy_SystemUtil::GetUrlScheme(X("a/b://h"))), "");
    EXPECT_EQ(S(Cy_SystemUtil::GetUrlHost(X("http://h:81/x"))), "h");
    // Without a scheme, the text up to the first slash is taken as the host.
    EXPECT_EQ(S(Cy_SystemUtil::GetUrlHost(X("h/x"))), "h");
}

// Parts are compared as decimal numbers, split at commas or dots, so 10 beats 9 and "010" is ten.
// When all shared parts are equal the shorter version is the lower one: "1.2" comes before
// "1.2.0". After a shared negative part the order turns round, hence 1 for "-1,2" against "-1,3".
TEST(SysUtilVersions, Comparison)
{
    struct Row { const char* a; const char* b; int expected; } rows[] = {
        {"1,0,0,10", "1,0,0,9", 1}, {"1.2", "1.2.0", -1}, {"-1", "1", -1}, {"1", "-1", 1},
        {"", "", 0},                {"", "1", -1},        {"1", "", 1},    {"-1,2", "-1,3", 1},
        {" 1.2.3 ", "1,2,3", 0},    {"+2", "2", 0},       {"010", "9", 1}, {"1,a", "1,b", -1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Cy_SystemUtil::VersionCompare(X(row.a), X(row.b)), row.expected) << row.a << " " << row.b;
}

TEST_F(SysUtilPaths, VersionNoteOfAFile)
{
    const std::string folder = m_root + "/mods/";
    fs::create_directories(folder);
    // The filler puts the note 70000 bytes into the file, so a search that reads just the first 64
    // KiB would miss it.
    std::ofstream(folder + "good.so", std::ios::binary) << std::string(70000, 'x') << "lumetra-file-version:14.2.0.7\0z";
    std::ofstream(folder + "zero.so", std::ios::binary) << "lumetra-file-version:0.0.0.0";
    std::ofstream(folder + "none.so", std::ios::binary) << "nothing";
    // The name is found without its ".so" and in another case, and the folder may be a file
    // address. Dots in the note come back as commas. A file without a note is still a success,
    // with the output untouched, while a missing file gives -1.
    struct Row { const char* name; std::string folder; int32_t result; const char* text; } rows[] = {
        {"GOOD", folder, 0, "14,2,0,7"},
        {"good.so", "file://" + folder, 0, "14,2,0,7"},
        {"zero", folder, Cy_SystemUtil::SystemError(1813), "kept"},
        {"none", folder, 0, "kept"},
        {"missing", folder, -1, "kept"},
        {"../mods/good.so", folder + "x/", -1, "kept"},
    };
    for (const Row& row : rows) {
        // The text is set anew for each row, so "kept" afterwards proves that the call wrote
        // nothing.
        Cy_XString out = X("kept");
        EXPECT_EQ(Cy_SystemUtil::LoadResourceVersion(X(row.name), X(row.folder), out), row.result) << row.name;
        EXPECT_EQ(S(out), row.text) << row.name;
    }
}

TEST_F(SysUtilPaths, UniqueFilesAreOwnerOnly)
{
    Cy_XString first;
    Cy_XString second;
    // The call creates the file and hands back its bare name, so the caller has to add the folder
    // again, as the stat below does.
    ASSERT_EQ(Cy_SystemUtil::GetRandomFileName(X(m_root), Cy_XString(), &first), 0);
    ASSERT_EQ(Cy_SystemUtil::GetRandomFileName(X(m_root + "/"), Cy_XString(), &second), 0);
    EXPECT_NE(S(first), S(second));
    EXPECT_EQ(S(first).find('/'), std::string::npos);
    struct stat status {};
    ASSERT_EQ(stat((m_root + "/" + S(first)).c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(status.st_size, 0);
    // A missing folder is an error; it is not created on the way.
    EXPECT_EQ(Cy_SystemUtil::GetRandomFileName(X(m_root + "/absent"), Cy_XString(), &first), -1);
    ASSERT_EQ(Cy_SystemUtil::SaveFileFromBuffer(X(m_root + "/b.bin"), "abc", 3), 0);
    EXPECT_EQ(fs::file_size(m_root + "/b.bin"), 3u);
    EXPECT_EQ(Cy_SystemUtil::SaveFileFromBuffer(X(m_root + "/absent/b.bin"), "abc", 3), -1);
}

// Follows one application's logs through the modes "append" and "new", then through a direct
// deletion. The steps build on each other's files, so their order matters.
TEST_F(SysUtilPaths, TraceLogsKeepTheirDays)
{
    const Cy_XString url = X("http://h/app/boot.json");
    // Colons, slashes, backslashes, dots, blanks and both kinds of quotes drop out of the name,
    // and letters remain.
    EXPECT_EQ(S(Cy_SystemUtil::GetTraceName(X("http://h/a b/'x'.\"j\":\\"))), "httphabxj");
    // The time is handed to each call, so the outcome does not hang on the day the test runs.
    const std::time_t now = 1798000000;  // a fixed day, noon-ish
    // Gives the local date as it stands in the file names. A negative argument means a later day:
    // day(-1) is tomorrow.
    auto day = [&](int back) {
        const std::time_t when = now - std::time_t(back) * 86400;
        struct tm local {};
        localtime_r(&when, &local);
        char text[16];
        std::strftime(text, sizeof text, "%Y%m%d", &local);
        return std::string(text);
    };
    Cy_XString folder;
    ASSERT_EQ(Cy_SystemUtil::GetSettingXmlPath(folder), 0);
    const std::string name = "lumetra_httphappbootjson";
    const std::string dir = S(folder);
    // Today counts as one of the seven days kept: 0 to 6 stay, 7 and 8 go.
    for (int back : {8, 7, 6, 0})
        std::ofstream(dir + name + "_" + day(back) + ".log") << "old";
    std::ofstream(dir + name + ".log") << "undated";
    // This name begins like ours but goes on with a letter, so a clean-up that matched by prefix
    // alone would delete it.
    std::ofstream(dir + name + "A.log") << "another application";
    std::ofstream(dir + "lumetra_other_" + day(9) + ".log") << "other";

    Cy_XString path;
    // In the mode "append" the log carries the date. Making it also removes this application's
    // expired days and its undated log.
    ASSERT_EQ(Cy_SystemUtil::MakeTraceLogFile(path, url, X("append"), 7, 0x1234, now), 0);
    EXPECT_EQ(S(path), dir + name + "_" + day(0) + ".log");
    EXPECT_FALSE(fs::exists(dir + name + "_" + day(8) + ".log"));
    EXPECT_FALSE(fs::exists(dir + name + "_" + day(7) + ".log"));
    EXPECT_FALSE(fs::exists(dir + name + ".log"));
    EXPECT_TRUE(fs::exists(dir + name + "_" + day(6) + ".log"));
    EXPECT_TRUE(fs::exists(dir + name + "A.log"));
    EXPECT_TRUE(fs::exists(dir + "lumetra_other_" + day(9) + ".log"));

    ASSERT_EQ(Cy_SystemUtil::WriteTraceLogFile(path, X("line one"), url, X("append"), 7, now), 0);
    std::ifstream in(S(path), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Today's log existed already, so its old content must stay in front of what is added.
    EXPECT_EQ(bytes.substr(0, 3), "old");
    // The number 0x1234 is written in hexadecimal without a prefix.
    EXPECT_NE(bytes.find(" start lumetra:1234\r\n"), std::string::npos);
    // Ten bytes are the eight of "line one" and the line end of two.
    EXPECT_EQ(bytes.substr(bytes.size() - 10), "line one\r\n");

    // Another mode: the undated log, made 0600 with its header once.
    Cy_XString plain;
    ASSERT_EQ(Cy_SystemUtil::MakeTraceLogFile(plain, url, X("new"), 7, 0xab, now), 0);
    EXPECT_EQ(S(plain), dir + name + ".log");
    // The second call finds the file in place and must not add another header; the size check
    // below would show it.
    ASSERT_EQ(Cy_SystemUtil::MakeTraceLogFile(plain, url, X("new"), 7, 0xab, now), 0);
    struct stat status {};
    ASSERT_EQ(stat(S(plain).c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    std::ifstream again(S(plain), std::ios::binary);
    const std::string header((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    // The date here is a sample used for its length alone, as the real one depends on the time
    // zone.
    EXPECT_EQ(header.size(), std::string("2027/01/01 00:00:00:000 start lumetra:ab\r\n").size());
    // The first 19 characters are date and time. The milliseconds are zero because the time given
    // is in whole seconds.
    EXPECT_EQ(header.substr(19), ":000 start lumetra:ab\r\n");

    // A link in place of the log is not written through.
    fs::remove(S(plain));
    // The target does not exist, so writing through the link would create it, and its absence
    // afterwards is the proof. The write still reports 0.
    fs::create_symlink(m_root + "/target", S(plain));
    ASSERT_EQ(Cy_SystemUtil::WriteTraceLogFile(plain, X("x"), url, X("new"), 0, now), 0);
    EXPECT_FALSE(fs::exists(m_root + "/target"));

    // Without a retention every day up to now goes, later ones stay.
    fs::remove(S(plain));
    for (int back : {1, 0, -1})
        std::ofstream(dir + name + "_" + day(back) + ".log") << "day";
    // This call takes the bare trace name without the "lumetra_" in front, and a time in
    // milliseconds. The product does not fit 32 bits, hence the cast before multiplying. With a
    // retention of 0 even today's log goes.
    ASSERT_EQ(Cy_SystemUtil::DeleteTraceLogFile(folder, X("httphappbootjson"), Cy_DateTime(int64_t(now) * 1000), 0),
              0);
    EXPECT_FALSE(fs::exists(dir + name + "_" + day(1) + ".log"));
    EXPECT_FALSE(fs::exists(dir + name + "_" + day(0) + ".log"));
    EXPECT_TRUE(fs::exists(dir + name + "_" + day(-1) + ".log"));
}

}  // namespace
}  // namespace lumrt
