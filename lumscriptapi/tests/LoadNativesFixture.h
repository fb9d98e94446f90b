// The load natives' tests' running application: a platform global started
// from the communication tests' loopback server, its managers running,
// its script context carrying "lumetra" and a recording callback.
#pragma once

#include "lumengine/platform/Cy_Bootstrap.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumv8base/io/Cy_Buffer.h"
#include "lumengine/tests/comm/CommPeer.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "lumv8base/script/Cy_ScriptUtil.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace lumrt::testapi {

// The bootstrap's loads: the start-up of these tests fetches nothing but
// the application definition, which every load here answers at once.
class NoLoads : public Cy_BootstrapLoads {
public:
    explicit NoLoads(Cy_PlatformGlobal& owner) : m_owner(owner) {}
    int LoadBuffer(const Cy_XString&, Cy_Buffer& out) override
    {
        out.Set("<jadl/>", 7);
        return 0;
    }
    int StartTextLoad(const Cy_XString& url, const Cy_XString&) override
    {
        m_owner.GetBootstrap()->FileFinished(url, Cy_Buffer("<jadl/>", 7), 1);
        return 0;
    }

private:
    Cy_PlatformGlobal& m_owner;
};

class LoadNativesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        std::string why;
        if (!m_peer.Start(why))
            GTEST_SKIP() << why;
        ASSERT_EQ(0, Cy_ScriptEngine::Initialize());
        isolate = Cy_ScriptEngine::GetIsolate();
        handles.emplace(isolate);
        OpenApplication();
    }
    void TearDown() override
    {
        CloseApplication();
        handles.reset();
        Cy_ScriptUtil::CallGarbageCollector();
        plat::headless::Reset();
    }

    // A running application started from the peer's /app/start.json the
    // way the runtime starts one: its managers started (with a cache
    // database when cacheRoot is given, ending in "/"), a bootstrap of no
    // scripts whose environment is prepared, so the module loaded by name
    // puts "lumetra" on the global, and a callback "cb" recording its
    // calls in "calls".
    void OpenApplication(const std::string& cacheRoot = std::string())
    {
        pg = new Cy_PlatformGlobal;
        pg->AddRef();
        pg->m_bootstrapUrl.SetUtf8(m_peer.Url("/app/start.json").c_str());
        pg->m_appDefUrl = pg->m_bootstrapUrl;
        if (!cacheRoot.empty()) {
            pg->m_key.Set(u"demo");
            pg->m_cachePath.SetUtf8(cacheRoot.c_str());
        }
        ASSERT_EQ(0, pg->CreatePlatformWindow());
        ASSERT_EQ(0, pg->StartManagers());
        m_loads.emplace(*pg);
        pg->SetBootstrapLoads(&*m_loads);
        Cy_XString bootstrap;
        (void)bootstrap.SetUtf8((R"({"runtime":{"framework":[],"component":[],"form":[],"jadl":{"launch":")" +
                                 m_peer.Url("/app/app.jadl") + R"("}}})")
                                    .c_str());
        ASSERT_EQ(0, pg->GetBootstrap()->Parse(bootstrap, pg->m_bootstrapUrl));
        pg->m_appDefUrl = pg->GetBootstrap()->GetJADL();
        ASSERT_EQ(0, pg->PrepareExecutionEnvironment(Cy_XString()));
        ASSERT_EQ(nullptr, pg->GetBootstrap());
        ASSERT_EQ("ok", Js("var calls = []; function cb() { calls.push(Array.prototype.map.call(arguments,"
                           " function (a) { return String(a); }).join('|')); } 'ok'"));
    }
    void CloseApplication()
    {
        if (!pg)
            return;
        pg->StopManagers();
        pg->ClearPendingLoads();
        (void)pg->DestroyExecutionEnvironment();
        pg->SetBootstrapLoads(nullptr);
        m_loads.reset();
        pg->Release();
        pg = nullptr;
    }

    // The script's value as text, or the message of what it threw.
    std::string Js(const std::string& text)
    {
        Cy_XString source;
        (void)source.SetUtf8(text.c_str());
        v8::TryCatch caught(isolate);
        v8::Local<v8::Value> result;
        if (Cy_ScriptUtil::CompileAndRun(Cy_XString(u"t.js"), source, nullptr, result) != 0 || result.IsEmpty()) {
            if (!caught.HasCaught())
                return "<error>";
            return "threw " + std::string(*v8::String::Utf8Value(isolate, caught.Exception()));
        }
        Cy_XString out;
        Cy_ScriptUtil::V8ValueToXString(result, out);
        return out.ToUtf8String();
    }
    std::string Url(const std::string& target) { return m_peer.Url(target); }
    // Runs the platform window's messages until the script saw count
    // callbacks.
    bool WaitCalls(int count)
    {
        for (int i = 0; i < 2000; ++i) {
            MSG msg{};
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&msg);
            if (std::stoi(Js("calls.length")) >= count)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    lumrt_test::CommPeer m_peer;
    v8::Isolate* isolate = nullptr;
    std::optional<v8::HandleScope> handles;
    Cy_PlatformGlobal* pg = nullptr;
    std::optional<NoLoads> m_loads;
};

}  // namespace lumrt::testapi
