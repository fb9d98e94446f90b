// The platform library's class object: what a clone shares, class
// variables and their flags, class objects stored in variables, and which
// class objects make instances.
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

namespace {

class ClassObjectTest : public ::testing::Test {
protected:
    Cy_ObjectPtrT<RecordingGlobal> global = new RecordingGlobal();
    Cy_ObjectPtrT<Cy_ClassObject> classObject = new Cy_ClassObject();

    void SetUp() override
    {
        ASSERT_EQ(global->InitClassRegistry(), 0);
        classObject->SetClassName("Sample");
        classObject->SetOwningManager(&global->GetClassObjectManager());
    }
    void TearDown() override { global->Close(); }
};

TEST_F(ClassObjectTest, CloneSharesTheFieldsOfTheClass)
{
    Cy_ObjectPtrT<Cy_ModuleAgent> agent = new Cy_ModuleAgent();
    Cy_ObjectPtrT<Cy_ClassObject> base = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_XmlDoc> document = ParseXml("<Form/>");
    classObject->SetComponentType(CY_COMPTYPE_COMPOSITE);
    classObject->SetModuleAgent(agent.Get());
    classObject->SetAccessWord(1);
    classObject->SetBaseClassObject(base.Get());
    classObject->SetDefinitionDocument(document.Get());
    classObject->SetDefinitionNode(document->GetRootNode());
    ASSERT_EQ(classObject->AddVariable(Cy_XString("count"), Cy_Variant(int32_t(3)), 2), 0);

    Cy_ObjectPtrT<Cy_ClassObject> clone = static_cast<Cy_ClassObject*>(classObject->GetCloneObj());
    ASSERT_TRUE(clone);
    EXPECT_STREQ(clone->GetTypeName(), "ClassObject");
    EXPECT_TRUE(clone->IsInstanceOf("ClassObjectBase"));
    EXPECT_EQ(clone->GetClassName(), classObject->GetClassName());
    EXPECT_EQ(clone->GetComponentType(), CY_COMPTYPE_COMPOSITE);
    EXPECT_EQ(clone->GetModuleAgent(), agent.Get());
    EXPECT_EQ(clone->GetOwningManager(), &global->GetClassObjectManager());
    EXPECT_EQ(clone->GetAccessWord(), 1u);
    EXPECT_EQ(clone->GetBaseClassObject(), base.Get());
    EXPECT_EQ(clone->GetDefinitionDocument(), document.Get());
    EXPECT_EQ(clone->GetDefinitionNode(), document->GetRootNode());
    ASSERT_NE(clone->GetVariables().Lookup("count"), nullptr);
    EXPECT_EQ(clone->GetVariables().Lookup("count")->value.GetVarAttrib(), 2);

    clone->ClearData();
    EXPECT_EQ(clone->GetDefinitionDocument(), nullptr);
    EXPECT_EQ(clone->GetBaseClassObject(), nullptr);
    EXPECT_EQ(classObject->GetDefinitionDocument(), document.Get());
}

TEST_F(ClassObjectTest, VariablesKeepTheirFlagAndClassValuesAreRegistered)
{
    ASSERT_EQ(classObject->AddVariable(Cy_XString("v"), Cy_Variant(int32_t(1)), 3), 0);
    EXPECT_EQ(classObject->AddVariable(Cy_XString("v"), Cy_Variant(int32_t(2)), 0), -1);
    ASSERT_EQ(classObject->SetVariable(Cy_XString("v"), Cy_Variant(int32_t(5))), 0);
    const Cy_Variable* v = classObject->GetVariables().Lookup("v");
    EXPECT_EQ(v->value.ToInt32(), 5);
    EXPECT_EQ(v->value.GetVarAttrib(), 3);

    Cy_ObjectPtrT<Cy_ClassObject> other = new Cy_ClassObject();
    Cy_Variant value;
    value.SetObjectValue(other.Get(), 0);
    (void)classObject->SetVariable(Cy_XString("Alias"), value);
    EXPECT_EQ(global->GetClassObjectManager().Find("Alias"), other.Get());
    EXPECT_EQ(classObject->CreateUserClassObject("Alias"), other.Get());
    // An unknown name becomes a user class, registered under that name.
    Cy_ClassObjectBase* made = classObject->CreateUserClassObject("Nobody");
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->GetTypeName(), "UserClassCreator");
    EXPECT_STREQ(made->GetClassName(), "Nobody");
    EXPECT_EQ(global->GetClassObjectManager().Find("Nobody"), made);
    EXPECT_EQ(classObject->CreateUserClassObject("Nobody"), made);
}

TEST_F(ClassObjectTest, OnlyTypedClassesWithAnAgentMakeInstances)
{
    EXPECT_EQ(classObject->CreateInstanceObject(), nullptr);
    EXPECT_TRUE(global->errors.empty());

    Cy_ObjectPtrT<Cy_ModuleAgent> agent = new Cy_ModuleAgent();
    classObject->SetModuleAgent(agent.Get());
    classObject->SetComponentType(CY_COMPTYPE_BIN);
    EXPECT_EQ(classObject->CreateInstanceObject(), nullptr);
    ASSERT_EQ(global->errors.size(), 1u);
    EXPECT_EQ(global->errors[0].code, 0x8001001Eu);
    EXPECT_EQ(global->errors[0].text, "Sample");
    EXPECT_EQ(global->errors[0].line, 1665);

    // Composite components and user forms make a wrapper of their kind.
    const std::pair<int, const char*> kinds[] = {{CY_COMPTYPE_COMPOSITE, "CompositeInstanceCreator"},
                                                 {CY_COMPTYPE_USERFORM, "UserFormInstanceCreator"}};
    for (const auto& [type, typeName] : kinds) {
        classObject->SetComponentType(type);
        Cy_ObjectPtr instance(classObject->CreateInstanceObject());
        ASSERT_NE(instance.Get(), nullptr) << typeName;
        EXPECT_STREQ(instance->GetTypeName(), typeName);
        EXPECT_EQ(instance->GetClassObjectBase(), classObject.Get());
    }
    EXPECT_EQ(global->errors.size(), 1u);
}

}  // namespace

// A composite or user form's class reads its definition by URL into a clone
// of the "Form" class.
TEST_F(ClassObjectTest, BuildReadsTheDefinitionAtAFullUrlIntoACloneOfTheFormClass)
{
    TempFolder folder("lumcore-class-build");
    folder.Write("part.xfdl", R"(<FDL version="2.0"><Form id="part"><Layout><Static id="a"/><Static id="b"/>
                                 </Layout></Form></FDL>)");
    folder.Write("broken.xfdl", "not a definition");
    const Cy_XString url(("file://" + folder.Path() + "/part.xfdl").c_str());

    EXPECT_EQ(classObject->Build(Cy_XString("part.xfdl"), nullptr, nullptr, global.Get()), -1);
    EXPECT_EQ(classObject->Build(url, nullptr, nullptr, nullptr), -1);
    EXPECT_TRUE(global->errors.empty());

    // Without a "Form" class there is nothing to read it into.
    EXPECT_EQ(classObject->Build(url, nullptr, nullptr, global.Get()), -1);
    ASSERT_EQ(global->errors.size(), 1u);
    EXPECT_EQ(global->errors[0].code, 0x80010013u);
    EXPECT_EQ(global->errors[0].text, "Form");
    EXPECT_EQ(classObject->GetBaseObjectRef(), nullptr);

    Cy_ObjectPtrT<Cy_ClassObject> formClass = new Cy_ClassObject();
    formClass->SetClassName("Form");
    ASSERT_GE(global->GetClassObjectManager().AddClassObject("Form", formClass.Get()), 0);
    global->errors.clear();
    const Cy_XString broken(("file://" + folder.Path() + "/broken.xfdl").c_str());
    EXPECT_EQ(classObject->Build(broken, nullptr, nullptr, global.Get()), -1);
    // Text that does not parse is a refused load.
    ASSERT_FALSE(global->errors.empty());
    EXPECT_EQ(global->errors.back().code, 0x80010008u);

    global->errors.clear();
    classObject->SetComponentType(CY_COMPTYPE_COMPOSITE);
    ASSERT_EQ(classObject->Build(url, nullptr, nullptr, global.Get()), 0);
    EXPECT_TRUE(global->errors.empty());
    auto* base = dynamic_cast<Cy_ClassObject*>(classObject->GetBaseObjectRef());
    ASSERT_NE(base, nullptr);
    EXPECT_NE(base, formClass.Get());
    EXPECT_STREQ(base->GetUrl().GetString(), url.GetString());
    ASSERT_NE(base->GetDefinitionNode(), nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(base->GetDefinitionNode()->name), "FDL");
}

// The registry keeps no class names of its own: the component layer names
// the class whose text is written for the form's version.
TEST(ClassObjectVersionedText, TheConversionIsFoundForItsClassOnly)
{
    const struct {
        const char* element;
        const char* className;
        bool found;
    } rows[] = {
        {"Static", nullptr, true},     {"STATIC", nullptr, true},  {"static", "Button", true},
        {nullptr, "Static", true},     {nullptr, "static", false}, {"Button", "Button", false},
        {"Statics", "Static2", false}, {nullptr, nullptr, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Cy_ClassObject::FindTextByVersion(row.element, row.className) != nullptr, row.found)
            << (row.element ? row.element : "-") << " " << (row.className ? row.className : "-");
}
