// The script panel's road (ScriptRoad.h) in a document window, from a
// view's side: a script file opens through the application's template
// into a text view holding the panel, and the user types a function,
// picks it from the list, saves and closes. Headless with injected input,
// then on the GTK back end under Xvfb with real X input through xdotool
// (skipped without a display), where the pictures must equal the
// headless ones.
#include "lumide/tests/views/doubles/RecordingViewHost.h"
#include "lumide/tests/views/doubles/ScriptRoad.h"
#include "lumide/tests/views/doubles/ViewsScene.h"
#include "tests/controls/ControlScenes.h"

#include "lumide/views/base/CQDDocTemplate.h"
#include "lumide/views/base/CQDDocument.h"
#include "lumide/views/base/CQDFrameWnd.h"

#include "lummfc/dialog/MessageBoxFace.h"
#include "lummfc/docview/CDocTemplate.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ScriptPanelRoadTest_ns {

using lumide::views::tests::RecordingViewHost;
using lumide::views::tests::ScriptTextView;

// The main frame's accelerators: Ctrl+S is File Save.
class RoadHost : public RecordingViewHost {
public:
    bool TranslateMainAccelerator(MSG* msg) override
    {
        if (msg == nullptr || msg->message != WM_KEYDOWN || msg->wParam != 'S' ||
            (::GetKeyState(VK_CONTROL) & 0x8000) == 0)
            return false;
        ::SendMessageW(main, WM_COMMAND, CQDDocument::kCmdFileSave, 0);
        return true;
    }
    HWND main = nullptr;
};

class ScriptPanelRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scene.Open(u"ScriptPanelRoad", "lumide-scriptroad-"));
        host.main = scene.main->GetSafeHwnd();
        auto* templ = new CQDDocTemplate(186, LUM_RUNTIME_CLASS(CQDDocument), LUM_RUNTIME_CLASS(CQDFrameWnd),
                                         LUM_RUNTIME_CLASS(ScriptTextView), host);
        templ->m_strDocStrings = u"TxtEditView\nXml\nTxtEditView\nlumetra platform XML Files (*.txt)\n.txt\n"
                                 u"TXTEditView.Document\nlumetra platform XML";
        scene.app->AddDocTemplate(templ);
        std::ofstream(scene.root / "s.jjs") << "var a = 1;\n";
    }
    void TearDown() override { scene.Close(); }

    void TheRoad(lumide::views::tests::RoadDriver& input, UINT tick)
    {
        auto* document = dynamic_cast<CQDDocument*>(
            scene.app->OpenDocumentFile(CString::FromUtf8((scene.root / "s.jjs").c_str()).GetString()));
        ASSERT_NE(nullptr, document);
        lumide::views::tests::ScriptRoadPlace place;
        auto* view = dynamic_cast<ScriptTextView*>(document->GetView());
        ASSERT_NE(nullptr, view);
        place.view = view;
        place.editor = &view->editor;
        place.panel = &view->panel;
        view->AttachTreeItem(nullptr);
        view->editor.SetTextUtf8("var a = 1;\n");
        view->SetModified(FALSE);  // as a view that loaded its text
        scene.main->UpdateWindow();
        place.timerWindow = scene.main->GetSafeHwnd();
        place.file = scene.root / "s.jjs";
        place.title = "s.jjs";
        place.pictures = "../views/script/road";
        place.frameCount = [this] { return scene.manager->GetFrameCount(); };
        place.closed = [this] {
            ASSERT_FALSE(host.calls.empty());
            EXPECT_EQ("timer off", host.calls.back()) << "the last view stops the timer";
        };
        RunScriptRoad(input, place, tick);
    }

    RoadHost host;
    lumide::views::tests::ViewsScene scene;
};

TEST_F(ScriptPanelRoad, TypePickSaveAndCloseByInjectedInput)
{
    if (controlscenes::OnDisplay())
        GTEST_SKIP() << "the headless road";
    lumide::views::tests::HeadlessRoadDriver input;
    TheRoad(input, 40);
}

TEST_F(ScriptPanelRoad, TheSameRoadByXInputOnTheDisplay)
{
    if (!controlscenes::CanDriveXInput())
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    // The question is the framework's drawn box, which a click answers.
    lummfc::InstallMessageBoxFace();
    lumide::views::tests::XRoadDriver input;
    TheRoad(input, 150);
    lummfc::RemoveMessageBoxFace();
}

} // namespace ScriptPanelRoadTest_ns
