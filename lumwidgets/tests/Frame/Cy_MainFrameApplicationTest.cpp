// The application's scenes of its main frame, run with the library's own
// class loaded by name: the application builds the MainFrame element of
// its layout, asks the frame before it exits, and closing the frame's
// window through the platform window ends the message loop.
#include "lumwidgets/Frame/Cy_MainFrame.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"

#include <gtest/gtest.h>

namespace {

// What a host program tells the platform window: that it runs an
// application.
class ApplicationHost : public Cy_PlatformWndHost {
public:
    int HasApplicationObject() override { return 1; }
};

class MainFrameApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        ASSERT_EQ(global->Init(Cy_XString((folder.Path() + "/").c_str()), Cy_XString(), Cy_XString()), 0);
        ASSERT_NE(global->GetPlatformWnd(), nullptr);
        global->SetPlatformWndHost(&host);
        library = plat::LoadModule("lumwidgets");
        ASSERT_NE(library, nullptr);
        ASSERT_EQ(global->RegisterModuleClasses(library), 0);
    }
    void TearDown() override
    {
        global->SetMainFrame(nullptr);
        global->OnDestroy();
        Drain();
        global->SetPlatformWndHost(nullptr);
        plat::headless::Reset();
        if (library)
            plat::FreeModule(library);
    }
    Cy_ApplicationObject& App() { return *global->GetApplication(); }

    Cy_MainFrame* Build(const char* layout)
    {
        document = ParseXml(std::string("<Application><Layout>") + layout + "</Layout></Application>");
        Cy_XmlNode node(document->GetRootNode());
        EXPECT_EQ(App().BuildApplication(&node, global.Get(), nullptr), 0);
        return dynamic_cast<Cy_MainFrame*>(App().GetMainFrame());
    }

    // Dispatches what is queued; true when the loop was told to end.
    static bool Drain()
    {
        bool quit = false;
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                quit = true;
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        return quit;
    }

    ApplicationHost host;
    TempFolder folder{"lumwidgets-mainframe-application"};
    Cy_ObjectPtrT<RecordingGlobal> global = new RecordingGlobal();
    Cy_ObjectPtrT<Cy_XmlDoc> document;
    plat::ModuleHandle library = nullptr;
};

TEST_F(MainFrameApplicationTest, TheLayoutsMainFrameIsTheLibrarysAndHoldsItsContent)
{
    Cy_MainFrame* frame = Build(R"(<MainFrame id="main" titletext="Orders"><ChildFrame id="work"/></MainFrame>)");
    ASSERT_NE(frame, nullptr);
    EXPECT_STREQ(frame->GetName(), "main");
    ASSERT_NE(frame->GetContentFrame(), nullptr);
    EXPECT_TRUE(frame->GetContentFrame()->IsInstanceOf("ChildFrame"));
    EXPECT_EQ(frame->GetPlatformGlobal(), global.Get());
    Cy_XString title;
    EXPECT_EQ(frame->GetTitleText(title, 0), 0);
    EXPECT_STREQ(title.GetString(), "Orders");
}

// The application asks the main frame before it exits; the frame's close
// request from its window asks the application in turn.
TEST_F(MainFrameApplicationTest, ExitAsksTheFrameAndTheWindowsCloseAsksTheApplication)
{
    Cy_MainFrame* frame = Build(R"(<MainFrame id="main"><ChildFrame/></MainFrame>)");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->CanClose(nullptr), 1);
    CY_WINDOW_MESSAGE_ARGUMENT record;
    record.wParam = 1;
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
    EXPECT_EQ(frame->OnClose(nullptr, info.Get()), 1);
    EXPECT_EQ(App().IsExiting(), 1);
}

// CloseFrame posts the platform window the destruction of the main
// window; once that is dispatched the stand-alone frame ends the loop.
TEST_F(MainFrameApplicationTest, ClosingTheFrameEndsTheLoop)
{
    Cy_MainFrame* frame = Build(R"(<MainFrame id="main"/>)");
    ASSERT_NE(frame, nullptr);
    const Cy_ObjectPtrT<Cy_MainFrame> keep(frame);
    EXPECT_EQ(frame->CloseFrame(), 0);
    EXPECT_FALSE(Drain());  // no window yet: nothing was posted
    ASSERT_NE(frame->CreateFormWindow(WS_POPUP, 0, 0, 300, 200, nullptr), nullptr);
    // As a host does once the application is built.
    global->SetMainFrame(frame);
    EXPECT_EQ(frame->CloseFrame(), 0);
    EXPECT_TRUE(Drain());
    EXPECT_EQ(frame->GetFormWindow(), nullptr);
}

}  // namespace
