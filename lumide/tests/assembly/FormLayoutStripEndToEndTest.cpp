// The layout strip in the IDE, headless: a project whose application has
// a Phone screen with a theme of its own, its form with one layout opened
// in the designer; a layout added from the designer's command through the
// Add Layout popup brings the strip; the Phone tab draws the form through
// the Phone screen's engine at the layout's positions; Copy & Add and
// Delete from the strip's context menu; the saved file's bytes.
#include "tests/assembly/IdeProjectScene.h"
#include "lumide/assembly/FormViewAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/assembly/ViewAssembly.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/resources/LayoutPopupResources.h"
#include "lumide/views/CQDViewManager.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "tests/TiBoxAnswer.h"
#include "tests/formdesigner/view/LayoutPopupSteps.h"
#include "tests/controls/ControlScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace form_layout_strip_e2e_test {

constexpr char kApplication[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<ADL version=\"1.2\">\n"
                                "  <TypeDefinition url=\"typedefinition.xml\"/>\n"
                                "  <GlobalVariables url=\"globalvars.xml\"/>\n"
                                "  <Application id=\"sample\">\n"
                                "    <ScreenInfo>\n"
                                "      <Screen name=\"Desktop\"/>\n"
                                "      <Screen name=\"Phone\" themeid=\"theme/phone.jtheme\"/>\n"
                                "    </ScreenInfo>\n"
                                "  </Application>\n"
                                "</ADL>\n";

// The form as saved: the new layout in the shape the designer saves a form.
constexpr char kSaved[] =
    "\xEF\xBB\xBF" "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<FDL version=\"1.5\">\n"
    "  <Form id=\"sample\" left=\"0\" top=\"0\" width=\"520\" height=\"360\">\n"
    "    <Layouts>\n"
    "      <Layout>\n"
    "        <Button id=\"btnOk\" left=\"20\" top=\"20\" width=\"90\" height=\"30\" text=\"OK\"/>\n"
    "        <Edit id=\"edtName\" left=\"130\" top=\"20\" width=\"160\" height=\"26\"/>\n"
    "        <Div id=\"divBox\" left=\"20\" top=\"70\" width=\"270\" height=\"90\">\n"
    "          <Layouts>\n"
    "            <Layout>\n"
    "              <Edit id=\"edtInner\" left=\"10\" top=\"10\" width=\"150\" height=\"26\"/>\n"
    "            </Layout>\n"
    "          </Layouts>\n"
    "        </Div>\n"
    "        <Tab id=\"tabPages\" left=\"310\" top=\"20\" width=\"190\" height=\"140\">\n"
    "          <Tabpages>\n"
    "            <Tabpage id=\"pageOne\" text=\"One\"/>\n"
    "            <Tabpage id=\"pageTwo\" text=\"Two\"/>\n"
    "          </Tabpages>\n"
    "        </Tab>\n"
    "        <Grid id=\"grdRows\" left=\"20\" top=\"180\" width=\"480\" height=\"150\"/>\n"
    "      </Layout>\n"
    "      <Layout name=\"Wide\" screenid=\"\" width=\"900\" height=\"400\"/>\n"
    "      <Layout name=\"Phone\" screenid=\"Phone\" width=\"360\" height=\"640\"/>\n"
    "    </Layouts>\n"
    "    <Style url=\"../theme/canvas.css\"/>\n"
    "    <Objects>\n"
    "      <Dataset id=\"dsOrders\"/>\n"
    "    </Objects>\n"
    "  </Form>\n"
    "</FDL>\n";

using layoutpopupsteps::AddLayoutAs;

class FormLayoutStripEndToEnd : public ide_project_scene::IdeProjectScene {
protected:
    CFormDesignView* OpenProjectAndForm()
    {
        folder = Folder("project");
        if (OpenFixtureProject(folder, [](const std::string& copied) {
                std::ofstream(copied + "/sample.jadl", std::ios::binary) << kApplication;
                std::ofstream(copied + "/theme/phone.jtheme", std::ios::binary) << "";
            }) == nullptr)
            return nullptr;
        // The fixture's form is of a previous version: one question.
        TiBoxAnswer::AnswerBox(u"&Yes");
        plat::headless::AnswerFileDialog({CString::FromUtf8(folder + "/Base/sample.jfdl").str()});
        Frame()->SendMessage(WM_COMMAND, 57601);
        Pump();
        CQDFrameWnd* frame =
            Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(folder + "/Base/sample.jfdl"), 0, -1);
        return frame != nullptr ? dynamic_cast<CFormDesignView*>(frame->GetActiveView()) : nullptr;
    }
    // The messages so far, through the loop's pre-translation as the
    // application's loop hands them (the strip's right clicks).
    void PumpAll()
    {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (LumPreTranslateMessage(&msg))
                continue;
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    // The texts of the form item's named-layout items in the project tree.
    static std::vector<std::string> LayoutItems(CFormDesignView& view)
    {
        std::vector<std::string> texts;
        CTiFDLItem* item = view.GetFDLItem();
        CTiTreeCtrl* tree = item ? item->GetTreeCtrl() : nullptr;
        for (HTREEITEM child = tree ? tree->GetChildItem(item->GetTreeItem()) : nullptr; child;
             child = tree->GetNextSiblingItem(child))
            if (tree->GetItemType(child) == lumide::wizards::kLayoutTreeItemType)
                texts.push_back(tree->GetItemText(child).GetString());
        return texts;
    }
    POINT TabCentre(CDlgLayout& strip, int tab)
    {
        CRect rect;
        EXPECT_TRUE(strip.GetTabCtrl().GetItemRect(tab, &rect));
        POINT at = rect.CenterPoint();
        strip.GetTabCtrl().ClientToScreen(&at);
        return at;
    }
    void ClickTab(CDlgLayout& strip, int tab, int button = VK_LBUTTON)
    {
        const POINT at = TabCentre(strip, tab);
        plat::headless::MouseMove(at.x, at.y);
        plat::headless::Click(at.x, at.y, button);
        PumpAll();
        plat::headless::AdvanceClock(1000);  // the next click is no double click
    }
    plat::headless::Image Picture(CFormDesignView& view)
    {
        Frame()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        Pump();
        plat::headless::Image shown;
        EXPECT_TRUE(plat::headless::GetComposedImage(Frame()->GetSafeHwnd(), &shown));
        (void)view;
        return shown;
    }
    // The strip's tabs with the top of the form under them, cut from the
    // frame's picture (the invisible objects' pane below is left out: its
    // caption follows the string tables the run registered).
    plat::headless::Image StripPicture(CFormDesignView& view)
    {
        const plat::headless::Image frame = Picture(view);
        CRect strip;
        CRect outer;
        view.GetLayoutBar().GetWindowRect(&strip);
        Frame()->GetWindowRect(&outer);
        strip.OffsetRect(-outer.left, -outer.top);
        plat::headless::Image cut;
        cut.width = strip.Width();
        cut.height = std::min(strip.Height(), 280);
        for (int y = strip.top; y < strip.top + cut.height; ++y) {
            const auto row = frame.bgra.begin() + (ptrdiff_t(y) * frame.width + strip.left) * 4;
            cut.bgra.insert(cut.bgra.end(), row, row + ptrdiff_t(cut.width) * 4);
        }
        return cut;
    }
    void Save(const plat::headless::Image& image, const char* name)
    {
        const auto path = std::filesystem::temp_directory_path() / name;
        EXPECT_TRUE(plat::headless::SaveImagePng(image, path.string()));
    }

    std::string folder;
};

TEST_F(FormLayoutStripEndToEnd, AddSwitchCopyDeleteAndSave)
{
    CFormDesignView* view = OpenProjectAndForm();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->IsLayoutBarShown(), 0) << "one layout: the canvas alone";
    CDlgLayout& strip = view->GetLayoutBar();

    // The designer's Add Layout: the popup lists the application's
    // screens, and the strip comes with the second layout.
    std::vector<std::string> screens;
    AddLayoutAs(u"Wide", nullptr, u"900", u"400", &screens);
    view->SendMessage(WM_COMMAND, lumide::wizards::kCmdAddLayout, 0);
    PumpAll();
    EXPECT_EQ(screens, (std::vector<std::string>{"Desktop", "Phone"}));
    ASSERT_EQ(view->IsLayoutBarShown(), 1);
    ASSERT_EQ(strip.GetTabCount(), 3);
    EXPECT_EQ(strip.GetTabText(1).ToUtf8(), "Wide [900x400]");
    EXPECT_EQ(strip.GetSelectedIndex(), 1) << "the new layout is shown";

    // "+" clicked: Phone on the Phone screen.
    AddLayoutAs(u"Phone", u"Phone", u"360", u"640");
    ClickTab(strip, 2);
    ASSERT_EQ(strip.GetTabCount(), 4);
    EXPECT_EQ(strip.GetTabText(2).ToUtf8(), "Phone [360x640]");
    EXPECT_EQ(strip.GetTabTip(3).ToUtf8(), "Add Layout");
    EXPECT_EQ(LayoutItems(*view), (std::vector<std::string>{"Wide", "Phone"}));

    // Default, then the Phone tab clicked: the Phone screen's own engine
    // draws the form.
    CQDMultiPlatformGlobalTools& engines = Frame()->GetPlatformGlobalTools();
    Cy_PlatformGlobal* defaults = engines.GetPlatformGlobal(Cy_XString(), 0);
    ClickTab(strip, 0);
    EXPECT_EQ(strip.GetSelectedIndex(), 0);
    EXPECT_EQ(view->GetDesignForm()->GetPlatformGlobal(), defaults);
    Save(Picture(*view), "lumide-layoutstrip-default.png");
    controlscenes::ExpectReference(StripPicture(*view), "formview/layout-strip-default");
    ClickTab(strip, 2);
    EXPECT_EQ(strip.GetSelectedIndex(), 2);
    Cy_PlatformGlobal* phone = engines.GetPlatformGlobal(Cy_XString("theme/phone.jtheme"), 0);
    ASSERT_NE(phone, nullptr);
    EXPECT_NE(phone, defaults) << "a screen engine of its own";
    EXPECT_EQ(view->GetDesignForm()->GetPlatformGlobal(), phone);
    EXPECT_EQ(std::string(strip.GetScreenId().GetString()), "Phone");
    EXPECT_EQ(view->IsNamedLayoutMode(), 1);
    Save(Picture(*view), "lumide-layoutstrip-phone.png");
    controlscenes::ExpectReference(StripPicture(*view), "formview/layout-strip-phone");

    // Right clicks: Copy & Add on Phone, then Delete on the copy.
    view->SetLayoutMenuChooser([](bool all) { return all ? lumide::wizards::kCmdCopyAddLayout : 0u; });
    ClickTab(strip, 2, VK_RBUTTON);
    ASSERT_EQ(strip.GetTabCount(), 5);
    EXPECT_EQ(strip.GetTabText(3).ToUtf8(), "Phone_copy0 [360x640]");
    EXPECT_EQ(strip.GetSelectedIndex(), 3);
    EXPECT_EQ(LayoutItems(*view), (std::vector<std::string>{"Wide", "Phone", "Phone_copy0"}));
    view->SetLayoutMenuChooser([](bool all) { return all ? lumide::wizards::kCmdDeleteLayout : 0u; });
    ClickTab(strip, 3, VK_RBUTTON);
    EXPECT_EQ(strip.GetTabCount(), 4);
    EXPECT_EQ(strip.GetSelectedIndex(), 0);
    EXPECT_EQ(view->GetDesignForm()->GetPlatformGlobal(), defaults) << "Default's screen again";

    // Saved: the form with its two new layouts.
    ASSERT_TRUE(view->SaveToFile(view->GetFilePath(), FALSE));
    std::ifstream in(folder + "/Base/sample.jfdl", std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(saved, kSaved);
}

}  // namespace form_layout_strip_e2e_test
