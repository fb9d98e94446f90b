// Find in a range both ways, with and without case and whole words; the
// matching brace; the word at a position; the comment test.
#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/search/TextSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TextSearchTest {

using namespace codeedit;

// The order of from and to sets the direction: upward gives the first match, downward the last.
// With from 7 and to 0 the AB at 6 would end at 8, outside the range, so the answer is 3.
TEST(CodeEditSearch, FindInRange)
{
    struct Row { std::string text, find; uint32_t flags; int32_t from, to, start; };
    const int32_t end = 1 << 20;  // clamped to the text
    const std::vector<Row> rows = {
        {"Ab ab AB", "ab", kFindMatchCase, 0, end, 3},
        {"Ab ab AB", "ab", 0, 0, end, 0},
        {"Ab ab AB", "ab", 0, 4, end, 6},                 // the next at or after 4
        {"Ab ab AB", "ab", kFindMatchCase, 4, end, -1},
        {"Ab ab AB", "ab", 0, end, 0, 6},                 // reversed: the last
        {"Ab ab AB", "ab", kFindMatchCase, end, 0, 3},
        {"Ab ab AB", "ab", 0, 7, 0, 3},                   // the match must lie in the range
        {"Ab ab AB", "", 0, 0, end, -1},
        {"Ab ab AB", "x", 0, 0, end, -1},
        {"abc ab", "ab", kFindWholeWord, 0, end, 4},
        {"x \xC3\x80\xC3\xA0", "\xC3\xA0\xC3\x80", 0, 0, end, 2},   // Latin-1 without case
        {"\xD0\x90\xD0\xB0", "\xD0\xB0", kFindMatchCase, 0, end, 2}, // Cyrillic with case
        {"\xEA\xB0\x80", "\xB0", 0, 0, end, -1},          // never inside a character
        {"\x80\x81", "\x81", 0, 0, end, 1},               // ill-formed bytes match only themselves
    };
    for (const Row& row : rows) {
        Document document;
        document.SetText(row.text);
        // A start of -1 means no match, and an empty search text counts as none too.
        EXPECT_EQ(FindInRange(document, row.find, row.flags, row.from, row.to).start, row.start)
            << row.text << " / " << row.find << " " << row.from << ".." << row.to;
    }
}

TEST(CodeEditSearch, MatchingBrace)
{
    Document document;
    // The outer pair is 1 and 6, the inner 3 and 5, the square brackets 8 and 10. The brace at 12
    // has no partner and 0 is a letter, so both give -1.
    document.SetText("f(a(b)) [x] {");
    EXPECT_EQ(MatchingBrace(document, 1), 6);
    EXPECT_EQ(MatchingBrace(document, 6), 1);
    EXPECT_EQ(MatchingBrace(document, 3), 5);
    EXPECT_EQ(MatchingBrace(document, 8), 10);
    EXPECT_EQ(MatchingBrace(document, 12), -1);
    EXPECT_EQ(MatchingBrace(document, 0), -1);
    // A brace in a comment does not count.
    document.SetText("(a /* ) */ b)");
    Styler styler;
    styler.SetLexer(document, kLexerScript);
    // MatchingBrace is handed only the document, so the comment styles must be in it beforehand.
    // With them the ) at 6 is skipped and 0 pairs with 12.
    styler.EnsureStyled(document, document.Length());
    EXPECT_EQ(MatchingBrace(document, 0), 12);
}

// Inside blanks the whole run is returned, so 3 gives 2..4. The dot at 6 is stepped over to the
// word at 7, and the end of the text gives -1 twice.
TEST(CodeEditSearch, WordAtAPosition)
{
    struct Row { int32_t position, start, end; };
    // "ab  cd.e"
    const std::vector<Row> rows = {
        {0, 0, 2}, {1, 0, 2}, {2, 2, 4}, {3, 2, 4}, {4, 4, 6}, {6, 7, 8}, {7, 7, 8}, {8, -1, -1},
    };
    Document document;
    document.SetText("ab  cd.e");
    for (const Row& row : rows) {
        const TextRange word = WordAt(document, row.position);
        EXPECT_EQ(word.start, row.start) << row.position;
        EXPECT_EQ(word.end, row.end) << row.position;
    }
}

TEST(CodeEditSearch, CommentArea)
{
    // The line comment opens at 3 and its line end at 7 still counts as comment; the block comment
    // covers 8..17 across a line break; the string opens at 19.
    const std::string script = "a; // b\n/* c\n d */ \"e\"";
    Document document;
    document.SetText(script);
    Styler styler;
    styler.SetLexer(document, kLexerScript);
    struct Row { int32_t position; bool comment, commentOrString; };
    const std::vector<Row> rows = {
        {0, false, false}, {5, true, true}, {7, true, true}, {10, true, true}, {16, true, true}, {19, false, true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(IsCommentAt(styler, document, row.position), row.comment) << row.position;
        EXPECT_EQ(IsCommentAt(styler, document, row.position, true), row.commentOrString) << row.position;
        // The text form gets no styler or document, yet must agree with the styled one for each
        // row.
        EXPECT_EQ(IsCommentInText(script, row.position, kLexerScript), row.comment) << row.position;
    }
    EXPECT_TRUE(IsCommentInText("a{b:c} /* d */", 9, kLexerCss));
    EXPECT_FALSE(IsCommentInText("a{b:c} /* d */", 2, kLexerCss));
    EXPECT_FALSE(IsCommentInText("x", 5, kLexerCss));
}

// The word runs from the last dot or blank up to the caret, and the expression is the chain before
// that dot, with brackets and arguments kept whole. A dot right before the caret is found with an
// empty word; a blank there is not found.
TEST(CodeEditSearch, CompletionWord)
{
    struct Row { std::string text; bool found; std::string word, expression; };
    const std::vector<Row> rows = {
        {"this.ds1.set", true, "set", "this.ds1"},
        {"x = this.ds1.", true, "", "this.ds1"},
        {"a[i].f(x, y).se", true, "se", "a[i].f(x, y)"},
        {"var se", true, "se", ""},
        {"f(1) ", false, "", ""},
        {"", false, "", ""},
    };
    for (const Row& row : rows) {
        Document document;
        document.SetText(row.text);
        const CompletionWord word = CompletionWordAt(document, document.Length());
        EXPECT_EQ(word.found, row.found) << row.text;
        EXPECT_EQ(word.word, row.word) << row.text;
        EXPECT_EQ(word.expression, row.expression) << row.text;
    }
}

} // namespace TextSearchTest
