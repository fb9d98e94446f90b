// A form's script reading a name of the platform global's script scope at a
// site that remembers the road (Cy_FormBase::GlobalRoadHolds): each step of
// the form's lookup that can come to answer the name first, and each change
// of the found variable, is seen by the next read. Both roads are read: a
// value, which the platform global hands over by name, and a native method,
// which it declines and the scope then hands over in place.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "tests/doubles/Cy_TestLoadComponents.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr char kDefinition[] = R"(<FDL><Form id="main">
  <Layout><LoadTestButton id="btn" text="OK"/></Layout>
  <Script type="vexlang4.0"><![CDATA[
    function read() { return typeof counter == "number" ? "" + counter : typeof counter; }
    function twice() { return read() + "," + read(); }
    function set(v) { counter = v; }
    function readNative() { return typeof parseInt == "function" ? "" + parseInt("2.5") : typeof parseInt; }
    function natives() { return readNative() + "," + readNative(); }
    function swapNative() { parseInt = parseFloat; }
    var name = "shadow";
    function readName() { return name; }
    function readTag() { return "" + box.tag; }
    function tags() { return readTag() + "," + readTag(); }
    function setBox(v) { box = v; }
    function Pair(a, b) { this.a = a; this.b = b; }
    function made() { var p = new Pair(1, 2); return "" + (p.a + p.b) + (p instanceof Pair); }
    var tally;
    function readTally() { return typeof tally == "number" ? "" + tally : typeof tally; }
    function tallies() { return readTally() + "," + readTally(); }
  ]]></Script>
</Form></FDL>)";

// The platform global and the form as an application has them (no class
// derived from either), the scope holding counter = 1.
class FormGlobals : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = Cy_ScriptObjectTracker::SetCurrent(&m_tracker);
        ASSERT_EQ(global->InitClassRegistry(), 0);
        ASSERT_TRUE(classes.Register(global.Get(), form.Get()));
        scope = global->GetScriptScope();
        ASSERT_TRUE(scope);
        ASSERT_EQ(scope->AddVariable(Cy_XString("counter"), Cy_Variant(1), 0), 0);
        Cy_ObjectPtrT<Cy_XmlDoc> doc = new Cy_XmlDoc();
        ASSERT_TRUE(doc->LoadXML(kDefinition, int(sizeof kDefinition - 1)));
        ASSERT_EQ(form->LoadUrl(doc.Get(), nullptr, 0), 0);
        ASSERT_EQ(Call("twice"), "1,1");
        ASSERT_EQ(Call("natives"), "2,2");
    }
    void TearDown() override
    {
        form->Destroy();
        global->Close();
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        m_tracker.DestroyAll();
        Cy_ScriptObjectTracker::SetCurrent(m_previous);
    }
    std::string Call(const char* function, const Cy_Variant* argument = nullptr)
    {
        Cy_Variant result;
        if (form->CallMethod(Cy_XString(function), argument, argument ? 1 : 0, result) != 0)
            return "failed";
        return result.Deref().ToString().GetString();
    }

    Cy_ScriptObjectTracker m_tracker;
    Cy_ScriptObjectTracker* m_previous = nullptr;
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_TestLoadClasses classes;
    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
    Cy_Object* scope = nullptr;
};

// A scope's name and the script function that reads it twice at one site.
struct ScopeName {
    const char* name;
    const char* reads;
};
constexpr ScopeName kScopeNames[] = {{"counter", "twice"}, {"parseInt", "natives"}};

constexpr char kContextKey[] = "form-globals-test.xml";

// A plain object whose member tag holds the text.
Cy_Variant TaggedObject(const char* tag)
{
    Cy_ObjectPtrT<Cy_JObjectObject> object = new Cy_JObjectObject();
    object->AddVariable(Cy_XString("tag"), Cy_Variant(Cy_XString(tag)), 0);
    Cy_Variant value;
    value.SetObjectValue(object.Get(), 0);
    return value;
}

// The scope's box, an object whose member the script reads at once after
// the name (readTag): its value follows the variable and what comes to
// answer the name first.
class FormGlobalMembers : public FormGlobals {
protected:
    void SetUp() override
    {
        FormGlobals::SetUp();
        ASSERT_EQ(scope->AddVariable(Cy_XString("box"), TaggedObject("scope"), 0), 0);
        ASSERT_EQ(Call("tags"), "scope,scope");
    }
};

TEST_F(FormGlobalMembers, TheVariableReassignedOrTakenOffIsReadAnew)
{
    ASSERT_EQ(scope->SetVariable(Cy_XString("box"), TaggedObject("host")), 0);
    EXPECT_EQ(Call("tags"), "host,host");
    const Cy_Variant script = TaggedObject("script");
    ASSERT_NE(Call("setBox", &script), "failed");
    EXPECT_EQ(Call("tags"), "script,script");
    const Cy_Variant five(5);
    ASSERT_NE(Call("setBox", &five), "failed");
    EXPECT_EQ(Call("tags"), "undefined,undefined");
    ASSERT_EQ(scope->SetVariable(Cy_XString("box"), TaggedObject("back")), 0);
    EXPECT_EQ(Call("tags"), "back,back");
    Cy_VariableArrayObject* members = static_cast<Cy_JGlobalObject*>(scope)->GetMembers().Get();
    ASSERT_TRUE(members);
    ASSERT_EQ(members->Remove("box"), 1);
    ASSERT_GE(members->SetValue("spare", TaggedObject("spare")), 0);
    EXPECT_EQ(Call("tags"), "failed");
}

TEST_F(FormGlobalMembers, ACookieOfTheNameAnswersFirst)
{
    Cy_GlobalVariableContext* variables = global->GetGlobalVariableContext();
    ASSERT_TRUE(variables);
    Cy_VariableArray received;
    ASSERT_GE(received.Set("box", TaggedObject("jar")), 0);
    variables->CopyToSharedVariableList(received, 0);
    EXPECT_EQ(Call("tags"), "jar,jar");
}

TEST_F(FormGlobalMembers, AGlobalVariableOrAChildOfTheFormAnswersFirst)
{
    Cy_GlobalVariableContext* variables = global->GetGlobalVariableContext();
    ASSERT_TRUE(variables);
    ASSERT_EQ(variables->AddVariable(Cy_XString("box"), TaggedObject("app"), 0), 0);
    EXPECT_EQ(Call("tags"), "app,app");
    Cy_ObjectPtr child(new Cy_TestLoadButton());
    child->SetName("box");
    ASSERT_GE(form->AddAllList(Cy_XString("box"), child.Get()), 0);
    EXPECT_EQ(Call("tags"), "undefined,undefined");
}

TEST_F(FormGlobals, TheScopesVariableReassignedOrTakenOffIsReadAnew)
{
    const Cy_Variant five(5);
    Call("set", &five);
    EXPECT_EQ(Call("twice"), "5,5");
    ASSERT_EQ(scope->SetVariable(Cy_XString("counter"), Cy_Variant(6)), 0);
    EXPECT_EQ(Call("twice"), "6,6");
    // A native method in its place is no name of the platform global's.
    Cy_Variant parse;
    ASSERT_EQ(scope->GetVariable(Cy_XString("parseInt"), parse, 0), 0);
    ASSERT_EQ(scope->SetVariable(Cy_XString("counter"), parse), 0);
    EXPECT_EQ(Call("twice"), "function,function");
    ASSERT_EQ(scope->SetVariable(Cy_XString("counter"), Cy_Variant(7)), 0);
    EXPECT_EQ(Call("twice"), "7,7");
    // Taken off the scope, its place in the member list taken by another.
    Cy_VariableArrayObject* members = static_cast<Cy_JGlobalObject*>(scope)->GetMembers().Get();
    ASSERT_TRUE(members);
    ASSERT_EQ(members->Remove("counter"), 1);
    ASSERT_GE(members->SetValue("spare", Cy_Variant(42)), 0);
    EXPECT_EQ(Call("twice"), "undefined,undefined");
}

TEST_F(FormGlobals, ANativePropertyOfTheFormAnswersBeforeAVariableOfItsName)
{
    // The form's variables are read at once only where no row has the name.
    EXPECT_EQ(Call("readName"), "main");
    EXPECT_EQ(Call("readName"), "main");
}

TEST_F(FormGlobals, NamesTheFormComesToHoldAnswerFirst)
{
    for (const ScopeName& scopeName : kScopeNames) {
        SCOPED_TRACE(scopeName.name);
        Cy_ObjectPtr child(new Cy_TestLoadButton());
        child->SetName(scopeName.name);
        ASSERT_GE(form->AddAllList(Cy_XString(scopeName.name), child.Get()), 0);
        EXPECT_EQ(Call(scopeName.reads), "object,object");
    }
}

TEST_F(FormGlobals, AVariableOfTheFormDeclaredLaterAnswersFirst)
{
    for (const ScopeName& scopeName : kScopeNames) {
        SCOPED_TRACE(scopeName.name);
        ASSERT_EQ(form->AddVariable(Cy_XString(scopeName.name), Cy_Variant(Cy_XString("own"))), 0);
        EXPECT_EQ(Call(scopeName.reads), "string,string");
    }
}

TEST_F(FormGlobals, AClassOfTheTypeDefinitionAnswersFirst)
{
    for (const ScopeName& scopeName : kScopeNames) {
        SCOPED_TRACE(scopeName.name);
        ASSERT_EQ(global->GetClassObjectManager().AddClassObject(scopeName.name, classes.edit.Get()), 1);
        EXPECT_EQ(Call(scopeName.reads), "object,object");
    }
}

TEST_F(FormGlobals, AComponentOfTheTypeDefinitionAnswersFirst)
{
    // A context with no name serves every type definition; its components
    // name the classes the registry hands out for them.
    Cy_ObjectPtrT<Cy_TypeDefinitionContext> context = new Cy_TypeDefinitionContext();
    ASSERT_GE(CyGetApp()->GetContextList().Add(kContextKey, context.Get()), 0);
    struct Listed {
        ~Listed() { CyGetApp()->GetContextList().Remove(kContextKey); }
    } listed;
    Cy_ObjectPtrT<Cy_XmlDoc> doc = new Cy_XmlDoc();
    constexpr char kComponents[] = R"(<TypeDefinition><Components>
      <Component id="counter" type="JAVASCRIPT" classname="LoadTestEdit"/>
      <Component id="parseInt" type="JAVASCRIPT" classname="LoadTestButton"/>
    </Components></TypeDefinition>)";
    ASSERT_TRUE(doc->LoadXML(kComponents, int(sizeof kComponents - 1)));
    ASSERT_EQ(context->LoadContextNode(Cy_XmlNode(doc->GetRootNode()), global.Get()), 0);
    ASSERT_FALSE(global->FindComponentClassName(Cy_XString(), Cy_XString("parseInt")).IsEmpty());
    for (const ScopeName& scopeName : kScopeNames) {
        SCOPED_TRACE(scopeName.name);
        EXPECT_EQ(Call(scopeName.reads), "object,object");
    }
}

TEST_F(FormGlobals, AComponentLoadedIntoAListedTypeDefinitionAnswersFirst)
{
    // The context is listed, and the names read, before it has components:
    // the roads remember the lists as they stand, and the components'
    // arrival must still be heard.
    Cy_ObjectPtrT<Cy_TypeDefinitionContext> context = new Cy_TypeDefinitionContext();
    ASSERT_GE(CyGetApp()->GetContextList().Add(kContextKey, context.Get()), 0);
    struct Listed {
        ~Listed() { CyGetApp()->GetContextList().Remove(kContextKey); }
    } listed;
    for (const ScopeName& scopeName : kScopeNames)
        ASSERT_EQ(Call(scopeName.reads), scopeName.reads == std::string("twice") ? "1,1" : "2,2");
    Cy_ObjectPtrT<Cy_XmlDoc> doc = new Cy_XmlDoc();
    constexpr char kComponents[] = R"(<TypeDefinition><Components>
      <Component id="counter" type="JAVASCRIPT" classname="LoadTestEdit"/>
      <Component id="parseInt" type="JAVASCRIPT" classname="LoadTestButton"/>
    </Components></TypeDefinition>)";
    ASSERT_TRUE(doc->LoadXML(kComponents, int(sizeof kComponents - 1)));
    ASSERT_EQ(context->LoadContextNode(Cy_XmlNode(doc->GetRootNode()), global.Get()), 0);
    for (const ScopeName& scopeName : kScopeNames) {
        SCOPED_TRACE(scopeName.name);
        EXPECT_EQ(Call(scopeName.reads), "object,object");
    }
}

TEST_F(FormGlobals, AGlobalVariableOfTheApplicationAnswersFirst)
{
    Cy_GlobalVariableContext* variables = global->GetGlobalVariableContext();
    ASSERT_TRUE(variables);
    for (const ScopeName& scopeName : kScopeNames) {
        SCOPED_TRACE(scopeName.name);
        ASSERT_EQ(variables->AddVariable(Cy_XString(scopeName.name), Cy_Variant(Cy_XString("app")), 0), 0);
        EXPECT_EQ(Call(scopeName.reads), "string,string");
    }
}

TEST_F(FormGlobals, AGlobalVariablePutIntoTheListHandedOutAnswersFirst)
{
    // The IDE's road: the list itself, changed later, under the lock.
    Cy_GlobalVariableContext* variables = global->GetGlobalVariableContext();
    ASSERT_TRUE(variables);
    Cy_VariableArray& list = variables->GetGlobalVariable();
    EXPECT_EQ(Call("twice"), "1,1");
    EXPECT_EQ(Call("natives"), "2,2");
    for (const ScopeName& scopeName : kScopeNames) {
        SCOPED_TRACE(scopeName.name);
        {
            plat::CriticalSectionLock lock(variables->GetLock());
            ASSERT_GE(list.Set(scopeName.name, Cy_Variant(Cy_XString("ide"))), 0);
        }
        EXPECT_EQ(Call(scopeName.reads), "string,string");
    }
}

TEST_F(FormGlobals, AnObjectOfTheApplicationsGlobalsAnswersFirst)
{
    Cy_GlobalVariableContext* variables = global->GetGlobalVariableContext();
    ASSERT_TRUE(variables);
    for (const ScopeName& scopeName : kScopeNames) {
        SCOPED_TRACE(scopeName.name);
        Cy_ObjectPtr object(new Cy_TestLoadButton());
        Cy_Variant value;
        value.SetObjectValue(object.Get(), 0);
        ASSERT_EQ(variables->AddVariable(Cy_XString(scopeName.name), value, 0), 0);
        ASSERT_EQ(variables->FindInvisibleObject(Cy_XString(scopeName.name)), object.Get());
        EXPECT_EQ(Call(scopeName.reads), "object,object");
    }
}

TEST_F(FormGlobals, ACookieVariableAnswersFirstHoweverItArrives)
{
    // A cookie is handed over by name, ahead of the scope: from a response
    // on the transfer road, or added by the application.
    Cy_GlobalVariableContext* variables = global->GetGlobalVariableContext();
    ASSERT_TRUE(variables);
    Cy_VariableArray received;
    ASSERT_GE(received.Set("counter", Cy_Variant(Cy_XString("jar"))), 0);
    variables->CopyToSharedVariableList(received, 0);
    EXPECT_EQ(Call("twice"), "string,string");
    ASSERT_EQ(variables->AddVariable(Cy_XString("parseInt"), Cy_XString("jar"), 1), 0);
    EXPECT_EQ(Call("natives"), "string,string");
}

// A variable of the form its function reads at one site, once remembered:
// what comes to answer the name first, or takes the variable away, is read
// at the next call.
struct VariableChange {
    const char* change;
    void (*apply)(Cy_FormBase& form);
    const char* read;
};
const VariableChange kVariableChanges[] = {
    {"reassigned", [](Cy_FormBase& form) { form.SetVariable(Cy_XString("tally"), Cy_Variant(6)); }, "6,6"},
    {"deleted", [](Cy_FormBase& form) { form.DelVariable(Cy_XString("tally")); }, "undefined,undefined"},
    {"shadowed by a child",
     [](Cy_FormBase& form) {
         Cy_ObjectPtr child(new Cy_TestLoadButton());
         child->SetName("tally");
         ASSERT_GE(form.AddAllList(Cy_XString("tally"), child.Get()), 0);
     },
     "object,object"},
    {"its list replaced",
     [](Cy_FormBase& form) {
         // A copy of the list (the functions live there too), tally aside.
         Cy_VariableArray other;
         const Cy_VariableArrayObject& variables = *form.variables;
         for (int i = 0; i < variables.GetCount(); ++i)
             ASSERT_GE(other.Set(variables.GetKeyAt(i), variables.GetPtrAt(i)->value), 0);
         ASSERT_GE(other.Set("tally", Cy_Variant(9)), 0);
         // The old list lives on elsewhere, so letting it go changes no
         // watched names: only its being another list tells the change.
         static Cy_ObjectPtrT<Cy_VariableArrayObject> kept;
         kept = form.variables;
         form.variables = other.Get();
     },
     "9,9"},
};

class FormVariableChanges : public FormGlobals, public ::testing::WithParamInterface<VariableChange> {};

TEST_P(FormVariableChanges, TheRememberedVariableIsReadAnew)
{
    // The form's script declares it; its global code is not run here.
    ASSERT_EQ(form->SetVariable(Cy_XString("tally"), Cy_Variant(5)), 0);
    ASSERT_EQ(Call("tallies"), "5,5");
    GetParam().apply(*form);
    EXPECT_EQ(Call("tallies"), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Changes, FormVariableChanges, ::testing::ValuesIn(kVariableChanges));

TEST_F(FormGlobals, NewFindsItsConstructorsAsThePlatformGlobalAnswersThem)
{
    // `new` makes its object where the scopes above the form answer both
    // Function and Object, as the platform global's read by name answers:
    // a cookie of the name counts as much as the scope's own member.
    EXPECT_EQ(Call("made"), "3true");
    Cy_Variant object;
    ASSERT_EQ(scope->GetVariable(Cy_XString("Object"), object, 0), 0);
    // The engine keeps its constructors from scripts' delete; taken off
    // the member table itself.
    ASSERT_TRUE(static_cast<Cy_JObjectObject*>(scope)->GetMembers().Delete("Object"));
    EXPECT_EQ(Call("made"), "failed");
    Cy_GlobalVariableContext* variables = global->GetGlobalVariableContext();
    ASSERT_TRUE(variables);
    Cy_VariableArray received;
    ASSERT_GE(received.Set("Object", object), 0);
    variables->CopyToSharedVariableList(received, 0);
    EXPECT_EQ(Call("made"), "3true");
}

TEST_F(FormGlobals, TheScopesNativeMethodReplacedOrTakenOffIsReadAnew)
{
    Cy_Variant parseInt;
    Cy_Variant parseFloat;
    ASSERT_EQ(scope->GetVariable(Cy_XString("parseInt"), parseInt, 0), 0);
    ASSERT_EQ(scope->GetVariable(Cy_XString("parseFloat"), parseFloat, 0), 0);
    ASSERT_EQ(scope->SetVariable(Cy_XString("parseInt"), parseFloat), 0);
    EXPECT_EQ(Call("natives"), "2.5,2.5");
    // No native method any more: the platform global hands it over by name.
    ASSERT_EQ(scope->SetVariable(Cy_XString("parseInt"), Cy_Variant(7)), 0);
    EXPECT_EQ(Call("natives"), "number,number");
    ASSERT_EQ(scope->SetVariable(Cy_XString("parseInt"), parseInt), 0);
    EXPECT_EQ(Call("natives"), "2,2");
    // Assigned by a script, through the place the read found.
    ASSERT_NE(Call("swapNative"), "failed");
    EXPECT_EQ(Call("natives"), "2.5,2.5");
    Cy_VariableArrayObject* members = static_cast<Cy_JGlobalObject*>(scope)->GetMembers().Get();
    ASSERT_TRUE(members);
    ASSERT_EQ(members->Remove("parseInt"), 1);
    ASSERT_GE(members->SetValue("spare", Cy_Variant(42)), 0);
    EXPECT_EQ(Call("natives"), "undefined,undefined");
}

TEST_F(FormGlobals, AVariableOfTheApplicationObjectAnswersOnlyWhatTheScopeLacks)
{
    // The scope's answer comes before the application object's, for a
    // value and for a native method alike.
    Cy_ApplicationObject* application = global->GetApplication();
    ASSERT_TRUE(application);
    for (const ScopeName& scopeName : kScopeNames)
        ASSERT_EQ(application->AddVariable(Cy_XString(scopeName.name), Cy_Variant(Cy_XString("app")), 0), 0);
    EXPECT_EQ(Call("twice"), "1,1");
    EXPECT_EQ(Call("natives"), "2,2");
    Cy_VariableArrayObject* members = static_cast<Cy_JGlobalObject*>(scope)->GetMembers().Get();
    ASSERT_TRUE(members);
    for (const ScopeName& scopeName : kScopeNames) {
        SCOPED_TRACE(scopeName.name);
        ASSERT_EQ(members->Remove(scopeName.name), 1);
        EXPECT_EQ(Call(scopeName.reads), "string,string");
    }
}

}  // namespace
