// The style-sheet token scanner: every token kind with its code and length,
// blanks, comments and line counting, declaration values, and text that
// ends in the middle of a token. Each text is copied into a block of
// exactly its length, without a terminating zero, so that the sanitizer
// catches a look past the end.
#include "lumcore/PlatformLib/Style/Cy_CSSTokenScanner.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A scanner over an exact copy of the text.
struct Scan {
    explicit Scan(const std::string& source)
        : bytes(new char[source.size() ? source.size() : 1])
    {
        std::memcpy(bytes.get(), source.data(), source.size());
        scanner.text = bytes.get();
        scanner.length = int(source.size());
    }
    std::unique_ptr<char[]> bytes;
    Cy_CSSTokenScanner scanner;
};

TEST(Cy_CSSTokenScannerTest, SkipsBlanksAndCommentsBeforeAnIdentifier)
{
    Scan s("  /* note */color:red");
    int length = 0;
    bool blank = false;
    EXPECT_EQ(s.scanner.NextToken(length, blank), 0x1001);
    EXPECT_EQ(length, 5);
    EXPECT_TRUE(blank);
    EXPECT_EQ(s.scanner.position, 12);

    // A comment alone is no blank; the classified token is not passed over.
    Scan c("/**/:");
    EXPECT_EQ(c.scanner.NextToken(length, blank), 0x2006);
    EXPECT_EQ(length, 1);
    EXPECT_FALSE(blank);
    EXPECT_EQ(c.scanner.position, 4);
    EXPECT_EQ(c.scanner.NextToken(length, blank), 0x2006);
    EXPECT_EQ(c.scanner.position, 4);
}

TEST(Cy_CSSTokenScannerTest, ClassifiesEveryTokenKind)
{
    const struct {
        const char* text;
        int code;
        int length;
    } rows[] = {
        {"abc{", 0x1001, 3},
        {"a{", 0x1001, 1},
        {"Z9-_x;", 0x1001, 5},
        {"-1 ", 0x1001, 2},
        {".", 0x1002, 1},
        {"#", 0x1003, 1},
        {"*", 0x1004, 1},
        {">", 0x1005, 1},
        {"{", 0x2001, 1},
        {"}", 0x2002, 1},
        {"(", 0x2003, 1},
        {")", 0x2004, 1},
        {";", 0x2005, 1},
        {":", 0x2006, 1},
        {",", 0x2007, 1},
        {"[", 0x2008, 1},
        {"]", 0x2009, 1},
        {"=", 0x200A, 1},
        {"=a", 0x200A, 1},
        {"==", 0x200A, 2},
        {"===", 0x200A, 2},
        {"\"ab\"x", 0x200B, 4},
        {"'a\\'b'", 0x200B, 6},
        {"\"a'b\"", 0x200B, 5},
        {"'a\\\\'", 0x200B, 5},
        {"''", 0x200B, 2},
        {"~=", 0x200D, 2},
        {"|=", 0x200E, 2},
        {"!=", 0x200F, 2},
        // Unclosed quoted text: the end, a zero byte, or an escaped quote.
        {"'abc", 0x200B, -1},
        {"\"ab'", 0x200B, -1},
        {"'a\\'", 0x200B, -1},
        {"'a\\", 0x200B, -1},
        // Bytes that start no token.
        {"!", -1, 0},
        {"!a", -1, 0},
        {"|", -1, 0},
        {"~a", -1, 0},
        {"/", -1, 0},
        {"/a", -1, 0},
        {"@media", -1, 0},
        {"\xC3\xA9{", -1, 0},
        {"+", -1, 0},
        // An identifier that runs to the end of the text.
        {"a", -1, 0},
        {"color", -1, 0},
        {"  a", -1, 0},
        // Nothing but blanks and comments, or an unclosed comment.
        {"", -1, 0},
        {" \t\r\n", -1, 0},
        {"/**/", -1, 0},
        {"/* x", -1, 0},
        {"/*/", -1, 0},
        {"/* x *", -1, 0},
    };
    for (const auto& row : rows) {
        std::string text = row.text;
        Scan s(text);
        int length = 99;
        bool blank = true;
        EXPECT_EQ(s.scanner.NextToken(length, blank), row.code) << text;
        EXPECT_EQ(length, row.length) << text;
    }
    // The zero byte ends quoted text too, and starts no token.
    Scan zero(std::string("'a\0b'", 5));
    int length = 0;
    bool blank = false;
    EXPECT_EQ(zero.scanner.NextToken(length, blank), 0x200B);
    EXPECT_EQ(length, -1);
    Scan lone(std::string("\0a", 2));
    EXPECT_EQ(lone.scanner.NextToken(length, blank), -1);
}

TEST(Cy_CSSTokenScannerTest, StopsAtTheEndEvenWhereTheBytesGoOn)
{
    // The scanner sees only the first length bytes of a longer buffer: a
    // token may not be completed from what lies behind that limit.
    const struct {
        const char* buffer;
        int length;
        int code;
        int tokenLength;
    } rows[] = {
        {"ab{", 2, -1, 0},
        {"==", 1, 0x200A, 1},
        {"!=", 1, -1, 0},
        {"'a'", 2, 0x200B, -1},
        {"'\\''", 3, 0x200B, -1},
        {"/**/a{", 3, -1, 0},
        {"/**/a{", 5, -1, 0},
    };
    for (const auto& row : rows) {
        Cy_CSSTokenScanner scanner;
        scanner.text = row.buffer;
        scanner.length = row.length;
        int length = 99;
        bool blank = false;
        EXPECT_EQ(scanner.NextToken(length, blank), row.code) << row.buffer << " / " << row.length;
        EXPECT_EQ(length, row.tokenLength) << row.buffer << " / " << row.length;
    }

    Cy_CSSTokenScanner none;
    int length = 0;
    bool blank = false;
    EXPECT_EQ(none.NextToken(length, blank), -1);
    EXPECT_EQ(none.NextValue(length), -1);
}

TEST(Cy_CSSTokenScannerTest, CountsLineFeedsInBlanksAndComments)
{
    Scan s("\r\n/* a\nb\n */\n x{");
    int length = 0;
    bool blank = false;
    EXPECT_EQ(s.scanner.NextToken(length, blank), 0x1001);
    EXPECT_EQ(s.scanner.line, 4);
    EXPECT_EQ(s.scanner.position, 14);

    // An unclosed comment is not passed over, nor are its lines counted.
    Scan open(" \n/* a\nb");
    EXPECT_EQ(open.scanner.NextToken(length, blank), -1);
    EXPECT_EQ(open.scanner.line, 1);
    EXPECT_EQ(open.scanner.position, 2);
}

TEST(Cy_CSSTokenScannerTest, MeasuresDeclarationValues)
{
    const struct {
        const char* text;
        int code;
        int length;
        int position;  // after the blanks and comments
    } rows[] = {
        {" red; }", 0x200C, 3, 1},
        {";red", 0x200C, 0, 0},
        {"/* c */ 1px solid #fff}", 0x200C, 14, 8},
        {"url(a.png)", 0x200C, 10, 0},
        {"a /* kept */ b;", 0x200C, 14, 0},
        {"  \n ", 0x200C, 0, 4},
        {"'x;y'", 0x200C, 2, 0},
        {"/* open", -1, 0, 0},
        {"", -1, 0, 0},
    };
    for (const auto& row : rows) {
        Scan s(row.text);
        int length = 99;
        EXPECT_EQ(s.scanner.NextValue(length), row.code) << row.text;
        EXPECT_EQ(length, row.length) << row.text;
        EXPECT_EQ(s.scanner.position, row.position) << row.text;
    }
    Scan zero(std::string("ab\0;", 4));
    int length = 0;
    EXPECT_EQ(zero.scanner.NextValue(length), 0x200C);
    EXPECT_EQ(length, 2);
}

TEST(Cy_CSSTokenScannerTest, WalksARuleAsTheParserDoes)
{
    Scan s("Button:focus > .x, #y[a~=\"b\"] {\n  color: red;\n  border : 1px solid;\n}\n");
    struct Step {
        int code;
        std::string token;
    };
    std::vector<Step> steps;
    int length = 0;
    bool blank = false;
    for (;;) {
        int code = s.scanner.NextToken(length, blank);
        if (code == -1)
            break;
        ASSERT_GT(length, 0);
        steps.push_back({code, std::string(s.scanner.text + s.scanner.position, size_t(length))});
        s.scanner.position += length;
        if (code == CY_CSSTOKEN_COLON && steps.size() > 1 && steps[steps.size() - 2].code == CY_CSSTOKEN_IDENT &&
            steps[steps.size() - 2].token != "Button") {
            ASSERT_EQ(s.scanner.NextValue(length), CY_CSSTOKEN_VALUE);
            steps.push_back({CY_CSSTOKEN_VALUE, std::string(s.scanner.text + s.scanner.position, size_t(length))});
            s.scanner.position += length;
        }
    }
    const std::vector<std::pair<int, std::string>> expected = {
        {0x1001, "Button"}, {0x2006, ":"}, {0x1001, "focus"}, {0x1005, ">"}, {0x1002, "."},
        {0x1001, "x"}, {0x2007, ","}, {0x1003, "#"}, {0x1001, "y"}, {0x2008, "["},
        {0x1001, "a"}, {0x200D, "~="}, {0x200B, "\"b\""}, {0x2009, "]"}, {0x2001, "{"},
        {0x1001, "color"}, {0x2006, ":"}, {0x200C, "red"}, {0x2005, ";"},
        {0x1001, "border"}, {0x2006, ":"}, {0x200C, "1px solid"}, {0x2005, ";"}, {0x2002, "}"},
    };
    ASSERT_EQ(steps.size(), expected.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].code, expected[i].first) << i;
        EXPECT_EQ(steps[i].token, expected[i].second) << i;
    }
    EXPECT_EQ(s.scanner.line, 4);
    EXPECT_EQ(s.scanner.position, s.scanner.length);
}

}  // namespace
