// A form's own script members as its scripts see them: the collections
// all, objects, components and binds (length, index and id access), the
// name lookups isValidObject and lookup with the warnings they report, the
// methods that do nothing, and the form's rows standing over the
// component's in one member map.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumdata/Cy_Dataset.h"
#include "tests/doubles/Cy_TestLoadComponents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The application's names include the script's own globals (Object and
// the other constructors), as a real host's do.
class ScriptGlobal : public Cy_PlatformGlobal {
public:
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override
    {
        return scope ? scope->GetVariable(name, out, flags) : -1;
    }
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override
    {
        const int own = Cy_PlatformGlobal::GetObjectByName(name, holder, info, relation);
        return own == CY_NOT_FOUND && scope ? scope->GetObjectByName(name, holder, info, relation) : own;
    }
    Cy_ObjectPtrT<Cy_JGlobalObject> scope;
};

// Notes the code of every script error the form is told of.
class ReportingForm : public Cy_FormBase {
public:
    void OnScriptErrorV(int code, const char* file, int line, const Cy_XString& type, const Cy_Variant& arg,
                        int report) override
    {
        reported.push_back(code);
        Cy_FormBase::OnScriptErrorV(code, file, line, type, arg, report);
    }
    void OnScriptErrorVV(int code, const char* file, int line, const Cy_XString& type, const Cy_Variant& first,
                         const Cy_Variant& second, int report) override
    {
        reported.push_back(code);
        Cy_FormBase::OnScriptErrorVV(code, file, line, type, first, second, report);
    }
    std::vector<int32_t> reported;
};

constexpr char kDefinition[] = R"(<FDL><Form id="main">
  <Objects><Dataset id="ds"/></Objects>
  <Layout>
    <LoadTestButton id="btn" text="OK"/>
    <LoadTestEdit id="edit"/>
  </Layout>
  <Bind>
    <BindItem id="b1" compid="edit" propid="value" datasetid="ds" columnid="name"/>
  </Bind>
  <Script type="vexlang4.0"><![CDATA[
    var held = btn;
    var loose = {};
    var label = "text";
    function evaluate(code) { return eval(code); }
  ]]></Script>
</Form></FDL>)";

class FormScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousTracker = Cy_ScriptObjectTracker::SetCurrent(&m_tracker);
        global->scope = new Cy_JGlobalObject();
        ASSERT_EQ(global->InitClassRegistry(), 0);
        ASSERT_TRUE(classes.Register(global.Get(), form.Get()));
        doc = new Cy_XmlDoc();
        ASSERT_TRUE(doc->LoadXML(kDefinition, int(sizeof kDefinition - 1)));
        ASSERT_EQ(form->LoadUrl(doc.Get(), nullptr, 0), 0);
        ASSERT_TRUE(form->reported.empty());
    }
    void TearDown() override
    {
        form->Destroy();
        if (super)
            super->Destroy();
        global->Close();
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        global->scope.Release();
        m_tracker.DestroyAll();
        Cy_ScriptObjectTracker::SetCurrent(m_previousTracker);
    }

    // What the script expression gives inside the form, as text; the run's
    // code in code.
    std::string Eval(const char* expression, int32_t* code = nullptr)
    {
        const Cy_Variant argument{Cy_XString(expression)};
        Cy_Variant result;
        const int32_t answer = form->CallMethod(Cy_XString("evaluate"), &argument, 1, result);
        if (code)
            *code = answer;
        return result.Deref().ToString().GetString();
    }

    // A form the loaded one inherits from, with children of its own.
    void Inherit()
    {
        super = new Cy_FormBase();
        super->SetPlatformGlobal(global.Get());
        for (const char* id : {"inherited", "btn"}) {
            Cy_ObjectPtr child(new Cy_TestLoadButton());
            child->SetName(id);
            super->AddAllList(Cy_XString(id), child.Get());
        }
        form->SetSuperObject(super.Get());
    }

    Cy_ScriptObjectTracker m_tracker;
    Cy_ScriptObjectTracker* m_previousTracker = nullptr;
    Cy_ObjectPtrT<ScriptGlobal> global = new ScriptGlobal();
    Cy_TestLoadClasses classes;
    Cy_ObjectPtrT<ReportingForm> form = new ReportingForm();
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
    Cy_ObjectPtrT<Cy_FormBase> super;
};

struct Case {
    const char* expression;
    const char* expected;
};

}  // namespace

TEST_F(FormScript, CollectionsShowTheFormsListsByIndexIdAndLength)
{
    const Case cases[] = {
        {"components.length", "2"},
        {"objects.length", "1"},
        {"binds.length", "1"},
        {"all.length", "4"},
        {"components[0] == btn && components[1] == edit", "true"},
        {"components['edit'] == edit && objects['ds'] == ds", "true"},
        {"binds[0] == binds['b1'] && all['b1'] == binds[0]", "true"},
        {"all[0] == ds && all[1] == btn && all[2] == edit", "true"},
        {"typeof components['ds']", "undefined"},
        {"typeof components[2]", "undefined"},
        // The lists are the form's own; all is made anew at each read.
        {"components == components && objects == objects", "true"},
        {"all == all", "false"},
    };
    for (const Case& c : cases) {
        int32_t code = -1;
        EXPECT_EQ(Eval(c.expression, &code), c.expected) << c.expression;
        EXPECT_EQ(code, 0) << c.expression;
    }
    EXPECT_TRUE(form->reported.empty());

    // Children added later show in the same lists.
    ASSERT_NE(form->CreateComponentObject(Cy_XString("late"), Cy_XString("LoadTestEdit")), nullptr);
    EXPECT_EQ(Eval("components.length + ',' + components[2].name"), "3,late");
}

TEST_F(FormScript, AllHoldsTheInheritedFormsChildrenFirstAndTheFormsOwnOverThem)
{
    Inherit();
    const Case cases[] = {
        {"all.length", "5"},
        {"all[0] == all['inherited'] && all[0].name", "inherited"},
        // A name both forms have keeps the inherited place and this form's
        // object.
        {"all[1] == btn && all['btn'] == btn", "true"},
        {"all[2] == ds && all[4] == binds[0]", "true"},
        {"components.length", "2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Eval(c.expression), c.expected) << c.expression;
    EXPECT_EQ(super->GetChildCount(), 2) << "the inherited form's list is left alone";
}

TEST_F(FormScript, IsValidObjectKnowsChildrenAndObjectVariablesByObjectOrName)
{
    struct Row {
        const char* expression;
        const char* expected;
        std::vector<int32_t> reported;
    };
    const Row rows[] = {
        {"isValidObject(btn)", "true", {}},
        {"isValidObject('edit')", "true", {}},
        {"isValidObject(ds) && isValidObject(binds[0]) && isValidObject('b1')", "true", {}},
        // Variables count when they hold an object.
        {"isValidObject(loose)", "true", {}},
        {"isValidObject('loose') && isValidObject('held')", "true", {}},
        {"isValidObject('label')", "false", {}},
        {"isValidObject({})", "false", {}},
        {"isValidObject('nothing')", "false", {}},
        {"isValidObject('')", "false", {}},
        {"isValidObject(null)", "false", {}},
        {"isValidObject(5)", "false", {0x05000001}},
        {"isValidObject(true)", "false", {0x05000001}},
    };
    for (const Row& row : rows) {
        form->reported.clear();
        int32_t code = -1;
        EXPECT_EQ(Eval(row.expression, &code), row.expected) << row.expression;
        EXPECT_EQ(code, 0) << row.expression;
        EXPECT_EQ(form->reported, row.reported) << row.expression;
    }

    form->reported.clear();
    int32_t code = 0;
    Eval("isValidObject()", &code);
    EXPECT_EQ(form->reported, std::vector<int32_t>{CY_E_MORE_ARGUMENTS});

    // The inherited form decides what this one does not know.
    EXPECT_EQ(Eval("isValidObject('inherited')"), "false");
    Inherit();
    EXPECT_EQ(Eval("isValidObject('inherited')"), "true");
    EXPECT_EQ(Eval("isValidObject(all['inherited'])"), "true");
}

TEST_F(FormScript, LookupAnswersTheFormsNamesAndTheStubsSetNothing)
{
    const Case cases[] = {
        {"lookup('btn') == btn", "true"},
        {"lookup('ds') == ds", "true"},
        {"lookup('held') == btn", "true"},
        {"lookup('label')", "text"},
        {"typeof lookup()", "undefined"},
        // A name nobody knows is no failure: the script goes on.
        {"typeof lookup('nothing') + ' went on'", "undefined went on"},
        {"typeof lookupSetter('label', 'evaluate')", "undefined"},
        {"typeof lookupFunc('evaluate')", "undefined"},
        {"typeof getLayoutInfo('main', 'default')", "undefined"},
    };
    for (const Case& c : cases) {
        int32_t code = -1;
        EXPECT_EQ(Eval(c.expression, &code), c.expected) << c.expression;
        EXPECT_EQ(code, 0) << c.expression;
    }
    EXPECT_TRUE(form->reported.empty());
}

// A form's global object is its application's, which hands names on to the
// script language's: the wrappers of texts, numbers and booleans are made
// by the constructors found there.
TEST_F(FormScript, MembersOfTextsNumbersAndBooleansAreReachedThroughTheirWrappers)
{
    const Case cases[] = {
        {"label.length", "4"},
        {"label.charCodeAt(1) + ',' + label.substring(1, 3)", "101,ex"},
        {"'form'.indexOf('r')", "2"},
        {"(255).toString(16)", "ff"},
        {"(2.5).toFixed(2)", "2.50"},
        {"true.toString()", "true"},
        {"typeof label.length", "number"},
    };
    for (const Case& c : cases) {
        int32_t code = -1;
        EXPECT_EQ(Eval(c.expression, &code), c.expected) << c.expression;
        EXPECT_EQ(code, 0) << c.expression;
    }
    EXPECT_TRUE(form->reported.empty());
}

// The functions of a form's script read the form's names the way the form's
// lookup answers them, also on the road that reads variables at once: a
// native property and a child keep their names from declared variables, and
// a variable added later is seen.
TEST(FormScriptNames, FunctionsReadNativeMembersChildrenAndVariablesInTheFormsOrder)
{
    constexpr char kShadowing[] = R"(<FDL><Form id="orders">
  <Layout><LoadTestButton id="btn" text="OK"/></Layout>
  <Script type="vexlang4.0"><![CDATA[
    var btn;
    var name;
    var count = 0;
    function kindOfBtn() { return typeof btn; }
    function formName() { return name; }
    function bump() { count = count + 1; return count; }
    function kindOfLate() { return typeof late; }
  ]]></Script>
</Form></FDL>)";
    Cy_ScriptObjectTracker tracker;
    Cy_ScriptObjectTracker* previous = Cy_ScriptObjectTracker::SetCurrent(&tracker);
    Cy_ObjectPtrT<ScriptGlobal> global = new ScriptGlobal();
    global->scope = new Cy_JGlobalObject();
    Cy_TestLoadClasses classes;
    Cy_ObjectPtrT<ReportingForm> form = new ReportingForm();
    ASSERT_EQ(global->InitClassRegistry(), 0);
    ASSERT_TRUE(classes.Register(global.Get(), form.Get()));
    Cy_ObjectPtrT<Cy_XmlDoc> doc = new Cy_XmlDoc();
    ASSERT_TRUE(doc->LoadXML(kShadowing, int(sizeof kShadowing - 1)));
    ASSERT_EQ(form->LoadUrl(doc.Get(), nullptr, 0), 0);
    EXPECT_TRUE(form->reported.empty());
    auto call = [&](const char* function) {
        Cy_Variant result;
        EXPECT_EQ(form->CallMethod(Cy_XString(function), nullptr, 0, result), 0) << function;
        return std::string(result.Deref().ToString().GetString());
    };
    // Twice each: the second read takes whatever the first one learnt.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(call("kindOfBtn"), "object");
        EXPECT_EQ(call("formName"), "orders");
        EXPECT_EQ(call("kindOfLate"), "undefined");
    }
    EXPECT_EQ(call("bump"), "1");
    EXPECT_EQ(call("bump"), "2");
    Cy_Variant count;
    ASSERT_EQ(form->GetVariable(Cy_XString("count"), count, 0), 0);
    EXPECT_EQ(count.ToInt32(), 2);
    ASSERT_EQ(form->AddVariable(Cy_XString("late"), Cy_Variant(Cy_XString("added"))), 0);
    EXPECT_EQ(call("kindOfLate"), "string");

    form->Destroy();
    global->Close();
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    global->scope.Release();
    tracker.DestroyAll();
    Cy_ScriptObjectTracker::SetCurrent(previous);
}

TEST_F(FormScript, TheFormsRowsStandOverTheComponentsInOneMap)
{
    for (const char* name : {"all", "objects", "components", "binds"}) {
        const _MAP_OBJPROP_INFO* row = form->FindObjPropInfo(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_TRUE(CyHasGetter(&row->info)) << name;
        EXPECT_FALSE(CyHasSetter(&row->info)) << name;
        EXPECT_EQ(row->info.typeCode, 100) << name;
    }
    for (const char* name : {"isValidObject", "lookup", "lookupSetter", "lookupFunc", "getLayoutInfo",
                             "getFirstComponent", "getLastComponent", "getNextComponent", "getPrevComponent"})
        EXPECT_NE(form->FindObjMethodInfo(name), nullptr) << name;
    EXPECT_STREQ(form->FindObjMethodInfo("isValidObject")->info.helpText, "isValidObject(objTarget)");

    // The component's members are reached through the same map, and a
    // plain component does not gain the form's.
    EXPECT_NE(form->FindObjPropInfo("enableevent"), nullptr);
    EXPECT_NE(form->FindObjMethodInfo("bringToFront"), nullptr);
    // The form adds 36 properties (18 of them its events) and 34 methods,
    // one of which (destroy) stands over the component's row of that name.
    EXPECT_EQ(form->GetObjPropMapCount(), CyObjMapCount(Cy_Component::GetPropertyMapList()) + 36);
    EXPECT_EQ(form->GetObjMethodMapCount(), CyObjMapCount(Cy_Component::GetMethodMapList()) + 33);
    EXPECT_STREQ(form->FindObjMethodInfo("destroy")->info.helpText, "destroy()");
    Cy_ObjectPtr component(new Cy_Component());
    EXPECT_EQ(component->FindObjPropInfo("components"), nullptr);
    EXPECT_EQ(component->FindObjMethodInfo("isValidObject"), nullptr);

    // A script cannot replace a collection.
    int32_t code = 0;
    Eval("components = 5", &code);
    EXPECT_NE(code, 0);
    EXPECT_EQ(Eval("components.length"), "2");
}
