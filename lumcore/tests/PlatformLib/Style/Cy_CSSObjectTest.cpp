// The style-sheet parser: selectors with their parts and priorities,
// declaration blocks, error recovery, the inline style texts, and the
// sheet's copy and merge. The sheet's owner is a form double that knows a
// few type names.
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

// A form that knows Form, Button, Grid, A, B and C; codes are addresses
// like the registry's, so never below 4.
class FormDouble : public Cy_Object, public Cy_CSSTypeResolver {
public:
    // Claims "FormBase" on top of the inherited names, so code that asks whether its owner is a
    // form gets 1. A null name goes on to the base class.
    int IsInstanceOf(const char* name) const override
    {
        return name && std::strcmp(name, "FormBase") == 0 ? 1 : Cy_Object::IsInstanceOf(name);
    }
    uintptr_t FindClassTypeCode(const char* name) const override
    {
        static const char* const known[] = {"Form", "Button", "Grid", "A", "B", "C"};
        // The loop variable must be a reference: its address is then the static table slot, which
        // differs per name and stays the same between calls. A copy would give the address of a
        // local.
        for (const char* const& entry : known)
            if (std::strcmp(entry, name) == 0)
                return reinterpret_cast<uintptr_t>(&entry);
        return 3;
    }
};

// The form is declared before the sheet, and the constructor body runs after both members exist,
// so SetParentObject gets a live form.
struct Sheet {
    Sheet() { css.SetParentObject(form); }
    ~Sheet() { form->Release(); }
    Cy_Object* form = [] {
        Cy_Object* object = new FormDouble;
        // This is the fixture's own reference, given back by the Release in the destructor.
        object->AddRef();
        return object;
    }();
    Cy_CSSObject css;
};

// The rule is dereferenced unchecked, so a test has to make sure that it exists before calling
// this.
std::string Decl(const Cy_StyleSheetItem* rule, const char* name)
{
    return rule->declarations.GetValue(name).GetString();
}

TEST(Cy_CSSObjectTest, SelectorPartsAndPriorities)
{
    // A known type name counts 1, a class 10 and an id 100, summed over all parts. An unknown type
    // name counts 10, so "Unknown.x#y" is 10 + 10 + 100 = 120. "*", pseudo states and attribute
    // groups add nothing, which leaves "Form Button:focused" at 2.
    const struct {
        const char* selector;
        int priority;
        size_t parts;
    } rows[] = {
        {"Button", 1, 1},      {"Button.big", 11, 1}, {"#ok", 100, 1},      {"Unknown", 10, 1},
        {"Form Button:focused", 2, 2}, {"Grid > .head", 11, 2}, {"A B C", 3, 3},
        {"*", 0, 1},           {"A[attr=1]", 1, 1},   {"Unknown.x#y", 120, 1},
    };
    for (const auto& row : rows) {
        Sheet s;
        const std::string text = std::string(row.selector) + "{color:red}";
        ASSERT_EQ(s.css.ParseStyleSheet(text.c_str()), 0) << row.selector;
        ASSERT_EQ(s.css.GetRuleCount(), 1) << row.selector;
        const Cy_StyleSelector& sel = s.css.GetRule(0)->selectors.at(0);
        EXPECT_EQ(sel.priority, row.priority) << row.selector;
        EXPECT_EQ(sel.parts.size(), row.parts) << row.selector;
    }

    Sheet s;
    ASSERT_EQ(s.css.ParseStyleSheet("Form Button:focused{a:b} Grid > .head{a:b} A B C{a:b} A[attr=1]{a:b}"), 0);
    const auto& focused = s.css.GetRule(0)->selectors[0].parts;
    // The combinator is stored on the part before it: 1 for a blank, 2 for ">", and 0 on the last
    // part.
    EXPECT_EQ(focused[0].combinator, 1);
    EXPECT_EQ(std::string(focused[0].typeName), "Form");
    EXPECT_EQ(focused[1].pseudoCode, 12);
    EXPECT_EQ(focused[1].combinator, 0);
    // Type codes below 4 are special: 1 matches any type and 3 is an unknown name. A code from 4
    // up shows that the owner resolved "Button".
    EXPECT_GE(focused[1].typeCode, 4u);
    const auto& head = s.css.GetRule(1)->selectors[0].parts;
    EXPECT_EQ(head[0].combinator, 2);
    EXPECT_EQ(head[1].typeCode, 1u);
    EXPECT_EQ(std::string(head[1].className), "head");
    const auto& abc = s.css.GetRule(2)->selectors[0].parts;
    EXPECT_EQ(abc[0].combinator, 1);
    EXPECT_EQ(abc[1].combinator, 1);
    EXPECT_EQ(abc[2].combinator, 0);
    EXPECT_EQ(std::string(s.css.GetRule(3)->selectors[0].parts[0].typeName), "A");
}

TEST(Cy_CSSObjectTest, TypeNamesWithoutOwnerAreUnknown)
{
    Cy_CSSObject css;
    ASSERT_EQ(css.ParseStyleSheet("Button{a:b}"), 0);
    // With no parent object there is nobody to look up "Button", so it gets code 3 and the weight
    // of an unknown name.
    EXPECT_EQ(css.GetRule(0)->selectors[0].parts[0].typeCode, 3u);
    EXPECT_EQ(css.GetRule(0)->selectors[0].priority, 10);
}

TEST(Cy_CSSObjectTest, PseudoStatesByPrefixInFixedOrder)
{
    // The written state may be just the beginning of a known name, as ":foc" is for 12. Extra
    // letters after a full name or a blank after the colon make the parse fail.
    const struct {
        const char* text;
        int code;  // -1: the parse fails
    } rows[] = {
        {":foc", 12}, {":hov", 16}, {":e", 1},  {":readonly", 20}, {":m", 17}, {":d", 2},
        {":root", -1}, {":first-child", -1}, {":focusedx", -1}, {": focused", -1},
    };
    for (const auto& row : rows) {
        Cy_CSSObject css;
        const std::string text = std::string("A") + row.text + "{a:b}";
        const int result = css.ParseStyleSheet(text.c_str());
        if (row.code < 0) {
            EXPECT_EQ(result, -1) << row.text;
            EXPECT_FALSE(css.IsParsed()) << row.text;
        } else {
            ASSERT_EQ(result, 0) << row.text;
            EXPECT_EQ(css.GetRule(0)->selectors[0].parts[0].pseudoCode, row.code) << row.text;
        }
    }
}

TEST(Cy_CSSObjectTest, SelectorListsAndIdIndex)
{
    Sheet s;
    ASSERT_EQ(s.css.ParseStyleSheet("A, B{x:1} #a, B{x:2} #a B{x:3} A,{x:4}"), 0);
    ASSERT_EQ(s.css.GetRuleCount(), 4);
    EXPECT_EQ(s.css.GetRule(0)->selectors.size(), 2u);
    EXPECT_EQ(s.css.GetRule(0)->selectors[1].priority, 1);
    // Only a rule with an id in a selector's last part is indexed.
    ASSERT_EQ(s.css.GetIdIndex().size(), 1u);
    // The index holds rule positions, not ids: 1 is the rule "#a, B". The next rule has its id in
    // the first of two parts and stays out.
    EXPECT_EQ(s.css.GetIdIndex()[0], 1);
    EXPECT_EQ(s.css.GetRule(1)->idIndexed, 1);
    EXPECT_EQ(s.css.GetRule(2)->idIndexed, 0);
    // A trailing comma leaves an empty part that matches any type.
    const Cy_StyleSelector& empty = s.css.GetRule(3)->selectors.at(1);
    EXPECT_EQ(empty.parts.size(), 1u);
    EXPECT_EQ(empty.parts[0].typeCode, 1u);
    EXPECT_EQ(empty.priority, 0);
}

TEST(Cy_CSSObjectTest, Declarations)
{
    Cy_CSSObject css;
    // A repeated name replaces the earlier value, so the first rule keeps one declaration. Each
    // dash is dropped and raises the next letter, which turns "-a-b" into "AB".
    ASSERT_EQ(css.ParseStyleSheet("Button{color:red;color:blue} A{ background-color : #fff ; font:'a b';}"
                                  "  {-a-b:1;;empty:;x:/* c */ y }"),
              0);
    ASSERT_EQ(css.GetRuleCount(), 3);
    EXPECT_EQ(Decl(css.GetRule(0), "color"), "red");
    EXPECT_EQ(css.GetRule(0)->GetDeclarationCount(), 1);
    EXPECT_EQ(Decl(css.GetRule(1), "backgroundColor"), "#fff");
    EXPECT_EQ(Decl(css.GetRule(1), "font"), "'a b'");
    const Cy_StyleSheetItem* bare = css.GetRule(2);
    EXPECT_EQ(Decl(bare, "AB"), "1");
    // The lookup shows that a declaration without a value is still stored under its name;
    // comparing the value with "" would not make that clear.
    EXPECT_NE(bare->declarations.Lookup("empty"), nullptr);
    EXPECT_EQ(Decl(bare, "x"), "y");
    // A block preceded only by blanks matches every object, priority 0.
    EXPECT_EQ(bare->selectors[0].parts[0].typeCode, 1u);
    EXPECT_EQ(bare->selectors[0].priority, 0);
}

TEST(Cy_CSSObjectTest, ErrorsKeepWhatWasRead)
{
    // A block without "}": -1, the open rule stays with what it read.
    Cy_CSSObject open;
    EXPECT_EQ(open.ParseStyleSheet("A{x:1} B{color:red"), -1);
    ASSERT_EQ(open.GetRuleCount(), 2);
    EXPECT_EQ(Decl(open.GetRule(1), "color"), "red");
    EXPECT_FALSE(open.IsParsed());

    // "%" where a selector is expected ends the text: 0, parsed, the rule
    // being opened dropped.
    Cy_CSSObject stop;
    EXPECT_EQ(stop.ParseStyleSheet("A{x:1} B % C{y:2}"), 0);
    EXPECT_EQ(stop.GetRuleCount(), 1);
    EXPECT_TRUE(stop.IsParsed());

    // These must all give -1, unlike "%" between selectors: the same sign inside a block, a
    // missing colon or name, stray brackets, unclosed blocks or groups, and operators outside an
    // attribute group.
    const char* failing[] = {
        "A{x%:1}",   "A{%}",     "A{x 1}",    "A{x:",      "A{x",    ". a{x:1}",
        "A.{x:1}",   "#{x:1}",    "A}{x:1}",  "A(){x:1}",  "'q'{x:1}",  "A=B{}",  "A~=B{}",
        "A[x{y:1}",  "A[x='y]{}", "A[x",      "A]{x:1}",
    };
    for (const char* text : failing) {
        Cy_CSSObject css;
        EXPECT_EQ(css.ParseStyleSheet(text), -1) << text;
        EXPECT_FALSE(css.IsParsed()) << text;
    }

    // A lone type name or a lone comment ends normally with no rule.
    for (const char* text : {"Button", "/* only */", "A{x:1} /* open"}) {
        Cy_CSSObject css;
        EXPECT_EQ(css.ParseStyleSheet(text), 0) << text;
        EXPECT_TRUE(css.IsParsed()) << text;
    }
    Cy_CSSObject empty;
    // The result is 0 as for other texts that end normally, but the sheet does not count as
    // parsed, so the return value alone cannot tell the two apart.
    EXPECT_EQ(empty.ParseStyleSheet(""), 0);
    EXPECT_FALSE(empty.IsParsed());
}

TEST(Cy_CSSObjectTest, InlineStyleTexts)
{
    Cy_CSSObject css;
    // Empty inline text is an error, while ParseStyleSheet accepts empty text with 0.
    EXPECT_EQ(css.ParseInlineStyleSheet(""), -1);
    EXPECT_EQ(css.GetRuleCount(), 0);

    // Declarations ahead of the first block form a rule of their own that matches any type; the
    // ":focused" block then becomes the second rule.
    ASSERT_EQ(css.ParseInlineStyleSheet("color:red; :focused{color:blue}"), 0);
    ASSERT_EQ(css.GetRuleCount(), 2);
    EXPECT_EQ(Decl(css.GetRule(0), "color"), "red");
    EXPECT_EQ(css.GetRule(0)->selectors[0].parts[0].typeCode, 1u);
    EXPECT_EQ(css.GetRule(1)->selectors[0].parts[0].pseudoCode, 12);
    EXPECT_EQ(Decl(css.GetRule(1), "color"), "blue");
    EXPECT_TRUE(css.IsParsed());

    // A text that begins with ":hover" gets no extra rule for bare declarations, so its first
    // colour is blue. A lone "color" still returns 0 and leaves one rule without a colour.
    const struct {
        const char* text;
        int rules;
        const char* firstColor;  // colour of the first rule
    } rows[] = {
        {"color:red;font:x", 1, "red"},
        {"  {color:red} :hover{color:blue}", 2, "red"},
        {":hover{color:blue}", 1, "blue"},
        {"color:red", 1, "red"},
        {"color", 1, ""},
    };
    for (const auto& row : rows) {
        Cy_CSSObject sheet;
        EXPECT_EQ(sheet.ParseInlineStyleSheet(row.text), 0) << row.text;
        ASSERT_EQ(sheet.GetRuleCount(), row.rules) << row.text;
        EXPECT_EQ(Decl(sheet.GetRule(0), "color"), row.firstColor) << row.text;
    }
}

TEST(Cy_CSSObjectTest, MakePropertyListResults)
{
    // The result is 1 when the whole text was read, 0 when reading stopped early and -1 on an
    // error. "a:1; }" stops at the brace but keeps its one entry; the second "a" in the first row
    // replaces the first, leaving two.
    const struct {
        const char* text;
        int result;
        int count;
    } rows[] = {
        {"a:1; b-c : 2 ;a:3", 1, 2}, {"", 1, 0}, {"a:1; }", 0, 1}, {"a 1", -1, 0}, {"a:", 0, 0},
    };
    for (const auto& row : rows) {
        Cy_NamedStrArray list;
        EXPECT_EQ(Cy_CSSObject::MakePropertyList(row.text, list), row.result) << row.text;
        EXPECT_EQ(list.GetSize(), row.count) << row.text;
    }
    Cy_NamedStrArray list;
    (void)Cy_CSSObject::MakePropertyList("a:1; b-c : 2 ;a:3", list);
    EXPECT_EQ(std::string(list.GetValue("a")), "1");
    EXPECT_EQ(std::string(list.GetValue("bC")), "2");
}

TEST(Cy_CSSObjectTest, PseudoNames)
{
    EXPECT_EQ(Cy_CSSObject::GetPseudoCode("readonly"), 20);
    // The name lookup knows "root", although ":root" in a selector makes the parse fail. It also
    // minds case, so "Focused" is not found.
    EXPECT_EQ(Cy_CSSObject::GetPseudoCode("root"), 5);
    EXPECT_EQ(Cy_CSSObject::GetPseudoCode("Focused"), -1);
    EXPECT_EQ(Cy_CSSObject::GetPseudoCode(""), -1);
    EXPECT_EQ(std::string(Cy_CSSObject::GetPseudoString(12)), "focused");
    EXPECT_EQ(std::string(Cy_CSSObject::GetPseudoString(0)), "");
    // Codes on either side of the known range, here 0 and 21, give an empty name.
    EXPECT_EQ(std::string(Cy_CSSObject::GetPseudoString(21)), "");
}

TEST(Cy_CSSObjectTest, CopyMergeAndReparse)
{
    Cy_CSSObject a;
    ASSERT_EQ(a.AddStyleSheet("A{x:1} #i{x:2}"), 0);
    Cy_CSSObject b;
    ASSERT_EQ(b.AddStyleSheet("#j{y:1} B{y:2}"), 0);

    Cy_CSSObject copy(a);
    EXPECT_TRUE(copy.IsParsed());
    ASSERT_EQ(copy.GetRuleCount(), 2);
    // Copying makes new rule objects with the same declarations, so the two sheets do not share
    // rules.
    EXPECT_NE(copy.GetRule(0), a.GetRule(0));
    EXPECT_EQ(Decl(copy.GetRule(0), "x"), "1");

    copy.AddCSSObject(b);
    EXPECT_EQ(copy.GetRuleCount(), 4);
    EXPECT_EQ(copy.GetSheetTextCount(), 2);
    ASSERT_EQ(copy.GetIdIndex().size(), 2u);
    // Merged index entries are shifted by the rules already present: "#j" is rule 0 in b and lands
    // behind the copy's two rules, at 2.
    EXPECT_EQ(copy.GetIdIndex()[1], 2);
    // The copy shares a's texts, so a sees the appended text as well.
    EXPECT_EQ(a.GetSheetTextCount(), 2);

    Cy_CSSObject unparsed;
    // A sheet that was never parsed adds nothing to the target.
    copy.AddCSSObject(unparsed);
    EXPECT_EQ(copy.GetRuleCount(), 4);

    // The stored text is read again and its rules are appended, not swapped in, so two rules
    // become four.
    b.ParseAllStyleSheet();
    EXPECT_EQ(b.GetRuleCount(), 4);

    copy.ClearStyleSheet();
    EXPECT_EQ(copy.GetRuleCount(), 0);
    EXPECT_FALSE(copy.IsParsed());
    EXPECT_TRUE(copy.GetIdIndex().empty());
    EXPECT_EQ(copy.UpdateComponents(nullptr, "", ""), -2);
}

}  // namespace
