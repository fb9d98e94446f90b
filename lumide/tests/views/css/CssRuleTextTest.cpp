// Finding the rule around an editor position, cutting the edited rule's
// text out for a re-parse, and putting the parse in the old rule's place.
#include "lumide/views/css/CssRuleAtPosition.h"
#include "lumide/views/css/CssRuleText.h"

#include "CssTestSheet.h"

namespace CssRuleTextTest_ns {

using namespace lumide::css;
using csstest::Utf8;

// The operator style as the editor's lexer gives it: braces outside
// strings and comments.
std::vector<bool> OperatorStyle(const std::u16string& text)
{
    std::vector<bool> style(text.size(), false);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'"') {
            size_t end = text.find(u'"', i + 1);
            i = end == std::u16string::npos ? text.size() : end;
        } else if (text.compare(i, 2, u"/*") == 0) {
            size_t end = text.find(u"*/", i + 2);
            i = end == std::u16string::npos ? text.size() : end + 1;
        } else if (text[i] == u'{' || text[i] == u'}') {
            style[i] = true;
        }
    }
    return style;
}

TEST(CssRuleAtPosition, FindsTheRuleByItsSelectorText)
{
    const char* text = "A { x:1 }\nB, C { y:2 }";
    csstest::Sheet sheet(text);
    const std::u16string body = CString(text).str();
    const struct {
        int pos;
        int rule;  // -1: none
    } rows[] = {
        {0, 0}, {4, 0}, {8, 0},      // the first selector and block, its "}"
        {9, 1}, {11, 1}, {15, 1},    // after it: the "B, C" selector text
        {21, 1},                     // the last "}"
        {22, -1}, {100, -1}, {-1, -1},  // after the last "}", outside the text
    };
    for (const auto& row : rows) {
        cssObject* expected = row.rule < 0 ? nullptr : sheet.Rule(row.rule);
        EXPECT_EQ(expected, RuleAtPosition(sheet.loader, body, row.pos)) << row.pos;
    }
    EXPECT_EQ(sheet.tree.GetRoot()->GetChild(0), RuleItemAtPosition(sheet.tree, sheet.loader, body, 4));
    EXPECT_EQ(sheet.tree.GetRoot()->GetChild(1), RuleItemAtPosition(sheet.tree, sheet.loader, body, 11));
}

// A selector written twice: the caret in the second rule text is the
// sheet's second rule of it, and a rule text typed again under a selector
// the sheet holds once is no rule of the sheet yet.
TEST(CssRuleAtPosition, ARepeatedSelectorIsTheRuleOfItsPlace)
{
    csstest::Sheet sheet("Button { a:1 }\nEdit {}\nbutton { b:2 }");
    std::u16string body = CString("Button { a:1 }\nEdit {}\nbutton { b:2 }").str();
    EXPECT_EQ(sheet.Rule(0), RuleAtPosition(sheet.loader, body, 10));
    EXPECT_EQ(sheet.Rule(2), RuleAtPosition(sheet.loader, body, int(body.size()) - 3));
    EXPECT_EQ(sheet.tree.GetRoot()->GetChild(2), RuleItemAtPosition(sheet.tree, sheet.loader, body,
                                                                     int(body.size()) - 3));

    csstest::Sheet once("Button { a:1 }\n");
    body = CString("Button { a:1 }\nButton { a:2 }").str();
    EXPECT_EQ(once.Rule(0), RuleAtPosition(once.loader, body, 10));
    EXPECT_EQ(nullptr, RuleAtPosition(once.loader, body, int(body.size()) - 3));
}

TEST(CssRuleAtPosition, SelectorTextIsTrimmedAndCommasJoinedOnce)
{
    csstest::Sheet sheet("B,C {}");
    EXPECT_EQ("B,C", Utf8(RuleSelectorList(sheet.Rule(0))));
    const struct {
        const char* editorText;
        bool matches;
    } rows[] = {{" B, C {}", true}, {"b,c {}", true}, {"B,  C {}", false}, {"B {}", false}, {"B, C {", false}};
    for (const auto& row : rows) {
        const std::u16string body = CString(row.editorText).str();
        EXPECT_EQ(row.matches ? sheet.Rule(0) : nullptr, RuleAtPosition(sheet.loader, body, 1)) << row.editorText;
    }
}

TEST(CssRuleAtPosition, MatchesThePrintedListOfEveryShape)
{
    // Comments kept, blanks and empty selectors dropped, case of ASCII
    // letters only: the lookup agrees with the printed list throughout.
    const struct {
        const char* sheet;
        const char* editorText;
        bool matches;
    } rows[] = {
        {"/* a */ Div  Button , Edit {}", "/* a */ Div  Button,Edit {}", true},
        {"/* a */ Div  Button , Edit {}", "/* A */ DIV  button,edit {}", true},
        {"/* a */ Div  Button , Edit {}", "Div Button,Edit {}", false},
        {"Div , , Edit {}", "Div,Edit {}", true},
        {"A {}", "A,B {}", false},
        {"A, B {}", "A {}", false},
    };
    for (const auto& row : rows) {
        csstest::Sheet sheet(row.sheet);
        const std::u16string body = CString(row.editorText).str();
        CString selectorText;
        ASSERT_TRUE(SelectorTextAt(body, 0, selectorText)) << row.editorText;
        EXPECT_EQ(row.matches, RuleSelectorList(sheet.Rule(0)).CompareNoCase(selectorText) == 0) << row.editorText;
        EXPECT_EQ(row.matches ? sheet.Rule(0) : nullptr, RuleAtPosition(sheet.loader, body, 0)) << row.editorText;
    }
}

TEST(CssRuleText, RangeRunsFromThePreviousOperatorBraceToTheMatchingOne)
{
    const struct {
        const char* text;
        int pos;
        const char* rule;  // null: none
    } rows[] = {
        {"A { x:1 }\nB { y:2 }", 14, "\nB { y:2 }"},
        {"A { x:1 }\nB { y:2 }", 4, "A { x:1 }"},
        // A "}" in a string or a comment is no boundary.
        {"A { x:\"}\" }\nB { y:2 }", 5, "A { x:\"}\" }"},
        {"A { x:1 /* } */ } B { y:2 }", 5, "A { x:1 /* } */ }"},
        {"A { x:1 } /* } */ B { y:2 }", 22, " /* } */ B { y:2 }"},
        // Caret before any "{", after the matching "}", or no "}" at all.
        {"A { x:1 }", 0, nullptr},
        {"A { x:1 }\n", 9, nullptr},
        {"A { x:1", 5, nullptr},
        {"", 0, nullptr},
    };
    for (const auto& row : rows) {
        const std::u16string text = CString(row.text).str();
        std::vector<bool> style = OperatorStyle(text);
        int from = -1, to = -1;
        bool found = RuleTextRange(text, row.pos, [&](int i) { return style[i]; }, from, to);
        ASSERT_EQ(row.rule != nullptr, found) << row.text << " @" << row.pos;
        if (found)
            EXPECT_EQ(row.rule, Utf8(CString(text.substr(from, to - from)))) << row.text;
    }
}

TEST(CssRuleText, ReplaceKeepsPlaceTreeAndBytes)
{
    const char* original = "A { x:1 }\nB, C { y:2 }\nD { z:3 }";
    csstest::Sheet sheet(original);
    cssObject* old = sheet.Rule(1);
    CString error;
    const std::u16string edited = CString("A { x:1 }\nB, C { y:5 }\nD { z:3 }").str();
    // The range as cut for the edit: from after A's "}" through B's "}".
    cssObject* fresh = ReplaceRuleFromText(sheet.loader, sheet.tree, old, edited, 9, 22, error);
    ASSERT_NE(nullptr, fresh) << Utf8(error);
    EXPECT_EQ(3, sheet.loader.GetCount());
    EXPECT_EQ(fresh, sheet.Rule(1));
    EXPECT_EQ(fresh, sheet.tree.GetRoot()->GetChild(1)->GetRule());
    EXPECT_EQ(fresh, sheet.tree.GetRoot()->GetChild(2)->GetRule());
    EXPECT_EQ("A { x:1 }\nB, C { y:5 }\nD { z:3 }", Utf8(sheet.Saved()));
}

TEST(CssRuleText, AParseErrorKeepsTheOldRule)
{
    csstest::Sheet sheet("Button { background: #ff0000; }");
    cssObject* old = sheet.Rule(0);
    CString error;
    const std::u16string edited = CString("Form {}\nButton ( { background: #ff0000 }").str();
    EXPECT_EQ(nullptr, ReplaceRuleFromText(sheet.loader, sheet.tree, old, edited, 7, 37, error));
    // The position is counted in the editor's text, not in the cut.
    EXPECT_EQ("15 : Fail to parse css(Button ( { background: #ff00)", Utf8(error));
    EXPECT_EQ(old, sheet.Rule(0));
    EXPECT_EQ(old, sheet.tree.GetRoot()->GetChild(0)->GetRule());
}

// The index answers as the scan over the sheet does, at every position,
// through commits that keep a rule's selector, change it to another one
// the sheet holds, and after the sheet changed behind it (dropped).
TEST(CssRuleIndex, AnswersAsTheScanThroughCommits)
{
    csstest::Sheet sheet("Button { a:1 }\nEdit, Div {}\nbutton { b:2 }\n/* c */ Div  Button , Edit {}\nEdit,Div { c:3 }");
    CssRuleIndex index;
    const auto agrees = [&](const std::u16string& text) {
        for (int pos = -1; pos <= static_cast<int>(text.size()) + 1; ++pos)
            ASSERT_EQ(RuleAtPosition(sheet.loader, text, pos), index.RuleAt(sheet.loader, text, pos)) << pos;
    };
    std::u16string text = sheet.Saved().str();
    agrees(text);
    const auto commit = [&](const char* from, const char* to) {
        const size_t at = text.find(CString(from).str());
        ASSERT_NE(std::u16string::npos, at) << from;
        cssObject* old = index.RuleAt(sheet.loader, text, static_cast<int>(at));
        ASSERT_NE(nullptr, old) << from;
        text.replace(at, CString(from).str().size(), CString(to).str());
        // The caret at the end of the typed text, inside the rule's block.
        const int caret = static_cast<int>(at + CString(to).str().size()) - 1;
        const std::vector<bool> style = OperatorStyle(text);
        CString error;
        cssObject* fresh = CommitRuleEdit(sheet.loader, sheet.tree, old, text, caret,
                                          [&](int i) { return style[size_t(i)]; }, error, &index);
        ASSERT_NE(nullptr, fresh) << Utf8(error);
        EXPECT_EQ(fresh, index.RuleAt(sheet.loader, text, caret));
        EXPECT_EQ(fresh, sheet.tree.FindRuleItem(fresh)->GetRule());
        EXPECT_EQ(Utf8(CString(text)), Utf8(sheet.Saved()));
    };
    commit("a:1", "a:9");
    agrees(text);
    // "button" becomes the second "Edit, Div" rule, before "Edit,Div".
    commit("button {", "Edit, Div {");
    agrees(text);
    EXPECT_EQ(sheet.Rule(2), index.RuleAt(sheet.loader, text, static_cast<int>(text.find(u"b:2"))));
    EXPECT_EQ(sheet.Rule(4), index.RuleAt(sheet.loader, text, static_cast<int>(text.find(u"c:3"))));
    commit("Edit, Div { b:2", "Form { b:2");
    agrees(text);

    // Another sheet of as many rules loaded in its place: dropped, the
    // index is made again from it.
    text = CString("Edit {}\nButton {}\nForm {}\nDiv {}\nButton {}").str();
    ASSERT_GE(sheet.loader.LoadCSS(CString(text)), 0);
    sheet.tree.Build(sheet.loader);
    index.Invalidate();
    agrees(text);
    EXPECT_EQ(sheet.Rule(4), index.RuleAt(sheet.loader, text, static_cast<int>(text.size()) - 2));
}

}  // namespace CssRuleTextTest_ns
