/*
 * Checks that an object tree is built from XML, written back, and searched by dotted path. Widget
 * plays the component: loading creates children through it, stores them under their ids in its
 * variable map, and sends attributes either to property rows or to variables. The order of these
 * steps is read from a shared log, which the fixture clears before each test. The last test
 * compares string buffers to see when equal texts are shared during a load.
 */
#include "lumbase/object/Cy_ObjectLoad.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Shared by all Widgets, so entries of parent and child appear in one sequence: "a" comes from
// set_a, "var:" plus the name from AddVariable.
std::vector<std::string> g_log;

// A small form component: named properties "name", "a" and "ds" (a variable
// reference), children kept by id as variables.
class Widget : public Cy_Object {
    CY_DECLARE_MEMBER_MAPS()
public:
    // An unnamed widget answers null, not an empty text.
    const char* GetName() const override { return m_name.IsEmpty() ? nullptr : m_name.GetString(); }
    void SetName(const char* name) override { m_name = name; }
    Cy_Object* GetParentObject() const override { return m_parent; }
    void SetParentObject(const Cy_Object* parent) override { m_parent = const_cast<Cy_Object*>(parent); }

    // An unknown type gives null, and the loader then has to go on without a child for that
    // element.
    Cy_Object* CreateChildObject(const char* type) override
    {
        return cy_strcmp(type, "Child") == 0 ? new Widget() : nullptr;
    }
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int) override
    {
        g_log.push_back("var:" + std::string(name.GetString()));
        // Adding a name again replaces the earlier value, and a child object stored under that id
        // would be released with it.
        m_vars[name.GetString()] = value;
        return 0;
    }
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int) const override
    {
        auto it = m_vars.find(name.GetString());
        if (it == m_vars.end())
            return -2;
        out.SetValue(it->second);
        return 0;
    }
    Cy_Object* GetChildObject(const char* id) const override
    {
        // Children are simply variables that hold an object; a null id is looked up as the empty
        // name.
        auto it = m_vars.find(id ? id : "");
        return it == m_vars.end() ? nullptr : it->second.ToObject();
    }
    const char* GetTypeName() const override { return "Child"; }

    int32_t get_name(Cy_Variant& out) const
    {
        out.Set(m_name);
        return 0;
    }
    int32_t set_name(const Cy_Variant& v)
    {
        m_name = v.ToString();
        return 0;
    }
    int32_t get_a(Cy_Variant& out) const
    {
        out.Set(m_a);
        return 0;
    }
    int32_t set_a(const Cy_Variant& v)
    {
        g_log.push_back("a");
        m_a = v.ToString();
        return 0;
    }
    int32_t get_ds(Cy_Variant& out) const
    {
        out.SetValue(m_ds);
        return 0;
    }
    int32_t set_ds(const Cy_Variant& v)
    {
        m_ds.SetValue(v);
        return 0;
    }

    // The initial "red" must match the default text in the row for "a", or saving would no longer
    // skip an untouched widget's attribute.
    Cy_XString m_name, m_a{"red"};
    Cy_Variant m_ds;
    std::map<std::string, Cy_Variant> m_vars;

private:
    // Takes no reference. The parent already holds the child in m_vars, and a counted pointer back
    // would keep both alive for good.
    Cy_Object* m_parent = nullptr;
};

constexpr _MAP_OBJPROP_INFO WithTypeCode(_MAP_OBJPROP_INFO row, int32_t typeCode)
{
    row.info.typeCode = typeCode;
    return row;
}

// The "ds" row has flag 0x2000 and a type code above 100, so an "@" text given to it is looked up
// as a variable.
constexpr _MAP_OBJPROP_INFO kWidgetProps[] = {
    CyPropRow<&Widget::get_name, &Widget::set_name>("name", 1),
    CyPropRow<&Widget::get_a, &Widget::set_a>("a", 2, 0, "", "red"),
    WithTypeCode(CyPropRow<&Widget::get_ds, &Widget::set_ds>("ds", 3, 0x2000), 150),
};

CY_IMPLEMENT_MEMBER_MAPS(Widget, Cy_Object, kWidgetProps, {})

class ObjectLoad : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }

    // The node belongs to the fixture's single document, so finish with it before parsing another
    // text.
    Cy_XmlNode Parse(const char* text)
    {
        EXPECT_EQ(m_doc.LoadXML(text, -1), 1);
        return Cy_XmlNode(m_doc.GetRootNode());
    }

    Cy_XmlDoc m_doc;
};

TEST_F(ObjectLoad, ChildrenComeBeforeTheParentsAttributes)
{
    Cy_ObjectPtrT<Widget> form(new Widget());
    Cy_XmlNode root = Parse("<Form a=\"blue\"><Child id=\"btn\" a=\"x\"/><Child/><Unknown id=\"u\"/></Form>");
    form->LoadObject(nullptr, root);
    // The child's own attribute, the child stored under its id, then the
    // form's attribute; the element without attributes is skipped.
    ASSERT_GE(g_log.size(), 3u);
    EXPECT_EQ(g_log[0], "a");
    EXPECT_EQ(g_log[1], "var:btn");
    EXPECT_EQ(g_log[2], "a");
    EXPECT_STREQ(form->m_a.GetString(), "blue");
    auto* child = static_cast<Widget*>(form->GetChildObject("btn"));
    ASSERT_NE(child, nullptr);
    EXPECT_STREQ(child->m_a.GetString(), "x");
    EXPECT_EQ(child->GetParentObject(), form.Get());
    // CreateChildObject refused this type, so nothing may be stored under its id.
    EXPECT_EQ(form->GetChildObject("u"), nullptr);
}

TEST_F(ObjectLoad, AttributesReachPropertiesOrVariables)
{
    Cy_ObjectPtrT<Widget> form(new Widget());
    form->AddVariable(Cy_XString("ds"), Cy_Variant(Cy_XString("dataset")), 0);
    // The variable added by hand has logged an entry too, which does not belong to the load.
    g_log.clear();
    // The grid has no variable "ds" of its own, so "@ds" is found on its parent, the form, and
    // yields "dataset". "@nope" is found nowhere and loses just its sign.
    Cy_XmlNode root = Parse("<Form id=\"main\" extra=\"7\"><Child id=\"grid\" ds=\"@ds\"/>"
                            "<Child id=\"other\" ds=\"@nope\"/></Form>");
    form->LoadObject(nullptr, root);
    EXPECT_STREQ(form->GetName(), "main");
    Cy_Variant extra;
    EXPECT_EQ(form->GetVariable(Cy_XString("extra"), extra, 0), 0);  // no row: reached SetProperty
    EXPECT_STREQ(extra.ToString().GetString(), "7");
    auto* grid = static_cast<Widget*>(form->GetChildObject("grid"));
    auto* other = static_cast<Widget*>(form->GetChildObject("other"));
    ASSERT_TRUE(grid && other);
    EXPECT_STREQ(grid->m_ds.ToString().GetString(), "dataset");
    EXPECT_STREQ(other->m_ds.ToString().GetString(), "nope");
}

TEST_F(ObjectLoad, SavingWritesNameAsIdAndSkipsDefaults)
{
    Cy_ObjectPtrT<Widget> widget(new Widget());
    widget->SetName("w1");
    Cy_XmlDoc doc;
    ASSERT_EQ(doc.CreateLibXml2(), 1);
    Cy_XmlNode root(doc.GetRootNode());
    EXPECT_EQ(widget->SerializeXML(&root), 0);
    EXPECT_STREQ(root.GetAttrStr("id"), "w1");
    // The name must not be written twice: it is saved as "id", the attribute that loading turns
    // back into the name.
    EXPECT_EQ(root.GetAttrStr("name"), nullptr);
    EXPECT_EQ(root.GetAttrStr("a"), nullptr);  // still its default
    widget->m_a = "blue";
    Cy_XmlDoc second;
    // A new document is used so that attributes from the first save cannot affect the check.
    ASSERT_EQ(second.CreateLibXml2(), 1);
    Cy_XmlNode node(second.GetRootNode());
    widget->SerializeXML(&node);
    EXPECT_STREQ(node.GetAttrStr("a"), "blue");
    EXPECT_EQ(widget->SerializeXML(nullptr), -1);
}

TEST_F(ObjectLoad, DottedPathsResolveWithoutRunningCode)
{
    Cy_ObjectPtrT<Widget> form(new Widget());
    Cy_ObjectPtrT<Widget> button(new Widget());
    button->m_a = "clicked";
    form->AddVariable(Cy_XString("btn"), Cy_Variant(), 0);
    // The entry was created empty by AddVariable and now gets the button as an object, just as a
    // loaded child would be held.
    form->m_vars["btn"].SetObjectValue(button, 0);
    Cy_ObjectPtrT<Cy_ExprObject> scope(new Cy_ExprObject());
    scope->AddProperty(Cy_XString("form"), form);

    Cy_Variant result;
    EXPECT_EQ(GetDecendantProperty(scope, Cy_XString("form.btn.a"), result), 0);
    EXPECT_STREQ(result.ToString().GetString(), "clicked");
    // Blanks around the path are ignored, and a path may end at an object instead of a property.
    EXPECT_EQ(GetDecendantProperty(scope, Cy_XString(" form.btn "), result), 0);
    EXPECT_EQ(result.ToObject(), button.Get());
    // Calls, operators, empty steps, further statements and an empty text are all refused as
    // syntax errors, so the path is never run as script.
    for (const char* code : {"form.btn.a()", "1+1", "form..btn", "form.btn;alert(1)", ""})
        EXPECT_EQ(GetDecendantProperty(scope, Cy_XString(code), result), CY_E_SCRIPT_SYNTAX) << code;
    EXPECT_EQ(GetDecendantProperty(nullptr, Cy_XString("form"), result), -1);
}

}  // namespace

TEST_F(ObjectLoad, EqualShortTextsShareOneStringWhileALoadTextScopeLives)
{
    const char* text = "<Form><Child id=\"one\" a=\"same\" b=\"25 characters long, or so.\"/>"
                       "<Child id=\"two\" a=\"same\" b=\"25 characters long, or so.\"/></Form>";
    // The two plain pointers refer to children held by form, so they are valid for as long as the
    // Loaded they belong to.
    struct Loaded {
        Cy_ObjectPtrT<Widget> form{new Widget()};
        Widget* one = nullptr;
        Widget* two = nullptr;
    };
    // An ASSERT leaves just this lambda, not the test that calls it.
    auto load = [&](Loaded& loaded) {
        Cy_XmlNode root = Parse(text);
        loaded.form->LoadObject(nullptr, root);
        loaded.one = static_cast<Widget*>(loaded.form->GetChildObject("one"));
        loaded.two = static_cast<Widget*>(loaded.form->GetChildObject("two"));
        ASSERT_TRUE(loaded.one && loaded.two);
    };
    // "b" has no property row, so its text is kept as a variable and has to be fetched from there.
    auto variable = [](Widget* widget) {
        Cy_Variant out;
        EXPECT_EQ(widget->GetVariable(Cy_XString("b"), out, 0), 0);
        return out.ToString();
    };

    Loaded shared;
    {
        const Cy_LoadTextScope outer;
        {
            // An inner scope leaves the outer one serving after it ends.
            const Cy_LoadTextScope inner;
        }
        load(shared);
    }
    // Equal data pointers mean one shared buffer, and it stays valid after the scope has ended.
    // The longer text in "b" is not shared even inside the scope.
    EXPECT_EQ(shared.one->m_a.GetDataPointer(), shared.two->m_a.GetDataPointer());
    EXPECT_NE(variable(shared.one).GetDataPointer(), variable(shared.two).GetDataPointer());
    // A holder changing its copy never reaches the other.
    shared.one->m_a += "r";
    EXPECT_STREQ(shared.one->m_a.GetString(), "samer");
    EXPECT_STREQ(shared.two->m_a.GetString(), "same");

    Loaded apart;
    load(apart);
    EXPECT_STREQ(apart.one->m_a.GetString(), "same");
    // Loaded with no scope alive, the same short texts get a buffer each while their contents stay
    // equal.
    EXPECT_NE(apart.one->m_a.GetDataPointer(), apart.two->m_a.GetDataPointer());
    EXPECT_STREQ(variable(apart.one).GetString(), "25 characters long, or so.");
}
