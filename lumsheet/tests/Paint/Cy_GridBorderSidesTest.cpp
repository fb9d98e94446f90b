// The cell lines worked out once per paint: a kept record answers exactly
// what the border answers when asked afresh (the rectangle inside its
// lines as the component shrinks it, each side's width, style, colours and
// strips), and it stops standing where the border may have changed: at
// the next paint, and within a paint once a setter moved the style era.
#include "lumsheet/Paint/Cy_GridBorderSides.h"

#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

Cy_ObjectPtrT<Cy_Border> MakeBorder(const char* text)
{
    Cy_ObjectPtrT<Cy_Border> border(new Cy_Border);
    if (*text)
        border->Init(Cy_XString(text));
    return border;
}

uint32_t ColourOf(const Cy_Color* colour, uint32_t none)
{
    return colour ? colour->GetColorref().GetValue() : none;
}

// The side as asked of the border itself.
void ExpectSide(const Cy_GridBorderSides::Side& side, const Cy_LineType* line, const char* text)
{
    SCOPED_TRACE(text);
    ASSERT_NE(line, nullptr);
    const Cy_Variant& width = line->GetWidth()->GetValue();
    const int32_t expectedWidth = width.IsEmptyOrNull() ? 0 : std::max(0, width.Deref().ToInt32());
    EXPECT_EQ(side.width, expectedWidth);
    EXPECT_EQ(side.style, line->GetStyle() ? line->GetStyle()->GetCurValue() : 0);
    const uint32_t colour = ColourOf(line->GetColor(), 0xff000000);
    EXPECT_EQ(side.colour.GetValue(), colour);
    EXPECT_EQ(side.colour2.GetValue(), ColourOf(line->GetColor2(), colour));
}

constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();

}  // namespace

TEST(CyGridBorderSides, KeptRecordAnswersAsTheBorderDoes)
{
    struct Row {
        const char* text;
        int strips[4];  // left, top, right, bottom
        int outer[4];
    } rows[] = {
        {"1px solid #c8ced8", {1, 1, 1, 1}, {1, 1, 1, 1}},
        {"", {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"0px none", {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"-3px solid #102030", {0, 0, 0, 0}, {0, 0, 0, 0}},
        // Double: the outer strip is half the width rounded up; one pixel
        // has no inner strip.
        {"5px double #ff0000 #00ff00", {2, 2, 2, 2}, {3, 3, 3, 3}},
        {"1px double #ff0000 #00ff00", {1, 1, 1, 1}, {1, 1, 1, 1}},
        // Top, right, bottom, left.
        {"1px solid #ff0000,2px dashed #0000ff,3px solid #00ff00,4px double #000000 #ffffff",
         {2, 1, 1, 1},
         {2, 1, 2, 3}},
    };
    const Cy_Rect rects[] = {Cy_Rect(10, 20, 110, 40), Cy_Rect(0, 0, 0, 0), Cy_Rect(kMin, kMin, kMax, kMax),
                             Cy_Rect(kMax, kMax, kMin, kMin)};
    Cy_GridBorderSides kept;
    kept.Begin();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        Cy_ObjectPtrT<Cy_Border> border = MakeBorder(row.text);
        // Asked twice: the second answer is the kept one.
        (void)kept.Of(border.Get());
        const Cy_GridBorderSides::Entry* entry = kept.Of(border.Get());
        ASSERT_NE(entry, nullptr);
        for (Cy_Rect rect : rects) {
            Cy_Rect expected = rect;
            (void)GetRectDeflateBorder(expected, border.Get(), 1);
            Cy_GridBorderSides::Deflate(rect, *entry);
            EXPECT_EQ(rect, expected);
        }
        const Cy_LineType* lines[] = {border->GetLeftDrawValue(), border->GetTopDrawValue(),
                                      border->GetRightDrawValue(), border->GetBottomDrawValue()};
        for (int i = 0; i < 4; ++i) {
            const Cy_GridBorderSides::Side& side = entry->sides[i];
            ExpectSide(side, lines[i], row.text);
            EXPECT_EQ(side.strips, row.strips[i]) << i;
            if (side.strips > 0) {
                EXPECT_EQ(side.outer, row.outer[i]) << i;
                EXPECT_EQ(side.pens[0].GetWidth(), side.outer) << i;
                EXPECT_EQ(side.pens[0].GetAntiAliasing(), 0) << i;
                EXPECT_EQ(side.pens[0].GetColor(), side.colour) << i;
            }
            if (side.strips > 1) {
                EXPECT_EQ(side.pens[1].GetWidth(), side.width - side.outer) << i;
                EXPECT_EQ(side.pens[1].GetColor(), side.colour2) << i;
            }
        }
    }
    EXPECT_EQ(kept.Of(nullptr), nullptr);
    kept.End();
}

// More borders in one paint than the record keeps, and questions outside
// a paint, are answered afresh each time, still right.
TEST(CyGridBorderSides, AnswersBeyondTheKeptOnesAndOutsideAPaint)
{
    std::vector<Cy_ObjectPtrT<Cy_Border>> borders;
    for (int i = 1; i <= 12; ++i)
        borders.push_back(MakeBorder((std::to_string(i) + "px solid #000000").c_str()));
    Cy_GridBorderSides kept;
    kept.Begin();
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < borders.size(); ++i)
            EXPECT_EQ(kept.Of(borders[i].Get())->sides[Cy_GridBorderSides::kRight].width, int32_t(i + 1)) << i;
    kept.End();
    Cy_ObjectPtrT<Cy_Border> border = MakeBorder("1px solid #000000");
    EXPECT_EQ(kept.Of(border.Get())->sides[Cy_GridBorderSides::kTop].width, 1);
    ASSERT_EQ(border->Load(Cy_XString("3px solid #000000"), Cy_XString(" ")), 0);
    EXPECT_EQ(kept.Of(border.Get())->sides[Cy_GridBorderSides::kTop].width, 3);
}

// What the record rests on. Without the fresh start of each paint the
// second case fails; without the era check the first one does.
TEST(CyGridBorderSides, ChangedBorderIsWorkedOutAgain)
{
    Cy_ObjectPtrT<Cy_Border> border = MakeBorder("1px solid #c8ced8");
    Cy_GridBorderSides kept;

    // Within a paint, a part changed through its setter, as a script sets
    // it: the era moves.
    kept.Begin();
    EXPECT_EQ(kept.Of(border.Get())->sides[Cy_GridBorderSides::kBottom].colour.GetValue(), 0xffc8ced8u);
    const uint64_t era = CyStyleEra();
    ASSERT_EQ(border->SetColor(Cy_XString("#ff0000")), 0);
    ASSERT_NE(CyStyleEra(), era);
    EXPECT_EQ(kept.Of(border.Get())->sides[Cy_GridBorderSides::kBottom].colour.GetValue(), 0xffff0000u);
    kept.End();

    // Between paints, loaded in place where no era moves.
    border = MakeBorder("1px solid #c8ced8");
    kept.Begin();
    EXPECT_EQ(kept.Of(border.Get())->inset[Cy_GridBorderSides::kRight], 1);
    const uint64_t before = CyStyleEra();
    ASSERT_EQ(border->Load(Cy_XString("4px solid #00ff00"), Cy_XString(" ")), 0);
    ASSERT_EQ(CyStyleEra(), before);
    kept.End();
    kept.Begin();
    const Cy_GridBorderSides::Entry* entry = kept.Of(border.Get());
    EXPECT_EQ(entry->inset[Cy_GridBorderSides::kRight], 4);
    EXPECT_EQ(entry->sides[Cy_GridBorderSides::kRight].width, 4);
    EXPECT_EQ(entry->sides[Cy_GridBorderSides::kRight].colour.GetValue(), 0xff00ff00u);
    kept.End();
}
