// The texts the preview hands the engine: a rule's declarations in plain
// and pseudo form, and the segment of a selector whose type is previewed.
#include "lumide/views/css/CssDeclarationText.h"
#include "lumide/views/css/CssStyledPart.h"

#include "CssTestSheet.h"

namespace CssStyleTextTest_ns {

using namespace lumide::css;
using csstest::Utf8;

TEST(CssDeclarationText, PlainAndPseudoForms)
{
    const struct {
        const char* rule;
        const char* plain;
        const char* pseudo;
    } rows[] = {
        {"Combo>#comboedit { color:red }", "color:red;", "color:red;"},
        {"Combo>#comboedit:focused { color:blue; }", "color:blue;", ":focused {color:blue;}; "},
        {"Button:focused { color:blue }", "color:blue;", ":focused {color:blue;}; "},
        {"Button { a: 1;  b : 2 }", "a: 1;b : 2;", "a: 1;b : 2;"},
        {"Button { }", "", ""},
        // A property the New Selector dialog lists without a value sets
        // nothing: "border : ;" would take the component's border away.
        {"Button { border : ; background : #c04040 ; color: ; }", "background : #c04040 ;",
         "background : #c04040 ;"},
    };
    for (const auto& row : rows) {
        csstest::Sheet sheet(row.rule);
        EXPECT_EQ(row.plain, Utf8(RuleDeclarationText(sheet.Rule(0), DeclarationForm::Plain))) << row.rule;
        EXPECT_EQ(row.pseudo, Utf8(RuleDeclarationText(sheet.Rule(0), DeclarationForm::Pseudo))) << row.rule;
    }
    EXPECT_EQ("", Utf8(RuleDeclarationText(nullptr, DeclarationForm::Pseudo)));
}

TEST(CssStyledPart, PicksTheSegmentAndItsType)
{
    const struct {
        const char* rule;
        const char* segment;
        const char* name;
        const char* type;
    } rows[] = {
        {"Button:focused {}", "Button:focused", "Button", "Button"},
        {"Div.a {}", "Div.a", "Div.a", "Div"},
        {"Edit#e1 {}", "Edit#e1", "Edit#e1", "Edit"},
        {"Combo>#comboedit {}", "Combo", "Combo", "Combo"},
        {"Div Button {}", "Button", "Button", "Button"},
        {"A+B {}", "B", "B", "B"},
        {"Grid[x=1] {}", "Grid[x=1]", "Grid[x=1]", "Grid"},
        // A cut happens only past the first position.
        {".cls {}", ".cls", ".cls", ".cls"},
        {":focused {}", ":focused", ":focused", ":focused"},
    };
    for (const auto& row : rows) {
        csstest::Sheet sheet(row.rule);
        StyledPart part = RuleStyledPart(sheet.Rule(0));
        EXPECT_EQ(row.segment, Utf8(part.segment)) << row.rule;
        EXPECT_EQ(row.name, Utf8(part.name)) << row.rule;
        EXPECT_EQ(row.type, Utf8(part.typeName)) << row.rule;
    }
}

}  // namespace CssStyleTextTest_ns
