// The selector commands over a loaded sheet: what each leaves in the
// sheet's printed text, byte for byte, and in the tree.
#include "lumide/views/css/CssSelectorCommands.h"

#include "CssTestSheet.h"
#include "lumdesignmodel/css/cssObject.h"

namespace CssSelectorCommandsTest_ns {

using namespace lumide::css;

// Runs the selector commands on small sheets held in memory and compares the results with expected
// text. A csstest::Sheet parses a string and builds its tree; Path then walks from the root by
// child text to the item a command takes. An empty path gives the root, and a segment that isn't
// found gives null, which callers assert on before use. Commands change the sheet and the tree
// together, so tests read the printed text back through Saved() and look up rules or items in the
// same tree.
CssTreeItem* Path(const csstest::Sheet& sheet, std::initializer_list<const char16_t*> texts)
{
    CssTreeItem* item = sheet.tree.GetRoot();
    for (const char16_t* text : texts) {
        item = item ? item->FindChild(CString(text)) : nullptr;
    }
    return item;
}

TEST(CssSelectorCommands, DeleteTakesTheItemsRulesAndItsDescendants)
{
    const struct {
        const char* sheet;
        std::initializer_list<const char16_t*> path;
        const char* saved;
        // The expected return value of DeleteSelectorItem: true for the "form" item, matched here
        // in lower case, and for the root.
        bool resetsForm;
    } rows[] = {
        {"Div { a:1; }\nDiv Button { b:2; }\nEdit { c:3; }\n", {u"Div"}, "Edit { c:3; }\n", false},
        {"Div { a:1; }\nDiv Button { b:2; }\nEdit { c:3; }\n", {u"Div", u"Button"}, "Div { a:1; }\nEdit { c:3; }\n",
         false},
        // A rule of two selectors goes with either branch.
        {"Div Button, Span { a:1; }\nEdit { c:3; }\n", {u"Span"}, "Edit { c:3; }\n", false},
        {"form { a:1; }\nEdit { c:3; }\n", {u"form"}, "Edit { c:3; }\n", true},
        {"Div { a:1; }\nEdit { c:3; }\n", {}, "", true},
    };
    for (const auto& row : rows) {
        csstest::Sheet sheet(row.sheet);
        CssTreeItem* item = Path(sheet, row.path);
        ASSERT_NE(nullptr, item) << row.sheet;
        EXPECT_EQ(row.resetsForm, DeleteSelectorItem(sheet.loader, sheet.tree, item)) << row.sheet;
        EXPECT_EQ(row.saved, csstest::Utf8(sheet.Saved())) << row.sheet;
        // The tree is that of what is left: no item keeps a removed rule.
        csstest::Sheet fresh(row.saved);
        // Deleting "Span" takes the whole rule "Div Button, Span", so "Div" must leave the tree as
        // well. The fresh tree has just "Edit" at the top; a stale "Div" would make the counts 1
        // and 2.
        EXPECT_EQ(fresh.tree.GetRoot()->GetChildCount(), sheet.tree.GetRoot()->GetChildCount()) << row.sheet;
        for (cssObject* rule : RulesBelow(sheet.tree.GetRoot()))
            EXPECT_NE(nullptr, sheet.tree.FindRuleItem(rule));
    }
    EXPECT_EQ(std::u16string(u"background: #FFFFFF;"), kBlankFormStyle);
}

TEST(CssSelectorCommands, RenameChangesThePathInEveryRuleBelowTheItem)
{
    // Two rules run through Div/Edit, the second with a child below it. The last rule's "Edit" is
    // a different item at the top level and must keep its name.
    csstest::Sheet sheet("Div Edit, Div Button { a:1; }\nDiv Edit>#x { b:2; }\nEdit { c:3; }\n");
    CssTreeItem* edit = Path(sheet, {u"Div", u"Edit"});
    ASSERT_NE(nullptr, edit);
    // Blanks around the new name are trimmed before it reaches the rules and the item.
    EXPECT_TRUE(RenameSelectorItem(sheet.tree, edit, CString(u"  Static ")));
    EXPECT_EQ("Div Static, Div Button { a:1; }\nDiv Static>#x { b:2; }\nEdit { c:3; }\n", csstest::Utf8(sheet.Saved()));
    EXPECT_EQ(CString(u"Static"), edit->GetText());

    // Refused: blank, not one segment, the root. Nothing changes.
    const std::string before = csstest::Utf8(sheet.Saved());
    for (const char16_t* text : {u"  ", u"A B", u"A{"})
        EXPECT_FALSE(RenameSelectorItem(sheet.tree, edit, CString(text))) << CString(text).ToUtf8();
    EXPECT_FALSE(RenameSelectorItem(sheet.tree, sheet.tree.GetRoot(), CString(u"X")));
    EXPECT_EQ(before, csstest::Utf8(sheet.Saved()));
    EXPECT_EQ(CString(u"Static"), edit->GetText());
}

TEST(CssSelectorCommands, CompressAllDropsEmptyDeclarations)
{
    const struct {
        const char* sheet;
        const char* saved;
    } rows[] = {
        {"A { x:; y: ; z:1; }\nB { w:2; }\n", "A { z:1; }\nB { w:2; }\n"},
        // The empty one of two of a name goes, not the first of that name.
        {"A { x:1; x:; }\n", "A { x:1; }\n"},
    };
    // The first row covers a value that is missing and one that is only a blank, beside a rule
    // with nothing to drop.
    for (const auto& row : rows) {
        csstest::Sheet sheet(row.sheet);
        CompressAll(sheet.tree);
        EXPECT_EQ(row.saved, csstest::Utf8(sheet.Saved())) << row.sheet;
    }
}

TEST(CssSelectorCommands, UncompressListsEveryPropertyInNameOrder)
{
    csstest::Sheet sheet("A { a:0; }\nButton { zeta: 1 2; color: red; bogus: 2; align: ; }\nB { b:1; }\n");
    // The list decides what is written: "bogus" is not in it and goes, "border" is added empty.
    // "color" matches "Color" without regard to case and takes the list's spelling, which sorts
    // before "align" because capitals come first.
    Uncompress(sheet.Rule(1), {CString(u"zeta"), CString(u"Color"), CString(u"align"), CString(u"border")});
    EXPECT_EQ("A { a:0; }\nButton {\n\tColor\t: red;\n\talign\t: ;\n\tborder\t: ;\n\tzeta\t: 1 2; }\nB { b:1; }\n",
              csstest::Utf8(sheet.Saved()));
}

TEST(CssSelectorCommands, NewSelectorsAddOneRuleEach)
{
    csstest::Sheet sheet("Edit { a:1; }\n");
    const std::vector<cssObject*> added = AddNewSelectorRules(
        sheet.loader, sheet.tree, {CString(u"Button"), CString(u"Button:focused")}, {CString(u"color"), CString(u"font")});
    ASSERT_EQ(2u, added.size());
    // Two line breaks precede an added rule. The first sheet already ends in one, so "Button"
    // follows two blank lines and "Button:focused" one.
    EXPECT_EQ("Edit { a:1; }\n\n\nButton\n{\n\tcolor\t: ;\n\tfont\t: ;\n}\n\nButton:focused\n{\n\tcolor\t: ;\n"
              "\tfont\t: ;\n}",
              csstest::Utf8(sheet.Saved()));
    EXPECT_NE(nullptr, sheet.tree.FindRuleItem(added[1]));

    // The first rule of an empty sheet has no blank line; no properties
    // leave an empty line.
    csstest::Sheet empty("");
    ASSERT_EQ(1u, AddNewSelectorRules(empty.loader, empty.tree, {CString(u"Div Button")}, {}).size());
    EXPECT_EQ("Div Button\n{\n\t\n}", csstest::Utf8(empty.Saved()));
    EXPECT_NE(nullptr, empty.tree.GetRoot()->FindChild(CString(u"Div")));
}

TEST(CssSelectorCommands, GoToSourceSkipsTextInAnotherRulesBlock)
{
    // A plain search for "Button" would stop at 9, inside the comment in Div's block. The rule's
    // own selector starts at 27, after the line break and one blank.
    const std::u16string text = u"Div { /* Button */ a:1; }\n Button { b:2; }\n";
    csstest::Sheet sheet(CString(text).ToUtf8().c_str());
    int from = -1, length = -1;
    ASSERT_TRUE(SourceOfRule(sheet.loader, sheet.tree, text, sheet.Rule(1), from, length));
    EXPECT_EQ(static_cast<int>(text.find(u" Button {") + 1), from);
    EXPECT_EQ(6, length);

    // The rule's text is nowhere in the editor: nothing to select.
    from = length = -1;
    // "Button" still occurs here, but only within Div's block, so the search fails and leaves the
    // caller's values as they were.
    const std::u16string other = u"Div { /* Button */ a:1; }\n";
    EXPECT_FALSE(SourceOfRule(sheet.loader, sheet.tree, other, sheet.Rule(1), from, length));
    EXPECT_EQ(-1, from);
}

}  // namespace CssSelectorCommandsTest_ns
