// The layout strip's road in the whole IDE: the orders sample opened as a
// recent project (File > Recent Projects, no chooser), its entry form
// opened as the command line opens a file, the strip's road taken on it
// (a layout added from the view's command, Phone added by a click on "+",
// Default and Phone switched by clicks on their tabs), and Ctrl+Z over
// the canvas taking Phone away again to the byte. Headless by injected
// input, and on GTK by real X input (xdotool).
#include "tests/assembly/IdeProjectScene.h"
#include "tests/controls/ControlScenes.h"
#include "tests/formdesigner/view/LayoutStripRoadSteps.h"

#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace ide_layout_strip_road_test {

namespace fs = std::filesystem;
using layoutstripsteps::ServeUntil;

class IdeLayoutStripRoad : public ide_project_scene::IdeProjectScene {
protected:
    void SetUp() override
    {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        road.display = name.find("ByXInput") != std::string::npos;
        if (controlscenes::OnDisplay() != road.display)
            GTEST_SKIP() << (road.display ? "needs the GTK back end on a display" : "the headless road");
        if (road.display && !controlscenes::CanDriveXInput())
            GTEST_SKIP() << "needs xdotool";
        IdeProjectScene::SetUp();
    }
    void TearDown() override
    {
        if (!IsSkipped())
            IdeProjectScene::TearDown();
    }
    // Ctrl+Z with the pointer over the canvas: keys go to the window under
    // the pointer (there is no window manager to give the focus).
    void UndoOver(CWnd& canvas, const std::function<bool()>& done)
    {
        CRect rect;
        canvas.GetWindowRect(&rect);
        if (road.display) {
            road.x.Run("mousemove " + std::to_string(rect.right - 30) + " " + std::to_string(rect.bottom - 30) +
                       " sleep 0.2 key ctrl+z");
        } else {
            canvas.SetFocus();
            plat::headless::KeyDown(VK_CONTROL);
            plat::headless::KeyDown('Z');
            plat::headless::KeyUp('Z');
            plat::headless::KeyUp(VK_CONTROL);
        }
        EXPECT_TRUE(ServeUntil([&] { return !road.x.Busy() && done(); })) << "Ctrl+Z";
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
        ASSERT_TRUE(Frame()->OpenFile(CString::FromUtf8(form)));
        CQDFrameWnd* frame = nullptr;
        ASSERT_TRUE(ServeUntil([&] {
            frame = Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(form), 0, -1);
            return frame != nullptr && frame->GetActiveView() != nullptr;
        }));
        auto* view = dynamic_cast<CFormDesignView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        if (road.display) {
            Frame()->SetForegroundWindow();
            ASSERT_TRUE(ServeUntil([&] { return view->IsWindowVisible() != FALSE; }));
        }
        CDlgLayout& strip = view->GetLayoutBar();
        const std::string original = DocumentText(*view);
        const std::string wide = road.AddAndSwitch(*view, [&] { return DocumentText(*view); });
        EXPECT_NE(wide, original);

        UndoOver(*view, [&] { return strip.GetTabCount() == 3; });
        EXPECT_EQ(DocumentText(*view), wide) << "one step, to the byte";
        EXPECT_EQ(strip.GetTabCount(), 3);
        EXPECT_EQ(strip.GetSelectedIndex(), 0) << "the layout shown went: Default";
    }

    layoutstripsteps::StripRoad road;
};

TEST_F(IdeLayoutStripRoad, AddSwitchAndUndo) { RunTheRoad(); }

TEST_F(IdeLayoutStripRoad, TheSameRoadByXInput) { RunTheRoad(); }

}  // namespace ide_layout_strip_road_test
