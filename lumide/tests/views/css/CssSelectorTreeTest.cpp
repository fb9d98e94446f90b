// The selector tree built from a sheet: chains per segment, shared items,
// images by combinator, and rules kept in step when one is replaced.
#include "lumide/views/css/CssSelectorTree.h"

#include "CssTestSheet.h"

#include <string>

namespace CssSelectorTreeTest_ns {

using namespace lumide::css;

// "text(image)[*]" per item, children in braces; [*] marks an item with a rule.
std::string Dump(const CssTreeItem* item)
{
    std::string out = item->GetText().ToUtf8() + "(" + std::to_string(item->GetImage()) + ")";
    if (item->GetRule())
        out += "*";
    if (item->GetChildCount() == 0)
        return out;
    out += "{";
    for (int i = 0; i < item->GetChildCount(); ++i)
        out += (i ? " " : "") + Dump(item->GetChild(i));
    return out + "}";
}

TEST(CssSelectorTree, ChainsAndImages)
{
    const struct {
        const char* sheet;
        const char* tree;
    } rows[] = {
        {"Div Button, Div Edit {}", "CSS Document(0){Div(1){Button(12)* Edit(12)*}}"},
        {"Combo>#comboedit {}", "CSS Document(0){Combo(1){#comboedit(13)*}}"},
        {"A+B {}", "CSS Document(0){A(1){B(14)*}}"},
        {"Button {} Button {}", "CSS Document(0){Button(12)* Button(12)*}"},
        {"div Button {} Div Edit {}", "CSS Document(0){div(1){Button(12)* Edit(12)*}}"},
        {"Div {} Div Button {}", "CSS Document(0){Div(12)*{Button(12)*}}"},
        {"Combo>#a Edit {}", "CSS Document(0){Combo(1){#a(2){Edit(13)*}}}"},
        {"Button /* note */ {}", "CSS Document(0){Button(12)*}"},
        {"/* a */ Div /* b */ Edit {}", "CSS Document(0){Div(1){Edit(12)*}}"},
        {"", "CSS Document(0)"},
    };
    for (const auto& row : rows) {
        csstest::Sheet sheet(row.sheet);
        EXPECT_EQ(row.tree, Dump(sheet.tree.GetRoot())) << row.sheet;
    }
}

TEST(CssSelectorTree, TwoIdenticalSelectorsKeepTheirOwnRules)
{
    csstest::Sheet sheet("Button { a:1 } Button { b:2 }");
    CssTreeItem* root = sheet.tree.GetRoot();
    ASSERT_EQ(2, root->GetChildCount());
    EXPECT_EQ(sheet.Rule(0), root->GetChild(0)->GetRule());
    EXPECT_EQ(sheet.Rule(1), root->GetChild(1)->GetRule());
    EXPECT_EQ(root->GetChild(1), sheet.tree.FindRuleItem(sheet.Rule(1)));
}

TEST(CssSelectorTree, ChildLookupFollowsRenamesAndRemovals)
{
    csstest::Sheet sheet("Button {} Edit {} Button {}");
    CssTreeItem* root = sheet.tree.GetRoot();
    CssTreeItem* first = root->GetChild(0);
    CssTreeItem* edit = root->GetChild(1);
    CssTreeItem* second = root->GetChild(2);
    EXPECT_EQ(first, root->FindChild(CString("BUTTON")));
    // A renamed item is found by its new text only, in its sibling order.
    edit->SetText(CString("button"));
    EXPECT_EQ(nullptr, root->FindChild(CString("Edit")));
    EXPECT_EQ(first, root->FindChild(CString("Button")));
    root->RemoveChild(first);
    EXPECT_EQ(edit, root->FindChild(CString("Button")));
    root->RemoveChild(edit);
    EXPECT_EQ(second, root->FindChild(CString("Button")));
    root->RemoveChild(second);
    EXPECT_EQ(nullptr, root->FindChild(CString("Button")));
}

TEST(CssSelectorTree, ReplaceRuleMovesEveryItem)
{
    csstest::Sheet sheet("Div Button, Div Edit {} Form {}");
    cssObject other;
    EXPECT_EQ(2, sheet.tree.ReplaceRule(sheet.Rule(0), &other));
    CssTreeItem* div = sheet.tree.GetRoot()->GetChild(0);
    EXPECT_EQ(&other, div->GetChild(0)->GetRule());
    EXPECT_EQ(&other, div->GetChild(1)->GetRule());
    EXPECT_EQ(sheet.Rule(1), sheet.tree.GetRoot()->GetChild(1)->GetRule());
}

TEST(CssSelectorTree, FindRuleItemPassesOverUniversalParents)
{
    // The rule's own "Button" item is found, not the one below "*".
    csstest::Sheet sheet("* Button, Button {}");
    CssTreeItem* found = sheet.tree.FindRuleItem(sheet.Rule(0));
    ASSERT_NE(nullptr, found);
    EXPECT_EQ(sheet.tree.GetRoot(), found->GetParent());
    // With "*" in every selector the first item depth first is taken.
    csstest::Sheet universal("* Button {}");
    found = universal.tree.FindRuleItem(universal.Rule(0));
    ASSERT_NE(nullptr, found);
    EXPECT_EQ("*", found->GetParent()->GetText().ToUtf8());
}

TEST(CssSelectorTree, RuleItemsFollowTheItemsInDepthFirstOrder)
{
    // The rule's "A" item is made before its "Z Y" one, but "Z" comes
    // first among the root's children: depth first the "Y" item is found.
    csstest::Sheet sheet("Z {}\nA, Z Y {}");
    CssTreeItem* root = sheet.tree.GetRoot();
    CssTreeItem* y = root->GetChild(0)->GetChild(0);
    EXPECT_EQ(y, sheet.tree.FindRuleItem(sheet.Rule(1)));
    // An item given another rule is found by it and no more by its old
    // one; a removed item (with what is below it) by neither.
    cssObject other;
    y->SetRule(&other);
    EXPECT_EQ(y, sheet.tree.FindRuleItem(&other));
    EXPECT_EQ(root->GetChild(1), sheet.tree.FindRuleItem(sheet.Rule(1)));
    root->RemoveChild(root->GetChild(0));
    EXPECT_EQ(nullptr, sheet.tree.FindRuleItem(&other));
    EXPECT_EQ(nullptr, sheet.tree.FindRuleItem(sheet.Rule(0)));
    EXPECT_EQ(0, sheet.tree.ReplaceRule(&other, sheet.Rule(0)));
    EXPECT_EQ(1, sheet.tree.ReplaceRule(sheet.Rule(1), &other));
    EXPECT_EQ(root->GetChild(0), sheet.tree.FindRuleItem(&other));
    // Built again, the tree knows only the sheet's rules.
    sheet.tree.Build(sheet.loader);
    EXPECT_EQ(nullptr, sheet.tree.FindRuleItem(&other));
    EXPECT_EQ(sheet.tree.GetRoot()->GetChild(0)->GetChild(0), sheet.tree.FindRuleItem(sheet.Rule(1)));
}

}  // namespace CssSelectorTreeTest_ns
