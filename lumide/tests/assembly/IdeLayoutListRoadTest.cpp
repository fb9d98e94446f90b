// The layout list's road in the whole IDE, headless: the orders sample,
// whose application the test gives a phone and a tablet screen, opened as
// a recent project and its entry form in a form view;
// the layout list's rows made from a copy of the form's list, one from the
// picker's Phone templates and one by Add, checked and written back; the
// layout strip rebuilt, the form saved and compared with its fixture, the
// Undo of the view giving the bytes before, and the real generator taking
// the saved project.
#include "tests/assembly/IdeProjectScene.h"
#include "tests/controls/ControlScenes.h"
#include "tests/formdesigner/view/LayoutStripRoadSteps.h"
#include "tests/wizards/screen/RecordedMessages.h"
#include "tests/wizards/layout_ui/LayoutGridSteps.h"

#include "lumide/assembly/PaneProjectPort.h"
#include "lumide/assembly/PaneViewHost.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/resources/LayoutListResources.h"
#include "lumide/wizards/ui/layout/DlgLayoutSet.h"
#include "lumide/wizards/ui/screen/DlgScreenTemplateGet.h"
#include "lumide/wizards/ui/screen/DlgUserScreenTemp.h"
#include "lumuikit/report/CXTPReportRecord.h"
#include "platform/window/Headless.h"

#include "lumide/formdesigner/canvas/FormCtrlEdits.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/formdesigner/view/FormViewLayoutList.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/wizards/core/layout/LayoutListWriter.h"
#include "lumide/wizards/core/screen/ScreenDataFiles.h"
#include "lumide/wizards/core/screen/TemplatePicker.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "platform/process/Process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ide_layout_list_road_test {

namespace fs = std::filesystem;
using layoutstripsteps::ServeUntil;
using namespace lumide::wizards;

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The rename prompt never opens on this road: the names are free.
class NoPrompt : public TemplatePickerHost {
public:
    bool PromptRename(TemplatePicker&, const CString& name, const CString&, CString&) override
    {
        ADD_FAILURE() << "asked to rename " << name.ToUtf8();
        return false;
    }
};

class IdeLayoutListRoad : public ide_project_scene::IdeProjectScene {
protected:
    void SetUp() override
    {
        if (controlscenes::OnDisplay())
            GTEST_SKIP() << "the headless road";
        IdeProjectScene::SetUp();
    }
    void TearDown() override
    {
        if (!IsSkipped())
            IdeProjectScene::TearDown();
    }
    // The orders sample in a scratch folder, its application given a phone
    // and a tablet screen, opened as a recent project with its entry form
    // in a form view; the view, or null.
    CFormDesignView* OpenEntryForm(std::string& form)
    {
        const std::string project = Folder("orders");
        form = project + "/forms/entry.jfdl";
        fs::copy(std::string(LUM_IDE_FIXTURES) + "/../../../samples/orders/app", project, fs::copy_options::recursive);
        std::string application = ReadAll(project + "/start.jadl");
        const std::string anchor = "titletext=\"Orders desk\">\n";
        const size_t at = application.find(anchor);
        EXPECT_NE(std::string::npos, at);
        if (at == std::string::npos)
            return nullptr;
        application.insert(at + anchor.size(),
                           "    <ScreenInfo>\n      <Screen name=\"Phone\" type=\"phone\" screenwidth=\"720\"/>\n"
                           "      <Screen name=\"Tablet\" type=\"tablet\" screenwidth=\"1280\"/>\n    </ScreenInfo>\n");
        std::ofstream(project + "/start.jadl", std::ios::binary | std::ios::trunc) << application;
        if (OpenRecentProject(project + "/start.jadl", ServeUntil) == nullptr || !Frame()->OpenFile(CString::FromUtf8(form)))
            return nullptr;
        CQDFrameWnd* frame = nullptr;
        if (!ServeUntil([&] {
                frame = Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(form), 0, -1);
                return frame != nullptr && frame->GetActiveView() != nullptr;
            }))
            return nullptr;
        return dynamic_cast<CFormDesignView*>(frame->GetActiveView());
    }
    static std::string DocumentText(CFormDesignView& view)
    {
        Cy_XString text;
        EXPECT_EQ(view.SaveXml(text), 1);
        return text.GetString();
    }
};

TEST_F(IdeLayoutListRoad, RowsFromThePickerAndAddAreWrittenSavedUndoneAndGenerated)
{
    std::string form;
    CFormDesignView* view = OpenEntryForm(form);
    ASSERT_NE(view, nullptr);
    const std::string project = Folder("orders");
    CTiFDLItem* item = view->GetFDLItem();
    ASSERT_NE(item, nullptr);
    const std::string before = DocumentText(*view);

    // The dialog: a copy of the list, the picker's row, then Add.
    wizard_test_support::RecordedMessages messages;
    Cy_ObjectPtrT<Cy_XmlDoc> copy(new Cy_XmlDoc());
    LayoutListTable table(LayoutListMode::Layouts, messages);
    table.Load(CopyLayoutList(item->GetNode(), *copy));
    ASSERT_EQ(0, table.RowCount());
    // Opening the dialog gave the form its empty list: it stays whatever
    // the dialog ends with.
    EXPECT_NE(std::string::npos, DocumentText(*view).find("    <Layouts/>\n"));
    EXPECT_EQ(std::string::npos, before.find("<Layouts"));
    TemplatePicker picker;
    picker.Load(OsDeviceCataloguePath(), UserTemplatePath());
    ASSERT_GE(picker.Groups().size(), 3u);
    ASSERT_EQ("Phone", picker.Groups()[2].caption.ToUtf8());
    picker.SetTemplateChecked(2, 5, true);  // HD720_P: 720 wide
    picker.SetTarget(&table);
    NoPrompt prompt;
    picker.Ok(prompt);
    ASSERT_EQ(1, table.RowCount());
    table.ValueChanged(0, 3, u"1280");  // the template gives no height
    table.ValueChanged(0, 1, u"Phone");
    COptDesignGeneral& design = GetOptionItems().designGeneral;
    table.AddLayout(std::max(1, int(design.defaultwidth)), std::max(1, int(design.defaultheight)));
    ASSERT_EQ(1, table.CheckRows());
    EXPECT_TRUE(messages.shown.empty());

    // OK: the default layout first when the form has none, then the rows.
    Cy_Rect position;
    if (lumide::formedits::PositionRect(item, position) && !position.IsEmpty())
        (void)CreateDefaultFormLayout(item->GetNode(), table, int(position.Width()), int(position.Height()));
    lumide::formview::FormViewLayoutListSite site(lumide::formview::LinkedFormDesignView(item), view->GetDesignForm());
    ASSERT_EQ(1, ApplyLayouts(table, item->GetNode(), site));
    Pump();

    CDlgLayout& strip = view->GetLayoutBar();
    std::vector<std::string> tabs;
    for (int i = 0; i < strip.GetTabCount(); ++i)
        tabs.push_back(strip.GetTabText(i).ToUtf8());
    EXPECT_EQ(4u, tabs.size());
    if (tabs.size() == 4) {
        EXPECT_EQ("Default", tabs[0]);
        EXPECT_EQ(0u, tabs[1].find("phone_HD720_P"));
        EXPECT_NE(std::string::npos, tabs[2].find("Layout00"));
        EXPECT_EQ("+", tabs[3]);
    }

    // Saved, as the fixture has it.
    ASSERT_TRUE(view->SaveToFile(CString::FromUtf8(form), TRUE));
    const std::string saved = ReadAll(form);
    EXPECT_EQ(ReadAll(std::string(LUM_IDE_FIXTURES) + "/wizards/entry-layouts.jfdl"), saved);

    // The generator takes the saved project.
    plat::ProcessId generator = 0;
    ASSERT_TRUE(plat::StartProcess(LUM_EMIT_PROGRAM, {"-A", project + "/start.jadl", "-O", Folder("out")}, nullptr,
                                   generator));
    int32_t code = -1;
    ASSERT_TRUE(plat::WaitProcess(generator, code));
    EXPECT_EQ(0, code);

    // One undo step takes the whole OK back: the saved form (laid out as a
    // save lays it out) with its list empty again, as the dialog opened it.
    std::string expected = saved;
    const std::string written = "    <Layouts>\n"
                                "      <Layout name=\"phone_HD720_P\" screenid=\"Phone\" width=\"720\" height=\"1280\"/>\n"
                                "      <Layout name=\"Layout00\" width=\"1024\" height=\"768\"/>\n"
                                "    </Layouts>\n";
    ASSERT_NE(std::string::npos, expected.find(written));
    expected.replace(expected.find(written), written.size(), "    <Layouts/>\n");
    ASSERT_EQ(1, view->Undo());
    EXPECT_EQ(0, view->Undo());
    ASSERT_TRUE(view->SaveToFile(CString::FromUtf8(form), TRUE));
    EXPECT_EQ(expected, ReadAll(form));
}

// The dialog itself, as the view's canvas menu and the project explorer
// run it: Add Layout twice and OK give the strip its tabs in one undo step; the
// explorer's entry opens the same list over the form's tree item.
TEST_F(IdeLayoutListRoad, TheViewsAndTheExplorersLayoutListRunTheDialog)
{
    std::string form;
    CFormDesignView* view = OpenEntryForm(form);
    ASSERT_NE(view, nullptr);
    bool shown = false;
    auto dialogShown = [] { return dynamic_cast<CDlgLayoutSet*>(CWnd::FromHandlePermanent(GetActiveWindow())); };
    plat::headless::ScriptWhenBlocked([&] {
        CDlgLayoutSet* dialog = dialogShown();
        ASSERT_NE(dialog, nullptr);
        char16_t caption[64] = {};
        GetWindowTextW(dialog->GetSafeHwnd(), caption, 64);
        EXPECT_EQ(CString(caption).ToUtf8(), "Layout List - 'entry'");
        CTiReportControl& grid = dialog->GetPage().GetGrid();
        EXPECT_GE(grid.GetComboStrIndex(0, 1, u"Phone"), 0);
        EXPECT_GE(grid.GetComboStrIndex(0, 1, u"Tablet"), 0);
        for (int i = 0; i < 2; ++i)
            SendMessageW(dialog->GetPage().GetSafeHwnd(), WM_COMMAND,
                         MAKEWPARAM(lumide::kIdLayoutListAdd, BN_CLICKED), 0);
        SendMessageW(dialog->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        shown = true;
    });
    view->SendMessage(WM_COMMAND, lumide::wizards::kCmdLayoutListOfStrip, 0);
    Pump();
    ASSERT_TRUE(shown);
    CDlgLayout& strip = view->GetLayoutBar();
    std::vector<std::string> tabs;
    for (int i = 0; i < strip.GetTabCount(); ++i)
        tabs.push_back(strip.GetTabText(i).ToUtf8());
    ASSERT_EQ(tabs.size(), 4u) << ::testing::PrintToString(tabs);
    EXPECT_EQ(tabs[0], "Default");
    EXPECT_EQ(tabs[1].find("Layout00"), 0u);
    EXPECT_EQ(tabs[2].find("Layout01"), 0u);
    EXPECT_EQ(tabs[3], "+");
    EXPECT_NE(DocumentText(*view).find("<Layout name=\"Layout00\""), std::string::npos);
    ASSERT_EQ(1, view->Undo());
    EXPECT_EQ(DocumentText(*view).find("Layout00"), std::string::npos);

    lumide::PaneViewHost host;
    host.RunItemDialog(lumide::PaneViewHost::kLayoutListCommand, nullptr);  // nothing selected: nothing opens
    CBarProject* pane = lumide::FrameProjectPane(*Frame());
    ASSERT_NE(pane, nullptr);
    HTREEITEM item = lumide::PaneOpenPort(*pane).GetFileItemTreeItem(view->GetFDLItem());
    ASSERT_NE(item, nullptr);
    bool opened = false;
    plat::headless::ScriptWhenBlocked([&] {
        CDlgLayoutSet* dialog = dialogShown();
        ASSERT_NE(dialog, nullptr);
        opened = dialog->GetFileItem() == view->GetFDLItem();
        dialog->EndDialog(IDCANCEL);
    });
    host.RunItemDialog(lumide::PaneViewHost::kLayoutListCommand, item);
    EXPECT_TRUE(opened);

    // File > Screen Template: the frame hands it to the explorer.
    bool screenTemplate = false;
    plat::headless::ScriptWhenBlocked([&] {
        auto* dialog = dynamic_cast<CDlgScreenTemp*>(CWnd::FromHandlePermanent(GetActiveWindow()));
        ASSERT_NE(dialog, nullptr);
        screenTemplate = true;
        dialog->EndDialog(IDCANCEL);
    });
    Frame()->SendMessage(WM_COMMAND, lumide::PaneViewHost::kScreenTemplateCommand, 0);
    EXPECT_TRUE(screenTemplate);
}

// The same road as the rows' own, through the windows: the canvas's Layout
// List, Template with Phone's HD720_P checked in the picker, its height
// and screen typed, Add Layout, OK; the saved form is the fixture's.
TEST_F(IdeLayoutListRoad, TheRoadThroughTheDialogsSavesTheSameForm)
{
    std::string form;
    CFormDesignView* view = OpenEntryForm(form);
    ASSERT_NE(view, nullptr);
    bool picked = false;
    plat::headless::ScriptWhenBlocked([&] {
        auto* dialog = dynamic_cast<CDlgLayoutSet*>(CWnd::FromHandlePermanent(GetActiveWindow()));
        ASSERT_NE(dialog, nullptr);
        CDlgLayoutManager& page = dialog->GetPage();
        SendMessageW(page.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(lumide::kIdLayoutListTemplate, BN_CLICKED), 0);
        ASSERT_TRUE(picked);
        EXPECT_EQ(layoutgridsteps::Cells(page.GetGrid(), 5), (std::vector<std::string>{"phone_HD720_P||720||"}));
        layoutgridsteps::TypeIntoCell(page, 0, 3, u"1280");
        layoutgridsteps::TypeIntoCell(page, 0, 1, u"Phone");
        SendMessageW(page.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(lumide::kIdLayoutListAdd, BN_CLICKED), 0);
        SendMessageW(dialog->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    plat::headless::ScriptWhenBlocked([&] {
        auto* picker = dynamic_cast<CDlgScreenTemplateGet*>(CWnd::FromHandlePermanent(GetActiveWindow()));
        ASSERT_NE(picker, nullptr);
        CTiReportControl& tree = picker->GetPage().GetTree();
        CXTPReportRecord* phone = tree.GetRecords()->GetAt(2);
        ASSERT_NE(phone, nullptr);
        tree.SetCheckItem(phone->GetChilds()->GetAt(5), kTiCheckChecked);  // HD720_P
        picked = true;
        SendMessageW(picker->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    view->SendMessage(WM_COMMAND, lumide::wizards::kCmdLayoutListOfStrip, 0);
    Pump();
    ASSERT_TRUE(view->SaveToFile(CString::FromUtf8(form), TRUE));
    EXPECT_EQ(ReadAll(std::string(LUM_IDE_FIXTURES) + "/wizards/entry-layouts.jfdl"), ReadAll(form));
}

}  // namespace ide_layout_list_road_test
