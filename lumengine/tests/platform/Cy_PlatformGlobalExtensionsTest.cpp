// Extension modules through the platform global: the first add
// initialises, every add calls the callback with the script object, a
// refused module stays loaded and still shuts down on removal, and a path
// named by script never loads.
#include "lumengine/platform/Cy_ModuleAgent.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumv8base/tests/script/Cy_ScriptFixture.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>

#include <array>

namespace lumrt {
namespace {

// A module's counts: initialise, entry, callback, shutdown. The probe's
// own load keeps the library mapped while the agent lets go of it.
struct Probe {
    // Loading here is separate from the load made by AddExtensionModule, and the destructor gives
    // back just this one. So the counts can still be read after the agent has dropped the module.
    explicit Probe(const char* name) : module(plat::LoadModule(name)) {}
    ~Probe() { plat::FreeModule(module); }
    std::array<int32_t, 4> Counts() const
    {
        // The -1 values stay in place when the counting export can't be found. They match no
        // expected row, so a failed lookup shows up as a mismatch instead of a call through a null
        // pointer.
        std::array<int32_t, 4> counts{-1, -1, -1, -1};
        auto read = reinterpret_cast<void (*)(int32_t*)>(plat::GetProcAddress(module, "LumRtTestExtensionCounts"));
        if (read)
            read(counts.data());
        return counts;
    }
    plat::ModuleHandle module;
};

class Cy_PlatformGlobalExtensions : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        plat::SetModuleFolder(LUMENGINE_TEST_MODULES);
    }
    void TearDown() override
    {
        plat::SetModuleFolder(nullptr);
        ScriptTest::TearDown();
    }
    v8::Local<v8::Object> Object(const char16_t* global)
    {
        v8::Local<v8::Value> value;
        // The value of a script is its last expression, so the source must end by naming the
        // object. "var t = {}; t" returns the object and also leaves a global t behind, which a
        // later Run can inspect.
        Cy_ScriptUtil::CompileAndRun(Cy_XString(u"o.js"), Cy_XString(global), nullptr, value);
        return value.As<v8::Object>();
    }
};

TEST_F(Cy_PlatformGlobalExtensions, TheSameModuleTwiceInitialisesOnceAndCallsBackTwice)
{
    Cy_PlatformGlobal global;
    Probe probe("lumrtext.dll");
    ASSERT_NE(probe.module, nullptr);
    v8::Local<v8::Object> target = Object(u"var t = {}; t");
    EXPECT_EQ(global.AddExtensionModule(target, Cy_XString(u"lumrtext")), 1);
    EXPECT_EQ(global.AddExtensionModule(target, Cy_XString(u"lumrtext")), 1);
    // Initialise ran once, entry and callback ran once per add, and shutdown has not run yet.
    EXPECT_EQ(probe.Counts(), (std::array<int32_t, 4>{1, 2, 2, 0}));
    EXPECT_EQ(Run(u"t.extended"), "2");
    global.RemoveExtensionModule(Cy_XString(u"LUMRTEXT"));  // names are case-sensitive
    EXPECT_EQ(probe.Counts()[3], 0);
    // Two adds still end in one shutdown: the count goes from 0 to 1, not to 2.
    global.ClearExtensionModules();
    EXPECT_EQ(probe.Counts()[3], 1);
    EXPECT_EQ(global.GetModuleAgent()->GetModule(Cy_XString(u"lumrtext")), nullptr);
}

TEST_F(Cy_PlatformGlobalExtensions, ARefusingModuleReportsZeroAndStillShutsDown)
{
    Cy_PlatformGlobal global;
    Probe probe("lumrtextno.dll");
    ASSERT_NE(probe.module, nullptr);
    v8::Local<v8::Object> target = Object(u"var r = {}; r");
    EXPECT_EQ(global.AddExtensionModule(target, Cy_XString(u"lumrtextno")), 0);
    // Initialise ran and refused, so neither the entry nor the callback was reached and the script
    // object stays untouched.
    EXPECT_EQ(probe.Counts(), (std::array<int32_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(Run(u"typeof r.extended"), "undefined");
    ASSERT_NE(global.GetModuleAgent()->GetModule(Cy_XString(u"lumrtextno")), nullptr);  // it stays loaded
    global.RemoveExtensionModule(Cy_XString(u"lumrtextno"));
    EXPECT_EQ(probe.Counts()[3], 1);
    EXPECT_EQ(global.GetModuleAgent()->GetModule(Cy_XString(u"lumrtextno")), nullptr);
}

TEST_F(Cy_PlatformGlobalExtensions, APathNamedByScriptNeverLoads)
{
    Cy_PlatformGlobal global;
    v8::Local<v8::Object> target = Object(u"var p = {}; p");
    const std::string folder = LUMENGINE_TEST_MODULES;
    const Cy_XString paths[] = {
        Cy_XString(u"../rtmodules/lumrtext"), Cy_XString(u"C:\\ext\\lumrtext.dll"), Cy_XString(u"."),
        Cy_XString(u""), Cy_XString(u"missing")};
    Cy_XString absolute;
    // This path points into the same folder that SetUp registered for modules, so it tests the
    // refusal of a path and not of an unrelated folder.
    absolute.SetUtf8((folder + "/liblumrtext.so").c_str(), -1);
    for (const Cy_XString& path : paths)
        EXPECT_EQ(global.AddExtensionModule(target, path), 0) << path.ToUtf8String();
    EXPECT_EQ(global.AddExtensionModule(target, absolute), 0);
    // A return of 0 does not prove this by itself, because a refusing module also gives 0 and
    // stays loaded. The empty module list does.
    EXPECT_EQ(global.GetModuleAgent()->GetModules().Count(), 0);
}

}  // namespace
}  // namespace lumrt
