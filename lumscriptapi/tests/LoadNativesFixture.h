// The load natives' tests' running application: a platform global started
// from the communication tests' loopback server, its managers running,
// its script context carrying "lumetra" and a recording callback.
#pragma once

#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/tests/comm/CommPeer.h"
#include "lumscriptapi/Entry/Cy_ZorvGlobalObjectTemplate.h"
#include "lumv8base/script/Cy_JSObject.h"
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

    // A running application started from the peer's /app/start.json: its
    // managers started (with a cache database when cacheRoot is given,
    // ending in "/"), a context whose global's prototype names it, and
    // "lumetra" with a callback "cb" recording its calls in "calls".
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
        pg->m_appDefUrl.SetUtf8(m_peer.Url("/app/app.jadl").c_str());
        v8::Local<v8::ObjectTemplate> shape = v8::ObjectTemplate::New(isolate);
        shape->SetInternalFieldCount(1);
        ASSERT_EQ(0, pg->GetScriptContext().CreateContext(nullptr, shape));
        ASSERT_EQ(0, pg->GetScriptContext().EnterContext());
        v8::Local<v8::Object> proto = pg->GetScriptContext().GetGlobal()->GetPrototype().As<v8::Object>();
        proto->SetInternalField(0, v8::External::New(isolate, pg));
        lumetra = Cy_ObjectPtrT<Cy_JSObject>(
            new Cy_JSObject(Cy_XString(u"lumetra"), Cy_ZorvGlobalObjectTemplate::_TemplatePtr.Get()));
        ASSERT_EQ(0, lumetra->Setup(Cy_XString(u"lumetra"), pg->GetScriptContext().GetGlobal()));
        ASSERT_EQ("ok", Js("var calls = []; function cb() { calls.push(Array.prototype.map.call(arguments,"
                           " function (a) { return String(a); }).join('|')); } 'ok'"));
    }
    void CloseApplication()
    {
        if (!pg)
            return;
        pg->StopManagers();
        pg->ClearPendingLoads();
        lumetra->TearDown();
        lumetra.Reset();
        pg->GetScriptContext().ExitContext();
        pg->GetScriptContext().DestroyContext();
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
    Cy_ObjectPtrT<Cy_JSObject> lumetra;
};

}  // namespace lumrt::testapi
