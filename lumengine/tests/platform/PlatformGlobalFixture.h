// The platform global tests' set-up: headless windows, the test module's
// folder as module folder, a trace log of what the start-up traced, and
// loads served from a table of URL texts on worker threads (each finishes
// after a short delay, in whatever order the threads run), with the log of
// the requests in the order they were made.
#pragma once

#include "lumengine/platform/Cy_Bootstrap.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/window/Cy_SplashWindow.h"
#include "lumv8base/tests/script/Cy_ScriptFixture.h"
#include "platform/module/Module.h"
#include "tests/graphics/font/FontFixture.h"
#include "tests/window/RuntimeWindowTestSupport.h"

#include "../modules/LumRtTestModule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace lumrt::testpg {

struct TraceLine {
    std::string text;
    int level;
};

inline std::mutex g_traceLock;
inline std::vector<TraceLine> g_traces;

inline void Observe(const Cy_XString& text, int level)
{
    std::lock_guard<std::mutex> hold(g_traceLock);
    g_traces.push_back({text.ToUtf8String(), level});
}

class TableLoads : public Cy_BootstrapLoads {
public:
    explicit TableLoads(Cy_PlatformGlobal& owner) : m_owner(owner) {}
    ~TableLoads() override { Join(); }

    int LoadBuffer(const Cy_XString& url, Cy_Buffer& out) override
    {
        Note(url);
        const auto found = texts.find(url.ToUtf8String());
        if (found == texts.end() || !found->second)
            return -1;
        out.Set(found->second->data(), static_cast<int32_t>(found->second->size()));
        return 0;
    }
    int StartTextLoad(const Cy_XString& url, const Cy_XString&) override
    {
        Note(url);
        const auto found = texts.find(url.ToUtf8String());
        std::optional<std::string> text = found == texts.end() ? std::nullopt : found->second;
        std::lock_guard<std::mutex> hold(m_lock);
        m_threads.emplace_back([this, url, text] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Cy_Bootstrap* bootstrap = m_owner.GetBootstrap();
            if (text)
                bootstrap->FileFinished(url, Cy_Buffer(text->data(), static_cast<int32_t>(text->size())), 1);
            else
                bootstrap->FileFinished(url, Cy_Buffer(), 0);
            std::lock_guard<std::mutex> done(m_lock);
            ++completed;
        });
        return 0;
    }
    void Join()
    {
        std::vector<std::thread> threads;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            threads.swap(m_threads);
        }
        for (auto& t : threads)
            t.join();
    }
    std::vector<std::string> Requests()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return requests;
    }

    // URL to text; nullopt answers as a failed load.
    std::map<std::string, std::optional<std::string>> texts;
    int completed = 0;

private:
    void Note(const Cy_XString& url)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        requests.push_back(url.ToUtf8String());
    }

    Cy_PlatformGlobal& m_owner;
    std::mutex m_lock;
    std::vector<std::thread> m_threads;
    std::vector<std::string> requests;
};

class PlatformGlobalTest : public testwin::HeadlessWindows {
protected:
    void SetUp() override
    {
        testwin::HeadlessWindows::SetUp();
        // The splash measures its stage texts.
        lumrt_test::UseTestFonts();
        plat::SetModuleFolder(LUMENGINE_TEST_MODULES);
        {
            std::lock_guard<std::mutex> hold(g_traceLock);
            g_traces.clear();
        }
        Cy_PlatformGlobal::SetTraceObserver(Observe);
        module = plat::LoadModule("lumscriptapi.dll");
        ASSERT_NE(nullptr, module);
        Fn<LumRtTestSetOptionsFn>("LumRtTestSetOptions")(nullptr);
        Fn<LumRtTestClearLogFn>("LumRtTestClearLog")();
        static const LumRtTestHost host{[]() -> void* { return Cy_PlatformGlobal::GetPlatformGlobalFromCurrentContext(); },
                                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr};
        Fn<LumRtTestSetHostFn>("LumRtTestSetHost")(&host);
    }
    void TearDown() override
    {
        Cy_PlatformGlobal::SetTraceObserver(nullptr);
        if (module) {
            Fn<LumRtTestSetHostFn>("LumRtTestSetHost")(nullptr);
            plat::FreeModule(module);
        }
        plat::SetModuleFolder(nullptr);
        testwin::HeadlessWindows::TearDown();
    }

    template <typename F>
    F Fn(const char* name)
    {
        return reinterpret_cast<F>(plat::GetProcAddress(module, name));
    }
    std::string ModuleLog()
    {
        return Cy_XString(Fn<LumRtTestLogFn>("LumRtTestLog")()).ToUtf8String();
    }
    static std::vector<TraceLine> Traces()
    {
        std::lock_guard<std::mutex> hold(g_traceLock);
        return g_traces;
    }
    static std::vector<std::string> Stages(Cy_PlatformGlobal& pg)
    {
        std::vector<std::string> out;
        if (Cy_SplashWindow* splash = pg.GetSplashWindow())
            for (const Cy_XString& text : splash->GetStages())
                out.push_back(text.ToUtf8String());
        return out;
    }
    // Runs the window messages queued so far (the posted 0x705 among them).
    static void Pump()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }

    plat::ModuleHandle module = nullptr;
};

inline constexpr const char* kFailureText = "Load Application Initialization Failure. Click And Close";

}  // namespace lumrt::testpg
