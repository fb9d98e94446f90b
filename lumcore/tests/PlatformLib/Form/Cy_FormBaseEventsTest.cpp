// A form's own events as its definition and its scripts see them: event
// attributes on the Form element tie the functions of the form's script,
// a name that finds none is reported and loses nothing, reading an event
// property gives the event, and scripts attach handlers by assignment and
// through the component's handler methods.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "tests/doubles/Cy_TestLoadComponents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

class EventsGlobal : public Cy_PlatformGlobal {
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
    void FireSystemError(int, int, const Cy_XString& text) override { traced.push_back(text.GetString()); }
    Cy_ObjectPtrT<Cy_JGlobalObject> scope;
    std::vector<std::string> traced;
};

// Notes that the form's own wiring ran.
class NativeListener : public Cy_Object {
public:
    int32_t OnEvent(const Cy_Object*, Cy_Object*)
    {
        ++calls;
        return 0;
    }
    int calls = 0;
};

constexpr char kDefinition[] = R"(<FDL><Form id="main" onload="main_onload" ontimer="main_ontimer"
      onclose="main_onclsoe" text="kept">
  <Layout><LoadTestButton id="btn"/></Layout>
  <Script type="vexlang4.0"><![CDATA[
    var log = "";
    function main_onload(obj, e) { log += "load:" + obj.name + ";"; }
    function main_ontimer(obj, e) { log += "timer;"; }
    function first(obj, e) { log += "first;"; }
    function second(obj, e) { log += "second;"; }
    function evaluate(code) { return eval(code); }
  ]]></Script>
</Form></FDL>)";

class FormEvents : public ::testing::Test {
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
        // Completed as a frame completes its main form: onload runs.
        ASSERT_EQ(form->RunOnCreated(), 0);
    }
    void TearDown() override
    {
        form->Destroy();
        global->Close();
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        global->scope.Release();
        m_tracker.DestroyAll();
        Cy_ScriptObjectTracker::SetCurrent(m_previousTracker);
    }

    // The expression's value inside the form as text; the run's code in code.
    std::string Eval(const char* expression, int32_t* code = nullptr)
    {
        const Cy_Variant argument{Cy_XString(expression)};
        Cy_Variant result;
        const int32_t answer = form->CallMethod(Cy_XString("evaluate"), &argument, 1, result);
        if (code)
            *code = answer;
        return result.Deref().ToString().GetString();
    }
    // Fires the form's event and answers the script log it left.
    std::string Fire(const char* name)
    {
        (void)Eval("log = ''");
        if (Cy_EventObject* event = form->GetFormEvent(name, 0)) {
            Cy_ObjectPtrT<Cy_EventInfo> info(new Cy_EventInfo());
            (void)event->FireEvent(form.Get(), info.Get(), 0);
        }
        return Eval("log");
    }

    Cy_ScriptObjectTracker m_tracker;
    Cy_ScriptObjectTracker* m_previousTracker = nullptr;
    Cy_ObjectPtrT<EventsGlobal> global = new EventsGlobal();
    Cy_TestLoadClasses classes;
    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
};

}  // namespace

TEST_F(FormEvents, AttributesOnTheFormElementTieTheScriptsFunctionsAndAMisspeltOneIsReported)
{
    // onload ran as the form completed, with the form as sender.
    EXPECT_EQ(Eval("log"), "load:main;");
    EXPECT_EQ(Fire("ontimer"), "timer;");
    // The misspelt name is told once, naming the attribute and the text;
    // the form loaded on, its other attributes were read and the event
    // has no handler.
    ASSERT_EQ(global->traced.size(), 1u);
    EXPECT_NE(global->traced[0].find("onclose=\"main_onclsoe\" names no script function"), std::string::npos)
        << global->traced[0];
    EXPECT_EQ(Eval("this.text"), "kept");
    EXPECT_EQ(Fire("onclose"), "");
}

TEST_F(FormEvents, ReadingAnEventPropertyGivesTheNamedEventObject)
{
    EXPECT_EQ(Eval("this.ontimer.name"), "ontimer");
    EXPECT_EQ(Eval("this.ontimer.length"), "1");
    // An event nobody touched is made on its first read, and the same
    // object is read again.
    EXPECT_EQ(form->GetFormEvent("onactivate", 0), nullptr);
    EXPECT_EQ(Eval("this.onactivate.name"), "onactivate");
    EXPECT_EQ(Eval("this.onactivate === this.onactivate"), "true");
    const _MAP_OBJPROP_INFO* row = form->FindObjPropInfo("onstepchanged");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->info.flags, uint32_t(CY_PROPFLAG_EVENT));
    EXPECT_EQ(row->info.typeCode, 37);
    EXPECT_STREQ(row->info.helpText, "onstepchanged(obj:Object,e:lumetra.StepChangeEventInfo)");
    // The frame's own event has no row on a form.
    EXPECT_EQ(form->FindObjPropInfo("ondevicebuttondown"), nullptr);
}

TEST_F(FormEvents, ScriptsAttachHandlersThroughTheHandlerMethods)
{
    EXPECT_EQ(Eval("this.addEventHandler('onactivate', first, this)"), "0");
    EXPECT_EQ(Eval("this.addEventHandler('onactivate', second, this)"), "1");
    EXPECT_EQ(Fire("onactivate"), "first;second;");
    // setEventHandler leaves the target one handler.
    EXPECT_EQ(Eval("this.setEventHandler('onactivate', second, this)"), "0");
    EXPECT_EQ(Fire("onactivate"), "second;");
    EXPECT_EQ(Eval("this.addEventHandlerLookup('ondeactivate', 'first', this)"), "0");
    EXPECT_EQ(Fire("ondeactivate"), "first;");
    EXPECT_EQ(Eval("this.removeEventHandler('ondeactivate', first, this)"), "1");
    EXPECT_EQ(Fire("ondeactivate"), "");
}

TEST_F(FormEvents, AssigningAFunctionOrItsNameSetsTheHandlerAndAnythingElseChangesNothing)
{
    NativeListener native;
    form->GetFormEvent("onactivate", 1)->AddHandler(&native, CyEventHandler(&NativeListener::OnEvent));
    struct Case {
        const char* assignment;
        bool fails;
        const char* fired;  // the log of a firing afterwards
    };
    const Case cases[] = {
        {"this.onactivate = first", false, "first;"},
        {"this.onactivate = 'second'", false, "second;"},
        {"this.onactivate = 'missing'", true, "second;"},
        {"this.onactivate = 5", true, "second;"},
        {"this.onactivate = {}", true, "second;"},
        {"onactivate = first", false, "first;"},
        {"this.onactivate = null", false, ""},
        {"this.onactivate = 'first'", false, "first;"},
        {"this.onactivate = ''", false, ""},
    };
    int nativeCalls = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assignment);
        int32_t code = 0;
        (void)Eval(c.assignment, &code);
        EXPECT_EQ(code < 0, c.fails) << code;
        EXPECT_EQ(Fire("onactivate"), c.fired);
        // The form's own wiring is never touched by a script's write.
        EXPECT_EQ(native.calls, ++nativeCalls);
    }
    EXPECT_EQ(Eval("this.onactivate.name"), "onactivate");
    form->GetFormEvent("onactivate", 0)->RemoveHandler(&native);
}
