// The tests' script set-up: the isolate on the test thread and a fresh
// context, entered, for each test.
#pragma once

#include "lumv8base/script/Cy_ScriptContext.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "lumv8base/script/Cy_ScriptUtil.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace lumrt {

// The isolate lives from the first script test to the program's end, where
// it goes (with what wrappers still hold) before the leak check runs.
class ScriptEnvironment : public ::testing::Environment {
public:
    void TearDown() override { Cy_ScriptEngine::Shutdown(); }
};
inline ::testing::Environment* const g_scriptEnvironment =
    ::testing::AddGlobalTestEnvironment(new ScriptEnvironment);

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, Cy_ScriptEngine::Initialize());
        isolate = Cy_ScriptEngine::GetIsolate();
        handles.emplace(isolate);
        ASSERT_EQ(0, context.CreateContext(nullptr, v8::Local<v8::ObjectTemplate>()));
        ASSERT_EQ(0, context.EnterContext());
    }
    void TearDown() override
    {
        context.DestroyContext();
        handles.reset();
        // What the tests wrapped and dropped goes now, so that a leak shows
        // as a count, not a later test's surprise.
        Cy_ScriptUtil::CallGarbageCollector();
    }

    // Runs text and gives its value as UTF-8 ("<error>" on failure).
    std::string Run(const char16_t* text)
    {
        v8::Local<v8::Value> result;
        v8::TryCatch tryCatch(isolate);
        if (Cy_ScriptUtil::CompileAndRun(Cy_XString(u"test.js"), Cy_XString(text), nullptr, result) != 0)
            return "<error>";
        Cy_XString out;
        Cy_ScriptUtil::V8ValueToXString(result, out);
        return out.ToUtf8String();
    }

    v8::Isolate* isolate = nullptr;
    std::optional<v8::HandleScope> handles;
    Cy_ScriptContext context;
};

}  // namespace lumrt
