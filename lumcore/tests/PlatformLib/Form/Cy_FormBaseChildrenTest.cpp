// A form's child objects: making them from class names (with the "Control"
// suffix and the errors of a missing class, a missing instance and an id in
// use), lookups by index, id, path and position, and deletion.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Notes the window parameters each ImplementCanvas is given, in order.
struct CanvasCall {
    Cy_Object* object;
    Cy_Canvas* canvas;
    Cy_Object* owner;
    bool operator==(const CanvasCall&) const = default;
};
std::vector<CanvasCall>& CanvasCalls()
{
    static std::vector<CanvasCall> calls;
    return calls;
}
class CanvasProbe : public Cy_Component {
public:
    int32_t ImplementCanvas(const Cy_PVOIDArray& params) override
    {
        CanvasCall call{};
        UnPackWndParam(params, call.object, call.canvas, call.owner);
        CanvasCalls().push_back(call);
        return 0;
    }
};

// A class whose instances are plain components, or forms, or none.
class TestClass : public Cy_ClassObject {
public:
    enum Makes { Component, Form, Nothing };
    TestClass(const char* name, Makes makes) : m_makes(makes) { SetClassName(name); }
    Cy_Object* CreateInstanceObject() const override
    {
        ++made;
        switch (m_makes) {
        case Component:
            return new CanvasProbe();
        case Form:
            return new Cy_FormBase();
        default:
            return nullptr;
        }
    }
    int32_t CreateComponentInstance(Cy_Object* instance, Cy_Object* parent, Cy_Object*, Cy_Object*) override
    {
        completed.push_back({instance, parent});
        return 0;
    }
    mutable int made = 0;
    std::vector<std::pair<Cy_Object*, Cy_Object*>> completed;

private:
    Makes m_makes;
};

// Records the reports that reach the trace.
class ChildGlobal : public Cy_PlatformGlobal {
public:
    void FireSystemError(int, int level, const Cy_XString& text) override
    {
        traced.push_back(std::to_string(level) + ":" + text.GetString());
    }
    std::vector<std::string> traced;
};

constexpr char kCatalogue[] = R"xml(<?xml version="1.0" encoding="utf-8"?>
<ErrorDefine>
  <Data>
    <Language id="english">
      <Errors>
        <Error id="0x80010013" msg="bad control name %s"/>
        <Error id="0x8001001E" msg="no instance of %s"/>
        <Error id="0x80010022" msg="id %s in use"/>
      </Errors>
      <Warnings>
        <Warning id="0x00010020" msg="no class %s"/>
      </Warnings>
    </Language>
  </Data>
</ErrorDefine>)xml";

class FormChildren : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(global->InitClassRegistry(), 0);
        const Cy_Buffer catalogue(reinterpret_cast<const unsigned char*>(kCatalogue), int(std::strlen(kCatalogue)));
        ASSERT_EQ(global->GetErrorAgent().Init(Cy_XString(), catalogue), 1);
        for (TestClass* c : {button.Get(), inner.Get(), empty.Get()})
            ASSERT_EQ(global->GetClassObjectManager().AddClassObject(c->GetClassName(), c), 1);
        form->SetPlatformGlobal(global.Get());
    }
    void TearDown() override { global->Close(); }

    Cy_ObjectPtrT<ChildGlobal> global = new ChildGlobal();
    Cy_ObjectPtrT<TestClass> button = new TestClass("FormTestButton", TestClass::Component);
    Cy_ObjectPtrT<TestClass> inner = new TestClass("FormTestInner", TestClass::Form);
    Cy_ObjectPtrT<TestClass> empty = new TestClass("FormTestEmpty", TestClass::Nothing);
    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
};

}  // namespace

TEST_F(FormChildren, ClassNamesWithAndWithoutTheControlSuffixAndTheirErrors)
{
    struct Row {
        const char* className;
        bool makes;
        std::vector<std::string> traced;
    };
    const Row rows[] = {
        {"FormTestButton", true, {}},
        {"FormTestButtonControl", true, {}},
        // The suffix test has case: the whole name is looked up.
        {"FormTestButtoncontrol", false, {"2:no class FormTestButtoncontrol"}},
        {"FormTestMissing", false, {"2:no class FormTestMissing"}},
        {"FormTestEmpty", false, {"1:no instance of FormTestEmpty"}},
    };
    for (const Row& row : rows) {
        global->traced.clear();
        Cy_ObjectPtr made(form->CreateComponentObject(Cy_XString(row.className)));
        EXPECT_EQ(made.Get() != nullptr, row.makes) << row.className;
        EXPECT_EQ(global->traced, row.traced) << row.className;
        if (made) {
            EXPECT_EQ(made->GetParentObject(), nullptr) << row.className;
        }
    }
    // The class completes its instance even when it made none.
    ASSERT_EQ(empty->completed.size(), 1u);
    EXPECT_EQ(empty->completed[0].first, nullptr);
    EXPECT_EQ(empty->completed[0].second, form.Get());
    EXPECT_EQ(form->GetComponentObjectCount(), 0);
}

TEST_F(FormChildren, ASecondObjectWithAnIdInUseIsRefusedAndTheFirstKept)
{
    Cy_Object* first = form->CreateComponentObject(Cy_XString("btn"), Cy_XString("FormTestButton"));
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->GetName(), "btn");
    EXPECT_EQ(form->CreateComponentObject(Cy_XString("btn"), Cy_XString("FormTestButton")), nullptr);
    EXPECT_EQ(global->traced, (std::vector<std::string>{"1:id btn in use"}));
    EXPECT_EQ(form->GetComponentObject(Cy_XString("btn")), first);
    EXPECT_EQ(button->made, 1);

    // Each list has ids of its own; none goes into the list of all children.
    EXPECT_NE(form->CreateInvisibleObject(Cy_XString("btn"), Cy_XString("FormTestButton")), nullptr);
    EXPECT_NE(form->CreateBindItemObject(Cy_XString("btn"), Cy_XString("FormTestButton")), nullptr);
    EXPECT_EQ(form->GetInvisibleObjectCount(), 1);
    EXPECT_EQ(form->GetBindItemObjectCount(), 1);
    EXPECT_EQ(form->GetChildCount(), 0);

    // The list of all children puts: a second object replaces the first
    // in place.
    Cy_ObjectPtr other(new Cy_Component());
    form->AddAllList(Cy_XString("a"), first);
    form->AddAllList(Cy_XString("b"), first);
    form->AddAllList(Cy_XString("a"), other.Get());
    EXPECT_EQ(form->GetChildCount(), 2);
    EXPECT_EQ(form->GetChild(0), other.Get());
    EXPECT_STREQ(form->GetChildObjectID(0), "a");
    EXPECT_EQ(form->GetChildObject("b"), first);
    EXPECT_EQ(form->GetChildPos(first), 1);
}

TEST_F(FormChildren, LookupsAndDeletionsByIndexIdAndObject)
{
    Cy_Object* a = form->CreateComponentObject(Cy_XString("a"), Cy_XString("FormTestButton"));
    Cy_Object* b = form->CreateComponentObject(Cy_XString("b"), Cy_XString("FormTestButton"));
    Cy_Object* c = form->CreateComponentObject(Cy_XString("c"), Cy_XString("FormTestButton"));
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(form->GetComponentObject(1), b);
    EXPECT_EQ(form->GetComponentObject(3), nullptr);
    EXPECT_EQ(form->GetComponentObject(-1), nullptr);
    EXPECT_EQ(form->GetComponentObjectPos(c), 2);
    EXPECT_EQ(form->GetComponentObjectPos(form.Get()), -1);

    EXPECT_EQ(form->DeleteComponentObject(5), 0);
    EXPECT_EQ(form->DeleteComponentObject(Cy_XString("zz")), 0);
    EXPECT_EQ(form->DeleteComponentObject(static_cast<const Cy_Object*>(form.Get())), -1);
    EXPECT_EQ(form->GetComponentObjectCount(), 3);
    EXPECT_EQ(form->DeleteComponentObject(static_cast<const Cy_Object*>(b)), 1);
    EXPECT_EQ(form->DeleteComponentObject(Cy_XString("c")), 1);
    EXPECT_EQ(form->DeleteComponentObject(0), 1);
    EXPECT_EQ(form->GetComponentObjectCount(), 0);

    Cy_Object* data = form->CreateInvisibleObject(Cy_XString("ds"), Cy_XString("FormTestButton"));
    EXPECT_EQ(form->GetInvisibleObject(Cy_XString("ds"), 0), data);
    EXPECT_EQ(form->FindInvisibleObject(Cy_XString("ds")), data);
    EXPECT_EQ(form->DeleteDatasetObject(Cy_XString("ds")), 1);
    EXPECT_EQ(form->FindInvisibleObject(Cy_XString("ds")), nullptr);
}

TEST_F(FormChildren, PathsLookThroughFormComponents)
{
    Cy_Object* outer = form->CreateComponentObject(Cy_XString("div"), Cy_XString("FormTestInner"));
    ASSERT_NE(outer, nullptr);
    auto* nested = static_cast<Cy_FormBase*>(outer);
    nested->SetPlatformGlobal(global.Get());
    Cy_Object* leaf = nested->CreateComponentObject(Cy_XString("edit"), Cy_XString("FormTestButton"));
    Cy_Object* plain = form->CreateComponentObject(Cy_XString("btn"), Cy_XString("FormTestButton"));

    struct Row {
        const char* path;
        Cy_Object* expected;
    };
    const Row rows[] = {
        {"div", outer},   {"div.edit", leaf}, {"div.", outer},  {"div.none", nullptr},
        {"btn.x", nullptr}, {"none.edit", nullptr}, {"", nullptr}, {"btn", plain},
    };
    for (const Row& row : rows)
        EXPECT_EQ(form->FindChildObject(Cy_XString(row.path)), row.expected) << row.path;
}

TEST(FormQueryObject, KindsWalkTheComponentsOfTheParentForm)
{
    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
    Cy_ObjectPtr a(new Cy_Component());
    Cy_ObjectPtr b(new Cy_Component());
    (void)form->GetComponentList().SetAt("a", a.Get());
    (void)form->GetComponentList().SetAt("b", b.Get());
    a->SetParentObject(form.Get());
    b->SetParentObject(form.Get());
    Cy_ObjectPtr lone(new Cy_Component());

    struct Row {
        Cy_Object* object;
        int kind;
        Cy_Object* expected;
    };
    const Row rows[] = {
        {a.Get(), 1, a.Get()}, {b.Get(), 2, b.Get()},      {a.Get(), 3, b.Get()},    {b.Get(), 3, nullptr},
        {b.Get(), 4, a.Get()}, {a.Get(), 4, nullptr},      {a.Get(), 5, form.Get()}, {a.Get(), 6, nullptr},
        {lone.Get(), 1, lone.Get()}, {lone.Get(), 3, nullptr}, {nullptr, 1, nullptr},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Cy_FormBase::QueryObject(row.object, row.kind), row.expected) << row.kind;
    a->SetParentObject(nullptr);
    b->SetParentObject(nullptr);
}

TEST_F(FormChildren, DatasetsAreFoundInTheFormItsInheritedFormAndThroughPaths)
{
    Cy_ObjectPtrT<Cy_FormBase> super = new Cy_FormBase();
    Cy_ObjectPtr inherited(new Cy_NormalDataset());
    (void)super->GetObjectList().SetAt("ds", inherited.Get());
    form->SetSuperObject(super.Get());
    // An object of that name that is no dataset is passed over.
    Cy_ObjectPtr notData(new Cy_Component());
    (void)form->GetObjectList().SetAt("ds", notData.Get());
    EXPECT_EQ(form->GetDatasetObject(Cy_XString("ds")), inherited.Get());
    EXPECT_EQ(form->GetDatasetObject(Cy_XString("none")), nullptr);
    EXPECT_EQ(form->GetDatasetObject(Cy_XString()), nullptr);

    Cy_ObjectPtr own(new Cy_NormalDataset());
    (void)form->GetObjectList().SetAt("ds", own.Get());
    EXPECT_EQ(form->GetDatasetObject(Cy_XString("ds")), own.Get());
    form->SetSuperObject(nullptr);

    // "div.ds" is the dataset of the form component div.
    form->SetName("frm");
    auto* div = static_cast<Cy_FormBase*>(form->CreateComponentObject(Cy_XString("div"), Cy_XString("FormTestInner")));
    ASSERT_NE(div, nullptr);
    Cy_ObjectPtr nested(new Cy_NormalDataset());
    (void)div->GetObjectList().SetAt("inner", nested.Get());
    EXPECT_EQ(form->GetDatasetObject(Cy_XString("div.inner")), nested.Get());
    EXPECT_EQ(form->GetDatasetObject(Cy_XString("div.none")), nullptr);
    EXPECT_EQ(form->GetDatasetObject(Cy_XString("div.inner()")), nullptr);
}

// A child filed under its own name keeps it: the class road passes the
// child's name as the id, and a dataset's renaming frees the old text.
TEST_F(FormChildren, AChildFiledUnderItsOwnNameKeepsIt)
{
    Cy_ObjectPtr data(new Cy_NormalDataset());
    data->SetName("dsOwn");
    ASSERT_GE(form->AddChild(data->GetName(), data.Get()), 0);
    EXPECT_STREQ(data->GetName(), "dsOwn");
    EXPECT_EQ(form->GetChildObject("dsOwn"), data.Get());
    EXPECT_EQ(form->GetDatasetObject(Cy_XString("dsOwn")), data.Get());
}

TEST_F(FormChildren, ScriptNamesResolveThroughTheListsAndTheInheritedForm)
{
    Cy_Object* btn = form->CreateComponentObject(Cy_XString("btn"), Cy_XString("FormTestButton"));
    Cy_Object* obj = form->CreateInvisibleObject(Cy_XString("obj"), Cy_XString("FormTestButton"));
    Cy_ObjectPtrT<Cy_FormBase> super = new Cy_FormBase();
    Cy_ObjectPtr inherited(new Cy_Component());
    (void)super->GetComponentList().SetAt("old", inherited.Get());
    form->SetSuperObject(super.Get());

    struct Row {
        const char* name;
        int relation;
        int answer;
        Cy_Object* object;
    };
    const Row rows[] = {
        {"btn", 0, 3, btn},
        {"obj", 0, 3, obj},
        {"old", 0, 3, inherited.Get()},
        {"FormTestButton", 0, 3, button.Get()},
        {"FormTestButton", 1, -1, nullptr},
        {"nothing", 0, -1, nullptr},
    };
    for (const Row& row : rows) {
        Cy_Variant holder;
        Cy_Object::_InvokeFuncInfo info{};
        EXPECT_EQ(form->GetObjectByName(Cy_XString(row.name), &holder, info, row.relation), row.answer) << row.name;
        EXPECT_EQ(holder.ToObject(), row.object) << row.name;
    }
    Cy_Variant value;
    EXPECT_EQ(form->GetVariable(Cy_XString("obj"), value, 0), 0);
    EXPECT_EQ(value.ToObject(), obj);

    // A variable of the form comes first, by reference, and takes writes.
    form->variables = new Cy_VariableArrayObject();
    (void)form->variables->SetValue("obj", Cy_Variant(int32_t(5)));
    Cy_Variant holder;
    Cy_Object::_InvokeFuncInfo info{};
    EXPECT_EQ(form->GetObjectByName(Cy_XString("obj"), &holder, info, 0), 1);
    EXPECT_EQ(holder.Deref().ToInt32(), 5);
    EXPECT_EQ(form->SetVariable(Cy_XString("obj"), Cy_Variant(int32_t(6))), 0);
    EXPECT_EQ(form->GetVariable(Cy_XString("obj"), value, 0), 0);
    EXPECT_EQ(value.ToInt32(), 6);
    form->SetSuperObject(nullptr);
}

TEST_F(FormChildren, UserClassesAreTheApplicationsOrNewOnes)
{
    EXPECT_EQ(form->CreateUserClassObject("FormTestButton"), button.Get());
    Cy_ObjectPtrT<Cy_ClassObjectBase> made(form->CreateUserClassObject("FormTestScriptClass"));
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made.Get(), button.Get());
    EXPECT_STREQ(made->GetClassName(), "FormTestScriptClass");
    Cy_ObjectPtrT<Cy_FormBase> lone = new Cy_FormBase();
    EXPECT_EQ(lone->CreateUserClassObject("FormTestButton"), nullptr);
}

TEST_F(FormChildren, ChildCanvasesAreImplementedInListOrderWithTheParameterBlock)
{
    Cy_Object* a = form->CreateComponentObject(Cy_XString("a"), Cy_XString("FormTestButton"));
    Cy_Object* b = form->CreateComponentObject(Cy_XString("b"), Cy_XString("FormTestButton"));
    ASSERT_TRUE(a && b);
    // Invisible objects and bind items get no canvas.
    ASSERT_NE(form->CreateInvisibleObject(Cy_XString("c"), Cy_XString("FormTestButton")), nullptr);
    CanvasCalls().clear();
    auto* canvas = reinterpret_cast<Cy_Canvas*>(uintptr_t(0x1000));
    EXPECT_EQ(form->CreateChildCanvas(canvas, form.Get()), 0);
    EXPECT_EQ(CanvasCalls(), (std::vector<CanvasCall>{{a, canvas, form.Get()}, {b, canvas, form.Get()}}));
}
