// Script files through the platform global: a script URL compiles once and
// every synchronous load shares the context, design mode never shares, a
// script that does not compile is reported with its code and line and left
// uncompiled, a missing script is reported as an invalid response item, a
// script text registered from memory serves later loads of its URL, every
// load gives its hold on the shared item back, and a running script's
// includeScript runs the loaded module once on the platform global and
// returns it, while an include directive's only hands it over.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumbase/error/Cy_LastError.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "tests/doubles/Cy_TestSettingsGlobal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Reported {
    uint32_t code;
    int fire;
    std::vector<std::string> args;
};

class ScriptGlobal : public Cy_TestSettingsGlobal {
public:
    void OnSystemError(int fire, int32_t code, const Cy_Object*, const char*, int,
                       std::span<const Cy_FmtArg> args) override
    {
        Reported report{uint32_t(code), fire, {}};
        for (const Cy_FmtArg& arg : args)
            report.args.push_back(arg.kind == Cy_FmtArg::Str ? arg.s : std::to_string(arg.i));
        reports.push_back(report);
    }

    std::vector<Reported> reports;
};

class GlobalScripts : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("globalscripts-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        m_base = Cy_XString(("file://" + (m_dir / "app.jadl").string()).c_str());
        // The scripts are the application's own: they lie in its folder.
        m_global->SetADLUrl(m_base);
    }
    void TearDown() override
    {
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        m_global->OnDestroy();
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    void Write(const std::string& name, const std::string& text)
    {
        std::ofstream(m_dir / name, std::ios::binary) << text;
    }
    std::string FileUrl(const std::string& name) const { return "file://" + (m_dir / name).string(); }

    int32_t Load(const char* url, Cy_ScriptModuleContextPtr& context)
    {
        return m_global->LoadScriptModule(m_base, Cy_XString(url), nullptr, context, 0);
    }

    fs::path m_dir;
    Cy_XString m_base;
    Cy_ObjectPtrT<ScriptGlobal> m_global = new ScriptGlobal();
};

TEST_F(GlobalScripts, TwoSynchronousLoadsOfOneUrlCompileOnceAndShareTheContext)
{
    Write("lib.js", "function twice(n) { return n * 2; }\n");
    Cy_ScriptModuleContextPtr first;
    ASSERT_EQ(Load("lib.js", first), 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(std::string(first->GetContextName().GetString()), (m_dir / "lib.js").string());

    // The file changes and no longer compiles: the second load is served
    // from the listed context, without reading or compiling again.
    Write("lib.js", "function (\n");
    Cy_ScriptModuleContextPtr second;
    ASSERT_EQ(Load("lib.js", second), 0);
    EXPECT_EQ(second.Get(), first.Get());
    EXPECT_TRUE(m_global->reports.empty());

    // Each load gave its hold back: the item is parked, held by nobody,
    // with the compiled context for the next load.
    Cy_ScriptResourceManager& scripts = m_global->GetScriptResourceManager();
    const Cy_XString url(FileUrl("lib.js").c_str());
    EXPECT_EQ(scripts.GetItem(url), nullptr);
    Cy_ScriptResourceItem* item = static_cast<Cy_ScriptResourceItem*>(scripts.GetReleasedItem(url));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetRequesterCount(), 0);
    EXPECT_EQ(item->GetCompiledContext(), first.Get());
    EXPECT_TRUE(item->GetScriptText().IsEmpty());

    // Unloading gives back a hold taken apart from a load.
    Cy_ScriptResourceResponsePtr holder(new Cy_ScriptResourceResponse());
    ASSERT_EQ(scripts.Request(url, holder.Get()), 0);
    EXPECT_EQ(scripts.GetItem(url), item);
    EXPECT_EQ(item->GetRequesterCount(), 1);
    EXPECT_EQ(m_global->UnloadScriptModule(Cy_XString("lib.js"), m_base), 0);
    EXPECT_EQ(scripts.GetItem(url), nullptr);
    EXPECT_EQ(scripts.GetReleasedItem(url), item);
}

TEST_F(GlobalScripts, DesignModeLoadsAtDynamicAndNeverShares)
{
    m_global->SetDesignMode(1);
    Write("lib.js", "var x = 1;\n");
    Cy_ScriptModuleContextPtr first;
    Cy_ScriptModuleContextPtr second;
    ASSERT_EQ(Load("lib.js", first), 0);
    ASSERT_EQ(Load("lib.js", second), 0);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(m_global->GetScriptResourceManager().GetItem(Cy_XString(FileUrl("lib.js").c_str())), nullptr);
}

TEST_F(GlobalScripts, AScriptThatDoesNotCompileIsReportedAndCompiledAgainAtTheNextLoad)
{
    const struct {
        const char* text;
        uint32_t code;
        std::vector<std::string> args;
    } rows[] = {
        {"var a = 1;\nvar b = ;\n", 0x85000006u, {"2"}},
        {"const c = 1;\n\nconst c = 2;\n", 0x85000124u, {"c", "3"}},
    };
    int file = 0;
    for (const auto& row : rows) {
        const std::string name = "bad" + std::to_string(file++) + ".js";
        Write(name, row.text);
        for (int attempt = 0; attempt < 2; ++attempt) {
            m_global->reports.clear();
            Cy_ScriptModuleContextPtr context;
            EXPECT_EQ(uint32_t(Load(name.c_str(), context)), row.code) << row.text;
            EXPECT_FALSE(context);
            ASSERT_EQ(m_global->reports.size(), 1u) << row.text;
            EXPECT_EQ(m_global->reports[0].code, row.code);
            EXPECT_EQ(m_global->reports[0].fire, 0);
            EXPECT_EQ(m_global->reports[0].args, row.args) << row.text;
        }
        // Given back, the item is parked with its text for the next load.
        auto* item = static_cast<Cy_ScriptResourceItem*>(
            m_global->GetScriptResourceManager().GetReleasedItem(Cy_XString(FileUrl(name).c_str())));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetRequesterCount(), 0);
        EXPECT_EQ(item->GetCompiledContext(), nullptr);
        EXPECT_FALSE(item->GetScriptText().IsEmpty());
    }

    // An application whose error level asks for every error fires onerror.
    m_global->hasApplication = true;
    m_global->settings["errorlevel"] = "0";
    m_global->reports.clear();
    Cy_ScriptModuleContextPtr context;
    Load("bad0.js", context);
    ASSERT_EQ(m_global->reports.size(), 1u);
    EXPECT_EQ(m_global->reports[0].fire, 1);
}

TEST_F(GlobalScripts, AScriptThatCannotBeLoadedIsAnInvalidResponseItem)
{
    Cy_ScriptModuleContextPtr context;
    EXPECT_EQ(Load("missing.js", context), -1);
    EXPECT_FALSE(context);
    const auto invalid = std::find_if(m_global->reports.begin(), m_global->reports.end(),
                                      [](const Reported& r) { return r.code == 0x80010008u; });
    ASSERT_NE(invalid, m_global->reports.end());
    EXPECT_EQ(invalid->args, (std::vector<std::string>{"missing.js", "-1", FileUrl("missing.js")}));
}

TEST_F(GlobalScripts, AScriptTextFromMemoryServesLaterLoadsOfItsUrl)
{
    // Nothing exists at the URL: only the registered text can serve it.
    const std::string url = FileUrl("nowhere/registered.js");
    const std::string text = "\xEF\xBB\xBFvar registered = 1;\n";
    const Cy_Buffer bytes(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    Cy_ScriptModuleContextPtr registered;
    ASSERT_EQ(m_global->LoadScriptModule(bytes, Cy_XString(url.c_str()), registered), 0);
    ASSERT_TRUE(registered);

    Cy_ScriptModuleContextPtr again;
    ASSERT_EQ(m_global->LoadScriptModule(bytes, Cy_XString(url.c_str()), again), 0);
    EXPECT_EQ(again.Get(), registered.Get());

    Cy_ScriptModuleContextPtr loaded;
    ASSERT_EQ(m_global->LoadScriptModule(Cy_XString(), Cy_XString(url.c_str()), nullptr, loaded, 0), 0);
    EXPECT_EQ(loaded.Get(), registered.Get());
    EXPECT_TRUE(m_global->reports.empty());
    // Only the registration holds it: the loads gave theirs back.
    Cy_ResourceItem2* listed = m_global->GetScriptResourceManager().GetItem(Cy_XString(url.c_str()));
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->GetRequesterCount(), 1);

    // A text that does not compile is not registered.
    const std::string bad = "var = ;";
    Cy_ScriptModuleContextPtr none;
    EXPECT_EQ(m_global->LoadScriptModule(Cy_Buffer(reinterpret_cast<const unsigned char*>(bad.data()),
                                                   int(bad.size())),
                                         Cy_XString(FileUrl("nowhere/bad.js").c_str()), none),
              -1);
    EXPECT_FALSE(none);
    EXPECT_EQ(m_global->GetScriptResourceManager().GetItem(Cy_XString(FileUrl("nowhere/bad.js").c_str())), nullptr);
}

TEST_F(GlobalScripts, IncludeScriptFromARunningScriptRunsAndReturnsTheModule)
{
    Write("lib.js", "var offset = 100;\nfunction twice(n) { return n * 2; }\n");
    const std::string base = m_base.GetString();
    // The host's tracker, which the functions the script makes belong to.
    Cy_ScriptObjectTracker tracker;
    Cy_ScriptObjectTracker* const previous = Cy_ScriptObjectTracker::SetCurrent(&tracker);
    struct Restore {
        Cy_ScriptObjectTracker& tracker;
        Cy_ScriptObjectTracker* previous;
        ~Restore()
        {
            tracker.DestroyAll();
            Cy_ScriptObjectTracker::SetCurrent(previous);
        }
    } restore{tracker, previous};
    auto run = [&](const std::string& script, Cy_Variant& result) {
        Cy_ObjectPtrT<Cy_ScriptModule> running(new Cy_ScriptModule());
        running->SetScriptInfo(Cy_XString(base.c_str()), script.c_str(), int(script.size()), 0, 0);
        int32_t code = running->ParseScript(m_global.Get());
        if (code == 0)
            code = running->ExecuteScript(m_global.Get(), m_global.Get(), nullptr, nullptr, 0, result,
                                          CYEXPR_EXEC_NORMAL);
        return code;
    };

    // Called by a running script: the file runs there and then, so what it
    // declares serves the rest of the calling script.
    const std::string call = "includeScript(\"lib.js\", \"" + base + "\")";
    Cy_Variant result;
    ASSERT_EQ(run(call, result), 0);
    Cy_ScriptModuleContextPtr context;
    ASSERT_EQ(Load("lib.js", context), 0);
    EXPECT_EQ(result.ToObject(), context->GetModule());
    ASSERT_EQ(run(call + "; twice(21) + offset", result), 0);
    EXPECT_EQ(result.ToInt32(), 142);

    // Asked by an include directive while its module compiles: only handed
    // over, to run with the including module; a call runs it.
    Write("marker.js", "var marker = 7;\n");
    Cy_ObjectPtrT<Cy_ScriptModule> including(new Cy_ScriptModule());
    const std::string text = "include \"marker.js\";\n1";
    including->SetScriptInfo(Cy_XString(base.c_str()), text.c_str(), int(text.size()), 0, 0);
    ASSERT_EQ(including->ParseScript(m_global.Get()), 0);
    Cy_Variant marker;
    EXPECT_NE(m_global->GetScriptScope()->GetVariable(Cy_XString("marker"), marker, 0), 0);
    ASSERT_EQ(run("includeScript(\"marker.js\", \"" + base + "\")", result), 0);
    ASSERT_EQ(m_global->GetScriptScope()->GetVariable(Cy_XString("marker"), marker, 0), 0);
    EXPECT_EQ(marker.ToInt32(), 7);

    // Without a URL the method refuses its arguments.
    Cy_Variant none;
    EXPECT_EQ(uint32_t(m_global->method_includeScript(nullptr, 0, none)), 0x8500012Bu);
}

}  // namespace
