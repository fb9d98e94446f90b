// The tests' running module: a script context whose global object holds
// "lumetra" built by the module's template, headless windows, the
// window layer's script hooks, and the pre-render thread running. Each
// test starts from an empty window layer and ends with every window it
// made destroyed.
#pragma once

#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "lumengine/window/Cy_Window.h"
#include "lumengine/window/Cy_WindowHandleManager.h"
#include "lumengine/window/Cy_ScriptFunctionV8.h"
#include "lumscriptapi/Entry/Cy_ZorvGlobalObjectTemplate.h"
#include "lumv8base/script/Cy_JSObject.h"
#include "lumv8base/tests/script/Cy_ScriptFixture.h"
#include "platform/sync/Event.h"
#include "platform/sync/Wait.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <string>

namespace lumrt::testapi {

// A command that only signals: queued behind others for a window, its run
// tells that they have run.
class Fence : public Cy_SGCommand {
public:
    Fence(Cy_Window* window, plat::Event& done) : Cy_SGCommand(window), m_done(done) {}
    int Execute() override
    {
        m_done.Set();
        delete this;
        return 0;
    }

private:
    plat::Event& m_done;
};

class LumetraTest : public ScriptTest {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        ScriptTest::SetUp();
        CyInstallV8ScriptHooks();
        Cy_PreRenderManager::GetManager()->Init();
        ASSERT_EQ(0, Cy_PreRenderManager::GetManager()->Start());
        global = Cy_ObjectPtrT<Cy_JSObject>(
            new Cy_JSObject(Cy_XString(u"lumetra"), Cy_ZorvGlobalObjectTemplate::_TemplatePtr.Get()));
        ASSERT_EQ(0, global->Setup(Cy_XString(u"lumetra"), context.GetGlobal()));
    }
    void TearDown() override
    {
        global->TearDown();
        global.Reset();
        Pump();
        Cy_PreRenderManager::GetManager()->Stop();
        ScriptTest::TearDown();
        plat::headless::Reset();
    }

    // Runs the window messages queued so far.
    static void Pump()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }
    // Waits until the pre-render thread has run what was queued for the
    // window of handle.
    static bool Drain(int32_t windowHandle)
    {
        Cy_Window* window = Cy_WindowHandleManager::Find(windowHandle);
        if (!window)
            return false;
        plat::Event done(false, false);
        if (Cy_SGCommand::RequestToPreRander(new Fence(window, done)) != 0)
            return false;
        return done.Wait(10000) == plat::WAIT_OBJECT_0;
    }
    std::string Js(const std::string& text)
    {
        const std::u16string units(text.begin(), text.end());
        return Run(units.c_str());
    }

    Cy_ObjectPtrT<Cy_JSObject> global;
};

}  // namespace lumrt::testapi
