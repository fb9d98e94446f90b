// The style-value converters over the engine's style-value classes: the
// background's image, position and defaults, the bordertype's corners, the
// border's four lines, the line's width, the accessibility's enable, and
// the names without a converter.
#include "lumemit/style/ConvertStyleValue.h"

#include <gtest/gtest.h>

#include <string>

namespace ConvertStyleValueTest {

std::string Convert(const char* name, const char* value)
{
    const Cy_XString text = lumemit::ConvertStyleValue(Cy_XString(name), Cy_XString(value));
    return std::string(text.GetString(), size_t(text.GetLength()));
}

}  // namespace ConvertStyleValueTest

using ConvertStyleValueTest::Convert;

TEST(EmitConvertStyleValue, EachConverterGivesItsFieldsInOrder)
{
    struct Row {
        const char* name;
        const char* value;
        const char* fields;
    } rows[] = {
        {"background", "URL(\"a.png\")", R"(","a.png","","0","0","0","0","true)"},
        {"background", "url('a.png')", R"(","a.png","","0","0","0","0","true)"},
        {"background", "url(a.png)", R"(","a.png","","0","0","0","0","true)"},
        {"background", "url('a.png') center bottom", R"(","a.png","","0","0","50","100","true)"},
        {"background", "url('a.png') 10% 20", R"(","a.png","","0","0","10%","20","true)"},
        {"background", "   ", R"(","","","0","0","0","0","true)"},
        // The engine drops a position word it does not know.
        {"background", "url('a.png') x 5", R"(","a.png","","0","0","5","0","true)"},
        {"background", "#ff0000 url('a.png') no-repeat", R"(#ff0000ff","a.png","no-repeat","0","0","0","0","true)"},
        {"bordertype", "round 5 5", R"(round","5","5","true","true","true","true)"},
        {"bordertype", "round 5 5 lefttop", R"(round","5","5","true","false","false","false)"},
        {"line", "2px solid red", R"(2","solid","red",")"},
        {"line", "solid red", R"(0","solid","red",")"},
        {"accessibility", "button disable all 'OK' 'press' 'go'", R"(button","false","all","OK","press","go)"},
        {"accessibility", "button enable all '' '' ''", R"(button","true","all","","",")"},
        {"accessibility", "no quotes", R"(","true","all","","",")"},
        {"font", "9 Arial", ""},
        {"padding", "1 2 3 4", ""},
        {"unlisted", "x", ""},
        {"pointColor", "red", ""},
        {"scalar", "5", ""},
        {"Background", "url('a.png')", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Convert(row.name, row.value), row.fields) << row.name << " " << row.value;
}

TEST(EmitConvertStyleValue, FieldsAreEscapedForTheScriptString)
{
    // The value comes as the sheet holds it; a field holding a quote, a
    // backslash or a line break stays inside its string (the engine's
    // colour, image and width fields hold none).
    struct Row {
        const char* name;
        const char* value;
        const char* fields;
    } rows[] = {
        {"accessibility", "button enable all 'a\"b' 'c\\d' 'e\nf'", R"(button","true","all","a\"b","c\\d","e\nf)"},
        {"accessibility", "button enable all '\");alert(1);(\"' '' ''", R"(button","true","all","\");alert(1);(\"","",")"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Convert(row.name, row.value), row.fields) << row.name << " " << row.value;
}

TEST(EmitConvertStyleValue, ABorderTakesItsFirstFourLines)
{
    const std::string line = Convert("line", "1px solid red");
    EXPECT_EQ(Convert("border", "1px solid red,1px solid red,1px solid red,1px solid red,2px dashed blue"),
              line + "\",\"" + line + "\",\"" + line + "\",\"" + line);
    EXPECT_EQ(Convert("border", "1px solid red"), line);
}
