// The scene the progress tests share: an application (its platform
// global initialised in a temporary folder, lumwidgets' classes and the
// "ExportProgress" class registered) whose layout is one MainFrame with a
// status bar, shown in a window of its own at kFrameAt; and an export
// object that reaches the application through the scene's platform
// global. Cy_ExportProgressPeer sets what the export flow would set before
// the progress runs (exportuitype, exporteventtype, the messages and the
// counters).
#pragma once

#include "lumexport/Export/Cy_ExportObjectAsync.h"
#include "lumexport/Progress/Cy_ExportProgress.h"
#include "lumwidgets/Display/Cy_ProgressBar.h"
#include "lumwidgets/Display/Cy_Static.h"
#include "lumwidgets/Frame/Cy_MainFrame.h"
#include "lumwidgets/Framework/Cy_LoadSteps.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

// What the export flow keeps and the progress reads.
struct Cy_ExportProgressPeer {
    static void UseGlobal(Cy_ExportObjectAsync& object, Cy_PlatformGlobal* global)
    {
        object.m_platformGlobal = global;
        object.m_mainFrame = nullptr;
        object.m_statusProgressBar.Release();
        object.m_statusBarSearched = 0;
    }
    // uiType: 0 none, 1 statusbar, 2 exportprogress; eventType: 0 none,
    // 1 item, 2 totalrecord, 3 itemrecord.
    static void Modes(Cy_ExportObjectAsync& object, int32_t uiType, int32_t eventType)
    {
        object.m_uiTypeValue = uiType;
        object.m_eventTypeValue = eventType;
    }
    static Cy_ExportMessages& Messages(Cy_ExportObjectAsync& object) { return object.m_messages; }
    static void Items(Cy_ExportObjectAsync& object, int32_t index, int32_t total)
    {
        object.m_itemIndex = index;
        object.m_itemTotal = total;
    }
    static void Records(Cy_ExportObjectAsync& object, int32_t done, int32_t total)
    {
        object.m_recordsDone = done;
        object.m_recordTotal = total;
    }
    static void ItemRecords(Cy_ExportObjectAsync& object, int32_t index, int32_t total)
    {
        object.m_itemRecordIndex = index;
        object.m_itemRecordTotal = total;
    }
    static int32_t Ticks(const Cy_ExportObjectAsync& object) { return object.m_tickCounter; }
    static int32_t SavedMax(const Cy_ExportObjectAsync& object) { return object.m_savedMax; }
};

namespace export_progress_test {

// The main frame's window on the screen.
constexpr int kFrameLeft = 100, kFrameTop = 60, kFrameWidth = 600, kFrameHeight = 400;

// A host program that runs an application.
class ApplicationHost : public Cy_PlatformWndHost {
public:
    int HasApplicationObject() override { return 1; }
};

// The class object of the progress component, built here when the
// library's own load-time work has not built it.
class ProgressClass {
public:
    ProgressClass()
    {
        if (!Cy_ExportProgress::GetClassObject())
            CyRunLoadSteps(kSteps, m_loaded);
    }
    ~ProgressClass() { CyUndoLoadSteps(kSteps, m_loaded); }

private:
    static constexpr Cy_WidgetLoadStep kSteps[] = {CyClassObjectStep<Cy_ExportProgress>()};
    bool m_loaded = false;
};

class ProgressScene : public ::testing::Test {
protected:
    static bool Headless() { return std::strcmp(plat::CurrentWindowBackend().Name(), "headless") == 0; }

    void SetUp() override
    {
        if (!Headless() && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display for the " << plat::CurrentWindowBackend().Name() << " window back end";
        plat::headless::Reset();
        ASSERT_EQ(global->Init(Cy_XString((folder.Path() + "/").c_str()), Cy_XString(), Cy_XString()), 0);
        global->SetPlatformWndHost(&host);
        library = plat::LoadModule("lumwidgets");
        ASSERT_NE(library, nullptr);
        ASSERT_EQ(global->RegisterModuleClasses(library), 0);
        ASSERT_NE(Cy_ExportProgress::GetClassObject(), nullptr);
        if (!global->GetClassObjectManager().Find("ExportProgress"))
            ASSERT_EQ(global->GetClassObjectManager().AddClassObject("ExportProgress",
                                                                      Cy_ExportProgress::GetClassObject()),
                      1);
        exporter = new Cy_ExportObjectAsync();
        Cy_ExportProgressPeer::UseGlobal(*exporter, global.Get());
    }

    void TearDown() override
    {
        if (exporter) {
            (void)exporter->CloseProgressWindow();
            exporter.Release();
        }
        if (mainFrame) {
            const Cy_ObjectPtrT<Cy_MainFrame> keep(mainFrame);
            global->SetMainFrame(nullptr);
            mainFrame->Destroy();
            mainFrame = nullptr;
        }
        if (library) {
            global->OnDestroy();
            Drain();
            global->SetPlatformWndHost(nullptr);
            plat::FreeModule(library);
        }
        plat::headless::Reset();
    }

    // The application's main frame, built from its layout and shown in a
    // window of its own; sheet, when given, is the application's own style
    // sheet after the built-in one.
    Cy_MainFrame* ShowMainFrame(const char* sheet = nullptr)
    {
        document = ParseXml(R"(<Application><Layout><MainFrame id="main" left="100" top="60" width="600" height="400" titletext="Orders"
            showtitlebar="false" showstatusbar="true"
            background="#f4f1ea"><ChildFrame id="work" showtitlebar="false"/></MainFrame></Layout></Application>)");
        Cy_XmlNode node(document->GetRootNode());
        // The built-in theme sheet: the theme package itself is not there.
        (void)global->BuildThemeStyle();
        EXPECT_TRUE(global->GetStyleSheets().IsParsed());
        if (sheet)
            EXPECT_EQ(global->GetStyleSheets().AddStyleSheet(sheet), 0);
        EXPECT_EQ(App().BuildApplication(&node, global.Get(), &global->GetStyleSheets()), 0);
        mainFrame = dynamic_cast<Cy_MainFrame*>(App().GetMainFrame());
        if (!mainFrame)
            return nullptr;
        EXPECT_NE(mainFrame->CreateFormWindow(WS_POPUP | WS_VISIBLE, kFrameLeft, kFrameTop, kFrameWidth,
                                              kFrameHeight, nullptr),
                  nullptr);
        global->SetMainFrame(mainFrame);
        Drain();
        return mainFrame;
    }

    Cy_ApplicationObject& App() { return *global->GetApplication(); }

    // Dispatches what is queued.
    static void Drain()
    {
        MSG msg{};
        for (int i = 0; i < 1000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
            if (msg.message == WM_QUIT)
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    static std::string Text(const Cy_Variant& value)
    {
        const Cy_XString text = value.Deref().ToString();
        return text.GetString() ? std::string(text.GetString(), size_t(text.GetLength())) : std::string();
    }

    ProgressClass progressClass;
    ApplicationHost host;
    TempFolder folder{"lumexport-progress"};
    Cy_ObjectPtrT<RecordingGlobal> global = new RecordingGlobal();
    Cy_ObjectPtrT<Cy_XmlDoc> document;
    plat::ModuleHandle library = nullptr;
    Cy_MainFrame* mainFrame = nullptr;
    Cy_ObjectPtrT<Cy_ExportObjectAsync> exporter;
};

}  // namespace export_progress_test
