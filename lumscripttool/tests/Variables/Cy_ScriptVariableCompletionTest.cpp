// Completion lists read from a variable tree: the declarations visible at a
// place, and the members of what a dotted expression denotes on a
// design-time form (a dataset class object with the row shapes engine
// classes publish, script constructors of the global object, script
// classes), plus lookups that would walk a ring of parents for ever.
#include "lumscripttool/Variables/Cy_ScriptVariableNode.h"
#include "lumscripttool/Variables/Cy_ScriptVariableScan.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/ScriptLib/Cy_UserInstanceObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr _MAP_OBJPROP_INFO Prop(_MAP_OBJPROP_INFO row, int32_t detail, const char* type = "")
{
    row.info.designFlag = detail;
    row.info.typeName = type;
    return row;
}

// The members an engine dataset publishes, in the shapes of engine rows:
// hidden rows (0x10000088 for properties, 0x10000080 for methods), access
// bits, detail numbers, a property typed with another class.
class DatasetRows : public Cy_Object {
    CY_DECLARE_MEMBER_MAPS()
public:
    int32_t get_any(Cy_Variant& out) const
    {
        out = Cy_Variant(int32_t(1));
        return 0;
    }
    int32_t method_any(const Cy_Variant*, int, Cy_Variant&) { return 0; }
};

const _MAP_OBJPROP_INFO kDatasetProperties[] = {
    Prop(CyPropRow<&DatasetRows::get_any>("rowcount", 1, 0x10040), 7),
    Prop(CyPropRow<&DatasetRows::get_any>("info", 2, 0x20000), 3, "DatasetInfo"),
    Prop(CyPropRow<&DatasetRows::get_any>("hidden", 3, 0x80), 1),
    Prop(CyPropRow<&DatasetRows::get_any>("internal", 4, 0x10000000), 1),
    Prop(CyPropRow<&DatasetRows::get_any>("flagged", 5, 0x8), 1),
    Prop(CyPropRow<&DatasetRows::get_any>("design", 6, 0x800), 2),
};
const _MAP_OBJMETHOD_INFO kDatasetMethods[] = {
    CyMethodRow<&DatasetRows::method_any>("getRowCount", "", 0, 0, 5, 0x10000),
    CyMethodRow<&DatasetRows::method_any>("hiddenMethod", "", 0, 0, 1, 0x80),
    CyMethodRow<&DatasetRows::method_any>("hidden", "", 0, 0, 1, 0),
    CyMethodRow<&DatasetRows::method_any>("rowcount", "", 0, 0, 1, 0),
    CyMethodRow<&DatasetRows::method_any>("clear", "", 0, 0, 9, 0x20000),
};

CY_IMPLEMENT_MEMBER_MAPS(DatasetRows, Cy_Object, kDatasetProperties, kDatasetMethods)

class InfoRows : public Cy_Object {
    CY_DECLARE_MEMBER_MAPS()
public:
    int32_t get_any(Cy_Variant& out) const
    {
        out = Cy_Variant(int32_t(2));
        return 0;
    }
};

const _MAP_OBJPROP_INFO kInfoProperties[] = {Prop(CyPropRow<&InfoRows::get_any>("columns", 1), 4)};

CY_IMPLEMENT_MEMBER_MAPS(InfoRows, Cy_Object, kInfoProperties, std::span<const _MAP_OBJMETHOD_INFO>())

// A class object whose instances publish Rows' maps.
template <class Rows>
class RowsClass : public Cy_ClassObjectBase {
public:
    Cy_ClassObjectBase* GetCloneObj() override { return nullptr; }
    const Cy_ObjectMapPtr& GetInstanceObjPropertyMap() const override { return Rows::GetPropertyMapList(); }
    const Cy_ObjectMapPtr& GetInstanceObjMethodMap() const override { return Rows::GetMethodMapList(); }
};

// The design-time form: members of its own, one child, a parent when a
// test gives one, and the application scope as its global object.
class DesignForm : public Cy_Object {
    CY_DECLARE_MEMBER_MAPS()
public:
    int32_t get_any(Cy_Variant& out) const
    {
        out = Cy_Variant(int32_t(3));
        return 0;
    }
    int32_t method_any(const Cy_Variant*, int, Cy_Variant&) { return 0; }

    Cy_Object* GetChildObject(const char* id) const override
    {
        return std::string(id) == "grid" ? child.Get() : nullptr;
    }
    Cy_Object* GetParentObject() const override { return parent; }
    Cy_Object* GetGlobalObject() const override { return global; }

    Cy_ObjectPtr child;
    Cy_Object* parent = nullptr;
    Cy_Object* global = nullptr;
};

const _MAP_OBJPROP_INFO kFormProperties[] = {
    Prop(CyPropRow<&DesignForm::get_any>("title", 1), 0),
    Prop(CyPropRow<&DesignForm::get_any>("designOnly", 2, 0x800), 0),
    Prop(CyPropRow<&DesignForm::get_any>("secret", 3, 0x10000000), 0),
};
const _MAP_OBJMETHOD_INFO kFormMethods[] = {CyMethodRow<&DesignForm::method_any>("alert", "", 0, 0, 2, 0)};

CY_IMPLEMENT_MEMBER_MAPS(DesignForm, Cy_Object, kFormProperties, kFormMethods)

// "kind name access detail", access in hex, one item a line.
std::string Members(const Cy_ScriptVariableNodeArray& list)
{
    std::string out;
    for (int i = 0; i < list.GetCount(); ++i) {
        const Cy_ScriptVariableNode* node = list.GetAt(i);
        char line[160];
        std::snprintf(line, sizeof line, "%d %s %x %d\n", node->m_kind, node->m_name.GetString(),
                      unsigned(node->m_access), node->m_detail);
        out += line;
    }
    return out;
}

// "kind name" of tree nodes, joined by ", ".
std::string Names(const Cy_ScriptVariableNodeArray& list)
{
    std::string out;
    for (int i = 0; i < list.GetCount(); ++i) {
        const Cy_ScriptVariableNode* node = list.GetAt(i);
        out += (i ? ", " : "") + std::to_string(node->m_kind);
        if (!node->m_name.IsEmpty())
            out += std::string(" ") + node->m_name.GetString();
    }
    return out;
}

class ScriptVariableCompletion : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_tracker.Install();
        m_scope = new Cy_JObjectObject;
        Cy_Variant value;
        value.SetObjectValue(m_dataset, 0);
        m_scope->AddVariable(Cy_XString("Dataset"), value, 0);
        value.SetObjectValue(m_info, 0);
        m_scope->AddVariable(Cy_XString("DatasetInfo"), value, 0);
        m_form = new DesignForm;
        m_form->global = m_scope;
        m_form->child = new DatasetRows;
        m_root = new Cy_ScriptVariableNode;
    }
    void TearDown() override
    {
        m_root.Release();
        m_form.Release();
        m_scope->Destroy();
        m_scope.Release();
        if (m_global) {
            m_global->Destroy();
            m_global.Release();
        }
        m_tracker.DestroyAll();
        m_tracker.Uninstall();
    }

    void Scan(const std::string& text, const char* file)
    {
        Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
        module->SetScriptInfo(Cy_XString(file), text.c_str(), int(text.size()), 0, 0);
        ASSERT_EQ(CyScriptParseVariables(*module, m_root), 0);
    }
    Cy_ScriptVariableNodeArray List(Cy_Object* context, const char* expression, int position = 0,
                                    const char* file = "Form1.jfdl") const
    {
        return m_root->GetAccessibleList(context, Cy_XString(expression), Cy_XString(file), position);
    }
    // A form whose global object is the script engine's, with its constructors.
    DesignForm* ScriptForm()
    {
        m_global = new Cy_JGlobalObject;
        m_form->global = m_global;
        return m_form;
    }

    Cy_ScriptObjectTracker m_tracker;
    Cy_ObjectPtrT<RowsClass<DatasetRows>> m_dataset = new RowsClass<DatasetRows>;
    Cy_ObjectPtrT<RowsClass<InfoRows>> m_info = new RowsClass<InfoRows>;
    Cy_ObjectPtrT<Cy_JObjectObject> m_scope;
    Cy_ObjectPtrT<Cy_JGlobalObject> m_global;
    Cy_ObjectPtrT<DesignForm> m_form;
    Cy_ScriptVariableNodePtr m_root;
};

// The methods every object publishes, after a class's own rows.
const std::string kObjectMethods = "3 getSetter 0 1\n3 getNumSetter 0 1\n";

constexpr char kForm[] = "var top1;\n"
                         "function f(a, b) {\n"
                         "    var inner;\n"
                         "    \n"
                         "}\n"
                         "var top2;\n";

TEST_F(ScriptVariableCompletion, DeclarationsVisibleAtAPlace)
{
    Scan(kForm, "Form1.jfdl");
    const std::string text = kForm;
    const int inBody = int(text.find("var inner;") + std::string("var inner;").size() + 3);

    struct Case {
        int position;
        const char* names;
    } const cases[] = {
        // Every top-level node, the last declared first, scope starts included.
        {0, "1 top2, 3 f, 1 top1, -1"},
        // The body's declarations, then the parameters, then the enclosing scope.
        {inBody, "1 inner, -1, 6 b, 6 a, 1 top2, 3 f, 1 top1, -1"},
        // On a parameter: the function's scope is entered.
        {int(text.find("a, b")), "1 inner, -1, 6 b, 6 a, 1 top2, 3 f, 1 top1, -1"},
        // Before the function's name: the top level only.
        {int(text.find("f(")) - 1, "1 top2, 3 f, 1 top1, -1"},
        {int(text.size()), "1 top2, 3 f, 1 top1, -1"},
        // Just before the body's "}" and just past it.
        {int(text.find("}\nvar top2")), "1 inner, -1, 6 b, 6 a, 1 top2, 3 f, 1 top1, -1"},
        {int(text.find("}\nvar top2")) + 1, "1 top2, 3 f, 1 top1, -1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(List(nullptr, "", c.position)), c.names) << c.position;

    // Nothing applies: a node below the root, a text the root does not hold.
    EXPECT_EQ(m_root->GetChildNode(2)->GetAccessibleList(m_form, Cy_XString(""), Cy_XString("Form1.jfdl"), 0).Get(),
              nullptr);
    EXPECT_EQ(List(m_form, "", 0, "Other.jfdl").Get(), nullptr);
    // A member list needs a context.
    EXPECT_EQ(List(nullptr, "this", inBody).Get(), nullptr);
}

TEST_F(ScriptVariableCompletion, TwoTextsOfOneRoot)
{
    Scan("var a1;\nfunction fa() {}\n", "A.jfdl");
    Scan("var b1;\n", "B.jjs");
    EXPECT_EQ(Names(List(nullptr, "", 0, "A.jfdl")), "1 b1, -1, 3 fa, 1 a1, -1");
    EXPECT_EQ(Names(List(nullptr, "", 100, "B.jjs")), "1 b1, -1, 3 fa, 1 a1, -1");
    // A position inside fa's body of A: the place is found among A's nodes only.
    EXPECT_EQ(Names(List(nullptr, "", 22, "A.jfdl")), "-1, 1 b1, -1, 3 fa, 1 a1, -1");
}

TEST_F(ScriptVariableCompletion, MembersOfADeclaredEngineClass)
{
    const std::string text = "var ds : lumetra.Dataset;\n"
                             "function h(p : lumetra.Dataset) {\n"
                             "    var local : Dataset;\n"
                             "    \n"
                             "}\n";
    Scan(text, "Form1.jfdl");
    const int inBody = int(text.find("Dataset;\n    ") + 13);
    const std::string dataset = "1 rowcount 10000 7\n"
                                "1 info 20000 3\n"
                                "1 design 0 2\n"
                                "3 getRowCount 10000 5\n"
                                "3 clear 20000 9\n" +
                                kObjectMethods;
    EXPECT_EQ(Members(List(m_form, "ds")), dataset);
    EXPECT_EQ(Members(List(m_form, "p", inBody)), dataset);
    EXPECT_EQ(Members(List(m_form, "local", inBody)), dataset);
    // A property's declared type leads the next part.
    EXPECT_EQ(Members(List(m_form, "ds.info")), "1 columns 0 4\n" + kObjectMethods);
    EXPECT_EQ(List(m_form, "ds.rowcount").Get(), nullptr);
    EXPECT_EQ(List(m_form, "ds.nothing").Get(), nullptr);
    // The parameter is not visible outside its function.
    EXPECT_EQ(List(m_form, "p", 0).Get(), nullptr);
    EXPECT_EQ(List(nullptr, "ds").Get(), nullptr);
}

// A class object's members without a text: what a declared variable of
// the class lists.
TEST_F(ScriptVariableCompletion, TheMembersOfAClassObject)
{
    Scan("var ds : Dataset;\n", "Form1.jfdl");
    EXPECT_EQ(Members(Cy_ScriptVariableNode::GetClassMemberList(m_dataset)), Members(List(m_form, "ds")));
    EXPECT_EQ(Cy_ScriptVariableNode::GetClassMemberList(nullptr).Get(), nullptr);
}

TEST_F(ScriptVariableCompletion, MembersOfWhatTheContextHolds)
{
    Scan("var ds : Dataset;\nvar x;\n", "Form1.jfdl");
    // The context's own members, without rows only the designer shows.
    EXPECT_EQ(Members(List(m_form, "this")), "1 title 0 0\n3 alert 0 2\n" + kObjectMethods);
    // An undeclared name is asked of the context: its child here, listed
    // by its own maps, where 0x800 hides a property too.
    EXPECT_EQ(Members(List(m_form, "grid")),
              "1 rowcount 10000 7\n1 info 20000 3\n3 getRowCount 10000 5\n3 clear 20000 9\n" + kObjectMethods);
    EXPECT_EQ(Members(List(m_form, "this.grid")), Members(List(m_form, "grid")));
    EXPECT_EQ(List(m_form, "x").Get(), nullptr);
    EXPECT_EQ(List(m_form, "missing").Get(), nullptr);
    EXPECT_EQ(List(m_form, "this.missing.more").Get(), nullptr);
}

TEST_F(ScriptVariableCompletion, ScriptConstructorsAsTypesAndValues)
{
    Scan("var d : Date;\nvar s : String;\n", "Form1.jfdl");
    DesignForm* form = ScriptForm();
    // Date gives nothing as a declared type.
    EXPECT_EQ(List(form, "d").Get(), nullptr);
    // String lists what a string value offers.
    const std::string strings = Members(List(form, "s"));
    EXPECT_NE(strings.find("1 length 0 "), std::string::npos) << strings;
    EXPECT_NE(strings.find("3 charAt 0 1\n"), std::string::npos) << strings;
    // Undeclared, a constructor lists its static members, detail 1.
    const std::string statics = Members(List(form, "String"));
    EXPECT_NE(statics.find("3 fromCharCode 0 1\n"), std::string::npos) << statics;
    EXPECT_EQ(statics.find("charAt"), std::string::npos) << statics;
}

TEST_F(ScriptVariableCompletion, MembersOfScriptClassesAndInstances)
{
    // class Shape { protected var size; private var id; function area() {} }
    Cy_ObjectPtrT<Cy_UserClassObject> shape = new Cy_UserClassObject("Shape");
    Cy_ObjectPtrT<Cy_VariableArrayObject> members = new Cy_VariableArrayObject;
    Cy_ObjectPtrT<Cy_VariableArrayObject> access = new Cy_VariableArrayObject;
    Cy_ObjectPtrT<Cy_JFunctionObject> area = new Cy_JFunctionObject;
    Cy_Variant function;
    function.SetObjectValue(area, 0);
    (void)members->SetValue("size", Cy_Variant(int32_t(0)));
    (void)members->SetValue("id", Cy_Variant(int32_t(0)));
    (void)members->SetValue("area", function);
    (void)access->SetValue("size", Cy_Variant(int32_t(1)));
    (void)access->SetValue("id", Cy_Variant(int32_t(2)));
    shape->SetUserObject(Cy_UserClassObject::kTemplateSlot, members);
    shape->SetUserObject(Cy_UserClassObject::kAccessSlot, access);
    Cy_Variant value;
    value.SetObjectValue(shape, 0);
    m_scope->AddVariable(Cy_XString("Shape"), value, 0);

    Cy_ObjectPtrT<Cy_UserInstanceObject> instance = new Cy_UserInstanceObject;
    instance->SetClassObjectBase(shape);
    (void)instance->AddVariable(Cy_XString("size"), Cy_Variant(int32_t(4)), 0);
    (void)instance->AddVariable(Cy_XString("open"), Cy_Variant(int32_t(5)), 0);
    value.SetObjectValue(instance, 0);
    m_scope->AddVariable(Cy_XString("shape1"), value, 0);

    Scan("var sh : Shape;\n", "Form1.jfdl");
    EXPECT_EQ(Members(List(m_form, "sh")), "1 size 10000 0\n1 id 20000 0\n3 area 0 0\n");
    EXPECT_EQ(Members(List(m_form, "Shape")), "1 size 0 0\n1 id 0 0\n3 area 0 0\n" + kObjectMethods);
    // The instance's variables, those its class refuses to an outsider left out.
    EXPECT_EQ(Members(List(m_form, "shape1")), "1 open 0 0\n" + kObjectMethods);
    instance->Destroy();
}

// Parents and global objects that lead back to themselves, or on and on,
// end the lookup instead of walking it for ever.
TEST_F(ScriptVariableCompletion, LookupsStopOnRingsAndLongChains)
{
    Scan("var ds : Dataset;\n", "Form1.jfdl");
    Cy_ObjectPtrT<DesignForm> other = new DesignForm;
    m_form->parent = other;
    other->parent = m_form;
    EXPECT_EQ(List(m_form, "nowhere").Get(), nullptr);
    EXPECT_EQ(List(m_form, "ds").Get(), nullptr);  // the global is never reached
    m_form->parent = nullptr;

    // The class lies 70 parents up: past the 64 steps a lookup takes.
    std::vector<Cy_ObjectPtrT<DesignForm>> chain;
    for (int i = 0; i < 70; ++i) {
        chain.emplace_back(new DesignForm);
        if (i)
            chain[size_t(i - 1)]->parent = chain.back();
    }
    chain.back()->global = m_scope;
    EXPECT_EQ(List(chain.front(), "ds").Get(), nullptr);
    EXPECT_NE(List(chain[20], "ds").Get(), nullptr);
    other->parent = nullptr;
}

}  // namespace
