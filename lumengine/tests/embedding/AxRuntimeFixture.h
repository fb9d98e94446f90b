// What the hosting tests share: the registry store in a fresh folder, the
// probe and the shared test controls registered in-process, the script
// isolate with a fresh context, and script values made from source text.
#pragma once

#include "tests/embedding/AxProbeLib.h"

#include "lumengine/embedding/Cy_PluginObjectHandleManager.h"
#include "lumengine/window/Cy_ScriptFunctionV8.h"
#include "lumv8base/tests/script/Cy_ScriptFixture.h"
#include "platform/com/tests/controls/AxTestTypeLib.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace lumrt {

class AxRuntimeTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        char templ[] = "/tmp/rtax.XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        m_root = templ;
        const char* value = std::getenv("XDG_CONFIG_HOME");
        m_saved = value ? std::optional<std::string>(value) : std::nullopt;
        setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
        ASSERT_EQ(RegisterInprocTypeLib(ax_test::AxTestTypeLibTable()), S_OK);
        ax_test::AxSiteControl::RegisterClasses();
        axprobe::RegisterProbe();
        CyInstallV8ScriptHooks();
    }
    void TearDown() override
    {
        Cy_PluginObjectHandleManager::GetManager()->Clear();
        CyScriptHooks() = {};
        axprobe::RevokeProbe();
        ax_test::AxSiteControl::RevokeClasses();
        RevokeInprocTypeLib(u"AxTestLib");
        if (m_saved)
            setenv("XDG_CONFIG_HOME", m_saved->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
        ScriptTest::TearDown();
        Cy_ScriptEngine::DrainReleased();
    }

    // The value of a script expression.
    v8::Local<v8::Value> Value(const char16_t* text)
    {
        v8::Local<v8::Value> result;
        EXPECT_EQ(Cy_ScriptUtil::CompileAndRun(Cy_XString(u"value.js"), Cy_XString(text), nullptr, result), 0);
        return result;
    }
    static std::u16string Text(const Cy_XString& text) { return std::u16string(text.GetString(), text.GetLength()); }

private:
    std::string m_root;
    std::optional<std::string> m_saved;
};

}  // namespace lumrt
