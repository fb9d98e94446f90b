// Owners that tell their variables at once (Cy_ScriptOwnerNames.h): a run
// reads the variable a registered finder gives instead of asking the
// owner's lookup, and asks the lookup for every name the finder declines.
#include "lumbase/ScriptLib/Cy_ScriptOwnerNames.h"

#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// No script object: its variables stand in a list of its own, which its
// lookup answers after the native members (kind 1, a reference), and the
// lookups it is asked are counted.
class ListOwner : public Cy_Object {
public:
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override
    {
        ++asked;
        const int own = Cy_Object::GetObjectByName(name, holder, info, relation);
        if (own != CY_NOT_FOUND)
            return own;
        Cy_Variable* variable = variables.Lookup(name.GetString());
        if (!variable)
            return CY_NOT_FOUND;
        if (holder)
            holder->SetReference(&variable->value);
        return 1;
    }
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int) override
    {
        return variables.SetShared(name, value) >= 0 ? CY_OK : CY_E_INTERNAL;
    }
    Cy_Object* GetGlobalObject() const override { return global.Get(); }

    Cy_ObjectPtrT<Cy_JGlobalObject> global = new Cy_JGlobalObject;
    Cy_VariableArray variables;
    mutable int asked = 0;
};

// The same owner with a finder: it declines the name "declined".
class FindingOwner : public ListOwner {
public:
    static Cy_Variable* Find(const Cy_Object& owner, const char* name, uint32_t hash)
    {
        if (std::strcmp(name, "declined") == 0)
            return nullptr;
        return static_cast<const FindingOwner&>(owner).variables.LookupHashed(name, hash);
    }
};

const bool kFinderRegistered = CyScriptRegisterOwnerVariableFinder(typeid(FindingOwner), &FindingOwner::Find);

template <class OWNER>
std::string RunOn(OWNER& owner, const char* text)
{
    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
    module->SetScriptInfo(Cy_XString("owner.vex"), text, int(std::strlen(text)), 0, 0);
    Cy_Variant result;
    int32_t code = module->ParseScript(&owner);
    if (code == 0)
        code = module->RegisterLocalVariables(&owner);
    if (code == 0)
        code = module->ExecuteScript(&owner, &owner, nullptr, nullptr, 0, result, CYEXPR_EXEC_NORMAL);
    const std::string answer = code ? "failed" : result.Deref().ToString().GetString();
    module->ClearLocalVariables();
    return answer;
}

constexpr char kLoop[] = "var total = 0, declined = 0;\n"
                         "function add(k) { total = total + k; declined = declined + 1; }\n"
                         "for (var i = 0; i < 200; i++) add(i);\n"
                         "var answer = total + ',' + declined;\n"
                         "answer;\n";

}  // namespace

TEST(ScriptOwnerNames, AFinderIsAskedForTheClassItWasRegisteredForOnly)
{
    ASSERT_TRUE(kFinderRegistered);
    EXPECT_EQ(CyScriptOwnerVariableFinderOf(typeid(FindingOwner)), &FindingOwner::Find);
    EXPECT_EQ(CyScriptOwnerVariableFinderOf(typeid(ListOwner)), nullptr);
    EXPECT_EQ(CyScriptOwnerVariableFinderOf(typeid(Cy_JObjectObject)), nullptr);
}

TEST(ScriptOwnerNames, VariablesAFinderTellsAreReadWithoutTheOwnersLookup)
{
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    Cy_ObjectPtrT<ListOwner> asking(new ListOwner);
    Cy_ObjectPtrT<FindingOwner> finding(new FindingOwner);
    EXPECT_EQ(RunOn(*asking, kLoop), "19900,200");
    EXPECT_EQ(RunOn(*finding, kLoop), "19900,200");
    // The plain owner is asked for every read of total, i, add and
    // declined; the finding one only for the name its finder declines (and
    // whatever the finder cannot serve, a bounded few).
    EXPECT_GE(asking->asked, 800);
    EXPECT_GE(finding->asked, 200);
    EXPECT_LT(finding->asked, 450);
    asking->global->Destroy();
    finding->global->Destroy();
}
