// The platform global's global variables (the command line's, the
// global-variable file's) and the invisible objects a definition declares.
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_UserInstanceObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string S(const char* text)
{
    return text ? text : "";
}

// A named plain object; an "id" attribute names it, a "fail" attribute
// makes its creation fail.
class Thing : public Cy_Object {
public:
    const char* GetName() const override { return m_name.c_str(); }
    void SetName(const char* name) override { m_name = name ? name : ""; }
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override
    {
        const int32_t result = Cy_Object::OnCreate(parent, node, args, argc);
        created = true;
        return node && node->GetAttrStr("fail") ? -1 : result;
    }
    bool created = false;

private:
    std::string m_name;
};

class ThingClass : public Cy_ClassObject {
public:
    Cy_Object* CreateInstanceObject() const override { return new Thing; }
};

// A script class's instance that notes the steps of its making.
class ScriptThing : public Cy_UserInstanceObject {
public:
    explicit ScriptThing(std::vector<std::string>* log) : m_log(log) {}
    int32_t OnCreate(Cy_Object*, Cy_XmlNode* node, const Cy_Variant*, int) override
    {
        m_log->push_back(node ? "create with element" : "create");
        return 0;
    }
    int32_t LoadPropertyItem(const char* name, const char* value) override
    {
        m_log->push_back(std::string("property ") + name + "=" + value);
        return 0;
    }
    void SetName(const char* name) override { m_name = name ? name : ""; }
    int32_t LoadContents(Cy_XmlNode&) override
    {
        m_log->push_back("contents");
        return 0;
    }
    const char* GetName() const override { return m_name.c_str(); }

private:
    std::vector<std::string>* m_log;
    std::string m_name;
};

class ScriptThingClass : public Cy_UserClassObject {
public:
    explicit ScriptThingClass(std::vector<std::string>* log) : Cy_UserClassObject("ScriptThing"), m_log(log) {}
    Cy_Object* CreateInstanceObject() const override { return new ScriptThing(m_log); }

private:
    std::vector<std::string>* m_log;
};

class GlobalVariables : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(global->InitClassRegistry(), 0);
        thingClass->SetClassName("Thing");
        ASSERT_EQ(global->GetClassObjectManager().AddClassObject("Thing", thingClass.Get()), 1);
    }
    void TearDown() override { global->OnDestroy(); }

    // name -> value and whether it travels as a cookie.
    std::vector<std::string> Variables()
    {
        std::vector<std::string> out;
        Cy_GlobalVariableContext* context = global->GetGlobalVariableContext();
        for (int cookie = 0; cookie < 2; ++cookie) {
            Cy_VariableArray& list = cookie ? context->GetCookieVariable() : context->GetGlobalVariable();
            for (int i = 0; i < list.GetCount(); ++i) {
                const Cy_Variable* variable = list.GetAt(i);
                const Cy_XString value = variable->value.Deref().ToString();
                out.push_back(S(variable->name.GetString()) + "=" + S(value.GetString()) +
                              (cookie ? " (cookie)" : ""));
            }
        }
        return out;
    }

    Cy_ObjectPtrT<RecordingGlobal> global{new RecordingGlobal()};
    Cy_ObjectPtrT<ThingClass> thingClass{new ThingClass()};
};

TEST_F(GlobalVariables, TheCommandLineTextBecomesVariablesWithTheirScope)
{
    EXPECT_EQ(global->AddGlobalVariableFromCmdLine(Cy_XString()), 0);
    EXPECT_TRUE(Variables().empty());
    EXPECT_EQ(global->AddGlobalVariableFromCmdLine(Cy_XString(R"(a=1 b:s=2 "c=x y" d e=1=2 f:x=1 g:G=7)")), 0);
    EXPECT_EQ(Variables(), (std::vector<std::string>{"a=1", "c=x y", "d=", "e=", "f:x=1", "g=7", "b=2 (cookie)"}));
}

TEST_F(GlobalVariables, TheGlobalVariableFileIsLoadedUnderItsUrl)
{
    TempFolder folder("gv-build");
    const std::string path = folder.Write(
        "gv.xml", "<GlobalVariables><Variable id=\"region\" initval=\"north\"/></GlobalVariables>");
    const Cy_XString url(("file://" + path).c_str());
    // A definition file of the application's own folder.
    global->SetADLUrl(Cy_XString(("file://" + folder.Path() + "/app.jadl").c_str()));
    EXPECT_EQ(global->BuildGlobalVariableContext(Cy_XString(), nullptr), -1);
    EXPECT_EQ(global->BuildGlobalVariableContext(url, nullptr), 0);
    EXPECT_EQ(S(global->GetGlobalVariableContext()->GetName()), S(url.GetString()));
    EXPECT_EQ(Variables(), std::vector<std::string>{"region=north"});
    EXPECT_EQ(global->BuildGlobalVariableContext(Cy_XString(("file://" + folder.Path() + "/none.xml").c_str()),
                                                 nullptr),
              -1);
}

TEST_F(GlobalVariables, TheContextEndsWithTheGlobal)
{
    ASSERT_TRUE(global->GetGlobalVariableContext());
    global->OnDestroy();
    EXPECT_EQ(global->GetGlobalVariableContext(), nullptr);
    EXPECT_EQ(global->AddGlobalVariableFromCmdLine(Cy_XString("a=1")), -1);
    EXPECT_EQ(global->BuildGlobalVariableContext(Cy_XString("file:///x.xml"), nullptr), -1);
}

// --- invisible objects ----------------------------------------------------------------------

TEST_F(GlobalVariables, LoadObjectsMakesEveryObjectItCanAndReportsTheRest)
{
    Cy_ObjectPtrT<Cy_XmlDoc> doc = ParseXml(
        "<Objects><Thing id=\"one\" tag=\"1\"/><Missing id=\"two\"/><Thing id=\"three\" fail=\"1\"/>"
        "<Thing id=\"one\"/><Thing id=\"four\"/></Objects>");
    Cy_ObjectPtr owner(new Cy_Object());
    Cy_ObjectHashArray objects;
    const Cy_XmlNode root(doc->GetRootNode());
    EXPECT_EQ(global->LoadObjects(owner.Get(), objects, Cy_XString(), &root), 0);

    // The failed creation is reported and still filed; the unknown class and
    // the second "one" are reported and left out.
    ASSERT_EQ(objects.GetCount(), 3);
    const char* names[] = {"one", "three", "four"};
    for (int i = 0; i < 3; ++i) {
        auto* thing = static_cast<Thing*>(objects.GetAt(i));
        EXPECT_EQ(S(thing->GetName()), names[i]);
        EXPECT_TRUE(thing->created);
    }
    ASSERT_EQ(global->errors.size(), 3u);
    EXPECT_EQ(global->errors[0].code, 0x80010013u);
    EXPECT_EQ(global->errors[0].text, "Missing");
    EXPECT_EQ(global->errors[1].code, 0x80010021u);
    EXPECT_EQ(global->errors[1].text, "three");
    EXPECT_EQ(global->errors[2].code, 0x80010022u);
    EXPECT_EQ(global->errors[2].text, "one");
}

TEST_F(GlobalVariables, LoadObjectsWantsAnOwnerAndAnObjectsElement)
{
    Cy_ObjectPtrT<Cy_XmlDoc> wrong = ParseXml("<Layout><Thing id=\"a\"/></Layout>");
    Cy_ObjectPtrT<Cy_XmlDoc> right = ParseXml("<objects><Thing id=\"a\"/></objects>");
    const Cy_XmlNode wrongRoot(wrong->GetRootNode());
    const Cy_XmlNode rightRoot(right->GetRootNode());
    Cy_ObjectPtr owner(new Cy_Object());
    Cy_ObjectHashArray objects;
    EXPECT_EQ(global->LoadObjects(owner.Get(), objects, Cy_XString(), &wrongRoot), -1);
    EXPECT_EQ(global->LoadObjects(nullptr, objects, Cy_XString(), &rightRoot), -1);
    EXPECT_EQ(global->LoadObjects(owner.Get(), objects, Cy_XString(), nullptr), -1);
    ASSERT_EQ(global->errors.size(), 3u);
    for (const RecordedError& error : global->errors) {
        EXPECT_EQ(error.code, 0x80010012u);
        EXPECT_EQ(error.text, "Objects");
    }
    EXPECT_EQ(objects.GetCount(), 0);
    // The element's name is compared without case.
    EXPECT_EQ(global->LoadObjects(owner.Get(), objects, Cy_XString(), &rightRoot), 0);
    EXPECT_EQ(objects.GetCount(), 1);
}

}  // namespace

namespace {

// A script class's object is made bare, then its class's constructor runs
// with the owner as scope and the object as this, and only then does the
// element's content reach it.
TEST_F(GlobalVariables, LoadObjectsRunsAScriptClassesConstructorBeforeTheElement)
{
    std::vector<std::string> log;
    Cy_ObjectPtrT<ScriptThingClass> scriptClass(new ScriptThingClass(&log));
    Cy_ObjectPtr owner(new Cy_Object());
    Cy_Object* seenThis = nullptr;
    Cy_Object* seenScope = nullptr;
    Cy_ObjectPtrT<Cy_JFunctionObject> ctor(new Cy_JFunctionObject(
        nullptr, [&](Cy_Object* scope, Cy_Object* self, const Cy_Variant*, int, Cy_Variant&) {
            log.push_back("constructor");
            seenThis = self;
            seenScope = scope;
            return 0;
        }));
    scriptClass->SetUserObject(Cy_UserClassObject::kConstructorSlot, ctor.Get());
    ASSERT_EQ(global->GetClassObjectManager().AddClassObject("ScriptThing", scriptClass.Get()), 1);

    Cy_ObjectPtrT<Cy_XmlDoc> doc = ParseXml("<Objects><ScriptThing id=\"s1\" tag=\"1\"/><Thing id=\"t1\"/></Objects>");
    const Cy_XmlNode root(doc->GetRootNode());
    Cy_ObjectHashArray objects;
    EXPECT_EQ(global->LoadObjects(owner.Get(), objects, Cy_XString(), &root), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"create", "constructor", "property tag=1", "contents"}));
    ASSERT_EQ(objects.GetCount(), 2);
    EXPECT_EQ(objects.IndexOf("s1"), 0);
    EXPECT_EQ(seenThis, objects.GetAt(0));
    EXPECT_EQ(seenScope, owner.Get());
    EXPECT_TRUE(global->errors.empty());
}

}  // namespace
