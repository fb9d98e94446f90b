// The user component's member pages without windows: the function page's
// parameter list and signature, the texts each page writes into a class
// and where, the refusals, and a script the parser gives up on.
#include "lumide/dialogs/ucomp/model/UCompFunction.h"
#include "lumide/dialogs/ucomp/model/UCompOverride.h"
#include "lumide/dialogs/ucomp/model/UCompProperty.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumide::dialogs;

namespace UCompPagesTest {

// The text ends in "}" and one line break, so rfind('}') in the tests finds the class's own
// closing brace, not the function's.
const char kFoo[] = "class Foo extends Div\r\n{\r\n\tvar a;\r\n\tfunction one()\r\n\t{\r\n\t}\r\n}\r\n";
// With no variable in the class, the point has no place after one, and a declaration has to go
// right behind the opening brace.
const char kFooNoVars[] = "class Foo\r\n{\r\n\tfunction one()\r\n\t{\r\n\t}\r\n}\r\n";

// Finds the place for new text in a script. An empty class name stands for a page used outside a
// class, and a name the text does not declare still gives a parsed point.
UCompInsertPoint PointOf(const char* text, const char* className = "Foo")
{
    return UCompInsertPoint::Find(Cy_XString("Foo.jjs"), Cy_XString(text), Cy_XString(className));
}

// Apply returns insertions and leaves the text alone, so this puts them in. The text must be the
// one the point was found in, because the places are offsets into it.
std::string Edited(const char* text, const UCompOutcome& outcome)
{
    return ApplyInsertions(text, outcome.edits);
}

TEST(UCompInsertPoint, PlacesInTheClass)
{
    const std::string text = kFoo;
    // Asked for as "foo" and declared as "Foo": class names match without regard to case.
    const UCompInsertPoint point = PointOf(kFoo, "foo");
    ASSERT_TRUE(point.parsed);
    ASSERT_TRUE(point.classFound);
    // bodyStart is just past the opening brace and bodyEnd is the closing brace itself, so text
    // inserted at either place lands inside the class.
    EXPECT_EQ(text.find('{') + 1, static_cast<size_t>(point.bodyStart));
    EXPECT_EQ(text.rfind('}'), static_cast<size_t>(point.bodyEnd));
    // "var a;" is six characters long, so the offset is just behind the semicolon.
    EXPECT_EQ(text.find("var a;") + 6, static_cast<size_t>(point.afterLastVariable));
    EXPECT_EQ(-1, PointOf(kFooNoVars).afterLastVariable);
    EXPECT_FALSE(PointOf(kFoo, "Bar").classFound);
    // A variable the page wrote, with its access word, counts too.
    const char written[] = "class Foo {\r\n\tpublic var p_value;\r\n}";
    EXPECT_EQ(std::string(written).find(';') + 1, static_cast<size_t>(PointOf(written).afterLastVariable));
    // A class the text never closes ends with the text.
    EXPECT_EQ(11, PointOf("class Foo {").bodyEnd);
}

// The parameter string is what the signature puts between its brackets. A parameter without a type
// is written as its bare name, with no colon.
TEST(UCompFunctionPage, ParameterStringAndSignature)
{
    UCompFunction page;
    // Without a name there is no signature at all, not one with a gap in it.
    EXPECT_EQ("", page.Signature());
    page.name = "go";
    // A stringId of 0 means success; a refusal carries the number of its message.
    EXPECT_EQ(0, page.AddParameter("a", "String").stringId);
    EXPECT_EQ(0, page.AddParameter("b", "").stringId);
    EXPECT_EQ("a:String, b", page.Parameters());
    EXPECT_EQ("public function go(a:String, b)", page.Signature());
    page.access = "private";
    EXPECT_EQ("private function go(a:String, b)", page.Signature());

    // "B" clashes with "b" although the case and the type differ. The message quotes the name as
    // it was just typed, and the list stays at two entries.
    const UCompOutcome again = page.AddParameter("B", "Number");
    EXPECT_EQ(16508, again.stringId);
    EXPECT_EQ("Error", again.title);
    EXPECT_EQ("Parameter is already exist.\n\"B\"", again.message);
    EXPECT_EQ(2u, page.Entries().size());

    // Parameters are removed by their index in the list, so index 1 is "b".
    page.RemoveParameter(1);
    EXPECT_EQ("a:String", page.Parameters());
    page.RemoveParameter(0);
    EXPECT_FALSE(page.RemoveEnabled());
    EXPECT_EQ("", page.Parameters());

    // Add joins with ", ", Remove with a bare ",".
    UCompFunction three;
    for (const char* name : {"x", "w", "y"})
        three.AddParameter(name, "");
    EXPECT_EQ("x, w, y", three.Parameters());
    // Taking out the middle one of three leaves one separator to look at, and its blank is gone.
    three.RemoveParameter(1);
    EXPECT_EQ("x,y", three.Parameters());
    EXPECT_TRUE(three.RemoveEnabled());
}

TEST(UCompFunctionPage, TextsAndPlaces)
{
    UCompFunction page;
    page.name = "go";
    page.AddParameter("a", "String");
    page.AddParameter("b", "");
    // The method as written into a class: one tab deep, an empty line for the body, and CRLF
    // throughout like the script around it.
    const std::string method = "\tpublic function go(a:String, b)\r\n\t{\r\n\r\n\t}\r\n";

    // The last argument lists the functions that already exist. "go" is not among them, so the
    // page writes the method and may close.
    const UCompOutcome inClass = page.Apply(PointOf(kFoo), "Foo", {"one"});
    ASSERT_EQ(0, inClass.stringId);
    EXPECT_TRUE(inClass.closes);
    const std::string foo = kFoo;
    // The method goes in front of the closing brace, which therefore follows it unchanged.
    EXPECT_EQ(foo.substr(0, foo.rfind('}')) + method + "}\r\n", Edited(kFoo, inClass));

    // The class not declared: at the start of the text.
    EXPECT_EQ(method + kFoo, Edited(kFoo, page.Apply(PointOf(kFoo, "Bar"), "Bar", {})));

    // Without a class the function goes behind the whole text after an empty line, and it loses
    // the tab that methods get.
    UCompFunction bare;
    bare.name = "go";
    EXPECT_EQ(std::string(kFoo) + "\r\n\r\npublic function go()\r\n{\r\n\r\n}\r\n",
              Edited(kFoo, bare.Apply(PointOf(kFoo, ""), "", {})));
}

TEST(UCompFunctionPage, Refusals)
{
    UCompFunction page;
    EXPECT_FALSE(page.CanApply());
    // Apply checks the name itself and does not rely on the caller having asked CanApply first.
    const UCompOutcome empty = page.Apply(PointOf(kFoo), "Foo", {});
    EXPECT_EQ(16509, empty.stringId);
    EXPECT_EQ("Warning", empty.title);
    EXPECT_EQ("Function Name is empty. Enter function name.", empty.message);
    EXPECT_FALSE(empty.closes);

    page.name = "go";
    // "GO" in the list blocks "go". The message quotes the page's name, not the listed one.
    const UCompOutcome duplicate = page.Apply(PointOf(kFoo), "Foo", {"one", "GO"});
    EXPECT_EQ(16508, duplicate.stringId);
    EXPECT_EQ("Function is already exist.\n\"go\"", duplicate.message);
    EXPECT_TRUE(duplicate.edits.empty());

    // A point made without Find counts as not parsed. This page stays open on it, while the
    // override and property pages close.
    UCompInsertPoint unparsed;
    const UCompOutcome broken = page.Apply(unparsed, "Foo", {});
    EXPECT_EQ(16605, broken.stringId);
    EXPECT_EQ("", broken.title);
    EXPECT_EQ("Fail to parse script.", broken.message);
    EXPECT_FALSE(broken.closes);
    EXPECT_TRUE(broken.edits.empty());
}

// A row keeps the base function's text and whether the class already has it. The signature shows
// that text, while the script gets the call form.
TEST(UCompOverridePage, RowsCallFormsAndText)
{
    // "ONE" marks "one(a)" as overridden, so the names are compared without case and without the
    // part in brackets. "onclick" sorts before "one(a)" because 'c' comes before 'e'.
    const std::vector<UCompOverrideRow> rows = UCompOverride::Rows({"onclick[obj, e]", "one(a)", "Move", "init"}, {"ONE"});
    ASSERT_EQ(4u, rows.size());
    EXPECT_EQ("Move", rows[0].text);  // sorted, capitals first
    EXPECT_EQ("init", rows[1].text);
    EXPECT_EQ("onclick[obj, e]", rows[2].text);
    EXPECT_EQ("one(a)", rows[3].text);
    EXPECT_TRUE(rows[3].overridden);
    EXPECT_FALSE(rows[2].overridden);
    EXPECT_EQ("function onclick[obj, e]", UCompOverride::Signature(rows[2]));
    // A row that is already overridden has no signature to show.
    EXPECT_EQ("", UCompOverride::Signature(rows[3]));

    // Square brackets are cut off and replaced by "()", round ones are kept. In "[x]" the bracket
    // comes first and there is no name before it, so nothing is cut and "()" is added.
    struct { const char* text; const char* call; } forms[] = {
        {"onclick[obj, e]", "onclick()"}, {"init", "init()"}, {"one(a)", "one(a)"}, {"[x]", "[x]()"}};
    for (const auto& form : forms)
        EXPECT_EQ(form.call, UCompOverride::CallForm(form.text)) << form.text;

    // The written method has no access word, unlike the function page's, and the names in square
    // brackets do not reach the script.
    const UCompOutcome written = UCompOverride::Apply(rows[2], PointOf(kFoo));
    ASSERT_EQ(0, written.stringId);
    const std::string foo = kFoo;
    EXPECT_EQ(foo.substr(0, foo.rfind('}')) + "\tfunction onclick()\r\n\t{\r\n\r\n\t}\r\n}\r\n", Edited(kFoo, written));

    const UCompOutcome grey = UCompOverride::Apply(rows[3], PointOf(kFoo));
    EXPECT_EQ(16508, grey.stringId);
    EXPECT_EQ("Function is already exist.\n\"one(a)\"", grey.message);
    EXPECT_FALSE(grey.closes);

    // The page closes although nothing was written.
    const UCompOutcome broken = UCompOverride::Apply(rows[2], UCompInsertPoint());
    EXPECT_EQ(16605, broken.stringId);
    EXPECT_TRUE(broken.closes);
    EXPECT_TRUE(broken.edits.empty());
}

TEST(UCompPropertyPage, SignaturesAndTexts)
{
    // Names that differ by case alone give one row, in the spelling that came first.
    EXPECT_EQ((std::vector<std::string>{"size", "Total"}), UCompProperty::ListRows({"size", "Total", "total", "SIZE"}));

    UCompProperty page;
    EXPECT_EQ("", page.Signature());
    page.id = "p";
    // The preview shows the setter without "public"; the text written into the class has it.
    EXPECT_EQ("public function get p()\r\n\r\nfunction set p(str)\r\n", page.Signature());
    page.readOnly = true;
    EXPECT_EQ("public function get p()", page.Signature());

    // The first line carries no tab here because the expected texts below put a line break and a
    // tab in front of each accessor.
    const std::string getter = "public function get p()\r\n\t{\r\n\t\treturn p_value;\r\n\t}\r\n\r\n";
    const std::string setter = "public function set p(str)\r\n\t{\r\n\t\tp_value = str;\r\n\t}\r\n\r\n";
    // It begins with a line break because it is inserted directly behind a semicolon or an opening
    // brace.
    const std::string declaration = "\r\n\tpublic var p_value;\r\n";
    struct {
        const char* script;
        bool readOnly;
        std::string expected;
    } rows[] = {
        {kFoo, true,
         "class Foo extends Div\r\n{\r\n\tvar a;" + declaration + "\r\n\tfunction one()\r\n\t{\r\n\t}\r\n\r\n\t" + getter +
             "}\r\n"},
        {kFoo, false,
         "class Foo extends Div\r\n{\r\n\tvar a;" + declaration + "\r\n\tfunction one()\r\n\t{\r\n\t}\r\n\r\n\t" + getter +
             "\r\n\t" + setter + "}\r\n"},
        {kFooNoVars, true,
         "class Foo\r\n{" + declaration + "\r\n\tfunction one()\r\n\t{\r\n\t}\r\n\r\n\t" + getter + "}\r\n"},
    };
    for (const auto& row : rows) {
        page.readOnly = row.readOnly;
        // The declaration and the accessors go to two places, both counted in the untouched
        // script, so putting in one must not shift the other. In the last row the declaration
        // follows the opening brace, as there is no variable to follow.
        const UCompOutcome outcome = page.Apply({"size"}, PointOf(row.script));
        ASSERT_EQ(0, outcome.stringId);
        EXPECT_EQ(row.expected, Edited(row.script, outcome)) << row.script;
    }
}

TEST(UCompPropertyPage, Refusals)
{
    UCompProperty page;
    EXPECT_FALSE(page.CanApply());
    const UCompOutcome empty = page.Apply({}, PointOf(kFoo));
    EXPECT_EQ(16509, empty.stringId);
    EXPECT_EQ("Property ID is empty. Enter property ID.", empty.message);
    // "Size" is refused because of the listed "size", and the page stays open so that another ID
    // can be entered.
    page.id = "Size";
    const UCompOutcome listed = page.Apply({"size"}, PointOf(kFoo));
    EXPECT_EQ(16508, listed.stringId);
    EXPECT_EQ("Property is already exist.\n\"Size\"", listed.message);
    EXPECT_FALSE(listed.closes);
    const UCompOutcome broken = page.Apply({}, UCompInsertPoint());
    EXPECT_EQ(16605, broken.stringId);
    EXPECT_TRUE(broken.closes);
    EXPECT_TRUE(broken.edits.empty());
    // Where the function page writes at the start of the text for an undeclared class, this page
    // writes nothing.
    EXPECT_TRUE(page.Apply({}, PointOf(kFoo, "Bar")).edits.empty());
}

}  // namespace UCompPagesTest
