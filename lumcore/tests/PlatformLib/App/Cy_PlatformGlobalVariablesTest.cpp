// The platform global's global variables (the command line's, the
// global-variable file's) and the invisible objects a definition declares.
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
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
