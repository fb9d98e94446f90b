// The selection dialogs, headless: their rows, the toggle button, the
// check-in dialog's differences and modes, and the add dialog's box, each
// run through RunSelectionDialog as the operations run them.
#include "VssAdaptorFixture.h"

#include "core/VssCommands.h"
#include "dialogs/CDlgSelection.h"

#include "lummfc/controls/CListCtrl.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CBitmap.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

using namespace lumvss;

namespace {

namespace headless = plat::headless;

// Run does the work for the tests: it fills `selection`, leaves a script for the moment the dialog
// blocks, and calls RunSelectionDialog. The dialog writes its answer into the same `selection`,
// which Returned and the checks read after Run is back. What can be seen only while the dialog is
// open, such as rows, captions and button states, the script has to copy into locals of the test.
class VssSelectionDialogs : public VssAdaptorFixture {
protected:
    void SetUp() override
    {
        // The base fixture first, then a clean window layer, and the dialogs registered last, so
        // that the reset cannot come after the registration.
        VssAdaptorFixture::SetUp();
        headless::Reset();
        RegisterSelectionDialogs(nullptr);
    }
    void TearDown() override
    {
        VssAdaptorFixture::TearDown();
        headless::Reset();
    }

    // As with any cast from FromHandle, this needs the dialog's own CListCtrl object to be
    // attached to the control.
    static CListCtrl& List(HWND window)
    {
        return *static_cast<CListCtrl*>(CWnd::FromHandle(::GetDlgItem(window, kSelectionListId)));
    }
    static std::string Caption(HWND window)
    {
        CString text;
        CWnd::FromHandle(window)->GetWindowText(text);
        return text.ToUtf8();
    }
    // The button's text tells which way its next click goes, so the tests read it as the button's
    // state.
    static std::string Toggle(HWND window) { return Caption(::GetDlgItem(window, kToggleId)); }
    // The rows, each with "+" when checked.
    static std::vector<std::string> Rows(HWND window)
    {
        // Rows come in the order shown, which need not be the order passed in. A checked /w/a
        // gives "+/w/a", an unchecked one "/w/a", so one comparison covers order, text and check.
        std::vector<std::string> rows;
        CListCtrl& list = List(window);
        for (int row = 0; row < list.GetItemCount(); ++row)
            rows.push_back((list.GetCheck(row) ? "+" : "") + list.GetItemText(row, 0).ToUtf8());
        return rows;
    }
    static void Click(HWND window, int id) { ::SendMessageW(window, WM_COMMAND, WPARAM(id), 0); }
    // Does nothing unless LUMVCSVSS_DIALOG_PNG names a folder, so scripts may call it freely.
    static void SavePicture(HWND window, const std::string& name)
    {
        if (const char* folder = std::getenv("LUMVCSVSS_DIALOG_PNG")) {
            headless::Image image;
            if (headless::GetComposedImage(window, &image))
                headless::SaveImagePng(image, std::string(folder) + "/" + name + ".png");
        }
    }
    // Runs the command's dialog over the paths; `act` looks at the open
    // dialog and ends it (by default with OK).
    int Run(int command, std::vector<CString> paths, std::function<void(HWND)> act = {})
    {
        // Starts from a fresh selection, because a test may call Run several times. Otherwise the
        // paths of the last run would still be in the array and the new ones would be added behind
        // them.
        selection = VssSelection{};
        selection.command = command;
        selection.comment = comment;
        for (const CString& path : paths)
            selection.paths.Add(path);
        // Captures `act` by reference, which works because Run does not return before the dialog
        // has ended. An `act` that is passed in has to end the dialog itself.
        headless::ScriptWhenBlocked([&] {
            const HWND window = ::GetActiveWindow();
            if (act)
                act(window);
            else
                Click(window, IDOK);
        });
        return RunSelectionDialog(Adaptor(), selection);
    }
    // Reads the array that also carried the input. After OK it holds the checked rows, after
    // Cancel still the paths given to Run.
    std::vector<std::string> Returned() const
    {
        std::vector<std::string> paths;
        for (INT_PTR i = 0; i < selection.paths.GetSize(); ++i)
            paths.push_back(selection.paths[i].ToUtf8());
        return paths;
    }

    // Input and output of the last Run. Check it before the next one, which overwrites it.
    VssSelection selection;
    // The comment the next Run starts with. It stays set from run to run until the test changes
    // it, and what is typed in the dialog comes back in selection.comment, not here.
    CString comment;
};

}  // namespace

// Every dialog: its caption, the rows sorted and checked, "Deselect All",
// and OK hands the rows back in list order.
TEST_F(VssSelectionDialogs, OpenSortedAndChecked)
{
    // One row for each command, with its caption and the name of its picture file. The paths go in
    // as b, a and have to be shown and handed back as a, b.
    const struct {
        int command;
        const char* caption;
        const char* picture;
    } dialogs[] = {
        {kCmdGetLatest, "Get Version", "get"},
        {kCmdCheckOut, "Check Out", "checkout"},
        {kCmdCheckIn, "Check In", "checkin"},
        {kCmdUndoCheckOut, "Undo Check Out", "undo"},
        {kCmdAddToControl, "Add To Source Control", "add"},
        {kCmdAddProject, "Add Project", "addproject"},
        {kCmdRemove, "Remove from Source Control", "remove"},
    };
    for (const auto& d : dialogs) {
        std::string caption, toggle;
        std::vector<std::string> rows;
        // Starts as false, so a script that did not run fails the check below.
        bool okBeside = false;
        EXPECT_EQ(Run(d.command, {u"/w/p/b.txt", u"/w/p/a.txt"},
                      [&](HWND window) {
                          caption = Caption(window);
                          toggle = Toggle(window);
                          rows = Rows(window);
                          // OK is lined up left of Cancel, on its row.
                          RECT ok{}, cancel{};
                          ::GetWindowRect(::GetDlgItem(window, IDOK), &ok);
                          ::GetWindowRect(::GetDlgItem(window, IDCANCEL), &cancel);
                          // Tops equal and a gap between the two: a shared edge would not pass.
                          okBeside = ok.top == cancel.top && ok.right < cancel.left;
                          SavePicture(window, d.picture);
                          Click(window, IDOK);
                      }),
                  IDOK)
            << d.caption;
        EXPECT_EQ(caption, d.caption);
        EXPECT_EQ(rows, (std::vector<std::string>{"+/w/p/a.txt", "+/w/p/b.txt"})) << d.caption;
        EXPECT_EQ(toggle, "Deselect All") << d.caption;
        EXPECT_TRUE(okBeside) << d.caption;
        EXPECT_EQ(Returned(), (std::vector<std::string>{"/w/p/a.txt", "/w/p/b.txt"})) << d.caption;
    }
    // Cancel hands nothing back.
    EXPECT_EQ(Run(kCmdCheckOut, {u"/w/p/a.txt"}, [](HWND window) { Click(window, IDCANCEL); }), IDCANCEL);
    // Run had put this path into the array, so finding just it means that Cancel left the
    // selection untouched.
    EXPECT_EQ(Returned(), std::vector<std::string>{"/w/p/a.txt"});
}

TEST_F(VssSelectionDialogs, TheToggleButton)
{
    // "Deselect All" unchecks both; OK then returns no path, still OK.
    std::vector<std::string> rows;
    std::string toggle;
    EXPECT_EQ(Run(kCmdGetLatest, {u"/w/b", u"/w/a"},
                  [&](HWND window) {
                      Click(window, kToggleId);
                      rows = Rows(window);
                      toggle = Toggle(window);
                      Click(window, IDOK);
                  }),
              IDOK);
    // No "+" on either row: the click cleared both checks and left the rows in the list.
    EXPECT_EQ(rows, (std::vector<std::string>{"/w/a", "/w/b"}));
    EXPECT_EQ(toggle, "Select All");
    EXPECT_TRUE(Returned().empty());

    // By hand: one of three unchecked keeps "Deselect All", all three make
    // "Select All", whose click checks them all again.
    std::vector<std::string> seen;
    Run(kCmdRemove, {u"/w/c", u"/w/a", u"/w/b"}, [&](HWND window) {
        // The paths go in as c, a, b and are sorted, so row 0 is a, 1 is b and 2 is c. With b
        // unchecked the text stays "Deselect All". With a and c unchecked as well it becomes
        // "Select All".
        List(window).SetCheck(1, FALSE);
        seen.push_back(Toggle(window));
        List(window).SetCheck(0, FALSE);
        List(window).SetCheck(2, FALSE);
        seen.push_back(Toggle(window));
        // One row checked again does not turn the text back: it changes to "Select All" when the
        // last check goes, and stays so here. The click that follows therefore checks all three
        // rows, and only that brings "Deselect All" back.
        List(window).SetCheck(2, TRUE);
        seen.push_back(Toggle(window));
        Click(window, kToggleId);
        seen.push_back(Toggle(window));
        rows = Rows(window);
        Click(window, IDOK);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"Deselect All", "Select All", "Select All", "Deselect All"}));
    EXPECT_EQ(rows, (std::vector<std::string>{"+/w/a", "+/w/b", "+/w/c"}));
    EXPECT_EQ(Returned(), (std::vector<std::string>{"/w/a", "/w/b", "/w/c"}));

    // No rows: "Select All", and each click turns the text over.
    seen.clear();
    EXPECT_EQ(Run(kCmdCheckOut, {},
                  [&](HWND window) {
                      // With no rows there is no check to go by, so the text has to be turned over
                      // by the click itself: it starts as "Select All" and is back there after two
                      // clicks.
                      seen.push_back(Toggle(window));
                      Click(window, kToggleId);
                      seen.push_back(Toggle(window));
                      Click(window, kToggleId);
                      seen.push_back(Toggle(window));
                      Click(window, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(seen, (std::vector<std::string>{"Select All", "Deselect All", "Select All"}));
    EXPECT_TRUE(Returned().empty());
}

TEST_F(VssSelectionDialogs, CheckInDifferencesAndModes)
{
    // The comparison needs the version stored in the database, hence the login and the seeded
    // items.
    LogIn();
    vsspeer::SeedItem(u"$/p", true);
    // The stored text is the same "one\n" that is written to the local file below, which is what
    // leads to the message about identical files.
    vsspeer::SeedItem(u"$/p/a.txt").versions.push_back({u"alice", 1, u"Created", 41703.5, u"", u"", u"", "one\n"});
    store.WriteFile("w/p/a.txt", "one\n");
    const CString a = Text("w/p/a.txt");

    // One path: "Differences.." on, and it compares that row.
    bool enabled = false;
    comment = u"from the check-out";
    std::string shownComment;
    bool readOnly = true;
    Run(kCmdCheckIn, {a}, [&](HWND window) {
        // Read inside the script, since the control is gone once the dialog has closed.
        enabled = ::IsWindowEnabled(::GetDlgItem(window, kDifferencesId));
        shownComment = Caption(::GetDlgItem(window, kCommentId));
        readOnly = (::GetWindowLongW(::GetDlgItem(window, kCommentId), GWL_STYLE) & ES_READONLY) != 0;
        Click(window, kDifferencesId);
        ::SetWindowTextW(::GetDlgItem(window, kCommentId), u"checked in");
        Click(window, IDOK);
    });
    EXPECT_TRUE(enabled);
    EXPECT_EQ(shownComment, "from the check-out");
    EXPECT_FALSE(readOnly);
    // Exactly one message: the click on "Differences.." produced it and OK added none.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "The files are identical");
    // The text typed over the initial comment comes back. The fixture's `comment` keeps its old
    // value and is what the next run starts with.
    EXPECT_EQ(selection.comment.ToUtf8(), "checked in");

    // Two paths: off once the list is filled.
    Run(kCmdCheckIn, {a, Text("w/p/b.txt")}, [&](HWND window) {
        enabled = ::IsWindowEnabled(::GetDlgItem(window, kDifferencesId));
        // The command is sent to the dialog directly and so arrives although the button is
        // disabled. The message count below staying at 1 shows that the handler, too, does nothing
        // for two rows.
        Click(window, kDifferencesId);
        Click(window, IDOK);
    });
    EXPECT_FALSE(enabled);
    EXPECT_EQ(messages.shown.size(), 1u);

    // Undo mode: its caption and a comment that cannot be typed in.
    comment = u"";
    std::string caption;
    Run(kCmdUndoCheckOut, {a}, [&](HWND window) {
        caption = Caption(window);
        // The same style bit as in the check-in run, where it was clear; here it has to be set.
        readOnly = (::GetWindowLongW(::GetDlgItem(window, kCommentId), GWL_STYLE) & ES_READONLY) != 0;
        shownComment = Caption(::GetDlgItem(window, kCommentId));
        Click(window, IDOK);
    });
    EXPECT_EQ(caption, "Undo Check Out");
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(shownComment, "");
}

TEST_F(VssSelectionDialogs, AddHandsBackItsBoxAndComment)
{
    // Both states of the box, so that neither a constant 0 nor a constant 1 in selection.checkBox
    // could pass.
    for (const bool check : {false, true}) {
        // -1 is neither checked nor unchecked, so a script that did not run shows up.
        int startChecked = -1;
        std::string column;
        Run(kCmdAddProject, {u"/w/p/p.jprjscc"}, [&](HWND window) {
            startChecked = int(::SendMessageW(::GetDlgItem(window, kCheckOutAfterAddId), BM_GETCHECK, 0, 0));
            LVCOLUMNW info{};
            char16_t text[64] = {};
            // Only the text is asked for. The list copies it into the caller's buffer, so
            // cchTextMax has to match the size of `text`, 64.
            info.mask = LVCF_TEXT;
            info.pszText = text;
            info.cchTextMax = 64;
            List(window).GetColumn(0, &info);
            column = CString(text).ToUtf8();
            // BM_SETCHECK changes the box without a click notification, so the dialog has to read
            // the state of the box itself to report it.
            if (check)
                ::SendMessageW(::GetDlgItem(window, kCheckOutAfterAddId), BM_SETCHECK, BST_CHECKED, 0);
            ::SetWindowTextW(::GetDlgItem(window, kCommentId), u"first");
            Click(window, IDOK);
        });
        EXPECT_EQ(startChecked, BST_UNCHECKED);
        EXPECT_EQ(column, "Add Project");
        EXPECT_EQ(selection.checkBox, check ? 1 : 0);
        EXPECT_EQ(selection.comment.ToUtf8(), "first");
        EXPECT_EQ(Returned(), std::vector<std::string>{"/w/p/p.jprjscc"});
    }
}

// The check-in dialog as drawn with the bundled fonts, whole against its
// reference (pictures/checkin.png; LUMVCSVSS_DIALOG_PNG writes what was
// drawn, to look at and store).
TEST_F(VssSelectionDialogs, CheckInLooksAsDrawn)
{
    comment = u"Totals fixed";
    headless::Image image;
    Run(kCmdCheckIn, {u"/w/p/forms/list.jfdl", u"/w/p/forms/entry.jfdl"}, [&](HWND window) {
        // Taken before Cancel, while there is still a window to draw. Cancel is enough to end the
        // run, as only the picture is checked.
        headless::GetComposedImage(window, &image);
        SavePicture(window, "checkin-reference");
        Click(window, IDCANCEL);
    });
    std::ifstream file(std::string(LUMVCSVSS_PICTURES) + "/checkin.png", std::ios::binary);
    ASSERT_TRUE(file) << "no reference picture";
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    CBitmap reference;
    ASSERT_TRUE(reference.LoadFromMemory(bytes.data(), bytes.size()));
    // Equal sizes are a precondition of the loop below, which walks both buffers with the same
    // offsets.
    ASSERT_EQ(image.width, reference.GetWidth());
    ASSERT_EQ(image.height, reference.GetHeight());
    // The number of pixels whose three colour bytes differ. The fourth byte of each is skipped,
    // and a single differing pixel fails the test.
    int differing = 0;
    for (size_t i = 0; i < size_t(image.width) * size_t(image.height); ++i)
        differing += std::memcmp(image.bgra.data() + i * 4, reference.GetPixels() + i * 4, 3) != 0;
    EXPECT_EQ(differing, 0);
}
