// The type-definition editor run modally headless over a recording host:
// its caption, tabs and first page, the read-only and model-less roads,
// the grids bound to the tab models (a refused edit shows its message and
// the stored value again, an accepted one reaches the file on OK), the
// button states, the resize anchors, the recovery timer, and its pictures
// over the orders sample's type definition.
#include "lumide/typedef/dialogs/CDlgTypeDefinition.h"
#include "lumide/typedef/dialogs/CDlgAddSvcGrp.h"
#include "lumide/typedef/dialogs/CDlgAddUpdateEntry.h"
#include "lumide/typedef/dialogs/CDlgEditSvcUrl.h"
#include "lumide/typedef/dialogs/CDlgIcon.h"
#include "lumide/typedef/dialogs/CDlgShowJSON.h"
#include "lumide/typedef/dialogs/CDlgTDDeleteInfo.h"

#include "lumide/rename/model/CQDRenameLists.h"
#include "lumide/images/IconFile.h"
#include "lumide/resources/TypedefResources.h"
#include "lumide/tests/typedef/RecordingTypedefHost.h"
#include "lumide/typedef/model/CQDServiceFolderOp.h"
#include "lumide/typedef/model/CQDTypedefEdit.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumuikit/KitMessages.h"
#include "lumuikit/report/CXTPReportInplaceControls.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace typedef_dialog_test {

using typedef_test::RecordingTypedefHost;
using typedef_test::ScratchFolder;
using namespace lumide;

// Reads a window's text into a zeroed buffer of 256 characters, so a longer text comes back cut to
// 255 and one that was not written comes back empty. The UTF-8 result compares directly with the
// narrow literals in the tests.
std::string TextOf(HWND window)
{
    char16_t text[256] = {};
    (void)GetWindowTextW(window, text, 256);
    return CString(text).ToUtf8();
}

// Sends the command a button press would send, straight to the dialog and not to the button. The
// handler has therefore finished when this returns. If the handler opens a modal dialog of its
// own, the call returns after that inner dialog has closed, which the image and service tests rely
// on.
void Click(HWND dialog, int id)
{
    (void)SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(dialog, id)));
}

// Asks for the control's own enabled state, which does not depend on visibility. Buttons on a tab
// page that is hidden can be checked without switching to that tab.
bool Enabled(HWND dialog, int id)
{
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

std::string FileText(const std::string& path)
{
    // Binary mode keeps the line ends as they are on disk, so two readings compare byte for byte.
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Collects one column from top to bottom, so the index in the result is the row number:
// Column(grid, 1)[14] is the id cell of row 14.
std::vector<std::string> Column(CTiReportControl& grid, int column)
{
    std::vector<std::string> cells;
    for (int r = 0; r < grid.GetRowCount(); ++r) {
        CString text;
        (void)grid.GetCellData(r, column, text);
        cells.push_back(text.ToUtf8());
    }
    return cells;
}

// The in-place edit's end as the grid tells its page.
void TypeIntoCell(HWND page, CTiReportControl& grid, int row, int column, const char16_t* text)
{
    (void)grid.SetCellData(row, column, text);
    // The notification is built by hand and carries the changed item, not the text, so the new
    // value has to be in the grid before it is sent. SendMessage returns after the page has
    // handled it, so a test can read the cell straight away and see whether the value stayed or
    // was put back.
    XTP_NM_REPORTRECORDITEM notify{};
    notify.hdr.hwndFrom = grid.GetSafeHwnd();
    notify.hdr.idFrom = UINT_PTR(grid.GetDlgCtrlID());
    notify.hdr.code = XTP_NM_REPORT_VALUECHANGED;
    notify.pItem = grid.GetCellItem(row, column);
    (void)SendMessageW(page, WM_NOTIFY, notify.hdr.idFrom, LPARAM(&notify));
}

// The orders sample's type definition with a module list and an update
// tree, so that every tab has rows to show.
std::string FilledDocument()
{
    std::string text = FileText(LUM_ORDERS_APP "/td.xml");
    const std::string modules = "<Modules><Module url=\"CompBase.json\"/><Module url=\"Grid.json\"/>"
                                "<Module url=\"sub/DeviceAPI.json\"/></Modules>";
    const std::string update =
        "<Update><Item systemtype=\"Windows\" url=\"http://updates/win/\" engineurl=\"http://updates/engine/\" "
        "engineversion=\"1.0\"><Os type=\"Windows 7\" url=\"http://updates/win7/\"><Device type=\"default\" "
        "desc=\"every desk\"><Resource type=\"Engine\" file=\"engine.zip\" version=\"1\"/><Resource type=\"File\" "
        "file=\"forms.zip\" targetpath=\"forms\" version=\"2\" failpass=\"true\" desc=\"the forms\"/></Device></Os>"
        "</Item></Update>";
    // The position just past the root's start tag: where the tag is found plus its length. The
    // searched text has to match the sample's root tag exactly, attribute and all, for the modules
    // to land as the root's first child.
    const size_t root = text.find("<TypeDefinition version=\"1.1\">") + std::string("<TypeDefinition version=\"1.1\">").size();
    text.insert(root, modules);
    // Searched after the module list has gone in, because that insertion moves the closing tag on
    // by the length of the list. A position taken earlier would put the update tree in the middle
    // of other markup.
    const size_t end = text.find("</TypeDefinition>");
    text.insert(end, update);
    return text;
}

// Gives each test a scratch folder, a recording host and an edit model over a type definition that
// is both on disk and parsed. A test sets the host up, calls Load, builds the dialog over
// edit.get() and runs it through Run or with its own scripts. What happened is then read from the
// host's events, messages and written files.
class TypedefDialogTest : public wizardharness::WizardTest {
protected:
    void SetUp() override
    {
        wizardharness::WizardTest::SetUp();
        host.libraryPath = folder.Path() + "lib/";
        host.cataloguePath = folder.Path() + "lumetra_os_device.xml";
        // Creates the three library files that the module list of FilledDocument names, each with
        // an empty JSON object as its content.
        for (const char* module : {"CompBase.json", "Grid.json", "sub/DeviceAPI.json"})
            (void)folder.Write(std::string("lib/component/") + module, "{}");
        host.componentInfos = {{"Grid", {"270", "180", "1"}}, {"Button", {"120", "50", "2"}}, {"Edit", {"140", "20", "3"}}};
    }
    void TearDown() override
    {
        // The rename lists are a single instance shared by the whole process. Without this, a
        // rename recorded by one test, such as Button to MyButton, would still be there for the
        // next one.
        lumide::rename::CQDRenameLists::Instance().ClearRenames();
        wizardharness::WizardTest::TearDown();
    }

    // Puts the same text on disk and into the parsed document, then opens the edit model over
    // both. Host answers that a test varies, such as lockAnswer, are set before this call because
    // Open already runs against the host. It returns void because ASSERT_TRUE can be used only in
    // such a function.
    void Load(const std::string& text)
    {
        path = folder.Write("td.xml", text);
        ASSERT_TRUE(document.LoadXML(text.c_str(), static_cast<int>(text.size())));
        edit = std::make_unique<CQDTypedefEdit>(host, &document, path);
        edit->Open();
        // Drops what Open recorded, so the event list a test compares holds what came after it.
        // That is why a plain Cancel can be checked as exactly one "unlock".
        host.events.clear();
    }

    // Queues the step first and then enters the modal loop, since DoModal does not return until
    // the dialog ends. The handle is asked for inside the script because the window does not exist
    // before DoModal creates it. The step has to close the dialog itself, as with Click(h,
    // IDCANCEL), or the loop has nothing to end it.
    INT_PTR Run(CDlgTypeDefinition& dialog, const std::function<void(HWND)>& step)
    {
        plat::headless::ScriptWhenBlocked([&] { step(dialog.GetSafeHwnd()); });
        return dialog.DoModal();
    }

    wizardharness::ImageListsForTest images;
    ScratchFolder folder;
    RecordingTypedefHost host;
    Cy_XmlDoc document;
    std::string path;
    // Built over the host and the document, and declared after them so that it is destroyed first,
    // while both still exist. Load replaces it, so a dialog must not be kept across two calls of
    // Load.
    std::unique_ptr<CQDTypedefEdit> edit;
};

TEST_F(TypedefDialogTest, OpensOnObjectsWithFourTabsAndEachTabShowsItsRows)
{
    Load(FilledDocument());
    CDlgTypeDefinition dialog(edit.get());
    // Results are gathered in variables outside the script because the window is gone by the time
    // DoModal has returned and they are compared.
    std::string caption;
    std::vector<std::string> tabs;
    int shown = -1;
    const INT_PTR answer = Run(dialog, [&](HWND h) {
        caption = TextOf(h);
        for (int i = 0; i < dialog.Tabs().GetItemCount(); ++i) {
            char16_t label[64] = {};
            TCITEMW item{};
            // The mask asks for the label alone, and cchTextMax counts characters, not bytes, so
            // it equals the array's length of 64.
            item.mask = TCIF_TEXT;
            item.pszText = label;
            item.cchTextMax = 64;
            (void)dialog.Tabs().SendMessage(TCM_GETITEMW, WPARAM(i), LPARAM(&item));
            tabs.push_back(CString(label).ToUtf8());
        }
        shown = dialog.Tabs().GetCurSel();
        EXPECT_TRUE(IsWindowVisible(dialog.ObjectsPage().GetSafeHwnd()));
        EXPECT_FALSE(IsWindowVisible(dialog.ModulesPage().GetSafeHwnd()));
        // The grids of the hidden pages are read while Objects is still the tab shown, so the
        // dialog has to fill all the pages on opening and not when a tab is first chosen.
        EXPECT_EQ(Column(dialog.ModulesPage().Grid(), 0),
                  (std::vector<std::string>{"CompBase.json", "Grid.json", "sub/DeviceAPI.json"}));
        EXPECT_EQ(dialog.ObjectsPage().Grid().GetRowCount(), 19);
        EXPECT_EQ(Column(dialog.ServicesPage().Grid(), 0), (std::vector<std::string>{"Form", "Svc", "Theme"}));
        // Grid(3) is the lowest of the four Update bands. It has its two resource rows although
        // the test selected no system type, operating system or device, so opening the dialog
        // already settles a selection down the tree.
        EXPECT_EQ(Column(dialog.UpdatePage().Grid(3), 1), (std::vector<std::string>{"engine.zip", "forms.zip"}));
        wizardharness::ExpectReferencePicture(h, "typedef/editor_objects");
        // Indexed by tab number. Entry 1 is null because the Objects picture was taken just
        // before, and the loop over 0, 2 and 3 passes it by.
        const char* names[] = {"typedef/editor_modules", nullptr, "typedef/editor_services", "typedef/editor_update"};
        for (int tab : {0, 2, 3}) {
            dialog.ShowTab(tab);
            wizardharness::Pump();
            wizardharness::ExpectReferencePicture(h, names[tab]);
        }
        Click(h, IDCANCEL);
    });
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(caption, "Edit TypeDefinition");
    EXPECT_EQ(tabs, (std::vector<std::string>{"Modules", "Objects", "Services", "Update"}));
    EXPECT_EQ(shown, CDlgTypeDefinition::kObjectsTab);
    // Cancel lets the file lock go and does nothing else the host would record: a save or a rename
    // run would add its own event here.
    EXPECT_EQ(host.events, (std::vector<std::string>{"unlock"}));
}


TEST_F(TypedefDialogTest, WizardsOpenItOnServices)
{
    Load(FilledDocument());
    CDlgTypeDefinition dialog(edit.get());
    dialog.SetInitialTab(CDlgTypeDefinition::kServicesTab);
    // Starts at a number no tab has, so the check after the run fails if the script did not get as
    // far as reading the tab.
    int shown = -1;
    (void)Run(dialog, [&](HWND h) {
        shown = dialog.Tabs().GetCurSel();
        EXPECT_TRUE(IsWindowVisible(dialog.ServicesPage().GetSafeHwnd()));
        Click(h, IDCANCEL);
    });
    EXPECT_EQ(shown, CDlgTypeDefinition::kServicesTab);
}

// A file held elsewhere (2), missing (3) or read-only (4) opens every tab
// disabled; Delete leaves the grids alone and OK closes without writing.
TEST_F(TypedefDialogTest, ReadOnlyDisablesEveryTabAndOkClosesWithoutWriting)
{
    for (int lock : {2, 3, 4}) {
        SCOPED_TRACE(lock);
        // Set before Load, which opens the edit model on this host. The document, the model and
        // the dialog are made anew for each of the three answers.
        host.lockAnswer = lock;
        Load(FilledDocument());
        const std::string before = FileText(path);
        CDlgTypeDefinition dialog(edit.get());
        std::string caption;
        const INT_PTR answer = Run(dialog, [&](HWND h) {
            caption = TextOf(h);
            const HWND modules = dialog.ModulesPage().GetSafeHwnd();
            // A row is selected on purpose. With nothing selected the row buttons could be grey
            // for that reason alone; with row 0 selected, the read-only state is what has to
            // disable them.
            dialog.ModulesPage().Grid().SetSelectedRowItems(0, FALSE);
            wizardharness::PumpPreTranslated();
            dialog.ModulesPage().UpdateButtons();
            for (int id : {kIdTDModulesAdd, kIdTDModulesInsert, kIdTDModulesDelete, kIdTDModulesUp, kIdTDModulesDown})
                EXPECT_FALSE(Enabled(modules, id)) << id;
            // The viewer stays available read-only.
            EXPECT_TRUE(Enabled(modules, kIdTDModulesShowJson));
            for (int id : {kIdTDObjectsAdd, kIdTDObjectsDelete})
                EXPECT_FALSE(Enabled(dialog.ObjectsPage().GetSafeHwnd(), id)) << id;
            EXPECT_FALSE(Enabled(dialog.ServicesPage().GetSafeHwnd(), kIdTDServicesDelete));
            for (const TDUpdateBandIds& band : kTDUpdateBands)
                EXPECT_FALSE(Enabled(dialog.UpdatePage().GetSafeHwnd(), band.remove)) << band.remove;
            for (int level = 0; level < 4; ++level)
                EXPECT_FALSE(dialog.UpdatePage().Grid(level).IsAllowEdit()) << level;
            EXPECT_FALSE(dialog.ObjectsPage().Grid().IsAllowEdit());
            CTiReportControl& objects = dialog.ObjectsPage().Grid();
            // Focus and a selected row give the Delete key something to act on. The key is posted
            // and not sent, so that it passes through the message pump and its pre-translation as
            // a real key press does, and the 19 rows must still be there afterwards.
            objects.SetFocus();
            objects.SetSelectedRowItems(0, FALSE);
            (void)PostMessageW(objects.GetSafeHwnd(), WM_KEYDOWN, VK_DELETE, 0);
            wizardharness::PumpPreTranslated();
            EXPECT_EQ(objects.GetRowCount(), 19);
            Click(h, IDOK);
        });
        EXPECT_EQ(answer, IDOK);
        EXPECT_EQ(caption, "TypeDefinition (Read Only)");
        EXPECT_EQ(FileText(path), before);
        // Even over a file it may not write, closing the dialog records the one "unlock", and no
        // write shows up before it.
        EXPECT_EQ(host.events, (std::vector<std::string>{"unlock"}));
    }
}

TEST_F(TypedefDialogTest, WithoutAModelItOpensBarePagelessAndOnlyCancelCloses)
{
    CDlgTypeDefinition dialog(nullptr);
    bool stillOpen = false;
    // Starts at -1 so that the 0 expected below must have come from the tab control itself.
    int tabs = -1;
    const INT_PTR answer = Run(dialog, [&](HWND h) {
        tabs = dialog.Tabs().GetItemCount();
        // OK has to leave the window up when there is no model. The messages are pumped before the
        // window is looked at, so a close that was merely delayed would show too; Cancel then ends
        // the loop.
        Click(h, IDOK);
        wizardharness::Pump();
        stillOpen = IsWindow(h) && IsWindowVisible(h);
        Click(h, IDCANCEL);
    });
    EXPECT_EQ(tabs, 0);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(answer, IDCANCEL);
}

// The grids hand every edit to their tab's model: a refused one shows its
// message and the stored value again, an accepted one reaches the file on
// OK, with the rename recorded for the rename run.
TEST_F(TypedefDialogTest, GridEditsGoToTheModelsAndOkWritesThem)
{
    Load(FilledDocument());
    CDlgTypeDefinition dialog(edit.get());
    std::vector<std::string> ids;
    const INT_PTR answer = Run(dialog, [&](HWND h) {
        CDlgTDObjects& objects = dialog.ObjectsPage();
        CTiReportControl& grid = objects.Grid();
        // The row of the "Button" object in the sample's 19 rows. The assertion below stops the
        // script if the sample's order changes, before any edit goes to the wrong row.
        const int button = 14;
        ASSERT_EQ(Column(grid, 1)[button], "Button");
        // "Tab" is the id of another object, so the model refuses it with message 16508 and the
        // cell shows "Button" again.
        TypeIntoCell(objects.GetSafeHwnd(), grid, button, 1, u"Tab");
        EXPECT_EQ(Column(grid, 1)[button], "Button");
        // Blanks alone count as no id: this gives message 16509 and again leaves "Button" in the
        // cell.
        TypeIntoCell(objects.GetSafeHwnd(), grid, button, 1, u"  ");
        EXPECT_EQ(Column(grid, 1)[button], "Button");
        TypeIntoCell(objects.GetSafeHwnd(), grid, button, 1, u"MyButton");
        // Copied while the dialog is up, because OK closes it and the grid goes with it.
        ids = Column(grid, 1);
        CDlgTDServices& services = dialog.ServicesPage();
        // The services are Form, Svc and Theme, so giving row 0 the prefix of row 1 is a
        // duplicate. It is refused with the same message number as a duplicate object id.
        TypeIntoCell(services.GetSafeHwnd(), services.Grid(), 0, 0, u"Svc");
        EXPECT_EQ(Column(services.Grid(), 0)[0], "Form");
        Click(h, IDOK);
    });
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(ids[14], "MyButton");
    // The first three messages belong to the three refused edits, in the order they were made. The
    // assertion guards the indexing below and leaves room for later messages.
    ASSERT_GE(host.messages.size(), 3u);
    EXPECT_EQ(host.messages[0],
              (typedef_test::Message{16508, "This object ID is already exist.\n\"Tab\"", "Error"}));
    EXPECT_EQ(host.messages[1], (typedef_test::Message{16509, "Object ID is empty. Enter ID.", "Warning"}));
    EXPECT_EQ(host.messages[2].stringId, 16508);
    EXPECT_EQ(host.messages[2].caption, "Error");
    ASSERT_EQ(host.written.size(), 1u);
    EXPECT_EQ(host.written[0].first, path);
    const std::string& written = host.written[0].second;
    EXPECT_NE(written.find("id=\"MyButton\""), std::string::npos);
    // The old id has to be gone as well: a rename that added a second object would pass the check
    // before this one.
    EXPECT_EQ(written.find("id=\"Button\""), std::string::npos);
    EXPECT_NE(std::find(host.events.begin(), host.events.end(), "rename"), host.events.end());
}

// The image cell's button opens the icon chooser; the icon picked there
// becomes the row's image, a new user icon numbered after the others.
TEST_F(TypedefDialogTest, ImageButtonPicksAUserIcon)
{
    // The recording host takes the number written in the file as its count of icons, so this
    // stands for an icon file with three icons.
    host.defaultIconFile = folder.Write("ide.ico", "3");
    Load(FilledDocument());
    CDlgTypeDefinition dialog(edit.get());
    std::string image;
    // Two scripts are queued and run in order, one for each modal loop. This one presses the
    // cell's button and waits inside SendMessage while the chooser is open; the second script runs
    // in the chooser's loop and closes it; then this one goes on, reads the image cell and cancels
    // the editor.
    plat::headless::ScriptWhenBlocked([&] {
        CDlgTDObjects& objects = dialog.ObjectsPage();
        CTiReportControl& grid = objects.Grid();
        CXTPReportInplaceButton button(100);
        XTP_NM_REPORTINPLACEBUTTON press{};
        press.hdr.hwndFrom = grid.GetSafeHwnd();
        press.hdr.idFrom = UINT_PTR(grid.GetDlgCtrlID());
        press.hdr.code = XTP_NM_REPORT_INPLACEBUTTONDOWN;
        press.pItem = grid.GetCellItem(0, CQDTDObjects::kImage);
        press.pButton = &button;
        (void)SendMessageW(objects.GetSafeHwnd(), WM_NOTIFY, press.hdr.idFrom, LPARAM(&press));
        // Read after the chooser has closed, because the handler writes the new image number
        // before the notification returns.
        image = Column(grid, CQDTDObjects::kImage)[0];
        Click(dialog.GetSafeHwnd(), IDCANCEL);
    });
    // The chooser, opened from the button: its second icon.
    plat::headless::ScriptWhenBlocked([&] {
        // The chooser is created inside the page's handler, so the test has no object to ask for
        // its window and finds it as the active one.
        const HWND chooser = GetActiveWindow();
        const HWND list = GetDlgItem(chooser, kIdIconList);
        ASSERT_NE(list, nullptr);
        (void)SetFocus(list);
        (void)SendMessageW(list, LB_SETCURSEL, 1, 0);
        Click(chooser, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(image, "63");
    // The host is told the icon's file and its index in it, counted from zero, so the second icon
    // is 1. The number 63 in the cell is a different thing: the icon's place among the image
    // numbers.
    EXPECT_EQ(host.userIcons, (std::vector<std::pair<std::string, int>>{{folder.Path() + "ide.ico", 1}}));
}

TEST_F(TypedefDialogTest, ButtonsFollowTheSelection)
{
    Load(FilledDocument());
    CDlgTypeDefinition dialog(edit.get());
    (void)Run(dialog, [&](HWND h) {
        CDlgTDModules& modules = dialog.ModulesPage();
        const HWND page = modules.GetSafeHwnd();
        CTiReportControl& grid = modules.Grid();
        // One selection and what it should enable: rowButtons covers Insert, Delete, Up and Down
        // together, showJson the viewer button.
        struct Case {
            std::vector<int> rows;
            bool rowButtons;
            bool showJson;
        };
        // The viewer needs exactly one row, so {0, 1} turns it off while the row buttons stay on.
        // Up is enabled for the first row and Down for the last: these buttons follow whether
        // something is selected, not where it stands.
        for (const Case& c : std::vector<Case>{{{0}, true, true}, {{0, 1}, true, false}, {{2}, true, true}}) {
            // The TRUE passed below adds a row to the selection, so the rows of the previous case
            // have to be cleared first.
            grid.RemoveSelectedItemAll();
            for (int row : c.rows)
                grid.SetSelectedRowItems(row, TRUE);
            // Called directly so that the button states reflect the selection just made by code,
            // without waiting for a notification from the grid.
            modules.UpdateButtons();
            for (int id : {kIdTDModulesInsert, kIdTDModulesDelete, kIdTDModulesUp, kIdTDModulesDown})
                EXPECT_EQ(Enabled(page, id), c.rowButtons) << id << " " << c.rows.size();
            EXPECT_EQ(Enabled(page, kIdTDModulesShowJson), c.showJson) << c.rows.size();
        }
        // Rows 1 and 2 moved up put the former row 0 after them.
        grid.RemoveSelectedItemAll();
        // Rows 1 and 2 go up as a block: CompBase, Grid, DeviceAPI becomes Grid, DeviceAPI,
        // CompBase. The selection moves with them to rows 0 and 1, which is why the Delete that
        // follows removes those two and leaves CompBase.
        grid.SetSelectedRowItems(1, TRUE);
        grid.SetSelectedRowItems(2, TRUE);
        Click(page, kIdTDModulesUp);
        EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"Grid.json", "sub/DeviceAPI.json", "CompBase.json"}));
        EXPECT_EQ(CDlgTDPage::SelectedRows(grid), (std::vector<int>{0, 1}));
        Click(page, kIdTDModulesDelete);
        EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"CompBase.json"}));

        // The lower bands of the Update tab need a system type.
        CDlgTDUpdate& update = dialog.UpdatePage();
        // Enabled straight after opening, since the dialog has a system type selected down to the
        // resource band. This is the state that the deletion below takes away.
        EXPECT_TRUE(Enabled(update.GetSafeHwnd(), kTDUpdateBands[3].remove));
        update.Grid(0).RemoveSelectedItemAll();
        update.Grid(0).SetSelectedRowItems(0, TRUE);
        // The document has one system type, so deleting it also empties the resource band, whose
        // rows hang below it through the operating system and the device.
        Click(update.GetSafeHwnd(), kTDUpdateBands[0].remove);
        EXPECT_EQ(update.Grid(0).GetRowCount(), 0);
        EXPECT_EQ(update.Grid(3).GetRowCount(), 0);
        // The top band has no parent to wait for, so its button stays enabled even with no rows
        // left. The three bands below it are disabled for want of a selected parent.
        EXPECT_TRUE(Enabled(update.GetSafeHwnd(), kTDUpdateBands[0].remove));
        for (int level = 1; level < 4; ++level)
            EXPECT_FALSE(Enabled(update.GetSafeHwnd(), kTDUpdateBands[level].remove)) << level;
        Click(h, IDCANCEL);
    });
}

TEST_F(TypedefDialogTest, ResizingStretchesTheTabsAndKeepsTheButtonsBottomRight)
{
    Load(FilledDocument());
    CDlgTypeDefinition dialog(edit.get());
    (void)Run(dialog, [&](HWND h) {
        RECT client{};
        (void)GetClientRect(h, &client);
        // The three rectangles are taken before the window grows by 100 by 60, and the checks
        // afterwards are relative to them, so no fixed layout size is written into the test.
        const CRect tabs = wizardharness::ChildRect(h, kIdTypedefTabs);
        const CRect ok = wizardharness::ChildRect(h, IDOK);
        const CRect cancel = wizardharness::ChildRect(h, IDCANCEL);
        RECT window{};
        (void)GetWindowRect(h, &window);
        (void)MoveWindow(h, window.left, window.top, window.right - window.left + 100, window.bottom - window.top + 60,
                         TRUE);
        wizardharness::Pump();
        const CRect tabsAfter = wizardharness::ChildRect(h, kIdTypedefTabs);
        // The tab control keeps its top left corner and takes up the whole growth in both
        // directions.
        EXPECT_EQ(tabsAfter.TopLeft(), tabs.TopLeft());
        EXPECT_EQ(tabsAfter.Width(), tabs.Width() + 100);
        EXPECT_EQ(tabsAfter.Height(), tabs.Height() + 60);
        // The buttons move by the full growth and keep their size, so all four edges shift by the
        // same amounts.
        EXPECT_EQ(wizardharness::ChildRect(h, IDOK), CRect(ok.left + 100, ok.top + 60, ok.right + 100, ok.bottom + 60));
        EXPECT_EQ(wizardharness::ChildRect(h, IDCANCEL),
                  CRect(cancel.left + 100, cancel.top + 60, cancel.right + 100, cancel.bottom + 60));
        // The Update tab's bands share the height in quarters.
        dialog.ShowTab(CDlgTypeDefinition::kUpdateTab);
        wizardharness::Pump();
        RECT page{};
        (void)GetClientRect(dialog.UpdatePage().GetSafeHwnd(), &page);
        for (int band = 0; band < 4; ++band) {
            const CRect grid = wizardharness::ChildRect(dialog.UpdatePage().GetSafeHwnd(), kTDUpdateBands[band].grid);
            // The product is formed before the division, so rounding is spread over the bands.
            // With a page 403 high the tops are 0, 100, 201 and 302; dividing first would give 0,
            // 100, 200 and 300.
            EXPECT_EQ(grid.top, page.bottom * band / 4) << band;
            EXPECT_EQ(grid.Width(), page.right) << band;
            const CRect add = wizardharness::ChildRect(dialog.UpdatePage().GetSafeHwnd(), kTDUpdateBands[band].add);
            // Each Add button ends one pixel above the next band's top. With a page 403 high, band
            // 0 has it at 403 / 4 - 1 = 99 and band 1 starts at 100.
            EXPECT_EQ(add.bottom, page.bottom * (band + 1) / 4 - 1) << band;
        }
        Click(h, IDCANCEL);
    });
}

TEST_F(TypedefDialogTest, RecoveryTimerWritesTheCopyOnlyWithAutoRecoveryOn)
{
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        // Set before the model and the dialog are made, and Load clears the events, so each pass
        // counts its own recoveries.
        host.autoRecover = on;
        Load(FilledDocument());
        CDlgTypeDefinition dialog(edit.get());
        (void)Run(dialog, [&](HWND h) {
            (void)SendMessageW(h, WM_TIMER, kIdTypedefRecoveryTimer, 0);
            (void)SendMessageW(h, WM_TIMER, kIdTypedefRecoveryTimer + 1, 0);
            Click(h, IDCANCEL);
        });
        // The script sends two timer messages, one with the dialog's timer id and one with the
        // next id. A dialog that did not look at the id would give 2 here when recovery is on.
        const auto recoveries = std::count(host.events.begin(), host.events.end(), "recovery");
        EXPECT_EQ(recoveries, on ? 1 : 0);
    }
}

}  // namespace typedef_dialog_test

namespace typedef_dialog_test {

using ShowJsonTest = wizardharness::WizardTest;

TEST_F(ShowJsonTest, ShowsTheFileReadOnlyAndOnlyEscapeCloses)
{
    CDlgShowJSON viewer("Grid.json", "{\"a\": 1}\n");
    std::string caption, shown;
    bool openAfterEnter = false;
    BOOL readOnly = FALSE;
    // The posted Enter is not handled until this script has returned and the dialog's loop runs
    // again. Its effect is therefore looked at in a second script, which runs the next time the
    // loop has nothing to do.
    plat::headless::ScriptWhenBlocked([&] {
        const HWND h = viewer.GetSafeHwnd();
        caption = TextOf(h);
        shown = viewer.Editor().GetTextUtf8();
        readOnly = viewer.Editor().GetReadOnly();
        viewer.Editor().SetFocus();
        plat::headless::Characters(u"x");
        (void)PostMessageW(viewer.Editor().GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0);
    });
    // The dialog's own loop takes the keys.
    plat::headless::ScriptWhenBlocked([&] {
        const HWND h = viewer.GetSafeHwnd();
        openAfterEnter = IsWindow(h) && IsWindowVisible(h);
        // The "x" typed by the first script has not reached the text, and neither has a line break
        // from Enter.
        EXPECT_EQ(viewer.Editor().GetTextUtf8(), "{\"a\": 1}\n");
        (void)PostMessageW(viewer.Editor().GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    });
    EXPECT_EQ(viewer.DoModal(), IDCANCEL);
    EXPECT_EQ(caption, "Grid.json");
    EXPECT_EQ(shown, "{\"a\": 1}\n");
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(openAfterEnter);
}

}  // namespace typedef_dialog_test

namespace typedef_dialog_test {

using DeleteInfoTest = wizardharness::WizardTest;

// Each id ticked with its forms below; OK keeps exactly the unticked ids.
TEST_F(DeleteInfoTest, ListsTheUsedIdsAndKeepsTheUnticked)
{
    // Each id comes with the forms that use it. The form b.jfdl uses both ids, so it has to be
    // listed under each of them.
    CDlgTDDeleteInfo dialog({{"Button", {"/p/a.jfdl", "/p/b.jfdl"}}, {"Grid", {"/p/b.jfdl"}}});
    std::string caption, message;
    std::vector<std::string> texts;
    // Starts as true because the list view is expected to be hidden, so a script that did not run
    // cannot satisfy the check.
    bool listViewShown = true;
    plat::headless::ScriptWhenBlocked([&] {
        const HWND h = dialog.GetSafeHwnd();
        caption = TextOf(h);
        message = TextOf(GetDlgItem(h, kIdTDDeleteInfoMessage));
        listViewShown = IsWindowVisible(GetDlgItem(h, kIdTDDeleteInfoListView)) != FALSE;
        CTreeCtrl& tree = dialog.Tree();
        // Walks the roots, which are the ids, and the children of each, which are its forms. A
        // leading blank marks a form and " ticked" a checked id, so one flat list can check order,
        // nesting and ticks at once.
        for (HTREEITEM root = tree.GetRootItem(); root; root = tree.GetNextSiblingItem(root)) {
            texts.push_back(tree.GetItemText(root).ToUtf8() + (tree.GetCheck(root) ? " ticked" : ""));
            for (HTREEITEM form = tree.GetChildItem(root); form; form = tree.GetNextSiblingItem(form))
                texts.push_back(" " + tree.GetItemText(form).ToUtf8());
        }
        // Taken before the second id is unticked, so the picture shows the opening state with both
        // ids ticked.
        wizardharness::ExpectReferencePicture(h, "typedef/delete_info");
        (void)tree.SetCheck(tree.GetNextSiblingItem(tree.GetRootItem()), FALSE);
        Click(h, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(caption, "Infomation");
    EXPECT_EQ(message, "Object from Form are being used! Are you sure you want to delete this?");
    EXPECT_FALSE(listViewShown);
    EXPECT_EQ(texts, (std::vector<std::string>{"Button ticked", " /p/a.jfdl", " /p/b.jfdl", "Grid ticked", " /p/b.jfdl"}));
    // Button stayed ticked and Grid was unticked, so Grid alone is kept. The answer is held by the
    // dialog object and can be read after its window is gone.
    EXPECT_EQ(dialog.Kept(), (std::vector<std::string>{"Grid"}));
}

}  // namespace typedef_dialog_test

namespace typedef_dialog_test {

using SvcUrlTest = wizardharness::WizardTest;

// The texts carry the URLs and the prefix, the first choice is taken;
// Escape and the close box leave the question up, OK answers the choice.
TEST_F(SvcUrlTest, FillsTheChoicesAndOnlyOkAnswers)
{
    RecordingTypedefHost host;
    // The arguments are the old URL, the new URL and the prefix, as the three choice texts show:
    // rename 'forms/' to 'pages/', and use 'pages/' as 'Form'.
    const CQDServiceFolderOp operation(host, "forms/", "pages/", "Form");
    CDlgEditSvcUrl dialog(operation);
    std::vector<std::string> texts;
    std::vector<bool> checked;
    std::string caption;
    bool openAfterEscape = false;
    // Escape and the close command are posted, so the dialog's own loop handles them after this
    // script ends. The second script then sees whether the dialog survived both.
    plat::headless::ScriptWhenBlocked([&] {
        const HWND h = dialog.GetSafeHwnd();
        caption = TextOf(h);
        for (int id : {kIdSvcUrlUseOnly, kIdSvcUrlMove, kIdSvcUrlCopy}) {
            texts.push_back(TextOf(GetDlgItem(h, id)));
            checked.push_back(IsDlgButtonChecked(h, id) == BST_CHECKED);
        }
        (void)PostMessageW(h, WM_KEYDOWN, VK_ESCAPE, 0);
        (void)PostMessageW(h, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    plat::headless::ScriptWhenBlocked([&] {
        const HWND h = dialog.GetSafeHwnd();
        openAfterEscape = IsWindow(h) && IsWindowVisible(h);
        wizardharness::ExpectReferencePicture(h, "typedef/service_url");
        (void)SendMessageW(GetDlgItem(h, kIdSvcUrlCopy), BM_CLICK, 0, 0);
        // The copy choice was clicked just before with BM_CLICK, which goes to the button itself
        // so that it changes its check state; OK then has to report that choice and not the first
        // one.
        Click(h, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(caption, "Service URL Changed");
    EXPECT_EQ(texts, (std::vector<std::string>{"Only Use 'pages/' as 'Form'", "Rename 'forms/' to 'pages/'",
                                               "Copy 'forms/' to 'pages/'"}));
    EXPECT_EQ(checked, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(dialog.Choice(), CQDServiceFolderOp::kCopy);
}

}  // namespace typedef_dialog_test

namespace typedef_dialog_test {

using AddSvcGrpTest = wizardharness::WizardTest;

// Replaces the control's whole text, so nothing from an earlier attempt is left in the field.
void TypeInto(HWND dialog, int id, const char16_t* text)
{
    (void)SetDlgItemTextW(dialog, id, text);
}

// Setting a combo box's selection by message does not notify its parent. The change notification
// is therefore sent by hand, as it is what makes the dialog enable or disable the file rows.
void SelectType(HWND dialog, const char16_t* type)
{
    const HWND combo = GetDlgItem(dialog, kIdAddSvcType);
    // A start index of -1 searches the list from its first item, and the match is on the whole
    // text. If the type is not in the list the search answers -1, and setting that as the
    // selection clears it.
    const LRESULT at = SendMessageW(combo, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(type));
    (void)SendMessageW(combo, CB_SETCURSEL, WPARAM(at), 0);
    (void)SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kIdAddSvcType, CBN_SELCHANGE), LPARAM(combo));
}

// "form" chosen first, the file rows only for "file"; OK shows each
// refusal and stays, a case-only twin needs Yes, and the result carries
// the fields.
TEST_F(AddSvcGrpTest, ChecksTheFieldsAndAnswersTheNewService)
{
    RecordingTypedefHost host;
    CDlgAddSvcGrp dialog(host, {"Form", "Svc"});
    std::string caption, firstType;
    std::vector<bool> fileRowsForForm, fileRowsForFile;
    std::vector<int> refusals;
    plat::headless::ScriptWhenBlocked([&] {
        const HWND h = dialog.GetSafeHwnd();
        caption = TextOf(h);
        firstType = TextOf(GetDlgItem(h, kIdAddSvcType));
        for (int id : {kIdAddSvcExtLabel, kIdAddSvcExt, kIdAddSvcExtHint, kIdAddSvcSubdir})
            fileRowsForForm.push_back(Enabled(h, id));
        SelectType(h, u"file");
        for (int id : {kIdAddSvcExtLabel, kIdAddSvcExt, kIdAddSvcExtHint, kIdAddSvcSubdir})
            fileRowsForFile.push_back(Enabled(h, id));
        wizardharness::Pump();
        wizardharness::ExpectReferencePicture(h, "typedef/add_service");
        // One pair of fields for each way OK can be held back. "Svc" is already listed and is
        // refused outright; "svc" differs from it in case alone and leads to a question.
        const struct {
            const char16_t* id;
            const char16_t* url;
        } tries[] = {{u"", u"x/"}, {u"Svc", u"x/"}, {u"svc", u"x/"}, {u"Pages", u""}};
        for (const auto& attempt : tries) {
            TypeInto(h, kIdAddSvcId, attempt.id);
            TypeInto(h, kIdAddSvcUrl, attempt.url);
            // Cleared before each OK, so the last message belongs to this attempt. A 0 in the
            // refusals means that the dialog stayed open without showing a message.
            host.messages.clear();
            Click(h, IDOK);
            EXPECT_TRUE(IsWindowVisible(h));
            refusals.push_back(host.messages.empty() ? 0 : host.messages.back().stringId);
        }
        // This time the fields are valid. The type is still "file" from the earlier selection, so
        // the extensions and the sub-folder box are enabled and belong in the result.
        TypeInto(h, kIdAddSvcId, u"Pages");
        TypeInto(h, kIdAddSvcUrl, u"pages/");
        TypeInto(h, kIdAddSvcExt, u"css;xml");
        CheckDlgButton(h, kIdAddSvcSubdir, BST_CHECKED);
        Click(h, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(caption, "Add Service Group");
    EXPECT_EQ(firstType, "form");
    EXPECT_EQ(fileRowsForForm, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(fileRowsForFile, (std::vector<bool>{true, true, true, true}));
    // Empty id, the same id, a case-only twin answered No (the question
    // itself), empty URL.
    EXPECT_EQ(refusals, (std::vector<int>{16509, 16508, 0, 16509}));
    EXPECT_EQ(dialog.Result().prefixId, "Pages");
    EXPECT_EQ(dialog.Result().type, "file");
    EXPECT_EQ(dialog.Result().url, "pages/");
    EXPECT_EQ(dialog.Result().fileExt, "css;xml");
    EXPECT_TRUE(dialog.Result().includeSubdir);
}

// A write that fails keeps the editor open over the same file: the lock
// let go for the OK is taken again, and the file keeps its bytes.
TEST_F(TypedefDialogTest, AFailedWriteStaysOpenAndTakesTheLockAgain)
{
    Load(FilledDocument());
    const std::string before = FileText(path);
    host.writeSucceeds = false;
    CDlgTypeDefinition dialog(edit.get());
    bool open = false;
    std::vector<std::string> atFailure;
    const INT_PTR answer = Run(dialog, [&](HWND h) {
        CDlgTDObjects& objects = dialog.ObjectsPage();
        // Gives OK a change to save, so the failing write is actually reached.
        TypeIntoCell(objects.GetSafeHwnd(), objects.Grid(), 14, 1, u"MyButton");
        Click(h, IDOK);
        wizardharness::Pump();
        open = IsWindow(h) && IsWindowVisible(h);
        // A copy of the events before Cancel adds its own "unlock" to the list.
        atFailure = host.events;
        Click(h, IDCANCEL);
    });
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_TRUE(open);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back(), (typedef_test::Message{16556, "Fail to save xml.\n\"" + path + "\"", "Error"}));
    // The search for "lock" starts at the first "unlock", so it finds a lock taken after the
    // release and not an earlier one. Whole entries are compared, so "unlock" itself does not
    // count as "lock".
    const auto unlock = std::find(atFailure.begin(), atFailure.end(), "unlock");
    ASSERT_NE(unlock, atFailure.end());
    EXPECT_NE(std::find(unlock, atFailure.end(), "lock"), atFailure.end()) << "the lock taken again";
    EXPECT_EQ(host.events.back(), "unlock") << "Cancel lets it go";
    // The dialog's change lived in the model alone: after the failed write and Cancel, the file on
    // disk is what Load wrote.
    EXPECT_EQ(FileText(path), before);
}

// A "file" service added on the Services tab gets its project entry (its
// extensions and sub-folder choice) when OK applies it, as a "bs" one does.
TEST_F(TypedefDialogTest, AnAddedFileServiceGetsItsProjectEntryOnOk)
{
    Cy_XmlDoc project;
    // A project without a Services element, so applying the new service has to create that element
    // as well as the entry in it.
    const std::string projectText = "<Project><TypeDefinition url=\"td.xml\"/></Project>";
    ASSERT_TRUE(project.LoadXML(projectText.c_str(), static_cast<int>(projectText.size())));
    host.projectRoot = Cy_XmlNode(project.GetRootNode());
    Load(FilledDocument());
    CDlgTypeDefinition dialog(edit.get());
    int rows = 0;
    // Click on Add does not return until the inner dialog is closed, which the second script does.
    // The row count that follows therefore includes the new service: Form, Svc, Theme and Docs
    // make 4.
    plat::headless::ScriptWhenBlocked([&] {
        dialog.ShowTab(CDlgTypeDefinition::kServicesTab);
        Click(dialog.ServicesPage().GetSafeHwnd(), kIdTDServicesAdd);
        rows = dialog.ServicesPage().Grid().GetRowCount();
        Click(dialog.GetSafeHwnd(), IDOK);
    });
    plat::headless::ScriptWhenBlocked([&] {
        // The Add dialog is made by the page's own handler, so its window is reached as the active
        // one. The type is chosen first because it enables the extension field and the sub-folder
        // box.
        const HWND add = GetActiveWindow();
        SelectType(add, u"file");
        TypeInto(add, kIdAddSvcId, u"Docs");
        TypeInto(add, kIdAddSvcUrl, u"docs/");
        TypeInto(add, kIdAddSvcExt, u"txt;md");
        CheckDlgButton(add, kIdAddSvcSubdir, BST_CHECKED);
        Click(add, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(rows, 4);
    const Cy_XmlNode entries(Cy_XmlNode(project.GetRootNode()).GetChild("Services", 0));
    ASSERT_FALSE(entries.IsNull());
    // The whole element is compared, so one entry and no more is expected, with its attributes in
    // this order.
    EXPECT_EQ(typedef_test::NodeText(entries),
              R"(<Services><Service id="Docs" file_ext="txt;md" include_subdir="true"/></Services>)");
    EXPECT_NE(std::find(host.events.begin(), host.events.end(), "save project"), host.events.end());
    ASSERT_EQ(host.written.size(), 1u);
    // The type definition gets the prefix, type and URL of the service. The extensions and the
    // sub-folder choice go to the project entry checked above and do not appear here.
    EXPECT_NE(host.written[0].second.find(R"(<Service prefixid="Docs" type="file" url="docs/"/>)"), std::string::npos);
}

}  // namespace typedef_dialog_test

namespace typedef_dialog_test {

using AddUpdateEntryTest = wizardharness::WizardTest;

// Clears the list selection before setting the text, so that the typed words are what the box
// holds and not an item chosen earlier.
void TypeIntoCombo(HWND dialog, int id, const char16_t* text)
{
    const HWND combo = GetDlgItem(dialog, id);
    (void)SendMessageW(combo, CB_SETCURSEL, WPARAM(-1), 0);
    (void)SetWindowTextW(combo, text);
}

// A system listed in any case is refused with 16508 and the dialog stays;
// another one closes it with the fields in column order.
TEST_F(AddUpdateEntryTest, OperatingSystemRefusesOneListedInAnyCase)
{
    RecordingTypedefHost host;
    // The comma-separated text fills the choices of the type box; the list after it holds the
    // types already present, against which a new one is checked.
    CDlgAddOS dialog(host, "Windows 7,Windows 10", {"win32"});
    std::string caption, first;
    std::vector<int> refusals;
    plat::headless::ScriptWhenBlocked([&] {
        const HWND h = dialog.GetSafeHwnd();
        caption = TextOf(h);
        first = TextOf(GetDlgItem(h, 1836));
        // "WIN32" differs from the listed "win32" in case alone and still counts as a duplicate,
        // hence 16508 as the first refusal.
        for (const char16_t* type : {u"WIN32", u""}) {
            TypeIntoCombo(h, 1836, type);
            host.messages.clear();
            Click(h, IDOK);
            EXPECT_TRUE(IsWindowVisible(h));
            refusals.push_back(host.messages.empty() ? 0 : host.messages.back().stringId);
        }
        TypeIntoCombo(h, 1836, u"Windows 11");
        (void)SetDlgItemTextW(h, 1174, u"http://u/");
        (void)SetDlgItemTextW(h, 1178, u"2");
        Click(h, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(caption, "Add Operation System");
    EXPECT_EQ(first, "Windows 7");
    EXPECT_EQ(refusals, (std::vector<int>{16508, 16509}));
    // The values follow the grid's columns and not the order of typing: the type is first, the URL
    // second and the version fourth. The third field was left alone by the script but keeps its
    // place in the list.
    EXPECT_EQ(dialog.Values(), (std::vector<std::string>{"Windows 11", "http://u/", "", "2"}));
}

// An engine resource greys its target path and failpass and stores both
// empty whatever they show.
TEST_F(AddUpdateEntryTest, EngineResourceTakesNoTargetOrFailpass)
{
    RecordingTypedefHost host;
    // The order of this list is the order of the choices, so index 3, selected further down, is
    // Engine.
    CDlgAddResource dialog(host, "Object,Theme,File,Engine");
    std::vector<bool> enabledForObject, enabledForEngine;
    int refusal = -1;
    plat::headless::ScriptWhenBlocked([&] {
        const HWND h = dialog.GetSafeHwnd();
        for (int id : {2018, kIdAddEntryFailpass})
            enabledForObject.push_back(Enabled(h, id));
        (void)SetDlgItemTextW(h, 2018, u"bin");
        CheckDlgButton(h, kIdAddEntryFailpass, BST_CHECKED);
        const HWND types = GetDlgItem(h, 1836);
        (void)SendMessageW(types, CB_SETCURSEL, 3, 0);
        (void)SendMessageW(h, WM_COMMAND, MAKEWPARAM(1836, CBN_SELCHANGE), LPARAM(types));
        for (int id : {2018, kIdAddEntryFailpass})
            enabledForEngine.push_back(Enabled(h, id));
        // The file name is still missing, so this OK is refused with 16509 and the dialog stays up
        // for the picture and a second try.
        Click(h, IDOK);
        refusal = host.messages.empty() ? 0 : host.messages.back().stringId;
        wizardharness::Pump();
        wizardharness::ExpectReferencePicture(h, "typedef/add_resource");
        (void)SetDlgItemTextW(h, 2017, u"engine.zip");
        Click(h, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(enabledForObject, (std::vector<bool>{true, true}));
    EXPECT_EQ(enabledForEngine, (std::vector<bool>{false, false}));
    EXPECT_EQ(refusal, 16509);
    // Neither "bin" nor the ticked failpass has come through; type and file name are the two
    // values that have.
    EXPECT_EQ(dialog.Values(), (std::vector<std::string>{"Engine", "engine.zip", "", "", "", ""}));
}

// Without a type list the dialog still opens, with nothing to choose.
TEST_F(AddUpdateEntryTest, EmptyTypeListStillOpens)
{
    RecordingTypedefHost host;
    CDlgAddSystemType dialog(host, "");
    // Starts at -1, which is also what a failed combo message answers, so the expected 0 has to be
    // a real count of an existing, unfilled box.
    LRESULT count = -1;
    std::string caption;
    plat::headless::ScriptWhenBlocked([&] {
        const HWND h = dialog.GetSafeHwnd();
        caption = TextOf(h);
        count = SendMessageW(GetDlgItem(h, 1469), CB_GETCOUNT, 0, 0);
        Click(h, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(caption, "Add SystemType");
    EXPECT_EQ(count, 0);
}

}  // namespace typedef_dialog_test

namespace typedef_dialog_test {

using IconDialogTest = wizardharness::WizardTest;

// Enter in the file name loads that file and keeps the dialog, a missing
// or empty file says so, OK without an icon asks for one, and a double
// click closes with the icon clicked.
TEST_F(IconDialogTest, EnterLoadsTheTypedFileAndDoubleClickChooses)
{
    ScratchFolder folder;
    RecordingTypedefHost host;
    // With the recording host, the digit in a file is its number of icons: one here, three and
    // none in the files below.
    host.defaultIconFile = folder.Write("ide.ico", "1");
    const std::string three = folder.Write("three.ico", "3");
    const std::string none = folder.Write("none.ico", "0");
    const std::string missing = folder.Path() + "missing.ico";
    CDlgIcon dialog(host);
    std::vector<LRESULT> counts;
    std::vector<std::string> shown;
    plat::headless::ScriptWhenBlocked([&] {
        const HWND h = dialog.GetSafeHwnd();
        const HWND list = GetDlgItem(h, kIdIconList);
        const HWND name = GetDlgItem(h, kIdIconFileName);
        counts.push_back(SendMessageW(list, LB_GETCOUNT, 0, 0));
        // The file that loads comes last, so the chooser is left with three icons for the double
        // click.
        for (const std::string& path : {missing, none, three}) {
            (void)SetFocus(name);
            (void)SetWindowTextW(name, CString::FromUtf8(path).GetString());
            // The focus is in the file name, so OK acts as Enter there: it loads the typed file
            // and does not close the dialog.
            Click(h, IDOK);
            EXPECT_TRUE(IsWindowVisible(h));
            counts.push_back(SendMessageW(list, LB_GETCOUNT, 0, 0));
        }
        (void)SetFocus(list);
        (void)SendMessageW(list, LB_SETCURSEL, WPARAM(-1), 0);
        // Changing the list's selection by message sends no notification, so the chooser is told
        // separately that nothing is selected. The double click below then has to supply the icon
        // itself.
        dialog.Chooser().Select(-1);
        for (const auto& message : host.messages)
            shown.push_back(message.caption + ": " + message.text);
        (void)SendMessageW(list, LB_SETCURSEL, 2, 0);
        (void)SendMessageW(h, WM_COMMAND, MAKEWPARAM(kIdIconList, LBN_DBLCLK), LPARAM(list));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // One icon from the default file, then 0 for the missing and the iconless file, then 3. A
    // failed load empties the list and does not leave the previous icons in it.
    EXPECT_EQ(counts, (std::vector<LRESULT>{1, 0, 0, 3}));
    EXPECT_EQ(shown, (std::vector<std::string>{"Error: Cannot find the file. Select the other file!\n\"" + missing + "\"",
                                               "Warning: This file contains no icons.\n\"" + none + "\""}));
    std::string path;
    int index = -1;
    dialog.GetIcon(path, index);
    EXPECT_EQ(path, three);
    // Indexes count from zero, so the third icon, selected before the double click, is 2.
    EXPECT_EQ(index, 2);
}

// A 1x1 icon file of one 32-bit entry.
std::string OnePixelIcon()
{
    // The length is given because the bytes contain zeros, at which a plain literal would end.
    // They are the icon directory's three 16-bit fields: reserved 0, type 1 for an icon, and a
    // count of 1.
    std::string bytes("\0\0\1\0\1\0", 6);
    // Appends the low bytes of a value, lowest first, as the icon format wants them: put(48, 4)
    // adds 48, 0, 0, 0.
    const auto put = [&bytes](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(char((value >> (8 * i)) & 0xFF));
    };
    // The 16-byte directory entry: width 1, height 1, no palette, reserved, 1 plane, 32 bits, 48
    // bytes of image data, found at offset 22. The offset is the 6 bytes of header plus these 16,
    // and the 48 are a 40-byte bitmap header, 4 bytes of pixel and 4 of mask.
    put(1, 1), put(1, 1), put(0, 1), put(0, 1), put(1, 2), put(32, 2), put(48, 4), put(22, 4);
    // The bitmap header: its own size of 40, width 1, height 2, 1 plane, 32 bits. The height is
    // doubled because an icon's bitmap counts the mask rows too. These fields take 16 bytes, and
    // the six zeros that follow fill the remaining 24.
    put(40, 4), put(1, 4), put(2, 4), put(1, 2), put(32, 2);
    for (int i = 0; i < 6; ++i)
        put(0, 4);
    // Stored lowest byte first, this is blue C0, green 40, red 20 and alpha FF. The mask row has a
    // single used bit but is padded to 4 bytes, which brings the file to 70 bytes.
    put(0xFF2040C0u, 4);  // the pixel, then its mask row
    put(0, 4);
    return bytes;
}

// The chooser over the IDE's own icon reader: files the user points at
// that are cut short, point outside themselves, are too large or are
// programs hold no icons and say so; the whole icon loads.
TEST_F(IconDialogTest, MalformedOrOversizedFilesHoldNoIcons)
{
    // Keeps the recording host's behaviour except for counting icons, which goes to the real
    // reader. The leading :: is needed, since the plain name would find the member function
    // itself.
    struct ReaderHost : RecordingTypedefHost {
        int CountFileIcons(const std::string& path) override { return ::CountFileIcons(path.c_str()); }
    };
    ScratchFolder folder;
    ReaderHost host;
    const std::string icon = OnePixelIcon();
    std::string outside = icon;
    // The entry's offset field starts 12 bytes into the entry, at byte 6 + 12 = 18 of the file.
    // The bytes 88 13 read as 0x1388, which is 5000 and far beyond the end of a 70-byte file.
    outside[18] = char(0x88), outside[19] = char(0x13);  // the entry at 5000
    const std::string good = folder.Write("good.ico", icon);
    // The first 30 bytes hold the complete directory but just 8 of the 40 bytes of the bitmap
    // header it points to.
    const std::string cut = folder.Write("cut.ico", icon.substr(0, 30));
    const std::string away = folder.Write("outside.ico", outside);
    const std::string large = folder.Write("large.ico", icon);
    // One byte more than 16 MiB: 16777216 + 1. The file still begins with the whole valid icon and
    // is filled up behind it, so its size is the one reason to refuse it.
    std::filesystem::resize_file(large, (16u << 20) + 1);
    // The start of an ELF program, padded to 64 bytes. The literal is split after \x7F because the
    // E that follows is a hex digit and would be read as part of the escape; the length of 8 keeps
    // the closing zero.
    const std::string program = folder.Write("tool", std::string("\x7F" "ELF\2\1\1\0", 8) + std::string(56, '\0'));
    host.defaultIconFile = good;
    CDlgIcon dialog(host);
    std::vector<LRESULT> counts;
    plat::headless::ScriptWhenBlocked([&] {
        const HWND h = dialog.GetSafeHwnd();
        const HWND list = GetDlgItem(h, kIdIconList);
        const HWND name = GetDlgItem(h, kIdIconFileName);
        counts.push_back(SendMessageW(list, LB_GETCOUNT, 0, 0));
        for (const std::string& path : {cut, away, large, program}) {
            (void)SetFocus(name);
            (void)SetWindowTextW(name, CString::FromUtf8(path).GetString());
            Click(h, IDOK);
            EXPECT_TRUE(IsWindowVisible(h));
            // The count is taken after each load, so the icon from the default file must already
            // be gone after the first bad one.
            counts.push_back(SendMessageW(list, LB_GETCOUNT, 0, 0));
        }
        Click(h, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(counts, (std::vector<LRESULT>{1, 0, 0, 0, 0}));
    std::vector<std::string> shown;
    for (const auto& message : host.messages)
        shown.push_back(message.caption + ": " + message.text);
    // Built in the order the files were tried, so the comparison checks that each bad file gave
    // one message naming its own path, and that the valid default file gave none.
    std::vector<std::string> expected;
    for (const std::string& path : {cut, away, large, program})
        expected.push_back("Warning: This file contains no icons.\n\"" + path + "\"");
    EXPECT_EQ(shown, expected);
}

TEST_F(IconDialogTest, OkWithoutAnIconAsksForOne)
{
    ScratchFolder folder;
    RecordingTypedefHost host;
    host.defaultIconFile = folder.Write("none.ico", "0");
    CDlgIcon dialog(host);
    bool open = false;
    plat::headless::ScriptWhenBlocked([&] {
        const HWND h = dialog.GetSafeHwnd();
        (void)SetFocus(GetDlgItem(h, kIdIconList));
        // Opening the chooser over a file without icons may have left a message. Clearing the list
        // here makes the single message counted below the one that OK shows.
        host.messages.clear();
        // The focus was moved to the icon list, so this OK means choosing an icon and does not
        // load the file name as Enter in that field would.
        Click(h, IDOK);
        open = IsWindowVisible(h) != FALSE;
        Click(h, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(open);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Select an icon.");
    EXPECT_EQ(host.messages[0].caption, "Warning");
}

}  // namespace typedef_dialog_test
