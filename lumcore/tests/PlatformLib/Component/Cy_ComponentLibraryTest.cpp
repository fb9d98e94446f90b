// A component library built apart from lumcore against its public headers
// only (tests/component_lib) is loaded as a host loads one: its class table
// registers the gauge into an application's registry, a form built from a
// definition holds a gauge, and the form's script writes and reads the
// gauge's property, calls its method and hears its event, beside what
// every component has.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "tests/doubles/Cy_TestGaugeLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The application's names include the script's own globals, as a real
// host's do.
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

// The definition binds the gauge's event to a script function and sets its
// maximum; the script notes every change it hears.
constexpr char kDefinition[] = R"(<FDL><Form id="main">
  <Layout><Gauge id="gauge" max="10" onchanged="gauge_onchanged"/></Layout>
  <Script type="vexlang4.0"><![CDATA[
    var heard = "";
    function gauge_onchanged(obj, e) { heard += obj.name + ":" + e.prevalue + ">" + e.postvalue + ";"; }
    function evaluate(code) { return eval(code); }
  ]]></Script>
</Form></FDL>)";

class ComponentLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(CyTestGaugeLibrary(), nullptr);
        m_previousTracker = Cy_ScriptObjectTracker::SetCurrent(&m_tracker);
        global->scope = new Cy_JGlobalObject();
        ASSERT_EQ(global->InitClassRegistry(), 0);
        ASSERT_EQ(global->RegisterModuleClasses(CyTestGaugeLibrary()), 0);
        formClass->SetOwningManager(&global->GetClassObjectManager());
        form->SetPlatformGlobal(global.Get());
        form->SetClassObjectBase(formClass.Get());
        form->SetUrl(Cy_XString("http://host/app/main.xfdl"));
        doc = new Cy_XmlDoc();
        ASSERT_TRUE(doc->LoadXML(kDefinition, int(sizeof kDefinition - 1)));
        ASSERT_EQ(form->LoadUrl(doc.Get(), nullptr, 0), 0);
        // Completed as a frame completes the form it shows.
        ASSERT_EQ(form->RunOnCreated(), 0);
    }
    void TearDown() override
    {
        form->Destroy();
        global->Close();
        global->scope.Release();
        m_tracker.DestroyAll();
        Cy_ScriptObjectTracker::SetCurrent(m_previousTracker);
    }

    // What the script expression gives inside the form, as text.
    std::string Eval(const char* expression)
    {
        const Cy_Variant argument{Cy_XString(expression)};
        Cy_Variant result;
        EXPECT_EQ(form->CallMethod(Cy_XString("evaluate"), &argument, 1, result), 0) << expression;
        return result.Deref().ToString().GetString();
    }

    Cy_ScriptObjectTracker m_tracker;
    Cy_ScriptObjectTracker* m_previousTracker = nullptr;
    Cy_ObjectPtrT<ScriptGlobal> global = new ScriptGlobal();
    Cy_ObjectPtrT<Cy_ClassObject> formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
};

TEST_F(ComponentLibrary, TheLibrarysClassIsAComponentOfTheForm)
{
    Cy_ClassObjectBase* gaugeClass = global->GetClassObjectManager().Find("Gauge");
    ASSERT_NE(gaugeClass, nullptr);
    // The class answers its instances' members beside every component's.
    EXPECT_NE(CyObjMapFindProp(gaugeClass->GetInstanceObjPropertyMap(), "value"), nullptr);
    EXPECT_NE(CyObjMapFindProp(gaugeClass->GetInstanceObjPropertyMap(), "visible"), nullptr);
    EXPECT_NE(CyObjMapFindMethod(gaugeClass->GetInstanceObjMethodMap(), "step"), nullptr);
    Cy_Object* gauge = form->GetChildObject("gauge");
    ASSERT_NE(gauge, nullptr);
    // A form's component has its own copy of the registered class.
    ASSERT_NE(gauge->GetClassObjectBase(), nullptr);
    EXPECT_STREQ(gauge->GetClassObjectBase()->GetClassName(), gaugeClass->GetClassName());
    EXPECT_TRUE(gauge->IsInstanceOf("Component"));
    EXPECT_NE(dynamic_cast<Cy_Component*>(gauge), nullptr);
    // The definition's attributes reached the gauge's own rows, and the
    // rows every component has answer beside them.
    EXPECT_EQ(Eval("gauge.max"), "10");
    EXPECT_EQ(Eval("gauge.value"), "0");
    EXPECT_EQ(Eval("gauge.name"), "gauge");
    EXPECT_EQ(Eval("gauge.visible"), "true");
}

TEST_F(ComponentLibrary, ScriptsSetThePropertyCallTheMethodAndHearTheEvent)
{
    struct Step {
        const char* expression;
        const char* answer;
        const char* heard;  // what the handler has heard so far
    };
    const Step steps[] = {
        {"gauge.value = 4; gauge.value", "4", "gauge:0>4;"},
        {"gauge.step(3)", "7", "gauge:0>4;gauge:4>7;"},
        // Held within the maximum; a step that changes nothing fires nothing.
        {"gauge.step(20)", "10", "gauge:0>4;gauge:4>7;gauge:7>10;"},
        {"gauge.step(1)", "10", "gauge:0>4;gauge:4>7;gauge:7>10;"},
        {"gauge.value = '2'; gauge.value", "2", "gauge:0>4;gauge:4>7;gauge:7>10;gauge:10>2;"},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(Eval(step.expression), step.answer) << step.expression;
        EXPECT_EQ(Eval("heard"), step.heard) << step.expression;
    }
    // The component's own handler methods take the library's event row.
    EXPECT_EQ(Eval("gauge.removeEventHandler('onchanged', gauge_onchanged, this)"), "1");
    EXPECT_EQ(Eval("gauge.step(1); heard.length"), std::to_string(std::string(steps[4].heard).size()));
    EXPECT_EQ(Eval("gauge.value"), "3");
}

}  // namespace
