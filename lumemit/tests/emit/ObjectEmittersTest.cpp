// The object and component statements, byte for byte.
#include "lumemit/emit/ObjectEmitters.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumemit;

namespace ObjectEmittersTest {

// Checks the builders of script text by comparing each result with a complete expected string, so
// a changed blank, quote or line end fails. X turns a literal into the library's string type, a
// builder joins such texts into a statement, and S copies the result by its length into a
// std::string for the comparison. The tests share no state and can run in any order: one goes
// through a table of single calls, one nests the builders, and one passes texts that hold a NUL
// byte.
std::string S(const Cy_XString& text) { return std::string(text.GetString(), size_t(text.GetLength())); }
// Passes no length on, so the texts with an inner NUL byte further down call the two-argument
// constructor instead.
Cy_XString X(const char* text) { return Cy_XString(text); }

// Holds a finished result, not a call: all builders have run before the loop over the table
// starts.
struct Row {
    Cy_XString produced;
    std::string expected;
};

TEST(EmitObjectStatements, EachTemplateJoinsItsInputsUnchanged)
{
    // An empty text selects another form in several builders: ScriptAddChild writes obj.name
    // instead of a quoted name, ScriptSetter drops the target with its dot, and QuotedOrNull
    // writes null.
    const Cy_XString empty;
    // Quoting is split between caller and builder. ScriptNewComponent takes its arguments already
    // quoted, while ScriptSetter adds the outer quotes but passes a\"b through, so its value must
    // arrive escaped. The number given to the setters picks the path: 1 goes through style, while
    // 0 with a target, 2 without one and -1 on obj all call the setter directly.
    // ScriptMemberAddEventHandler expects the handler as this.h, whereas ScriptAddEventHandler
    // puts this. before a bare h.
    const Row rows[] = {
        {ScriptNewObjectVar(X("ds"), X("Dataset"), X("ds"), X("1"), X("null")),
         "var ds = new Dataset(\"ds\", 1, null);\n"},
        {ScriptNewObject(X("Timer"), X("t1"), X("100")), "obj = new Timer(\"t1\", 100);\n"},
        {ScriptNewComponent(X("Button"), X("b"), X("\"absolute\", \"10\", null"), X("this")),
         "obj = new Button(\"b\", \"absolute\", \"10\", null, this);\n"},
        {ScriptNewDatasetVar(X("ds"), X("this")), "var ds = new Dataset(\"ds\", this);\n"},
        {ScriptNewBindItem(X("item0"), X("edit"), X("value"), X("ds"), X("col")),
         "obj = new BindItem(\"item0\",\"edit\",\"value\",\"ds\",\"col\");\n"
         "this.addChild(obj.name, obj);\nobj.bind();\n"},
        {ScriptAddDataset(), "this._addDataset(obj.name, obj);\nobj = null;\n"},
        {ScriptAddChild(X("p"), empty, X("obj")), "p.addChild(obj.name, obj);\n"},
        {ScriptAddChild(X("p"), X("b"), X("obj")), "p.addChild(\"b\", obj);\n"},
        {ScriptAddObjChild(X("this.div00")), "this.div00.addChild(obj.name, obj);\n"},
        {ScriptAddObjChildToThis(), "this.addChild(obj.name, obj);\n"},
        {ScriptAddSeries(X("chart0")), "chart0.$addSeries(obj.name, obj);\n"},
        {ScriptShow(X("x")), "x.show();\n\n"},
        {ScriptSetter(empty, X("color"), X("red"), 1), "style.set_color(\"red\");\n"},
        {ScriptSetter(empty, X("color"), X("red"), 2), "set_color(\"red\");\n"},
        {ScriptSetter(X("this.b"), X("text"), X("a\\\"b"), 0), "this.b.set_text(\"a\\\"b\");\n"},
        {ScriptSetter(X("this.b"), X("color"), X("red"), 1), "this.b.style.set_color(\"red\");\n"},
        {ScriptSetStyleValue(empty, X("color"), X("focused"), X("red")),
         "style.setStyleValue(\"color\", \"focused\", \"red\");\n"},
        {ScriptSetStyleValue(X("obj"), X("color"), X(""), X("red")),
         "obj.style.setStyleValue(\"color\", \"\", \"red\");\n"},
        {ScriptObjSetter(X("color"), X("red"), 1), "obj.style.set_color(\"red\");\n"},
        {ScriptObjSetter(X("text"), X("OK"), -1), "obj.set_text(\"OK\");\n"},
        {ScriptObjGetSetter(X("p"), X("v")), "obj.getSetter(\"p\").set(\"v\");\n"},
        {ScriptSetPropertyCall(X("p"), X("v"), 1), "obj.style.setProperty(\"p\", \"v\");\n"},
        {ScriptSetPropertyCall(X("p"), X("v"), 0), "obj.setProperty(\"p\", \"v\");\n"},
        {ScriptSetInnerDataset(X("ds")), "obj.set_innerdataset(ds);\n"},
        {ScriptSetContents(X("this.g"), X("<x/>")), "this.g._setContents(\"<x/>\");\n"},
        {ScriptSetObjContents(X("c")), "obj._setContents(\"c\");\n"},
        {ScriptCallMethod(X("this"), X("go"), X("1, 2")), "this.go(1, 2);\n"},
        {ScriptCallObjMethod(X("go"), empty), "obj.go();\n"},
        {ScriptMemberAddEventHandler(X("b"), X("onclick"), X("this.h")),
         "this.b.addEventHandler(\"onclick\", this.h, this);\n"},
        {ScriptAddEventHandler(X("ds"), X("onload"), X("h")), "ds.addEventHandler(\"onload\", this.h, this);\n"},
        {ScriptObjAddEventHandler(empty, X("onclick"), X("h")), "obj.addEventHandler(\"onclick\", this.h, this);\n"},
        {ScriptObjAddEventHandler(X("div00"), X("onclick"), X("h")),
         "this.div00.addEventHandler(\"onclick\", this.h, this);\n"},
        {QuotedOrNull(empty), "null"},
        {QuotedOrNull(X("0")), "\"0\""},
        {PositionOrDefault(empty), "absolute"},
        {PositionOrDefault(X("relative")), "relative"},
        {PositionArguments(X("absolute"), X("null"), X("\"10\""), X("\"20\""), X("null"), X("null"), X("null")),
         "\"absolute\", null, \"10\", \"20\", null, null, null"},
    };
    // EXPECT_EQ lets the loop go on, so one wrong row does not hide the others.
    for (const Row& row : rows)
        EXPECT_EQ(S(row.produced), row.expected);
}

TEST(EmitObjectStatements, ConstructorArgumentsOfAVisibleComponent)
{
    // The builders in the order the component serialiser uses them: a
    // missing position and geometry still give seven arguments.
    const Cy_XString none;
    // PositionArguments quotes only the position; the other six texts go in as they are, which is
    // why each passes through QuotedOrNull first. Here 10 becomes "10" and an empty text becomes
    // null.
    const Cy_XString arguments = PositionArguments(PositionOrDefault(none), QuotedOrNull(X("10")), QuotedOrNull(none),
                                                   QuotedOrNull(X("0")), QuotedOrNull(none), QuotedOrNull(none),
                                                   QuotedOrNull(none));
    // The seven arguments stand between the quoted name and the parent, which makes nine in the
    // constructor call.
    EXPECT_EQ(S(ScriptNewComponent(X("Button"), X("b"), arguments, X("this"))),
              "obj = new Button(\"b\", \"absolute\", \"10\", null, \"0\", null, null, null, this);\n");
}

TEST(EmitObjectStatements, TextsWithANulByteAreWrittenWhole)
{
    // A value's length decides, not its first byte.
    const Cy_XString value("a\0b", 3);
    // Both sides need explicit lengths, because a plain literal would end at the NUL. The 5 bytes
    // are the three of the value and two quotes.
    EXPECT_EQ(S(QuotedOrNull(value)), std::string("\"a\0b\"", 5));
    // The text starts with the NUL, so a test of its first byte would take it for empty. The 11
    // bytes are 1 for the NUL, 8 for .show(); and 2 line ends.
    EXPECT_EQ(S(ScriptShow(Cy_XString("\0", 1))), std::string("\0.show();\n\n", 11));
}

}  // namespace ObjectEmittersTest
