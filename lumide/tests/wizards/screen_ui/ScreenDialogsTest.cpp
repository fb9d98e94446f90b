// The screen template dialogs run modally headless over files in a scratch
// folder: the picker's tree (header, groups, check images) and what its OK
// adds to a layout list or a screen table, the rename prompt refusing a
// taken name through message 4024, "Add Template" reloading the user
// group, the user template dialog's Delete button and key and its OK, and
// Screen Template's two tabs.
#include "lumide/wizards/ui/screen/DlgScreenTemplateGet.h"
#include "lumide/wizards/ui/screen/DlgUserScreenTemp.h"

#include "tests/wizards/base/WizardHarness.h"
#include "tests/TiBoxAnswer.h"
#include "lumide/dialogs/small/CDlgEnterID.h"
#include "lumide/resources/DialogsResources.h"
#include "lumide/resources/ScreenDialogResources.h"
#include "lumide/wizards/core/layout/LayoutRowData.h"
#include "lumide/wizards/core/screen/UserTemplateFile.h"

#include "lumuikit/report/CXTPReportColumn.h"
#include "lumuikit/report/CXTPReportRecord.h"
#include "lumuikit/report/CXTPReportRecordItem.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ScreenDialogsTest {

namespace fs = std::filesystem;
using namespace lumide::wizards;

// Text beyond 255 characters would be cut, as the buffer also holds the terminator; the captions
// and labels read here are far shorter.
CString WindowText(HWND hwnd)
{
    char16_t text[256] = {};
    GetWindowTextW(hwnd, text, 256);
    return CString(text);
}

// Puts each top-level group into one string, such as "Tablet 10 closed" for a collapsed group with
// ten entries, so a whole tree can be compared in one line and a mismatch shows everything at
// once.
std::vector<std::string> TopCaptions(CTiReportControl& tree)
{
    std::vector<std::string> captions;
    CXTPReportRecords* records = tree.GetRecords();
    for (int g = 0; g < records->GetCount(); ++g) {
        CString text;
        tree.GetCellData(records->GetAt(g), 0, text);
        // A record may have no child list at all, which counts as zero rows.
        const int rows = records->GetAt(g)->GetChilds() ? records->GetAt(g)->GetChilds()->GetCount() : 0;
        captions.push_back(text.ToUtf8() + " " + std::to_string(rows) +
                           (records->GetAt(g)->IsExpanded() ? " open" : " closed"));
    }
    return captions;
}

// Finds a group by its exact caption and returns null when there is none. The record still belongs
// to the tree, so it is good only while the dialog lives.
CXTPReportRecord* Group(CTiReportControl& tree, const char16_t* caption)
{
    CXTPReportRecords* records = tree.GetRecords();
    for (int g = 0; g < records->GetCount(); ++g) {
        CString text;
        tree.GetCellData(records->GetAt(g), 0, text);
        if (text == caption)
            return records->GetAt(g);
    }
    return nullptr;
}

// Hands a key press straight to the window's PreTranslateMessage, as the message loop would,
// without needing the focus. TRUE means the window consumed the key; a key it lets through is not
// dispatched any further here.
BOOL Press(CWnd& dialog, HWND target, UINT key)
{
    MSG msg{target, WM_KEYDOWN, WPARAM(key), 0, 0, {0, 0}};
    return dialog.PreTranslateMessage(&msg);
}

// The call returns once the command has been handled. If the command opens a modal dialog, that is
// after the dialog has closed, so a script for the inner dialog must be queued beforehand.
void Click(HWND dialog, int id) { SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

// Gives each test an empty scratch folder with two paths in it, neither of which exists at first.
// No test writes the catalogue, yet the trees list Desktop, Tablet and Phone entries; the user
// templates exist only after WriteTemplates or a dialog's save.
class ScreenDialogs : public wizardharness::WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        TiBoxAnswer::ResetBoxes();
        // The process id keeps test programs running at the same time apart. Tests within one
        // process share the name, hence the removal before the folder is made.
        folder = fs::path(::testing::TempDir()) / ("screen-dialogs-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        catalogue = (folder / "os_device.xml").string();
        templates = (folder / "UserTemplate" / "user_template.xml").string();
    }
    void TearDown() override
    {
        fs::remove_all(folder);
        WizardTest::TearDown();
    }
    // Wraps the given Screen elements into a complete file and replaces any earlier one. The
    // stream is a temporary, closed at the end of the statement, so the content is on disk when
    // this returns.
    void WriteTemplates(const std::string& screens)
    {
        fs::create_directories(fs::path(templates).parent_path());
        std::ofstream(templates, std::ios::binary | std::ios::trunc)
            << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<UserTemplate><ScreenTemplate>" << screens
            << "</ScreenTemplate></UserTemplate>\n";
    }
    fs::path folder;
    std::string catalogue;
    std::string templates;
};

TEST_F(ScreenDialogs, ThePickerShowsItsTreeAndAddsTheCheckedTabletsToALayoutList)
{
    wizardharness::ImageListsForTest icons;
    WriteTemplates(R"(<Screen name="mine" type="phone" screenwidth="400"/>)");
    WizardMessages messages;
    // Declared before the picker, which is given a pointer to it, so the table is still there when
    // the picker is destroyed.
    LayoutListTable rows(LayoutListMode::Layouts, messages);
    CDlgScreenTemplateGet picker;
    picker.GetPage().SetFiles(catalogue, templates);
    picker.SetTarget(&rows);
    // DoModal does not return until the dialog closes, so the steps are queued first and run once
    // its loop is waiting. A script that fails to close the dialog would leave the test inside
    // DoModal.
    plat::headless::ScriptWhenBlocked([&] {
        EXPECT_EQ(WindowText(picker.GetSafeHwnd()).ToUtf8(), "lumetra studio");
        CTiReportControl& tree = picker.GetPage().GetTree();
        // Captions are compared exactly: all but ZoomMin and ZoomMax begin with a space, and the
        // last two have a small w and h where the new project page has capitals.
        const std::vector<std::pair<std::string, int>> header = {
            {" Name", 120},        {" Type", 80},     {" ScreenWidth", 80}, {" SizeOrientation", 100},
            {" AutoZoom", 70},     {"ZoomMin", 80},   {"ZoomMax", 80},      {" SystemOS", 80},
            {" SystemLocale", 90}, {" FormLayoutwidth", 120}, {" FormLayoutheight", 120}};
        ASSERT_EQ(tree.GetColumns()->GetCount() - tree.GetFixedColumnCount(), int(header.size()));
        for (size_t c = 0; c < header.size(); ++c) {
            CXTPReportColumn* column = tree.GetColumns()->GetAt(int(c) + tree.GetFixedColumnCount());
            EXPECT_EQ(column->GetCaption().ToUtf8(), header[c].first);
            EXPECT_EQ(column->GetWidth(), header[c].second) << header[c].first;
        }
        EXPECT_EQ(tree.GetHeaderInfo(tree.GetFixedColumnCount())->type, TIG_CELL_TEXT2);
        // The user's own group opens expanded while the three catalogue groups start collapsed.
        EXPECT_EQ(TopCaptions(tree), (std::vector<std::string>{"Desktop 1 closed", "Tablet 10 closed",
                                                               "Phone 10 closed", "User Template 1 open"}));
        CXTPReportRecord* tablet = Group(tree, u"Tablet");
        ASSERT_NE(tablet, nullptr);
        // The icon of a record's first cell is its check state, so the test reads the state from
        // there.
        EXPECT_EQ(tablet->GetItem(0)->GetIconIndex(), kTiCheckUnchecked);
        // One row checked: the group is partly checked; then the whole group.
        tree.SetCheckItem(tablet->GetChilds()->GetAt(0), kTiCheckChecked);
        EXPECT_EQ(tablet->GetItem(0)->GetIconIndex(), kTiCheckPartial);
        // The picture is taken with one tablet checked, so the partial mark has to be painted
        // before the comparison.
        tree.RedrawControl();
        wizardharness::Pump();
        wizardharness::ExpectReferencePicture(picker.GetSafeHwnd(), "wizards/templatepicker");
        // Checking the group takes in its ten entries, which is what brings ten rows into the
        // table after OK.
        tree.SetCheckItem(tablet, kTiCheckChecked);
        // Enter inside the page does not close the picker.
        EXPECT_TRUE(Press(picker.GetPage(), tree.GetSafeHwnd(), VK_RETURN));
        EXPECT_TRUE(IsWindowVisible(picker.GetSafeHwnd()));
        Click(picker.GetSafeHwnd(), IDOK);
    });
    EXPECT_EQ(picker.DoModal(), IDOK);
    // Ten rows are the tablets alone: the desktop, the phones and "mine" were left unchecked.
    ASSERT_EQ(rows.RowCount(), 10);
    // The name in the layout list is the type and the entry's name joined by an underscore, so
    // QVGA_P under tablet becomes tablet_QVGA_P.
    EXPECT_EQ(rows.Cell(0, 0).ToUtf8(), "tablet_tablet_l");
    EXPECT_EQ(rows.Cell(9, 0).ToUtf8(), "tablet_QVGA_P");
    // Column 2 takes the screen width. The first tablet has none and stays empty, while HD1080_L
    // brings 1920.
    EXPECT_EQ(rows.Cell(0, 2).ToUtf8(), "");
    for (int r = 0; r < rows.RowCount(); ++r)
        if (rows.Cell(r, 0) == u"tablet_HD1080_L")
            EXPECT_EQ(rows.Cell(r, 2).ToUtf8(), "1920");
    EXPECT_TRUE(rows.Record(0).loadedName.IsEmpty());
}

TEST_F(ScreenDialogs, ATakenNameGoesThroughTheRenamePrompt)
{
    WizardMessages messages;
    ScreenTable screens(ScreenDialog::NewProjectPage, messages);
    ScreenRow taken;
    // This is the name the picker would form for the one Desktop entry, so adding that entry must
    // collide.
    taken[0] = u"desktop_desktop";
    screens.AppendRow(taken);
    // The ID dialog the IDE gives the picker.
    CDlgScreenTemplateGet::Prompt() = [](CWnd* owner, const CString& name, const CString& word, CString& entered) {
        CDlgEnterID prompt(owner, name, word);
        if (prompt.DoModal() != IDOK)
            return false;
        entered = prompt.GetID();
        return true;
    };
    CDlgScreenTemplateGet picker;
    picker.GetPage().SetFiles(catalogue, templates);
    picker.SetTarget(&screens);
    std::vector<std::string> prompts;
    // Looks up the active window when called, since the prompt is created by the picker. The
    // result is null when another kind of window is active.
    auto prompt = [&] { return dynamic_cast<CDlgEnterID*>(CWnd::FromHandlePermanent(GetActiveWindow())); };
    plat::headless::ScriptWhenBlocked([&] {
        CTiReportControl& tree = picker.GetPage().GetTree();
        tree.SetCheckItem(Group(tree, u"Desktop"), kTiCheckChecked);
        // This click does not return until the prompt has been answered: the second script runs
        // inside it, in the prompt's own modal loop.
        Click(picker.GetSafeHwnd(), IDOK);
    });
    plat::headless::ScriptWhenBlocked([&] {
        CDlgEnterID* dialog = prompt();
        ASSERT_NE(dialog, nullptr);
        prompts.push_back(WindowText(dialog->GetSafeHwnd()).ToUtf8());
        // Read before any click, so the message about the taken name is there from the moment the
        // prompt opens.
        prompts.push_back(WindowText(GetDlgItem(dialog->GetSafeHwnd(), lumide::kIdEnterIdText)).ToUtf8());
        // The same name again is refused by the picker; a free one closes.
        Click(dialog->GetSafeHwnd(), IDOK);
        // OK with the unchanged name must leave the prompt standing, as the picker turns down a
        // name that is still taken.
        EXPECT_TRUE(IsWindow(dialog->GetSafeHwnd()));
        SetWindowTextW(GetDlgItem(dialog->GetSafeHwnd(), lumide::kIdEnterIdEdit), u"wide");
        Click(dialog->GetSafeHwnd(), IDOK);
    });
    EXPECT_EQ(picker.DoModal(), IDOK);
    CDlgScreenTemplateGet::Prompt() = nullptr;
    EXPECT_EQ(prompts, (std::vector<std::string>{"Enter new name", "'desktop_desktop' is already exist."}));
    ASSERT_EQ(screens.RowCount(), 2);
    // Only the name is replaced by what was typed; the type still comes from the chosen entry, and
    // the existing row 0 stays in front.
    EXPECT_EQ(screens.Cell(1, 0).ToUtf8(), "wide");
    EXPECT_EQ(screens.Cell(1, 1).ToUtf8(), "desktop");
}

TEST_F(ScreenDialogs, AddTemplateSavesAUserTemplateThePickerThenLists)
{
    // No target is set, as this picker is cancelled and adds nothing. Three scripts follow the
    // control flow: picker, the user template dialog opened from it, then the picker again.
    CDlgScreenTemplateGet picker;
    picker.GetPage().SetFiles(catalogue, templates);
    plat::headless::ScriptWhenBlocked([&] {
        // The template file does not exist yet, so the group is shown with no entries.
        EXPECT_EQ(TopCaptions(picker.GetPage().GetTree()).back(), "User Template 0 open");
        Click(picker.GetPage().GetSafeHwnd(), lumide::kIdAddTemplate);
    });
    plat::headless::ScriptWhenBlocked([&] {
        // The page creates this dialog itself, so the test can reach it only as the active window.
        auto* user = dynamic_cast<CDlgUserScreenTemp*>(CWnd::FromHandlePermanent(GetActiveWindow()));
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(WindowText(user->GetSafeHwnd()).ToUtf8(), "lumetra studio");
        Click(user->GetSafeHwnd(), lumide::kIdScreenAdd);
        Click(user->GetSafeHwnd(), IDOK);
    });
    plat::headless::ScriptWhenBlocked([&] {
        // The count went from 0 to 1 without reopening the picker: the page read the file again
        // after the inner dialog's OK.
        EXPECT_EQ(TopCaptions(picker.GetPage().GetTree()).back(), "User Template 1 open");
        picker.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(picker.DoModal(), IDCANCEL);
    Cy_ObjectPtrT<Cy_XmlDoc> saved(new Cy_XmlDoc());
    // Cancelling the picker does not take back what the inner dialog saved. Opening a missing file
    // could yield an empty default, so the row count below is what proves the save.
    ASSERT_EQ(OpenUserTemplateFile(templates, *saved), 1);
    const std::vector<ScreenRow> rows = UserTemplateRows(*saved);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].ToUtf8(), "Screen0");
    EXPECT_EQ(rows[0][kScreenAutozoomColumn].ToUtf8(), "false");
    EXPECT_EQ(rows[0][kScreenZoomMinColumn].ToUtf8(), "100%");
}

TEST_F(ScreenDialogs, TheUserTemplateDialogsDeleteKeysAndAnUnwritableFile)
{
    WriteTemplates(R"(<Screen name="mine" type="phone" screenwidth="400"/><Screen name="two"/>)");
    CDlgUserScreenTemp dialog;
    dialog.SetFile(templates);
    plat::headless::ScriptWhenBlocked([&] {
        HWND hwnd = dialog.GetSafeHwnd();
        CTiReportControl& grid = dialog.GetGrid();
        // Shift changes nothing itself; passing a key through PreTranslateMessage lets the dialog
        // bring its Delete button up to date before the test looks at it. With no cell chosen, the
        // button is disabled.
        Press(dialog, hwnd, VK_SHIFT);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hwnd, lumide::kIdScreenDelete)));
        // The Delete key on a name cell: cleared, then put back with the warning.
        grid.SetCurCell(0, 0);
        Press(dialog, hwnd, VK_SHIFT);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hwnd, lumide::kIdScreenDelete)));
        // The answer must be queued before the key press, because the warning opens and has to be
        // closed while Press is still running.
        TiBoxAnswer::AnswerBox(u"OK");
        EXPECT_TRUE(Press(dialog, grid.GetSafeHwnd(), VK_DELETE));
        CString name;
        grid.GetCellData(0, 0, name);
        EXPECT_EQ(name.ToUtf8(), "mine");
        // Elsewhere the key is swallowed and changes nothing.
        EXPECT_TRUE(Press(dialog, GetDlgItem(hwnd, IDOK), VK_DELETE));
        EXPECT_EQ(dialog.GetTable().RowCount(), 2);
        // Whole rows go.
        grid.RemoveSelectedItemAll();
        grid.SetSelectedRowItems(1, FALSE);
        EXPECT_TRUE(Press(dialog, grid.GetSafeHwnd(), VK_DELETE));
        EXPECT_EQ(dialog.GetTable().RowCount(), 1);
        // A file that cannot be opened keeps the dialog open.
        dialog.SetFile(folder.string());
        Click(hwnd, IDOK);
        EXPECT_TRUE(IsWindow(hwnd));
        dialog.SetFile(templates);
        Click(hwnd, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The name warning was the only box: deleting a whole row asked for no confirmation, and the
    // failed save raised none here either.
    ASSERT_EQ(TiBoxAnswer::BoxesShown().size(), 1u);
    EXPECT_EQ(CString(TiBoxAnswer::BoxesShown()[0].text.c_str()).ToUtf8(), "Name is empty. Enter Name.");
    Cy_ObjectPtrT<Cy_XmlDoc> saved(new Cy_XmlDoc());
    ASSERT_EQ(OpenUserTemplateFile(templates, *saved), 1);
    ASSERT_EQ(UserTemplateRows(*saved).size(), 1u);
    EXPECT_EQ(UserTemplateRows(*saved)[0][0].ToUtf8(), "mine");
}

TEST_F(ScreenDialogs, ScreenTemplateShowsTheUserTableFirstAndTheBasicTreeBeside)
{
    wizardharness::ImageListsForTest icons;
    WriteTemplates(R"(<Screen name="mine" type="phone" screenwidth="400"/>)");
    CDlgScreenTemp dialog;
    // Both paths are set before DoModal, since the grid and the tree are already filled when the
    // script runs.
    dialog.SetFile(templates);
    dialog.SetCatalogue(catalogue);
    plat::headless::ScriptWhenBlocked([&] {
        HWND hwnd = dialog.GetSafeHwnd();
        EXPECT_EQ(WindowText(hwnd).ToUtf8(), "Screen Template");
        CXTPTabCtrl& tabs = dialog.GetTabs();
        ASSERT_EQ(tabs.GetViewCount(), 2);
        EXPECT_EQ(tabs.GetViewCaption(0).ToUtf8(), "User Template");
        EXPECT_EQ(tabs.GetViewCaption(1).ToUtf8(), "Basic Template");
        EXPECT_EQ(tabs.GetActiveView(), &dialog.GetGrid());
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(hwnd, lumide::kIdScreenAdd)));
        EXPECT_EQ(dialog.GetGrid().GetRowCount(), 1);
        CTiReportControl& basic = dialog.GetBasicTree();
        // The same catalogue as in the picker, but with every group expanded and no user group,
        // because the user's rows are on the other tab.
        EXPECT_EQ(TopCaptions(basic), (std::vector<std::string>{"Desktop 1 open", "Tablet 10 open", "Phone 10 open"}));
        // This tree is for looking at only, so its groups carry no check icon.
        EXPECT_EQ(Group(basic, u"Tablet")->GetItem(0)->GetIconIndex(), -1) << "no check images";
        wizardharness::Pump();
        wizardharness::ExpectReferencePicture(hwnd, "wizards/screentemplate");

        // The basic tab hides Add and Delete; back, they show again.
        NMHDR change{tabs.GetSafeHwnd(), UINT_PTR(lumide::kIdScreenTabs), UINT(TCN_SELCHANGE)};
        tabs.SetActiveView(1);
        SendMessageW(hwnd, WM_NOTIFY, change.idFrom, LPARAM(&change));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(hwnd, lumide::kIdScreenAdd)));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(hwnd, lumide::kIdScreenDelete)));
        tabs.SetActiveView(0);
        SendMessageW(hwnd, WM_NOTIFY, change.idFrom, LPARAM(&change));
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(hwnd, lumide::kIdScreenDelete)));
        // Cancel ends the modal loop, so the test leaves without going through the dialog's OK.
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace ScreenDialogsTest
