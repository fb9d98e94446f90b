// The form view's script module: the tree of one text replaces every node
// of the last (other files' too), names visible at a place with the empty
// qualifier as the fallback, the availability of a name and of each object
// along a dotted path from a form, the built-in base of script objects, and
// the module's type identity.
#include "lumide/formdesigner/script/CQDPlatformScriptModule.h"

#include "lumbase/ScriptLib/Cy_UserInstanceObject.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform_script_module_test {

using ModulePtr = Cy_ObjectPtrT<CQDPlatformScriptModule>;

// Class status whose kind byte marks a class shown on no target (show
// mode 2); 0 is a class shown everywhere.
constexpr uint32_t kHiddenClassStatus = 0x10u << 4;

// A class object that only carries a status.
class DesignClass : public Cy_ClassObjectBase {
public:
    DesignClass() : Cy_ClassObjectBase("Design") {}
    Cy_ClassObjectBase* GetCloneObj() override { return nullptr; }
};

// A design object with a class of the given status, a parent, and named
// members that are either properties (object values) or unknown.
class DesignObject : public Cy_Object {
public:
    explicit DesignObject(uint32_t status) : m_class(new DesignClass) { m_class->SetStatus(status); }

    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_class.Get(); }
    Cy_Object* GetParentObject() const override { return m_parent; }
    int GetObjectByName(const Cy_XString& name, Cy_Variant*, _InvokeFuncInfo&, CY_OBJECT_RELATION) const override
    {
        for (const auto& member : m_members)
            if (member.first == name.GetString())
                return 17;
        return -1;
    }
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        for (const auto& member : m_members)
            if (member.first == name.GetString()) {
                if (member.second)
                    out.SetObject(member.second.Get(), 0);
                else
                    out = Cy_Variant(int32_t(5));
                return 0;
            }
        return -1;
    }

    Cy_ObjectPtrT<DesignClass> m_class;
    Cy_Object* m_parent = nullptr;
    // A null object stands for a number-valued property.
    std::vector<std::pair<std::string, Cy_ObjectPtrT<DesignObject>>> m_members;
};

ModulePtr MakeModule(const char* file)
{
    ModulePtr module(new CQDPlatformScriptModule);
    module->SetScriptInfo(Cy_XString(file), Cy_XString(), 0);
    return module;
}

std::vector<std::string> Names(const Cy_ScriptVariableNodeArray& list)
{
    std::vector<std::string> names;
    for (int i = 0; list.Get() && i < list.Get()->GetCount(); ++i)
        if (const Cy_ScriptVariableNode* node = list.GetAt(i); node && node->m_kind != CY_SCRIPTVAR_SCOPE)
            names.emplace_back(node->m_name.GetString());
    return names;
}

TEST(FormScriptModule, ParsingReplacesEveryEarlierNode)
{
    ModulePtr module = MakeModule("a.jfdl");
    ASSERT_GE(module->ParseVariables(Cy_XString("var first; function f() {}")), 0);
    // A node of another script under the same root goes with the rest.
    ASSERT_NE(module->GetRootNode().AddChildNode(CY_SCRIPTVAR_VAR, 0, Cy_XString("lib.js")), nullptr);
    ASSERT_GE(module->ParseVariables(Cy_XString("var second;")), 0);

    const Cy_ScriptVariableNode& root = module->GetRootNode();
    for (int i = 0; i < root.GetChildNodeCount(); ++i) {
        EXPECT_STRNE(root.GetChildNode(i)->m_name.GetString(), "first");
        EXPECT_STRNE(root.GetChildNode(i)->m_fileName.GetString(), "lib.js");
    }
    EXPECT_EQ(Names(module->GetAccessibleNames(nullptr, Cy_XString(), 11)), std::vector<std::string>{"second"});
    // The module keeps its file name and hands the new text to the base.
    EXPECT_STREQ(module->GetName(), "a.jfdl");
    EXPECT_STREQ(module->GetScriptText().GetString(), "var second;");
}

TEST(FormScriptModule, UnknownQualifierFallsBackToTheEmptyOne)
{
    ModulePtr module = MakeModule("a.jfdl");
    ASSERT_GE(module->ParseVariables(Cy_XString("var a; var b;")), 0);
    const auto plain = Names(module->GetAccessibleNames(nullptr, Cy_XString(), 13));
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(Names(module->GetAccessibleNames(nullptr, Cy_XString("nothing"), 13)), plain);
}

TEST(FormScriptModule, NameAvailabilityFollowsTheFirstNodeOfThatName)
{
    ModulePtr module = MakeModule("a.jfdl");
    ASSERT_GE(module->ParseVariables(Cy_XString("var a; var b;")), 0);
    const Cy_ScriptVariableNodeArray names = module->GetAccessibleNames(nullptr, Cy_XString(), 13);
    for (int i = 0; i < names.Get()->GetCount(); ++i)
        if (names.GetAt(i)->m_name.Compare("b") == 0)
            names.GetAt(i)->m_detail = 1;

    struct Case {
        const char* name;
        int expected;
    };
    const Case cases[] = {{"a", 0}, {"b", 1}, {"zz", 1}, {"A", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(module->IsNameAvailable(nullptr, Cy_XString(), 13, Cy_XString(c.name)), c.expected) << c.name;
}

TEST(FormScriptModule, PathAvailability)
{
    ModulePtr module = MakeModule("a.jfdl");
    Cy_ObjectPtrT<DesignObject> shownForm(new DesignObject(0));
    Cy_ObjectPtrT<DesignObject> hiddenForm(new DesignObject(kHiddenClassStatus));
    Cy_ObjectPtrT<DesignObject> hiddenChild(new DesignObject(kHiddenClassStatus));
    Cy_ObjectPtrT<DesignObject> shownChild(new DesignObject(0));
    Cy_ObjectPtrT<DesignObject> parent(new DesignObject(0));
    shownChild->m_members = {{"deep", hiddenChild}, {"count", {}}};
    parent->m_members = {{"inherited", hiddenChild}};
    shownForm->m_members = {{"shown", shownChild}, {"hidden", hiddenChild}, {"number", {}}};
    shownForm->m_parent = parent.Get();

    struct Case {
        DesignObject* form;
        const char* expression;
        int expected;
    };
    const Case cases[] = {
        {shownForm.Get(), "", 1},
        {nullptr, "this", 1},
        {shownForm.Get(), "this", 1},
        {hiddenForm.Get(), "this", 0},
        {shownForm.Get(), "shown", 1},
        {shownForm.Get(), "hidden", 0},
        {shownForm.Get(), "shown.deep", 0},
        {shownForm.Get(), "this.shown", 1},
        {shownForm.Get(), "inherited", 0},   // found on the parent
        {shownForm.Get(), "missing", 1},     // nothing resolves
        {shownForm.Get(), "number.deep", 1}, // a number in the middle ends it
        {shownForm.Get(), "shown.count", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(module->IsPathAvailable(c.form, Cy_XString(c.expression)), c.expected) << c.expression;
}

TEST(FormScriptModule, BuiltInBaseSkipsScriptObjects)
{
    Cy_ObjectPtrT<DesignObject> native(new DesignObject(0));
    Cy_ObjectPtrT<Cy_UserInstanceObject> inner(new Cy_UserInstanceObject);
    Cy_ObjectPtrT<Cy_UserInstanceObject> outer(new Cy_UserInstanceObject);
    Cy_ObjectPtrT<Cy_UserInstanceObject> alone(new Cy_UserInstanceObject);
    inner->SetSuperObject(native.Get());
    outer->SetSuperObject(inner.Get());

    EXPECT_EQ(GetBuiltInBase(nullptr), nullptr);
    EXPECT_EQ(GetBuiltInBase(native.Get()), native.Get());
    EXPECT_EQ(GetBuiltInBase(outer.Get()), native.Get());
    EXPECT_EQ(GetBuiltInBase(alone.Get()), nullptr);
}

TEST(FormScriptModule, TypeIdentity)
{
    ModulePtr module = MakeModule("a.jfdl");
    EXPECT_STREQ(module->GetTypeName(), "CQDPlatformScriptModule");
    for (const char* name : {"CQDPlatformScriptModule", Cy_ScriptCompileModule::_TypeName(), Cy_ScriptModule::_TypeName()})
        EXPECT_EQ(module->IsInstanceOf(name), 1) << name;
    for (uintptr_t code : {CQDPlatformScriptModule::_TypeCode(), Cy_ScriptCompileModule::_TypeCode(),
                           Cy_ScriptModule::_TypeCode(), Cy_Object::_TypeCode()})
        EXPECT_EQ(module->IsInstanceOf(code), 1);
    EXPECT_EQ(module->IsInstanceOf("Button"), 0);
}

} // namespace platform_script_module_test
