// Encoders, expression rewrites and XML element text, byte for byte.
#include "lumemit/text/ExpressionRewrites.h"
#include "lumemit/text/TextEncoders.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/xml/Cy_XmlDoc.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumemit;

namespace TextEncodersTest {

// Converts by length instead of stopping at the first zero byte, as its counterpart X does in the
// other direction, so the tables below compare exactly the bytes that an encoder or rewrite
// produced. The tests call the functions directly on such texts and need no fixture; the XML ones
// parse a small document first and walk its elements.
std::string S(const Cy_XString& text) { return std::string(text.GetString(), size_t(text.GetLength())); }
Cy_XString X(const std::string& text) { return Cy_XString(text.c_str(), int(text.size())); }


TEST(EmitEncoders, ScriptStringsEscapeTheirSevenBytes)
{
    // The seven are the backslash, the double quote, \b, \f, \n, \r and \t. Single quotes and
    // slashes stay as they are. Bytes from 0x80 up pass through even where they form no valid
    // UTF-8, like the stray 0x80 and 0xFF, so the text is handled byte by byte without a check of
    // its encoding.
    struct Row {
        std::string text;
        std::string escaped;
    } rows[] = {
        {"C:\\a \"b\"\n", "C:\\\\a \\\"b\\\"\\n"},
        {"\b\f\r\t", "\\b\\f\\r\\t"},
        {"it's a/b", "it's a/b"},
        {"\xED\x95\x9C\x80\xFF", "\xED\x95\x9C\x80\xFF"},
        {"", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(S(EscapeScriptString(X(row.text))), row.escaped) << row.text;
}

TEST(EmitEncoders, XmlTextEscapesMarkupAndControlBytes)
{
    // Bytes below 0x20 become decimal references, so 0x1F gives &#31;. Tabs and line ends are
    // included because an XML parser would turn raw ones inside an attribute into spaces. The
    // bytes of a multi-byte character must not be taken for control bytes, though they are
    // negative where char is signed.
    struct Row {
        std::string text;
        std::string escaped;
    } rows[] = {
        {"a<b & \"c\"", "a&lt;b &amp; &quot;c&quot;"},
        {"\x1F", "&#31;"},
        {"\x01", "&#1;"},
        {"\t\n\r", "&#9;&#10;&#13;"},
        {"x>y 'q'", "x&gt;y 'q'"},
        {"\xC3\xA9", "\xC3\xA9"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(S(EscapeXmlText(X(row.text))), row.escaped) << row.text;
}

TEST(EmitEncoders, BackslashPairsAndDigits)
{
    // In the text itself the first input is a, two backslashes, b. Each pair becomes one slash and
    // a backslash without a partner is dropped, so three in a row give a single slash.
    EXPECT_EQ(S(BackslashPairsToSlash(X("a\\\\b"))), "a/b");
    EXPECT_EQ(S(BackslashPairsToSlash(X("a\\b"))), "ab");
    EXPECT_EQ(S(BackslashPairsToSlash(X("ab\\"))), "ab");
    EXPECT_EQ(S(BackslashPairsToSlash(X("\\\\\\"))), "/");
    // Empty text counts as all digits, so a caller that needs a number has to test for empty
    // itself. A sign or a decimal point is enough to refuse.
    struct Row {
        const char* text;
        int digits;
    } rows[] = {{"", 1}, {"12", 1}, {"12px", 0}, {"-1", 0}, {"1.5", 0}};
    for (const Row& row : rows)
        EXPECT_EQ(IsAllDigits(Cy_XString(row.text)), row.digits) << row.text;
}

TEST(EmitRewrites, ExpressionsAreRewrittenAsTheRuntimeReadsThem)
{
    // The Math names are matched together with their opening parenthesis, so Math.ceil2( is not
    // rewritten a second time. Between "new" and the class name only spaces are skipped: one is
    // required, several are kept, and a tab does not count. Word ends are not checked, hence
    // "Date2s" and "renew Date2(". Text that ends in the blanks after "new" comes back unchanged.
    struct Row {
        const char* text;
        const char* rewritten;
    } rows[] = {
        {"Math.round(Math.ceil(a))", "Math.round2(Math.ceil2(a))"},
        {"Math.floor(x)", "Math.floor2(x)"},
        {"Math.ceil2(a)", "Math.ceil2(a)"},
        {"new Date", "new Date2"},
        {"newDate", "newDate"},
        {"new    Date(", "new    Date2("},
        {"new Dates", "new Date2s"},
        {"renew Date(", "renew Date2("},
        {"newx; new Date(", "newx; new Date("},
        {"new\tDate()", "new\tDate()"},
        {"new Imag", "new Imag"},
        {"new Image(", "new lumetra.Image("},
        {"x = new Image(1, 2)", "x = new lumetra.Image(1, 2)"},
        {"new          ", "new          "},
        {"", ""},
    };
    for (const Row& row : rows) {
        const Cy_XString text(row.text);
        // The three rewrites are chained, each working on the result of the one inside it, so a
        // row may be changed by more than one.
        EXPECT_EQ(S(ConvertNewImage(ConvertNewDate(ReplaceMathCalls(text)))), row.rewritten) << row.text;
        EXPECT_STREQ(text, row.text);  // the caller's text is untouched
    }
}

TEST(EmitRewrites, ExpressionValuesAreRecognisedByNameOrPrefix)
{
    // The first argument is the attribute's name, the second its value. Either the name expr or a
    // value starting with expr: in any case of letters brings on the rewrite, and the prefix is
    // kept. The bare word without its colon is not enough, and an empty name matches nothing.
    EXPECT_EQ(S(RewriteExpressionValue(X("EXPR"), X("Math.ceil(a)"))), "Math.ceil2(a)");
    EXPECT_EQ(S(RewriteExpressionValue(X("text"), X("Expr:Math.ceil(a)"))), "Expr:Math.ceil2(a)");
    EXPECT_EQ(S(RewriteExpressionValue(X("text"), X("expr"))), "expr");
    EXPECT_EQ(S(RewriteExpressionValue(X(""), X("Math.ceil(a)"))), "Math.ceil(a)");
}

TEST(EmitRewrites, NotEqualIsWrittenAsScriptOutsideLiteralsAndComments)
{
    // Only the two characters side by side are replaced, so <=, >= and "e < f > g" stay. A slash
    // after an operator or after return opens a regular expression, and one inside [ ] does not
    // close it. After a name or number it divides, so the text behind it is still code. An escaped
    // quote keeps its string open, and an unclosed string runs to the end of the script.
    struct Row {
        const char* script;
        const char* expected;
    } rows[] = {
        {"this.f = function() { if (a <> b) return x <> 1; };", "this.f = function() { if (a != b) return x != 1; };"},
        {"x = a<>b;", "x = a!=b;"},
        {"s = \"a <> b\" + 'c <> \\' d' + `e <> ${f}`;", "s = \"a <> b\" + 'c <> \\' d' + `e <> ${f}`;"},
        {"// a <> b\nx = a <> b; /* c <> d */", "// a <> b\nx = a != b; /* c <> d */"},
        {"r = /<>[/]<>/g.test(s) <> q;", "r = /<>[/]<>/g.test(s) != q;"},
        {"return /<>/;", "return /<>/;"},
        {"q = a / 2 <> b / 3;", "q = a / 2 != b / 3;"},
        {"s = \"open <>", "s = \"open <>"},
        {"s = \"a\";\nt = b <> \"\\\"<>\";", "s = \"a\";\nt = b != \"\\\"<>\";"},
        {"x = a <= b && c >= d && e < f > g;", "x = a <= b && c >= d && e < f > g;"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(S(NotEqualAsScript(X(row.script))), row.expected) << row.script;
}

TEST(EmitRewrites, TheMathMapHoldsItsThreePairsAndTheFirstNameWins)
{
    // The map is filled without any call from the test.
    ASSERT_NE(g_MathCallRewrites, nullptr);
    ASSERT_EQ(g_MathCallRewrites->GetSize(), 3);
    EXPECT_STREQ(g_MathCallRewrites->GetAt(0).name, "Math.ceil(");
    EXPECT_STREQ(g_MathCallRewrites->GetAt(2).value, "Math.round2(");

    // A null pointer makes the first call create the array. The results 0 and 1 are the positions
    // of the new entries; a name already present gives -1 and keeps its first value.
    Cy_NamedStrArrayObject* map = nullptr;
    EXPECT_EQ(AddNamedString("a", &map, "first"), 0);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(AddNamedString("b", &map, "x"), 1);
    EXPECT_EQ(AddNamedString("a", &map, "second"), -1);
    EXPECT_STREQ(map->GetValue("a"), "first");
    // The array was created through the plain pointer, so the test has to give up the reference
    // itself.
    map->Release();
}

TEST(EmitXmlText, ElementsAreWrittenOnOneLineWithTheirAttributesEscaped)
{
    const char* document = "<Root>"
                           "<Col size=\"80\"/>"
                           "<Col>a&amp;b</Col>"
                           "<Chart expr=\"Math.ceil(x)\" text=\"a&lt;b &quot;c&quot;\" v=\"expr:new Date()\">"
                           "  <Series id=\"s1\"><Point x=\"1\"/></Series>\n"
                           "  <Series id=\"s2\">text</Series>"
                           "</Chart>"
                           "<Empty/>"
                           "</Root>";
    // The pointer keeps the document alive while node moves over its elements.
    Cy_ObjectPtrT<Cy_XmlDoc> parsed(new Cy_XmlDoc);
    ASSERT_TRUE(parsed->LoadXML(document, -1));
    Cy_XmlNode node(Cy_XmlNode(parsed->GetRootNode()).GetFirstChild());
    EXPECT_EQ(S(XmlElementText(node, 1)), "<Col size=\"80\"/>");
    node.SetNode(node.GetNext());
    // The parser decodes the text to a&b and writing escapes it again. The plain form on the next
    // line leaves text out altogether.
    EXPECT_EQ(S(XmlElementTextWithContent(node)), "<Col>a&amp;b</Col>");
    EXPECT_EQ(S(XmlElementText(node, 1)), "<Col/>");
    node.SetNode(node.GetNext());
    // The string starts with a blank, so it can follow the element name directly. The attribute
    // expr is rewritten because of its name and v because of its prefix; text is only escaped
    // again.
    const std::string attributes =
        " expr=\"Math.ceil2(x)\" text=\"a&lt;b &quot;c&quot;\" v=\"expr:new Date2()\"";
    EXPECT_EQ(S(XmlAttributesText(node)), attributes);
    EXPECT_EQ(S(XmlElementText(node, 0)), "<Chart" + attributes + "/>");
    // With 1 the child elements are written at any depth but their text is not, so the second
    // Series closes itself. The blanks and line feed between the children disappear in both forms.
    EXPECT_EQ(S(XmlElementText(node, 1)),
              "<Chart" + attributes + "><Series id=\"s1\"><Point x=\"1\"/></Series><Series id=\"s2\"/></Chart>");
    EXPECT_EQ(S(XmlElementTextWithContent(node)), "<Chart" + attributes +
                                                      "><Series id=\"s1\"><Point x=\"1\"/></Series>"
                                                      "<Series id=\"s2\">text</Series></Chart>");
    node.SetNode(node.GetNext());
    EXPECT_EQ(S(XmlElementTextWithContent(node)), "<Empty/>");
    // A null node gives empty text.
    EXPECT_EQ(S(XmlElementText(Cy_XmlNode(), 1)), "");
}

}  // namespace TextEncodersTest
