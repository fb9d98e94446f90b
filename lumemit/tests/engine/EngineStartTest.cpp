// The design-mode engine of a run: its start over the fixture project, the
// module list, the application object, and the script error report.
#include "lumemit/engine/EngineStart.h"

#include "lumbase/error/Cy_LastError.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumemit/engine/ClassQueries.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/style/StyleMap.h"
#include "lumemit/tests/support/EmitTestSupport.h"
#include "platform/debug/DebugOutput.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace EngineStartTest {

using namespace lumemit;
namespace fs = std::filesystem;

// A module file's place in the load order.
size_t LoadRank(const std::string& file)
{
    for (size_t i = 0; i < kComponentModules.size(); ++i)
        if (plat::ModuleFileName(kComponentModules[i]) == file)
            return i;
    return kComponentModules.size();
}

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
    // Adds a component to the type definition for each module attribute.
    void NameModules(const std::vector<std::string>& modules, const fs::path& project = {})
    {
        const std::string path = (project.empty() ? fs::path(folder / "project") : project) / "typedefinition.xml";
        std::string text = EmitTestSupport::ReadWholeFile(path);
        std::string rows;
        for (size_t i = 0; i < modules.size(); ++i)
            rows += "    <Component type=\"BIN\" id=\"Named" + std::to_string(i) + "\" classname=\"Named" +
                    std::to_string(i) + "\" module=\"" + modules[i] + "\"/>\n";
        text.insert(text.find("  </Components>"), rows);
        std::ofstream(path, std::ios::binary) << text;
    }
    // The file names of the modules the engine kept, in load order.
    static std::vector<std::string> KeptModules(GenerationContext& run)
    {
        std::vector<std::string> names;
        for (plat::ModuleTag* module : Engine(run).modules) {
            struct link_map* map = nullptr;
            if (dlinfo(static_cast<void*>(module), RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name)
                names.push_back(fs::path(map->l_name).filename().string());
        }
        return names;
    }
    std::vector<std::string> KeptModules() { return KeptModules(context); }
    // A module folder of links to the built modules but those listed.
    fs::path ModuleFolderWithout(const std::vector<std::string>& left)
    {
        const fs::path modules = folder.Path() / "modules";
        fs::create_directory(modules);
        for (const fs::directory_entry& entry : fs::directory_iterator(plat::ModuleFolder())) {
            const std::string name = entry.path().filename().string();
            if (std::find(left.begin(), left.end(), name) == left.end())
                fs::create_symlink(entry.path(), modules / name);
        }
        return modules;
    }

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
    // The fixture names lumwidgets only: the engine's libraries and the
    // standard component libraries load, of which the HTTP client does
    // not speak the class protocol and was freed again.
    const EngineState& engine = Engine(context);
    EXPECT_EQ(KeptModules(), (std::vector<std::string>{"liblumbase.so", "liblumdata.so", "liblumcore.so",
                                                        "liblumwidgets.so", "liblumplot.so", "liblumsheet.so"}));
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
    // also lies in the current folder under a chart library's name. The
    // type definition names every module.
    NameModules({"Tyrse", "lumexport", "lumsqlite", "lumolehost", "lumplotole", "lumjavahost", "lumdevice",
                 "lumolewidgets"});
    const fs::path modules = ModuleFolderWithout({"liblumplot.so", "liblumplotole.so", "libTyrse.so"});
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
    // The half module was the module folder's, not the current folder's;
    // the engine did not keep it, the type definition's module agent does.
    EXPECT_EQ(EmitTestSupport::ReadWholeFile(marks), "libTyrse.so load\n");
}

TEST_F(EmitEngineStart, OnlyTheModulesTheTypeDefinitionNamesLoadBeyondTheStandardOnes)
{
    const std::vector<std::string> standard = {"liblumbase.so", "liblumdata.so", "liblumcore.so",
                                               "liblumwidgets.so", "liblumplot.so", "liblumsheet.so"};
    struct Case {
        std::vector<std::string> named;
        std::vector<std::string> extra;  // after the standard ones, in load order
    };
    const Case cases[] = {
        {{}, {}},
        {{"lumsheet", "lumplot"}, {}},
        {{"lumdevice"}, {"liblumdevice.so"}},
        // The attribute's case and a ".dll" do not matter; list order does.
        {{"LUMOLEWIDGETS.dll", "LumExport"}, {"liblumexport.so", "liblumolewidgets.so"}},
        // A module without the class protocol is freed again; a name the
        // list does not hold loads nothing.
        {{"lumsqlite", "lumnosuch", "lumexport.so", ""}, {}},
    };
    int index = 0;
    for (const Case& row : cases) {
        SCOPED_TRACE(::testing::PrintToString(row.named));
        // A folder of its own each: the process shares a type definition
        // by its address.
        const fs::path project = folder.Path() / ("case" + std::to_string(index++));
        fs::copy(LUMEMIT_FIXTURES "/project", project, fs::copy_options::recursive);
        NameModules(row.named, project);
        GenerationContext run;
        ASSERT_EQ(run.application.Load(Cy_XString((project / "app.jadl").c_str())), 1);
        ASSERT_EQ(StartEngine(run), 1);
        std::vector<std::string> expected = standard;
        expected.insert(expected.end(), row.extra.begin(), row.extra.end());
        std::sort(expected.begin(), expected.end(),
                  [](const std::string& a, const std::string& b) { return LoadRank(a) < LoadRank(b); });
        EXPECT_EQ(KeptModules(run), expected);
        StopEngine(run);
    }
}

TEST_F(EmitEngineStart, AClassAFormNamesLoadsItsModuleOnce)
{
    ASSERT_EQ(StartEngine(context), 1);
    Cy_PlatformGlobal* global = EngineGlobal(context);
    const size_t before = KeptModules().size();
    // Neither a standard class nor one the engine knows loads anything.
    EXPECT_FALSE(LoadModuleOfClass(global, "NoSuchClass"));
    EXPECT_FALSE(LoadModuleOfClass(global, "Button"));
    EXPECT_EQ(GetClassPropertyMap(global, Cy_XString("NoSuchClass")), Cy_ObjectMapPtr());
    EXPECT_EQ(KeptModules().size(), before);
    // The applet's module is not named by the type definition.
    EXPECT_NE(GetClassPropertyMap(global, Cy_XString("AppletComp")), Cy_ObjectMapPtr());
    std::vector<std::string> kept = KeptModules();
    ASSERT_EQ(kept.size(), before + 1);
    EXPECT_EQ(kept.back(), "liblumjavahost.so");
    EXPECT_FALSE(LoadModuleOfClass(global, "lumetra.AppletComp"));
    EXPECT_NE(GetClassPropertyMap(global, Cy_XString("lumetra.AppletComp")), Cy_ObjectMapPtr());
    EXPECT_EQ(KeptModules().size(), before + 1);
}

TEST_F(EmitEngineStart, ANamedModuleThatFailsToLoadSaysWhyAndTheStartGoesOn)
{
    // Two modules that are no libraries, one named by the type definition;
    // and a named module that is missing, which passes over silently.
    NameModules({"lumexport", "lumjavahost"});
    const fs::path modules = ModuleFolderWithout({"liblumexport.so", "liblumdevice.so", "liblumjavahost.so"});
    const std::string junk(128, 'x');
    std::ofstream(modules / "liblumexport.so") << junk;
    std::ofstream(modules / "liblumdevice.so") << junk;
    std::string said;
    plat::DebugSink previous = plat::SetDebugSink([&said](std::string_view text) { said += text; });
    plat::SetModuleFolder(modules.c_str());
    const int started = StartEngine(context);
    plat::SetModuleFolder(nullptr);
    plat::SetDebugSink(std::move(previous));
    EXPECT_EQ(started, 1);
    // The type definition's own module agent tries the module too: each
    // line is the named module's, none the other's.
    const std::string line = "plat::LoadModule: " + (modules / "liblumexport.so").string() + ": invalid ELF header\n";
    ASSERT_FALSE(said.empty());
    for (size_t at = 0; at < said.size(); at += line.size())
        EXPECT_EQ(said.substr(at, line.size()), line);
    const std::vector<std::string> kept = KeptModules();
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "liblumexport.so"), 0);
}

TEST_F(EmitEngineStart, TheStyleMapOfAllClassLibrariesHasItsAmbiguousNames)
{
    // The names the component libraries type differently, one a line: a
    // change in a library's style rows shows here as a difference.
    NameModules({"Tyrse", "lumexport", "lumsqlite", "lumolehost", "lumplotole", "lumjavahost", "lumdevice",
                 "lumolewidgets"});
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

TEST_F(EmitEngineStart, TheStandardLibrariesTypeEveryStyleNameAsAllLibrariesDo)
{
    // A theme's rows are typed through the style map: the libraries a run
    // always loads must answer for every name as all of them together do
    // (a name only the others know has no type with them either).
    ASSERT_EQ(StartEngine(context), 1);
    ClearStyleMap();
    ASSERT_EQ(BuildStyleMap(EngineGlobal(context)), 1);
    std::vector<StyleMapEntry> standard = g_StyleMap;
    const fs::path project = folder.Path() / "all";
    fs::copy(LUMEMIT_FIXTURES "/project", project, fs::copy_options::recursive);
    NameModules({"Tyrse", "lumexport", "lumsqlite", "lumolehost", "lumplotole", "lumjavahost", "lumdevice",
                 "lumolewidgets"},
                project);
    GenerationContext all;
    ASSERT_EQ(all.application.Load(Cy_XString((project / "app.jadl").c_str())), 1);
    ASSERT_EQ(StartEngine(all), 1);
    EXPECT_GT(KeptModules(all).size(), KeptModules().size());
    ClearStyleMap();
    ASSERT_EQ(BuildStyleMap(EngineGlobal(all)), 1);
    std::vector<StyleMapEntry> every = g_StyleMap;
    std::vector<Cy_XString> names;
    for (const StyleMapEntry& entry : every)
        names.push_back(entry.propertyName);
    for (const StyleMapEntry& entry : standard)
        names.push_back(entry.propertyName);
    for (const Cy_XString& name : names) {
        g_StyleMap = every;
        const std::string withAll = GetStyleNameOfProperty(name).GetString();
        g_StyleMap = standard;
        EXPECT_EQ(std::string(GetStyleNameOfProperty(name).GetString()), withAll) << name.GetString();
    }
    StopEngine(all);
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
