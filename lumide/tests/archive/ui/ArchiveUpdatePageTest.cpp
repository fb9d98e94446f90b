// The project archive wizard's second page and its Finish, headless: the
// update information lists over the project document, the add dialogs'
// rows becoming elements (default parents included), cell edits, deletes,
// the choices of the definition file, Next and Previous, Tab and the arrow
// keys, the read-only type definition, and the project file written before
// the build.
#include "ArchiveDialogTestHost.h"

#include "../model/ArchiveTestSupport.h"
#include "lumide/archive/CDlgMakeHybArchiveStep1.h"
#include "lumide/archive/CDlgMakeHybThemeArchive.h"
#include "lumide/archive/model/ArchiveXml.h"
#include "lumide/archive/model/UpdateInfo.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace archive_ui_test {

using namespace lumide::archive;
using archive_test::Quoted;
using archive_test::Scratch;
using archive_test::Shell;
using archive_test::WriteFile;

namespace {

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Cell(CTiReportControl& list, int row, int column)
{
    CString text;
    (void)list.GetCellData(row, column, text);
    return text.ToUtf8();
}

// The element and its children as one line of XML.
std::string Text(xmlNode* element)
{
    xmlBuffer* buffer = xmlBufferCreate();
    xmlNodeDump(buffer, element->doc, element, 0, 0);
    std::string text(reinterpret_cast<const char*>(xmlBufferContent(buffer)));
    xmlBufferFree(buffer);
    return text;
}

}  // namespace

class ArchiveUpdatePageTest : public HeadlessArchiveTest {
protected:
    void SetUp() override
    {
        HeadlessArchiveTest::SetUp();
        WriteFile(scratch / "app/app.jadl", "source");
        WriteFile(scratch / "app/forms/a.jfdl", "source");
        WriteFile(scratch / "gen/orders/app.jadl.js", "app");
        WriteFile(scratch / "gen/orders/forms/a.jfdl.js", "form");
        WriteFile(scratch / "orders.jtd", "<TypeDefinition/>");
        host.projectFile = scratch / "orders.jprj";
        host.activeApplication = scratch / "app/app.jadl";
        host.settings["outputpath"] = scratch / "gen";
        host.osDeviceFile = LUM_OS_DEVICE_XML;
        using Node = lumide::build::ProjectTreeNode;
        Node app{21, "app", host.activeApplication, true, {}};
        Node form{38, "a.jfdl", scratch / "app/forms/a.jfdl", false, {}};
        Node service{2, "Forms", "", false, {form}};
        host.tree = {app, service};
        OpenProject("<Project><TypeDefinition url=\"orders.jtd\"/></Project>");
    }
    void TearDown() override
    {
        xmlFreeDoc(project);
        HeadlessArchiveTest::TearDown();
    }
    void OpenProject(const std::string& text)
    {
        xmlFreeDoc(project);
        project = xmlReadMemory(text.data(), int(text.size()), nullptr, nullptr, XML_PARSE_NOBLANKS);
        host.templateProject.projectDoc = project;
        host.templateProject.projectFile = host.projectFile;
        host.templateProject.typedefPath = scratch / "orders.jtd";
    }
    static void Press(CWnd& window, int id)
    {
        ::SendMessageW(window.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    }
    static bool Enabled(CWnd& window, int id) { return window.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // The form ticked in the first archive and the output folder set.
    void FillFilePage(CDlgMakeHybArchiveWizard& wizard, const std::string& output)
    {
        CDlgMakeHybArchiveStep1& files = wizard.FilePage();
        files.ClickTick(files.Model().FindByLabels("Forms/a.jfdl"));
        files.SetDlgItemText(kArchiveOutputCombo, CString::FromUtf8(output));
    }
    std::string ArchiveInfoText()
    {
        xmlNode* info = lumide::archive::xml::FirstChild(xmlDocGetRootElement(project), "ArchiveInfo");
        return info != nullptr ? Text(info) : "";
    }
    Scratch scratch;
    TestHost host;
    xmlDoc* project = nullptr;
};

// Page 1 from an empty project: the lists, the choices, a system type and
// a resource added (the default operating system and device made for it),
// then Finish writes the project and builds; a second wizard shows it.
TEST_F(ArchiveUpdatePageTest, AddedRowsAreWrittenOnFinishAndShownAgain)
{
    host.addRows = {{"Android", "http://up", "", "", "", "", "3", "auto"}, {"Object", "Archive00"}};
    {
        CDlgMakeHybArchiveWizard wizard(host);
        plat::headless::ScriptWhenBlocked([&] {
            CDlgMakeHybArchiveStep2& page = wizard.UpdatePage();
            for (int level = 0; level < 4; ++level)
                EXPECT_EQ(page.List(level).GetRowCount(), 0) << level;
            EXPECT_EQ(page.SystemTypeChoices(), "Android,iOS");
            EXPECT_FALSE(Enabled(wizard, 1231));
            EXPECT_FALSE(Enabled(page, 2017));
            FillFilePage(wizard, scratch / "out");
            ::PostMessageW(wizard.GetSafeHwnd(), WM_NULL, 0, 0);
        });
        plat::headless::ScriptWhenBlocked([&] {
            CDlgMakeHybArchiveStep2& page = wizard.UpdatePage();
            EXPECT_TRUE(Enabled(wizard, 1232));
            Press(wizard, 1232);
            ASSERT_EQ(wizard.Page(), 1);
            EXPECT_TRUE(Enabled(wizard, 1231));
            EXPECT_FALSE(Enabled(wizard, 1232));
            Press(page, 2011);
            EXPECT_TRUE(Enabled(page, 2017));
            Press(page, 1239);
            EXPECT_EQ(host.addChoices,
                      (std::vector<std::string>{"0:Android,iOS", "3:Object,Theme,File,Engine|Archive00"}));
            EXPECT_EQ(Cell(page.List(0), 0, 0), "Android");
            EXPECT_EQ(Cell(page.List(0), 0, 6), "3");
            EXPECT_EQ(Cell(page.List(1), 0, 0), "default");
            EXPECT_EQ(Cell(page.List(2), 0, 0), "default");
            EXPECT_EQ(Cell(page.List(3), 0, 1), "Archive00");
            Press(wizard, 1233);
        });
        EXPECT_EQ(wizard.DoModal(), IDOK);
    }
    const std::string info =
        "<ArchiveInfo><Update><Item systemtype=\"Android\" url=\"http://up\" retry=\"3\" "
        "autoupdate=\"auto\"><Os type=\"default\" url=\"\" engineurl=\"\" enginesetupkey=\"\" engineversion=\"\">"
        "<Device type=\"default\" url=\"\" engineurl=\"\" enginesetupkey=\"\" engineversion=\"\" desc=\"\">"
        "<Resource type=\"Object\" file=\"Archive00\"/></Device></Os></Item></Update></ArchiveInfo>";
    EXPECT_EQ(ArchiveInfoText(), info);
    const std::string written = ReadAll(host.projectFile);
    EXPECT_EQ(written.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(Shell("xmllint --noout " + Quoted(host.projectFile) + " 2>&1; echo $?"), "0\n");
    EXPECT_EQ(host.statusRefreshes, 1);
    EXPECT_TRUE(std::filesystem::exists(scratch / "out/Archive00.jzip"));

    // The saved file opened again shows the saved rows.
    OpenProject(written.substr(3));
    EXPECT_EQ(ArchiveInfoText(), info);
    CDlgMakeHybArchiveWizard again(host);
    plat::headless::ScriptWhenBlocked([&] {
        CDlgMakeHybArchiveStep2& page = again.UpdatePage();
        EXPECT_EQ(Cell(page.List(0), 0, 1), "http://up");
        EXPECT_EQ(Cell(page.List(3), 0, 0), "Object");
        Press(again, IDCANCEL);
    });
    EXPECT_EQ(again.DoModal(), IDCANCEL);
}

// Cell edits: number cells, a refused empty key, another system type
// changing the operating system choices; two of three resources deleted.
TEST_F(ArchiveUpdatePageTest, EditsAndDeletesChangeTheWorkingCopyOnly)
{
    OpenProject("<Project><ArchiveInfo><Update><Item systemtype=\"Android\" url=\"u\"><Os type=\"all\">"
                "<Device type=\"all\"><Resource type=\"Object\" file=\"A\"/><Resource type=\"Object\" file=\"B\"/>"
                "<Resource type=\"Object\" file=\"C\"/></Device></Os></Item></Update></ArchiveInfo></Project>");
    const std::string before = ArchiveInfoText();
    CDlgMakeHybArchiveWizard wizard(host);
    plat::headless::ScriptWhenBlocked([&] {
        CDlgMakeHybArchiveStep2& page = wizard.UpdatePage();
        EXPECT_EQ(page.List(3).GetRowCount(), 3);
        EXPECT_EQ(page.OsChoices().rfind("all,default,Android,Android 2.1,", 0), 0u);
        for (const auto& [typed, shown] : std::vector<std::pair<std::string, std::string>>{
                 {"abc", "0"}, {"12x", "12"}, {"30", "30"}}) {
            page.EditCell(0, 0, 5, typed);
            EXPECT_EQ(Cell(page.List(0), 0, 5), shown) << typed;
        }
        page.EditCell(0, 0, 0, "");
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].title, "Warning");
        EXPECT_EQ(host.boxes[0].text, "System Type is empty. Enter System Type.");
        EXPECT_EQ(Cell(page.List(0), 0, 0), "Android");
        page.EditCell(0, 0, 0, "iOS");
        EXPECT_EQ(page.OsChoices(), "all,default,iOS,iOS 3,iOS 4,iOS 5,iOS 6,iOS 7");
        // Delete with the first and last rows chosen.
        page.List(3).SetSelectedRowItems(0, FALSE);
        page.List(3).SetSelectedRowItems(2, TRUE);
        MSG key{page.List(3).GetSafeHwnd(), WM_KEYDOWN, VK_DELETE, 0, 0, {}};
        EXPECT_TRUE(page.PreTranslateMessage(&key));
        ASSERT_EQ(page.List(3).GetRowCount(), 1);
        EXPECT_EQ(Cell(page.List(3), 0, 1), "B");
        EXPECT_EQ(Text(page.Update()),
                  "<Update><Item systemtype=\"iOS\" url=\"u\" timeout=\"30\"><Os type=\"all\"><Device type=\"all\">"
                  "<Resource type=\"Object\" file=\"B\"/></Device></Os></Item></Update>");
        Press(wizard, IDCANCEL);
    });
    EXPECT_EQ(wizard.DoModal(), IDCANCEL);
    // Cancel leaves the project as it was.
    EXPECT_EQ(ArchiveInfoText(), before);
    EXPECT_FALSE(std::filesystem::exists(host.projectFile));
}

// A key cell emptied in its editor and left by a press on another row:
// the value comes back and the press does not move the current row.
TEST_F(ArchiveUpdatePageTest, ARefusedEmptyKeyKeepsThePressThatEndedTheEdit)
{
    OpenProject("<Project><ArchiveInfo><Update><Item systemtype=\"Android\" url=\"u\"><Os type=\"all\"/>"
                "<Os type=\"default\"/></Item></Update></ArchiveInfo></Project>");
    CDlgMakeHybArchiveWizard wizard(host);
    plat::headless::ScriptWhenBlocked([&] {
        FillFilePage(wizard, scratch / "out");
        Press(wizard, 1232);
        CDlgMakeHybArchiveStep2& page = wizard.UpdatePage();
        CTiReportControl& list = page.List(1);
        ASSERT_EQ(list.GetRowCount(), 2);
        const auto pressAt = [&](int row) {
            const CRect cell = list.GetCellRect(list.GetRows()->GetAt(row), list.GetColumns()->GetAt(1));
            const LPARAM at = MAKELPARAM(cell.left + cell.Width() / 2, cell.top + cell.Height() / 2);
            ::SendMessageW(list.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
            ::SendMessageW(list.GetSafeHwnd(), WM_LBUTTONUP, 0, at);
        };
        pressAt(0);
        pressAt(0);
        EXPECT_TRUE(list.GetInplaceEdit()->IsEditing());
        list.GetInplaceEdit()->SetWindowText(u"");
        pressAt(1);
        EXPECT_EQ(host.boxes.size(), 1u);
        if (!host.boxes.empty())
            EXPECT_EQ(host.boxes.back().text, "OS Type is empty. Enter OS Type.");
        EXPECT_EQ(Cell(list, 0, 0), "all");
        EXPECT_EQ(list.GetFocusRow(), 0);
        EXPECT_EQ(page.Current(1), 0);
        // The next press is the list's own again.
        pressAt(1);
        EXPECT_EQ(list.GetFocusRow(), 1);
        Press(wizard, IDCANCEL);
    });
    EXPECT_EQ(wizard.DoModal(), IDCANCEL);
}

// Tab on Cancel goes round to the current page's first field; arrow keys
// on the update page reach the wizard's key handling before the page's.
TEST_F(ArchiveUpdatePageTest, TabOnCancelAndArrowKeysGoThroughTheWizard)
{
    OpenProject("<Project><ArchiveInfo><Update><Item systemtype=\"Android\" url=\"a\"/>"
                "<Item systemtype=\"iOS\" url=\"i\"/></Update></ArchiveInfo></Project>");
    CDlgMakeHybArchiveWizard wizard(host);
    plat::headless::ScriptWhenBlocked([&] {
        CWnd* cancel = wizard.GetDlgItem(IDCANCEL);
        const auto tabOnCancel = [&] {
            cancel->SetFocus();
            MSG tab{cancel->GetSafeHwnd(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
            return LumWalkPreTranslateTree(wizard.GetSafeHwnd(), &tab);
        };
        const auto focusIn = [](HWND field) {
            const HWND focus = ::GetFocus();
            return focus != nullptr && (focus == field || ::IsChild(field, focus));
        };
        EXPECT_TRUE(tabOnCancel());
        EXPECT_TRUE(focusIn(wizard.FilePage().GetDlgItem(kArchiveTargetCombo)->GetSafeHwnd()));
        FillFilePage(wizard, scratch / "out");
        Press(wizard, 1232);
        ASSERT_EQ(wizard.Page(), 1);
        CDlgMakeHybArchiveStep2& page = wizard.UpdatePage();
        EXPECT_TRUE(tabOnCancel());
        EXPECT_TRUE(focusIn(page.List(0).GetSafeHwnd()));

        // Next stays off on this page: the wizard's handling puts it back.
        CWnd* next = wizard.GetDlgItem(1232);
        for (UINT arrow : {UINT(VK_DOWN), UINT(VK_UP), UINT(VK_LEFT), UINT(VK_RIGHT)}) {
            next->EnableWindow(TRUE);
            MSG key{page.List(0).GetSafeHwnd(), WM_KEYDOWN, arrow, 0, 0, {}};
            (void)page.PreTranslateMessage(&key);
            EXPECT_FALSE(next->IsWindowEnabled()) << arrow;
        }
        next->EnableWindow(TRUE);
        MSG other{page.List(0).GetSafeHwnd(), WM_KEYDOWN, 'A', 0, 0, {}};
        (void)page.PreTranslateMessage(&other);
        EXPECT_TRUE(next->IsWindowEnabled());
        Press(wizard, IDCANCEL);
    });
    EXPECT_EQ(wizard.DoModal(), IDCANCEL);
}

// Next runs the build's checks; Finish from page 0 saves and builds
// without page 1 having been shown.
TEST_F(ArchiveUpdatePageTest, NextChecksTheArchivesAndFinishWorksFromTheFilePage)
{
    CDlgMakeHybArchiveWizard wizard(host);
    plat::headless::ScriptWhenBlocked([&] {
        wizard.FilePage().SetDlgItemText(kArchiveOutputCombo, CString::FromUtf8(scratch / "out"));
        Press(wizard, 1232);
        EXPECT_EQ(wizard.Page(), 0);
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, "There is no file selected [Archive00].");
        EXPECT_FALSE(std::filesystem::exists(scratch / "out"));
        FillFilePage(wizard, scratch / "out");
        Press(wizard, 1233);
    });
    EXPECT_EQ(wizard.DoModal(), IDOK);
    EXPECT_TRUE(std::filesystem::exists(scratch / "out/Archive00.jzip"));
    EXPECT_EQ(ArchiveInfoText(), "<ArchiveInfo><Update/></ArchiveInfo>");
    EXPECT_NE(ReadAll(host.projectFile).find("<ArchiveInfo>"), std::string::npos);
}

// Finish's refusals: a resource without a file writes nothing and shows
// page 1; a failed build keeps the project file written.
TEST_F(ArchiveUpdatePageTest, FinishRefusesAnEmptyFileAndSavesBeforeAFailedBuild)
{
    host.addRows = {{"Android", "u"}, {"Object", ""}};
    CDlgMakeHybArchiveWizard wizard(host);
    plat::headless::ScriptWhenBlocked([&] {
        CDlgMakeHybArchiveStep2& page = wizard.UpdatePage();
        FillFilePage(wizard, scratch / "out");
        Press(wizard, 1232);
        Press(page, 2011);
        Press(page, 1239);
        Press(wizard, 1231);
        EXPECT_EQ(wizard.Page(), 0);
        Press(wizard, 1233);
        EXPECT_EQ(wizard.Page(), 1);
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].title, "Warning");
        EXPECT_EQ(host.boxes[0].text, "Ressource file name is empty. Enter 'File'.");
        EXPECT_FALSE(std::filesystem::exists(host.projectFile));
        EXPECT_FALSE(std::filesystem::exists(scratch / "out"));
        page.EditCell(3, 0, 1, "Archive00");
        // A relative output folder: the build refuses, the project is saved.
        wizard.FilePage().SetDlgItemText(kArchiveOutputCombo, u"out");
        Press(wizard, 1233);
        ASSERT_EQ(host.boxes.size(), 2u);
        EXPECT_EQ(host.boxes[1].text, "Invalid output path.");
        EXPECT_EQ(wizard.Page(), 0);
        EXPECT_NE(ReadAll(host.projectFile).find("file=\"Archive00\""), std::string::npos);
        Press(wizard, IDCANCEL);
    });
    EXPECT_EQ(wizard.DoModal(), IDCANCEL);
}

// A type definition its owner may not write: the caption says so, page 1
// takes no edits, and Finish still builds.
TEST_F(ArchiveUpdatePageTest, ReadOnlyTypeDefinitionLocksTheUpdatePage)
{
    std::filesystem::permissions(scratch / "orders.jtd", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    OpenProject("<Project><ArchiveInfo><Update><Item systemtype=\"Android\" url=\"u\"/></Update></ArchiveInfo>"
                "</Project>");
    CDlgMakeHybArchiveWizard wizard(host);
    plat::headless::ScriptWhenBlocked([&] {
        CString caption;
        wizard.GetWindowText(caption);
        EXPECT_EQ(caption.ToUtf8(), "TypeDefinition (Read Only)");
        CDlgMakeHybArchiveStep2& page = wizard.UpdatePage();
        for (const UpdateListIds& ids : kUpdateLists) {
            EXPECT_FALSE(Enabled(page, ids.add)) << ids.add;
            EXPECT_FALSE(Enabled(page, ids.remove)) << ids.remove;
        }
        page.EditCell(0, 0, 1, "changed");
        EXPECT_EQ(Cell(page.List(0), 0, 1), "u");
        FillFilePage(wizard, scratch / "out");
        Press(wizard, 1233);
    });
    EXPECT_EQ(wizard.DoModal(), IDOK);
    EXPECT_TRUE(std::filesystem::exists(scratch / "out/Archive00.jzip"));
}

}  // namespace archive_ui_test
