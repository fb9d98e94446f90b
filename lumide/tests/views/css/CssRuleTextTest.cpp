// Finding the rule around an editor position, cutting the edited rule's
// text out for a re-parse, and putting the parse in the old rule's place.
#include "lumide/views/css/CssRuleAtPosition.h"
#include "lumide/views/css/CssRulePositions.h"
#include "lumide/views/css/CssRuleText.h"

#include "CssTestSheet.h"

#include <random>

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

// The editor's positions count UTF-8 bytes: the same text read through
// them.
class Utf8Reader : public CssTextReader {
public:
    explicit Utf8Reader(const std::string& bytes) : m_bytes(bytes) {}
    int Length() const override { return static_cast<int>(m_bytes.size()); }
    std::u16string Read(int from, int to) const override
    {
        from = std::clamp(from, 0, Length());
        to = std::clamp(to, from, Length());
        return CString::FromUtf8(m_bytes.substr(size_t(from), size_t(to - from))).str();
    }
    int Span(std::u16string_view text) const override
    {
        return static_cast<int>(CString(std::u16string(text)).ToUtf8().size());
    }

private:
    const std::string& m_bytes;
};

// Edits of every kind (typed braces, pasted rules, deleted ranges across
// rules, text in comments and strings, letters of two or four UTF-8 bytes)
// followed by the positions, each answer compared with a scan of the whole
// text after the edit: the braces, the selector text and the rule at every
// position, and the rule text around it, in units and in UTF-8 bytes.
TEST(CssRulePositions, FollowEditsAsAScanOfTheWholeTextAnswers)
{
    // Two rules of each selector list, so that the rule texts before a
    // position choose among them.
    csstest::Sheet sheet("A {}\nB {}\nA {}\nb {}\nA,B {}\nB, A {}\nA, B {}\nB,A {}\nC {}\nC {}\n");
    CssRuleIndex index;
    std::u16string text = CString("A { x:1 }\nB, A { y:2 }\n/* } { */ A {}\n\"}\" b {}").str();
    std::string bytes = CString(text).ToUtf8();
    const CssStringReader units(text);
    const Utf8Reader utf8(bytes);
    CssRulePositions byUnit, byByte;
    const std::u16string snippets[] = {u"A", u"B", u"b", u",", u", ", u" ", u"  ", u"{", u"}", u"x:1;", u"\n", u"C",
                                     u"/*}{*/", u"\"}\"", u"A {}\n", u"B, A { y:2 }", u"}{", u"\u00e9",
                                     u"\u65e5", u"\U0001F600", u"A{}B{}A,B{"};
    std::mt19937 random(7);
    const auto byteOf = [&](size_t unit) { return static_cast<int>(CString(text.substr(0, unit)).ToUtf8().size()); };
    for (int step = 0; step < 400; ++step) {
        const size_t at = random() % (text.size() + 1);
        if (random() % 3 != 0 || text.empty()) {
            const std::u16string& snippet = snippets[random() % std::size(snippets)];
            size_t where = at;
            if (where > 0 && where < text.size() && text[where] >= 0xDC00 && text[where] <= 0xDFFF)
                --where;  // never inside a surrogate pair
            const int byteAt = byteOf(where);
            text.insert(where, snippet);
            bytes = CString(text).ToUtf8();
            byUnit.Inserted(units, static_cast<int>(where), static_cast<int>(snippet.size()));
            byByte.Inserted(utf8, byteAt, static_cast<int>(CString(snippet).ToUtf8().size()));
        } else {
            size_t first = std::min(at, text.size() - 1), last = std::min(text.size(), first + 1 + random() % 8);
            if (text[first] >= 0xDC00 && text[first] <= 0xDFFF)
                --first;
            if (last < text.size() && text[last] >= 0xDC00 && text[last] <= 0xDFFF)
                ++last;
            const int byteFirst = byteOf(first), byteLast = byteOf(last);
            text.erase(first, last - first);
            bytes = CString(text).ToUtf8();
            byUnit.Deleted(units, static_cast<int>(first), static_cast<int>(last - first));
            byByte.Deleted(utf8, byteFirst, byteLast - byteFirst);
        }
        if (step == 0) {
            // Made from the text on first use, then followed.
            ASSERT_FALSE(byUnit.IsCurrent());
            byUnit.Reset(units);
            byByte.Reset(utf8);
        }
        ASSERT_TRUE(byUnit.IsCurrent());
        std::vector<int> braces;
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == u'{' || text[i] == u'}')
                braces.push_back(static_cast<int>(i));
        // The rule texts as the sheet is read: from after one's "}" through
        // the next "{" and the first "}" after it.
        std::vector<bool> closes(text.size(), false);
        for (size_t from = 0;;) {
            const size_t open = text.find(u'{', from);
            const size_t close = open == std::u16string::npos ? open : text.find(u'}', open);
            if (close == std::u16string::npos)
                break;
            closes[close] = true;
            from = close + 1;
        }
        const auto kept = byUnit.Braces();
        const auto keptBytes = byByte.Braces();
        ASSERT_EQ(braces.size(), kept.size()) << Utf8(CString(text));
        ASSERT_EQ(braces.size(), keptBytes.size());
        for (size_t i = 0; i < braces.size(); ++i) {
            ASSERT_EQ(braces[i], kept[i].pos) << step << " " << Utf8(CString(text));
            ASSERT_EQ(static_cast<int>(CString(text.substr(0, size_t(braces[i]))).ToUtf8().size()), keptBytes[i].pos)
                << step;
            ASSERT_EQ(closes[size_t(braces[i])], kept[i].closesRule) << step << " " << braces[i] << " " << Utf8(CString(text));
            ASSERT_EQ(kept[i].closesRule, keptBytes[i].closesRule);
        }
        const std::vector<bool> style = OperatorStyle(text);
        const auto isOperator = [&](int i) { return i >= 0 && size_t(i) < style.size() && style[size_t(i)]; };
        std::vector<int> byteAt(text.size() + 1);
        std::vector<bool> styleByByte(bytes.size() + 1, false);
        for (size_t unit = 0; unit <= text.size(); ++unit) {
            const char16_t last = unit == 0 ? 0 : text[unit - 1];
            // A surrogate is half of its pair's four bytes.
            byteAt[unit] = unit == 0 ? 0 : byteAt[unit - 1] + (last < 0x80 ? 1 : last < 0x800 || (last >= 0xD800 && last <= 0xDFFF) ? 2 : 3);
            if (unit < text.size() && style[unit])
                styleByByte[size_t(byteAt[unit])] = true;
        }
        const auto isOperatorByte = [&](int b) { return b >= 0 && size_t(b) < bytes.size() && styleByByte[size_t(b)]; };
        for (int pos = -1; pos <= static_cast<int>(text.size()) + 1; ++pos) {
            if (pos > 0 && size_t(pos) < text.size() && text[size_t(pos)] >= 0xDC00 && text[size_t(pos)] <= 0xDFFF)
                continue;
            const int posByte = pos < 0 ? pos : pos > static_cast<int>(text.size()) ? static_cast<int>(bytes.size()) + 1
                                                                                    : byteAt[size_t(pos)];
            CString scanned, kept, keptByByte;
            int earlier = -1, earlierByByte = -1;
            const bool found = SelectorTextAt(text, pos, scanned);
            ASSERT_EQ(found, byUnit.SelectorAt(units, pos, kept, earlier)) << step << " " << pos;
            ASSERT_EQ(found, byByte.SelectorAt(utf8, posByte, keptByByte, earlierByByte)) << step << " " << pos;
            if (found) {
                ASSERT_EQ(Utf8(scanned), Utf8(kept)) << step << " " << pos;
                ASSERT_EQ(Utf8(scanned), Utf8(keptByByte));
                ASSERT_EQ(earlier, earlierByByte);
            }
            ASSERT_EQ(RuleAtPosition(sheet.loader, text, pos), index.RuleAt(sheet.loader, byUnit, units, pos))
                << step << " " << pos << " " << Utf8(CString(text));
            ASSERT_EQ(RuleAtPosition(sheet.loader, text, pos), index.RuleAt(sheet.loader, byByte, utf8, posByte));
            int from = -2, to = -2, keptFrom = -3, keptTo = -3, byteFrom = -3, byteTo = -3;
            const bool ranged = RuleTextRange(text, pos, isOperator, from, to);
            ASSERT_EQ(ranged, byUnit.RuleTextRange(units, pos, isOperator, keptFrom, keptTo)) << step << " " << pos;
            ASSERT_EQ(ranged, byByte.RuleTextRange(utf8, posByte, isOperatorByte, byteFrom, byteTo))
                << step << " " << pos << " " << posByte << " " << from << " " << to << " " << Utf8(CString(text));
            if (ranged) {
                ASSERT_EQ(from, keptFrom);
                ASSERT_EQ(to, keptTo);
                ASSERT_EQ(byteAt[size_t(from)], byteFrom);
                ASSERT_EQ(byteAt[size_t(to)], byteTo);
            }
        }
    }
}

// A commit through the positions reads the rule text off the editor's
// bytes: the rule after a comment of two- and three-byte letters is
// replaced in its place, and an error's position counts in bytes.
TEST(CssRulePositions, CommitReadsTheRuleTextByRange)
{
    csstest::Sheet sheet("/* \u00e9\u65e5 */ A { x:1 }\nB { y:2 }\n");
    CssRuleIndex index;
    std::string bytes = Utf8(sheet.Saved());
    const Utf8Reader utf8(bytes);
    CssRulePositions positions;
    const auto all = [](int) { return true; };
    const auto edit = [&](const std::string& from, const std::string& to) {
        const int at = static_cast<int>(bytes.find(from));
        bytes.replace(size_t(at), from.size(), to);
        positions.Deleted(utf8, at, static_cast<int>(from.size()));
        positions.Inserted(utf8, at, static_cast<int>(to.size()));
        return at;
    };
    positions.Reset(utf8);
    int at = edit("x:1", "x:22");
    cssObject* old = index.RuleAt(sheet.loader, positions, utf8, at);
    ASSERT_EQ(sheet.Rule(0), old);
    CString error;
    cssObject* fresh = CommitRuleEdit(sheet.loader, sheet.tree, old, positions, utf8, at, all, error, &index);
    ASSERT_NE(nullptr, fresh) << Utf8(error);
    EXPECT_EQ(sheet.Rule(0), fresh);
    EXPECT_EQ(bytes, Utf8(sheet.Saved()));

    at = edit("y:2", "background #ff0000;");
    old = index.RuleAt(sheet.loader, positions, utf8, at);
    ASSERT_EQ(sheet.Rule(1), old);
    EXPECT_EQ(nullptr, CommitRuleEdit(sheet.loader, sheet.tree, old, positions, utf8, at, all, error, &index));
    EXPECT_EQ(sheet.Rule(1), old);
    // The same error as the rule text alone gives, moved by the rule's
    // byte position.
    cssObject alone;
    int parsed = 0;
    const std::string ruleText = bytes.substr(bytes.find("B {"));
    ASSERT_NE(0, alone.ParseCSS(parsed, CString::FromUtf8(ruleText)));
    CString aloneError;
    alone.GetLastError(aloneError);
    const std::string message = Utf8(aloneError);
    const int within = std::stoi(message.substr(0, message.find(':')));
    EXPECT_EQ(std::to_string(int(bytes.find("B {")) + within) + " " + message.substr(message.find(':')), Utf8(error));
}

}  // namespace CssRuleTextTest_ns
