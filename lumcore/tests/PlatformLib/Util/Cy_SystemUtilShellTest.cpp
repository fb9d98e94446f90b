// Programs, documents and addresses handed to the system: the arguments a
// program gets from the argument text, exit codes, the PATH the engine's
// programs get, and what ExecShell and ExecBrowser open or refuse. The
// programs are /bin/sh scripts of the test's own; xdg-open is a stub found
// first on PATH, which notes the arguments it got.
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives empty text, not an error, so a missing note shows up as a
// failed comparison.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// GetString may give null, and building a std::string from null is undefined, so null is turned
// into "" first.
std::string Text(const Cy_XString& text)
{
    return text.GetString() ? text.GetString() : "";
}

// Gives each test its own folder with the two scripts and the xdg-open stub. PATH belongs to the
// whole process, so it is changed in SetUp and must be put back in TearDown.
class Cy_SystemUtilShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/lum-shell-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        const char* path = std::getenv("PATH");
        m_savedPath = path ? std::optional<std::string>(path) : std::nullopt;
        // Notes its arguments, one "[...]" a line after their count, and its
        // PATH, in a file named after it (written whole, then renamed).
        const std::string noting = "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; "
                                   "printf 'PATH=%s\\n' \"$PATH\"; } > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n";
        Script("p", noting);
        Script("code", "exit \"$1\"\n");
        fs::create_directory(m_root + "/opener");
        Script("opener/xdg-open", noting);
        // The stub's folder comes first so that it hides an installed xdg-open. The rest of PATH
        // stays because the noting script needs mv from there.
        setenv("PATH", (m_root + "/opener:" + m_savedPath.value_or("/usr/bin:/bin")).c_str(), 1);
    }
    void TearDown() override
    {
        if (m_savedPath)
            setenv("PATH", m_savedPath->c_str(), 1);
        else
            unsetenv("PATH");
        std::error_code ignored;
        // The error_code overload does not throw, so a folder that cannot be removed does not fail
        // the test.
        fs::remove_all(m_root, ignored);
    }

    void Script(const std::string& name, const std::string& body)
    {
        const std::string path = m_root + "/" + name;
        // The temporary stream closes at the end of this statement. Linux refuses to execute a
        // file that is still open for writing, so keeping the stream in a variable could break the
        // programs started later.
        std::ofstream(path) << "#!/bin/sh\n" << body;
        fs::permissions(path, fs::perms::owner_all);
    }
    // What a script noted; waits for a script nobody waits for.
    std::string Noted(const std::string& name)
    {
        const std::string path = m_root + "/" + name + ".out";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The rename makes the file appear complete, so its existence is enough to wait for. After
        // 30 seconds the loop gives up, and the empty text then fails the caller's comparison
        // instead of hanging the run.
        while (!fs::exists(path) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const std::string text = ReadAll(path);
        // Without this the next call would find the old note at once and never wait for the new
        // one.
        fs::remove(path);
        // Cuts off the PATH line, which differs between machines. An argument containing "PATH="
        // would be cut there too.
        return text.substr(0, text.find("PATH="));
    }
    std::string Opened()
    {
        return Noted("opener/xdg-open");
    }

    std::string m_root;
    // Empty when PATH was not set at all, so TearDown can tell that apart from a PATH set to "".
    std::optional<std::string> m_savedPath;
};

TEST_F(Cy_SystemUtilShellTest, ArgumentTextBecomesTheProgramsArguments)
{
    // In these rows text without quote marks arrives as one argument, blanks included, and empty
    // text as none. Text with a quote mark is split at blanks: double quotes group and vanish, \"
    // gives a plain quote, single quotes stay as characters.
    struct Row {
        const char* args;
        const char* noted;
    } rows[] = {
        {"a b", "1\n[a b]\n"},
        {"", "0\n"},
        {"  padded\t", "1\n[  padded\t]\n"},
        // Whole, where the quoted command line would have read the last
        // backslash as escaping its closing quote.
        {"C:\\dir\\", "1\n[C:\\dir\\]\n"},
        {"x 'y'", "2\n[x]\n['y']\n"},
        {"\"q r\" s", "2\n[q r]\n[s]\n"},
        {"-o \"a \\\"b\\\"\"", "2\n[-o]\n[a \"b\"]\n"},
        {"$(touch x); `id`", "1\n[$(touch x); `id`]\n"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Cy_SystemUtil::ExecProc(Cy_XString((m_root + "/p").c_str()), Cy_XString(row.args), 1), 0);
        EXPECT_EQ(Noted("p"), row.noted) << row.args;
    }
    // A shell evaluating the last row would have run touch, leaving "x" in the working directory
    // it inherited.
    EXPECT_FALSE(fs::exists("x"));
}

TEST_F(Cy_SystemUtilShellTest, ArgumentVectorGoesOverAsGiven)
{
    // Nothing is split or dropped here: "x 'y'" stays one argument, though the text overload makes
    // two of it, and an empty string still counts as an argument.
    struct Row {
        std::vector<Cy_XString> args;
        const char* noted;
    } rows[] = {
        {{}, "0\n"},
        {{Cy_XString("/tmp/a \"b\" c.cell")}, "1\n[/tmp/a \"b\" c.cell]\n"},
        {{Cy_XString("x 'y'"), Cy_XString("")}, "2\n[x 'y']\n[]\n"},
        {{Cy_XString("$(touch x); `id`")}, "1\n[$(touch x); `id`]\n"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Cy_SystemUtil::ExecProc(Cy_XString((m_root + "/p").c_str()), row.args, 1), 0);
        EXPECT_EQ(Noted("p"), row.noted);
    }
    EXPECT_FALSE(fs::exists("x"));
    // The vector type is written out because a bare {} could also become an empty Cy_XString,
    // which the other overload takes.
    EXPECT_EQ(Cy_SystemUtil::ExecProc(Cy_XString((m_root + "/missing").c_str()), std::vector<Cy_XString>{}, 1), -1);
}

// The status comes back as a signed byte: 127 stays 127, while 251 becomes 251 - 256 = -5. Since
// 255 becomes -1, that result alone does not tell exit(-1) from a program that could not be
// started.
TEST_F(Cy_SystemUtilShellTest, ExitCodesAndFailures)
{
    const Cy_XString code((m_root + "/code").c_str());
    // A program's exit(-1) reaches the system as 255.
    for (auto [args, expected] : {std::pair{"0", 0}, {"7", 7}, {"127", 127}, {"255", -1}, {"251", -5}})
        EXPECT_EQ(Cy_SystemUtil::ExecProc(code, Cy_XString(args), 1), expected) << args;

    // A failed start is reported even when the caller does not wait for the program.
    for (int wait : {0, 1}) {
        EXPECT_EQ(Cy_SystemUtil::ExecProc(Cy_XString((m_root + "/missing").c_str()), Cy_XString(), wait), -1);
        EXPECT_EQ(Cy_SystemUtil::ExecProc(Cy_XString(), Cy_XString("a"), wait), -1);
    }
    // Without waiting the program runs on by itself.
    EXPECT_EQ(Cy_SystemUtil::ExecProc(Cy_XString((m_root + "/p").c_str()), Cy_XString("later"), 0), 0);
    EXPECT_EQ(Noted("p"), "1\n[later]\n");
}

TEST_F(Cy_SystemUtilShellTest, SetEnvironmentPathPrependsForTheEnginesPrograms)
{
    const std::string before = std::getenv("PATH");
    ASSERT_EQ(Cy_SystemUtil::SetEnvironmentPath(Cy_XString(m_root.c_str())), 1);
    const std::string path = Text(Cy_SystemUtil::GetEnvironmentPath());
    EXPECT_EQ(path.rfind(m_root + ":", 0), 0u) << path;
    EXPECT_EQ(path.substr(path.size() - before.size()), before);
    // The added folder shows in GetEnvironmentPath and in started programs, but the process's own
    // PATH stays as it was.
    EXPECT_EQ(std::getenv("PATH"), before);

    // The program is found by name there and gets that PATH.
    ASSERT_EQ(Cy_SystemUtil::ExecProc(Cy_XString("p"), Cy_XString("n"), 1), 0);
    // Read directly because Noted would cut off the PATH line. The call above waited, so the file
    // is already there.
    EXPECT_NE(ReadAll(m_root + "/p.out").find("PATH=" + path + "\n"), std::string::npos);

    // The newer folder goes in front of the earlier one, with the drive letter dropped and
    // backslashes turned into slashes.
    ASSERT_EQ(Cy_SystemUtil::SetEnvironmentPath(Cy_XString("C:\\opt\\mods\\")), 1);
    EXPECT_EQ(Text(Cy_SystemUtil::GetEnvironmentPath()).rfind("/opt/mods/:" + m_root + ":", 0), 0u);
    // "/a:/b" is refused as a whole, since ":" separates PATH entries and it would add two
    // folders.
    for (const std::string& refused :
         {std::string(), std::string("relative"), std::string("/a:/b"), "/" + std::string(40000, 'a')})
        EXPECT_EQ(Cy_SystemUtil::SetEnvironmentPath(Cy_XString(refused.c_str())), 0) << refused.substr(0, 20);
}

TEST_F(Cy_SystemUtilShellTest, ExecShellOpensDocumentsAndNeverPrograms)
{
    std::ofstream(m_root + "/doc.pdf") << "%PDF";
    std::ofstream(m_root + "/report final.txt") << "x";
    // These files get no execute permission, so their names alone must get them refused.
    for (const char* name : {"prog.exe", "PROG.EXE", "setup.Msi", "trail.exe. ", "run.sh", "app.desktop"})
        std::ofstream(m_root + "/" + name) << "x";
    fs::create_directory(m_root + "/folder");
    // The reverse case: no telling extension, but execute permission. The two links below have
    // document names, and what they point to decides.
    Script("tool", "exit 0\n");
    fs::create_symlink(m_root + "/tool", m_root + "/tool.pdf");
    fs::create_symlink(m_root + "/app.desktop", m_root + "/notes.txt");

    struct Row {
        std::string target;
        std::string opened;  // empty: refused
    } rows[] = {
        {m_root + "/doc.pdf", m_root + "/doc.pdf"},
        {m_root + "/report final.txt", m_root + "/report final.txt"},
        {"C:" + m_root + "/doc.pdf", m_root + "/doc.pdf"},
        {"file://" + m_root + "/doc.pdf", m_root + "/doc.pdf"},
        {m_root + "/folder", m_root + "/folder"},
        {"https://example.org/a?b=c", "https://example.org/a?b=c"},
        {"HTTP://example.org", "HTTP://example.org"},
        {"mailto:someone@example.org", "mailto:someone@example.org"},
        {m_root + "/prog.exe", ""},
        {m_root + "/PROG.EXE", ""},
        {m_root + "/setup.Msi", ""},
        {m_root + "/trail.exe. ", ""},
        {m_root + "/run.sh", ""},
        {m_root + "/app.desktop", ""},
        {m_root + "/tool", ""},
        {m_root + "/tool.pdf", ""},
        {m_root + "/notes.txt", ""},
        {m_root + "/missing.pdf", ""},
        {"-x", ""},
        {"--help", ""},
        {"", ""},
        {"https://example.org/a b", ""},
        {"smb://host/share", ""},
        {"javascript:alert(1)", ""},
    };
    for (const Row& row : rows) {
        const int32_t result = Cy_SystemUtil::ExecShell(Cy_XString(row.target.c_str()));
        if (row.opened.empty()) {
            EXPECT_EQ(result, -1) << row.target;
            // Asking Opened here would wait out the full 30 seconds for a note that should never
            // come.
            continue;
        }
        EXPECT_EQ(result, 0) << row.target;
        EXPECT_EQ(Opened(), "1\n[" + row.opened + "]\n") << row.target;
    }
    // Opened removed the note of each accepted row, so a file left here would come from a refused
    // one.
    EXPECT_FALSE(fs::exists(m_root + "/opener/xdg-open.out"));
}

// A folder put in front of the engine's PATH holds an opener of its own:
// documents and addresses still go to the process's one.
TEST_F(Cy_SystemUtilShellTest, AddedFoldersNeverSupplyTheOpener)
{
    fs::create_directory(m_root + "/planted");
    // Leaves its mark beside itself, so the test can tell which of the two openers ran.
    Script("planted/xdg-open", "touch \"$0.out\"\n");
    ASSERT_EQ(Cy_SystemUtil::SetEnvironmentPath(Cy_XString((m_root + "/planted").c_str())), 1);
    std::ofstream(m_root + "/doc.pdf") << "%PDF";
    EXPECT_EQ(Cy_SystemUtil::ExecShell(Cy_XString((m_root + "/doc.pdf").c_str())), 0);
    EXPECT_EQ(Opened(), "1\n[" + m_root + "/doc.pdf]\n");
    EXPECT_EQ(Cy_SystemUtil::ExecBrowser(Cy_XString("https://example.org/")), 0);
    EXPECT_EQ(Opened(), "1\n[https://example.org/]\n");
    EXPECT_FALSE(fs::exists(m_root + "/planted/xdg-open.out"));
}

TEST_F(Cy_SystemUtilShellTest, ExecBrowserOpensWebAddressesOnly)
{
    for (const char* url : {"http://example.org/", "HTTPS://example.org/x?y=1&z=2"}) {
        EXPECT_EQ(Cy_SystemUtil::ExecBrowser(Cy_XString(url)), 0);
        EXPECT_EQ(Opened(), std::string("1\n[") + url + "]\n");
    }
    // Narrower than ExecShell, which accepts mailto addresses and local documents. An address with
    // no host, a blank or a line break is refused as well.
    for (const char* url : {"", "http://", "ftp://example.org/", "file:///etc/passwd", "javascript:alert(1)",
                            "mailto:a@example.org", "-http://x", "http://example.org/a b", "http://x\n-y",
                            "/tmp/page.html"})
        EXPECT_EQ(Cy_SystemUtil::ExecBrowser(Cy_XString(url)), -1) << url;
    EXPECT_FALSE(fs::exists(m_root + "/opener/xdg-open.out"));
}

// No fixture, as the targets need not exist. Only the last name's final extension counts, so
// "a.exe.pdf" and "dir.exe\doc.txt" give 0, and a trailing blank does not hide ".exe".
TEST(Cy_SystemUtilShell, ExecutableTargetsInAnyCase)
{
    struct Row {
        const char* target;
        int executable;
    } rows[] = {
        {"a.exe", 1}, {"A.EXE", 1},    {"C:\\x\\a.ExE", 1}, {"a.exe ", 1},        {"a.bat", 1},
        {"a.sh", 1},  {"a.desktop", 1}, {"a.pdf", 0},       {"a.exe.pdf", 0},     {"dir.exe\\doc.txt", 0},
        {"exe", 0},   {"", 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Cy_SystemUtil::IsExecutableTarget(Cy_XString(row.target)), row.executable) << row.target;
}

}  // namespace
