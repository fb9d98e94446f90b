// The item-container serialiser over the real Combo rows: the inner
// dataset's three lines between addChild and the setters, its variable
// made one identifier, the child cases.
#include "lumemit/serialize/components/ItemContainerSerializer.h"

#include "lumemit/tests/serialize/components/ComponentsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace ItemContainerSerializerTest {

using namespace lumemit;
using SerializeTestSupport::S;
using SerializeTestSupport::X;

// codecolumn and datacolumn are there to give two setter lines, so that the place of the inner
// dataset before them can be seen.
const char kOpen[] = "<Combo id=\"cbo\" left=\"10\" top=\"10\" width=\"100\" height=\"20\" codecolumn=\"code\" "
                     "datacolumn=\"name\">";
const char kInner[] = "<ColumnInfo><Column id=\"code\"/></ColumnInfo><Rows><Row><Col id=\"code\">1</Col></Row></Rows>";

class EmitItemContainer : public ComponentsTestSupport::ComponentClasses {
protected:
    // Writes one Combo with the given children. An empty string gives a combo with no child at
    // all, which is a case of its own below.
    std::string Combo(const std::string& children, const std::string& parent = "this")
    {
        return Run<CSerializeItemContainer>(kOpen + children + "</Combo>", parent).main;
    }
};

}  // namespace ItemContainerSerializerTest

using namespace ItemContainerSerializerTest;

TEST_F(EmitItemContainer, InnerDatasetStandsBetweenAddChildAndTheSetters)
{
    // Stops before the parent argument, so that each case can add its own parent expression.
    const std::string create = "obj = new Combo(\"cbo\", \"absolute\", \"10\", \"10\", \"100\", \"20\", null, null, ";
    const std::string setters = "obj.set_codecolumn(\"code\");\nobj.set_datacolumn(\"name\");\n";
    // Starts at the dot, because the variable in front of it is what differs between datasets.
    const std::string contents = "._setContents(\"<ColumnInfo><Column id=\\\"code\\\"/></ColumnInfo><Rows><Row>"
                                 "<Col id=\\\"code\\\">1</Col></Row></Rows>\");\n";
    // The variable joins the two ids with an underscore: cbo and inner give cbo_inner. The
    // dataset's parent is written as this.cbo, a path through the form, and the addChild line
    // stands ahead of it.
    EXPECT_EQ(Combo(std::string("<Dataset id=\"inner\">") + kInner + "</Dataset>"),
              create + "this);\nthis.addChild(obj.name, obj);\n"
                       "var cbo_inner = new Dataset(\"cbo_inner\", this.cbo);\ncbo_inner" +
                  contents + "obj.set_innerdataset(cbo_inner);\n" + setters);
    // A second child is not read; the first's name does not matter.
    EXPECT_EQ(Combo(std::string("<Items id=\"inner\">") + kInner + "</Items><Dataset id=\"two\"><x/></Dataset>"),
              create + "this);\nthis.addChild(obj.name, obj);\n"
                       "var cbo_inner = new Dataset(\"cbo_inner\", this.cbo);\ncbo_inner" +
                  contents + "obj.set_innerdataset(cbo_inner);\n" + setters);
    // With no id on the child the underscore still stands, giving cbo_, and an empty contents line
    // is written. The parent path grows with the form's expression, to this.div00.cbo.
    EXPECT_EQ(Combo("<Dataset/>", "this.div00"),
              create + "this.div00);\nthis.div00.addChild(obj.name, obj);\n"
                       "var cbo_ = new Dataset(\"cbo_\", this.div00.cbo);\ncbo_._setContents(\"\");\n"
                       "obj.set_innerdataset(cbo_);\n" + setters);
    // With no child none of the three lines is written, and the setters follow addChild directly.
    EXPECT_EQ(Combo(""), create + "this);\nthis.addChild(obj.name, obj);\n" + setters);
}

TEST_F(EmitItemContainer, VariableIsOneIdentifier)
{
    struct Row {
        const char* name;
        const char* variable;
    };
    // A hyphen or a space becomes an underscore, a leading digit gets one put in front, and a
    // dollar sign is kept. The accented letter is two bytes in UTF-8 and becomes two underscores,
    // one for each byte. An empty name stays empty.
    const Row rows[] = {{"cbo_inner", "cbo_inner"}, {"cbo-1_in ner", "cbo_1_in_ner"}, {"1cbo_x", "_1cbo_x"},
                        {"$a_\xc3\xa9", "$a___"}, {"", ""}};
    for (const Row& row : rows)
        EXPECT_EQ(S(InnerDatasetVariable(X(row.name))), row.variable) << row.name;
    // Only the variable is changed. The dataset's own name stays "c-1_9" as a string, and the
    // combo is reached with brackets, since this.c-1 would be read as a subtraction.
    const std::string text = Run<CSerializeItemContainer>("<Combo id=\"c-1\"><Dataset id=\"9\"/></Combo>").main;
    EXPECT_NE(text.find("var c_1_9 = new Dataset(\"c-1_9\", this[\"c-1\"]);\nc_1_9._setContents(\"\");\n"
                        "obj.set_innerdataset(c_1_9);\n"),
              std::string::npos)
        << text;
}
