// The visual object: its member tables, pseudo states, status word, class
// list, rule lists and the order in which its style lookups search. The
// doubles are styled objects whose "color", "font", "background" and
// "tooltiptext" properties are own values kept in a map, so a test sees
// exactly what was set on the object itself.
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_Accessibility.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <string>

namespace {

// Builds one property row for the doubles. The row starts zeroed, so what is not set here stays
// zero or null. It keeps the two pointers it is given, so callers must pass strings that outlive
// the row, as the literals in StyledRows do.
_MAP_OBJPROP_INFO StyleRow(const char* name, const char* typeName)
{
    _MAP_OBJPROP_INFO row{};
    row.item = {CY_MAP_PROPERTY, name};
    row.info.flags = 0x8;
    row.info.typeName = typeName;
    return row;
}

// Style properties held as own values, over the visual object's own map.
std::array<_MAP_OBJPROP_INFO, 4>& StyledRows()
{
    // Static because FindObjPropInfo and GetObjPropInfo hand out addresses inside this array; a
    // local copy would leave callers with dangling rows. As a plain function outside the template,
    // it gives both Styled instantiations the same four rows.
    static std::array<_MAP_OBJPROP_INFO, 4> rows = {StyleRow("color", "Color"), StyleRow("font", "Font"),
                                                    StyleRow("background", "Background"), StyleRow("tooltiptext", "")};
    return rows;
}

// Puts the four style rows on top of whichever base it is given, so the same double works as a
// component and as a bare visual object. Overrides either answer from the public fields below or
// pass the call on to Base.
template <class Base>
class Styled : public Base {
public:
    // The style rows are searched before the base's, so a base row of the same name would be
    // hidden from lookups by name.
    _MAP_OBJPROP_INFO* FindObjPropInfo(const char* name) const override
    {
        for (auto& row : StyledRows())
            if (std::strcmp(row.item.name, name) == 0)
                return &row;
        return Base::FindObjPropInfo(name);
    }
    // The 4 must equal the size of StyledRows. GetObjPropInfo trusts this count and would index
    // past the array if the two drifted apart.
    int GetObjPropMapCount() const override { return Base::GetObjPropMapCount() + 4; }
    // Base rows come first and the style rows follow. With five base rows, indexes 0 to 4 go to
    // Base and 5 to 8 become style rows 0 to 3. There is no upper check, so the index must be
    // below GetObjPropMapCount.
    _MAP_OBJPROP_INFO* GetObjPropInfo(int index) const override
    {
        const int own = Base::GetObjPropMapCount();
        return index < own ? Base::GetObjPropInfo(index) : &StyledRows()[static_cast<size_t>(index - own)];
    }
    // Reading a style property that was not set still succeeds with 0 and leaves out untouched. A
    // caller must therefore pass a fresh variant to tell "unset" from a value left by an earlier
    // call.
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        // Handled apart from the others because it is a plain text field with no value object
        // behind it.
        if (name == "tooltiptext") {
            out.Set(Cy_XString(tooltip.c_str()));
            return 0;
        }
        if (IsOwn(name)) {
            auto it = own.find(name.GetString());
            if (it != own.end())
                out.SetObject(it->second.Get(), 0);
            return 0;
        }
        return Base::GetProperty(name, out);
    }
    // Null erases the entry. Other input builds a new value object for the name, loads the text
    // into it and replaces the old entry. The result of Load is dropped, so text that cannot be
    // read still leaves an object in the map and returns 0. The tooltip is not stored here; tests
    // assign the field directly.
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override
    {
        if (!IsOwn(name))
            return Base::SetProperty(name, value);
        if (value.IsNull()) {
            own.erase(name.GetString());
            return 0;
        }
        // NewStyleValue picks the object kind from the property name. A null result is reported as
        // -1 before the map is touched, so an earlier value survives.
        Cy_ObjectPtr held = this->NewStyleValue(name.GetString());
        if (!held)
            return -1;
        (void)held->Load(value.ToString());
        own[name.GetString()] = held;
        return 0;
    }
    // Decides whether this object answers as the base that GetBaseObject looks for up the parent
    // chain. Tests that need rule values built set isBase on the outermost parent.
    int IsValidBase() const override { return isBase ? 1 : 0; }
    // Counts the call and does not forward it to Base, so the count is the whole effect of a state
    // change here. OnApplyCSSObject below works the same way.
    int32_t onchange_pseudo(void*) override
    {
        ++pseudoChanges;
        return 0;
    }
    int32_t OnApplyCSSObject() override
    {
        ++applied;
        return 0;
    }
    // Logs each name with a semicolon, so one string shows which changes were reported and in what
    // order. Unlike the two counters above, it still runs the base behaviour.
    int32_t OnChangeStyleValue(const Cy_XString& name, const Cy_Variant& value, int flag) override
    {
        changed += std::string(name.GetString()) + ";";
        return Base::OnChangeStyleValue(name, value, flag);
    }
    // Adds up the kinds instead of counting calls: one call with kind 2 and two calls with kind 1
    // both give 2.
    void Redraw(int kind) override { redraws += kind; }

    std::map<std::string, Cy_ObjectPtr> own;
    std::string tooltip;
    std::string changed;
    bool isBase = false;
    int pseudoChanges = 0;
    int applied = 0;
    int redraws = 0;

private:
    // The names stored as value objects in the map. The tooltip has a row in StyledRows but is
    // left out here, which sends writes of it to Base.
    static bool IsOwn(const Cy_XString& name) { return name == "color" || name == "font" || name == "background"; }
};

using StyledComponent = Styled<Cy_Component>;
using StyledVisual = Styled<Cy_VisualObject>;

template <class T>
Cy_ObjectPtrT<T> Make()
{
    return Cy_ObjectPtrT<T>(new T);
}

// Turns a looked-up value into text so that two separate objects can be compared by content. A
// variant that carries no object gives "(none)", which keeps "nothing found" distinct from an
// object that saves as empty text.
std::string Saved(const Cy_Variant& value)
{
    Cy_Object* object = value.ToObject();
    if (!object)
        return "(none)";
    Cy_XString text;
    (void)object->Save(text);
    return text.GetString();
}

// Sends the colour through the same Load and Save as the value under test, so an expectation such
// as ColorText("red") holds whichever written form Save chooses.
std::string ColorText(const char* text)
{
    Cy_ObjectPtr color(new Cy_Color(nullptr));
    (void)color->Load(Cy_XString(text));
    Cy_XString saved;
    (void)color->Save(saved);
    return saved.GetString();
}

TEST(Cy_VisualObjectTest, PseudoNamesAndTheirIndexes)
{
    // The position in this list is the state's index, and the order is part of the contract. The
    // other tests pass bare numbers from it: 0 is the normal state, 12 is "focused" and 16 is
    // "hover".
    const char* const names[21] = {"",           "enabled",    "disabled", "checked",   "blinked",   "root",
                                   "nth-child",  "nth-last-child",         "first-child", "last-child",
                                   "only-child", "empty",      "focused",  "unfocused", "selected",  "pushed",
                                   "hover",      "mouseover",  "nested",   "deactivate", "readonly"};
    auto object = Make<StyledVisual>();
    for (int i = 0; i < 21; ++i) {
        EXPECT_STREQ(pseudo_name[i].GetString(), names[i]);
        EXPECT_EQ(object->FindPseudo(Cy_XString(names[i])), i) << names[i];
    }
    // Unknown names and names that differ only in case are the normal state.
    for (const char* name : {"Hover", "FOCUSED", "nothing", " hover"})
        EXPECT_EQ(object->FindPseudo(Cy_XString(name)), 0) << name;
}

TEST(Cy_VisualObjectTest, ApplyPseudoClassKeepsThePreviousStateAndRefusesUnknownIndexes)
{
    auto object = Make<StyledVisual>();
    EXPECT_EQ(object->ApplyPseudoClass(12), 0);
    EXPECT_EQ(object->ApplyPseudoClass(16), 0);
    EXPECT_EQ(object->GetCurPseudo(), 16);
    EXPECT_EQ(object->GetPreviousPseudo(), 12);
    EXPECT_EQ(object->pseudoChanges, 2);
    // 21 is the first index past the table. A refused call must change neither the current nor the
    // previous state and must not notify, so the change count stays at the 2 accepted calls.
    for (int index : {21, 100, -1}) {
        EXPECT_EQ(object->ApplyPseudoClass(index), -1) << index;
        EXPECT_EQ(object->GetCurPseudo(), 16);
        EXPECT_EQ(object->GetPreviousPseudo(), 12);
    }
    EXPECT_EQ(object->pseudoChanges, 2);
}

TEST(Cy_VisualObjectTest, MemberTables)
{
    auto object = Make<Cy_VisualObject>();
    const _MAP_OBJPROP_INFO* current = object->FindObjPropInfo("currentstyle");
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->info.flags, 0x60u);
    EXPECT_EQ(current->info.category, 8);
    const _MAP_OBJPROP_INFO* style = object->FindObjPropInfo("style");
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->info.category, 8);
    const _MAP_OBJPROP_INFO* cssclass = object->FindObjPropInfo("cssclass");
    ASSERT_NE(cssclass, nullptr);
    EXPECT_EQ(cssclass->info.typeCode, 26);
    EXPECT_STREQ(cssclass->info.helpText, "StyleClass Property");
    EXPECT_EQ(cssclass->info.category, 8);
    const _MAP_OBJPROP_INFO* accessibility = object->FindObjPropInfo("accessibility");
    ASSERT_NE(accessibility, nullptr);
    EXPECT_EQ(accessibility->info.flags, 0x8u);
    EXPECT_STREQ(accessibility->info.typeName, "Accessibility");
    EXPECT_EQ(accessibility->info.category, 5);
    // Counted relative to Cy_Object's own lists, so rows added there do not break the test. The
    // visual object contributes four properties and no methods.
    EXPECT_EQ(object->GetObjPropMapCount(), CyObjMapCount(Cy_Object::GetPropertyMapList()) + 4);
    EXPECT_EQ(object->GetObjMethodMapCount(), CyObjMapCount(Cy_Object::GetMethodMapList()));

    EXPECT_EQ(object->GetObjStatusMapCount(), 2);
    const _MAP_OBJSTATUS_INFO* mode = object->FindObjStatusInfo("mode");
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->statusGroup, 0x157c9);
    EXPECT_EQ(mode->statusValue, 0);
    EXPECT_STREQ(mode->statusText, "mode status");
    EXPECT_EQ(object->FindObjStatusInfo("other"), nullptr);
    EXPECT_EQ(object->GetObjPseudoMapCount(), 1);
    // State names are not resolved through this map: "hover" is unknown here although FindPseudo
    // gives 16 for it.
    EXPECT_EQ(object->FindObjPseudoInfo("hover"), nullptr);
}

TEST(Cy_VisualObjectTest, ScriptPropertiesThroughTheMap)
{
    auto object = Make<Cy_VisualObject>();
    EXPECT_EQ(object->set_name(Cy_Variant(Cy_XString("first"))), 0);
    Cy_Variant id;
    // The id reads back what set_name stored, so the two accessors share one value.
    EXPECT_EQ(object->get_id(id), 0);
    EXPECT_STREQ(id.ToString().GetString(), "first");

    Cy_Variant style;
    ASSERT_EQ(object->GetProperty(Cy_XString("style"), style), 0);
    // The property hands out the very object the getter returns, not a copy, so changes made
    // through a script reach the object's own style.
    EXPECT_EQ(style.ToObject(), object->GetStyleObject());
    Cy_Variant current;
    ASSERT_EQ(object->GetProperty(Cy_XString("currentstyle"), current), 0);
    EXPECT_EQ(current.ToObject(), object->GetCurrentStyleObject());
    // The current style can be read but not assigned; the test accepts any nonzero code as the
    // refusal.
    EXPECT_NE(object->SetProperty(Cy_XString("currentstyle"), Cy_Variant(Cy_XString("x"))), 0);

    Cy_Variant accessibility;
    ASSERT_EQ(object->GetProperty(Cy_XString("accessibility"), accessibility), 0);
    // An accessibility object is there although none was assigned, so readers get a usable object
    // from a new visual object.
    ASSERT_NE(accessibility.ToObject(), nullptr);
    EXPECT_EQ(accessibility.ToObject()->IsInstanceOf(Cy_Accessibility::_TypeCode()), 1);
    Cy_Variant null;
    null.SetNULL();
    EXPECT_EQ(object->SetProperty(Cy_XString("accessibility"), null), 0);
}

TEST(Cy_VisualObjectTest, CSSTypeFollowsTheStyleUseType)
{
    auto object = Make<Cy_VisualObject>();
    EXPECT_STREQ(object->GetCSSObjTypeName().GetString(), "VisualObject");
    // By default the code is the address of the type name cast to an integer. It identifies the
    // type while the program runs but is not a stable number to store or to compare between runs.
    EXPECT_EQ(object->GetCSSObjTypeCode(), reinterpret_cast<uintptr_t>(object->GetTypeName()));
    // Use type 2 adds "Control" to the type name and replaces the address by the fixed code 3. Use
    // type 0 gives an empty name and code 0.
    object->SetStyleUseType(2);
    EXPECT_STREQ(object->GetCSSObjTypeName().GetString(), "VisualObjectControl");
    EXPECT_EQ(object->GetCSSObjTypeCode(), 3u);
    object->SetStyleUseType(0);
    EXPECT_STREQ(object->GetCSSObjTypeName().GetString(), "");
    EXPECT_EQ(object->GetCSSObjTypeCode(), 0u);
}

TEST(Cy_VisualObjectTest, CreationStatusAndTheWordBeforeEachChange)
{
    auto object = Make<StyledVisual>();
    EXPECT_EQ(object->GetStatusFlags(), 0);
    EXPECT_EQ(object->RunOnCreate(nullptr, nullptr, nullptr, 0), 0);
    EXPECT_EQ(object->GetStatusFlags(), Cy_VisualObject::Creating | Cy_VisualObject::Loaded);
    // The previous word holds Creating alone, which shows that RunOnCreate makes two separate
    // changes: Creating first, then Loaded. Setting both at once would leave 0 here.
    EXPECT_EQ(object->GetPreviousStatusFlags(), Cy_VisualObject::Creating);
    EXPECT_EQ(object->applied, 1);
    EXPECT_EQ(object->RunOnCreated(), 0);
    EXPECT_TRUE(object->HasStatus(Cy_VisualObject::Created));
    // The previous word is taken before the flag is removed, so it still contains Creating along
    // with the other two.
    object->RemoveStatusFlags(Cy_VisualObject::Creating);
    EXPECT_EQ(object->GetPreviousStatusFlags(),
              Cy_VisualObject::Creating | Cy_VisualObject::Loaded | Cy_VisualObject::Created);
}

TEST(Cy_VisualObjectTest, CssClassTextIsSplitAndAppliedOnlyOnceCreated)
{
    auto object = Make<StyledVisual>();
    EXPECT_EQ(object->set_cssclass(Cy_Variant(Cy_XString("big,red"))), 0);
    EXPECT_TRUE(object->HasCssClass("big"));
    EXPECT_TRUE(object->HasCssClass("red"));
    EXPECT_FALSE(object->HasCssClass("big,red"));
    Cy_Variant text;
    EXPECT_EQ(object->get_cssclass(text), 0);
    // The text is returned as it was given, commas included; splitting affects only how names are
    // matched.
    EXPECT_STREQ(text.ToString().GetString(), "big,red");
    // Before creation nothing is applied or reported.
    EXPECT_EQ(object->applied, 0);
    EXPECT_EQ(object->changed, "");

    (void)object->RunOnCreated();
    EXPECT_EQ(object->set_cssclass(Cy_Variant(Cy_XString("big,red"))), 0);
    EXPECT_EQ(object->applied, 0);  // the same text does nothing
    EXPECT_EQ(object->set_cssclass(Cy_Variant(Cy_XString("small"))), 0);
    EXPECT_EQ(object->applied, 1);
    // The change is reported under the name "class", not under the property's name "cssclass".
    EXPECT_EQ(object->changed, "class;");
    // New text replaces the whole class list instead of adding to it.
    EXPECT_FALSE(object->HasCssClass("big"));
    EXPECT_TRUE(object->HasCssClass("small"));
}

// A text naming one class is matched as it stands; quotes, escapes and
// separators still go through the split, and either kind replaces the other.
TEST(Cy_VisualObjectTest, CssClassOfOneNameMatchesAsTheListWould)
{
    struct Row {
        const char* text;
        const char* name;
        bool has;
    };
    // Splitting "a,,b" gives a and b, and the empty piece between the commas does not count as a
    // class. Quotes and a backslash are dropped, so o\dd matches "odd", while a leading space
    // stays part of the name.
    const Row rows[] = {
        {"odd", "odd", true},
        {"odd", "od", false},
        {"odd", "odd ", false},
        {"", "", false},
        {" odd", " odd", true},
        {"\"odd\"", "odd", true},
        {"o\\dd", "odd", true},
        {"a,,b", "b", true},
        {"a,,b", "", false},
        {"a,b", "a,b", false},
    };
    // One object serves all the rows in turn, so each row also checks that the text before it left
    // nothing behind.
    auto object = Make<StyledVisual>();
    for (const Row& row : rows) {
        EXPECT_EQ(object->set_cssclass(Cy_Variant(Cy_XString(row.text))), 0) << row.text;
        EXPECT_EQ(object->HasCssClass(row.name), row.has) << row.text << " / " << row.name;
        EXPECT_STREQ(object->GetCssClassText().GetString(), row.text);
    }
    EXPECT_FALSE(object->HasCssClass(nullptr));
    // A text holding a zero byte is kept, and matched, up to it.
    object->SetCssClass(Cy_XString("big\0red", 7));
    EXPECT_STREQ(object->GetCssClassText().GetString(), "big");
    // The length passed in was 7, for three letters, the zero byte and three more letters. The
    // stored length is 3, so length and text agree.
    EXPECT_EQ(object->GetCssClassText().GetLength(), 3);
    EXPECT_TRUE(object->HasCssClass("big"));
}

TEST(Cy_VisualObjectTest, SettingTheStyleTextReportsOnlyOnceCreated)
{
    auto object = Make<StyledVisual>();
    EXPECT_EQ(object->set_style(Cy_Variant(Cy_XString("color:red"))), 0);
    EXPECT_EQ(object->changed, "");
    // An inline rule without pseudo state sets its properties at once,
    // whatever the status.
    ASSERT_EQ(object->own.count("color"), 1u);
    (void)object->RunOnCreated();
    EXPECT_EQ(object->set_style(Cy_Variant(Cy_XString("color:blue"))), 0);
    // Only the second assignment appears, because the first ran before RunOnCreated. The single
    // redraw belongs to the second one as well.
    EXPECT_EQ(object->changed, "style;");
    EXPECT_EQ(object->redraws, 1);
}

TEST(Cy_VisualObjectTest, BindTextBecomesABindValueOnlyInPseudoStateInlineRules)
{
    auto form = Make<StyledComponent>();
    form->isBase = true;
    auto button = Make<StyledComponent>();
    // The link to the form is what lets the button find a base object. Values of a rule are built
    // only when one is found, as the loose object at the end shows.
    button->SetParentObject(form);

    ASSERT_EQ(button->GetStyleObject()->SetStyleProperty(":focused{color:BIND(ds:col)}"), 0);
    ASSERT_EQ(button->InlineList().GetPseudo().size(), 1u);
    const Cy_StyleSheetItem* inlineRule = button->InlineList().GetPseudo()[0].rule;
    ASSERT_TRUE(inlineRule->values);
    Cy_Object* bound = inlineRule->values->Find("color");
    ASSERT_NE(bound, nullptr);
    // In the inline rule the BIND text is kept as a bind value, which is no colour yet.
    EXPECT_EQ(bound->IsInstanceOf(Cy_BindExprPropTemp::_TypeCode()), 1);

    Cy_CSSObject sheet;
    sheet.SetParentObject(form);
    ASSERT_EQ(sheet.ParseStyleSheet("Component:focused{color:BIND(ds:col)}"), 0);
    Cy_StyleSheetItem* rule = sheet.GetRule(0);
    ASSERT_NE(rule, nullptr);
    // The state is passed both by name and by index, and the two must agree: "focused" is index
    // 12.
    EXPECT_GE(button->InsPriStyleTree(1, rule, "focused", 12), 0);
    ASSERT_TRUE(rule->values);
    Cy_Object* plain = rule->values->Find("color");
    ASSERT_NE(plain, nullptr);
    // The same declaration from a style sheet becomes an ordinary colour object, so where a rule
    // comes from decides how BIND text is treated.
    EXPECT_EQ(plain->IsInstanceOf(Cy_Color::_TypeCode()), 1);

    // Without a base object nothing is built and the rule stays unconfirmed.
    auto loose = Make<StyledComponent>();
    Cy_CSSObject other;
    // This sheet has the form as its parent too. What keeps the rule unconfirmed is that the
    // object itself has no base above it.
    other.SetParentObject(form);
    ASSERT_EQ(other.ParseStyleSheet("Component:focused{color:red}"), 0);
    Cy_StyleSheetItem* unconfirmed = other.GetRule(0);
    ASSERT_NE(unconfirmed, nullptr);
    (void)loose->InsPriStyleTree(1, unconfirmed, "focused", 12);
    EXPECT_EQ(unconfirmed->confirmed, 0);
    EXPECT_FALSE(unconfirmed->values);
}

namespace {

// Answers one key of its own, "tint", as a colour.
class TintedComponent : public StyledComponent {
public:
    // For the style key request, data is the key's name and out receives its type; returning 1
    // says the key was answered. The code is tested before data is read as a string, since other
    // requests may pass something else, and these go on to the base class.
    int32_t ReservedMethod(int code, void* data, int size, void* out) override
    {
        if (code != kReservedStyleKeyType || std::strcmp(static_cast<const char*>(data), "tint") != 0)
            return StyledComponent::ReservedMethod(code, data, size, out);
        *static_cast<StyleKeyType*>(out) = {"Color", nullptr};
        return 1;
    }
};

}  // namespace

// A key that names no property is typed only by an object that answers
// for it; the rule's other keys are typed as before.
TEST(Cy_VisualObjectTest, KeysOfAnObjectsOwnAreTypedThroughIt)
{
    auto form = Make<StyledComponent>();
    form->isBase = true;
    // Both runs use the same rule text, so the only difference is whether the object answers for
    // "tint".
    for (const bool answers : {true, false}) {
        Cy_ObjectPtrT<StyledComponent> object(answers ? new TintedComponent : new StyledComponent);
        object->SetParentObject(form);
        Cy_CSSObject sheet;
        sheet.SetParentObject(form);
        ASSERT_EQ(sheet.ParseStyleSheet("Component{tint:#ff0000;color:blue;other:1}"), 0);
        Cy_StyleSheetItem* rule = sheet.GetRule(0);
        ASSERT_NE(rule, nullptr);
        EXPECT_GE(object->InsPriStyleTree(1, rule, "", 0), 0);
        ASSERT_TRUE(rule->values);
        Cy_Object* tint = rule->values->Find("tint");
        // A key nobody can type gets no value at all, not an empty or default one.
        EXPECT_EQ(tint != nullptr, answers);
        if (tint) {
            EXPECT_EQ(tint->IsInstanceOf(Cy_Color::_TypeCode()), 1);
            Cy_Variant value;
            value.SetObject(tint, 0);
            EXPECT_EQ(Saved(value), ColorText("#ff0000"));
        }
        EXPECT_NE(rule->values->Find("color"), nullptr) << answers;
        // Neither object has a row or an answer for "other", so it stays untyped in both runs
        // without stopping the remaining keys.
        EXPECT_EQ(rule->values->Find("other"), nullptr) << answers;
        // The lookup finds it as it finds a property's.
        Cy_ObjectPtr found;
        // GetProperty returns 0 only in the run where the key was typed.
        EXPECT_EQ(object->TreeList().GetProperty("tint", found, 0) == 0, answers);
    }
}

// A rule matched to objects of several kinds ("CheckBox, Radio") types
// each name with the first kind that has a row for it: a name the first
// kind lacks is typed by the next, and a typed value stays.
TEST(Cy_VisualObjectTest, EachKindTypesWhatTheKindsBeforeItCouldNot)
{
    auto form = Make<StyledComponent>();
    form->isBase = true;
    Cy_ObjectPtrT<StyledComponent> plain(new StyledComponent);
    Cy_ObjectPtrT<StyledComponent> tinted(new TintedComponent);
    plain->SetParentObject(form);
    tinted->SetParentObject(form);
    Cy_CSSObject sheet;
    sheet.SetParentObject(form);
    ASSERT_EQ(sheet.ParseStyleSheet("Component{tint:#ff0000;color:blue}"), 0);
    Cy_StyleSheetItem* rule = sheet.GetRule(0);
    ASSERT_NE(rule, nullptr);
    EXPECT_GE(plain->InsPriStyleTree(1, rule, "", 0), 0);
    ASSERT_TRUE(rule->values);
    Cy_Object* color = rule->values->Find("color");
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(rule->values->Find("tint"), nullptr);
    // Only color has a value so far. The rule is not marked as fully typed while tint is still
    // open, which is what lets the next object try it.
    EXPECT_EQ(rule->typedWhole, 0);

    EXPECT_GE(tinted->InsPriStyleTree(1, rule, "", 0), 0);
    ASSERT_NE(rule->values->Find("tint"), nullptr);
    // Compares addresses: the second pass must leave the existing colour object in place, not
    // build an equal one.
    EXPECT_EQ(rule->values->Find("color"), color);
    // With tint added, both of the rule's keys have values, so the mark changes from 0 to 1.
    EXPECT_EQ(rule->typedWhole, 1);
    Cy_ObjectPtr found;
    EXPECT_EQ(tinted->TreeList().GetProperty("tint", found, 0), 0);
}

// An image a rule names is tied to the component that confirms the rule,
// before its text is read: an image without one is never asked for.
TEST(Cy_VisualObjectTest, ARulesImagesBelongToTheComponentThatConfirmsIt)
{
    auto form = Make<StyledComponent>();
    form->isBase = true;
    auto button = Make<StyledComponent>();
    button->SetParentObject(form);
    Cy_CSSObject sheet;
    sheet.SetParentObject(form);
    ASSERT_EQ(sheet.ParseStyleSheet("Component{background:#ffffff URL('x.png');color:red}"), 0);
    Cy_StyleSheetItem* rule = sheet.GetRule(0);
    ASSERT_NE(rule, nullptr);
    EXPECT_GE(button->InsPriStyleTree(1, rule, "", 0), 0);
    ASSERT_TRUE(rule->values);
    // The cast also yields null when Find returns null, so the one assertion below covers both a
    // missing value and one of the wrong type.
    auto* background = dynamic_cast<Cy_BackGround*>(rule->values->Find("background"));
    ASSERT_NE(background, nullptr);
    ASSERT_NE(background->GetImage(), nullptr);
    // The target is the button that confirmed the rule, not the form that is the parent of the
    // sheet.
    EXPECT_EQ(background->GetImage()->GetTargetComp(), button.Get());
    ASSERT_NE(background->GetImage()->GetImageObject(), nullptr);
    // The image is known by the text inside URL(...), with the quotes removed.
    EXPECT_STREQ(background->GetImage()->GetImageObject()->GetImageID().GetString(), "x.png");
}

TEST(Cy_VisualObjectTest, ColourAndFontComeFromTheParentForTheSamePseudoState)
{
    auto parent = Make<StyledComponent>();
    parent->isBase = true;
    ASSERT_EQ(parent->GetStyleObject()->SetStyleProperty(
                  "color:red; font:bold 12 Arial; background:yellow; :hover{color:blue}"),
              0);
    auto child = Make<StyledComponent>();
    child->SetParentObject(parent);

    EXPECT_EQ(Saved(child->GetStyleRealValue(Cy_XString("color"), 0)), ColorText("red"));
    // The state travels with the request: asked for 16, the child gets the blue of the parent's
    // :hover rule, not the parent's normal red.
    EXPECT_EQ(Saved(child->GetStyleRealValue(Cy_XString("color"), 16)), ColorText("blue"));
    EXPECT_EQ(Saved(child->GetStyleRealValue(Cy_XString("font"), 0)),
              Saved(parent->GetStyleRealValue(Cy_XString("font"), 0)));
    EXPECT_NE(Saved(child->GetStyleRealValue(Cy_XString("font"), 0)), "(none)");
    // Background is never inherited.
    EXPECT_NE(Saved(parent->GetStyleRealValue(Cy_XString("background"), 0)), "(none)");
    EXPECT_EQ(Saved(child->GetStyleRealValue(Cy_XString("background"), 0)), "(none)");
    // Its own style only: nothing of the parent's.
    EXPECT_EQ(Saved(child->GetStyleSetValue(Cy_XString("color"), 0)), "(none)");
    // The child's own colour wins over the parent's.
    ASSERT_EQ(child->GetStyleObject()->SetStyleProperty("color:green"), 0);
    // The child's green was set for the normal state only, yet it beats the parent's hover blue
    // when state 16 is asked for. Own values are exhausted before the parent is consulted.
    EXPECT_EQ(Saved(child->GetStyleRealValue(Cy_XString("color"), 16)), ColorText("green"));

    // Only components inherit.
    auto plain = Make<StyledVisual>();
    // The parent is a component that does have a colour, so the empty result comes from the kind
    // of the object that asks.
    plain->SetParentObject(parent);
    EXPECT_EQ(Saved(plain->GetStyleRealValue(Cy_XString("color"), 0)), "(none)");
}

// A composite that lends its child controls a colour and records which
// request form it was asked through.
class Lender : public StyledComponent {
public:
    // Both forms answer with the lent object and return 0; they differ only in the log entry,
    // which shows the form that was called and the state it received.
    int32_t OnRequestRefStyleValue(const Cy_Object*, unsigned&, const Cy_XString&, Cy_Variant& out,
                                   int pseudo) override
    {
        asked += "short" + std::to_string(pseudo) + ";";
        out.SetObject(lent.Get(), 0);
        return 0;
    }
    int32_t OnRequestRefStyleValue(const Cy_Object*, unsigned&, const Cy_XString&, Cy_Variant& out, int pseudo,
                                   int a, int b) override
    {
        asked += "full" + std::to_string(pseudo) + "," + std::to_string(a) + "," + std::to_string(b) + ";";
        out.SetObject(lent.Get(), 0);
        return 0;
    }
    using StyledComponent::OnRequestRefStyleValue;
    Cy_ObjectPtr lent;
    // Requests in call order, for example "short16;full12,3,4;" after one of each form.
    std::string asked;
};

TEST(Cy_VisualObjectTest, AReferredObjectIsAskedFirstAndADefaultAnswerFallsThrough)
{
    auto lender = Make<Lender>();
    lender->lent = new Cy_Color(nullptr);
    (void)lender->lent->Load(Cy_XString("purple"));
    auto child = Make<StyledComponent>();
    // The child has a colour of its own, so getting purple proves that the referred object comes
    // first, and getting green later proves that the search went on.
    ASSERT_EQ(child->GetStyleObject()->SetStyleProperty("color:green"), 0);
    Cy_StyleProperty holder;
    (void)holder.InitRefComponent(lender);

    Cy_Variant out;
    EXPECT_EQ(child->GetStyleValue(holder, Cy_XString("color"), out, 16, nullptr), 0);
    EXPECT_EQ(Saved(out), ColorText("purple"));
    EXPECT_EQ(Saved(child->GetStyleValue(holder, Cy_XString("color"), 12, 3, 4, nullptr)), ColorText("purple"));
    // The lookup without extra numbers uses the short request. The one given 3 and 4 uses the full
    // request and passes both on unchanged.
    EXPECT_EQ(lender->asked, "short16;full12,3,4;");

    // A value at its default does not end the search.
    lender->lent = new Cy_Color(nullptr);
    // The new colour has had no text loaded and is therefore at its default. Although the lender
    // returns 0, the answer is passed over and the child's green is found.
    EXPECT_EQ(Saved(child->GetStyleValue(holder, Cy_XString("color"), nullptr)), ColorText("green"));

    // Without a referred object the lookup is the resolved one.
    Cy_StyleProperty own;
    EXPECT_EQ(Saved(child->GetStyleValue(own, Cy_XString("color"), nullptr)), ColorText("green"));
}

TEST(Cy_VisualObjectTest, ClearStylePropertyDropsOwnStyleValuesOnceCreated)
{
    auto object = Make<StyledVisual>();
    ASSERT_EQ(object->GetStyleObject()->SetStyleProperty("color:red; background:yellow"), 0);
    object->ClearStyleProperty();
    // Before creation the call has no effect, so both color and background are still stored.
    EXPECT_EQ(object->own.size(), 2u);
    (void)object->RunOnCreated();
    object->ClearStyleProperty();
    EXPECT_TRUE(object->own.empty());
}

TEST(Cy_VisualObjectTest, PseudoQueriesLookAtAllFourLists)
{
    auto form = Make<StyledComponent>();
    form->isBase = true;
    auto object = Make<StyledComponent>();
    object->SetParentObject(form);
    EXPECT_EQ(object->HasNormalOnly(), 1);
    EXPECT_EQ(object->HasPseudo(12), 0);
    // The rule is placed in the link style alone, so a query that looked only at the object's own
    // style would miss it. It counts for state 12 and leaves 16 unaffected.
    ASSERT_EQ(object->GetLinkStyleObject()->SetStyleProperty(":focused{color:red}"), 0);
    EXPECT_EQ(object->HasPseudo(12), 1);
    EXPECT_EQ(object->HasPseudo(16), 0);
    EXPECT_EQ(object->HasNormalOnly(), 0);
    EXPECT_EQ(object->ClearStyleLink(), 0);
    // Once the link style is cleared no state rule is left, and the object is back to its normal
    // state only.
    EXPECT_EQ(object->HasNormalOnly(), 1);
}

TEST(Cy_VisualObjectTest, TreeOperations)
{
    auto outer = Make<StyledComponent>();
    auto middle = Make<StyledVisual>();
    auto inner = Make<StyledVisual>();
    middle->SetParentObject(outer);
    inner->SetParentObject(middle);
    EXPECT_EQ(inner->GetParentVisualObject(), middle.Get());
    // The search climbs past middle, which is not a component. A component gives itself, and a
    // chain without one gives null.
    EXPECT_EQ(inner->GetComponent(), outer.Get());
    EXPECT_EQ(middle->GetComponent(), outer.Get());
    EXPECT_EQ(outer->GetComponent(), outer.Get());
    EXPECT_EQ(outer->GetParentVisualObject(), nullptr);
    EXPECT_EQ(Make<StyledVisual>()->GetComponent(), nullptr);

    // A component at the top is not enough: until isBase is set, the walk reaches the end of the
    // chain and returns null.
    EXPECT_EQ(Cy_VisualObject::GetBaseObject(inner), nullptr);
    outer->isBase = true;
    EXPECT_EQ(Cy_VisualObject::GetBaseObject(inner), outer.Get());
    // A plain object is no form: nothing applied, but the object is told.
    EXPECT_EQ(inner->ApplyCSSObject(nullptr), -1);
    EXPECT_EQ(inner->applied, 1);

    Cy_Variant parent;
    EXPECT_EQ(inner->get_parent(parent), 0);
    EXPECT_EQ(parent.ToObject(), middle.Get());
}

TEST(Cy_VisualObjectTest, DestroyLetsTheStyleObjectsGo)
{
    auto object = Make<StyledVisual>();
    // This extra reference keeps the style object alive past Destroy. Without it, the later check
    // that its link back to the visual object was cleared could read freed memory.
    Cy_ObjectPtrT<Cy_StyleObject> style(object->GetStyleObject());
    object->Destroy();
    EXPECT_EQ(object->GetStyleObject(), nullptr);
    EXPECT_EQ(object->GetCurrentStyleObject(), nullptr);
    EXPECT_EQ(object->GetLinkStyleObject(), nullptr);
    EXPECT_EQ(style->GetVisualObject(), nullptr);
    // Lookups on a destroyed object find nothing and do not fail.
    EXPECT_EQ(Saved(object->GetStyleRealValue(Cy_XString("color"))), "(none)");
    EXPECT_EQ(Saved(object->GetStyleSetValue(Cy_XString("color"))), "(none)");
    // Loading text with no style object left is accepted and ignored, not reported as an error.
    EXPECT_EQ(object->LoadStyleProperty(Cy_XString("color:red")), 0);
}

TEST(Cy_VisualObjectTest, AccessibleTextsAndDefaultAnswers)
{
    auto object = Make<StyledVisual>();
    Cy_XString text;
    EXPECT_EQ(object->GetAccessibleInfo(3, 0, text), 0);
    EXPECT_STREQ(text.GetString(), "");
    object->tooltip = "Save the file";
    // The name comes from the "tooltiptext" property, and info kind 3 returns the same text.
    EXPECT_STREQ(object->GetAccessibleName(0).GetString(), "Save the file");
    EXPECT_EQ(object->GetAccessibleInfo(3, 0, text), 0);
    EXPECT_STREQ(text.GetString(), "Save the file");
    EXPECT_EQ(object->GetAccessibleInfo(9, 0, text), 0);
    // The variable still held the tooltip from the call before, so this shows that an unknown kind
    // clears the output instead of leaving it alone.
    EXPECT_STREQ(text.GetString(), "");
    EXPECT_EQ(object->GetAccessibleEnable(), 1);

    Cy_Rect rect{};
    Cy_XString action;
    EXPECT_EQ(object->GetAccessibleChildCount(), 0);
    EXPECT_EQ(object->GetAccessibleChild(0), nullptr);
    EXPECT_EQ(object->FindAccessibleChild(nullptr), -1);
    EXPECT_EQ(object->GetAccessibleState(0), 0);
    EXPECT_EQ(object->AccessibleHitTest(1, 1), 0);
    // Queries about children and state have neutral answers, while the actions and the location
    // return -2 to say that this object does not provide them.
    EXPECT_EQ(object->GetAccessibleDefaultAction(0, action), -2);
    EXPECT_EQ(object->AccessibleSelect(1, 0), -2);
    EXPECT_EQ(object->AccessibleFocus(0), -2);
    EXPECT_EQ(object->AccessibleDoDefaultAction(0), -2);
    EXPECT_EQ(object->AccessibleLocation(0, rect), -2);
    EXPECT_STREQ(object->GetAccessibleValue(0).GetString(), "");
    EXPECT_STREQ(object->GetAccessibleLabel(0).GetString(), "");
}

TEST(Cy_VisualObjectTest, StyleObjectByName)
{
    auto object = Make<StyledVisual>();
    Cy_Variant out;
    Cy_Object::_InvokeFuncInfo info{};
    EXPECT_EQ(object->GetStyleObjectByName(Cy_XString("accessibility"), &out, info, 0), 17);
    // The object handed back is the owner of the property, not the accessibility value. The
    // property itself is identified by info.prop, which points into the member table and is not a
    // copy.
    EXPECT_EQ(out.ToObject(), object.Get());
    EXPECT_EQ(info.prop, &object->FindObjPropInfo("accessibility")->info);
    // The name exists in the member table, but its property is not a style object, so it is
    // refused just as an unknown name is.
    EXPECT_EQ(object->GetStyleObjectByName(Cy_XString("cssclass"), &out, info, 0), -1);
    // The output pointer may be null when the name is unknown.
    EXPECT_EQ(object->GetStyleObjectByName(Cy_XString("nothing"), nullptr, info, 0), -1);
}

}  // namespace
