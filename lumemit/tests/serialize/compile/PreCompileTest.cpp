// The form script pre-compile against the engine the generator starts:
// fixture and sample forms against their committed expected texts and
// against a conversion with the form the engine builds for the same
// definition, the roads that write nothing or fail, what a project's
// script may not do at generation time, and the engine left as found
// (no base form, no script definitions on the "Form" class).
#include "lumemit/serialize/compile/PreCompileForm.h"
#include "lumemit/serialize/compile/PreCompileFormScript.h"

#include "lumemit/tests/serialize/SerializeEngineFixture.h"
#include "ServedFolder.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumscripttool/Compile/Cy_ScriptCompileModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace PreCompileTest {

using namespace lumemit;
using SerializeTestSupport::S;
using SerializeTestSupport::X;

std::string FormText(const std::string& components, const std::string& script)
{
    return "<FDL version=\"2.0\"><Form id=\"f\"><Layout>" + components + "</Layout><Script><![CDATA[" + script +
           "]]></Script></Form></FDL>";
}

class EmitPreCompile : public SerializeTestSupport::StartedEngine {
protected:
    std::string Compile(const std::string& text, const std::string& name = "Form1.jfdl")
    {
        FormSource source;
        EXPECT_EQ(source.LoadXml(X(text), X(folder / name)), 1) << text;
        return Compile(source);
    }
    std::string Compile(const FormSource& source)
    {
        Cy_XString compiled;
        PreCompileFormScript(context, source, compiled);
        ExpectEngineAsFound();
        return S(compiled);
    }

    // The conversion of the same script against the form the engine
    // builds from the whole definition, as at run time.
    std::string WithEngineForm(const FormSource& source)
    {
        Cy_PlatformGlobal* global = EngineGlobal(context);
        Cy_ClassObjectBase* formClass = GetClassObjectBase("Form", "", global, 1);
        EXPECT_NE(formClass, nullptr);
        if (!formClass)
            return "";
        Cy_ObjectPtr instance(formClass->CreateInstanceObject());
        Cy_FormBase* form = CyObjectAs<Cy_FormBase>(instance.Get());
        EXPECT_NE(form, nullptr);
        if (!form)
            return "";
        form->SetPlatformGlobal(global);
        form->SetUrl(Cy_XString(("file://" + std::string(source.Path().GetString())).c_str()));
        (void)form->RunOnCreated();
        EXPECT_GE(form->LoadDirect(source.Document().Get(), nullptr, 0), 0);
        Cy_ObjectPtrT<Cy_ScriptCompileModule> module(new Cy_ScriptCompileModule);
        const char* value = source.Script().GetValue();
        (void)module->SetScriptInfo(source.Path(), value, int(std::string(value).size()), 0, 0);
        Cy_XString out;
        Cy_Variant error;
        (void)module->PrecompileScript(form, out, error, 1);
        static_cast<Cy_ClassObject*>(form->GetClassObjectBase())->Clear();
        form->Destroy();
        form->SetParentObject(nullptr);
        return S(out) + "\n";
    }

    void ExpectEngineAsFound()
    {
        Cy_PlatformGlobal* global = EngineGlobal(context);
        if (!global)
            return;
        EXPECT_EQ(global->GetBaseFormCount(), 0);
        auto* formClass = static_cast<Cy_ClassObject*>(GetClassObjectBase("Form", "", global, 1));
        ASSERT_NE(formClass, nullptr);
        EXPECT_EQ(formClass->GetDefinitionDocument(), nullptr);
        EXPECT_EQ(formClass->GetScriptNode(), nullptr);
    }
};

TEST_F(EmitPreCompile, TheFixtureFormConvertsAsAgainstTheEnginesOwnForm)
{
    FormSource source;
    ASSERT_EQ(source.Load(X(LUMEMIT_FIXTURES "/serialize/compile/Form1.jfdl")), 1);
    const std::string text = Compile(source);
    EXPECT_EQ(text.rfind("this.addIncludeScript(\"Form1.jfdl\", \"lib::a.jjs\");\r\n"
                         "this.registerScript(\"Form1.jfdl\", function() {\r\n",
                         0),
              0u)
        << text;
    EXPECT_TRUE(text.ends_with("\r\n});\r\n\n")) << text;
    EXPECT_EQ(text, WithEngineForm(source));
    CompareWithFile("serialize/compile/expected/Form1.js", text);
    EXPECT_EQ(Log(), "");
}

TEST_F(EmitPreCompile, TheSampleFormsScripts)
{
    for (const char* name : {"entry", "list"}) {
        FormSource source;
        ASSERT_EQ(source.Load(X(std::string(LUMEMIT_FIXTURES "/../../../samples/orders/app/forms/") + name + ".jfdl")), 1);
        const std::string text = Compile(source);
        EXPECT_NE(text.find(std::string("this.registerScript(\"") + name + ".jfdl\", function() {\r\n"), std::string::npos)
            << text;
        CompareWithFile(std::string("serialize/compile/expected/") + name + ".js", text);
    }
    FormSource help;
    ASSERT_EQ(help.Load(X(LUMEMIT_FIXTURES "/../../../samples/orders/app/forms/help.jfdl")), 1);
    EXPECT_EQ(Compile(help), "");
    EXPECT_EQ(Log(), "");
}

// The form's own components are the names the converter sees: one form
// after another, each against its own.
TEST_F(EmitPreCompile, EachFormSeesItsOwnComponents)
{
    const std::string script = "function g() { button00.set_text(\"x\"); }\n";
    const std::string button = "<Button id=\"button00\"/>";
    FormSource with, without;
    ASSERT_EQ(with.LoadXml(X(FormText(button, script)), X(folder / "A.jfdl")), 1);
    ASSERT_EQ(without.LoadXml(X(FormText("", script)), X(folder / "B.jfdl")), 1);
    const std::string first = Compile(with);
    const std::string second = Compile(without);
    EXPECT_EQ(first, WithEngineForm(with));
    EXPECT_EQ(second, WithEngineForm(without));
}

TEST_F(EmitPreCompile, NothingWithoutAScriptOrAnEngine)
{
    EXPECT_EQ(Compile("<FDL version=\"2.0\"><Form id=\"f\"><Layout/></Form></FDL>"), "");
    EXPECT_EQ(Compile("<FDL version=\"2.0\"><Form id=\"f\"><Script></Script></Form></FDL>"), "");
    EXPECT_EQ(Compile("<FDL version=\"2.0\"><Form id=\"f\"><Script>  \n </Script></Form></FDL>"), "");
    StopEngine(context);
    EXPECT_EQ(Compile(FormText("", "var a = 1;")), "");
    EXPECT_EQ(Log(), "");
}

TEST_F(EmitPreCompile, ConverterErrorsAreLoggedAndTheSlotEndsWithALineFeed)
{
    // A syntax error on line 3: nothing converted, the line feed alone.
    EXPECT_EQ(Compile(FormText("", "var a = 1;\nvar b = 2;\nvar c = ;\n"), "Syntax.jfdl"), "\n");
    const std::string syntax = Log();
    EXPECT_EQ(std::count(syntax.begin(), syntax.end(), '\n'), 1) << syntax;
    EXPECT_EQ(syntax.rfind("[Warning:] ", 0), 0u) << syntax;
    EXPECT_NE(syntax.find("Syntax.jfdl][line:3]"), std::string::npos) << syntax;

    // A let at the script's own block level: the envelope up to it, then
    // the line feed.
    const std::string let = Compile(FormText("", "var w = 1;\nlet z = 1;\n"), "Let.jfdl");
    EXPECT_EQ(let.rfind("this.registerScript(\"Let.jfdl\", function() {\r\n", 0), 0u) << let;
    EXPECT_TRUE(let.ends_with("\n")) << let;
    const std::string both = Log();
    EXPECT_EQ(std::count(both.begin(), both.end(), '\n'), 2) << both;
    EXPECT_NE(both.find("\n[Warning:] [Cy_ScriptCompile][line:0]"), std::string::npos) << both;
}

TEST_F(EmitPreCompile, ADefinitionTheFormRefusesFailsTheFile)
{
    EXPECT_EQ(Compile("<NotFdl><Form id=\"f\"><Script>var a = 1;</Script></Form></NotFdl>", "Bad.jfdl"), "");
    const std::string path = folder / "Bad.jfdl";
    EXPECT_EQ(Log(), "[Error:] Failed Pre-compile Form : " + path + "\n[Error:] " + path +
                         ": the form cannot be built to compile its script\n");
    EXPECT_EQ(context.fail, 1);
}

// The project's code does not run while the file is generated: a call to
// nothing and an endless loop at the top level are converted, not run.
TEST_F(EmitPreCompile, TheScriptIsConvertedNotRun)
{
    const std::string text = Compile(FormText("", "var x = nosuchcall();\nwhile (true) {}\n"), "Runaway.jfdl");
    EXPECT_NE(text.find("nosuchcall()"), std::string::npos) << text;
    EXPECT_EQ(Log(), "");
}

// Built in design mode, the form fetches nothing its definition names: a
// Div's form, an image and a dataset on a loopback server get no request.
TEST_F(EmitPreCompile, NothingTheFormNamesIsFetched)
{
    plat_test::ServedFolder site;
    std::string why;
    if (!site.Start(why))
        GTEST_SKIP() << why;
    site.Write("sub.jfdl", "<FDL version=\"2.0\"><Form id=\"sub\"><Layout><Button id=\"inner\"/></Layout></Form></FDL>");
    site.Write("a.png", "not a picture");
    site.Write("data.xml", "<Dataset/>");
    const std::string form =
        "<FDL version=\"2.0\"><Form id=\"f\"><Objects><Dataset id=\"ds\" url=\"" + site.Url("/data.xml") +
        "\"/></Objects><Layout><Div id=\"d\" url=\"" + site.Url("/sub.jfdl") + "\"/><Button id=\"b\" image=\"" +
        site.Url("/a.png") + "\"/></Layout><Script>function g() { return 1; }</Script></Form></FDL>";
    const std::string text = Compile(form, "Fetch.jfdl");
    EXPECT_NE(text.find("function g()"), std::string::npos) << text;
    EXPECT_TRUE(site.Targets().empty()) << site.Targets().front();
}

// An engine without the "Form" class: nothing converted, the file failed.
TEST(EmitPreCompileWithoutFormClass, TheFileFails)
{
    SerializeTestSupport::LogCapture log;
    Cy_PlatformApp::SetDesignMode(1);
    Cy_PlatformGlobal* global = new Cy_PlatformGlobal();
    global->AddRef();
    ASSERT_EQ(global->InitClassRegistry(), 0);
    {
        GenerationContext context;
        Engine(context).global = global;
        ASSERT_EQ(GetClassObjectBase("Form", "", global, 1), nullptr);
        FormSource source;
        ASSERT_EQ(source.LoadXml(X(FormText("", "var a = 1;")), X("/p/NoClass.jfdl")), 1);
        Cy_XString compiled;
        PreCompileFormScript(context, source, compiled);
        EXPECT_EQ(S(compiled), "");
        EXPECT_EQ(context.fail, 1);
        EXPECT_EQ(global->GetBaseFormCount(), 0);
        Engine(context).global = nullptr;
    }
    EXPECT_EQ(log.Lines(), "[Error:] Failed Pre-compile Form : /p/NoClass.jfdl\n[Error:] /p/NoClass.jfdl: the form "
                           "cannot be built to compile its script\n");
    global->Close();
    global->Release();
    Cy_PlatformApp::ClearDesignMode();
}

// The throw-away form answers type questions as a form base and keeps
// the form base's own class object, members and maps.
TEST_F(EmitPreCompile, ThePreCompileFormAnswersAsAFormBase)
{
    Cy_ObjectPtrT<PreCompileForm> form(new PreCompileForm);
    Cy_ObjectPtrT<Cy_FormBase> plain(new Cy_FormBase);
    EXPECT_STREQ(form->GetTypeName(), Cy_FormBase::_TypeName());
    for (uintptr_t code : {Cy_FormBase::_TypeCode(), Cy_Component::_TypeCode(), Cy_VisualObject::_TypeCode(),
                           Cy_Object::_TypeCode()})
        EXPECT_EQ(form->IsInstanceOf(code), 1);
    for (const char* name : {Cy_FormBase::_TypeName(), Cy_Component::_TypeName(), Cy_VisualObject::_TypeName()})
        EXPECT_EQ(form->IsInstanceOf(name), 1) << name;
    EXPECT_EQ(form->IsInstanceOf(Cy_ClassObject::_TypeCode()), plain->IsInstanceOf(Cy_ClassObject::_TypeCode()));
    EXPECT_EQ(form->IsInstanceOf("Application"), 0);
    EXPECT_EQ(form->GetObjPropertyMap().Get(), plain->GetObjPropertyMap().Get());
    EXPECT_EQ(form->GetObjMethodMap().Get(), plain->GetObjMethodMap().Get());
    Cy_ObjectPtrT<Cy_ClassObject> classObject(new Cy_ClassObject);
    form->SetClassObjectBase(classObject.Get());
    EXPECT_EQ(form->GetClassObjectBase(), classObject.Get());
    form->SetClassObjectBase(nullptr);
}

}  // namespace PreCompileTest
