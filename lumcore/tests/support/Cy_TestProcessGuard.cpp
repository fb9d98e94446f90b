// Linked into each of lumcore's test programs: many tests share one
// process, so a listener puts back, after every test, the process-wide
// state a test may change, and fails the test that left behind what it
// should have cleaned up itself. It installs itself while the program
// loads, before the framework's main runs.
//
// After each test, in this order:
// 1. What a test must undo itself is checked, and a test that left it
//    fails: a platform global still listed in the application object, a
//    top-level window still alive, the application's managers still
//    started, the visual objects' design switch still on, an object tracker
//    still installed on the main thread.
// 2. Then everything is put back, whether the test passed or not, so the
//    next test starts as in a fresh process: the application object's
//    globals are destroyed and its managers stopped, its one-way design
//    mode is cleared, the module folder (which every platform global given
//    one sets for the whole process) is what it was at the start, the class
//    objects of the engine libraries take back the names they had before
//    any registry renamed them, the touch-scroll record is idle again, and
//    the headless window layer and its services are reset.
// The window layer is reset only on the headless back end; a display run
// (the GTK scenes) keeps the windows its scenes made.
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumcore/PlatformLib/Window/Cy_TouchScrollManager.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// The class objects of every engine library's inner-class table with the
// name each had before the first test: a registry renames them to their
// row names, and with the name changes the type code of their instances.
class ClassNames {
public:
    void Record()
    {
        for (const char* library : {"lumbase.dll", "lumdata.dll", "lumnet.dll"})
            RecordTable(library);
        RecordExports(CyPlatformInnerClasses());
    }

    void Restore() const
    {
        for (const auto& [classObject, name] : m_names)
            if (classObject->GetClassName() != name)
                classObject->SetClassName(name);
    }

private:
    void RecordTable(const char* library)
    {
        // The engine's own libraries sit beside each other, outside any
        // module folder a test may have set.
        const std::string folder = plat::ModuleFolder();
        plat::SetModuleFolder(nullptr);
        plat::ModuleHandle module = plat::LoadModule(library);
        plat::SetModuleFolder(folder.c_str());
        if (!module)
            return;
        Cy_InnerClassExports exports{};
        if (CyGetInnerClassExports(module, exports) == 0)
            RecordExports(exports);
        plat::FreeModule(module);
    }

    void RecordExports(const Cy_InnerClassExports& exports)
    {
        for (int32_t index = 0; index < exports.getCount(); ++index)
            if (Cy_ClassObjectBase* classObject = exports.create(index))
                m_names.emplace_back(Cy_ClassObjectBasePtr(classObject), classObject->GetClassName());
    }

    std::vector<std::pair<Cy_ClassObjectBasePtr, const char*>> m_names;
};

bool Headless()
{
    return std::strcmp(plat::CurrentWindowBackend().Name(), "headless") == 0;
}

class ProcessStateGuard : public ::testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const ::testing::UnitTest&) override
    {
        m_moduleFolder = plat::ModuleFolder();
        m_classNames.Record();
    }

    // Runs before the result is printed, so what it adds counts against
    // the test that just ended.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        CheckLeftovers();
        Restore();
    }

private:
    static void CheckLeftovers()
    {
        Cy_PlatformApp* app = CyGetApp();
        EXPECT_EQ(app->GetPlatformGlobalCount(), 0) << "the test left platform globals listed in the application";
        EXPECT_EQ(app->IsManagersStarted(), 0) << "the test left the application's managers started";
        if (Headless()) {
            EXPECT_EQ(::FindWindowW(nullptr, nullptr), nullptr) << "the test left a top-level window alive";
        }
        EXPECT_EQ(IsDesign(), 0) << "the test left the visual objects in design mode";
        Cy_ScriptObjectTracker* tracker = Cy_ScriptObjectTracker::SetCurrent(nullptr);
        EXPECT_EQ(tracker, nullptr) << "the test left its object tracker installed";
    }

    void Restore() const
    {
        Cy_PlatformApp* app = CyGetApp();
        if (app->GetPlatformGlobalCount() > 0)
            app->Destroy();
        if (app->IsManagersStarted())
            app->CloseManagers(-1);
        plat::SetModuleFolder(m_moduleFolder.empty() ? nullptr : m_moduleFolder.c_str());
        Cy_PlatformApp::ClearDesignMode();
        CySetDesignMode(0);
        m_classNames.Restore();
        // A drag whose release never came would name a canvas of the test.
        Cy_TouchScrollManager::Track().Reset();
        if (Headless()) {
            plat::headless::ResetServices();
            plat::headless::Reset();
        }
    }

    std::string m_moduleFolder;
    ClassNames m_classNames;
};

// The framework keeps and deletes its listeners.
[[maybe_unused]] const bool g_guardInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateGuard);
    return true;
}();

}  // namespace
