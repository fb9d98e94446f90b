// Rule matching and style resolution over a small object tree: which rules a
// sheet puts into an object's lists and in what order, the sheet lists, the
// inline and linked style texts, and the value the current style object
// finds. The objects are doubles of components whose only style properties
// are "color" and "backgroundColor", held as colour values.
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObjectList.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_StyleItemPtrList.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstring>
#include <map>
#include <string>

#include <gtest/gtest.h>

namespace {

// Type names with static storage: their addresses are the class type codes.
const char kForm[] = "Form";
const char kButton[] = "Button";
const char kGrid[] = "Grid";
const char kStatic[] = "Static";

class FormOwner : public Cy_Object, public Cy_CSSTypeResolver {
public:
    int IsInstanceOf(const char* name) const override
    {
        return name && std::strcmp(name, "FormBase") == 0 ? 1 : Cy_Object::IsInstanceOf(name);
    }
    uintptr_t FindClassTypeCode(const char* name) const override
    {
        for (const char* known : {kForm, kButton, kGrid, kStatic})
            if (std::strcmp(known, name) == 0)
                return reinterpret_cast<uintptr_t>(known);
        return 3;
    }
};

class Comp : public Cy_Component {
public:
    explicit Comp(const char* type) : m_type(type) {}
    const char* GetTypeName() const override { return m_type; }
    // A form is the base its objects' rule values are built against.
    int IsValidBase() const override { return m_type == kForm ? 1 : 0; }
    Cy_Object* Own(const char* name) const
    {
        auto it = m_own.find(name);
        return it == m_own.end() ? nullptr : it->second.Get();
    }
    void ClearStyleProperty() override { m_own.clear(); }
    void Redraw(int kind) override { redraws += kind; }

    // The two style properties as script properties.
    _MAP_OBJPROP_INFO* FindObjPropInfo(const char* name) const override
    {
        static const _MAP_OBJPROP_INFO row = [] {
            _MAP_OBJPROP_INFO colorRow{};
            colorRow.info.typeName = "Color";
            return colorRow;
        }();
        return std::strcmp(name, "color") == 0 || std::strcmp(name, "backgroundColor") == 0 ? const_cast<_MAP_OBJPROP_INFO*>(&row) : nullptr;
    }
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        out.SetObject(Own(name.GetString()), 0);
        return 0;
    }
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override
    {
        Cy_ObjectPtr own = NewStyleValue(name.GetString());
        if (!own)
            return -1;
        (void)own->Load(value.ToString());
        m_own[name.GetString()] = own;
        return 0;
    }
    int32_t OnChangeStyleValue(const Cy_XString& name, const Cy_Variant&, int) override
    {
        changed += name.GetString();
        return 0;
    }

    int redraws = 0;
    std::string changed;

private:
    const char* m_type;
    std::map<std::string, Cy_ObjectPtr> m_own;
};

// Objects live in pool storage and die with their last reference.
template <class T, class... Args>
Cy_ObjectPtrT<T> Make(Args... args)
{
    return Cy_ObjectPtrT<T>(new T(args...));
}

std::string Saved(const Cy_Object* value)
{
    Cy_XString text;
    if (value)
        (void)value->Save(text);
    return text.GetString();
}

std::string ColorText(const char* text)
{
    Cy_ObjectPtr color(new Cy_Color(nullptr));
    (void)color->Load(Cy_XString(text));
    return Saved(color);
}

std::string Resolve(Comp& object, const char* name, int pseudo)
{
    Cy_ObjectPtr out;
    if (object.GetCurrentStyleObject()->GetStyleValue(name, out, pseudo) != 0)
        return "(none)";
    return Saved(out);
}

struct Tree {
    Tree()
    {
        form->SetParentObject(nullptr);
        button->SetParentObject(form);
        grid->SetParentObject(form);
        inner->SetParentObject(grid);
        loose->SetParentObject(nullptr);
    }
    Cy_CSSObject Sheet(const char* text)
    {
        Cy_CSSObject css;
        css.SetParentObject(owner);
        EXPECT_EQ(css.ParseStyleSheet(text), 0) << text;
        return css;
    }
    Cy_ObjectPtrT<FormOwner> owner = Make<FormOwner>();
    Cy_ObjectPtrT<Comp> form = Make<Comp>(kForm);
    Cy_ObjectPtrT<Comp> button = Make<Comp>(kButton);
    Cy_ObjectPtrT<Comp> grid = Make<Comp>(kGrid);
    Cy_ObjectPtrT<Comp> inner = Make<Comp>(kButton);  // a button inside the grid
    Cy_ObjectPtrT<Comp> loose = Make<Comp>(kButton);  // a button outside any form
};

TEST(Cy_StyleItemPtrListTest, OrderOfInsertionMergeAndDelete)
{
    Cy_StyleSheetItem a, b, c, d;
    for (Cy_StyleSheetItem* rule : {&a, &b, &c, &d})
        rule->confirmed = 1;
    Cy_StyleItemPtrList list;
    list.InsPriStyleItem(10, &a, "", 0);
    list.InsPriStyleItem(10, &b, "", 0);
    list.InsPriStyleItem(1, &c, "", 0);
    list.InsPriStyleItem(10, &d, "", 0);
    ASSERT_EQ(list.GetNormal().size(), 4u);
    EXPECT_EQ(list.GetNormal()[0].rule, &a);
    EXPECT_EQ(list.GetNormal()[1].rule, &b);
    EXPECT_EQ(list.GetNormal()[2].rule, &d);
    EXPECT_EQ(list.GetNormal()[3].rule, &c);
    EXPECT_EQ(list.IsNormalOnly(), 1);

    list.MergeStyleItem(0, &d, "", 0);
    ASSERT_EQ(list.GetNormal().size(), 4u);
    EXPECT_EQ(list.GetNormal()[0].rule, &d);
    EXPECT_EQ(list.GetNormal()[3].rule, &c);

    list.AddStyleItem(&a, "focused", 12);
    list.MergeStyleItem(0, &a, "hover", 16);  // another state: a second entry
    EXPECT_EQ(list.GetPseudo().size(), 2u);
    EXPECT_EQ(list.HasPseudo(12), 1);
    list.DelStyleItem(5, &a, "focused", 12);
    ASSERT_EQ(list.GetPseudo().size(), 1u);
    EXPECT_EQ(list.GetPseudo()[0].pseudoCode, 16);
    EXPECT_EQ(list.HasPseudo(12), 0);
    EXPECT_EQ(list.CheckAttr(nullptr), 1);  // no owner
}

TEST(Cy_StyleMatchTest, IdRulesReachOnlyNamedObjects)
{
    Tree t;
    Cy_CSSObject css = t.Sheet("#ok, Button{color:red}");
    t.button->SetName("ok");
    EXPECT_EQ(css.InitComponents(t.button, ""), -1);
    // Both selectors match the named button, so the rule comes in twice.
    ASSERT_EQ(t.button->TreeList().GetNormal().size(), 2u);
    EXPECT_EQ(t.button->TreeList().GetNormal()[0].priority, 100);
    EXPECT_EQ(t.button->TreeList().GetNormal()[1].priority, 1);

    css.InitComponents(t.inner, "");
    EXPECT_TRUE(t.inner->TreeList().GetNormal().empty());

    // With style use type 0 only the id pass runs.
    Cy_CSSObject typed = t.Sheet("Button{color:red} #ok{color:blue}");
    t.button->ClearStyleTree();
    t.button->SetStyleUseType(0);
    EXPECT_EQ(typed.InitComponents(t.button, ""), 0);
    ASSERT_EQ(t.button->TreeList().GetNormal().size(), 1u);
    EXPECT_EQ(t.button->TreeList().GetNormal()[0].priority, 100);
}

TEST(Cy_StyleMatchTest, CombinatorsTypesAndClasses)
{
    const struct {
        const char* selector;
        bool button, inner, loose;  // does it match each button?
    } rows[] = {
        {"Form Button", true, true, false},
        {"Form > Button", true, false, false},
        {"Grid Button", false, true, false},
        {"Form Grid > Button", false, true, false},
        {"Button.big", true, false, false},
        {"*.big", true, false, false},
        {".big.small", false, false, false},
        {"Static", false, false, false},
        {"Unknown", false, false, false},
        {"Form > .big", true, false, false},
        {"Button:focused", true, true, true},
    };
    for (const auto& row : rows) {
        Tree t;
        t.button->SetCssClass("big,wide");
        const std::string text = std::string(row.selector) + "{color:red}";
        Cy_CSSObject css = t.Sheet(text.c_str());
        for (Comp* object : {t.button.Get(), t.inner.Get(), t.loose.Get()})
            css.InitComponents(object, "");
        auto matched = [](Comp* c) {
            return !c->TreeList().GetNormal().empty() || !c->TreeList().GetPseudo().empty();
        };
        EXPECT_EQ(matched(t.button), row.button) << row.selector;
        EXPECT_EQ(matched(t.inner), row.inner) << row.selector;
        EXPECT_EQ(matched(t.loose), row.loose) << row.selector;
    }

    // A type name with a class reaches the sub-controls of that composite.
    Tree t;
    t.inner->SetSuperObject(t.grid);
    t.inner->SetCssClass("head");
    Cy_CSSObject css = t.Sheet("Grid.head{color:red}");
    css.InitComponents(t.inner, "");
    EXPECT_EQ(t.inner->TreeList().GetNormal().size(), 1u);
}

TEST(Cy_StyleMatchTest, PriorityAndSheetOrderDecideTheValue)
{
    const struct {
        const char* style;
        const char* theme;
        const char* expected;
    } rows[] = {
        // A theme rule of higher priority beats a style sheet rule.
        {"Button{color:red}", "Button.big{color:blue}", "blue"},
        // Equal priority: the later rule of a sheet wins.
        {"Button{color:red} Button{color:green}", "", "green"},
        // Equal priority across sheets: the style sheet wins over the theme.
        {"Button{color:red}", "Button{color:blue}", "red"},
        // A default value ends the list: the other rule is not tried.
        {"Button{color:red} Button{color:nonsense}", "", "(none)"},
    };
    for (const auto& row : rows) {
        Tree t;
        t.button->SetCssClass("big");
        Cy_ObjectPtrT<Cy_CSSObjectList> list = Make<Cy_CSSObjectList>();
        // Sheets borrowed by the list, parsed with the form as owner so that
        // the type names are known.
        Cy_CSSObject style = t.Sheet(row.style);
        Cy_CSSObject theme = t.Sheet(row.theme);
        list->AddStyle("app", &style);
        list->AddTheme("theme", &theme);
        EXPECT_EQ(list->GetThemeType(0), 0);
        EXPECT_EQ(list->InitComponents(t.button, ""), 0);
        const std::string want = std::strcmp(row.expected, "(none)") == 0 ? "(none)" : ColorText(row.expected);
        EXPECT_EQ(Resolve(*t.button, "color", 0), want) << row.style << " / " << row.theme;
    }
    // A sheet the list makes from a text has no owner: every type name
    // weighs as unknown (10), and the list owns it.
    {
        Tree t;
        Cy_ObjectPtrT<Cy_CSSObjectList> list = Make<Cy_CSSObjectList>();
        Cy_CSSObject style = t.Sheet("Button{color:red}");
        list->AddStyle("app", &style);
        list->AddTheme("theme", "Button{color:blue}");
        EXPECT_EQ(list->GetThemeType(0), 1);
        list->InitComponents(t.button, "");
        EXPECT_EQ(Resolve(*t.button, "color", 0), ColorText("blue"));
    }
    Cy_ObjectPtrT<Cy_CSSObjectList> empty = Make<Cy_CSSObjectList>();
    Tree t;
    EXPECT_EQ(empty->InitComponents(t.button, ""), 0);
    EXPECT_TRUE(t.button->TreeList().GetNormal().empty());
}

TEST(Cy_StyleMatchTest, CSSObjectListEntries)
{
    Cy_ObjectPtrT<Cy_CSSObjectList> list = Make<Cy_CSSObjectList>();
    EXPECT_EQ(list->GetStyleCount(), 0);
    EXPECT_EQ(list->AddStyle("a", "A{x:1}"), 0);
    EXPECT_EQ(list->AddStyle("b", "B{x:1}"), 1);
    EXPECT_EQ(list->InsStyle(9, "c", "C{x:1}"), 2);
    EXPECT_EQ(list->InsStyle(0, "d", "D{x:1}"), 0);
    EXPECT_EQ(list->GetStyleIndex("b"), 2);
    EXPECT_EQ(list->SetStyle(7, "z", "Z{x:1}"), 7);
    EXPECT_EQ(list->GetStyleCount(), 4);
    EXPECT_EQ(list->SetStyle(1, "e", "E{x:1}"), 1);
    EXPECT_EQ(list->GetStyleIndex("a"), -1);
    EXPECT_EQ(list->GetStyle("e"), list->GetStyle(1));
    EXPECT_EQ(list->DelStyle(4), 0);
    EXPECT_EQ(list->DelStyle(0), 1);
    EXPECT_EQ(list->GetStyleCount(), 3);
    EXPECT_EQ(list->GetStyle(5), nullptr);
    EXPECT_EQ(list->GetThemeIndex("e"), -1);
}

TEST(Cy_StyleResolveTest, OwnValuesInlineAndTreeRules)
{
    Tree t;
    Cy_CSSObject css = t.Sheet("Button:focused{color:blue;backgroundColor:blue} Button{backgroundColor:green}");
    css.InitComponents(t.button, "");
    ASSERT_EQ(t.button->GetStyleObject()->SetStyleProperty("color:red; :focused{backgroundColor:yellow}"), 0);
    EXPECT_EQ(t.button->redraws, 8);

    // The own colour outranks the :focused rule, in every state.
    EXPECT_EQ(Resolve(*t.button, "color", 12), ColorText("red"));
    EXPECT_EQ(Resolve(*t.button, "color", 0), ColorText("red"));
    // The inline :focused value outranks the tree's; normally the tree's.
    EXPECT_EQ(Resolve(*t.button, "backgroundColor", 12), ColorText("yellow"));
    EXPECT_EQ(Resolve(*t.button, "backgroundColor", 16), ColorText("green"));
    EXPECT_EQ(Resolve(*t.button, "backgroundColor", 0), ColorText("green"));
    EXPECT_EQ(Resolve(*t.button, "font", 0), "(none)");

    // The empty text drops the own values and the inline rules.
    ASSERT_EQ(t.button->GetStyleObject()->SetStyleProperty(""), 0);
    EXPECT_TRUE(t.button->InlineList().GetPseudo().empty());
    EXPECT_EQ(Resolve(*t.button, "color", 12), ColorText("blue"));
    EXPECT_EQ(Resolve(*t.button, "color", 0), "(none)");

    // XML character references in the style text are decoded.
    ASSERT_EQ(t.button->GetStyleObject()->SetStyleProperty("color:&#x72;ed"), 0);
    EXPECT_EQ(Resolve(*t.button, "color", 0), ColorText("red"));
}

TEST(Cy_StyleResolveTest, ReadonlyRulesComeBeforeNormalOnes)
{
    Tree t;
    Cy_CSSObject css = t.Sheet("Button{color:red} Button:readonly{color:gray} Button:focused{color:blue}");
    css.InitComponents(t.button, "");
    EXPECT_EQ(Resolve(*t.button, "color", 0), ColorText("red"));
    t.button->SetStateWord(132);
    EXPECT_EQ(Resolve(*t.button, "color", 0), ColorText("gray"));
    EXPECT_EQ(Resolve(*t.button, "color", 1), ColorText("gray"));
    EXPECT_EQ(Resolve(*t.button, "color", 12), ColorText("blue"));
    EXPECT_EQ(Resolve(*t.button, "color", 16), ColorText("gray"));
}

TEST(Cy_StyleResolveTest, LinkTypeOrdersInlineAndLinkedStyles)
{
    const struct {
        int link;
        const char* expected;
    } rows[] = {
        {0, "red"},    // the linked style is never asked
        {3, "red"},    // inline first, linked after
        {5, "blue"},   // linked before everything
        {2, "blue"},   // only the linked style
    };
    for (const auto& row : rows) {
        Tree t;
        t.button->SetStyleLinkType(row.link);
        ASSERT_EQ(t.button->GetLinkStyleObject()->SetStyleProperty("color:blue; :focused{backgroundColor:blue}"), 0);
        ASSERT_EQ(t.button->GetStyleObject()->SetStyleProperty("color:red"), 0);
        EXPECT_EQ(Resolve(*t.button, "color", 0), ColorText(row.expected)) << row.link;
        EXPECT_EQ(Resolve(*t.button, "backgroundColor", 12), row.link == 0 ? "(none)" : ColorText("blue"))
            << row.link;
    }
    // The empty linkstyle text empties the linked list.
    Tree t;
    ASSERT_EQ(t.button->GetLinkStyleObject()->SetStyleProperty("color:blue"), 0);
    EXPECT_EQ(t.button->LinkedList().GetNormal().size(), 1u);
    ASSERT_EQ(t.button->GetLinkStyleObject()->SetStyleProperty(""), 0);
    EXPECT_TRUE(t.button->LinkedList().GetNormal().empty());
}

TEST(Cy_StyleResolveTest, ResetStylesDropTheirTextTheirRulesAndTheOwnValues)
{
    Tree t;
    t.button->SetStyleLinkType(3);
    Cy_CSSObject css = t.Sheet("Button{color:green}");
    css.InitComponents(t.button, "");
    Cy_StyleObject* style = t.button->GetStyleObject();
    Cy_LinkStyleObject* link = t.button->GetLinkStyleObject();
    ASSERT_EQ(style->SetStyleProperty("color:red; :focused{backgroundColor:yellow}"), 0);
    ASSERT_EQ(link->SetStyleProperty(":focused{backgroundColor:blue}"), 0);

    // The inline reset: no text, no inline rule, no own value; what the
    // linked style and the sheet give shows through.
    style->SetDefault();
    Cy_XString text("x");
    EXPECT_EQ(style->GetStyleProperty(text), 0);
    EXPECT_STREQ(text.GetString(), "");
    EXPECT_EQ(style->GetSheet().GetRuleCount(), 0);
    EXPECT_TRUE(t.button->InlineList().GetPseudo().empty());
    EXPECT_TRUE(t.button->InlineList().GetNormal().empty());
    EXPECT_EQ(Resolve(*t.button, "color", 0), ColorText("green"));
    EXPECT_EQ(Resolve(*t.button, "backgroundColor", 12), ColorText("blue"));

    // The linked reset keeps the own values.
    ASSERT_EQ(style->SetStyleProperty("color:red"), 0);
    link->SetDefault();
    EXPECT_EQ(link->GetStyleProperty(text), 0);
    EXPECT_STREQ(text.GetString(), "");
    EXPECT_EQ(link->GetSheet().GetRuleCount(), 0);
    EXPECT_TRUE(t.button->LinkedList().GetPseudo().empty());
    EXPECT_EQ(Resolve(*t.button, "backgroundColor", 12), "(none)");
    EXPECT_EQ(Resolve(*t.button, "color", 0), ColorText("red"));

    // Without a visual object there is only the text to drop.
    Cy_ObjectPtrT<Cy_StyleObject> loose = Make<Cy_StyleObject>();
    loose->SetDefault();
    EXPECT_EQ(loose->GetStyleProperty(text), 0);
    EXPECT_STREQ(text.GetString(), "");
}

TEST(Cy_StyleResolveTest, SuperObjectsComeLast)
{
    Tree t;
    t.inner->SetSuperObject(t.grid);
    Cy_CSSObject css = t.Sheet("Grid{color:red;backgroundColor:green} Button{color:nonsense}");
    css.InitComponents(t.inner, "");
    css.InitComponents(t.grid, "");
    // The inner button's own rule is default, so the grid's value shows.
    EXPECT_EQ(Resolve(*t.inner, "color", 12), ColorText("red"));
    EXPECT_EQ(Resolve(*t.inner, "backgroundColor", 0), ColorText("green"));
    ASSERT_EQ(t.inner->GetStyleObject()->SetStyleProperty(":focused{color:blue}"), 0);
    EXPECT_EQ(Resolve(*t.inner, "color", 12), ColorText("blue"));
    EXPECT_EQ(Resolve(*t.inner, "color", 0), ColorText("red"));

    // A super object that is no visual object ends the walk.
    Cy_ObjectPtr plain(new Cy_Color(nullptr));
    t.inner->SetSuperObject(plain.Get());
    EXPECT_EQ(Resolve(*t.inner, "backgroundColor", 0), "(none)");
    EXPECT_EQ(Resolve(*t.inner, "color", 12), ColorText("blue"));
}

TEST(Cy_StyleResolveTest, ObjectsWithoutOwnerOrVisualObject)
{
    Cy_ObjectPtrT<Cy_CurrentStyleObject> current = Make<Cy_CurrentStyleObject>();
    Cy_ObjectPtr out(new Cy_Color(nullptr));
    EXPECT_EQ(current->GetStyleValue("color", out, 0), -1);
    EXPECT_TRUE(out.IsNull());
    Cy_ObjectPtrT<Cy_StyleObject> style = Make<Cy_StyleObject>();
    EXPECT_EQ(style->SetStyleProperty("color:red"), -1);
    EXPECT_EQ(style->GetStyleValue("color", out, 0, 0), -1);
    EXPECT_EQ(Make<Cy_LinkStyleObject>()->IsInstanceOf("StyleObject"), 1);
}

TEST(Cy_StyleResolveTest, ScriptAccessThroughStyleObjects)
{
    Tree t;
    Cy_CSSObject css = t.Sheet("Button:focused{backgroundColor:blue}");
    css.InitComponents(t.button, "");
    Cy_StyleObject* style = t.button->GetStyleObject();
    Cy_Variant value;
    value.SetStr("red", 3);
    EXPECT_EQ(style->SetProperty(Cy_XString("color"), value), 0);
    // "color" is one of the style object's own whole-value rows: the row
    // reports the change, and SetProperty once more.
    EXPECT_EQ(t.button->changed, "colorcolor");
    EXPECT_EQ(style->SetProperty(Cy_XString("nothing"), value), -5);
    Cy_Variant out;
    EXPECT_EQ(style->GetProperty(Cy_XString("color"), out), 0);
    EXPECT_EQ(Saved(out.ToObject()), ColorText("red"));
    EXPECT_EQ(style->GetProperty(Cy_XString("nothing"), out), -5);

    // The current style object reads in the object's current state.
    const Cy_CurrentStyleObject* current = t.button->GetCurrentStyleObject();
    t.button->SetCurPseudo(12);
    EXPECT_EQ(current->GetProperty(Cy_XString("backgroundColor"), out), 0);
    EXPECT_EQ(Saved(out.ToObject()), ColorText("blue"));
    t.button->SetCurPseudo(0);
    EXPECT_EQ(current->GetProperty(Cy_XString("backgroundColor"), out), 0);
    EXPECT_EQ(out.ToObject(), nullptr);
    EXPECT_EQ(current->GetProperty(Cy_XString("nothing"), out), -5);
}

TEST(Cy_StyleResolveTest, PropHashTable)
{
    const std::vector<Cy_XString> names = {Cy_XString("a"), Cy_XString("b"), Cy_XString("0"), Cy_XString("c")};
    Cy_StylePropHashTable table(&names);
    ASSERT_EQ(table.GetCount(), 2);
    EXPECT_EQ(table.GetHash(0), CyHashName("a"));
    EXPECT_EQ(CyHashName(""), 5381u);
    Cy_StylePropHashTable none(nullptr);
    EXPECT_EQ(none.GetCount(), 0);
}

}  // namespace
