// Gradation, point-colour and peg-list values, and the gradient built from
// them.
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"

#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// Checks gradation texts at two levels: the print, which keeps the words and stop order of the
// text, and the gradient derived from them, which holds sorted stops and numeric colours. Load and
// the setters rebuild that gradient, and MakeGradient places its points in a given rectangle. The
// recording visual shows which setters reach the owner. The last test takes the point-with-colour
// value by itself, in its two-number and one-number forms.
class RecordingVisual : public Cy_VisualObject {
public:
    int32_t SubPropertyRedraw(int kind) override
    {
        kinds.push_back(kind);
        return 0;
    }
    std::vector<int> kinds;
};

std::string SaveOf(const Cy_Object& value, const char* separator = " ")
{
    Cy_XString out("stale");
    EXPECT_EQ(value.Save(out, Cy_XString(separator)), 0);
    return out.GetString() ? out.GetString() : "";
}

// Colour numbers hold alpha in the top byte, so opaque red is 0xFFFF0000. The text form puts alpha
// last, as in "#ff000080".
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kBlue = 0xFF0000FFu;

TEST(GradationsTest, TextsReadAndWriteBack)
{
    struct Row {
        const char* text;
        int32_t result;
        const char* saved;
    };
    // A text needs both points with their colours, so "linear 0,0 red" fails and leaves nothing to
    // print. "none" ignores what follows it and prints the default points. Stops print in the
    // order they were written, and unreadable ones such as "[x]" are dropped without failing the
    // Load. Empty text succeeds.
    const Row rows[] = {
        {"linear 0,0 white 100,100 black", 0, "linear 0,0 white 100,100 black"},
        {"liner 0,0 white 100,100 black", 0, "liner 0,0 white 100,100 black"},
        {"linear 0,0 white 100,100 black [50 red][75 blue]", 0, "linear 0,0 white 100,100 black [50 red][75 blue]"},
        {"linear 0,0 white 100,100 black [75 blue][25 red]", 0, "linear 0,0 white 100,100 black [75 blue][25 red]"},
        {"linear 10,20 #ff000080 90,80 lime", 0, "linear 10,20 #ff000080 90,80 lime"},
        {"linear 0,0 red", -1, ""},
        {"NONE", 0, "none 0,0 white 100,100 black"},
        {"none 1,1 red 2,2 blue", 0, "none 0,0 white 100,100 black"},
        {"Linear 0,0 white 100,100 black", 0, "linear 0,0 white 100,100 black"},  // keyword unknown: "linear"
        // A "[" inside a point is its unit, not the start of the stops.
        {"linear 0,0 white 100[,100 black [50 red]", 0, "linear 0,0 white 100[,100 black [50 red]"},
        {"linear 0,0 white 100,100 black [x] [ ]", 0, "linear 0,0 white 100,100 black"},
        {"", 0, ""},
    };
    for (const Row& row : rows) {
        Cy_ObjectPtrT<Cy_Gradations> gradation(new Cy_Gradations);
        EXPECT_EQ(gradation->Load(Cy_XString(row.text)), row.result) << row.text;
        EXPECT_EQ(SaveOf(*gradation), row.saved) << row.text;
    }
}

TEST(GradationsTest, GradientFollowsTheText)
{
    Cy_ObjectPtrT<Cy_Gradations> gradation(new Cy_Gradations);
    // An unset style gives type -1, which is distinct from the CY_GT_NONE that the word "none"
    // produces.
    EXPECT_EQ(gradation->GetGradient().GetType(), _Cy_GradientType(-1));  // style not set
    // "liner" is a keyword of its own that leads to the same linear type. The stops are given out
    // of order on purpose: 75 and 25 become 0.75 and 0.25, and the gradient sorts them.
    ASSERT_EQ(gradation->Load(Cy_XString("liner 0,0 white 100,100 black [75 blue][25 red]")), 0);
    const Cy_Gradient& gradient = gradation->GetGradient();
    EXPECT_EQ(gradation->GetStyle()->GetCurValue(), 1);
    EXPECT_EQ(gradient.GetType(), CY_GT_LINEAR);
    EXPECT_EQ(gradient.GetStartPoint(), Cy_Point(0, 0));
    EXPECT_EQ(gradient.GetEndPoint(), Cy_Point(100, 100));
    EXPECT_EQ(gradient.GetStartColor().GetValue(), kWhite);
    EXPECT_EQ(gradient.GetEndColor().GetValue(), kBlack);
    ASSERT_EQ(gradient.GetPegCount(), 2);
    EXPECT_FLOAT_EQ(gradient.GetPeg(0)->position, 0.25f);  // sorted by position
    EXPECT_EQ(gradient.GetPeg(0)->color.GetValue(), kRed);
    EXPECT_FLOAT_EQ(gradient.GetPeg(1)->position, 0.75f);
    EXPECT_EQ(gradient.GetPeg(1)->color.GetValue(), kBlue);

    // Loading over the earlier text must also remove its two stops. With none left, the middle
    // colour equals the start colour.
    ASSERT_EQ(gradation->Load(Cy_XString("none")), 0);
    EXPECT_EQ(gradation->GetGradient().GetType(), CY_GT_NONE);
    EXPECT_EQ(gradation->GetGradient().GetPegCount(), 0);
    EXPECT_EQ(gradation->GetValueMiddleColor().GetValue(), gradation->GetGradient().GetStartColor().GetValue());
}

TEST(GradationsTest, PointsArePlacedInARectangle)
{
    struct Row {
        const char* text;
        Cy_Rect rect;
        Cy_Point start;
        Cy_Point end;
    };
    // Points are percentages of the rectangle, added to its corner. In the first row 50% of a
    // width of 101 is 50.5, the fraction is dropped, and 10 + 50 gives 60. Negative values stop at
    // 0, so -5 stays on the top edge, but values above 100 go past the far edge: 10 + 200% of 100
    // is 210. The row from INT32_MIN to INT32_MAX has a width that does not fit in 32 bits, and
    // NaN counts as 0.
    const Row rows[] = {
        {"linear 50,50 red 100,100 blue", {10, 10, 111, 111}, {60, 60}, {111, 111}},
        {"linear 0,-5 red 200,0 blue", {10, 20, 110, 220}, {10, 20}, {210, 20}},
        // Points beyond any screen stop at the integer range.
        {"linear 1e300,-1e300 red 1e300,50 blue", {0, 0, 100, 100}, {INT32_MAX, 0}, {INT32_MAX, 50}},
        {"linear 100,100 red 100,100 blue", {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, {INT32_MAX, INT32_MAX},
         {INT32_MAX, INT32_MAX}},
        {"linear NaN,nan red 50,50 blue", {0, 0, 10, 10}, {0, 0}, {5, 5}},
    };
    for (const Row& row : rows) {
        Cy_ObjectPtrT<Cy_Gradations> gradation(new Cy_Gradations);
        ASSERT_EQ(gradation->Load(Cy_XString(row.text)), 0) << row.text;
        // Load alone leaves the points as written, so this call is what turns them into rectangle
        // coordinates.
        gradation->MakeGradient(row.rect);
        EXPECT_EQ(gradation->GetGradient().GetStartPoint(), row.start) << row.text;
        EXPECT_EQ(gradation->GetGradient().GetEndPoint(), row.end) << row.text;
    }
}

TEST(GradationsTest, HugePegPositionsStayOrdered)
{
    Cy_ObjectPtrT<Cy_Gradations> gradation(new Cy_Gradations);
    // Positions far outside 0 to 100 must still sort correctly: blue at -1e300 comes first, lime
    // at 0.5 is in the middle and red at 1e300 is last.
    ASSERT_EQ(gradation->Load(Cy_XString("linear 0,0 red 9,9 blue [1e300 red][-1e300 blue][50 lime]")), 0);
    const Cy_Gradient& gradient = gradation->GetGradient();
    ASSERT_EQ(gradient.GetPegCount(), 3);
    EXPECT_EQ(gradient.GetPeg(0)->color.GetValue(), kBlue);
    EXPECT_FLOAT_EQ(gradient.GetPeg(1)->position, 0.5f);
    EXPECT_EQ(gradient.GetPeg(2)->color.GetValue(), kRed);
}

TEST(GradationsTest, SettersRebuildAndNotify)
{
    Cy_ObjectPtrT<RecordingVisual> owner(new RecordingVisual);
    Cy_ObjectPtrT<Cy_Gradations> gradation(new Cy_Gradations(owner.Get()));
    EXPECT_EQ(gradation->SetProperty(Cy_XString("style"), Cy_Variant(Cy_XString("linear"))), 0);
    // The point properties take a point together with its colour, so "40,60 red" is accepted while
    // the bare "5" below is refused.
    EXPECT_EQ(gradation->SetProperty(Cy_XString("end"), Cy_Variant(Cy_XString("40,60 red"))), 0);
    EXPECT_EQ(gradation->SetProperty(Cy_XString("start"), Cy_Variant(Cy_XString("5"))), 0x05000003);
    // Outside a gradation text the first stop must follow a "[".
    EXPECT_EQ(gradation->SetProperty(Cy_XString("peglist"), Cy_Variant(Cy_XString("10,0 red[20,0 blue]"))), 0);
    // Four setter calls, three redraws: the refused start does not notify.
    EXPECT_EQ(owner->kinds, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(gradation->GetGradient().GetEndPoint(), Cy_Point(40, 60));
    // "10,0 red" stands before the first "[" and is dropped, which leaves the stop at 20, position
    // 0.2. The list prints both numbers of a point, where a gradation text writes just the first.
    ASSERT_EQ(gradation->GetPegList()->GetCount(), 1);
    EXPECT_FLOAT_EQ(gradation->GetGradient().GetPeg(0)->position, 0.2f);
    EXPECT_EQ(SaveOf(*gradation->GetPegList()), "[20,0 blue]");

    // A start set on its own still writes the style word "linear".
    Cy_ObjectPtrT<Cy_Gradations> other(new Cy_Gradations);
    EXPECT_EQ(other->SetProperty(Cy_XString("start"), Cy_Variant(Cy_XString("5,5 red"))), 0);
    EXPECT_EQ(SaveOf(*other), "linear 5,5 red 100,100 black");
}

TEST(PointColorTest, FormsOfThePointAndColour)
{
    // A newly constructed value prints its default white as digits, because no colour name was
    // read.
    Cy_ObjectPtrT<Cy_PointColor> point(new Cy_PointColor);
    EXPECT_EQ(SaveOf(*point), "0,0 #ffffffff");  // constructed, not default
    EXPECT_EQ(point->Load(Cy_XString("25,75 aqua")), 0);
    EXPECT_EQ(SaveOf(*point), "25,75 aqua");
    Cy_XString stop;
    // Save1 and Load1 handle the one-number form used for stops, so the 75 of "25,75" is left out.
    EXPECT_EQ(point->Save1(stop, Cy_XString(" ")), 0);
    EXPECT_EQ(std::string(stop.GetString()), "25 aqua");
    // A point without a colour fails and resets the value, so the earlier "25,75 aqua" is gone.
    EXPECT_EQ(point->Load(Cy_XString("25,75")), -1);
    EXPECT_EQ(point->ChkDefault(), 1);
    EXPECT_EQ(point->Load1(Cy_XString("30 red"), Cy_XString(" ")), 0);
    EXPECT_EQ(point->GetValuePoint()->GetFirst().ToInt32(), 30);
    EXPECT_EQ(point->GetValueColor().GetValue(), kRed);
    EXPECT_EQ(point->Load1(Cy_XString(""), Cy_XString(" ")), -1);
}

}  // namespace
