// The cookie texts of shared variables: one per variable, with what could
// end the cookie, add an attribute or be trimmed off percent-encoded, so
// that the text decodes back to the variable's name and value.
#include "lumolewidgets/Web/Cy_WebCookieSync.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Narrow(const std::u16string& text)
{
    std::string out;
    for (char16_t unit : text)
        out += unit < 0x80 ? char(unit) : '?';
    return out;
}

TEST(WebCookieSyncTest, EachVariableIsOneEncodedCookieText)
{
    const struct {
        const char* name;
        const char* value;
        const char* text;
    } cases[] = {
        {"a", "1", "a=1"},
        {"b", "x", "b=x"},
        {"a", "x; admin=1", "a=x%3B admin=1"},
        {"b", "line\r\nSet-Cookie: c=3", "b=line%0D%0ASet-Cookie: c=3"},
        {"pc", "100%", "pc=100%25"},
        {"n=1", "v", "n%3D1=v"},
        {"sp", " padded ", "sp=%20padded%20"},
        {"tab", "a\tb", "tab=a%09b"},
        {"empty", "", "empty="},
        {"eq", "a=b", "eq=a=b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Narrow(CyWebCookieText({Cy_XString(c.name), Cy_XString(c.value)})), c.text) << c.name;
    const std::vector<std::u16string> texts =
        CyWebCookieTexts({{Cy_XString("a"), Cy_XString("1;2")}, {Cy_XString("b"), Cy_XString("x")}});
    EXPECT_EQ(texts, (std::vector<std::u16string> {u"a=1%3B2", u"b=x"}));
}

}  // namespace
