// Global names read at a site that remembers where the owner's lookup found
// them (Cy_ScriptOwnerNames.h): every way the remembered answer can go stale
// gives the answer the whole lookup gives. Each script reads its name at the
// same site several times before and after the change, in a function and in
// global code.
#include "Cy_ScriptTestHost.h"

#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/error/Cy_LastError.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

namespace {

// A host whose global object holds counter = 1 beside the language's names.
class GlobalHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(host->GetGlobalObject()->AddVariable(Cy_XString("counter"), Cy_Variant(1), 0), 0);
    }
    void TearDown() override { CySetLastManagedError(0, Cy_Variant::_CyNullVariant); }

    std::string Run(const char* text)
    {
        Cy_Variant result;
        const int32_t code = host->Run(text, result);
        return code ? "failed " + std::to_string(code) : std::string(result.Deref().ToString().GetString());
    }

    Cy_ObjectPtrT<ScriptTestHost> host = new ScriptTestHost;
};

struct StaleCase {
    const char* what;
    const char* script;
    const char* expected;
};

TEST_F(GlobalHost, EachChangeOfAGlobalsRoadIsSeenAtTheSiteThatRemembersIt)
{
    const StaleCase cases[] = {
        {"reassigned in a function",
         "function read() { return counter; }\n"
         "var a = read() + read(); counter = 5; var out = a + ',' + read() + ',' + read(); out;",
         "2,5,5"},
        {"reassigned in global code",
         "var seen = '';\n"
         "for (var i = 0; i < 4; i++) { seen += counter; if (i == 1) counter = 7; }\n"
         "seen;",
         "1177"},
        {"a member added to this",
         "var o = { read: function () { return counter; } };\n"
         "var a = o.read() + o.read(); o.counter = 3; var out = a + ',' + o.read(); out;",
         "2,3"},
        {"a with object",
         "function read(w) { with (w) { return counter; } }\n"
         "var out = read({}) + ',' + read({}) + ',' + read({ counter: 4 }); out;",
         "1,1,4"},
        {"eval declaring the name",
         "function read(code) { eval(code); return counter; }\n"
         "var out = read('') + ',' + read('') + ',' + read('var counter = 6'); out;",
         "1,1,6"},
        {"a native global reassigned",
         "function read() { return Math.abs(-2); }\n"
         "var a = read() + read(); Math = { abs: function (x) { return 'own'; } }; var out = a + ',' + read(); out;",
         "4,own"},
        {"a native global replaced by a function",
         "function read() { return typeof Math == 'function' ? Math(3) : Math.abs(-2); }\n"
         "var a = read() + read(); Math = function (x) { return x * 10; }; var out = a + ',' + read() + ',' + read();\n"
         "out;",
         "4,30,30"},
    };
    for (const StaleCase& c : cases) {
        Cy_ObjectPtrT<ScriptTestHost> fresh = new ScriptTestHost;
        host = fresh;
        ASSERT_EQ(host->GetGlobalObject()->AddVariable(Cy_XString("counter"), Cy_Variant(1), 0), 0);
        EXPECT_EQ(Run(c.script), c.expected) << c.what;
    }
}

TEST_F(GlobalHost, ANameTheOwnerDeclaresLaterHidesTheGlobal)
{
    EXPECT_EQ(Run("function read() { return counter; }\n"
                  "function twice() { return read() + ',' + read(); }\n"
                  "var out = twice(); out;"),
              "1,1");
    // Another module declares the name on the owner: the remembered site
    // reads the owner's variable from then on.
    EXPECT_EQ(Run("var counter = 9;\nvar again = twice(); again;"), "9,9");
}

// The global object's member goes, and its place in the member list is
// taken by another name: the site reads neither.
TEST_F(GlobalHost, AGlobalTakenOffItsObjectIsReadNoMore)
{
    EXPECT_EQ(Run("function read() { return typeof counter == 'number' ? '' + counter : typeof counter; }\n"
                  "function twice() { return read() + ',' + read(); }\n"
                  "var out = twice(); out;"),
              "1,1");
    Cy_VariableArrayObject* members = static_cast<Cy_JGlobalObject*>(host->GetGlobalObject())->GetMembers().Get();
    ASSERT_TRUE(members);
    ASSERT_EQ(members->Remove("counter"), 1);
    ASSERT_GE(members->SetValue("spare", Cy_Variant(42)), 0);
    EXPECT_EQ(Run("var gone = twice(); gone;"), "undefined,undefined");
    ASSERT_GE(members->SetValue("counter", Cy_Variant(8)), 0);
    EXPECT_EQ(Run("var back = twice(); back;"), "8,8");
}

// A module compiled once and run by two owners, each with its own global
// object, takes turns: each run reads its own owner's global.
TEST(ScriptGlobalNames, OwnersSharingAModuleReadTheirOwnGlobals)
{
    Cy_ObjectPtrT<ScriptTestHost> first = new ScriptTestHost;
    Cy_ObjectPtrT<ScriptTestHost> second = new ScriptTestHost;
    ASSERT_EQ(first->GetGlobalObject()->AddVariable(Cy_XString("counter"), Cy_Variant(1), 0), 0);
    ASSERT_EQ(second->GetGlobalObject()->AddVariable(Cy_XString("counter"), Cy_Variant(2), 0), 0);
    constexpr char kText[] = "function read() { return counter; }\nvar out = read() + read() + counter; out;";
    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
    module->SetScriptInfo(Cy_XString("shared.vex"), kText, int(std::strlen(kText)), 0, 0);
    ASSERT_EQ(module->ParseScript(first.Get()), 0);
    auto run = [&](ScriptTestHost& owner) {
        Cy_Variant result;
        if (module->RegisterLocalVariables(&owner) != 0 ||
            module->ExecuteScript(&owner, &owner, nullptr, nullptr, 0, result, CYEXPR_EXEC_NORMAL) != 0)
            return std::string("failed");
        return std::string(result.Deref().ToString().GetString());
    };
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(run(*first), "3");
        EXPECT_EQ(run(*second), "6");
    }
    // A thread of its own reads through rows of its own.
    std::string elsewhere;
    std::thread([&] {
        Cy_ObjectPtrT<ScriptTestHost> third = new ScriptTestHost;
        if (third->GetGlobalObject()->AddVariable(Cy_XString("counter"), Cy_Variant(5), 0) == 0)
            elsewhere = run(*third) + "," + run(*third);
        module->ClearLocalVariables();
        third.Release();
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    }).join();
    EXPECT_EQ(elsewhere, "15,15");
    EXPECT_EQ(run(*first), "3");
    module->ClearLocalVariables();
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
}

// Owners and modules that go, and others made in their place (the pool
// hands their blocks out again): each run reads its own owner's global, not
// what a site once made at the same place remembered.
TEST(ScriptGlobalNames, OwnersAndSitesMadeWhereOthersWereReadTheirOwnGlobals)
{
    constexpr char kText[] = "function read() { return counter; }\nvar out = read() + read(); out;";
    for (int value = 1; value <= 4; ++value) {
        Cy_ObjectPtrT<ScriptTestHost> owner = new ScriptTestHost;
        ASSERT_EQ(owner->GetGlobalObject()->AddVariable(Cy_XString("counter"), Cy_Variant(value), 0), 0);
        Cy_Variant result;
        ASSERT_EQ(owner->Run(kText, result), 0);
        EXPECT_EQ(result.Deref().ToInt32(), 2 * value);
        owner.Release();
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    }
}

}  // namespace
