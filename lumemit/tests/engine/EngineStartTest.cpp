// The design-mode engine of a run: its start over the fixture project, the
// module list, the application object, and the script error report.
#include "lumemit/engine/EngineStart.h"

#include "lumbase/error/Cy_LastError.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/style/StyleMap.h"
#include "lumemit/tests/support/EmitTestSupport.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace EngineStartTest {

using namespace lumemit;
namespace fs = std::filesystem;

class EmitEngineStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        EmitTestSupport::ResetGenerator();
        ClearStyleMap();
        fs::copy(LUMEMIT_FIXTURES "/project", folder.Path() / "project", fs::copy_options::recursive);
        ASSERT_EQ(context.application.Load(Cy_XString((folder / "project/app.jadl").c_str())), 1);
        logPath = folder / "run.log";
        SetLogTarget(0, Cy_XString(logPath.c_str()));
    }
    void TearDown() override
    {
        StopEngine(context);
        Cy_PlatformApp::ClearDesignMode();
        ClearStyleMap();
        EmitTestSupport::ResetGenerator();
    }
    std::string Log() { return fs::exists(logPath) ? EmitTestSupport::ReadWholeFile(logPath) : std::string(); }

    EmitTestSupport::TempFolder folder;
    GenerationContext context;
    std::string logPath;
};

TEST_F(EmitEngineStart, MissingFilesStopTheStart)
{
    context.application.globalVariablesPath = Cy_XString();
    EXPECT_EQ(StartEngine(context), 0);
    EXPECT_EQ(EngineGlobal(context), nullptr);
    EXPECT_EQ(CreateApplicationObject(context), 0);
}

TEST_F(EmitEngineStart, TheFixtureProjectStartsInDesignMode)
{
    ASSERT_EQ(StartEngine(context), 1);
    Cy_PlatformGlobal* global = EngineGlobal(context);
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(Cy_PlatformApp::IsDesignMode(), 1);
    EXPECT_EQ(global->GetMessageDialogFlag(), 1);
    // Every kept module speaks the class protocol; the two that do not
    // (the HTTP client and the SQLite wrapper) were freed again.
    const EngineState& engine = Engine(context);
    EXPECT_EQ(engine.modules.size(), 13u);
    for (plat::ModuleTag* module : engine.modules)
        EXPECT_NE(plat::GetProcAddress(module, "GetInnerClassGroup"), nullptr);
    EXPECT_EQ(CreateApplicationObject(context), 1);
    EXPECT_EQ(BuildStyleMap(global), 1);
    EXPECT_FALSE(g_StyleMap.empty());
    EXPECT_EQ(std::string(GetStyleNameOfProperty(Cy_XString("background")).GetString()), "background");
    EXPECT_EQ(Log(), "");
}

TEST_F(EmitEngineStart, ModulesComeFromTheModuleFolderOnly)
{
    // A module folder without the chart libraries, whose push-messaging
    // client is a module with half the class protocol; the same module
    // also lies in the current folder under a chart library's name.
    const fs::path modules = folder.Path() / "modules";
    fs::create_directory(modules);
    const std::string original = plat::ModuleFolder();
    for (const fs::directory_entry& entry : fs::directory_iterator(original)) {
        const std::string name = entry.path().filename().string();
        if (name != "liblumplot.so" && name != "liblumplotole.so" && name != "libTyrse.so")
            fs::create_symlink(entry.path(), modules / name);
    }
    fs::copy_file(LUMEMIT_HALF_MODULE, modules / "libTyrse.so");
    fs::copy_file(LUMEMIT_HALF_MODULE, folder.Path() / "liblumplot.so");
    const std::string marks = folder / "marks.txt";
    ::setenv("LUMEMIT_MODULE_MARKS", marks.c_str(), 1);
    const fs::path saved = fs::current_path();
    fs::current_path(folder.Path());
    plat::SetModuleFolder(modules.c_str());

    const int started = StartEngine(context);
    const size_t kept = Engine(context).modules.size();
    plat::SetModuleFolder(nullptr);
    fs::current_path(saved);
    ::unsetenv("LUMEMIT_MODULE_MARKS");
    EXPECT_EQ(started, 1);
    EXPECT_EQ(kept, 10u);
    EXPECT_EQ(EmitTestSupport::ReadWholeFile(marks), "libTyrse.so load\nlibTyrse.so unload\n");
}

TEST_F(EmitEngineStart, TheStyleMapOfAllClassLibrariesHasItsAmbiguousNames)
{
    // The names the component libraries type differently, one a line: a
    // change in a library's style rows shows here as a difference.
    ASSERT_EQ(StartEngine(context), 1);
    ASSERT_EQ(BuildStyleMap(EngineGlobal(context)), 1);
    std::string ambiguous;
    std::vector<std::string> seen;
    for (const StyleMapEntry& entry : g_StyleMap) {
        const std::string name = entry.propertyName.GetString();
        if (std::find(seen.begin(), seen.end(), name) != seen.end())
            continue;
        seen.push_back(name);
        if (entry.ambiguous)
            ambiguous += name + "\n";
    }
    EXPECT_EQ(ambiguous, EmitTestSupport::ReadWholeFile(LUMEMIT_FIXTURES "/style/ambiguous.txt"));
}

TEST_F(EmitEngineStart, ScriptErrorsAreReportedOnce)
{
    ASSERT_EQ(StartEngine(context), 1);
    const auto parseError = [](int32_t code) {
        Cy_Variant info;
        info.SetObject(new Cy_ParseErrorObject(Cy_XString("a.jfdl"), 12, code, Cy_XString("x")), 0);
        return info;
    };
    ReportScriptError(int32_t(0x85000024u), parseError(int32_t(0x85000024u)), context);
    const std::string first = Log();
    ReportScriptError(int32_t(0x85000025u), parseError(int32_t(0x85000025u)), context);
    const std::string second = Log().substr(first.size());
    ReportScriptError(int32_t(0x85000024u), Cy_Variant(int32_t(5)), context);
    const std::string third = Log().substr(first.size() + second.size());
    // One warning line each, as the error catalogue words it: the parse
    // codes with the offending text and the line, another code with the
    // line, an error without parse information from the generator itself.
    for (const std::string* line : {&first, &second, &third}) {
        EXPECT_EQ(line->rfind("[Warning:] ", 0), 0u) << *line;
        EXPECT_EQ(std::count(line->begin(), line->end(), '\n'), 1) << *line;
    }
    EXPECT_NE(first.find("[a.jfdl][line:12] 'x'"), std::string::npos) << first;
    EXPECT_NE(first.find("12)"), std::string::npos) << first;
    EXPECT_NE(second.find("[a.jfdl][line:12]"), std::string::npos) << second;
    EXPECT_EQ(second.find("'x'"), std::string::npos) << second;
    EXPECT_NE(third.find("[SystemMain][line:915] '0'"), std::string::npos) << third;

    const std::string before = Log();
    ReportScriptError(int32_t(0x85000116u), parseError(int32_t(0x85000116u)), context);
    EXPECT_EQ(Log(), before);
    EXPECT_EQ(uint32_t(CyLastManagedError()), 0x85000116u);
    ReportScriptError(0, Cy_Variant(), context);
    EXPECT_EQ(CyLastManagedError(), 0);
    EXPECT_EQ(Log(), before);
}

}  // namespace EngineStartTest
