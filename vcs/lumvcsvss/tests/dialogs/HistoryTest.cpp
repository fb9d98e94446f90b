// Show History against our own server: the options' filters over the
// rows (dates, user, labels), a labelled row, the details of a version,
// the viewer and the list's get, check-out and diff.
#include "VssAdaptorFixture.h"

#include "core/VssCommands.h"
#include "dialogs/history/CDlgHistory.h"
#include "dialogs/history/HistoryResources.h"
#include "resources/VssResources.h"

#include "lummfc/dialog/DialogManager.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include <sys/stat.h>

using namespace lumvss;
namespace headless = plat::headless;

namespace {

// A null window gives an empty string. ItemText therefore yields "" for a control that is not
// there, and WhenShown simply finds no match while no window is active.
std::string WindowText(HWND window)
{
    CString text;
    if (window)
        CWnd::FromHandle(window)->GetWindowText(text);
    return text.ToUtf8();
}

std::string ItemText(HWND dialog, int id)
{
    return WindowText(::GetDlgItem(dialog, id));
}

// Runs the step on the active window once it is the one of that caption.
void WhenShown(const std::string& caption, std::function<void(HWND)> step)
{
    // The step queues itself again every 5 ms until the caption matches, with no limit on the
    // tries. Caption and step are captured by value because the script runs after this call has
    // returned; what the step itself captures by reference must still be alive then.
    headless::ScriptWhenBlocked([caption, step] {
        HWND active = ::GetActiveWindow();
        if (WindowText(active) != caption) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            WhenShown(caption, step);
            return;
        }
        step(active);
    });
}

// SendDlgItemMessage returns only after the click has been handled, so a caller can read the new
// state of the dialog on its next line.
void Press(HWND dialog, int button)
{
    ::SendDlgItemMessageW(dialog, button, BM_CLICK, 0, 0);
}

// With LUMVCSVSS_HISTORY_PICTURES set, the window's picture goes to that folder.
void Picture(HWND window, const std::string& name)
{
    // Without the variable nothing is drawn or saved, so the tests do not depend on pictures. The
    // folder is not created here.
    const char* folder = std::getenv("LUMVCSVSS_HISTORY_PICTURES");
    if (!folder)
        return;
    ::UpdateWindow(window);
    headless::Image image;
    if (headless::GetComposedImage(window, &image))
        headless::SaveImagePng(image, std::string(folder) + "/" + name + ".png");
}

// The defaults filter nothing. The order of the fields matters, since the cases fill them by
// position and leave out the trailing ones: {u"", u"", u"BOB"} sets the user alone.
struct Options {
    const char16_t* from = u"";
    const char16_t* to = u"";
    const char16_t* user = u"";
    bool includeLabels = true;
    bool labelsOnly = false;
};

// DATE of a day of 2010 at a time.
DATE Day(int month, int day, double hours = 10)
{
    // Days before the month starts; only January and February are covered, so month must be 1 or
    // 2. Day(2, 3) is 40178 + 31 + 3 + 10/24, the 3rd of February at 10:00.
    const int before[] = {0, 31};
    return 40178 + before[month - 1] + day + hours / 24;
}

class VssHistory : public VssAdaptorFixture {
protected:
    void SetUp() override
    {
        // SetUp runs for each test, but the resources belong to the process-wide application
        // module and are registered once.
        static std::once_flag once;
        std::call_once(once, [] { RegisterVssResources(lummfc::GetApplicationModule()); });
        VssAdaptorFixture::SetUp();
        vsspeer::SeedItem(u"$/p", true);
        vsspeer::PeerItem& item = vsspeer::SeedItem(u"$/p/a.txt");
        // UTF-16LE with its byte order mark. The explicit lengths keep the zero bytes, at which a
        // plain C string would end: 12 characters make 24 bytes.
        const std::string utf16 = std::string("\xFF\xFE", 2) + std::string("h\0\xE9\0l\0l\0o\0\r\0\n\0w\0\xF6\0r\0l\0d\0", 24);
        // Oldest first, with the edges the filters need: version 3 falls at 23:59:24 on the last
        // day of January and version 4 at midnight right after it. Bob and bob differ in case
        // only, and the label, number 5, has the text of version 4.
        item.versions = {
            {u"alice", 1, u"Created", Day(1, 1, 9), u"first", u"", u"", "one\n"},
            {u"Bob", 2, u"Checked in", Day(1, 15), u"second", u"", u"", "two\n"},
            {u"alice", 3, u"Checked in", Day(1, 31, 23.99), u"third", u"", u"", "three\n"},
            {u"alice", 4, u"Checked in", Day(2, 1, 0), u"fourth", u"", u"", "four\n"},
            {u"bob", 5, u"Labeled", Day(2, 3), u"", u"REL_1", u"first release", "four\n"},
            {u"bob", 6, u"Checked in", Day(2, 5), u"sixth", u"", u"", "six\n"},
            {u"alice", 7, u"Checked in", Day(2, 6), u"", u"", u"", utf16},
        };
        // The local file has the bytes of version 7; the diff test relies on this to find the two
        // identical.
        store.WriteFile("w/p/a.txt", utf16);
        paths.Add(Text("w/p/a.txt"));
        LogIn();
        // Cleared after the login, so that the logs checked in the tests hold only the calls made
        // by the commands.
        vsspeer::ClearCallLog();
    }

    // Show History with the options typed; the rows the list shows
    // ("first|user|date|action|number", "+icon" for the label icon), then
    // the action on the open list, then Close.
    std::vector<std::string> Rows(const Options& options, std::function<void(CDlgHistory&)> act = {})
    {
        headless::Reset();
        std::vector<std::string> rows;
        opened = false;
        // Execute blocks in the dialogs, so the whole run is scripted beforehand. The references
        // to rows stay valid because the steps run before Execute returns.
        WhenShown("History Options", [this, options, &rows, act](HWND dialog) {
            SetText(dialog, kIdcFromDate, options.from);
            SetText(dialog, kIdcToDate, options.to);
            SetText(dialog, kIdcUser, options.user);
            const auto checked = [dialog](int id) { return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED; };
            // The dialog keeps the options of an earlier run, so boxes are clicked only where they
            // differ. "Labels Only" is disabled while "Include Labels:" is unticked, so the latter
            // is ticked first and brought to its wanted state last. For false and true: tick if
            // needed, mark "Labels Only", then untick.
            if (options.labelsOnly != checked(kIdcLabelsOnly)) {
                if (!checked(kIdcIncludeLabels))
                    Press(dialog, kIdcIncludeLabels);
                Press(dialog, kIdcLabelsOnly);
            }
            if (options.includeLabels != checked(kIdcIncludeLabels))
                Press(dialog, kIdcIncludeLabels);
            labelsOnlyEnabled = ::IsWindowEnabled(::GetDlgItem(dialog, kIdcLabelsOnly)) != 0;
            Picture(dialog, "options");
            // Queued before OK is pressed, so that the list finds its step waiting when it opens.
            WhenShown("History of $/p/a.txt", [this, &rows, act](HWND shown) {
                opened = true;
                count = ItemText(shown, kIdcHistoryCount);
                // The cast holds because the caption has already picked out the history dialog.
                CDlgHistory& history = *static_cast<CDlgHistory*>(CWnd::FromHandle(shown));
                CListCtrl& list = history.List();
                for (int row = 0; row < list.GetItemCount(); ++row) {
                    LVITEMW item{};
                    item.mask = LVIF_IMAGE;
                    item.iItem = row;
                    list.GetItem(&item);
                    std::string text;
                    for (int column = 0; column < 4; ++column)
                        text += list.GetItemText(row, column).ToUtf8() + "|";
                    // The item data carries the version number, which the first column of a
                    // labelled row does not show: REL_1 ends in 5+icon. Image 0 is the label icon.
                    text += std::to_string(list.GetItemData(row)) + (item.iImage == 0 ? "+icon" : "");
                    rows.push_back(text);
                }
                Picture(shown, "history");
                // The action is optional, and calling an empty std::function would throw.
                if (act)
                    act(history);
                Press(shown, IDOK);
            });
            Press(dialog, IDOK);
        });
        // The result is 1 also when the filters leave no row and the list never opens; a test
        // tells the two apart by the opened flag.
        EXPECT_EQ(Adaptor().Execute(kCmdHistory, paths), 1);
        return rows;
    }
    static void SetText(HWND dialog, int id, const char16_t* text) { ::SetDlgItemTextW(dialog, id, text); }
    // Selects the rows (by index) alone.
    static void Select(CDlgHistory& history, std::initializer_list<int> rows)
    {
        // Old selections are cleared first, because setting an item's state leaves the other rows
        // as they are. An empty list thus selects nothing.
        CListCtrl& list = history.List();
        for (int row = 0; row < list.GetItemCount(); ++row)
            list.SetItemState(row, 0, LVIS_SELECTED);
        for (int row : rows)
            list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    std::vector<std::u16string> Calls(const char16_t* member) const
    {
        std::vector<std::u16string> calls;
        // The name is matched together with its parenthesis at the start of the line, so that
        // Calls(u"Version") does not pick up "Versions($/p/a.txt, 0)".
        for (const std::u16string& line : vsspeer::CallLog())
            if (line.rfind(std::u16string(member) + u"(", 0) == 0)
                calls.push_back(line);
        return calls;
    }
    std::u16string Scratch(const char* name) const
    {
        // The scratch folder's path already ends in its separator, so the name is appended
        // directly. The name is widened byte by byte and must be ASCII.
        return std::u16string(Adaptor().ScratchFolder().GetString()) + std::u16string(name, name + strlen(name));
    }
    // Hides the fixture's accessor so that the const helpers, such as Scratch, can reach the
    // adaptor too. The cast is sound because the test objects themselves are not const.
    lumvss::CLumvcsProc& Adaptor() const { return const_cast<VssHistory*>(this)->VssAdaptorFixture::Adaptor(); }

    CStringArray paths;
    // Rows resets this flag alone; the two members below keep the values of the previous run if
    // their dialog does not appear.
    bool opened = false;
    bool labelsOnlyEnabled = false;
    std::string count;
};

}  // namespace

TEST_F(VssHistory, TheOptionsFilterTheRows)
{
    const std::string v1 = "1|alice|2010/01/01 09:00:00|Created|1";
    const std::string v2 = "2|Bob|2010/01/15 10:00:00|Checked in|2";
    const std::string v3 = "3|alice|2010/01/31 23:59:24|Checked in|3";
    const std::string v4 = "4|alice|2010/02/01 00:00:00|Checked in|4";
    const std::string v5 = "REL_1|bob|2010/02/03 10:00:00|Labeled|5+icon";
    const std::string v6 = "6|bob|2010/02/05 10:00:00|Checked in|6";
    const std::string v7 = "7|alice|2010/02/06 10:00:00|Checked in|7";
    // A to-date covers its whole day: with 2010/01/31 version 3 at 23:59:24 is in, and version 4,
    // 36 seconds later, is out.
    const struct {
        const char* name;
        Options options;
        std::vector<std::string> rows;
    } cases[] = {
        {"everything, newest first", {}, {v7, v6, v5, v4, v3, v2, v1}},
        {"January: both end days", {u"2010/01/01", u"2010/01/31"}, {v3, v2, v1}},
        {"only a to-date", {u"", u"2010/01/15"}, {v2, v1}},
        {"only a from-date", {u"2010/02/05"}, {v7, v6}},
        {"the user in any case", {u"", u"", u"BOB"}, {v6, v5, v2}},
        {"labels left out", {u"", u"", u"", false}, {v7, v6, v4, v3, v2, v1}},
        {"labels only", {u"", u"", u"", true, true}, {v5}},
        {"a day and a user", {u"2010/02/01", u"2010/02/05", u"bob"}, {v6, v5}},
    };
    // The cases share one adaptor, which remembers its options, so Rows must set all five each
    // time.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rows(c.options), c.rows);
        EXPECT_TRUE(opened);
        EXPECT_EQ(count, "History : " + std::to_string(c.rows.size()) + " items");
        EXPECT_EQ(labelsOnlyEnabled, c.options.includeLabels);
        EXPECT_EQ(Adaptor().IncludeLabels(), c.options.includeLabels ? 1 : 0);
    }
    EXPECT_TRUE(messages.shown.empty());
    // The last case filtered by days and user, yet the call names only the item and 0: the filters
    // are applied to what the server returned, not passed to it.
    EXPECT_EQ(Calls(u"Versions").back(), u"Versions($/p/a.txt, 0)");
}

TEST_F(VssHistory, NoRowLeftClosesTheListWithAWarning)
{
    // "Labels Only" keeps its mark when "Include Labels:" is unticked.
    EXPECT_TRUE(Rows({u"", u"", u"", false, true}).empty());
    // Labels are left out while only labels are wanted, so the two options together exclude all
    // seven versions.
    EXPECT_FALSE(labelsOnlyEnabled);
    EXPECT_FALSE(opened);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "There are no items in the list");
    // 0x30 is the warning icon with a lone OK button.
    EXPECT_EQ(messages.shown[0].style, 0x30u);
    EXPECT_EQ(messages.captions[0], "SourceSafe - lumetra studio");
    // The options stay for the adaptor's life; the next list starts there.
    EXPECT_EQ(Adaptor().IncludeLabels(), 0);
    EXPECT_EQ(Adaptor().LabelsOnly(), 1);
}

TEST_F(VssHistory, CancellingTheOptionsShowsNoList)
{
    // Rows is not used here, since it expects Execute to return 1 and a cancelled dialog gives 0.
    headless::Reset();
    WhenShown("History Options", [](HWND dialog) { Press(dialog, IDCANCEL); });
    EXPECT_EQ(Adaptor().Execute(kCmdHistory, paths), 0);
    EXPECT_TRUE(Calls(u"Versions").empty());
    // Not an item: 0, and the options never asked (they would cancel).
    store.WriteFile("w/p/new.txt", "x");
    CStringArray other;
    other.Add(Text("w/p/new.txt"));
    EXPECT_EQ(Adaptor().Execute(kCmdHistory, other), 0);
    EXPECT_TRUE(Calls(u"Versions").empty());
}

TEST_F(VssHistory, DetailsShowTheFieldsOfTheVersion)
{
    std::vector<std::vector<std::string>> shown;
    // The order of the controls is the order of the strings in the expected lists below.
    const int edits[] = {kIdcDetailFile,  kIdcDetailVersion, kIdcDetailDate,    kIdcDetailUser,
                         kIdcDetailLabel, kIdcDetailAction,  kIdcDetailComment, kIdcDetailLabelComment};
    const auto details = [&](CDlgHistory& history, int row, const char* picture = nullptr) {
        Select(history, {row});
        // Queued before OnDetails, which does not return until its dialog is closed; the step
        // reads the fields and then presses OK.
        WhenShown("History Details", [&, picture](HWND dialog) {
            std::vector<std::string> fields;
            for (int id : edits)
                fields.push_back(ItemText(dialog, id));
            shown.push_back(fields);
            if (picture)
                Picture(dialog, picture);
            Press(dialog, IDOK);
        });
        history.OnDetails();
    };
    // The list is newest first, so row r holds version 7 - r: rows 0, 2 and 5 are versions 7, 5
    // and 2.
    Rows({}, [&](CDlgHistory& history) {
        details(history, 0);
        details(history, 2, "details");
        // A read that fails ends the filling.
        vsspeer::FailNext(u"Label", u"no label");
        details(history, 5);
    });
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], (std::vector<std::string>{"a.txt", "7", "2010/02/06 10:00:00", "alice", "", "Checked in", "", ""}));
    EXPECT_EQ(shown[1], (std::vector<std::string>{"a.txt", "5", "2010/02/03 10:00:00", "bob", "REL_1", "Labeled", "",
                                                  "first release"}));
    // The fields read before the label are there. Version 2 has the action "Checked in" and the
    // comment "second", but they stay empty because the filling stopped at the label.
    EXPECT_EQ(shown[2], (std::vector<std::string>{"a.txt", "2", "2010/01/15 10:00:00", "Bob", "", "", "", ""}));
}

TEST_F(VssHistory, ViewShowsTheTextOfTheVersion)
{
    std::vector<std::string> captions, texts;
    bool readOnly = false;
    const auto view = [&](CDlgHistory& history, int row, const std::string& caption) {
        Select(history, {row});
        WhenShown(caption, [&](HWND dialog) {
            captions.push_back(WindowText(dialog));
            texts.push_back(ItemText(dialog, kIdcViewText));
            // The edit control's style is read while the viewer is open; its window is gone after
            // OK.
            readOnly = (::GetWindowLongW(::GetDlgItem(dialog, kIdcViewText), GWL_STYLE) & ES_READONLY) != 0;
            if (captions.size() == 1)
                Picture(dialog, "view");
            Press(dialog, IDOK);
        });
        history.OnView();
    };
    Rows({}, [&](CDlgHistory& history) {
        view(history, 0, "Edit View -  $a.txt_7");
        // A labelled row keeps its number: version 5 comes.
        view(history, 2, "Edit View -  $a.txt_5");
    });
    EXPECT_EQ(captions, (std::vector<std::string>{"Edit View -  $a.txt_7", "Edit View -  $a.txt_5"}));
    ASSERT_EQ(texts.size(), 2u);
    // The stored UTF-16 is decoded for display and compared here as UTF-8: E9 becomes C3 A9 and F6
    // becomes C3 B6.
    EXPECT_EQ(texts[0], "h\xC3\xA9llo\r\nw\xC3\xB6rld");
    EXPECT_EQ(texts[1], "four\n");
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(Calls(u"Version"), (std::vector<std::u16string>{u"Version($/p/a.txt, 7)", u"Version($/p/a.txt, 5)"}));
    // Both versions are fetched under the same scratch name, so a later view replaces the copy of
    // an earlier one.
    EXPECT_EQ(Calls(u"Get"), (std::vector<std::u16string>{u"Get($/p/a.txt;7, " + Scratch("a.txt") + u", 0)",
                                                          u"Get($/p/a.txt;5, " + Scratch("a.txt") + u", 0)"}));
}

TEST_F(VssHistory, GetAndCheckOutTakeTheSelectedVersion)
{
    std::vector<int> commands;
    bool keepPath = true;
    // Stands in for the selection dialog: it records the command, may empty the paths, and
    // accepts. It captures locals by reference, so it must not be called after this test's body
    // ends.
    Adaptor().SetSelectionRunner([&](VssSelection& selection) {
        commands.push_back(selection.command);
        EXPECT_EQ(selection.paths.GetSize(), 1);
        if (!keepPath)
            selection.paths.RemoveAll();
        selection.comment = u"why";
        return IDOK;
    });
    Rows({}, [&](CDlgHistory& history) {
        // Nothing selected: nothing asked.
        Select(history, {});
        history.OnGet();
        // Row 3 is version 4, and row 5 below is version 2.
        Select(history, {3});
        history.OnGet();
        // The path unchecked in the dialog: no call.
        keepPath = false;
        history.OnGet();
        keepPath = true;
        Select(history, {5});
        history.OnCheckOut();
        // A failing call shows the server's text.
        vsspeer::FailNext(u"Checkout", u"$/p/a.txt is locked");
        history.OnCheckOut();
    });
    // The runner was asked four times: the empty selection never reached it, while the get with
    // its path removed did.
    EXPECT_EQ(commands, (std::vector<int>{kCmdGetLatest, kCmdGetLatest, kCmdCheckOut, kCmdCheckOut}));
    const std::u16string local(Text("w/p/a.txt").GetString());
    // One Get for two accepted dialogs: without a path no call is made. The comment "why" goes to
    // Checkout only.
    EXPECT_EQ(Calls(u"Get"), (std::vector<std::u16string>{u"Get($/p/a.txt;4, " + local + u", 0)"}));
    // The refused check-out is logged as well, since the call reached the server before it failed.
    EXPECT_EQ(Calls(u"Checkout"), (std::vector<std::u16string>{u"Checkout($/p/a.txt;2, why, " + local + u", 0)",
                                                               u"Checkout($/p/a.txt;2, why, " + local + u", 0)"}));
    // The earlier get had left "four\n" here; the check-out of version 2 wrote over it.
    EXPECT_EQ(store.ReadFile("w/p/a.txt"), "two\n");
    EXPECT_EQ(vsspeer::FindItem(u"$/p/a.txt")->checkedOutBy, u"alice");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "$/p/a.txt is locked");
    EXPECT_EQ(messages.shown[0].style, 0x30u);
}

TEST_F(VssHistory, DiffComparesOneVersionWithTheFileOrTwoVersions)
{
    const std::string tools = store.Path("tools");
    std::filesystem::create_directories(tools);
    const std::string ran = tools + "/ran";
    {
        std::ofstream script(tools + "/differ");
        // The arguments go to a .part file that is then renamed, so the waiting test never reads a
        // half-written list.
        script << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << ran << ".part'\nmv '" << ran << ".part' '"
               << ran << "'\n";
    }
    ::chmod((tools + "/differ").c_str(), 0700);
    ASSERT_EQ(Adaptor().SetOption(kOptionDiffProgram, CString::FromUtf8(tools + "/differ %s %s")), 1);
    const auto arguments = [&ran] {
        // The diff program runs on its own, so wait up to about five seconds for its file. If it
        // never starts, the list comes back empty and the comparison fails.
        for (int i = 0; i < 100 && !std::filesystem::exists(ran); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(ran);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        // Removed so that the next diff is waited for afresh instead of reading the old arguments.
        std::filesystem::remove(ran);
        return lines;
    };
    const std::string scratch = Adaptor().ScratchFolder().ToUtf8();
    std::vector<std::string> oneRow, twoRows;
    size_t versionsAsked = 0;
    Rows({}, [&](CDlgHistory& history) {
        // Version 7 is the local file: told so, nothing starts.
        Select(history, {0});
        history.OnDiff();
        // Three rows: nothing at all.
        versionsAsked = Calls(u"Version").size();
        // The count is taken after the first diff, which may ask for a version itself; the
        // difference then belongs to the three-row attempt alone.
        Select(history, {0, 1, 3});
        history.OnDiff();
        versionsAsked = Calls(u"Version").size() - versionsAsked;
        Select(history, {1});
        history.OnDiff();
        oneRow = arguments();
        // Rows 1 and 3 are versions 6 and 4. The second copy gets its number in front, 4_a.txt, so
        // that it does not overwrite a.txt from the first.
        Select(history, {1, 3});
        history.OnDiff();
        twoRows = arguments();
    });
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "The files are identical");
    EXPECT_EQ(messages.shown[0].style, 0x40u);
    EXPECT_EQ(versionsAsked, 0u);
    EXPECT_EQ(oneRow, (std::vector<std::string>{scratch + "a.txt", Text("w/p/a.txt").ToUtf8()}));
    EXPECT_EQ(twoRows, (std::vector<std::string>{scratch + "a.txt", scratch + "4_a.txt"}));
    std::ifstream second(scratch + "4_a.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(second), {}), "four\n");
}

TEST_F(VssHistory, ACopyHandedBackOutsideTheScratchFolderIsRefused)
{
    const std::string elsewhere = store.Path("elsewhere.txt");
    // The server's Get now answers with a path of its own in place of the scratch file that was
    // asked for.
    vsspeer::FindItem(u"$/p/a.txt")->getAnswer = std::u16string(Text("elsewhere.txt").GetString());
    bool viewed = false;
    Rows({}, [&](CDlgHistory& history) {
        Select(history, {0});
        WhenShown("Edit View -  $a.txt_7", [&](HWND dialog) {
            viewed = true;
            Press(dialog, IDOK);
        });
        history.OnView();
    });
    // The viewer never opened: the returned path is checked before its text is shown, and the
    // warning names it.
    EXPECT_FALSE(viewed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Skipped \"" + elsewhere + "\": outside the scratch folder.");
    EXPECT_EQ(messages.shown[0].style, 0x30u);
}

TEST_F(VssHistory, AnElementThatIsNoVersionLeavesItsErrorAndTheOthersListed)
{
    vsspeer::PeerVersion odd;
    odd.foreign = true;
    vsspeer::PeerItem& item = *vsspeer::FindItem(u"$/p/a.txt");
    // Placed between versions 3 and 4, so the listing must go on past the bad element to reach the
    // rest.
    item.versions.insert(item.versions.begin() + 3, odd);
    size_t rows = 0;
    headless::Reset();
    WhenShown("History Options", [&](HWND dialog) {
        WhenShown("History of $/p/a.txt", [&](HWND shown) {
            rows = static_cast<CDlgHistory*>(CWnd::FromHandle(shown))->List().GetItemCount();
            Press(shown, IDOK);
        });
        Press(dialog, IDOK);
    });
    CString message;
    // ShowHistory is called directly because it returns the error text through message, which
    // Execute has no parameter for. The result is still 1.
    EXPECT_EQ(Adaptor().ShowHistory(paths, message), 1);
    EXPECT_EQ(rows, 7u);
    EXPECT_EQ(message.ToUtf8(), "catch a exception: 0x80004002: No such interface supported");
    // The error is left to the caller and no message box appears.
    EXPECT_TRUE(messages.shown.empty());
}
