// The frame's design-time side: the Objects bar is the component toolbar
// and shows the project's components; the frame owns the engines, hands
// their port to the project explorer and builds the default engine and
// one per screen when a project opens, the project's component list
// naming tags through them; the project explorer's close hooks
// close every view and release the engines.
#include "tests/app/StudioScene.h"
#include "tests/open/OpenRecording.h"

#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/toolbars/components/CQDCompToolBar.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "platform/module/Module.h"

#include <filesystem>
#include <fstream>

namespace FrameEnginesTest_ns {

using namespace studio_scene;
using namespace open_recording;

std::vector<std::string> Captions(CQDCompToolBar& bar)
{
    std::vector<std::string> captions;
    for (int i = 0; i < bar.GetControls()->GetCount(); ++i)
        captions.push_back(bar.GetControls()->GetAt(i)->GetCaption().ToUtf8());
    return captions;
}

class FrameEngines : public StudioScene {
protected:
    void StartWithProject()
    {
        ASSERT_TRUE(Start());
        Frame()->SetOpenPort(&port);
        Frame()->SetProjectPort(&explorer);
        ASSERT_TRUE(explorer.OpenProject(u"/p/app.jprj"));
    }
    void TearDown() override
    {
        if (Frame() != nullptr)
            Frame()->SetProjectPort(&project);
        StudioScene::TearDown();
    }
    EngineProject explorer;
    RecordingOpenPort port;
};

TEST_F(FrameEngines, TheObjectsBarIsTheComponentToolbarWithTheProjectsButtons)
{
    StartWithProject();
    CQDCompToolBar* bar = Frame()->GetObjectsBar();
    ASSERT_NE(bar, nullptr) << "the Objects bar is made by the component toolbar's class";
    EXPECT_EQ(bar->GetBarID(), 164u);
    EXPECT_EQ(Captions(*bar), std::vector<std::string>{"Select"});
    EXPECT_EQ(bar->GetControls()->GetAt(0)->GetID(), 21000);

    explorer.AddComponent("Button", "Button");
    explorer.AddComponent("Form0", "Form");               // the toolbar options leave it out
    explorer.AddComponent("Dialog1", "Form", "UserForm");  // never a button
    explorer.AddComponent("Grid", "Grid");
    Frame()->GetProjectHooks().RebuildToolbox();
    Frame()->GetProjectHooks().RebuildToolbox();
    EXPECT_EQ(Captions(*bar), (std::vector<std::string>{"Select", "Button", "Grid"})) << "rebuilt whole";
    EXPECT_EQ(bar->GetControls()->GetAt(2)->GetID(), 21001 + 3);

    explorer.CloseProject();
    Frame()->GetProjectHooks().OnProjectClosed(false);
    EXPECT_EQ(Captions(*bar), std::vector<std::string>{"Select"}) << "no project, no components";
}

TEST_F(FrameEngines, TheFrameOwnsTheEnginesAndBuildsOnePerScreenOnOpen)
{
    StartWithProject();
    CQDMultiPlatformGlobalTools& tools = Frame()->GetPlatformGlobalTools();
    EXPECT_EQ(explorer.handed, &tools.GetDesignTools()) << "handed to the project explorer with its port";
    EXPECT_EQ(tools.GetPlatformGlobal(0), nullptr) << "none before a project opens";

    explorer.SetScreens("<ScreenInfo><Screen name=\"a\" themeid=\"blue\"/><Screen name=\"b\" themeid=\"red\"/>"
                        "<Screen name=\"c\" themeid=\"blue\"/></ScreenInfo>");
    Frame()->GetProjectHooks().OnProjectOpened("/p/app.jprj");
    Cy_PlatformGlobal* global = tools.GetPlatformGlobal(0);
    ASSERT_NE(global, nullptr) << "the default screen's engine";
    EXPECT_EQ(global, tools.GetDesignTools().GetPlatformGlobal(nullptr, false)) << "one engine, two ports";
    EXPECT_EQ(std::string(tools.GetInstallFolder().GetString()), plat::ModuleFolder()) << "where modules load from";
    EXPECT_EQ(global->GetHostWindowHandle(), Frame()->GetSafeHwnd()) << "hosted in the main window";
    ASSERT_EQ(tools.GetScreenCount(), 2);
    EXPECT_STREQ(tools.GetScreenAt(0)->GetName(), "blue");
    EXPECT_STREQ(tools.GetScreenAt(1)->GetName(), "red");
    EXPECT_EQ(tools.GetPlatformGlobal(Cy_XString("red"), 0), tools.GetScreenAt(1));

    Frame()->GetProjectHooks().OnProjectClosed(false);
    EXPECT_EQ(tools.GetPlatformGlobal(0), nullptr);
    EXPECT_EQ(tools.GetScreenCount(), 0) << "released with the project";
}

// Told the application before the open makes its engine, the frame has
// it made from the project's files once: the open's end keeps it, unless
// another application ended up active.
TEST_F(FrameEngines, TheEngineMadeFromTheProjectsFilesIsKeptAtTheOpensEnd)
{
    StartWithProject();
    CQDMultiPlatformGlobalTools& tools = Frame()->GetPlatformGlobalTools();
    const struct {
        const char* told;
        const char* active;
        bool kept;
    } cases[] = {{"/p/app.jadl", "/p/app.jadl", true}, {"/p/app.jadl", "/p/other.jadl", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.active);
        Frame()->GetProjectHooks().OnProjectFilesKnown(c.told);
        // As the open asks for it, between the two.
        Cy_PlatformGlobal* made = tools.GetDesignTools().GetPlatformGlobal(nullptr, true);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetHostWindowHandle(), Frame()->GetSafeHwnd());
        EXPECT_STREQ(tools.GetApplicationPath().GetString(), c.told);
        made->AddRef();  // its address stays its own
        explorer.applicationPath = c.active;
        Frame()->GetProjectHooks().OnProjectOpened("/p/app.jprj");
        EXPECT_EQ(tools.GetPlatformGlobal(0) == made, c.kept);
        EXPECT_NE(tools.GetPlatformGlobal(0), nullptr);
        EXPECT_STREQ(tools.GetApplicationPath().GetString(), c.active);
        Frame()->GetProjectHooks().OnProjectClosed(false);
        made->Release();
    }
}

// The project's component list is handed to the tools with the project's
// paths: it names an engine object by its component's id in the type
// definition of the engine the tools made for each open.
TEST_F(FrameEngines, TheToolsNameTagsThroughTheProjectsComponentList)
{
    StartWithProject();
    std::filesystem::create_directories(Folder("td"));
    // The application lends the engine its folder, where the type
    // definitions lie.
    explorer.applicationPath = Folder("td/app.jadl");
    std::ofstream(explorer.applicationPath) << "<ADL version=\"1.2\"><Application id=\"app\"/></ADL>";
    for (const char* id : {"Knob", "Dial"}) {
        SCOPED_TRACE(id);
        port.typeDefinition = Folder(std::string("td/") + id + ".xml");
        std::ofstream(port.typeDefinition) << "<TypeDefinition version=\"1.1\"><Components><Component id=\"" << id
                                           << "\" classname=\"Button\" type=\"BIN\" module=\"lumwidgets\"/>"
                                              "</Components></TypeDefinition>";
        Frame()->GetProjectHooks().OnProjectOpened("/p/app.jprj");
        Cy_PlatformGlobal* global = Frame()->GetPlatformGlobalTools().GetPlatformGlobal(0);
        ASSERT_NE(global, nullptr);
        Cy_ObjectPtr button(global->CreateClassInstance("Button"));
        ASSERT_NE(button.Get(), nullptr);
        EXPECT_EQ(std::string(explorer.components.GetObjectTagName(button.Get()).GetString()), id);
        button->Destroy();
        button = nullptr;
        Frame()->GetProjectHooks().OnProjectClosed(false);
    }
}

TEST_F(FrameEngines, ClosingTheProjectClosesEveryView)
{
    StartWithProject();
    const std::string first = WriteFile("a.jjs", "var a;");
    const std::string second = WriteFile("b.txt", "b");
    ASSERT_NE(Frame()->OpenTextView(first.c_str(), "jjs", nullptr), nullptr);
    ASSERT_NE(Frame()->OpenTextView(second.c_str(), "txt", nullptr), nullptr);
    ASSERT_EQ(Frame()->m_viewManager.GetFrameCount(), 2);
    EXPECT_TRUE(Frame()->GetProjectHooks().IsFileOpenInView(first.c_str()));

    Frame()->GetProjectHooks().OnProjectClosing(false);
    Pump();
    EXPECT_EQ(Frame()->m_viewManager.GetFrameCount(), 0);
    EXPECT_FALSE(Frame()->GetProjectHooks().IsFileOpenInView(first.c_str()));
}

}  // namespace FrameEnginesTest_ns
