// The version history of main.txt, headless over the peer's store: the
// rows and labels, the description box, and what Compare and Get Version
// fetch and start.
#include "HarvestFixture.h"

#include "history/CDlgHistory.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/resources/TiResources.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>

namespace lumvcsharvest::test {
namespace {

namespace headless = plat::headless;

// Opened in binary mode so that the PNG bytes arrive unchanged. A file that cannot be opened gives
// an empty string, not an error.
std::string ReadImageBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class HistoryTest : public HarvestFixture {
protected:
    void SetUp() override
    {
        HarvestFixture::SetUp();
        headless::Reset();
        // Registered where the menu lookup finds it, as the module is in the IDE.
        RegisterHistoryDialog(AfxGetResourceHandle());
        // The icon strip has to be registered before a dialog opens, and TearDown removes it again
        // under the same id.
        const std::string png = ReadImageBytes(std::string(LUMVCSHARVEST_IMAGES) + "/7001.png");
        TiAddResource(kTiResourceBitmap, kHistoryIconsId, png.data(), png.size());
        // main.txt (3): 0 and 1 checked in, 2 reserved by U (the user, in
        // another case); a deleted 3 of another item.
        Store("INSERT INTO haruser VALUES (1, 'ann'), (2, 'U');"
              "UPDATE HARVERSIONS SET CREATORID = 1, CREATIONTIME = '2020-01-02 10:00:00', MODIFIERID = 1,"
              " MODIFIEDTIME = '2020-01-02 10:00:00', DESCRIPTION = 'first' WHERE VERSIONOBJID = 100;"
              "UPDATE HARVERSIONS SET CREATORID = 1, CREATIONTIME = '2020-01-02 10:00:00', MODIFIERID = 2,"
              " MODIFIEDTIME = '2020-02-03 11:00:00', DESCRIPTION = 'totals' || char(10) || 'and a second line'"
              " WHERE VERSIONOBJID = 101;"
              "INSERT INTO HARVERSIONS VALUES (108, 3, 31, 2, 'R', 'three', 2, '2020-03-04 12:00:00', 2,"
              " '2020-03-04 12:00:00', 'work');");
        // The store spells the user with a capital letter. The "reserved by me" icon on version 2
        // therefore proves that the names are compared without regard to case.
        m_proc->Settings().user = "u";
        TakeLog();
    }
    void TearDown() override
    {
        TiRemoveResource(kTiResourceBitmap, kHistoryIconsId);
        HarvestFixture::TearDown();
        headless::Reset();
    }

    // The cast holds only for the handle of the history list, and the reference only while the
    // dialog is open.
    static CListCtrl& List(HWND window)
    {
        return *static_cast<CListCtrl*>(CWnd::FromHandle(::GetDlgItem(window, kHistoryListId)));
    }
    static std::string Text(HWND window)
    {
        CString text;
        CWnd::FromHandle(window)->GetWindowText(text);
        return text.ToUtf8();
    }
    // Clears every row before selecting, so the result is exactly the given rows, and an empty
    // list selects none. It changes just the list's state: tests call OnRowClicked themselves to
    // update the buttons and the description.
    static void Select(CListCtrl& list, std::vector<int> rows)
    {
        for (int row = 0; row < list.GetItemCount(); ++row)
            list.SetItemState(row, 0, LVIS_SELECTED);
        for (int row : rows)
            list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    static bool Enabled(HWND window, int id) { return ::IsWindowEnabled(::GetDlgItem(window, id)) != FALSE; }
    // Runs the dialog for the item, does `act` once it shows, then closes it.
    void Run(const std::string& itemId, const std::function<void(CDlgHistory&, HWND)>& act,
             const char* picture = nullptr)
    {
        CDlgHistory dialog(*m_proc);
        // The item and the folder are set before DoModal, because the dialog fills its list as it
        // opens.
        dialog.m_strItemPath = "Repo\\app\\main.txt";
        dialog.m_strItemId = itemId;
        dialog.m_strLocalFolder = m_project;
        // Capturing by reference works because DoModal blocks until this script has closed the
        // dialog, so the locals outlive it.
        headless::ScriptWhenBlocked([&] {
            const HWND window = dialog.GetSafeHwnd();
            // A failed ASSERT inside `act` returns only from `act`. The script carries on and
            // sends IDOK, so the dialog still closes.
            act(dialog, window);
            // A picture is saved only if the test names one and the environment variable gives a
            // folder; otherwise the folder is null and the step is skipped.
            if (const char* folder = picture ? std::getenv("LUMVCSHARVEST_DIALOG_PNG") : nullptr) {
                headless::Image image;
                if (headless::GetComposedImage(window, &image))
                    headless::SaveImagePng(image, std::string(folder) + "/" + picture + ".png");
            }
            ::SendMessageW(window, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
};

TEST_F(HistoryTest, ListsTheVersionsNewestFirst)
{
    Run("3", [&](CDlgHistory& dialog, HWND window) {
        EXPECT_EQ(Text(window), "History of $Repo\\app\\main.txt");
        EXPECT_EQ(Text(::GetDlgItem(window, kHistoryCountId)), "History : 3 items");
        // The newest record's creator.
        EXPECT_EQ(Text(::GetDlgItem(window, kHistoryCreatorId)),
                  "Creator : U / Created on : 2020-03-04 12:00:00 ");
        CListCtrl& list = List(window);
        ASSERT_EQ(list.GetItemCount(), 3);
        // User and date are those of the last change, not of the creation: version 1 was created
        // by ann but shows U and 2020-02-03. The description column holds only the first line,
        // "totals", and the last column is the version's object id.
        const char* expected[3][5] = {{"2", "U", "2020-03-04 12:00:00", "work", "108"},
                                      {"1", "U", "2020-02-03 11:00:00", "totals", "101"},
                                      {"0", "ann", "2020-01-02 10:00:00", "first", "100"}};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 5; ++column)
                EXPECT_EQ(list.GetItemText(row, column).ToUtf8(), expected[row][column]) << row << "," << column;
        // The id column stays in the list for the code to read but has no width, so the user does
        // not see it.
        EXPECT_EQ(list.GetColumnWidth(4), 0);
        const int icons[] = {kHistoryReservedByMe, kHistoryCheckedIn, kHistoryCheckedIn};
        for (int row = 0; row < 3; ++row) {
            // The image index is filled in only when the mask asks for it.
            LVITEMW item{};
            item.mask = LVIF_IMAGE;
            item.iItem = row;
            ASSERT_TRUE(list.GetItem(&item));
            EXPECT_EQ(item.iImage, icons[row]) << row;
        }
        // Nothing is selected when the dialog opens, so both buttons start disabled.
        EXPECT_FALSE(Enabled(window, kHistoryCompareId));
        EXPECT_FALSE(Enabled(window, kHistoryGetId));
        // The whole description of the clicked version, every line.
        Select(list, {1});
        dialog.OnRowClicked(1);
        EXPECT_EQ(Text(::GetDlgItem(window, kHistoryDescriptionId)), "totals\nand a second line");
        EXPECT_TRUE(Enabled(window, kHistoryCompareId));
        EXPECT_TRUE(Enabled(window, kHistoryGetId));
        // The oldest alone cannot be compared; no row disables both.
        Select(list, {2});
        dialog.OnRowClicked(2);
        EXPECT_FALSE(Enabled(window, kHistoryCompareId));
        EXPECT_TRUE(Enabled(window, kHistoryGetId));
        Select(list, {0, 1, 2});
        dialog.OnRowClicked(0);
        // Three rows are too many: a comparison takes one row with the one below it, or two chosen
        // rows.
        EXPECT_FALSE(Enabled(window, kHistoryCompareId));
        // A click outside the rows passes -1, which disables both buttons even though three rows
        // are still selected.
        dialog.OnRowClicked(-1);
        EXPECT_FALSE(Enabled(window, kHistoryCompareId));
        EXPECT_FALSE(Enabled(window, kHistoryGetId));
        // The context menu: differences for one or two rows, the other two
        // entries for one.
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(kHistoryMenuId));
        // The popup belongs to `menu`, which therefore has to stay alive while the popup is used.
        CMenu* popup = menu.GetSubMenu(0);
        ASSERT_NE(popup, nullptr);
        auto grayed = [&](UINT id) { return (popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) != 0; };
        for (const std::vector<int>& rows : {std::vector<int>{}, {1}, {0, 1}, {0, 1, 2}}) {
            SCOPED_TRACE(rows.size());
            Select(list, rows);
            // EnableMenu reads the selection from the list, so no OnRowClicked is needed before
            // it.
            dialog.EnableMenu(*popup);
            EXPECT_EQ(grayed(kHistoryShowDifferences), rows.empty() || rows.size() > 2);
            EXPECT_EQ(grayed(kHistoryGetLastVersion), rows.size() != 1);
            EXPECT_EQ(grayed(kHistoryCheckOut), rows.size() != 1);
        }
        // Back to one selected row with its description showing, because Run takes the picture
        // after this function returns.
        Select(list, {1});
        dialog.OnRowClicked(1);
    }, "history");
    const std::vector<std::string> log = TakeLog();
    // One query serves the whole dialog. Clicking rows and showing full descriptions must not ask
    // the server again.
    ASSERT_EQ(log.size(), 1u);
    const std::string sql = HistoryModel::Query("3").value();
    EXPECT_NE(log[0].find("\"client\": \"hsql\""), std::string::npos);
    EXPECT_EQ(sql,
              "SELECT \tVERSIONOBJID \r\n,\tITEMOBJID \r\n,\tMAPPEDVERSION \r\n,\tVERSIONSTATUS \r\n"
              ", (SELECT USERNAME FROM HARUSER WHERE USROBJID = HARVERSIONS.CREATORID) AS CRE_USER \r\n"
              ",\tTO_CHAR (CREATIONTIME, 'YYYY-MM-DD HH24:MI:SS') AS CRE_DATE  \r\n"
              ", (SELECT USERNAME FROM HARUSER WHERE USROBJID = HARVERSIONS.MODIFIERID) AS MODI_USER \r\n"
              ",\tTO_CHAR (MODIFIEDTIME, 'YYYY-MM-DD HH24:MI:SS') AS MODI_DATE  \r\n"
              ", DESCRIPTION \r\nFROM HARVERSIONS \r\nWHERE ITEMOBJID = 3 \r\nORDER BY TO_NUMBER(MAPPEDVERSION)\r\n; ");
    // The id goes into the SQL as bare digits without quotes, so anything that is not a number
    // gives no query at all.
    EXPECT_FALSE(HistoryModel::Query("3 OR 1=1"));
}

TEST_F(HistoryTest, NoVersions)
{
    // Item 99 has no rows in the store. The dialog still opens, with a count of zero and an empty
    // creator line.
    Run("99", [&](CDlgHistory&, HWND window) {
        EXPECT_EQ(Text(::GetDlgItem(window, kHistoryCountId)), "History : 0 items");
        EXPECT_EQ(Text(::GetDlgItem(window, kHistoryCreatorId)), "");
        EXPECT_EQ(List(window).GetItemCount(), 0);
    });
}

TEST_F(HistoryTest, CompareAndGetVersion)
{
    // Fetched copies are named V_, the version, an underscore and the file name, so several
    // versions of one file can lie side by side in the results folder.
    const std::string v2 = m_results + "/V_2_main.txt", v1 = m_results + "/V_1_main.txt",
                      v0 = m_results + "/V_0_main.txt";
    // Returns the version a logged call asked for, or an empty string if it has no -vn option. 8
    // is the length of the marker through the opening quote of the value.
    auto fetched = [&](const std::string& line) {
        const size_t at = line.find("\"-vn\", \"");
        return at == std::string::npos ? std::string() : line.substr(at + 8, line.find('"', at + 8) - at - 8);
    };
    Run("3", [&](CDlgHistory& dialog, HWND window) {
        CListCtrl& list = List(window);
        // One row: it and the version before it; both copies stay.
        Select(list, {0});
        // Drops the query that filled the list, so the counts below cover the comparison alone.
        TakeLog();
        dialog.Compare();
        std::vector<std::string> log = TakeLog();
        // Two fetches, the newer version first, and then the compare tool with both copies,
        // started in the results folder.
        ASSERT_EQ(log.size(), 3u);
        EXPECT_EQ(fetched(log[0]), "2");
        EXPECT_EQ(fetched(log[1]), "1");
        EXPECT_EQ(log[2], LogLine("vdiff2", {v2, v1}, m_results));
        EXPECT_EQ(ReadText(v2), "three");
        EXPECT_EQ(ReadText(v1), "two");
        // The bottom row alone: fetched, and nothing below it to compare.
        Select(list, {2});
        dialog.Compare();
        log = TakeLog();
        // The single entry is the fetch of version 0; with no older version to set against it, the
        // compare tool is not started.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(fetched(log[0]), "0");
        // Two rows: those two; the second copy goes afterwards.
        ::unlink(v0.c_str());
        // The copy of version 0 left by the step before was removed just above, so its absence at
        // the end can only come from this comparison's own cleanup.
        Select(list, {0, 2});
        dialog.Compare();
        log = TakeLog();
        ASSERT_EQ(log.size(), 3u);
        // Version 1 lies between the two chosen rows and is passed over: 2 is compared with 0.
        EXPECT_EQ(log[2], LogLine("vdiff2", {v2, v0}, m_results));
        struct stat info {};
        EXPECT_NE(::stat(v0.c_str(), &info), 0);
        EXPECT_EQ(::stat(v2.c_str(), &info), 0);
        // Get Version: only one row, into the local folder.
        dialog.GetVersion();
        // Two rows are still selected from the comparison, so nothing may be fetched.
        EXPECT_TRUE(TakeLog().empty());
        Select(list, {1});
        dialog.GetVersion();
        log = TakeLog();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("\"-br\", \"-pn\", \"Check Out for Browse\", \"-cp\", \"" + m_project + "\""),
                  std::string::npos);
        // The content of version 1, under the file's own name and without the V_ prefix used in
        // the results folder.
        EXPECT_EQ(ReadText(m_project + "/main.txt"), "two");
        // Check out: the item for update into the local folder, whichever
        // row is chosen.
        dialog.CheckOut();
        log = TakeLog();
        // Other entries may follow the check-out, so only the first is looked at and the length is
        // not fixed.
        ASSERT_FALSE(log.empty());
        EXPECT_NE(log[0].find("\"-up\", \"-pn\", \"Check Out for Update\", \"-cp\", \"" + m_project + "\""),
                  std::string::npos)
            << log[0];
        // No local folder: nothing to fetch or check out into, and the menu's
        // Check out is grayed.
        dialog.m_strLocalFolder.clear();
        dialog.GetVersion();
        dialog.CheckOut();
        EXPECT_TRUE(TakeLog().empty());
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(kHistoryMenuId));
        dialog.EnableMenu(*menu.GetSubMenu(0));
        // One row was the last selection, which would leave this entry enabled if a folder were
        // set. The graying here comes from the empty folder.
        EXPECT_TRUE((menu.GetSubMenu(0)->GetMenuState(kHistoryCheckOut, MF_BYCOMMAND) & MF_GRAYED) != 0);
    });
    // Covers the whole run: the comparison that found no older version and the calls without a
    // folder all ended without a box.
    EXPECT_TRUE(m_ui.shown.empty());
}

TEST_F(HistoryTest, ADeletedVersionIsNotCompared)
{
    // Changed before the dialog opens, so the list is already filled with version 1 marked as
    // deleted.
    Store("UPDATE HARVERSIONS SET VERSIONSTATUS = 'D' WHERE VERSIONOBJID = 101;");
    Run("3", [&](CDlgHistory& dialog, HWND window) {
        Select(List(window), {0});
        TakeLog();
        // Row 0 alone means version 2 against the one below it. Version 1 is deleted, and the test
        // expects the warning instead of a step down to version 0.
        dialog.Compare();
        // The newest is fetched, the deleted one below it is not.
        EXPECT_EQ(TakeLog().size(), 1u);
        ASSERT_EQ(m_ui.shown.size(), 1u);
        EXPECT_EQ(m_ui.shown[0].text, "Warning: No version found for filename or pattern : main.txt");
        EXPECT_EQ(m_ui.shown[0].caption, "");
    });
}

// The History command's flow: the file's item id and view path, and
// its folder for Get Version.
TEST_F(HistoryTest, ShowHistoryOpensTheFilesVersions)
{
    WriteText(m_project + "/main.txt", "mine");
    // The flow takes the item id from the tree, so the tree has to be built before the history is
    // asked for.
    ASSERT_EQ(m_proc->Info().Load(), 1);
    ASSERT_EQ(m_proc->BuildProjectTree(), 1);
    TakeLog();
    std::string caption;
    // Starts at -1 so that a dialog that never opened cannot be mistaken for one with an empty
    // list.
    int rows = -1;
    headless::ScriptWhenBlocked([&] {
        // ShowHistory creates the dialog itself, so the test has no object to ask and finds the
        // window as the active one.
        const HWND window = ::GetActiveWindow();
        caption = Text(window);
        rows = List(window).GetItemCount();
        ::SendMessageW(window, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(m_proc->ShowHistory(m_project + "/main.txt"), 1);
    EXPECT_EQ(caption, "History of $Repo\\app\\main.txt");
    EXPECT_EQ(rows, 3);
    const std::vector<std::string> log = TakeLog();
    // Just one entry: the item id came from the tree without another query.
    ASSERT_EQ(log.size(), 1u);
    // The space after the 3 keeps ids such as 30 from matching.
    EXPECT_NE(log[0].find("WHERE ITEMOBJID = 3 "), std::string::npos);
}

// A fetched version names a file of the results folder: the version must
// be a number and the name one name, or nothing runs.
TEST_F(HistoryTest, FetchTakesOnlyANumberAndOneName)
{
    std::string output;
    // Put into the copy's name, this version would lead out of the results folder. The next two
    // calls do the same through the last part of the view path.
    EXPECT_EQ(m_proc->FetchVersion("Repo\\app\\main.txt", {}, true, "1/../../x", output), "");
    EXPECT_EQ(m_proc->FetchVersion("Repo\\app\\..", {}, true, "1", output), "");
    EXPECT_EQ(m_proc->FetchVersion("Repo\\app\\a/b", {}, true, "1", output), "");
    // An empty log shows that the arguments are refused before any client starts, not by the
    // client.
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(m_proc->FetchVersion("Repo\\app\\main.txt", {}, true, "1", output), m_results + "/V_1_main.txt");
    m_proc->SetHarvestHome(m_scratch + "/nowhere");
    // The arguments are fine but the client cannot be run from this folder. The answer "ERROR" is
    // different from the empty string for refused arguments, so callers can tell the two apart.
    EXPECT_EQ(m_proc->FetchVersion("Repo\\app\\main.txt", {}, true, "1", output), "ERROR");
}

}  // namespace
}  // namespace lumvcsharvest::test
