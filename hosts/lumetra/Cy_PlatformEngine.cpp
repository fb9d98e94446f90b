// The program's calls on the engine itself: a counted platform global, the
// pre-render manager, the script engine's handles from other threads.
#include "Cy_EngineCalls.h"

#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/platform/Cy_Bootstrap.h"
#include "lumengine/platform/Cy_ParsedCmd.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumv8base/script/Cy_ScriptEngine.h"

#include <new>

namespace lumrt {

namespace {

class Cy_PlatformEngine : public Cy_EngineCalls {
public:
    ~Cy_PlatformEngine() override { ReleasePlatformGlobal(); }

    bool NewPlatformGlobal() override
    {
        // The engine's objects answer null when memory runs out.
        m_global = new Cy_PlatformGlobal;
        return m_global.Get() != nullptr;
    }
    int Init(Cy_ParsedCmd* cmd) override { return m_global->Init(cmd); }
    void SetApplicationUrl(const Cy_XString& url) override { m_global->m_appDefUrl = url; }
    void StartPreRender() override
    {
        Cy_PreRenderManager* manager = Cy_PreRenderManager::GetManager();
        manager->Init();
        manager->Start();
        m_preRender = true;
    }
    void SetDuplicateExcutionMsg(unsigned int message) override { m_global->SetDuplicateExcutionMsg(message); }
    int CreatePlatformWindow() override { return m_global->CreatePlatformWindow(); }
    int CreateSplashWindow() override { return m_global->CreateSplashWindow(); }
    void SetLoadMessage(const Cy_XString& text) override { m_global->SetLoadMessage(text); }
    int StartManagers() override { return m_global->StartManagers(); }
    bool HasBootstrap() override { return m_global->GetBootstrap() != nullptr; }
    int Download(const Cy_XString& url) override { return m_global->GetBootstrap()->Download(url); }
    Cy_XString GetJADL() override { return m_global->GetBootstrap()->GetJADL(); }
    int PrepareExecutionEnvironment(const Cy_XString& folder) override
    {
        return m_global->PrepareExecutionEnvironment(folder);
    }
    int LoadGlobalValueFile() override { return m_global->LoadGlobalValueFile(); }
    int LoadApplication(const Cy_XString& key, const Cy_XString& url, const Cy_XString& extra, int flag) override
    {
        return m_global->LoadApplication(key, url, extra, flag);
    }
    void OnIdle() override
    {
        if (m_global)
            m_global->OnIdle();
    }
    int ExistWebBrowserControl() override { return m_global ? m_global->ExistWebBrowserControl() : 0; }
    void DrainReleased() override { (void)Cy_ScriptEngine::DrainReleased(); }
    void ReleasePlatformGlobal() override
    {
        if (Cy_PlatformGlobal* global = m_global.Get()) {
            global->Destroy();
            m_global.Reset();
        }
        if (m_preRender) {
            Cy_PreRenderManager::GetManager()->Stop();
            m_preRender = false;
        }
        (void)Cy_ScriptEngine::Shutdown();
    }

private:
    Cy_ObjectPtrT<Cy_PlatformGlobal> m_global;
    bool m_preRender = false;
};

}  // namespace

std::unique_ptr<Cy_EngineCalls> MakePlatformEngine()
{
    return std::make_unique<Cy_PlatformEngine>();
}

}  // namespace lumrt
