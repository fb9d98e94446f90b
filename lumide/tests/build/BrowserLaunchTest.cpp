// Browser launch through desktop entries under a scratch data folder,
// with programs that record their arguments, and the launch address
// rules of the address dialog.
#include "BuildTestHost.h"

#include "lumide/build/core/BrowserLaunch.h"
#include "lumide/toolbars/launch/BrowserEntries.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace lumide::build::test {
namespace {

// Sets an environment variable for the test's life.
class EnvironmentValue {
public:
    // The name is kept as a pointer, so it must outlive the object; the string literals used here
    // do. The old value is copied before setenv, which may invalidate what getenv returned.
    EnvironmentValue(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old, m_had = true;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvironmentValue()
    {
        // A variable that was unset is removed again rather than left empty, since programs can
        // tell the two apart.
        if (m_had)
            ::setenv(m_name, m_old.c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

// Waits for a released program's record (it runs on its own).
std::vector<std::string> AwaitRecord(const std::string& program)
{
    // The deadline keeps a program that never starts from hanging the test run.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(program + ".argv") && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::vector<std::string> args = RecordedArguments(program);
    // Removing the record makes the next wait for the same program see a new launch; Chrome is
    // launched twice in a row below.
    std::filesystem::remove(program + ".argv");
    return args;
}

class BrowserLaunchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        chrome = scratch.Path() + "/opt/c/chrome";
        firefox = scratch.Path() + "/opt/f/firefox";
        InstallRecorder(chrome);
        InstallRecorder(firefox);
        // The second group has an Exec line of its own. The launch must use the one under [Desktop
        // Entry], so --new-window is expected and --incognito is not.
        scratch.Write("home/applications/google-chrome.desktop",
                      "[Desktop Entry]\nName=Chrome\nExec=" + chrome + " --new-window %U\n"
                      "[Desktop Action new]\nExec=" + chrome + " --incognito\n");
        // This entry has CRLF line ends, a quoted program and no field code for an address. The
        // launch has to append the address itself, giving "--class=" and then the URL.
        scratch.Write("home/applications/firefox.desktop",
                      "[Desktop Entry]\r\nExec=\"" + firefox + "\" --class=%c %i\r\n");
        // The desktop's opener, found on the host's search path.
        const std::string opener = scratch.Write(
            "bin/xdg-open", "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + scratch.Path() + "/bin/xdg-open.argv'\n");
        // The file needs its execute permission before it can be run as a program.
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        host.searchPath = scratch.Path() + "/bin";
    }

    // Declared before the two environment values, which build their paths from it; they are also
    // destroyed first, so the environment is restored before the folder object goes.
    ScratchFolder scratch;
    EnvironmentValue dataHome{"XDG_DATA_HOME", scratch.Path() + "/home"};
    // Points at a folder the test does not create, which keeps the machine's own desktop entries
    // out of the results.
    EnvironmentValue dataDirs{"XDG_DATA_DIRS", scratch.Path() + "/none"};
    // The IDE's host: the desktop entries the launch toolbar finds.
    struct Host : ScriptedHost {
        std::vector<std::pair<std::string, std::string>> BrowserEntries() override
        {
            std::vector<std::pair<std::string, std::string>> entries;
            for (const BrowserEntry& entry : FindInstalledBrowsers())
                entries.emplace_back(entry.caption.ToUtf8(), entry.desktop);
            return entries;
        }
    } host;
    std::string chrome, firefox;
};

TEST_F(BrowserLaunchTest, EachBrowserGetsTheAddressAsOneArgument)
{
    const std::string url = "http://127.0.0.1:8080/prj/index.html";
    // Spaces and both kinds of quote show that the address reaches the program whole, without
    // being split or unquoted on the way.
    const std::string spaced = "file:///tmp/a b/\"q\" 'r'.html";
    struct Row {
        const char* browser;
        std::string address;
        std::string program;  // "" when nothing starts
        std::vector<std::string> args;
    };
    // Browser names match without case. "Internet Explorer" has no desktop entry here and goes to
    // the desktop's opener instead.
    const Row rows[] = {
        {"Chrome", url, chrome, {"--new-window", url}},
        {"chrome", spaced, chrome, {"--new-window", spaced}},
        {"FireFox", url, firefox, {"--class=", url}},
        {"Internet Explorer", spaced, scratch.Path() + "/bin/xdg-open", {spaced}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.browser);
        host.settings["defaultbrowser"] = row.browser;
        ASSERT_EQ(LaunchInBrowser(host, row.address), 1);
        EXPECT_EQ(AwaitRecord(row.program), row.args);
    }
}

TEST_F(BrowserLaunchTest, NothingStartsForRefusedNamesOrAddresses)
{
    // Refused are an empty address or browser name, "[Runtime]", browsers that are not installed,
    // addresses starting with "-", which a program would read as an option, an address with a line
    // break, and the javascript and ftp schemes.
    const struct {
        const char* browser;
        const char* address;
    } rows[] = {
        {"Chrome", ""},           {"", "http://h/"},          {"[Runtime]", "http://h/"},
        {"Opera", "http://h/"},   {"Netscape", "http://h/"},  {"Chrome", "-x"},
        {"Chrome", "javascript:alert(1)"}, {"Internet Explorer", "--help"},
        {"Chrome", "http://h/\n--x"},     {"Chrome", "ftp://h/"},
    };
    for (const auto& row : rows) {
        host.settings["defaultbrowser"] = row.browser;
        EXPECT_EQ(LaunchInBrowser(host, row.address), 0) << row.browser << " " << row.address;
    }
    EXPECT_FALSE(std::filesystem::exists(chrome + ".argv"));
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() + "/bin/xdg-open.argv"));
    EXPECT_TRUE(IsBrowserInstalled(host, "Chrome"));
    EXPECT_TRUE(IsBrowserInstalled(host, "FireFox"));
    EXPECT_FALSE(IsBrowserInstalled(host, "Opera"));
    // Launching under this name works through the opener, yet it does not count as an installed
    // browser.
    EXPECT_FALSE(IsBrowserInstalled(host, "Internet Explorer"));
    EXPECT_FALSE(IsBrowserInstalled(host, ""));
}

TEST(BrowserExecLineTest, FieldCodes)
{
    using Args = std::vector<std::string>;
    // A %u or %U is replaced in place, even inside a word as in --url=%u; without one the address
    // becomes the last argument. The codes %i, %c and %k vanish when they stand alone, and %%
    // gives one percent sign. A line whose first word is missing or a field code names no program
    // and yields an empty list.
    const struct {
        const char* exec;
        Args expected;
    } rows[] = {
        {"/opt/c/chrome --new-window %U", {"/opt/c/chrome", "--new-window", "A"}},
        {"/opt/c/chrome", {"/opt/c/chrome", "A"}},
        {"b %f %F %u", {"b", "A"}},
        {"b --url=%u %i %c %k 100%%", {"b", "--url=A", "100%"}},
        {"\"/opt/my browser/b\" %u", {"/opt/my browser/b", "A"}},
        {"", {}},
        {"%u", {}},
        {"%c b", {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ExpandExecLine(row.exec, "A"), row.expected) << row.exec;
}

TEST(LaunchAddressTest, TheDialogsAddressRules)
{
    // The second argument picks the page: 1 appends QuickView.html and 0 appends index.html,
    // adding a slash where the address lacks one. An address already ending in the page name, in
    // whatever case, is left alone, and an empty one stays empty.
    EXPECT_EQ(LaunchAddress::InitialText("http://h/app/", 1), "http://h/app/QuickView.html");
    EXPECT_EQ(LaunchAddress::InitialText("http://h/app", 1), "http://h/app/QuickView.html");
    EXPECT_EQ(LaunchAddress::InitialText("http://h/app/QUICKVIEW.HTML", 1), "http://h/app/QUICKVIEW.HTML");
    EXPECT_EQ(LaunchAddress::InitialText("http://h/app", 0), "http://h/app/index.html");
    EXPECT_EQ(LaunchAddress::InitialText("", 0), "");
    // OK on the unchanged text stores the address without its "/".
    ScriptedHost host;
    host.options["ajaxlaunchurl"] = "http://h/app/";
    LaunchAddress::Commit(host, LaunchAddress::InitialText("http://h/app/", 1), 1);
    EXPECT_EQ(host.options["ajaxlaunchurl"], "http://h/app");
    // Cutting is case-sensitive, unlike the check in InitialText, so the lower-case page name is
    // stored as typed.
    EXPECT_EQ(LaunchAddress::TextToStore("http://h/app/quickview.html", 1), "http://h/app/quickview.html");

    // GetUrl appends the page only to an address longer than the page name: 12 bytes against the
    // 10 of index.html here. InitialText has no such limit and extends the same 13-byte address
    // that is returned unchanged below.
    EXPECT_EQ(LaunchAddress::GetUrl("http://h/app", 0), "http://h/app/index.html");
    EXPECT_EQ(LaunchAddress::GetUrl("http://host/application/", 1), "http://host/application/QuickView.html");
    EXPECT_EQ(LaunchAddress::GetUrl("http://h/app/", 1), "http://h/app/");  // 13 bytes, the suffix 14
    EXPECT_EQ(LaunchAddress::GetUrl("http://h/app/index.html", 0), "http://h/app/index.html");
    EXPECT_EQ(LaunchAddress::GetUrl("/index.htm", 0), "/index.htm");  // not longer than the suffix
    EXPECT_EQ(LaunchAddress::WithFormName("http://h/app/QuickView.html", "Base::f.jfdl"),
              "http://h/app/QuickView.html?formname=Base%3A%3Af.jfdl");
    // Letters, digits and the listed marks pass through; other bytes are escaped one by one in
    // upper-case hex, so a three-byte UTF-8 character becomes three escapes.
    EXPECT_EQ(UrlEncode("a-_.!~*'()Z9 /\xED\x8F\xBC"), "a-_.!~*'()Z9%20%2F%ED%8F%BC");
}

}  // namespace
}  // namespace lumide::build::test
