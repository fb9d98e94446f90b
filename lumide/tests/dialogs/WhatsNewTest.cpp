// The what's-new pages: the list file for the IDE's language (written from
// the program's document when missing or older than version 1), the page
// addresses and which of them may be opened, and the dialog's counter,
// Next, page window and start-up choice.
#include "lumide/dialogs/whatsnew/CDlgWhatsNew.h"
#include "lumide/dialogs/whatsnew/model/WhatsNewList.h"
#include "lumide/resources/IdeDialogsResources.h"
#include "lumide/tests/controls/ControlScenes.h"
#include "lumide/tests/dialogs/HeadlessSteps.h"

#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace whats_new_test {

namespace fs = std::filesystem;
using lumide::dialogs::WhatsNewList;

// Reads in binary so that the comparison is byte for byte. A file that cannot be opened gives an
// empty string.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Makes the parent folders first, as a stream does not. The temporary stream closes at the end of
// its statement, so the text can be read back at once.
void WriteAll(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A folder of its own for each object: the process number keeps parallel runs apart, the counter
// the objects of one run. It is deleted with the object, so pass it by reference, as Install does.
class Scratch {
public:
    Scratch() : m_root(fs::temp_directory_path() / ("whatsnew_" + std::to_string(::getpid()) + "_" + std::to_string(++s_count)))
    {
        // Process numbers come round again, so a folder left by an earlier run is cleared before
        // use.
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    ~Scratch() { fs::remove_all(m_root); }
    const fs::path& Root() const { return m_root; }

private:
    static inline int s_count = 0;
    fs::path m_root;
};

// A list file with Korean pages only, one for each way to write an address: backslashes, slashes
// and a web address. A null version leaves the attribute out altogether.
std::string ThreePages(const char* version)
{
    return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<UpdateList") +
           (version != nullptr ? std::string(" version=\"") + version + "\"" : std::string()) +
           ">\n<WhatsNews_KOR>\n<WhatsNew url=\".\\help\\one.htm\"/>\n<WhatsNew url=\"help/two.htm\"/>\n"
           "<WhatsNew url=\"https://example.org/new\"/>\n</WhatsNews_KOR>\n</UpdateList>\n";
}

// Each row states the file before loading, the country code, the pages expected and whether the
// file was replaced.
TEST(WhatsNewList, TheLanguagesListAndTheFileReplacedWhenOld)
{
    const std::string embedded = lumide::dialogs::EmbeddedWhatsNewDocument();
    // Files older than version 1 are replaced, so the program's document has to carry 1.0 itself
    // or it would count as old on the next load.
    ASSERT_NE(embedded.find("<UpdateList version=\"1.0\">"), std::string::npos);
    const struct {
        const char* name;
        std::optional<std::string> file;  // nullopt: no file at first
        const char* country;
        // nullopt means that loading gives no list; an empty vector means a list that was found
        // and holds no pages.
        std::optional<std::vector<std::string>> urls;
        bool replaced;  // the file holds the program's document afterwards
    } rows[] = {
        {"missing, Korean", std::nullopt, "82", std::vector<std::string>{".\\help\\lumetra14.htm"}, true},
        {"missing, Japanese", std::nullopt, "81", std::vector<std::string>{".\\help\\lumetra14_JPN.htm"}, true},
        {"missing, English", std::nullopt, "1", std::nullopt, true},
        {"version 0.9", ThreePages("0.9"), "82", std::vector<std::string>{".\\help\\lumetra14.htm"}, true},
        {"no version", ThreePages(nullptr), "82", std::vector<std::string>{".\\help\\lumetra14.htm"}, true},
        {"version 1.0 kept", ThreePages("1.0"), "82",
         std::vector<std::string>{".\\help\\one.htm", "help/two.htm", "https://example.org/new"}, false},
        {"kept, no Japanese list", ThreePages("2"), "81", std::nullopt, false},
        {"other children count, show nothing",
         std::string("<UpdateList version=\"1\"><WhatsNews_JPN><Note/><WhatsNew/><WhatsNew url=\"a.htm\"/>"
                     "</WhatsNews_JPN></UpdateList>"),
         "81", std::vector<std::string>{"", "", "a.htm"}, false},
        {"does not parse", std::string("<UpdateList version=\"0.5\"><WhatsNews_KOR>"), "82", std::nullopt, false},
        {"empty list", std::string("<UpdateList version=\"1\"><WhatsNews_KOR/></UpdateList>"), "82",
         std::vector<std::string>{}, false},
        // A list no one writes by hand: not read whole, not replaced.
        {"over the size limit", ThreePages("1.0") + std::string(lumide::dialogs::kWhatsNewMaxBytes, ' '), "82",
         std::nullopt, false},
    };
    // The "data" folder does not exist at first, so the rows without a file also check that
    // loading creates the folder.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Scratch scratch;
        const fs::path path = scratch.Root() / "data" / "lumetra_whats_new.xml";
        if (row.file)
            WriteAll(path, *row.file);
        // "82" picks the Korean list and "81" the Japanese one, while "1" has none. The file is
        // still written in that last case, before the missing list is noticed.
        const std::optional<WhatsNewList> list = lumide::dialogs::LoadWhatsNewList(path.string(), row.country);
        // Stops the test on a mismatch, since the next check reads both optionals when a list came
        // back.
        ASSERT_EQ(list.has_value(), row.urls.has_value());
        if (list)
            EXPECT_EQ(list->urls, *row.urls);
        // Rows without a file are all marked as replaced, so the empty optional is not read here.
        EXPECT_EQ(ReadAll(path), row.replaced ? embedded : *row.file);
    }
    // A folder that cannot be made: no list.
    Scratch scratch;
    // A plain file stands where the folder would have to be, so creating the folder fails.
    WriteAll(scratch.Root() / "file", "x");
    EXPECT_FALSE(lumide::dialogs::LoadWhatsNewList((scratch.Root() / "file" / "list.xml").string(), "82"));
}

// An address is built first and judged afterwards, so the rows check both what is shown and what
// may be opened.
TEST(WhatsNewList, PageAddressesAndWhatMayBeOpened)
{
    const std::string install = "/opt/lumetra";
    const struct {
        const char* url;
        // Joined paths are resolved: "..\\..\\etc\\passwd" climbs from /opt/lumetra to the root
        // and becomes /etc/passwd. An absolute path takes the place of the install folder.
        const char* address;
        // A file must lie below the help folder, whose name matches in any case but must match
        // whole, so "helpx" fails and so does the folder itself. A blank is allowed in a file's
        // path but not in a web address.
        bool openable;
    } rows[] = {
        {".\\help\\lumetra14.htm", "/opt/lumetra/help/lumetra14.htm", true},
        {"Help/a b.htm", "/opt/lumetra/Help/a b.htm", true},
        {"http://example.org/new", "http://example.org/new", true},
        {"HTTP://a.example.org/http", "HTTP://a.example.org/http", true},
        {"https://example.org/new", "https://example.org/new", true},
        {"HTTPS://example.org/new", "/opt/lumetra/HTTPS:/example.org/new", false},
        {"https://example.org/a b", "https://example.org/a b", false},
        {"..\\..\\etc\\passwd", "/etc/passwd", false},
        {"help\\..\\lumide", "/opt/lumetra/lumide", false},
        {"help", "/opt/lumetra/help", false},
        {"helpx/a.htm", "/opt/lumetra/helpx/a.htm", false},
        {"/usr/bin/xterm", "/usr/bin/xterm", false},
        {"javascript:alert(1)", "/opt/lumetra/javascript:alert(1)", false},
        {"ftp://http.example.org/x", "ftp://http.example.org/x", false},
        {"-http", "-http", false},
        {"", "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.url);
        // The second check gets the finished address, not the text from the list, so ".." is
        // already resolved when it is judged.
        const std::string address = lumide::dialogs::WhatsNewPageAddress(row.url, install);
        EXPECT_EQ(address, row.address);
        EXPECT_EQ(lumide::dialogs::IsWhatsNewOpenable(address, install), row.openable);
    }
    // The control asks with file:// addresses.
    EXPECT_TRUE(lumide::dialogs::IsWhatsNewOpenable("file:///opt/lumetra/help/a.htm", install));
    EXPECT_FALSE(lumide::dialogs::IsWhatsNewOpenable("file:///opt/lumetra/help/../x.htm", install));
    EXPECT_FALSE(lumide::dialogs::IsWhatsNewOpenable("data:text/html,x", install));

    // Pages count from 0 and the counter from 1. The loop visits pages 0, 1, 2 and then 0 again,
    // which gives the four texts below.
    std::vector<std::string> counters;
    for (int page = 0, step = 0; step < 4; ++step, page = lumide::dialogs::NextWhatsNewPage(page, 3))
        counters.push_back(lumide::dialogs::WhatsNewCounter(page, 3));
    EXPECT_EQ(counters, (std::vector<std::string>{"1 of 3", "2 of 3", "3 of 3", "1 of 3"}));
    // -1 means that no page is current, and the next one is then the first. A single page follows
    // itself.
    EXPECT_EQ(lumide::dialogs::NextWhatsNewPage(-1, 3), 0);
    EXPECT_EQ(lumide::dialogs::NextWhatsNewPage(0, 1), 0);

    // Tags match in any case and may have attributes. Runs of blanks and line breaks become one
    // blank, and those at the ends go.
    EXPECT_EQ(lumide::dialogs::HtmlTitleOf("<HTML><Title lang=en>\n  What's  New\n</TITLE>"), "What's New");
    EXPECT_EQ(lumide::dialogs::HtmlTitleOf("<html><body>no title"), "");
    // A title that is never closed counts as none.
    EXPECT_EQ(lumide::dialogs::HtmlTitleOf("<title>open"), "");
}

// The switches and the opener in CBrowserWnd are static, as is the headless layer's state, so each
// test starts from a reset and cleans up behind itself.
class WhatsNewWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        plat::headless::ResetServices();
        // The dialog's controls can be created only once their window classes are registered.
        LumRegisterControlClasses();
    }
    void TearDown() override
    {
        CBrowserWnd::FailCreation(false);
        CBrowserWnd::HostControl(true);
        // The opener a test sets holds references to that test's locals, which are gone by now, so
        // it must not stay installed.
        CBrowserWnd::SetOpener(nullptr);
        plat::headless::Reset();
        plat::headless::ResetServices();
    }
    // Texts longer than 511 characters are cut, as the last place is kept for the closing zero.
    static std::u16string TextOf(HWND window)
    {
        char16_t text[512] = {};
        ::GetWindowTextW(window, reinterpret_cast<LPWSTR>(text), 512);
        return text;
    }
    // Sends the button's notification straight to the dialog. SendMessage returns after the
    // handler has run, so the effect can be checked on the next line.
    static void Click(HWND dialog, int id)
    {
        ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(::GetDlgItem(dialog, id)));
    }
    // Install folder with the list file and two help pages.
    WhatsNewSettings Install(const Scratch& scratch, const std::string& list)
    {
        // The list lies in the install folder itself and the pages in its help folder, so the
        // relative addresses in ThreePages lead to real files. The third page is a web address and
        // needs none.
        WriteAll(scratch.Root() / "lumetra_whats_new.xml", list);
        WriteAll(scratch.Root() / "help" / "one.htm",
                 "<html><head><title>lumetra studio 14: What's New</title></head><body>New</body></html>");
        WriteAll(scratch.Root() / "help" / "two.htm", "<html><head><title>Page two</title></head></html>");
        // The list's path, the country code and the install folder. "82" picks the Korean list,
        // the one ThreePages writes.
        return {(scratch.Root() / "lumetra_whats_new.xml").string(), "82", scratch.Root().string()};
    }
};

TEST_F(WhatsNewWindow, ThreePagesWrapTheOpenButtonAndCloseStoresTheNegatedCheck)
{
    SKIP_HEADLESS_STEPS_ON_DISPLAY();
    Scratch scratch;
    const WhatsNewSettings settings = Install(scratch, ThreePages("1.0"));
    std::vector<std::string> opened;
    // Records the address in place of opening it; returning true reports success to OpenShownPage.
    CBrowserWnd::SetOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    // The dialog reads the choice from this variable and stores the new one in it on Close, so it
    // must live longer than the dialog.
    bool showOnStartup = true;
    CDlgWhatsNew dialog(nullptr, settings, showOnStartup);
    const std::string one = (scratch.Root() / "help" / "one.htm").string();
    // DoModal does not return until the dialog ends, so the steps are queued beforehand and run
    // inside it.
    plat::headless::ScriptWhenBlocked([&] {
        HWND window = dialog.GetSafeHwnd();
        EXPECT_EQ(TextOf(window), u"What's New ?");
        CBrowserWnd* browser = dialog.Browser();
        ASSERT_NE(browser, nullptr);
        EXPECT_FALSE(browser->HostsControl());
        EXPECT_EQ(browser->GetDlgCtrlID(), lumide::kIdWhatsNewBrowser);
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(window, lumide::kIdWhatsNewPlaceholder)));
        // The box asks not to show the pages, so it is the opposite of the option: on at start-up
        // means unchecked.
        EXPECT_EQ(::IsDlgButtonChecked(window, lumide::kIdWhatsNewDontShow), UINT(BST_UNCHECKED));
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(window, IDCANCEL));
        EXPECT_EQ(TextOf(::GetDlgItem(window, lumide::kIdWhatsNewCounter)), u"1 of 3");
        EXPECT_EQ(browser->Address(), one);
        EXPECT_EQ(browser->Title(), "lumetra studio 14: What's New");
        EXPECT_TRUE(browser->OpenShownPage());

        // The pages after each of three clicks on Next; the third wraps to the first. The web
        // page's title is the plain "What's New", as there is no file to read one from.
        const struct {
            const char16_t* counter;
            std::string address;
            const char* title;
        } pages[] = {
            {u"2 of 3", (scratch.Root() / "help" / "two.htm").string(), "Page two"},
            {u"3 of 3", "https://example.org/new", "What's New"},
            {u"1 of 3", one, "lumetra studio 14: What's New"},
        };
        for (const auto& page : pages) {
            Click(window, lumide::kIdWhatsNewNext);
            EXPECT_EQ(TextOf(::GetDlgItem(window, lumide::kIdWhatsNewCounter)), page.counter);
            EXPECT_EQ(browser->Address(), page.address);
            EXPECT_EQ(browser->Title(), page.title);
            // True when the address starts with "https". Page one was opened before the loop, so
            // the opener gets two addresses in all.
            if (page.address.rfind("https", 0) == 0) {
                EXPECT_TRUE(browser->OpenShownPage());
            }
        }
        ::CheckDlgButton(window, lumide::kIdWhatsNewDontShow, BST_CHECKED);
        Click(window, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The box was checked before Close, so the option is turned off.
    EXPECT_FALSE(showOnStartup);
    EXPECT_EQ(opened, (std::vector<std::string>{one, "https://example.org/new"}));
}

TEST_F(WhatsNewWindow, OnePageNoListAndNoPageWindow)
{
    SKIP_HEADLESS_STEPS_ON_DISPLAY();
    Scratch scratch;
    // The list's one page lies beside the install folder, not below its help folder.
    const WhatsNewSettings settings =
        Install(scratch, "<UpdateList version=\"1.0\"><WhatsNews_KOR><WhatsNew url=\"../outside.htm\"/>"
                         "</WhatsNews_KOR></UpdateList>");
    std::vector<std::string> opened;
    CBrowserWnd::SetOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    {
        // One page: no counter, no Next; a page outside the help folder is
        // shown by its address and never handed on; Close with the box
        // unchecked turns the start-up pages on.
        bool showOnStartup = false;
        CDlgWhatsNew dialog(nullptr, settings, showOnStartup);
        plat::headless::ScriptWhenBlocked([&] {
            HWND window = dialog.GetSafeHwnd();
            EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(window, lumide::kIdWhatsNewCounter)));
            EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(window, lumide::kIdWhatsNewNext)));
            // The option is off here, so the box starts checked.
            EXPECT_EQ(::IsDlgButtonChecked(window, lumide::kIdWhatsNewDontShow), UINT(BST_CHECKED));
            ASSERT_NE(dialog.Browser(), nullptr);
            // ".." is resolved against the install folder, which leads to the folder that holds
            // it.
            EXPECT_EQ(dialog.Browser()->Address(), (scratch.Root().parent_path() / "outside.htm").string());
            EXPECT_FALSE(dialog.Browser()->OpenShownPage());
            ::CheckDlgButton(window, lumide::kIdWhatsNewDontShow, BST_UNCHECKED);
            Click(window, IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_TRUE(showOnStartup);
        EXPECT_TRUE(opened.empty());
    }
    {
        // English: no list, nothing shown.
        bool showOnStartup = true;
        // Only the country changes. The file is at version 1.0 and is kept, and it has no list for
        // "1".
        WhatsNewSettings english = settings;
        english.countryCode = "1";
        CDlgWhatsNew dialog(nullptr, english, showOnStartup);
        // No steps are queued for this dialog, so DoModal has to return by itself. The -1 tells
        // that no dialog was shown, and the option is left alone.
        EXPECT_EQ(dialog.DoModal(), -1);
        EXPECT_TRUE(showOnStartup);
    }
    {
        // The page window cannot be made: the buttons stay, Next changes
        // nothing and no page is current.
        CBrowserWnd::FailCreation(true);
        // Three pages in place of one, because Next is hidden for a single page and could not be
        // tried.
        WriteAll(settings.listPath, ThreePages("1.0"));
        bool showOnStartup = true;
        CDlgWhatsNew dialog(nullptr, settings, showOnStartup);
        plat::headless::ScriptWhenBlocked([&] {
            HWND window = dialog.GetSafeHwnd();
            EXPECT_EQ(dialog.Browser(), nullptr);
            EXPECT_EQ(::GetDlgItem(window, lumide::kIdWhatsNewBrowser), nullptr);
            EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(window, lumide::kIdWhatsNewNext)));
            Click(window, lumide::kIdWhatsNewNext);
            // From -1 the next page would be 0, so the click has to stop before it counts on.
            EXPECT_EQ(dialog.CurrentPage(), -1);
            EXPECT_EQ(TextOf(::GetDlgItem(window, lumide::kIdWhatsNewCounter)), u"9999 of 9999");
            Click(window, IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        // Close still stores the choice without a page window: the box is unchecked, so the option
        // stays on.
        EXPECT_TRUE(showOnStartup);
    }
}

// The road a user takes through the dialog: Next three times, the check
// box, Close, each a click at the control's place on the screen. Headless
// the clicks are the layer's injected input; on a display they are X input
// through xdotool, sent from a timer while the dialog runs. Both roads give
// the same counters, the same option and the same picture.
namespace road {

// Both roads walk this table. Step 2 is the click made while the third page is shown, so a change
// here also moves the picture check and the expected counters.
const int kSteps[] = {lumide::kIdWhatsNewNext, lumide::kIdWhatsNewNext, lumide::kIdWhatsNewNext,
                      lumide::kIdWhatsNewDontShow, IDCANCEL};

// GetWindowRect gives screen coordinates, which both the injected click and xdotool take. An edge
// at 100 and one at 180 give 140.
POINT CentreOf(HWND dialog, int id)
{
    RECT place{};
    ::GetWindowRect(::GetDlgItem(dialog, id), &place);
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

std::u16string Counter(HWND dialog)
{
    char16_t text[64] = {};
    ::GetWindowTextW(::GetDlgItem(dialog, lumide::kIdWhatsNewCounter), reinterpret_cast<LPWSTR>(text), 64);
    return text;
}

// What the road saw: the counter before each click, and whether the third
// page looked as the headless picture.
struct Seen {
    // One entry for each click, taken before it is sent, so the check box and Close add entries
    // too.
    std::vector<std::u16string> counters;
};

// What the road on a display has to remember between two timer ticks: each tick does at most one
// thing and returns to the dialog's loop.
struct XRoad {
    CDlgWhatsNew* dialog = nullptr;
    Seen* seen = nullptr;
    size_t step = 0;  // the next click
    // The counter and the check box as they were just before the click; a difference in either
    // shows that the click has arrived.
    std::u16string before;
    UINT beforeCheck = 0;
    // When the last click's effect was seen; the pause before the next click is counted from here.
    std::chrono::steady_clock::time_point changed;
    std::chrono::steady_clock::time_point deadline;
    std::thread x;
    bool waiting = false;  // a click sent, its effect not yet seen
};
// The timer's callback has no parameter for a pointer of the caller's, so it finds its state here.
// Set it before the timer starts and clear it after the timer is stopped.
XRoad* g_road = nullptr;

void Click(POINT at)
{
    // Assigning to a thread that is still joinable ends the program, so the last click's thread is
    // joined first.
    if (g_road->x.joinable())
        g_road->x.join();
    const std::string command =
        "xdotool mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1";
    // std::system waits for xdotool to finish. On a thread of its own it does not hold up the
    // dialog, which has to keep handling messages to receive the click. The command is captured by
    // value because the local is gone when this function returns.
    g_road->x = std::thread([command] { (void)std::system(command.c_str()); });
}

// Waits for the last click's effect, then for the window to settle, then sends the next click.
void Tick(HWND, UINT, UINT_PTR, DWORD)
{
    XRoad& r = *g_road;
    HWND dialog = r.dialog->GetSafeHwnd();
    const auto now = std::chrono::steady_clock::now();
    // The timer is started before DoModal, so a tick can come before there is a window to click
    // in.
    if (dialog == nullptr || !::IsWindowVisible(dialog))
        return;
    // Without this a lost click would leave DoModal waiting for good. IDABORT also differs from
    // the answer the test expects.
    if (now > r.deadline) {
        ADD_FAILURE() << "the road stopped at click " << r.step;
        r.dialog->EndDialog(IDABORT);
        return;
    }
    if (r.waiting) {
        // Next changes the counter and the check box its own state, so one of the two moves for
        // each click that is waited for.
        const bool moved = Counter(dialog) != r.before ||
                           ::IsDlgButtonChecked(dialog, lumide::kIdWhatsNewDontShow) != r.beforeCheck;
        if (!moved)
            return;
        r.waiting = false;
        r.changed = now;
        return;
    }
    // Each click once the window has drawn what the last one did.
    if (now - r.changed < std::chrono::milliseconds(400) || r.step >= std::size(kSteps))
        return;
    // Taken before the click is sent: the click arrives from another process, and afterwards it
    // might already have changed them.
    r.before = Counter(dialog);
    r.beforeCheck = ::IsDlgButtonChecked(dialog, lumide::kIdWhatsNewDontShow);
    if (r.step == 2)
        controlscenes::ExpectShownReference(dialog, "dialogs/whatsnew");
    r.seen->counters.push_back(r.before);
    Click(CentreOf(dialog, kSteps[r.step]));
    // Close takes the window away, so there is no change in it to wait for.
    r.waiting = kSteps[r.step] != IDCANCEL;
    ++r.step;
}

}  // namespace road

// The two roads differ in how a click is sent and when; the dialog, the list and the final checks
// are shared.
TEST_F(WhatsNewWindow, TheRoadByClicksIsTheSameHeadlessAndOnTheDisplay)
{
    if (controlscenes::OnDisplay() && !controlscenes::CanDriveXInput())
        GTEST_SKIP() << "needs xdotool on the display";
    Scratch scratch;
    const WhatsNewSettings settings = Install(scratch, ThreePages("1.0"));
    // The stand-in on both back ends: the pictures hold the same page.
    CBrowserWnd::HostControl(false);
    bool showOnStartup = true;
    CDlgWhatsNew dialog(nullptr, settings, showOnStartup);
    road::Seen seen;
    INT_PTR answer = 0;
    if (!controlscenes::OnDisplay()) {
        // One script for each click, so that the dialog's loop can handle a click before the next
        // script looks at the counter. The step is captured by value, as the loop has ended by the
        // time the scripts run.
        for (size_t step = 0; step < std::size(road::kSteps); ++step)
            plat::headless::ScriptWhenBlocked([&, step] {
                HWND window = dialog.GetSafeHwnd();
                if (step == 2) {
                    // The third page's address is the same on every machine.
                    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
                    controlscenes::ExpectShownReference(window, "dialogs/whatsnew");
                }
                seen.counters.push_back(road::Counter(window));
                const POINT at = road::CentreOf(window, road::kSteps[step]);
                // Goes in at a place on the screen, so it also checks that the control is there,
                // which a message sent to the dialog would not.
                plat::headless::Click(at.x, at.y);
            });
        answer = dialog.DoModal();
    } else {
        road::XRoad x;
        x.dialog = &dialog;
        x.seen = &seen;
        // Counting from now gives the first click the same 400 ms pause as the later ones.
        x.changed = std::chrono::steady_clock::now();
        x.deadline = x.changed + std::chrono::seconds(30);
        road::g_road = &x;
        // A timer without a window calls Tick from the thread's message loop, which is the one
        // DoModal runs, so Tick and the dialog share a thread.
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &road::Tick);
        answer = dialog.DoModal();
        ::KillTimer(nullptr, timer);
        // The click on Close can still have its thread joinable, and destroying it in that state
        // would end the program.
        if (x.x.joinable())
            x.x.join();
        road::g_road = nullptr;
    }
    EXPECT_EQ(answer, IDCANCEL);
    // The third Next wraps to page one. The check box leaves the counter alone, so the last two
    // entries are equal.
    EXPECT_EQ(seen.counters, (std::vector<std::u16string>{u"1 of 3", u"2 of 3", u"3 of 3", u"1 of 3", u"1 of 3"}));
    EXPECT_FALSE(showOnStartup);
}

// On a display the web control loads the help page itself, and refuses a
// page outside the help folder: it stays on the page it had.
namespace web {

// Stage 0 waits for the first page to load, stage 1 gives the second one time to load after Next.
// The fields filled on the way are checked once the dialog has closed.
struct Watch {
    CDlgWhatsNew* dialog = nullptr;
    std::string wanted;
    bool hosted = false;
    std::string first;
    std::string second;
    int stage = 0;
    std::chrono::steady_clock::time_point since;
    std::chrono::steady_clock::time_point deadline;
};
// Reached from the timer's callback like g_road, with the same order: set before the timer starts,
// cleared after it stops.
Watch* g_watch = nullptr;

void Tick(HWND, UINT, UINT_PTR, DWORD)
{
    Watch& w = *g_watch;
    HWND dialog = w.dialog->GetSafeHwnd();
    if (dialog == nullptr || !::IsWindowVisible(dialog) || w.dialog->Browser() == nullptr)
        return;
    const auto now = std::chrono::steady_clock::now();
    CBrowserWnd& browser = *w.dialog->Browser();
    // Read again on each tick. Without a hosted control there is nothing to watch, so the dialog
    // is closed at once and the test reports it.
    w.hosted = browser.HostsControl();
    if (!w.hosted || now > w.deadline) {
        // Keeps the first address if it was already taken; otherwise it takes whatever is loaded
        // now, so the failed check shows how far the control got.
        w.first = w.first.empty() ? browser.LoadedAddress() : w.first;
        w.dialog->EndDialog(IDCANCEL);
        return;
    }
    // Next is held back until the first page is really loaded, or staying on it later would prove
    // nothing.
    if (w.stage == 0 && browser.LoadedAddress() == w.wanted) {
        w.first = browser.LoadedAddress();
        ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(lumide::kIdWhatsNewNext, BN_CLICKED),
                       LPARAM(::GetDlgItem(dialog, lumide::kIdWhatsNewNext)));
        w.stage = 1;
        // A refused page gives no change to wait for, so the only sign is that the address is
        // still the same after 1500 ms.
        w.since = now;
    } else if (w.stage == 1 && now - w.since > std::chrono::milliseconds(1500)) {
        w.second = browser.LoadedAddress();
        w.dialog->EndDialog(IDCANCEL);
    }
}

}  // namespace web

TEST_F(WhatsNewWindow, OnTheDisplayTheWebControlLoadsOnlyTheHelpPages)
{
    if (!controlscenes::OnDisplay())
        GTEST_SKIP() << "the web control runs on a display";
    Scratch scratch;
    const WhatsNewSettings settings =
        Install(scratch, "<UpdateList version=\"1.0\"><WhatsNews_KOR><WhatsNew url=\"help\\one.htm\"/>"
                         "<WhatsNew url=\"..\\outside.htm\"/></WhatsNews_KOR></UpdateList>");
    // The outside page must really exist, or it would fail to load for that reason and not because
    // it was refused.
    WriteAll(scratch.Root().parent_path() / "outside.htm", "<html><title>outside</title></html>");
    bool showOnStartup = true;
    CDlgWhatsNew dialog(nullptr, settings, showOnStartup);
    web::Watch watch;
    watch.dialog = &dialog;
    watch.wanted = "file://" + (scratch.Root() / "help" / "one.htm").string();
    watch.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    web::g_watch = &watch;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &web::Tick);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ::KillTimer(nullptr, timer);
    web::g_watch = nullptr;
    // It lies beside the scratch folder, so Scratch does not remove it.
    fs::remove(scratch.Root().parent_path() / "outside.htm");
    // The checks that can stop the test come after the clean-up, so a failure leaves no timer,
    // pointer or file behind.
    ASSERT_TRUE(watch.hosted) << "the web control was not made";
    EXPECT_EQ(watch.first, watch.wanted);
    EXPECT_EQ(watch.second, watch.wanted) << "the page outside the help folder was loaded";
    // The dialog itself did move on to the second page; it is the control that stayed on the
    // first.
    EXPECT_EQ(dialog.CurrentPage(), 1);
}

}  // namespace whats_new_test
