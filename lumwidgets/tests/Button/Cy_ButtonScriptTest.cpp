// The button as a form's script sees it: the library loaded by name
// registers "Button", a definition places one whose onclick names a
// script function, and the script calls its methods and reads its
// properties.
#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "platform/module/Module.h"
#include "tests/doubles/Cy_TestScriptGlobal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ScriptGlobal = Cy_TestScriptGlobal;

// The function evaluate is the test's way into the script: Eval calls it by name, and it runs any
// text against the form's objects. The variable heard gathers one "name:eventid;" entry for each
// click handled, so its length also shows clicks that should not have been heard.
constexpr char kDefinition[] = R"(<FDL><Form id="main">
  <Layout><Button id="ok" left="10" top="10" width="80" height="24" text="OK" onclick="ok_onclick"
    wordwrap="english"/></Layout>
  <Script type="vexlang4.0"><![CDATA[
    var heard = "";
    function ok_onclick(obj, e) { heard += obj.name + ":" + e.eventid + ";"; }
    function evaluate(code) { return eval(code); }
  ]]></Script>
</Form></FDL>)";

class ButtonScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The earlier tracker is kept so that TearDown can put it back after destroying what this
        // one holds.
        m_previousTracker = Cy_ScriptObjectTracker::SetCurrent(&m_tracker);
        library = plat::LoadModule("lumwidgets");
        ASSERT_NE(library, nullptr);
        global->scope = new Cy_JGlobalObject();
        ASSERT_EQ(global->InitClassRegistry(), 0);
        // The module's classes have to be registered before LoadUrl, which needs them to turn the
        // Button element into an object.
        ASSERT_EQ(global->RegisterModuleClasses(library), 0);
        formClass->SetOwningManager(&global->GetClassObjectManager());
        form->SetPlatformGlobal(global.Get());
        form->SetClassObjectBase(formClass.Get());
        form->SetUrl(Cy_XString("http://host/app/main.xfdl"));
        doc = new Cy_XmlDoc();
        // The array's size counts the closing zero, which is no part of the XML, hence the minus
        // one.
        ASSERT_TRUE(doc->LoadXML(kDefinition, int(sizeof kDefinition - 1)));
        ASSERT_EQ(form->LoadUrl(doc.Get(), nullptr, 0), 0);
        ASSERT_EQ(form->RunOnCreated(), 0);
    }
    void TearDown() override
    {
        form->Destroy();
        global->Close();
        global->scope.Release();
        m_tracker.DestroyAll();
        Cy_ScriptObjectTracker::SetCurrent(m_previousTracker);
        // SetUp may have stopped at a failed load, and TearDown runs even then, so the handle can
        // be null. The module goes last, after the objects whose classes it registered.
        if (library)
            plat::FreeModule(library);
    }

    // Several statements may be passed at once; eval answers with the value of the last, so
    // "ok.click(); heard" clicks and then gives the text of heard.
    std::string Eval(const char* expression)
    {
        const Cy_Variant argument{Cy_XString(expression)};
        Cy_Variant result;
        EXPECT_EQ(form->CallMethod(Cy_XString("evaluate"), &argument, 1, result), 0) << expression;
        return result.Deref().ToString().GetString();
    }

    // Being declared first, the tracker is destroyed last, after the form and the global object.
    Cy_ScriptObjectTracker m_tracker;
    Cy_ScriptObjectTracker* m_previousTracker = nullptr;
    plat::ModuleHandle library = nullptr;
    Cy_ObjectPtrT<ScriptGlobal> global = new ScriptGlobal();
    Cy_ObjectPtrT<Cy_ClassObject> formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
};

TEST_F(ButtonScript, ScriptsClickTheButtonAndReadItsState)
{
    struct Step {
        const char* expression;
        const char* answer;
    };
    // The steps share one form and depend on their order. The select status goes off, on, off, on:
    // set answers false, get true, the first toggle true and the second false, since the changing
    // calls answer the status before the change. The click made with enableevent off leaves heard
    // with its single entry.
    const Step steps[] = {
        {"ok.text", "OK"},
        {"ok.wordwrap", "english"},
        {"ok.defaultbutton", "false"},
        {"ok.click(); heard", "ok:onclick;"},
        {"ok.setSelectStatus()", "false"},
        {"ok.getSelectStatus()", "true"},
        {"ok.toggleSelectStatus()", "true"},
        {"ok.toggleSelectStatus()", "false"},
        {"ok.enableevent = false; ok.click(); ok.enableevent = true; heard", "ok:onclick;"},
        {"ok.firedblclicktype = 'lbutton'; ok.firedblclicktype", "lbutton"},
    };
    for (const Step& step : steps)
        EXPECT_EQ(Eval(step.expression), step.answer) << step.expression;
}

}  // namespace
