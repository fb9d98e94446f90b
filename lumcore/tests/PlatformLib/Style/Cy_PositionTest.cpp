// Position values.
#include "lumcore/PlatformLib/Style/Cy_Position.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A form of a set client size.
class ClientForm : public Cy_FormBase {
public:
    // Answers a fixed rectangle and ignores the coordinate argument, so edges resolve without a
    // real window.
    int GetClientRect(Cy_Rect& rect, _CYCANVASCOORDINATE) override
    {
        rect = client;
        return 1;
    }
    // Client area of 200 by 100 pixels. Horizontal percentages refer to the 200 and vertical ones
    // to the 100.
    Cy_Rect client{0, 0, 200, 100};
};

// A component on that form, keeping both position forms and recording the
// moves the values ask of it.
class PlacedComponent : public Cy_Component {
public:
    // The form can be passed on here because its member initializer has already run when the
    // constructor body starts.
    PlacedComponent() { SetParentObject(form.Get()); }
    // Leaves the form while it still exists: members are destroyed after this body, so without the
    // call the base class would be left with a parent that may be gone.
    ~PlacedComponent() override { SetParentObject(nullptr); }

    // Logs the move as text, for example "move 5,20,5,220", so one comparison covers the number,
    // order and values of the moves.
    int32_t OnMovePosition(const Cy_Rect& rect) override
    {
        log.push_back("move " + std::to_string(rect.left) + "," + std::to_string(rect.top) + ","
                      + std::to_string(rect.right) + "," + std::to_string(rect.bottom));
        // Takes over the rectangle unchanged, so the edge value of this component answers with the
        // place of the last move. Edges in reversed order are not sorted here.
        position->SetValueRect(rect);
        return 0;
    }

    Cy_ObjectPtrT<ClientForm> form{new ClientForm};
    std::vector<std::string> log;
};

struct RectOf {
    int32_t left, top, right, bottom;
};

void ExpectRect(const Cy_Rect& rect, RectOf want, const char* what)
{
    EXPECT_EQ(rect.left, want.left) << what;
    EXPECT_EQ(rect.top, want.top) << what;
    EXPECT_EQ(rect.right, want.right) << what;
    EXPECT_EQ(rect.bottom, want.bottom) << what;
}

Cy_XString SaveOf(const Cy_Object& value)
{
    // The marker text shows up in the comparison if Save leaves its output alone.
    Cy_XString out("stale");
    value.Save(out);
    return out;
}

TEST(PositionValueTest, LoadsEdgesAndKind)
{
    struct Row {
        const char* text;
        int32_t result;
        const char* saved;
        RectOf rect;
        int style;
    };
    // In the fourth row the edges are reversed: the rectangle is put in order as 10 to 50, while
    // the saved text keeps 50 and 10 as given. "relative" leaves no known kind, -1, and prints as
    // absolute. Three edges fail with -1, but six parts or just blanks are answered with 0 and
    // leave the value empty.
    const Row rows[] = {
        {"10 20 110 220", 0, "absolute 10 20 110 220", {10, 20, 110, 220}, 2},
        {"fixed 1 2 3 4", 0, "fixed 1 2 3 4", {1, 2, 3, 4}, 3},
        {"relative 1 2 3 4", 0, "absolute 1 2 3 4", {1, 2, 3, 4}, -1},
        {"absolute 50 2 10 4", 0, "absolute 50 2 10 4", {10, 2, 50, 4}, 2},
        {"1 2 3", -1, "", {0, 0, 0, 0}, 2},
        {"1 2 3 4 5 6", 0, "", {0, 0, 0, 0}, 2},
        {"   ", 0, "", {0, 0, 0, 0}, 2},
    };
    for (const Row& row : rows) {
        // A fresh value for each row, so no kind or edge carries over from the row before.
        Cy_ObjectPtrT<Cy_Position> value(new Cy_Position);
        EXPECT_EQ(value->Load(Cy_XString(row.text)), row.result) << row.text;
        EXPECT_STREQ(SaveOf(*value).GetString(), row.saved) << row.text;
        ExpectRect(value->GetRect(), row.rect, row.text);
        EXPECT_EQ(value->GetStyle()->GetCurValue(), row.style) << row.text;
    }

    Cy_ObjectPtrT<Cy_Position> value(new Cy_Position);
    // Three ways to treat a right edge of 10 left of 30: Init raises it to 30, SetValueRect below
    // keeps it, and Load, as in the table above, swaps the two.
    value->Init(Cy_Rect{30, 5, 10, 9});
    ExpectRect(value->GetRect(), {30, 5, 30, 9}, "Init");
    value->SetValueRect(Cy_Rect{30, 5, 10, 9});
    ExpectRect(value->GetRect(), {30, 5, 10, 9}, "SetValueRect");
    EXPECT_STREQ(SaveOf(*value).GetString(), "absolute 30 5 10 9");
}

TEST(PositionValueTest, ScriptSettersKeepEdgesOrderedAndSaturate)
{
    Cy_ObjectPtrT<Cy_Position> value(new Cy_Position);
    value->Load(Cy_XString("10 20 110 220"));
    // Left moves past the right edge at 110, so right is taken along to 150 and the width becomes
    // 0 instead of negative.
    EXPECT_EQ(value->SetProperty(Cy_XString("left"), Cy_Variant(int32_t(150))), 0);
    ExpectRect(value->GetRect(), {150, 20, 150, 220}, "left beyond right");
    EXPECT_EQ(value->SetProperty(Cy_XString("top"), Cy_Variant(Cy_XString("#1"))), CY_STYLE_E_BADVALUE);

    // Without an owner the rectangle setters change only the rectangle.
    EXPECT_EQ(value->SetProperty(Cy_XString("width"), Cy_Variant(int32_t(40))), 0);
    // The width of 40 makes the rectangle 150 to 190, but the right edge still reads 150. Setting
    // x to 5 then keeps that width, which gives 5 to 45.
    EXPECT_EQ(value->GetRight()->GetValue().ToInt32(), 150);
    EXPECT_EQ(value->SetProperty(Cy_XString("x"), Cy_Variant(int32_t(5))), 0);
    ExpectRect(value->GetRect(), {5, 20, 45, 220}, "x");

    // Far edges and huge numbers stay within 32 bits.
    value->Load(Cy_XString("-2147483648 0 2147483647 0"));
    Cy_Variant out;
    value->GetProperty(Cy_XString("width"), out);
    // The distance is 4294967295, more than a signed 32-bit number holds, so the width is cut to
    // the largest one.
    EXPECT_EQ(out.ToInt32(), INT32_MAX);
    value->SetProperty(Cy_XString("x"), Cy_Variant(int32_t(INT32_MAX)));
    EXPECT_EQ(value->GetRect().right, INT32_MAX);
    // The left edge is cut to INT32_MAX and the right one to INT32_MIN, then the two are swapped
    // into order. NaN becomes 0.
    value->Load(Cy_XString("1.0e300 0 -1.0e300 NaN"));
    ExpectRect(value->GetRect(), {INT32_MIN, 0, INT32_MAX, 0}, "1e300");
}

TEST(PositionValueTest, EdgeSetterMovesTheOwner)
{
    Cy_ObjectPtrT<PlacedComponent> owner(new PlacedComponent);
    Cy_ObjectPtrT<Cy_Position> value(new Cy_Position(owner->GetPositionOwner()));
    value->Load(Cy_XString("10 20 110 220"));
    EXPECT_EQ(value->SetProperty(Cy_XString("right"), Cy_Variant(int32_t(5))), 0);
    // Right goes to 5, left of the old left edge at 10, so left follows. The log has just this
    // entry, which also shows that Load does not move the owner.
    EXPECT_EQ(owner->log, (std::vector<std::string>{"move 5,20,5,220"}));
}

TEST(Position2ValueTest, LoadsPrefixedEdges)
{
    struct Row {
        const char* text;
        int32_t result;
        const char* saved;
    };
    // Saving writes the horizontal pair first and then the vertical one, whatever the order read,
    // and keeps px and % as written. Unknown words are skipped. Three edges are too few: the load
    // fails and the value saves as "".
    const Row rows[] = {
        {"absolute l:0px w:0px t:0px h:0px", 0, "absolute l:0px w:0px t:0px h:0px"},
        {"l:10px t:10px w:100px h:20px", 0, "absolute l:10px w:100px t:10px h:20px"},
        {"fixed l:1 r:2 t:3 h:4", 0, "fixed l:1 r:2 t:3 h:4"},
        // All six: right and bottom are dropped.
        {"l:1 t:2 r:3 b:4 w:5 h:6", 0, "absolute l:1 w:5 t:2 h:6"},
        // Left alone leaves the horizontal open: the default placement.
        {"l:1 t:2 b:3 h:4", 0, "absolute l:0px w:0px t:0px h:0px"},
        {"l:10px w:50% b:0 h:20", 0, "absolute l:10px w:50% b:0 h:20"},
        {"x l:1 r:2 t:3 h:4 y", 0, "absolute l:1 r:2 t:3 h:4"},
        {"l:1 r:2 t:3", -1, ""},
        {"", 0, ""},
    };
    for (const Row& row : rows) {
        Cy_ObjectPtrT<Cy_Position2> value(new Cy_Position2);
        EXPECT_EQ(value->Load(Cy_XString(row.text)), row.result) << row.text;
        EXPECT_STREQ(SaveOf(*value).GetString(), row.saved) << row.text;
    }
    Cy_ObjectPtrT<Cy_Position2> value(new Cy_Position2);
    value->Load(Cy_XString("fixed l:1 r:2 t:3 h:4"));
    EXPECT_EQ(value->GetStyle()->GetCurValue(), 3);
    // Four parts name no kind; the previous one stays.
    value->Load(Cy_XString("l:1 r:2 t:3 h:4"));
    EXPECT_EQ(value->GetStyle()->GetCurValue(), 3);
    value->Load(Cy_XString("l:25% w:50 t:0 h:10%"));
    // Left and height are the two edges in percent, and each sets one bit of the flags.
    EXPECT_EQ(value->GetPercentFlags(), 0x100001u);
    // Unit 1 is percent and 0 is pixels. An edge without a unit counts as pixels, and the edge
    // name is matched without regard to case.
    EXPECT_EQ(value->GetUnitIndex(Cy_XString("LEFT")), 1);
    EXPECT_EQ(value->GetUnitIndex(Cy_XString("width")), 0);
}

TEST(Position2ValueTest, ResolvesAgainstTheFormClientArea)
{
    struct Row {
        const char* text;
        RectOf rect;
    };
    // In the second row 33.3% of 200 is 66.6, rounded to 67, and the width of 10 ends at 77. In
    // the third, right is 200 - 10 = 190 and left is 190 - 50 = 140. The last row cuts huge
    // numbers to the 32-bit range, reads NaN as 0 and leaves the bottom above the top.
    const Row rows[] = {
        {"l:25% w:50% t:0 h:10", {50, 0, 150, 10}},
        {"l:33.3% w:10 t:10% h:50%", {67, 10, 77, 60}},
        {"r:10 w:50 b:10 h:20", {140, 70, 190, 90}},
        {"l:10 r:10 t:5 b:5", {10, 5, 190, 95}},
        {"l:1.0e300% w:1.0e300 t:NaN% h:-1.0e300%", {INT32_MAX, 0, INT32_MAX, INT32_MIN}},
    };
    Cy_ObjectPtrT<PlacedComponent> owner(new PlacedComponent);
    for (const Row& row : rows) {
        owner->position2->Load(Cy_XString(row.text));
        owner->position2->RecalcRect();
        // The result is read from the owner's other position value, which is where the resolved
        // rectangle arrives.
        ExpectRect(owner->position->GetRect(), row.rect, row.text);
    }

    // Converting to pixels truncates where resolving rounds.
    Cy_Position2& value = *owner->position2;
    value.Load(Cy_XString("l:33.3% w:10 t:0 h:10"));
    value.RecalcRect();
    Cy_Variant out;
    // The last argument says whether the edge is rewritten: with 0 the converted number is just
    // reported, with 1 it is stored too, as the saved l:66 shows. The call answers 1 on success
    // and 0 for an unknown edge or unit.
    EXPECT_EQ(value.ConvToUnit(Cy_XString("left"), 0, out, 0), 1);
    EXPECT_EQ(out.ToInt32(), 66);
    EXPECT_EQ(value.ConvToUnit(Cy_XString("Left"), 0, out, 1), 1);
    EXPECT_STREQ(SaveOf(value).GetString(), "absolute l:66 w:10 t:0 h:10");
    EXPECT_EQ(value.ConvToUnit(Cy_XString("width"), 1, out, 1), 1);
    // 10 pixels of the form's 200 are 5 percent.
    EXPECT_EQ(out.ToDouble(), 5.0);
    EXPECT_EQ(value.GetUnitIndex(Cy_XString("width")), 1);
    EXPECT_EQ(value.ConvToUnit(Cy_XString("depth"), 0, out, 0), 0);
    EXPECT_EQ(value.ConvToUnit(Cy_XString("left"), 2, out, 0), 0);

    // Without an owner conversions that need the form's size give 0.
    Cy_ObjectPtrT<Cy_Position2> lone(new Cy_Position2);
    lone->Load(Cy_XString("l:50% w:10 t:0 h:10"));
    EXPECT_EQ(lone->ConvToUnit(Cy_XString("left"), 0, out, 1), 1);
    EXPECT_EQ(out.ToInt32(), 0);
    // The conversion was asked to store its result, yet the edge stays in percent, so a missing
    // form size does not overwrite the text with 0.
    EXPECT_EQ(lone->GetUnitIndex(Cy_XString("left")), 1);
}

TEST(Position2ValueTest, EdgeSettersKeepTwoEdgesPerDirection)
{
    Cy_ObjectPtrT<PlacedComponent> owner(new PlacedComponent);
    Cy_Position2& value = *owner->position2;

    value.Load(Cy_XString("l:10 r:20 t:0 h:10"));
    // A third horizontal edge is not kept: setting the width drops right, and left stays.
    EXPECT_EQ(value.SetWidth(Cy_Variant(int32_t(30))), 0);
    EXPECT_STREQ(SaveOf(value).GetString(), "absolute l:10 w:30 t:0 h:10");

    // Clearing left with right set and no width fixes the width at its
    // current pixels.
    value.Load(Cy_XString("l:10 r:20 t:0 h:10"));
    // Needed before left is cleared, because the width is taken from the resolved rectangle: 200 -
    // 10 - 20 = 170.
    value.RecalcRect();
    EXPECT_EQ(value.SetLeft(Cy_Variant(Cy_XString(""))), 0);
    EXPECT_STREQ(SaveOf(value).GetString(), "absolute r:20 w:170 t:0 h:10");
    // With both partners set the value falls back to the default.
    value.Load(Cy_XString("l:10 r:20 t:0 h:10"));
    // An empty variant clears an edge just as an empty text does. The fallback replaces the
    // vertical edges as well, not just the horizontal ones.
    EXPECT_EQ(value.SetWidth(Cy_Variant()), 0);
    EXPECT_STREQ(SaveOf(value).GetString(), "absolute l:0px w:0px t:0px h:0px");

    EXPECT_EQ(value.SetTopBottom(Cy_Variant(Cy_XString("1")), Cy_Variant(Cy_XString("2"))), 0);
    // Setting a pair replaces both edges of its own direction and leaves the other direction
    // alone.
    EXPECT_STREQ(SaveOf(value).GetString(), "absolute l:0px w:0px t:1 b:2");
    EXPECT_EQ(value.SetRightWidth(Cy_Variant(Cy_XString("")), Cy_Variant(Cy_XString("2"))), CY_STYLE_E_BADVALUE);

    Cy_Variant out;
    value.Load(Cy_XString("l:10 w:50% t:0 h:10"));
    // With 0 as the second argument the getter gives the edge as written, with 1 the resolved
    // pixels. Left 10 plus half of 200 ends at 110, so right reads 90, although as written it is
    // empty.
    value.GetWidth(out, 0);
    EXPECT_STREQ(CyStyleVariantText(out).GetString(), "50%");
    value.RecalcRect();
    value.GetRight(out, 1);
    EXPECT_EQ(out.ToInt32(), 90);
    value.GetRight(out, 0);
    EXPECT_STREQ(CyStyleVariantText(out).GetString(), "");

    // The script property moves the owner after resolving.
    owner->log.clear();
    EXPECT_EQ(value.SetProperty(Cy_XString("left"), Cy_Variant(Cy_XString("20"))), 0);
    EXPECT_EQ(owner->log, (std::vector<std::string>{"move 20,0,120,10"}));
    owner->log.clear();
    // A unit without a number is refused before the owner is moved.
    EXPECT_EQ(value.SetProperty(Cy_XString("left"), Cy_Variant(Cy_XString("px"))), CY_STYLE_E_BADVALUE);
    EXPECT_TRUE(owner->log.empty());
}

}  // namespace

// The edges live inside their value: a value torn down by its owner drops
// them, answers as one without edges, and is freed once, by its last holder.
TEST(PositionValueTest, DestroyedValuesDropTheirEdges)
{
    Cy_ObjectPtrT<Cy_Position> value(new Cy_Position);
    ASSERT_EQ(value->Load(Cy_XString("10 20 110 70")), 0);
    Cy_ObjectPtrT<Cy_Position2> value2(new Cy_Position2);
    ASSERT_EQ(value2->Load(Cy_XString("l:10px w:50% t:0 h:20")), 0);
    // Destroy is called while both pointers still hold their values, so the objects stay callable
    // and must cope with having no edges.
    value->Destroy();
    value2->Destroy();

    EXPECT_EQ(value->GetLeft(), nullptr);
    // A setter called after Destroy reports a bad value instead of reaching for an edge that is
    // gone.
    EXPECT_EQ(value->SetProperty(Cy_XString("left"), Cy_Variant(5)), CY_STYLE_E_BADVALUE);
    EXPECT_STREQ(SaveOf(*value).GetString(), "");
    for (int edge = 0; edge < Cy_Position2::EdgeCount; ++edge)
        EXPECT_EQ(value2->GetEdgeScalar(edge), nullptr) << edge;
    EXPECT_EQ(value2->SetLeft(Cy_Variant(5)), CY_STYLE_E_BADVALUE);
    EXPECT_STREQ(SaveOf(*value2).GetString(), "");
    // Letting go of the last reference frees a value that has already been torn down, so this step
    // must not release its edges a second time.
    value = nullptr;
    value2 = nullptr;
}
