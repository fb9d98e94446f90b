// The command flows against the peer, their dialogs answered headless:
// how the confirmed files are grouped into client calls by folder, what
// is refreshed, and the flows' answers. The peer's log is the proof.
#include "HarvestFixture.h"

#include "dialogs/CDlgFileLists.h"

#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <functional>
#include <sys/stat.h>

namespace lumvcsharvest::test {
namespace {

namespace headless = plat::headless;

// One client call of the log: its items (the arguments before the
// first option), its view path and its client path.
struct Call {
    std::string client;
    std::vector<std::string> items;
    std::string viewPath;
    std::string clientPath;
    std::vector<std::string> argv;
};

// Drops each backslash that has a character after it and keeps that character as it stands, so a
// doubled backslash in the log becomes one and an escaped quote becomes a plain quote. A single
// backslash at the very end is kept. Letter escapes are not translated: a backslash before n would
// leave just the n.
std::string Unescaped(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
        out += text[i] == '\\' && i + 1 < text.size() ? text[++i] : text[i];
    return out;
}

// Reads the log line by text search, not with a JSON parser, so it depends on the exact spacing
// and on "cwd" coming straight after "argv". The line must hold all three markers, because the
// results of the searches are used unchecked.
Call Parse(const std::string& line)
{
    Call call;
    // 11 is the length of the marker up to and including the value's opening quote, so the
    // position is that of the value's first character.
    const size_t client = line.find("\"client\": \"") + 11;
    call.client = line.substr(client, line.find('"', client) - client);
    // 10 skips the marker with the first argument's opening quote. The end marker starts at the
    // last argument's closing quote, so the text between holds the arguments without the outermost
    // quotes.
    const size_t begin = line.find("\"argv\": [\"") + 10;
    const size_t end = line.find("\"], \"cwd\"");
    const std::string argv = line.substr(begin, end - begin);
    // The bound is <= so that an empty last argument is still recorded. With the text a", " the
    // separator is found at 1, the next start is 5, which equals the size, and one more empty
    // argument is pushed.
    for (size_t at = 0; at <= argv.size();) {
        const size_t next = argv.find("\", \"", at);
        // Split first, unescape second: a quote inside an argument still has its backslash here,
        // which keeps it from looking like the separator between two arguments.
        call.argv.push_back(Unescaped(argv.substr(at, next == std::string::npos ? std::string::npos : next - at)));
        if (next == std::string::npos)
            break;
        // Steps over the four characters of the separator: quote, comma, space, quote.
        at = next + 4;
    }
    bool options = false;
    for (size_t i = 0; i < call.argv.size(); ++i) {
        // Once true it stays true. The value after an option has no leading dash, and without this
        // latch it would be counted as an item.
        options = options || call.argv[i].starts_with("-");
        if (!options)
            call.items.push_back(call.argv[i]);
        else if (call.argv[i] == "-vp" && i + 1 < call.argv.size())
            call.viewPath = call.argv[i + 1];
        else if (call.argv[i] == "-cp" && i + 1 < call.argv.size())
            call.clientPath = call.argv[i + 1];
    }
    return call;
}

class FlowTest : public HarvestFixture {
protected:
    // The rows have to be in the store before the tree is built, since the tree is read from
    // there. The check-out test also calls this method itself, once for each of its cases.
    void SetUp() override
    {
        HarvestFixture::SetUp();
        headless::Reset();
        RegisterFileListDialogs(nullptr);
        // app: a.txt, b.txt, z.txt; app/sub: m.txt; first.txt has only its
        // first version. All checked in.
        Store("INSERT INTO HARITEMS VALUES (6, 2, 'a.txt', 1, 10), (7, 2, 'b.txt', 1, 10), (8, 2, 'z.txt', 1, 10),"
              " (9, 4, 'm.txt', 1, 10), (11, 2, 'first.txt', 1, 10);"
              "INSERT INTO HARITEMNAME VALUES (36, 6, 'a.txt'), (37, 7, 'b.txt'), (38, 8, 'z.txt'), (39, 9, 'm.txt'),"
              " (41, 11, 'first.txt');"
              "INSERT INTO HARVERSIONS (VERSIONOBJID, ITEMOBJID, ITEMNAMEID, MAPPEDVERSION, VERSIONSTATUS, CONTENT) VALUES (110, 6, 36, 0, 'N', 'a0'), (111, 6, 36, 1, 'N', 'a1'),"
              " (112, 7, 37, 1, 'N', 'b1'), (113, 8, 38, 1, 'N', 'z1'), (114, 9, 39, 1, 'N', 'm1'),"
              " (115, 11, 41, 0, 'N', 'f0');");
        // The local files start read-only, as checked-in ones. Only then does a writable file
        // later prove that a flow changed it.
        for (const char* name : {"a.txt", "b.txt", "z.txt", "sub/m.txt", "first.txt", "main.txt"}) {
            WriteText(Path(name), "local");
            ::chmod(Path(name).c_str(), 0444);
        }
        // Both folders get an empty signature file; its presence is what counts, not its content.
        WriteText(Path("harvest.sig"), "");
        WriteText(Path("sub/harvest.sig"), "");
        ASSERT_EQ(m_proc->Info().Load(), 1);
        ASSERT_EQ(m_proc->BuildProjectTree(), 1);
        ASSERT_EQ(m_proc->Info().Save(), 1);
        // Empties the log of the queries that built the tree, so a test sees only the calls it
        // causes itself.
        TakeLog();
    }
    void TearDown() override
    {
        HarvestFixture::TearDown();
        headless::Reset();
    }
    // Takes a name relative to the project folder, with forward slashes, such as sub/m.txt.
    std::string Path(const std::string& name) const { return m_project + "/" + name; }
    std::vector<std::string> Paths(std::initializer_list<const char*> names) const
    {
        std::vector<std::string> out;
        for (const char* name : names)
            out.push_back(Path(name));
        return out;
    }
    // Runs a flow whose dialog is confirmed with OK; the dialog's caption
    // goes to `caption`.
    int Confirmed(unsigned id, const std::vector<std::string>& paths, std::string* caption = nullptr)
    {
        // The script must be set before the flow starts: RunFlow does not return while its modal
        // dialog is open, and the script is what closes that dialog.
        headless::ScriptWhenBlocked([caption] {
            const HWND window = ::GetActiveWindow();
            // The caption is read before IDOK is sent, because the window is on its way out after
            // that. The pointer is captured by value and its string must live until RunFlow
            // returns.
            if (caption) {
                CString text;
                CWnd::FromHandle(window)->GetWindowText(text);
                *caption = text.ToUtf8();
            }
            ::SendMessageW(window, WM_COMMAND, IDOK, 0);
        });
        return m_proc->RunFlow(id, paths);
    }
    // The log's calls of the clients that act on items.
    std::vector<Call> ItemCalls()
    {
        // Takes the log, so a second call returns only what ran since the first. The hsql queries
        // are left out; tests that count calls do not depend on how often a flow refreshes.
        std::vector<Call> calls;
        for (const std::string& line : TakeLog()) {
            Call call = Parse(line);
            if (call.client != "hsql")
                calls.push_back(call);
        }
        return calls;
    }
    // Looks at the owner's write bit in the mode instead of trying to open the file, so the answer
    // does not depend on the rights of the user running the tests. A missing file also gives
    // false.
    bool Writable(const char* name) const
    {
        struct stat info {};
        return ::stat(Path(name).c_str(), &info) == 0 && (info.st_mode & S_IWUSR);
    }
};

using Names = std::vector<std::string>;

// A check-out starts a new client call whenever the folder changes between two neighbours of the
// sorted list. A folder that comes up again later gets another call; it is not joined to its
// earlier one.
TEST_F(FlowTest, CheckOutGroupsRunsOfOneFolder)
{
    const std::string app = "Repo\\app", sub = "Repo\\app\\sub";
    const struct Case {
        std::initializer_list<const char*> files;
        // The second value is what follows the project folder in the client path: empty for app
        // itself, /sub for its subfolder.
        std::vector<std::pair<Names, std::string>> calls;  // items, folder
    } cases[] = {
        {{"a.txt", "b.txt", "sub/m.txt"}, {{{"a.txt", "b.txt"}, ""}, {{"m.txt"}, "/sub"}}},
        {{"z.txt"}, {{{"z.txt"}, ""}}},
        // Listed sorted: a.txt, sub/m.txt, z.txt; app's two runs go apart.
        {{"z.txt", "a.txt", "sub/m.txt"}, {{{"a.txt"}, ""}, {{"m.txt"}, "/sub"}, {{"z.txt"}, ""}}},
    };
    for (const Case& c : cases) {
        // Each case needs files that are checked in again, so the fixture is set up and torn down
        // by hand. The test framework also does both around the whole test, so they run twice in a
        // row at the start and at the end, and must bear that.
        SetUp();
        std::string caption;
        const std::vector<std::string> paths = Paths(c.files);
        EXPECT_EQ(Confirmed(39002, paths, &caption), 1);
        EXPECT_EQ(caption, "Check Out for Update");
        const std::vector<Call> calls = ItemCalls();
        // Asserted, not just expected, because the loop below uses the same index for both lists.
        ASSERT_EQ(calls.size(), c.calls.size()) << paths.front();
        for (size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].client, "hco");
            EXPECT_EQ(calls[i].items, c.calls[i].first);
            EXPECT_EQ(calls[i].clientPath, m_project + c.calls[i].second);
            EXPECT_EQ(calls[i].viewPath, c.calls[i].second.empty() ? app : sub);
            // The option -up marks a check-out for update. The browse flow passes -br in its
            // place.
            EXPECT_NE(std::find(calls[i].argv.begin(), calls[i].argv.end(), "-up"), calls[i].argv.end());
        }
        // Every group's folder was refreshed: the files show reserved.
        for (const std::string& path : paths) {
            EXPECT_EQ(m_proc->GetItemStatus(path), StatusCheckedOut) << path;
            // Cuts the project folder and the slash after it, since Writable puts them back: the
            // full path of m.txt becomes sub/m.txt.
            EXPECT_TRUE(Writable(path.substr(m_project.size() + 1).c_str())) << path;
        }
        TearDown();
    }
}

TEST_F(FlowTest, CheckOutForBrowseAndNothingToCheckOut)
{
    std::string caption;
    // Browsing fetches a copy without a reservation, so in contrast to 39002 the status stays
    // checked in and the file stays read-only.
    EXPECT_EQ(Confirmed(39014, Paths({"a.txt"}), &caption), 1);
    EXPECT_EQ(caption, "Check Out for Browse");
    std::vector<Call> calls = ItemCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(std::find(calls[0].argv.begin(), calls[0].argv.end(), "-br"), calls[0].argv.end());
    EXPECT_EQ(m_proc->GetItemStatus(Path("a.txt")), StatusCheckedIn);
    EXPECT_FALSE(Writable("a.txt"));

    // Paths none of which is checked in: no dialog, 0.
    bool opened = false;
    // The script cancels as well as recording, so a dialog that opened against expectation would
    // fail the test rather than block it.
    headless::ScriptWhenBlocked([&opened] {
        opened = true;
        ::SendMessageW(::GetActiveWindow(), WM_COMMAND, IDCANCEL, 0);
    });
    // new.txt is not in the store and sub is a folder, so neither is a checked-in file and the
    // list for the dialog would be empty.
    EXPECT_EQ(m_proc->RunFlow(39002, Paths({"new.txt", "sub"})), 0);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(ItemCalls().empty());
}

// Unlike a check-out, a check-in collects all files of a folder into one call. a.txt and z.txt go
// together although sub/m.txt sorts between them: two calls here, where the check-out of the same
// three files makes three.
TEST_F(FlowTest, CheckInGroupsEveryPathOfOneFolder)
{
    // Only reserved files can be checked in, so the test first checks them out and then drops
    // those calls from the log.
    ASSERT_EQ(Confirmed(39002, Paths({"a.txt", "sub/m.txt", "z.txt"})), 1);
    TakeLog();
    std::string caption;
    EXPECT_EQ(Confirmed(39003, Paths({"a.txt", "sub/m.txt", "z.txt"}), &caption), 1);
    EXPECT_EQ(caption, "Check In Item");
    const std::vector<Call> calls = ItemCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].client, "hci");
    EXPECT_EQ(calls[0].items, (Names{"a.txt", "z.txt"}));
    EXPECT_EQ(calls[0].clientPath, m_project);
    EXPECT_EQ(calls[1].items, Names{"m.txt"});
    EXPECT_EQ(calls[1].clientPath, m_project + "/sub");
    EXPECT_EQ(calls[1].viewPath, "Repo\\app\\sub");
    // The last argument tells the two uses of hci apart: -ur for a check-in here, -ro where Delete
    // Versions gives a reservation back.
    EXPECT_EQ(calls[1].argv.back(), "-ur");
    EXPECT_EQ(m_proc->GetItemStatus(Path("z.txt")), StatusCheckedIn);
}

TEST_F(FlowTest, AFailingFolderIsSkippedAndTheFlowStillAnswersOne)
{
    ASSERT_EQ(Confirmed(39002, Paths({"a.txt", "sub/m.txt"})), 1);
    TakeLog();
    // Set after the check-out, which has to succeed first. From here each hci call reports
    // failure.
    PeerConfig("{\"failed\": [\"hci\"]}");
    EXPECT_EQ(Confirmed(39003, Paths({"a.txt", "sub/m.txt"})), 1);
    const std::vector<Call> calls = ItemCalls();
    // Two calls show that the second folder is still tried after the first has failed, and each
    // failure shows its own box.
    ASSERT_EQ(calls.size(), 2u);
    ASSERT_EQ(m_ui.shown.size(), 2u);
    EXPECT_EQ(m_ui.shown[1].caption, "Failed");
    // After a failed check-in the reservation must still stand.
    EXPECT_EQ(m_proc->GetItemStatus(Path("sub/m.txt")), StatusCheckedOut);
}

TEST_F(FlowTest, DeleteVersions)
{
    // A file checked out for update gives its reservation back instead.
    ASSERT_EQ(Confirmed(39002, Paths({"a.txt"})), 1);
    TakeLog();
    std::string caption;
    EXPECT_EQ(Confirmed(39004, Paths({"a.txt"}), &caption), 1);
    EXPECT_EQ(caption, "Delete Versions");
    std::vector<Call> calls = ItemCalls();
    // Two steps in this order: hci with -ro gives up the reservation, then hco with -br fetches a
    // browse copy, which leaves the file read-only again.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].client, "hci");
    EXPECT_EQ(calls[0].argv.back(), "-ro");
    EXPECT_EQ(calls[1].client, "hco");
    EXPECT_NE(std::find(calls[1].argv.begin(), calls[1].argv.end(), "-br"), calls[1].argv.end());
    EXPECT_FALSE(Writable("a.txt"));

    // A first version: asked, then deleted from the server, the file
    // writable and its entry gone.
    m_ui.answer = IDOK;
    EXPECT_EQ(Confirmed(39004, Paths({"first.txt"})), 1);
    // The list of boxes was not cleared since the test began, so a count of one also proves that
    // giving back the reservation asked nothing.
    ASSERT_EQ(m_ui.shown.size(), 1u);
    EXPECT_EQ(m_ui.shown[0].text, "first.txt : File is First Version. Delete File form Server?");
    EXPECT_EQ(m_ui.shown[0].caption, "Delete Versions");
    calls = ItemCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].client, "hdv");
    EXPECT_TRUE(Writable("first.txt"));
    EXPECT_TRUE(m_proc->FindItemNode(Path("first.txt"), true).IsNull());
}

TEST_F(FlowTest, RemoveItemsAndHistory)
{
    ASSERT_EQ(Confirmed(39002, Paths({"a.txt"})), 1);
    TakeLog();
    std::string caption;
    // One reserved file, one checked-in file and one unknown to the store. The first two are
    // removed; new.txt is left out without stopping the flow.
    EXPECT_EQ(Confirmed(39006, Paths({"a.txt", "b.txt", "new.txt"}), &caption), 1);
    EXPECT_EQ(caption, "Remove Item");
    const std::vector<Call> calls = ItemCalls();
    // Removal runs one call per item, even though both files are in the same folder.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].client, "hri");
    EXPECT_EQ(calls[0].items, Names{"a.txt"});
    EXPECT_EQ(calls[1].items, Names{"b.txt"});

    // Cancelled: nothing runs.
    headless::ScriptWhenBlocked([] { ::SendMessageW(::GetActiveWindow(), WM_COMMAND, IDCANCEL, 0); });
    EXPECT_EQ(m_proc->RunFlow(39006, Paths({"z.txt"})), 0);
    EXPECT_TRUE(ItemCalls().empty());

    EXPECT_EQ(m_proc->ShowHistory(Path("new.txt")), 0);
}

// The wait cursor shows while the clients run, whatever they answer, and
// the arrow is back afterwards; a flow's own dialog opens without it.
TEST_F(FlowTest, TheWaitCursorShowsWhileTheClientsRun)
{
    // b.txt is reserved up front for the check-in case below. The cases share one setup and run in
    // order, so each finds the state left by those before it.
    ASSERT_EQ(Confirmed(39002, Paths({"b.txt"})), 1);
    m_proc->SetWorkbench(m_home + "/workbench");
    std::string output;
    const struct Case {
        const char* what;
        const char* peer;
        // Held as a function so that it runs only inside the loop, after the peer has been
        // configured for its case.
        std::function<int()> run;
        int result;
        std::string text;  // the box shown meanwhile, and whether it waited
        bool waiting;
    } cases[] = {
        {"check-out, failing", "{\"failed\": [\"hco\"]}", [&] { return Confirmed(39002, Paths({"a.txt"})); }, 1,
         "Process Execute failed", true},
        {"check-in, failing", "{\"failed\": [\"hci\"]}", [&] { return Confirmed(39003, Paths({"b.txt"})); }, 1,
         "Process Execute failed", true},
        {"first version deleted", "{}", [&] { return Confirmed(39004, Paths({"first.txt"})); }, 1,
         "first.txt : File is First Version. Delete File form Server?", true},
        {"refresh, query ending 5", "{\"exit\": {\"hsql\": 5}}",
         [&] { return m_proc->ExecuteCommand(39009, {Path("a.txt")}); }, 1, "return [5]", true},
        {"rename ending 5", "{\"exit\": {\"hrnitm\": 5}}",
         [&] { return m_proc->OnFileRename(Path("z.txt"), Path("y.txt")); }, 1, "return [5]", true},
        {"remove, failing", "{\"failed\": [\"hri\"]}",
         [&] { return m_proc->RemoveItem(Path("z.txt"), "gone", output); }, 1, "Process Execute failed", true},
        // The cursor comes back before the box that ends the comparison.
        {"compare with no older version", "{}", [&] { return m_proc->CompareWithTrunk(Path("first.txt"), output); },
         0, "Not Found Before Version", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PeerConfig(c.peer);
        // Boxes of the previous case must go, or the search below could find an old "Process
        // Execute failed".
        m_ui.shown.clear();
        std::vector<bool> dialogWaited;
        headless::ScriptWhenBlocked([&dialogWaited] {
            dialogWaited.push_back(WaitCursorShows());
            ::SendMessageW(::GetActiveWindow(), WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(c.run(), c.result);
        // Compares with a list of the same length that is all false: no dialog seen may show the
        // wait cursor, but a case that opens no dialog passes too.
        EXPECT_EQ(dialogWaited, std::vector<bool>(dialogWaited.size(), false));
        bool found = false;
        for (const ShownMessage& box : m_ui.shown) {
            // Matched by part of the text, since a box such as the one with "return [5]" may say
            // more than that.
            if (box.text.find(c.text) != std::string::npos) {
                found = true;
                EXPECT_EQ(box.waiting, c.waiting) << box.text;
            }
        }
        // Without this check a box that never appeared would pass, as the comparison above would
        // not run at all.
        EXPECT_TRUE(found) << c.text;
        EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_ARROW));
    }
}

}  // namespace
}  // namespace lumvcsharvest::test
