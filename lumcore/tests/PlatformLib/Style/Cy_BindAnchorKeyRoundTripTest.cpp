// Print, load, print is stable for the binding, anchor, hot-key, contact,
// location, path and accessibility values over texts generated from each
// value's own words, mixed with words it does not know.
#include "lumcore/PlatformLib/Style/Cy_Accessibility.h"
#include "lumcore/PlatformLib/Style/Cy_Anchor.h"
#include "lumcore/PlatformLib/Style/Cy_Bind.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"
#include "lumcore/PlatformLib/Style/Cy_Contactname.h"
#include "lumcore/PlatformLib/Style/Cy_Contents.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumcore/PlatformLib/Style/Cy_Location.h"
#include "lumcore/PlatformLib/Style/Cy_PathData.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

struct RoundTripCase {
    const char* name;
    std::function<Cy_PropertyValue_Interface*()> make;
    std::vector<std::string> words;
    const char* joiner;  // what goes between two words
    int maxWords;
};

std::string Print(Cy_PropertyValue_Interface& value, const std::string& text, const char* separator)
{
    value.Load(Cy_XString(text.c_str()), Cy_XString(separator));
    Cy_XString out;
    value.Save(out, Cy_XString(separator));
    return out.GetString();
}

TEST(ValueRoundTrip, PrintLoadPrintIsStable)
{
    const RoundTripCase cases[] = {
        {"BindExprPropTemp", [] { return new Cy_BindExprPropTemp; }, {"bind:A", "expr:a+b", "x", " "}, "", 3},
        {"Bind", [] { return new Cy_Bind; }, {"ds", " ", "main", "bind:x"}, "", 3},
        {"InnerBind", [] { return new Cy_InnerBind; }, {"inner", " ", "x"}, "", 3},
        {"Expr", [] { return new Cy_Expr; }, {"a", "+", "1", "(", ")", "*", "\"s\""}, " ", 5},
        {"Contents", [] { return new Cy_Contents; }, {"<a>", "</a>", "<b/>", "text", "<c x='1'>", "</c>"}, "", 5},
        {"Anchor", [] { return new Cy_Anchor; }, {"left", "TOP", "Right", "bottom", "all", "none", "centre", ","},
         " ", 5},
        {"HotKey", [] { return new Cy_HotKey; }, {"CTRL", "ctrl", "SHIFT", "alt", "Control", "+", "F5", "x", "F12"},
         "+", 4},
        {"Contactname", [] { return new Cy_Contactname; }, {"Kim", "''", "'a b'", "Dr", "O\\'B", "\"q\"", " "}, " ", 7},
        {"Location", [] { return new Cy_Location; }, {"37.5", "127", "-1", "1e300", "x", "#1", "5px"}, " ", 3},
        {"Coords", [] { return new Cy_Coords; }, {"1", "2.5", "-3", "nan", "0"}, " ", 8},
        {"PathData", [] { return new Cy_PathData; }, {"M", "L", "H", "V", "Z", "0", "10", "-5", "C", "1,2"}, " ", 8},
        {"Accessibility", [] { return new Cy_Accessibility; },
         {"button", "enable", "disable", "all", "child", "'Save'", "'@x'", "''", "'a b'"}, " ", 7},
    };
    std::mt19937 random(1234);
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int round = 0; round < 150; ++round) {
            std::string text;
            const int count = 1 + int(random() % unsigned(c.maxWords));
            for (int i = 0; i < count; ++i) {
                if (i > 0)
                    text += c.joiner;
                text += c.words[random() % c.words.size()];
            }
            for (const char* separator : {" ", ","}) {
                Cy_ObjectPtrT<Cy_PropertyValue_Interface> value(c.make());
                const std::string first = Print(*value, text, separator);
                const std::string second = Print(*value, first, separator);
                EXPECT_EQ(second, first) << "text \"" << text << "\" separator \"" << separator << "\"";
            }
        }
    }
}

}  // namespace
