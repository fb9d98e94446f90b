// The Style Property Editor's road in the whole IDE: the orders sample
// opened as a recent project, its entry form in the designer, the pane
// shown (View > Style Property Editor), btnSave selected (the open pane
// follows the selection), Bold clicked on the text page and Round on the
// border page. Each click is written to the button's style; the two pages
// are held to their pictures. Headless by injected input, and on GTK by
// real X input (xdotool), the presented pixels held to the headless
// pictures.
#include "tests/assembly/IdeProjectScene.h"
#include "tests/controls/ControlScenes.h"
#include "tests/controls/XInputRunner.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/project/pane/CBarProperty.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/views/style/CBarStyleProperty.h"
#include "lumide/views/style/pages/StylePageSet.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace style_pane_road_test {

namespace fs = std::filesystem;
using wizardharness::ServeUntil;

class StylePaneRoad : public ide_project_scene::IdeProjectScene {
protected:
    void SetUp() override
    {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        m_display = name.find("ByXInput") != std::string::npos;
        if (controlscenes::OnDisplay() != m_display)
            GTEST_SKIP() << (m_display ? "needs the GTK back end on a display" : "the headless road");
        if (m_display && !controlscenes::CanDriveXInput())
            GTEST_SKIP() << "needs xdotool";
        IdeProjectScene::SetUp();
    }
    void TearDown() override
    {
        if (!IsSkipped())
            IdeProjectScene::TearDown();
    }
    // A click at the control's centre by the back end's own input.
    void ClickOn(CWnd& control, const std::function<bool()>& done, const std::string& what)
    {
        CRect rect;
        control.GetWindowRect(&rect);
        const POINT at{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        if (m_display) {
            m_x.Run("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " sleep 0.2 click 1");
        } else {
            plat::headless::MouseMove(at.x, at.y);
            plat::headless::Click(at.x, at.y);
            plat::headless::AdvanceClock(1000);
        }
        EXPECT_TRUE(ServeUntil([&] { return !m_x.Busy() && done(); })) << what;
    }
    // The button's style value in effect, as the pane reads it.
    static std::string StyleValue(Cy_Object* object, const char* name)
    {
        Cy_Variant value;
        Cy_XString text;
        if (GetObjStyleProperty(object, name, value, "enabled") < 0 || value.Deref().GetTag() != CY_VT_OBJECT ||
            !GetObjectValueStr(value.Deref().ToObject(), text, object, name))
            return "(none)";
        return text.GetString() != nullptr ? text.GetString() : "";
    }
    std::string RowText(const char* name, const char* caption)
    {
        auto* grid = dynamic_cast<CBarProperty*>(Frame()->m_paneManager.GetPaneWindow(lumide::project::kPropertyPaneId));
        CTiPropGridItem* row = grid != nullptr ? grid->FindRowByPath(CString::FromUtf8(name), CString()) : nullptr;
        if (row != nullptr && *caption)
            row = CBarProperty::FindChildRowByCaption(row, CString::FromUtf8(caption));
        return row != nullptr ? row->GetValue().ToUtf8() : "(no row)";
    }
    static std::string DocumentText(CFormDesignView& view)
    {
        Cy_XString text;
        EXPECT_EQ(view.SaveXml(text), 1);
        return text.GetString();
    }

    void RunTheRoad()
    {
        const std::string project = Folder("orders");
        const std::string form = project + "/forms/entry.jfdl";
        fs::copy(std::string(LUM_IDE_FIXTURES) + "/../../../samples/orders/app", project,
                 fs::copy_options::recursive);
        ASSERT_NE(OpenRecentProject(project + "/start.jadl", ServeUntil), nullptr) << "the recent project";
        Frame()->MoveWindow(0, 0, 1280, 1000);
        Frame()->ShowWindow(SW_SHOW);
        ASSERT_TRUE(Frame()->OpenFile(CString::FromUtf8(form)));
        CQDFrameWnd* frame = nullptr;
        ASSERT_TRUE(ServeUntil([&] {
            frame = Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(form), 0, -1);
            return frame != nullptr && frame->GetActiveView() != nullptr;
        }));
        auto* view = dynamic_cast<CFormDesignView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        // View > Style Property Editor, then btnSave selected as a click on
        // the surface selects it: the open pane follows the selection.
        Frame()->SendMessage(WM_COMMAND, lumide::style::kStylePaneId);
        auto* pane = dynamic_cast<CBarStyleProperty*>(Frame()->m_paneManager.GetPaneWindow(lumide::style::kStylePaneId));
        ASSERT_NE(pane, nullptr);
        auto* pages = dynamic_cast<lumide::style::StylePageSet*>(pane->GetPages());
        ASSERT_NE(pages, nullptr);
        ASSERT_TRUE(ServeUntil([&] {
            return pages->Text().IsWindowVisible() != FALSE && pages->Border().IsWindowVisible() != FALSE;
        }));
        CQDPIDFormBase* design = view->GetDesignForm();
        Cy_Object* button = design->GetObjectByIDList(Cy_XString("btnSave"));
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(design->AddTracker(CYTRCK_COMPONENT, nullptr, button, 0), 1);
        (void)design->OnUpdateSelection();
        view->GetPanesSite().ShowTreeObject(view, button);
        ASSERT_TRUE(ServeUntil([&] { return pane->GetCurrentObject() == button; })) << "the pane follows";
        if (m_display)
            Frame()->SetForegroundWindow();

        // Each click: the written text in the property pane's row and in
        // the button's style value.
        struct Step {
            CDlgStylePage* page;
            int button;
            const char* written;
            const char* picture;
            const char *property, *caption, *row, *value;
        };
        const Step steps[] = {
            {&pages->Text(), lumide::style::kBoldButtonId, "font:antialias bold 9", "style/ide-road-text-page", "font",
             "", "antialias bold 9 DejaVu Sans", "antialias bold 9 DejaVu Sans"},
            {&pages->Border(), lumide::style::kRoundButtonId, "bordertype:round", "style/ide-road-border-page",
             "bordertype", "type", "round", "round 0 0 "}};
        for (const Step& step : steps) {
            CWnd* control = step.page->GetDlgItem(step.button);
            ASSERT_NE(control, nullptr);
            ClickOn(*control, [&] { return DocumentText(*view).find(step.written) != std::string::npos; },
                    step.picture);
            EXPECT_TRUE(step.page->IsButtonChecked(step.button)) << step.picture;
            EXPECT_EQ(step.row, RowText(step.property, step.caption)) << step.picture;
            EXPECT_EQ(step.value, StyleValue(button, step.property)) << step.picture;
            ::RedrawWindow(step.page->GetSafeHwnd(), nullptr, nullptr,
                           RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            controlscenes::ExpectPresentedReference(step.page->GetSafeHwnd(), step.picture);
        }
        EXPECT_NE(DocumentText(*view).find("style=\"bordertype:round 0 0 ;font:antialias bold 9 DejaVu Sans;\""),
                  std::string::npos)
            << DocumentText(*view);
    }

    bool m_display = false;
    controlscenes::XInputRunner m_x;
};

TEST_F(StylePaneRoad, BoldAndRoundByInjectedInput) { RunTheRoad(); }

TEST_F(StylePaneRoad, TheSameRoadByXInput) { RunTheRoad(); }

}  // namespace style_pane_road_test
