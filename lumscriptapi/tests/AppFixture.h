// The tests' application for the device natives: a platform global with
// its platform window, found by the natives through a script context of
// its own that carries "lumetra", the device-API thread running, and a
// folder of the test's own in the documents folder. A test that moves
// files to a server starts the loader's worker pools too.
#pragma once

#include "LumetraFixture.h"

#include "lumengine/device/Cy_DeviceAPIManager.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumengine/window/Cy_Window.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace lumrt::testapi {

class AppTest : public LumetraTest {
protected:
    void SetUp() override
    {
        LumetraTest::SetUp();
        global_ = new Cy_PlatformGlobal;
        global_->AddRef();
        ASSERT_EQ(0, global_->CreatePlatformWindow());
        // The application the natives find: its own script context (the
        // one its loads call back in), whose global object carries
        // "lumetra" too.
        v8::Local<v8::ObjectTemplate> shape = v8::ObjectTemplate::New(isolate);
        shape->SetInternalFieldCount(1);
        ASSERT_EQ(0, AppContext().CreateContext(nullptr, shape));
        ASSERT_EQ(0, AppContext().EnterContext());
        v8::Local<v8::Value> proto = AppContext().GetGlobal()->GetPrototype();
        ASSERT_TRUE(proto->IsObject());
        proto.As<v8::Object>()->SetInternalField(0, v8::External::New(isolate, global_));
        ASSERT_EQ(0, global->Setup(Cy_XString(u"lumetra"), AppContext().GetGlobal()));
        Cy_XString documents;
        Cy_SystemUtil::GetMyDocumentPath(documents);
        folder = documents.ToUtf8String() + "/lumapp-" + std::to_string(getpid());
        Cy_DeviceAPIManager::GetManager().Init();
        Cy_DeviceAPIManager::GetManager().Start();
    }
    void TearDown() override
    {
        if (loadsStarted) {
            global_->StopManagers();
            global_->ClearPendingLoads();
        }
        Cy_DeviceAPIManager::GetManager().Stop();
        Js("db = st = null;");
        Cy_ScriptUtil::CallGarbageCollector();
        Pump();
        AppContext().DestroyContext();
        (void)std::system(("rm -rf '" + folder + "'").c_str());
        global_->Release();
        LumetraTest::TearDown();
    }
    void StartLoads()
    {
        ASSERT_EQ(0, global_->StartManagers());
        loadsStarted = true;
    }
    bool PumpUntil(const std::string& condition)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            Pump();
            if (Js(condition) == "true")
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    Cy_PlatformGlobal* global_ = nullptr;
    Cy_ScriptContext& AppContext() { return global_->GetScriptContext(); }
    std::string folder;
    bool loadsStarted = false;
};

}  // namespace lumrt::testapi
