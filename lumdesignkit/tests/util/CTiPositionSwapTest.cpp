// Swapping an edit of the position form that is not the authoritative one:
// the properties to set instead, over an object that holds the engine's
// position values, in a layout's rectangle.
#include "lumdesignmodel/util/CTiPositionUtil.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_Anchor.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumwidgets/Button/Cy_Button.h"
#include "tests/TiTestObjects.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A component stand-in with the four position properties.
class PositionHolder : public Cy_Object {
public:
    // Both forms describe the same rectangle at the start: corners 10,20 and 110,70 are left 10,
    // top 20, width 100 and height 50. Keep the texts in step, because the expected result of the
    // position1.left row is worked out from them.
    explicit PositionHolder(const char* type) : m_type(type)
    {
        m_position1 = new Cy_Position();
        m_anchor = new Cy_Anchor();
        m_position2 = new Cy_Position2();
        (void)m_position1->Load(Cy_XString("absolute 10 20 110 70"), Cy_XString(" "));
        (void)m_anchor->Load(Cy_XString("left top"), Cy_XString(" "));
        (void)m_position2->Load(Cy_XString("absolute l:10 w:100 t:20 h:50"), Cy_XString(" "));
    }
    // Names are matched case-sensitively, and an unknown one returns -1 without touching out.
    // Apart from the type, values go out as objects, not as text.
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        std::string key = name.GetString();
        if (key == "positiontype")
            out = Cy_Variant(Cy_XString(m_type.c_str()));
        else if (key == "position1")
            out.SetObject(m_position1.Get(), 0);
        else if (key == "anchor")
            out.SetObject(m_anchor.Get(), 0);
        else if (key == "position2")
            out.SetObject(m_position2.Get(), 0);
        else
            return -1;
        return 0;
    }
    Cy_Position2* Position2() const { return m_position2.Get(); }

private:
    std::string m_type;
    Cy_ObjectPtrT<Cy_Position> m_position1;
    Cy_ObjectPtrT<Cy_Anchor> m_anchor;
    Cy_ObjectPtrT<Cy_Position2> m_position2;
};

// Pairs the arrays by index and takes the length from names, so values must hold at least as many
// entries. Empty arrays give an empty string, which is what the refused rows expect.
std::string Joined(const Cy_XStrArray& names, const Cy_XStrArray& values)
{
    std::string out;
    for (int i = 0; i < names.GetCount(); ++i)
        out += std::string(names.GetAt(i).GetString()) + "=" + values.GetAt(i).GetString() + ";";
    return out;
}

TEST(CTiPositionSwap, EditsOfTheOtherForm)
{
    TiTestDoc layout("<Layout width=\"400\" height=\"300\"/>");
    // Converting to corners adds the sizes: l:5 w:50 gives right 55 and t:6 h:20 gives bottom 26,
    // with an empty anchor set alongside. Editing position1.left to 5 keeps the held right edge at
    // 110, so the width grows from 100 to 105 while top and height stay. A path with two dots, the
    // position type and an unrelated property are refused with 0 and no pairs.
    struct Row {
        const char* type;
        const char* path;
        const char* value;
        int result;
        const char* expected;
    } rows[] = {
        // The authoritative form: applied unchanged.
        {"position1", "position1", "absolute 0 0 10 10", 1, "position1=absolute 0 0 10 10;"},
        {"position1", "anchor", "right", 1, "anchor=right;"},
        // The other form: converted into the authoritative one.
        {"position1", "position2", "absolute l:5 w:50 t:6 h:20", 1,
         "position1=absolute 5 6 55 26;anchor=;"},
        {"position2", "position1", "absolute 5 6 55 26", 1, "position2=absolute l:5 w:50 t:6 h:20;"},
        {"position2", "position1.left", "5", 1, "position2=absolute l:5 w:105 t:20 h:50;"},
        {"position1", "position2.a.b", "1", 0, ""},
        {"position1", "positiontype", "position2", 0, ""},
        {"position1", "text", "x", 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.type) + " " + row.path);
        // A new holder and new arrays per row keep one row's edit or output from reaching the
        // next.
        Cy_ObjectPtrT<PositionHolder> holder(new PositionHolder(row.type));
        Cy_XStrArray names, values;
        EXPECT_EQ(row.result,
                  CTiPositionUtil::GetSwapPositionValue(holder.Get(), row.path, row.value, names, values, layout.Root()));
        EXPECT_EQ(row.expected, Joined(names, values));
    }
    Cy_XStrArray names, values;
    EXPECT_EQ(0, CTiPositionUtil::GetSwapPositionValue(nullptr, "position2", "x", names, values, layout.Root()));
    Cy_ObjectPtrT<PositionHolder> holder(new PositionHolder("position1"));
    EXPECT_EQ(0, CTiPositionUtil::GetSwapPositionValue(holder.Get(), "position2", "x", names, values, nullptr));
}

TEST(CTiPositionSwap, SubPropertyEditLeavesTheObject)
{
    TiTestDoc layout("<Layout width=\"400\" height=\"300\"/>");
    Cy_ObjectPtrT<PositionHolder> holder(new PositionHolder("position1"));
    // The held position2 is saved as text before and after the call, since the edit of its left
    // side must show up in the returned pairs and not in the object.
    Cy_XString before;
    (void)holder->Position2()->Save(before, Cy_XString(" "));
    Cy_XStrArray names, values;
    ASSERT_EQ(1, CTiPositionUtil::GetSwapPositionValue(holder.Get(), "position2.left", "30", names, values,
                                                      layout.Root()));
    Cy_XString after;
    (void)holder->Position2()->Save(after, Cy_XString(" "));
    EXPECT_STREQ(before, after);
    // One edited side of position2 comes back as two properties, because position1 is
    // authoritative here and needs its anchor too. The new value is merely required to differ from
    // the starting rectangle.
    ASSERT_EQ(2, names.GetCount());
    EXPECT_STREQ("position1", names.GetAt(0));
    EXPECT_STRNE("absolute 10 20 110 70", values.GetAt(0));

    Cy_Variant number;
    // A number is written with two decimals and the unit of the given index, 0 for px and 1 for %,
    // so 12.5 becomes 12.50px or 12.50%. A text value such as 7 passes through with neither.
    number = Cy_Variant(12.5);
    EXPECT_STREQ("12.50px", CTiPositionUtil::GetPosition2Value(number, nullptr, 0).ToString());
    EXPECT_STREQ("12.50%", CTiPositionUtil::GetPosition2Value(number, nullptr, 1).ToString());
    Cy_Variant text(Cy_XString("7"));
    EXPECT_STREQ("7", CTiPositionUtil::GetPosition2Value(text, nullptr, 0).ToString());
}

} // namespace

namespace {

TEST(CTiPositionSwap, PositionRowsOfAButton)
{
    Cy_ObjectPtrT<Cy_Button> button(new Cy_Button());
    Cy_XStrArray names = CTiPositionUtil::GetPositionTypeProperty(button.Get());
    std::string joined;
    for (int i = 0; i < names.GetCount(); ++i)
        joined += std::string(names.GetAt(i).GetString()) + " ";
    // The order of the names is checked too, and the text ends in a blank because one follows each
    // name.
    EXPECT_EQ("position1 position2 positiontype anchor ", joined);
    EXPECT_EQ(1, CTiPositionUtil::IsPositionProperty(button.Get(), "anchor"));
    EXPECT_EQ(0, CTiPositionUtil::IsPositionProperty(button.Get(), "text"));
    EXPECT_EQ(0, CTiPositionUtil::GetPositionTypeProperty(nullptr).GetCount());
}

} // namespace
