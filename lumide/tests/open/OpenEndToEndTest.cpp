// The IDE headless from its command line to three document views: the
// generator's fixture project named on the command line goes to the
// project explorer; as it opens, the frame builds the design-time engine of
// the default screen and one per screen, and the Objects bar shows the
// project's components; its form, its script and its style sheet, opened
// through File > Open as a user picks them, give three views in the view
// manager, in that order; Ctrl+Tab as keys steps through all three and
// back; closing the project (File > Close Project) closes them. The
// picture of the frame after the three opens (1280 x 800, the
// bundled font set) is held byte for byte to
// tests/open/expected/three-views.png; LUM_UPDATE_REFERENCES=1 writes it
// anew (look at it before committing it).
#include "tests/app/StudioScene.h"
#include "tests/open/OpenRecording.h"

#include "lumide/assembly/TextViewsAssembly.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/toolbars/components/CQDCompToolBar.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace OpenEndToEndTest_ns {

namespace fs = std::filesystem;
using namespace studio_scene;
using namespace open_recording;

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class OpenEndToEnd : public StudioScene {
protected:
    void OpenThroughTheDialog(const std::string& path)
    {
        plat::headless::AnswerFileDialog({CString::FromUtf8(path).str()});
        Frame()->SendMessage(WM_COMMAND, 57601);
        Pump();
    }
    // The keys go through the application's translation first, as the
    // message loop sends them.
    void CtrlTab()
    {
        for (auto [key, down] : {std::pair{VK_CONTROL, true}, std::pair{VK_TAB, true}, std::pair{VK_TAB, false},
                                 std::pair{VK_CONTROL, false}}) {
            down ? plat::headless::KeyDown(key) : plat::headless::KeyUp(key);
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                if (!app->PreTranslateMessage(&msg)) {
                    TranslateMessage(&msg);
                    DispatchMessageW(&msg);
                }
        }
    }
    // The text views as the program joins them.
    void SetUp() override
    {
        lumide::InstallTextViews();
        StudioScene::SetUp();
    }
    void TearDown() override
    {
        if (Frame() != nullptr)
            Frame()->SetProjectPort(&project);
        StudioScene::TearDown();
        lumide::RemoveTextViews();
    }
    RecordingOpenPort port;
    EngineProject explorer;
};

TEST_F(OpenEndToEnd, TheFixtureProjectsFormScriptAndStyleSheetInThreeViews)
{
    const fs::path fixture = fs::path(Folder("project"));
    fs::copy(LUM_EMIT_FIXTURES "/project", fixture, fs::copy_options::recursive);
    const std::string adl = (fixture / "app.jadl").string();
    ASSERT_TRUE(Start({adl}));
    EXPECT_EQ(std::vector<std::string>{adl}, project.opened) << "the command line's project";
    CMainFrame* frame = Frame();
    frame->SetOpenPort(&port);
    // From here the project explorer answers with the project's screens
    // and components, and tells the frame what it opens and closes.
    explorer.applicationPath = adl;
    port.typeDefinition = (fixture / "typedefinition.xml").string();
    port.globalVariables = (fixture / "globalvars.xml").string();
    explorer.SetScreens("<ScreenInfo><Screen name=\"pc\" themeid=\"default\"/>"
                        "<Screen name=\"phone\" themeid=\"phone\"/></ScreenInfo>");
    explorer.AddComponent("Button", "Button");
    explorer.AddComponent("Edit", "Edit");
    explorer.hooks = &frame->GetProjectHooks();
    frame->SetProjectPort(&explorer);
    ASSERT_TRUE(explorer.OpenProject(CString::FromUtf8(adl)));
    frame->GetProjectHooks().OnProjectOpened(adl.c_str());
    CQDMultiPlatformGlobalTools& engines = frame->GetPlatformGlobalTools();
    EXPECT_NE(engines.GetPlatformGlobal(0), nullptr) << "the default screen's engine";
    EXPECT_EQ(engines.GetScreenCount(), 2) << "one engine per screen";
    CQDCompToolBar* objects = frame->GetObjectsBar();
    ASSERT_NE(objects, nullptr);
    std::vector<std::string> captions;
    for (int i = 0; i < objects->GetControls()->GetCount(); ++i)
        captions.push_back(objects->GetControls()->GetAt(i)->GetCaption().ToUtf8());
    EXPECT_EQ((std::vector<std::string>{"Select", "Button", "Edit"}), captions) << "the Objects bar";
    frame->MoveWindow(0, 0, 1280, 800);
    frame->RecalcLayout();
    const std::string form = (fixture / "Base/form1.jfdl").string();
    port.AddItem(lumide::kItemForm, form);

    OpenThroughTheDialog(form);
    OpenThroughTheDialog((fixture / "Base/script1.jjs").string());
    OpenThroughTheDialog((fixture / "image/style.css").string());
    CQDViewManager& views = frame->m_viewManager;
    ASSERT_EQ(3, views.GetFrameCount());
    std::vector<std::string> kinds;
    for (int i = 0; i < 3; ++i)
        kinds.push_back(KindOf(views.GetViewAt(i)));
    EXPECT_EQ((std::vector<std::string>{".jfdl", ".txt", ".css"}), kinds);
    EXPECT_EQ(views.GetViewAt(2), views.GetActiveView());

    Pump();
    ::RedrawWindow(frame->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetComposedImage(frame->GetSafeHwnd(), &image));
    const fs::path written = fs::temp_directory_path() / "lumide-three-views.png";
    ASSERT_TRUE(plat::headless::SaveImagePng(image, written.string()));
    const fs::path reference = fs::path(LUM_IDE_FIXTURES) / ".." / "open" / "expected" / "three-views.png";
    if (const char* update = std::getenv("LUM_UPDATE_REFERENCES"); update && std::string(update) == "1") {
        fs::create_directories(reference.parent_path());
        fs::copy_file(written, reference, fs::copy_options::overwrite_existing);
    } else {
        EXPECT_EQ(Bytes(reference), Bytes(written)) << "this run's picture: " << written;
    }

    std::set<CQDView*> visited;
    for (int i = 0; i < 3; ++i) {
        CtrlTab();
        visited.insert(views.GetActiveView());
    }
    EXPECT_EQ(3u, visited.size()) << "Ctrl+Tab reaches every view";
    EXPECT_EQ(views.GetViewAt(2), views.GetActiveView()) << "and comes back";

    frame->SendMessage(WM_COMMAND, 32922);
    Pump();
    EXPECT_EQ(0, views.GetFrameCount()) << "closing the project closes its views";
    EXPECT_EQ(engines.GetPlatformGlobal(0), nullptr) << "and releases the engines";
}

}  // namespace OpenEndToEndTest_ns
