// Application, preload and style statements, byte for byte.
#include "lumemit/emit/ApplicationEmitters.h"
#include "lumemit/emit/StyleEmitters.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumemit;

namespace ApplicationEmittersTest {

// Copies by length rather than up to the first zero character, so the comparisons cover the whole
// text.
std::string S(const Cy_XString& text) { return std::string(text.GetString(), size_t(text.GetLength())); }
Cy_XString X(const char* text) { return Cy_XString(text); }

// Only the code page varies between calls, so the test can hold the rest of the statement fixed as
// a head and a tail.
ServiceEntry Service(const char* codePage)
{
    ServiceEntry s;
    s.typeDefinitionUrl = X("td.xml");
    s.prefixId = X("Base");
    s.type = X("form");
    s.url = X("./Base/");
    s.cacheLevel = X("session");
    s.codePage = X(codePage);
    s.language = X("Korean");
    s.version = X("");
    s.communicationVersion = X("1");
    return s;
}

TEST(EmitApplicationStatements, NullStandsForNoValueExactly)
{
    // Only the exact lower-case word null loses its quotes. "NULL" stays a quoted string, and an
    // empty code page becomes "" rather than null.
    const std::string head = "this._addService(\"td.xml\", \"Base\", \"form\", \"./Base/\", \"session\", ";
    const std::string tail = ", \"Korean\", \"\", \"1\");\n";
    EXPECT_EQ(S(ScriptAddService(Service("null"))), head + "null" + tail);
    EXPECT_EQ(S(ScriptAddService(Service("utf-8"))), head + "\"utf-8\"" + tail);
    EXPECT_EQ(S(ScriptAddService(Service("NULL"))), head + "\"NULL\"" + tail);
    EXPECT_EQ(S(ScriptAddService(Service(""))), head + "\"\"" + tail);

    // The same word gives different results by position: as the value it becomes null, as the
    // third argument false. Other text is quoted in both places, so "true" arrives as a string and
    // "Null" is kept as written.
    EXPECT_EQ(S(ScriptAddVariable(X("count"), X("null"), X("null"))), "this._addVariable(\"count\", null, false);\n");
    EXPECT_EQ(S(ScriptAddVariable(X("count"), X("10"), X("true"))),
              "this._addVariable(\"count\", \"10\", \"true\");\n");
    EXPECT_EQ(S(ScriptAddVariable(X("count"), X(""), X("Null"))), "this._addVariable(\"count\", \"\", \"Null\");\n");
}

TEST(EmitApplicationStatements, RegistrationsAndFrames)
{
    EXPECT_EQ(S(ScriptAddImage(X("i"), X("u.png"))), "this._addImage(\"i\", \"u.png\");\n");
    EXPECT_EQ(S(ScriptLoadCss(X("a.css"))), "this.loadCss(\"a.css\");\n");
    // The rows are pasted in unchanged, line feed included. ScreenInfoEntry, checked next, returns
    // its row without one, so whoever joins rows has to supply the separators.
    EXPECT_EQ(S(ScriptScreenInfo(X("\t\t{a:1}\n"))),
              "var screeninfo = [\n\t\t{a:1}\n];\nthis._loadScreenInfo(screeninfo);\n");
    EXPECT_EQ(S(ScreenInfoEntry(X("a:1"))), "\t\t{a:1}");
    // The second argument is a ready-made argument list: its strings come already quoted, and only
    // the closing "this" is added after it.
    EXPECT_EQ(S(ScriptCreateMainFrame(X("mf"), X("\"absolute\", 0"))),
              "var mainframe = this.createMainFrame(\"mf\", \"absolute\", 0, this);\n");
    // The hook assigns to the variable that the main frame statement declares, so it has to come
    // after that statement in the script.
    EXPECT_EQ(S(ScriptMainFrameBodyHook()), "mainframe.on_createBodyFrame = this.mainframe_createBodyFrame;\n");
    EXPECT_EQ(S(ScriptCreateWidget(X("w"), X("1"))), "widget = this.createWidget(\"w\", 1, this);\n");
    EXPECT_EQ(S(ScriptCreateTray(X("t"))), "tray = this.createTray(\"t\", this);\n");
}

TEST(EmitApplicationStatements, PreloadList)
{
    EXPECT_EQ(S(ScriptAddPreload(X("fdl"), X("Base::a.jfdl"))), "this._addPreloadList(\"fdl\", \"Base::a.jfdl\");\n");
    // An empty last argument is dropped, leaving three arguments instead of a fourth that is "".
    EXPECT_EQ(S(ScriptAddDataPreload(X("u"), X("ds"), X(""))), "this._addPreloadList(\"data\", \"u\", \"ds\");\n");
    EXPECT_EQ(S(ScriptAddDataPreload(X("u"), X("ds"), X("a=1"))),
              "this._addPreloadList(\"data\", \"u\", \"ds\", \"a=1\");\n");
    // An empty list yields no function, and ScriptPreloadCall yields no call for the same input,
    // so the script does not call a function it lacks.
    EXPECT_EQ(S(ScriptPreloadFunction(X(""))), "");
    EXPECT_EQ(S(ScriptPreloadFunction(X("a();\nb();\n"))),
              "this.loadPreloadList = function()\n{\n    a();\n    b();\n};");
    // A list whose last statement lacks its line feed keeps its bytes.
    EXPECT_EQ(S(ScriptPreloadFunction(X("a();\nb();"))),
              "this.loadPreloadList = function()\n{\n    a();\n    b();};");
    EXPECT_EQ(S(ScriptPreloadCall(X(""))), "");
    // The list is tested only for being empty; its text does not reach the call.
    EXPECT_EQ(S(ScriptPreloadCall(X("a();\n"))), "this.loadPreloadList();");
}

TEST(EmitStyleStatements, ValuesAndRules)
{
    EXPECT_EQ(S(ScriptNewStyleValue(X("color"), X("red"))), "\nobj = new lumetra.Style_color(\"red\");\n");
    EXPECT_EQ(S(ScriptNewPlainStyleValue(X("1px"))), "\nobj = new lumetra.Style_value(\"1px\");\n");
    // The states are pasted between the brackets as given, so the caller quotes and separates
    // them.
    EXPECT_EQ(S(ScriptAddCss(X(".Button"), X("color"), X("\"normal\", \"focused\""))),
              "this._addCss(\".Button\", \"color\", obj, [\"normal\", \"focused\"]);\n");
    // A selector with the |= operator gives no statement at all. The last check of this test shows
    // the same after CssRuleSelector, which changes the quotes but keeps the operator.
    EXPECT_EQ(S(ScriptAddCss(X("Button[name|='b']"), X("color"), X(""))), "");
    // A selector from CSS text lands escaped in its script string.
    EXPECT_EQ(S(ScriptAddCss(X("a\\:b"), X("n"), X(""))), "this._addCss(\"a\\\\:b\", \"n\", obj, []);\n");
    // Outer blanks are trimmed, the line feed and space between the parts become one space, and
    // double quotes turn into single ones, which need no escape inside a double-quoted script
    // string.
    EXPECT_EQ(S(CssRuleSelector(X("  Button[name=\"b\"]\n .x \t"))), "Button[name='b'] .x");
    EXPECT_EQ(S(ScriptAddCss(CssRuleSelector(X("Button[name|=\"b\"]")), X("n"), X(""))), "");
}

}  // namespace ApplicationEmittersTest
