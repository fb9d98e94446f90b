// The new project's screen page inside a stand-in of the wizard's frame
// (its Previous, Next, Finish and banner, and the first step's project
// choice as combo 1140): what showing the page sets there for each choice,
// the table's buttons, and the `Screen` elements Finish has it write.
#include "lumide/wizards/ui/screen/DlgNewProjectScreen.h"

#include "tests/wizards/base/WizardHarness.h"
#include "lumide/resources/IdeResources.h"
#include "lumide/resources/ScreenDialogResources.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lummfc/dialog/CDialog.h"
#include "lumuikit/report/CXTPReportColumn.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>

namespace NewProjectScreenTest {

// The wizard frame's controls the page reaches: the buttons, the banner
// and the first step's choice.
constexpr UINT kFrameDialog = 64001;

// Builds the frame in memory, to be registered under kFrameDialog before a CDialog can be created
// from it. The page finds these controls by id in its parent, so the ids have to be the ones the
// page uses.
DialogTemplate FrameTable()
{
    DialogTemplate t;
    t.caption = u"wizard";
    t.style = DWORD(DS_SETFONT) | WS_POPUP | WS_CAPTION;
    t.cx = 400;
    t.cy = 240;
    t.items.push_back({u"Static", lumide::kIdWizardHeader, u"", 0, 0, 400, 30, WS_VISIBLE | SS_BITMAP, 0});
    // Without WS_VISIBLE the combo stays hidden; it is there for its selection. It also lacks
    // CBS_SORT, so strings keep the order in which they are added and their indexes can be relied
    // on.
    t.items.push_back({u"ComboBox", CDlgNewProjectScreen::kProjectChoiceCombo, u"", 0, 0, 100, 60,
                       CBS_DROPDOWNLIST, 0});
    // The three buttons start in the opposite state to what the page must set: Previous and Finish
    // disabled, Next enabled. A page that touched none of them would fail each check.
    t.items.push_back({u"Button", lumide::kIdWizardPrevious, u"Previous", 180, 220, 50, 14, WS_VISIBLE | WS_DISABLED, 0});
    t.items.push_back({u"Button", lumide::kIdWizardNext, u"Next", 234, 220, 50, 14, WS_VISIBLE, 0});
    t.items.push_back({u"Button", IDOK, u"Finish", 288, 220, 50, 14, WS_VISIBLE | WS_DISABLED, 0});
    return t;
}

class NewProjectScreen : public wizardharness::WizardTest {};

TEST_F(NewProjectScreen, ShowingThePageSetsTheWizardAfterTheFirstStepsChoice)
{
    ASSERT_TRUE(lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kFrameDialog, FrameTable()));
    // Both choices run against a new frame, so button states and caption start from the template
    // again and nothing carries over from the pass before.
    for (int choice : {1, 0}) {
        CDialog frame(kFrameDialog);
        ASSERT_TRUE(frame.Create(kFrameDialog, nullptr));
        HWND combo = GetDlgItem(frame.GetSafeHwnd(), CDlgNewProjectScreen::kProjectChoiceCombo);
        SendMessageW(combo, CB_ADDSTRING, 0, LPARAM(u"Add to Current Project"));
        SendMessageW(combo, CB_ADDSTRING, 0, LPARAM(u"Create a new Project"));
        // The selection is in place before the page is created, as it is when a user arrives from
        // the first step. Index 1 is the new project and must give "New Project"; index 0 must
        // give "Add Project".
        SendMessageW(combo, CB_SETCURSEL, WPARAM(choice), 0);
        CDlgNewProjectScreen page;
        ASSERT_TRUE(page.Create(lumide::kIdNewProjectScreenPage, &frame));
        // Showing the page is what changes the frame; the checks that follow look at the parent's
        // controls, not at the page's own.
        page.ShowWindow(SW_SHOW);
        HWND hwnd = frame.GetSafeHwnd();
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hwnd, lumide::kIdWizardPrevious)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hwnd, lumide::kIdWizardNext)));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hwnd, IDOK)));
        // The focus has to move too, since Next, the button just used to get here, is now
        // disabled.
        EXPECT_EQ(GetFocus(), GetDlgItem(hwnd, IDOK));
        char16_t caption[64] = {};
        GetWindowTextW(hwnd, caption, 64);
        EXPECT_EQ(CString(caption).ToUtf8(), choice == 1 ? "New Project" : "Add Project");
        // The page is a child of the frame, so it is taken down first.
        page.DestroyWindow();
        frame.DestroyWindow();
    }
    // The registration belongs to the application module and would outlast this test; the next
    // test registers the same id again.
    lummfc::UnregisterDialogTemplate(lummfc::GetApplicationModule(), kFrameDialog);
}

TEST_F(NewProjectScreen, FinishWritesEveryRowWithAllElevenAttributes)
{
    ASSERT_TRUE(lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kFrameDialog, FrameTable()));
    CDialog frame(kFrameDialog);
    ASSERT_TRUE(frame.Create(kFrameDialog, nullptr));
    CDlgNewProjectScreen page;
    ASSERT_TRUE(page.Create(lumide::kIdNewProjectScreenPage, &frame));
    // kind is the column's index within a row. The grid puts its fixed columns in front, so their
    // count is added to reach the report column.
    const struct {
        const char* caption;
        int kind;
    } columns[] = {{"FormLayoutWidth", 9}, {"FormLayoutHeight", 10}};
    for (const auto& column : columns)
        EXPECT_EQ(page.GetGrid().GetColumns()->GetAt(column.kind + page.GetGrid().GetFixedColumnCount())
                      ->GetCaption().ToUtf8(),
                  column.caption);
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    ASSERT_TRUE(doc->LoadXML("<Application><ScreenInfo/></Application>", -1));
    _xmlNode* info = doc->GetRootNode();
    // Walks down by first children until the name matches, ignoring case: here one step from
    // Application to ScreenInfo. It finds the element only where it is the first child, and ends
    // with null otherwise.
    while (info && Cy_XString(Cy_XmlNode(info).GetName()).CompareNoCase("ScreenInfo") != 0)
        info = Cy_XmlNode(info).GetFirstChild();
    ASSERT_NE(info, nullptr);
    // Written once with no rows to show that the element is left empty, which also leaves it clean
    // for the write with two rows.
    page.WriteScreenInfo(info);
    Cy_XString text;
    Cy_XmlNode(info).SaveXML_NODECL(text, 0);
    EXPECT_STREQ(text.GetString(), "<ScreenInfo/>");
    // SendMessageW returns after the page has handled the click, so both rows exist by the next
    // line. New rows are numbered from zero: Screen0, then Screen1.
    SendMessageW(page.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(lumide::kIdScreenAdd, BN_CLICKED), 0);
    SendMessageW(page.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(lumide::kIdScreenAdd, BN_CLICKED), 0);
    EXPECT_EQ(page.GetGrid().GetRowCount(), 2);
    page.WriteScreenInfo(info);
    text = Cy_XString();
    Cy_XmlNode(info).SaveXML_NODECL(text, 0);
    // Unlike the user template file, which leaves empty columns out, the project gets all of them,
    // in column order. Only autozoom and zoommin have a value in a new row.
    const std::string screen = "type=\"\" screenwidth=\"\" sizeorientation=\"\" autozoom=\"false\" zoommin=\"100%\" "
                               "zoommax=\"\" systemos=\"\" systemlocale=\"\" formlayoutwidth=\"\" formlayoutheight=\"\"/>";
    // The shared tail holds ten attributes and the closing of the element; with the name in front
    // that makes the eleven.
    EXPECT_EQ(std::string(text.GetString()),
              "<ScreenInfo><Screen name=\"Screen0\" " + screen + "<Screen name=\"Screen1\" " + screen + "</ScreenInfo>");
    page.DestroyWindow();
    frame.DestroyWindow();
    lummfc::UnregisterDialogTemplate(lummfc::GetApplicationModule(), kFrameDialog);
}

}  // namespace NewProjectScreenTest
