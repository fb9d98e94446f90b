// The inline style text of a cell: built from its values state by state,
// one value replaced, written back through the style writer with its undo
// record.
#include "GridCtseScene.h"

#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"

namespace gridctse_test {

using namespace lumide::contents;

// Helpers around one body cell and its style. Open has to come first, and Cell() is called again
// after each Open, because the cell belongs to the grid just loaded.
class GridCtseStyle : public GridCtseScene {
public:
    // Body cell (0, 1) of F, its design counterpart current.
    Cy_Cell* Cell()
    {
        // The real and the design cell share this index; the tests use it again to check that a
        // style written to one shows up in the other.
        const int index = CellIndex(0, 0, 1);
        (void)core->WriteProperty(0, index, "text", "b01", Grid().GetRealCellObject(0, index),
                                  Grid().GetDesignCellObject(0, index), nullptr, nullptr, -1);
        return Grid().GetRealCellObject(0, index);
    }
    static std::string Text(const Cy_Variant& value)
    {
        // A missing value reads as "<empty>", so a failed comparison tells it apart from a style
        // text of no characters.
        return value.Deref().IsEmptyOrNull() ? "<empty>" : Str(value.Deref().ToString());
    }
    std::string StyleOf(Cy_Object* object)
    {
        Cy_Variant text;
        // With path, value and state all empty nothing is replaced, and the text is just what the
        // object's present values give.
        EXPECT_TRUE(core->BuildStyleText(object, text, "", "", ""));
        return Text(text);
    }
    static std::string Style(Cy_Object* object)
    {
        Cy_Variant value;
        (void)object->GetProperty(Cy_XString("style"), value);
        return Text(value);
    }
    static std::string LineText(Cy_Object* object)
    {
        Cy_Variant value;
        (void)object->GetProperty(Cy_XString("line"), value);
        Cy_XString text;
        // A line value that is not an object leaves the text empty, so LineText never fails by
        // itself.
        if (value.Deref().GetTag() == CY_VT_OBJECT && value.Deref().ToObject())
            value.Deref().ToObject()->ConvToString(text);
        return Str(text);
    }
    // WriteStyleProperty takes the state as a code, while BuildStyleText and GetPathOwner take its
    // name.
    static int Code(const char* state) { return Cy_CSSObject::GetPseudoCode(state); }
};

TEST_F(GridCtseStyle, StyleTextsOfOneEdit)
{
    // The base state comes first in the text whichever was written first: red for "enabled" lands
    // before an existing ":focused" block. A cleared value keeps its name, as "color: ;", and a
    // lone "Arial" leaves the old font standing.
    const struct {
        const char* what;
        const char* before;
        const char* path;
        const char* value;
        const char* state;
        const char* after;
    } cases[] = {
        {"a second state", "color:red;", "color", "blue", "focused", "color:red; :focused {color:blue;}"},
        {"the base state", ":focused {color:blue;}", "color", "red", "enabled", "color:red; :focused {color:blue;}"},
        {"one word is no font", "font:9 Verdana;", "font", "Arial", "enabled", "font:9 Verdana;"},
        {"a whole font", "font:9 Verdana;", "font", "bold 9 Arial", "enabled", "font:bold 9 Arial;"},
        {"cleared", "color:red;", "color", "", "enabled", "color: ;"},
        {"nothing before", "", "color", "red", "mouseover", ":mouseover {color:red;}"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
        Cy_Cell* cell = Cell();
        // With no text before, the property is not set at all, so that case starts from a cell
        // without a style value.
        if (*c.before)
            ASSERT_GE(cell->SetProperty(Cy_XString("style"), Cy_Variant(Cy_XString(c.before))), 0) << c.what;
        CTiUndoItem group;
        // The refused font returns 1 as well and leaves a record, one whose before and after texts
        // are equal.
        ASSERT_EQ(core->WriteStyleProperty(0, CellIndex(0, 0, 1), c.path, c.value, cell, Code(c.state), &group), 1)
            << c.what;
        EXPECT_EQ(Style(cell), c.after) << c.what;
        EXPECT_EQ(Style(Grid().GetDesignCellObject(0, CellIndex(0, 0, 1))), c.after) << c.what;
        // The record holds the whole text before and after.
        ASSERT_EQ(group.Count(), 1) << c.what;
        EXPECT_EQ(Str(group.GetXmlAttrID(0, 1)), "style") << c.what;
        // Value index 1 holds the text before the edit and index 0 the text after it. The
        // attribute is "style", not the path edited.
        EXPECT_EQ(Str(group.GetXmlAttrVal(0, 1)), c.before) << c.what;
        EXPECT_EQ(Str(group.GetXmlAttrVal(0, 0)), c.after) << c.what;
    }
}

TEST_F(GridCtseStyle, BuiltFromTheValuesStateByState)
{
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    Cy_Cell* cell = Cell();
    // No style value: the output is left empty, not an empty text.
    Cy_Variant text(Cy_XString("old"));
    ASSERT_TRUE(core->BuildStyleText(cell, text, "", "", ""));
    EXPECT_TRUE(text.IsEmpty());
    ASSERT_GE(cell->SetProperty(Cy_XString("style"), Cy_Variant(Cy_XString("color:red; :focused {color:blue;}"))), 0);
    EXPECT_EQ(StyleOf(cell), "color:red; :focused {color:blue;}");
    // Replaced in the named state only, names without regard to case.
    ASSERT_TRUE(core->BuildStyleText(cell, text, "COLOR", "green", "Focused"));
    EXPECT_EQ(Text(text), "color:red; :focused {color:green;}");
    // A format object is no visual object.
    EXPECT_FALSE(core->BuildStyleText(Grid().GetRealCol(0), text, "", "", ""));
}

TEST_F(GridCtseStyle, StateCodeZeroIsTheBaseState)
{
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    Cy_Cell* cell = Cell();
    // Code 0 writes "color:red;" with no state block around it, and a null group asks for no undo
    // record.
    ASSERT_EQ(core->WriteStyleProperty(0, CellIndex(0, 0, 1), "color", "red", cell, 0, nullptr), 1);
    EXPECT_EQ(Style(cell), "color:red;");
}

TEST_F(GridCtseStyle, OneSideOfABorderInAStateWithoutItsOwnValue)
{
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    Cy_Cell* cell = Cell();
    ASSERT_GE(cell->SetProperty(Cy_XString("line"), Cy_Variant(Cy_XString("1px solid black"))), 0);
    ASSERT_GE(cell->SetProperty(Cy_XString("style"), Cy_Variant(Cy_XString("line:1px solid black;"))), 0);
    // Kept for comparison: the focused edit below starts from the base line value and must not
    // alter that object in place.
    const std::string line = LineText(cell);
    ASSERT_EQ(core->WriteStyleProperty(0, CellIndex(0, 0, 1), "line.left", "2px solid red", cell, Code("focused"),
                                       nullptr),
              1);
    const std::string style = Style(cell);
    // rfind with position 0 matches at the start alone, so this is a prefix test. How the sides of
    // the focused line are spelled out is left open, apart from the new side's text.
    EXPECT_EQ(style.rfind("line:1px solid black; :focused {line:", 0), 0u) << style;
    EXPECT_NE(style.find("2px solid red"), std::string::npos) << style;
    // The base state's value object kept its text.
    EXPECT_EQ(LineText(cell), line);
    // A path through a value that is no object changes nothing.
    EXPECT_EQ(core->WriteStyleProperty(0, CellIndex(0, 0, 1), "color.left", "red", cell, Code("focused"), nullptr), 0);
    EXPECT_EQ(Style(cell), style);
}

TEST_F(GridCtseStyle, PathsSplitAtUnescapedDots)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(CGridCtseCore::SplitPropertyPath("line.left.color"), (V{"line", "left", "color"}));
    // The literal is a\.b.c: the escaped dot stays in its part and loses the backslash, the other
    // one splits. An empty path gives no parts, not one empty part.
    EXPECT_EQ(CGridCtseCore::SplitPropertyPath("a\\.b.c"), (V{"a.b", "c"}));
    EXPECT_EQ(CGridCtseCore::SplitPropertyPath(""), V{});
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    Cy_Cell* cell = Cell();
    // A path of one part is owned by the object itself. In "text.length" the step through text
    // meets a string, which owns nothing, hence null.
    EXPECT_EQ(core->GetPathOwner(cell, "color", "enabled"), cell);
    EXPECT_EQ(core->GetPathOwner(cell, "text.length", "enabled"), nullptr);
    EXPECT_EQ(core->GetPathOwner(cell, "", "enabled"), nullptr);
}

}  // namespace gridctse_test
