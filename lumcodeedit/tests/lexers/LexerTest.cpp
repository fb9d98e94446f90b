// The three lexers' styles over sources (the style of every byte), and the
// styler's incremental restyle against lexing the whole text afresh.
#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/lexers/Styler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LexerTest {

using namespace codeedit;

// The style of every byte of source under a lexer, with keyword lists.
std::vector<int> StylesOf(int32_t lexer, const std::string& source, const std::vector<std::string>& keywords = {})
{
    Document document;
    document.SetText(source);
    Styler styler;
    styler.SetLexer(document, lexer);
    for (size_t list = 0; list < keywords.size(); ++list)
        styler.SetKeywords(document, static_cast<int>(list), keywords[list]);
    styler.EnsureStyled(document, document.Length());
    std::vector<int> styles;
    for (int32_t i = 0; i < document.Length(); ++i)
        styles.push_back(document.StyleAt(i));
    return styles;
}

// Runs of equal styles, one entry a run: compact to write and to read.
std::vector<int> Runs(const std::vector<int>& styles)
{
    std::vector<int> runs;
    for (size_t i = 0; i < styles.size(); ++i)
        if (i == 0 || styles[i] != styles[i - 1])
            runs.push_back(styles[i]);
    return runs;
}

std::vector<int> Repeat(int style, int count)
{
    return std::vector<int>(count, style);
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(CodeEditLexers, ScriptStylesPerByte)
{
    struct Row { std::string source; std::vector<int> styles; };
    const std::vector<Row> rows = {
        {"/* x */a", Join({Repeat(1, 7), {11}})},
        {"// c", Repeat(2, 4)},
        {"\"s\"", Repeat(6, 3)},
        {"'c'", Repeat(7, 3)},
        {"\"ab", Repeat(12, 3)},
        {"\"ab\nx", Join({Repeat(12, 3), {0, 11}})},
        {"var x", {5, 5, 5, 0, 11}},
        {"0x1F", Repeat(4, 4)},
        {"1.5e+3", Repeat(4, 6)},
        {"/** d */", Repeat(3, 8)},
        {"/**/", Repeat(1, 4)},
        {"/// d", Repeat(15, 5)},
        {"  #include x\ny", Join({{0, 0}, Repeat(9, 11), {11}})},
        {"// c\nx", Join({Repeat(2, 5), {11}})},
        {"a=/b+/g;", {11, 10, 14, 14, 14, 14, 14, 10}},
        {"a/b/c", {11, 10, 11, 10, 11}},
        {"x(1)/2", {11, 10, 4, 10, 10, 4}},
        {"/* a\nb */c", Join({Repeat(1, 9), {11}})},
        {"\xEA\xB0\x80=1", {11, 11, 11, 10, 4}},
        {"isX", {16, 16, 16}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(StylesOf(kLexerScript, row.source, {"var return", "isX"}), row.styles) << row.source;
}

TEST(CodeEditLexers, XmlStylesPerByte)
{
    struct Row { std::string source; std::vector<int> runs; };
    const std::vector<Row> rows = {
        {"<a b=\"c\"><!-- d --></a>", {1, 8, 3, 8, 6, 11, 9, 1, 11}},
        {"<a b='c' d=e/>", {1, 8, 3, 8, 7, 8, 3, 8, 19, 11}},
        {"x&amp;y&z", {0, 10, 0}},
        {"<?xml v=\"1\"?>", {12, 8, 3, 8, 6, 13}},
        {"<![CDATA[<a>]]>t", {17, 0}},
        {"<!-- a\nb -->c", {9, 0}},
        {"<a\nb=\"x\ny\">", {1, 8, 3, 8, 6, 11}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Runs(StylesOf(kLexerXml, row.source)), row.runs) << row.source;
    // With lists, names outside them are unknown.
    EXPECT_EQ(Runs(StylesOf(kLexerXml, "<a b=\"\"/><q z=\"\"/>", {"a", "b"})),
              (std::vector<int>{1, 8, 3, 8, 6, 11, 2, 8, 4, 8, 6, 11}));
}

TEST(CodeEditLexers, CssStylesPerByte)
{
    struct Row { std::string source; std::vector<int> runs; };
    const std::vector<Row> rows = {
        {"a.b:hover{color:red}", {1, 5, 2, 5, 3, 5, 6, 5, 8, 5}},
        {"#i [x=\"1\"] > p{}", {5, 10, 0, 16, 0, 5, 0, 1, 5}},
        {"a{b:c !important;}", {1, 5, 6, 5, 8, 0, 11, 5}},
        {"a{b:\"s\" 'q'}", {1, 5, 6, 5, 13, 0, 14, 5}},
        {"/* c\n*/a{}", {9, 1, 5}},
        {"@media x{a{b:c}}", {12, 0, 5, 1, 5, 6, 5, 8, 5}},
        {"@font-face{src:u}", {12, 5, 6, 5, 8, 5}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Runs(StylesOf(kLexerCss, row.source)), row.runs) << row.source;
    EXPECT_EQ(Runs(StylesOf(kLexerCss, "a:x:hover{color:1;q:2;w:3}", {"color", "hover", "w"})),
              (std::vector<int>{1, 5, 4, 5, 3, 5, 6, 5, 8, 5, 7, 5, 8, 5, 15, 5, 8, 5}));
}

TEST(CodeEditLexers, SqlStylesPerByte)
{
    // Keywords by list 0 in any letter case; names, numbers, strings with
    // doubled quotes, both quoted names, both comments, and what stays
    // open over a line end.
    struct Row { std::string source; std::vector<int> runs; };
    const std::vector<Row> rows = {
        {"SELECT a, 1.5e-3 from t", {5, 0, 11, 10, 0, 4, 0, 5, 0, 11}},
        {"x = 'it''s' -- end\nwhere", {11, 0, 10, 0, 6, 0, 2, 5}},
        {"[order line].\"a\"\"b\"", {7, 10, 7}},
        {"/* a\nb */select", {1, 5}},
        {"'two\nlines' [open\nname]", {6, 0, 7}},
        {"Insert", {5}},
        {"selected", {11}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Runs(StylesOf(kLexerSql, row.source, {"select from where insert"})), row.runs) << row.source;
    EXPECT_EQ(Runs(StylesOf(kLexerSql, "select")), (std::vector<int>{11})) << "no list, no keyword";
    const auto sql = MakeLexer(kLexerSql);
    EXPECT_TRUE(sql->IsCommentStyle(1) && sql->IsCommentStyle(2) && sql->IsStringStyle(6) && sql->IsStringStyle(7));
    EXPECT_FALSE(sql->IsStringStyle(11));
}

TEST(CodeEditLexers, CommentAndStringStyles)
{
    const auto script = MakeLexer(kLexerScript);
    for (uint8_t style : {1, 2, 3, 15})
        EXPECT_TRUE(script->IsCommentStyle(style)) << int(style);
    for (uint8_t style : {6, 7, 12})
        EXPECT_TRUE(script->IsStringStyle(style)) << int(style);
    EXPECT_FALSE(script->IsCommentStyle(11));
    EXPECT_TRUE(MakeLexer(kLexerXml)->IsCommentStyle(9));
    EXPECT_TRUE(MakeLexer(kLexerCss)->IsCommentStyle(9));
    EXPECT_EQ(MakeLexer(kLexerNone), nullptr);
}

// Edits styled incrementally give the styles a fresh lex of the result
// gives, and lex only the lines the edit reaches.
TEST(CodeEditLexers, IncrementalRestyleAgreesWithAFreshLex)
{
    std::string source;
    for (int i = 0; i < 2000; ++i)
        source += "var x" + std::to_string(i) + " = \"s\"; // c\n";
    Document document;
    document.SetText(source);
    Styler styler;
    styler.SetLexer(document, kLexerScript);
    styler.SetKeywords(document, 0, "var");
    styler.EnsureStyled(document, document.Length());
    EXPECT_EQ(styler.LinesLexed(), 2000);  // the empty last line has nothing to style

    struct Edit { int line; std::string insert; int deleteCount; int64_t mostLines; };
    const std::vector<Edit> edits = {
        {1000, "y", 0, 1},           // typing in a line: that line only
        {1000, "\n", 0, 2},          // a new line
        {1000, "", 1, 1},            // joining it back
        {500, "/*", 0, 2000},        // opens a comment to the end
        {500, "", 2, 2000},          // and closes it again
        {10, "\"", 0, 2},            // an unclosed string: its line and the next
    };
    for (const Edit& edit : edits) {
        const int64_t before = styler.LinesLexed();
        const int32_t at = document.LineStart(edit.line) + 2;
        if (edit.deleteCount)
            document.DeleteRange(at, edit.deleteCount);
        else
            document.InsertText(at, edit.insert);
        styler.EnsureStyled(document, document.Length());
        EXPECT_LE(styler.LinesLexed() - before, edit.mostLines) << edit.line << " " << edit.insert;
        const std::vector<int> fresh = StylesOf(kLexerScript, document.Text(), {"var"});
        std::vector<int> kept;
        for (int32_t i = 0; i < document.Length(); ++i)
            kept.push_back(document.StyleAt(i));
        ASSERT_EQ(kept, fresh) << edit.line << " " << edit.insert;
    }
    // Only what is asked for is lexed: a comment opened at the top restyles
    // the first lines, not the whole text.
    const int64_t before = styler.LinesLexed();
    document.InsertText(0, "/*");
    styler.EnsureStyled(document, document.LineStart(50));
    EXPECT_LE(styler.LinesLexed() - before, 51);
    EXPECT_EQ(document.StyleAt(document.LineStart(40)), kScriptComment);
}

// A 60 KB script line between two short ones.
std::string LongLineSource()
{
    std::string line;
    for (int i = 0; line.size() < 60000; ++i)
        line += "var a" + std::to_string(i) + " = b / 2 + 'q' + x.y(1e3) /* c */ ; r = /[/]x/g; ";
    return "var head = 1;\n" + line + "\nvar tail = 2; // t\n";
}

// The long-line source in a document, styled all through.
void LoadLongLine(Document& document, Styler& styler)
{
    document.SetText(LongLineSource());
    styler.SetLexer(document, kLexerScript);
    styler.SetKeywords(document, 0, "var");
    styler.EnsureStyled(document, document.Length());
}

void ExpectStylesOfAFreshLex(const Document& document, const std::string& what)
{
    const std::vector<int> fresh = StylesOf(kLexerScript, document.Text(), {"var"});
    std::vector<int> kept;
    for (int32_t i = 0; i < document.Length(); ++i)
        kept.push_back(document.StyleAt(i));
    ASSERT_EQ(kept, fresh) << what;
}

// A key typed in a long line lexes a few kilobytes around it, not the line,
// wherever it lands: in a name, a string, a comment, a regular expression,
// at the line's start or end. One that changes the state for the rest of
// the line (a comment opened, a quote that pairs the later ones anew) lexes
// on to the line's end.
TEST(CodeEditLexers, AKeyInALongLineLexesAroundItself)
{
    struct Row {
        int32_t offset;    // into the long line; negative from its end
        const char* near;  // then just inside the next of these
        const char* typed;
        bool toTheEnd;
    };
    const Row rows[] = {
        {0, "", "x", false},          {30000, "", "x", false},     {-1, "", "x", false},
        {30000, "", " ", false},      {30000, "'q", "x", false},   {30000, "c */", "x", false},
        {30000, "/[/", "x", false},   {30000, "c */", "/*", false}, {30000, "", "/*", true},
        {30000, "", "'", true},       {30000, "", "//", true},
    };
    for (const Row& row : rows) {
        Document document;
        Styler styler;
        LoadLongLine(document, styler);
        const int32_t start = document.LineStart(1);
        const int32_t end = document.LineStart(2) - 1;
        int32_t at = row.offset >= 0 ? start + row.offset : end + row.offset + 1;
        if (*row.near)
            at = static_cast<int32_t>(document.Text().find(row.near, static_cast<size_t>(at))) + 1;
        const int64_t before = styler.BytesLexed();
        document.InsertText(at, row.typed);
        styler.EnsureStyled(document, document.Length());
        const int64_t lexed = styler.BytesLexed() - before;
        const std::string what = std::to_string(row.offset) + " near [" + row.near + "] typed [" + row.typed + "]";
        if (row.toTheEnd)
            EXPECT_GE(lexed, document.LineStart(2) - at) << what;
        else
            EXPECT_LT(lexed, 3 * Styler::kPointSpacing) << what;
        ExpectStylesOfAFreshLex(document, what);
    }
}

// Random edits in a long line (snippets that open and close strings,
// comments and regular expressions, make names keywords or numbers, typed
// and deleted anywhere, undone now and then) always leave the styles of a
// fresh lex.
TEST(CodeEditLexers, EditsInALongLineAgreeWithAFreshLex)
{
    Document document;
    Styler styler;
    LoadLongLine(document, styler);
    const std::vector<std::string> snippets = {"x", " ", "1e", "5", "'", "\"", "/", "*", "/*", "*/", "//",
                                               "\\", "va", "r", "/[", "]", "(", ")", "#"};
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % below;
    };
    for (int round = 0; round < 150; ++round) {
        const int32_t start = document.LineStart(1);
        const int32_t length = document.LineStart(2) - 1 - start;
        const int32_t at = start + static_cast<int32_t>(next(static_cast<uint32_t>(length)));
        const uint32_t what = next(10);
        std::string typed;
        if (what < 7) {
            typed = snippets[next(static_cast<uint32_t>(snippets.size()))];
            document.InsertText(at, typed, true);
        } else if (what < 9) {
            document.DeleteRange(at, std::min<int32_t>(1 + static_cast<int32_t>(next(3)), start + length - at));
        } else {
            document.Undo();
        }
        styler.EnsureStyled(document, document.Length());
        ExpectStylesOfAFreshLex(document, "round " + std::to_string(round) + " at " + std::to_string(at - start) +
                                              " typed [" + typed + "]");
        if (HasFatalFailure())
            return;
    }
}

// An edit at the styled end, inside its line, restyles the line: the lexer
// looks ahead ("var" typed on to "varx" is no keyword).
TEST(CodeEditLexers, EditAtTheStyledEndRestylesItsLine)
{
    for (bool append : {true, false}) {
        Document document;
        document.SetText(append ? "a\nvar" : "a\nvar\xFF");
        Styler styler;
        styler.SetLexer(document, kLexerScript);
        styler.SetKeywords(document, 0, append ? "var" : "va");
        styler.EnsureStyled(document, document.Length());
        if (append)
            document.InsertText(document.Length(), "x");
        else
            document.DeleteRange(document.Length() - 2, 2);
        styler.EnsureStyled(document, document.Length());
        EXPECT_EQ(document.StyleAt(2), append ? kScriptIdentifier : kScriptKeyword) << append;
    }
}

} // namespace LexerTest
