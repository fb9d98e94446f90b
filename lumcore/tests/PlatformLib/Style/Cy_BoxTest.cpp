// Margin and padding values.
#include "lumcore/PlatformLib/Style/Cy_Box.h"

#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Keeps each kind code passed to SubPropertyRedraw in call order, so a test can check which redraw
// requests reached the owner.
class RecordingVisual : public Cy_VisualObject {
public:
    int32_t SubPropertyRedraw(int kind) override
    {
        kinds.push_back(kind);
        return 0;
    }
    std::vector<int> kinds;
};

Cy_XString SaveOf(const Cy_Object& value, const char* separator = " ")
{
    // Save has to overwrite this text; if it returned 0 without writing, "stale" would show up in
    // the comparison.
    Cy_XString out("stale");
    EXPECT_EQ(value.Save(out, Cy_XString(separator)), 0);
    return out;
}

TEST(BoxValueTest, PartsSpreadOverTheSides)
{
    struct Row {
        const char* text;
        const char* saved;
    };
    // Sides are saved as top, right, bottom, left. With three parts the left side copies the right
    // one, so "1 2 3" gives "1 2 3 2"; a part without a number, such as "x", is saved as 0.
    const Row rows[] = {
        {"5px", "5px 5px 5px 5px"},
        {"1 2", "1 2 1 2"},
        {"1 2 3", "1 2 3 2"},
        {"1 2 3 4", "1 2 3 4"},
        {"1 2 3 4 5", ""},
        {" 7", "0 7 0 7"},  // the leading blank ends an empty first part
        {"2.7 x", "2.7 0 2.7 0"},
        {"", ""},
    };
    // One margin serves all rows, so five parts must also clear the "1 2 3 4" loaded just before.
    Cy_ObjectPtrT<Cy_Margin> margin(new Cy_Margin);
    for (const Row& row : rows) {
        EXPECT_EQ(margin->Load(Cy_XString(row.text)), 0) << row.text;
        EXPECT_STREQ(SaveOf(*margin).GetString(), row.saved) << row.text;
    }
    margin->Load(Cy_XString("2.7"));
    // The integer reading cuts 2.7 to 2 instead of rounding it.
    EXPECT_EQ(margin->GetLeft()->GetValue().ToInt32(), 2);

    margin->SetDefault();
    margin->GetTop()->Load(Cy_XString("3"));
    EXPECT_STREQ(SaveOf(*margin, ",").GetString(), "3,0,0,0");

    Cy_Rect rect;
    rect.left = 1;
    rect.top = 2;
    rect.right = 3;
    rect.bottom = 4;
    margin->Init(rect);
    EXPECT_STREQ(SaveOf(*margin).GetString(), "2 3 4 1");
}

TEST(BoxValueTest, MarginRepaintsAndPaddingRelays)
{
    Cy_ObjectPtrT<RecordingVisual> owner(new RecordingVisual);
    Cy_ObjectPtrT<Cy_Margin> margin(new Cy_Margin(owner));
    Cy_ObjectPtrT<Cy_Padding> padding(new Cy_Padding(owner));
    EXPECT_STREQ(padding->GetTypeName(), "Cy_Padding");
    EXPECT_FALSE(padding->IsInstanceOf("Cy_Margin"));

    EXPECT_EQ(margin->SetProperty(Cy_XString("right"), Cy_Variant(Cy_XString("4px"))), 0);
    EXPECT_EQ(padding->SetProperty(Cy_XString("right"), Cy_Variant(Cy_XString("4px"))), 0);
    EXPECT_EQ(padding->SetProperty(Cy_XString("left"), Cy_Variant(Cy_XString("px"))), CY_STYLE_E_BADVALUE);
    EXPECT_TRUE(padding->GetLeft()->GetValue().IsNull());
    // Two accepted changes leave two entries; the rejected "px" adds none.
    EXPECT_EQ(owner->kinds, (std::vector<int>{1, 16}));

    Cy_Variant side;
    EXPECT_EQ(margin->GetProperty(Cy_XString("right"), side), 0);
    EXPECT_EQ(side.ToObject(), margin->GetRight());
}

}  // namespace
