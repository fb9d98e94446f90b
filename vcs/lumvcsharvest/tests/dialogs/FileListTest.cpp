// The check-in, check-out, add and get dialogs, headless over the peer's
// store: what each lists, its caption, the ticks, and the Diff rule.
#include "HarvestFixture.h"

#include "dialogs/CDlgFileLists.h"
#include "dialogs/HarvestWindows.h"

#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <cstdlib>
#include <functional>
#include <sys/stat.h>

namespace lumvcsharvest::test {
namespace {

namespace headless = plat::headless;

// The tests work on three files, one for each state the dialogs tell apart: reserved, checked in
// and unknown to Harvest. They drive a modal dialog through Run, which queues the user's actions
// before DoModal blocks and hands back what the dialog looked like on opening.
class FileListTest : public HarvestFixture {
protected:
    void SetUp() override
    {
        // The base goes first: the paths below are built on the inherited m_project, and the items
        // are marked through the inherited m_proc.
        HarvestFixture::SetUp();
        headless::Reset();
        RegisterFileListDialogs(nullptr);
        m_main = m_project + "/main.txt";
        // The apostrophe is deliberate input: the lookup by path and the listed row must both
        // carry a quote unchanged.
        m_brien = m_project + "/sub/O'Brien.txt";
        m_new = m_project + "/new.txt";
        // main.txt checked out (writable, reserved), O'Brien.txt checked in,
        // new.txt not under Harvest.
        WriteText(m_project + "/main.txt", "mine");
        WriteText(m_project + "/sub/O'Brien.txt", "x");
        WriteText(m_project + "/new.txt", "new");
        // The order matters: the store is loaded, the tree is built over the files just written,
        // and only then do the nodes get a status to be saved. A failed ASSERT in SetUp makes the
        // test framework skip the test body, so no test runs on a half-built store.
        ASSERT_EQ(m_proc->Info().Load(), 1);
        ASSERT_EQ(m_proc->BuildProjectTree(), 1);
        m_proc->FindItemNode(m_main, true).SetAttrStr("status", "R");
        m_proc->FindItemNode(m_brien, true).SetAttrStr("status", "N");
        ASSERT_EQ(m_proc->Info().Save(), 1);
        // Drops what the setup itself logged, so that a test counting log entries starts from
        // zero.
        TakeLog();
    }
    void TearDown() override
    {
        HarvestFixture::TearDown();
        headless::Reset();
    }

    // A copy of the dialog's state, because its windows can no longer be asked once DoModal has
    // returned. The flags start false and stay so when the control does not exist, so a false
    // boxVisible covers both a hidden box and an absent one.
    struct Seen {
        std::string caption;
        std::vector<std::string> rows;
        bool boxVisible = false;
        std::string boxText;
        bool diffEnabled = false;
        bool okOverList = false;
    };
    // The cast is unchecked, so the window must have a list control under this id. Run asks
    // GetDlgItem first, as it also serves a dialog that may have none.
    static CListCtrl& List(HWND window)
    {
        return *static_cast<CListCtrl*>(CWnd::FromHandle(::GetDlgItem(window, kFileListId)));
    }
    static std::string Text(HWND window)
    {
        CString text;
        CWnd::FromHandle(window)->GetWindowText(text);
        return text.ToUtf8();
    }
    // Runs the dialog, looks at it once it shows, then does `act` (which
    // ends it; by default OK).
    static Seen Run(CDialog& dialog, INT_PTR expected, const char* picture = nullptr,
                    std::function<void(HWND)> act = {})
    {
        Seen seen;
        // Queued before DoModal, which does not return until the dialog ends. The references
        // captured here stay valid because Run's locals outlive that call. The script has to end
        // the dialog on every path, or DoModal would go on waiting.
        headless::ScriptWhenBlocked([&] {
            const HWND window = dialog.GetSafeHwnd();
            seen.caption = Text(window);
            if (::GetDlgItem(window, kFileListId)) {
                CListCtrl& list = List(window);
                for (int row = 0; row < list.GetItemCount(); ++row)
                    seen.rows.push_back(list.GetItemText(row, 0).ToUtf8());
            }
            if (const HWND box = ::GetDlgItem(window, kKeepChangeId)) {
                seen.boxVisible = ::IsWindowVisible(box);
                seen.boxText = Text(box);
            }
            // Both rectangles come in screen coordinates, so they can be compared directly.
            RECT ok{}, files{};
            ::GetWindowRect(::GetDlgItem(window, IDOK), &ok);
            if (const HWND list = ::GetDlgItem(window, kFileListId)) {
                ::GetWindowRect(list, &files);
                // Two rectangles overlap only if they do so on both axes. The strict comparisons
                // let edges touch: with a list ending at 200 and OK starting at 200, 200 < 200 is
                // false and nothing overlaps.
                seen.okOverList = ok.left < files.right && files.left < ok.right && ok.top < files.bottom &&
                                  files.top < ok.bottom;
            }
            if (const HWND diff = ::GetDlgItem(window, kDiffId))
                seen.diffEnabled = ::IsWindowEnabled(diff);
            // A picture is written only when the caller names one and the variable gives a folder;
            // otherwise the test runs the same without it. It is taken before `act`, so it shows
            // the dialog as it opened.
            if (const char* folder = picture ? std::getenv("LUMVCSHARVEST_DIALOG_PNG") : nullptr) {
                headless::Image image;
                if (headless::GetComposedImage(window, &image))
                    headless::SaveImagePng(image, std::string(folder) + "/" + picture + ".png");
            }
            if (act)
                act(window);
            else
                ::SendMessageW(window, WM_COMMAND, IDOK, 0);
        });
        // EXPECT and not ASSERT, since the fatal form can only be used in a function returning
        // void.
        EXPECT_EQ(dialog.DoModal(), expected);
        return seen;
    }
    // Leaves exactly the given rows selected. Everything is cleared first, one row at a time, so
    // the dialog also passes through states in between. The mask limits each change to the
    // selection bit and leaves the ticks alone.
    static void Select(CListCtrl& list, std::vector<int> rows)
    {
        for (int row = 0; row < list.GetItemCount(); ++row)
            list.SetItemState(row, 0, LVIS_SELECTED);
        for (int row : rows)
            list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }

    std::string m_main;
    std::string m_brien;
    std::string m_new;
};

TEST_F(FileListTest, CheckInAndRemoveModes)
{
    {
        CDlgCheckIn dialog(*m_proc);
        // One file of each state goes in, and only the reserved one may be listed.
        dialog.m_arrFiles = {m_brien, m_new, m_main};
        const Seen seen = Run(dialog, IDOK, "checkin");
        EXPECT_EQ(seen.caption, "Check In Item");
        EXPECT_FALSE(seen.okOverList);
        EXPECT_EQ(seen.rows, std::vector<std::string>{m_main});
        EXPECT_TRUE(seen.boxVisible);
        EXPECT_EQ(seen.boxText, "Check out for more update: update and keep reserved status.");
        // One row: Diff starts enabled.
        EXPECT_TRUE(seen.diffEnabled);
        // OK writes the listed files back over the input, so three paths become one.
        EXPECT_EQ(dialog.m_arrFiles, std::vector<std::string>{m_main});
        EXPECT_FALSE(dialog.m_bKeepChange);
    }
    {
        // With false the dialog removes instead: a checked-in item now counts too, and the box for
        // keeping the reservation is hidden. Two rows are listed, so Diff starts disabled.
        CDlgCheckIn dialog(*m_proc, false);
        dialog.m_arrFiles = {m_new, m_main, m_brien, m_scratch + "/elsewhere.txt"};
        const Seen seen = Run(dialog, IDOK, "remove");
        EXPECT_EQ(seen.caption, "Remove Item");
        // Sorted by text; a path outside the project is never listed.
        EXPECT_EQ(seen.rows, (std::vector<std::string>{m_main, m_brien}));
        EXPECT_FALSE(seen.boxVisible);
        EXPECT_FALSE(seen.diffEnabled);
    }
    // Nothing to check in: the dialog ends on its own.
    CDlgCheckIn empty(*m_proc);
    empty.m_arrFiles = {m_brien, m_new};
    // No script is queued here. The dialog has to cancel itself, as nothing else would end it.
    EXPECT_EQ(empty.DoModal(), IDCANCEL);
}

TEST_F(FileListTest, CheckOutCaptionsAndTheTicks)
{
    const struct {
        int mode;
        const char* caption;
    } cases[] = {{1, "Check Out for Browse"}, {2, "Check Out for Update"}, {3, "Delete Versions"}, {0, "Check out"}};
    for (const auto& c : cases) {
        CDlgCheckOut dialog(*m_proc, c.mode);
        dialog.m_arrFiles = {m_main, m_brien};
        const Seen seen = Run(dialog, IDOK, c.mode == 2 ? "checkout" : nullptr);
        EXPECT_EQ(seen.caption, c.caption) << c.mode;
        EXPECT_FALSE(seen.okOverList);
        EXPECT_EQ(seen.rows, (std::vector<std::string>{m_main, m_brien}));
        // Nothing was touched before OK, so getting both files back shows that the rows start
        // ticked.
        EXPECT_EQ(dialog.m_arrFiles, (std::vector<std::string>{m_main, m_brien})) << c.mode;
    }
    // Unticked rows are left out; all unticked is still OK, with no files.
    for (const std::vector<int>& untick : {std::vector<int>{0}, std::vector<int>{0, 1}}) {
        CDlgCheckOut dialog(*m_proc, 2);
        dialog.m_arrFiles = {m_main, m_brien};
        // The look taken by Run is not needed here, only what OK leaves in m_arrFiles.
        Run(dialog, IDOK, nullptr, [&](HWND window) {
            for (int row : untick)
                List(window).SetCheck(row, FALSE);
            ::SendMessageW(window, WM_COMMAND, IDOK, 0);
        });
        // Unticking {0} leaves 2 - 1 = 1 file, and unticking {0, 1} leaves 2 - 2 = 0 while Run
        // still expects IDOK.
        EXPECT_EQ(dialog.m_arrFiles.size(), 2 - untick.size());
    }
    // "Select All" ticks every row again.
    CDlgCheckOut dialog(*m_proc, 1);
    dialog.m_arrFiles = {m_main, m_brien};
    Run(dialog, IDOK, nullptr, [&](HWND window) {
        // Both ticks are taken off first, so a result of two files can only come from the button.
        // SendMessageW returns after the message is handled, which puts the ticks back before OK
        // reads them.
        List(window).SetCheck(0, FALSE);
        List(window).SetCheck(1, FALSE);
        ::SendMessageW(window, WM_COMMAND, kSelectAllId, 0);
        ::SendMessageW(window, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(dialog.m_arrFiles.size(), 2u);
    // Opened with no files, the dialog cancels itself, unlike the case above where the user
    // unticks them all.
    CDlgCheckOut none(*m_proc, 1);
    EXPECT_EQ(none.DoModal(), IDCANCEL);
}

TEST_F(FileListTest, AddListsOnlyNewFiles)
{
    {
        CDlgAddToSrc dialog(*m_proc);
        dialog.m_arrFiles = {m_main, m_new};
        const Seen seen = Run(dialog, IDOK, "add", [&](HWND window) {
            ::SendMessageW(::GetDlgItem(window, kCheckOutAfterAddId), BM_SETCHECK, BST_CHECKED, 0);
            // The text carries a CR LF pair, the line break of a Windows edit control, and must
            // reach m_strDescription with both characters.
            CWnd::FromHandle(::GetDlgItem(window, kDescriptionId))->SetWindowText(u"first\r\nsecond");
            ::SendMessageW(window, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(seen.caption, "Add To Source Control");
        EXPECT_EQ(seen.rows, std::vector<std::string>{m_new});
        EXPECT_EQ(dialog.m_arrFiles, std::vector<std::string>{m_new});
        EXPECT_TRUE(dialog.m_bCheckOutAfterAdd);
        EXPECT_EQ(dialog.m_strDescription, "first\r\nsecond");
    }
    // Only files already under Harvest: an empty list that stays open.
    CDlgAddToSrc dialog(*m_proc);
    dialog.m_arrFiles = {m_main, m_brien};
    // Check-in cancels itself when its filter leaves nothing. Here Run can still press OK, and the
    // result is IDOK with no files.
    const Seen seen = Run(dialog, IDOK);
    EXPECT_TRUE(seen.rows.empty());
    EXPECT_TRUE(dialog.m_arrFiles.empty());
    // Only an input that is empty from the start makes this dialog cancel on its own.
    CDlgAddToSrc none(*m_proc);
    EXPECT_EQ(none.DoModal(), IDCANCEL);
}

TEST_F(FileListTest, DiffFollowsTheOneSelectedRow)
{
    WriteText(m_project + "/sub/O'Brien.txt", "x");
    // The setup left this item as "N", which check-in does not list. As "R" it becomes row 1
    // beneath main.txt, giving the two rows the steps need.
    m_proc->FindItemNode(m_brien, true).SetAttrStr("status", "R");
    CDlgCheckIn dialog(*m_proc);
    dialog.m_arrFiles = {m_main, m_brien};
    struct Step {
        bool enabled;
        int diffItem;
    };
    std::vector<Step> seen;
    const Seen first = Run(dialog, IDCANCEL, nullptr, [&](HWND window) {
        CListCtrl& list = List(window);
        // Notes the button's state and the row Diff would use together, after each change of
        // selection.
        auto look = [&] { seen.push_back({bool(::IsWindowEnabled(::GetDlgItem(window, kDiffId))), dialog.DiffItem()}); };
        // The steps go from row 1 alone, to rows 0 and 1, to row 0 alone, so Diff should be on,
        // off and on again.
        Select(list, {1});
        look();
        list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        look();
        list.SetItemState(1, 0, LVIS_SELECTED);
        look();
        ::SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
    });
    // With two rows nothing is preselected for Diff, so the button starts disabled.
    EXPECT_FALSE(first.diffEnabled);
    // Fatal, because the lines below index into the vector.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].enabled);
    EXPECT_EQ(seen[0].diffItem, 1);
    EXPECT_FALSE(seen[1].enabled);
    // Row 0 is left selected alone: it is the one compared, though the
    // last change was to row 1.
    EXPECT_TRUE(seen[2].enabled);
    EXPECT_EQ(seen[2].diffItem, 0);
}

TEST_F(FileListTest, DiffFetchesTheLatestAndCompares)
{
    // Opens a fresh dialog, presses Diff, then cancels. The Diff command is handled completely
    // before the cancel is sent, so the log taken afterwards holds all of its calls.
    auto diffMain = [&] {
        CDlgCheckIn dialog(*m_proc);
        dialog.m_arrFiles = {m_main};
        Run(dialog, IDCANCEL, nullptr, [&](HWND window) {
            ::SendMessageW(window, WM_COMMAND, kDiffId, 0);
            ::SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
        });
        return TakeLog();
    };
    // A stale file under the name the fetch will use. Reading "two" from it later proves that the
    // fetch replaced it.
    WriteText(m_results + "/V_1_main.txt", "older");
    std::vector<std::string> log = diffMain();
    // Three calls in a fixed order: the query for the newest version, the fetch of that version,
    // and the compare. The version found, 1, comes back in "-vn" and in the name V_1_main.txt.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_NE(log[0].find("\"client\": \"hsql\""), std::string::npos);
    EXPECT_NE(log[0].find("SELECT MAX(TO_NUMBER(MAPPEDVERSION)) AS VERSION FROM HARVERSIONS \\r\\n WHERE ITEMOBJID = 3 "
                          "\\r\\n AND VERSIONSTATUS = 'N'; \\r\\n"),
              std::string::npos);
    EXPECT_NE(log[1].find("\"-vn\", \"1\", \"-nt\", \"-br\", \"-pn\", \"Check Out for Browse\", \"-cp\", \"" + m_results),
              std::string::npos);
    // The fetched version is the first argument and the copy of the working file the second.
    EXPECT_EQ(log[2], LogLine("vdiff2", {m_results + "/V_1_main.txt", m_results + "/Copy_main.txt"}, m_results));
    EXPECT_EQ(ReadText(m_results + "/V_1_main.txt"), "two");
    EXPECT_EQ(ReadText(m_results + "/Copy_main.txt"), "mine");
    // The notice may be gone or merely hidden; either way the user no longer sees it.
    EXPECT_EQ(m_proc->Progress() == nullptr || !::IsWindowVisible(m_proc->Progress()->GetSafeHwnd()), true);
    // The earlier copy is still there: the copy fails, nothing is compared.
    log = diffMain();
    // The query and the fetch still run the second time, which makes two entries. Copy_main.txt
    // from the first run blocks the copy, so there is no "vdiff2" call.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[1].find("\"client\": \"hco\""), std::string::npos);
}

TEST_F(FileListTest, GetLastOption)
{
    CDlgGetLastOption dialog;
    dialog.m_strFolder = "";
    bool recursiveShown = false;
    bool stayed = false;
    // One script presses OK twice: first with the folder empty, which must leave the dialog open,
    // then with a folder typed and the box ticked.
    const Seen seen = Run(dialog, IDOK, "getlast", [&](HWND window) {
        recursiveShown = ::IsWindowVisible(::GetDlgItem(window, kRecursiveId));
        ::SendMessageW(window, WM_COMMAND, IDOK, 0);
        // Read right after the first OK has been handled, so it shows what that press did.
        stayed = ::IsWindowVisible(window);
        CWnd::FromHandle(::GetDlgItem(window, kGetFolderId))->SetWindowText(u"/tmp/get here");
        ::SendMessageW(::GetDlgItem(window, kRecursiveId), BM_SETCHECK, BST_CHECKED, 0);
        ::SendMessageW(window, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(seen.caption, "Get Last Version");
    EXPECT_TRUE(recursiveShown);
    EXPECT_TRUE(stayed);
    // The fields hold what the controls had at the second OK and can be read after the window has
    // closed.
    EXPECT_EQ(dialog.m_strFolder, "/tmp/get here");
    EXPECT_TRUE(dialog.m_bRecursive);
}

}  // namespace
}  // namespace lumvcsharvest::test
