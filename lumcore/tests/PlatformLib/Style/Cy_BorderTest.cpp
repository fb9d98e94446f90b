// Line, border and border-corner values.
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"

#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Keeps the kind of each redraw request in order, so tests can check which change notified the
// owner and that a refused one did not.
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
    // Starts with other text, so a Save that appends or writes nothing is noticed.
    Cy_XString out("stale");
    EXPECT_EQ(value.Save(out, Cy_XString(separator)), 0);
    return out;
}

const char* ColorName(const Cy_LineType* line)
{
    // The text is static so that the returned pointer outlives the call. The next call overwrites
    // it, so two results cannot be compared with each other.
    static Cy_XString text;
    text = SaveOf(*line->GetColor());
    return text.GetString();
}

TEST(LineTypeValueTest, PartsInAnyOrder)
{
    struct Row {
        const char* text;
        const char* saved;
    };
    // Parts are recognised by their form and printed as width, style, colour, second colour, so
    // "red 2px dashed" becomes "2px dashed red ". The blank at the end stands before the missing
    // second colour. "xyz" has no known part and prints the fill-ins: 1, solid, #808080.
    const Row rows[] = {
        {"red 2px dashed", "2px dashed red "},
        {"inset #c0c0c0 #404040 1", "1 inset #c0c0c0ff #404040ff"},
        {"xyz", "1 solid #808080 "},
        {"1px solid red", "1px solid red "},
        {"", ""},
    };
    // One object takes all the rows, so a load must clear the parts of the one before: the second
    // colour of the inset line may not show up in "xyz".
    Cy_ObjectPtrT<Cy_LineType> line(new Cy_LineType);
    for (const Row& row : rows) {
        EXPECT_EQ(line->Load(Cy_XString(row.text)), 0) << row.text;
        EXPECT_STREQ(SaveOf(*line).GetString(), row.saved) << row.text;
    }
    line->Load(Cy_XString("inset #c0c0c0 #404040 1"));
    EXPECT_EQ(line->GetStyle()->GetCurInfo(), 1);
    line->Load(Cy_XString("xyz"));
    EXPECT_FALSE(line->ChkDefault());
    EXPECT_STREQ(line->GetStyle()->GetCurName().GetString(), "solid");

    // A copy takes the width as an integer and the colours as RGBA.
    Cy_ObjectPtrT<Cy_LineType> copy(new Cy_LineType);
    line->Load(Cy_XString("3px dotted blue"));
    copy->Init(*line);
    // The copy loses the unit, and an unset second colour is written as #00000000 where the
    // original would leave it out.
    EXPECT_STREQ(SaveOf(*copy).GetString(), "3 dotted #0000ffff #00000000");
}

// A line's style, width (0 when unset), colour and second colour.
std::string PartsOf(const Cy_LineType& line)
{
    // An unset width can be null or empty, and both are checked before the conversion to a number.
    const Cy_Variant& width = line.GetWidth()->GetValue();
    const int pixels = width.IsNull() || width.IsEmpty() ? 0 : width.ToInt32();
    const Cy_Colorref a = line.GetColor()->GetColorref();
    const Cy_Colorref b = line.GetColor2()->GetColorref();
    char text[64];
    // Style number and width come first, then both colours as eight hex digits. "1px dashed
    // #000000" gives "2 1 000000ff 00000000", where dashed is 2 and the second colour is unset.
    std::snprintf(text, sizeof text, "%d %d %02x%02x%02x%02x %02x%02x%02x%02x", line.GetStyle()->GetCurValue(),
                  pixels, a.r, a.g, a.b, a.a, b.r, b.g, b.b, b.a);
    return text;
}

// A line or a border written and read back keeps the style, width and
// colours its text gave each side, and its text settles. A part
// the text left out comes back as the writer fills it in (width 1, colour
// #808080): the design tools set a border's parts one by one and rely on
// the written line being visible.
TEST(BorderValueTest, KeepsItsPartsOverASaveAndALoad)
{
    struct Row {
        const char* text;
        const char* top;  // style, width, colour, second colour of the top side, read back
    };
    const Row rows[] = {
        {"1px dashed #000000", "2 1 000000ff 00000000"},
        {"2 dotted red", "5 2 ff0000ff 00000000"},
        {"inset #c0c0c0 #404040 1", "13 1 c0c0c0ff 404040ff"},
        {"3px double #ff8000 #0080ff", "10 3 ff8000ff 0080ffff"},
        {"1px solid red, 2px dashed blue", "1 1 ff0000ff 00000000"},
        {"4px dotted #00ff00,1px solid blue,2px dashed #000000,3px", "5 4 00ff00ff 00000000"},
        {"solid red", "1 1 ff0000ff 00000000"},
        {"3px", "1 3 808080ff 00000000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        Cy_ObjectPtrT<Cy_Border> first(new Cy_Border);
        // Three borders are used: the first from the given text, the second from the first one's
        // print, the third from the second one's print.
        ASSERT_EQ(first->Load(Cy_XString(row.text)), 0);
        const Cy_XString saved = SaveOf(*first);
        Cy_ObjectPtrT<Cy_Border> second(new Cy_Border);
        ASSERT_EQ(second->Load(saved), 0);
        EXPECT_EQ(PartsOf(*second->GetTopDrawValue()), row.top) << saved.GetString();
        const Cy_LineType* sides[] = {first->GetRightDrawValue(), first->GetBottomDrawValue(),
                                      first->GetLeftDrawValue()};
        const Cy_LineType* back[] = {second->GetRightDrawValue(), second->GetBottomDrawValue(),
                                     second->GetLeftDrawValue()};
        for (int i = 0; i < 3; ++i) {
            const Cy_Variant& width = sides[i]->GetWidth()->GetValue();
            // A side is compared only if its text gave both width and colour. For "3px" the writer
            // adds #808080, so the side read back rightly differs from the one in memory.
            if (!width.IsNull() && !width.IsEmpty() && !sides[i]->GetColor()->ChkDefault())
                EXPECT_EQ(PartsOf(*back[i]), PartsOf(*sides[i])) << "side " << i << ": " << saved.GetString();
        }
        // Read back once, the text prints itself.
        const Cy_XString again = SaveOf(*second);
        Cy_ObjectPtrT<Cy_Border> third(new Cy_Border);
        ASSERT_EQ(third->Load(again), 0);
        EXPECT_STREQ(SaveOf(*third).GetString(), again.GetString());
    }
}

TEST(LineTypeValueTest, SubPropertiesNotifyWithTheirKinds)
{
    Cy_ObjectPtrT<RecordingVisual> owner(new RecordingVisual);
    Cy_ObjectPtrT<Cy_LineType> line(new Cy_LineType(owner));
    // A width change notifies with 16 and a colour change with 1. "Solid" is refused because style
    // names mind case, and a refused value sends no notice, so the list has two entries.
    EXPECT_EQ(line->SetProperty(Cy_XString("width"), Cy_Variant(Cy_XString("3px"))), 0);
    EXPECT_EQ(line->SetProperty(Cy_XString("style"), Cy_Variant(Cy_XString("Solid"))), CY_STYLE_E_BADVALUE);
    EXPECT_EQ(line->SetProperty(Cy_XString("color2"), Cy_Variant(Cy_XString("red"))), 0);
    EXPECT_EQ(owner->kinds, (std::vector<int>{16, 1}));
    Cy_Variant part;
    EXPECT_EQ(line->GetProperty(Cy_XString("color2"), part), 0);
    // GetProperty hands out the line's own colour object and not a copy, so changing it changes
    // the line.
    EXPECT_EQ(part.ToObject(), line->GetColor2());
}

TEST(BorderValueTest, OneToFourSideTexts)
{
    Cy_ObjectPtrT<Cy_Border> border(new Cy_Border);
    EXPECT_TRUE(border->IsInstanceOf("Cy_LineType"));

    ASSERT_EQ(border->Load(Cy_XString("1px solid red")), 0);
    // With one text the border is itself the line for all four sides, and each draw value returns
    // the border. The separate side lines come into use with two texts or more.
    EXPECT_EQ(border->GetLeftDrawValue(), border.Get());
    EXPECT_EQ(border->GetTopDrawValue(), border.Get());
    EXPECT_EQ(border->GetRightDrawValue(), border.Get());
    EXPECT_EQ(border->GetBottomDrawValue(), border.Get());
    EXPECT_STREQ(SaveOf(*border).GetString(), "1px solid red ");

    // The first of two texts goes to top and bottom, the second to left and right. As opposite
    // sides agree, the print is back to two texts.
    ASSERT_EQ(border->Load(Cy_XString("1px solid red, 2px dashed blue")), 0);
    EXPECT_STREQ(ColorName(border->GetTop()), "red");
    EXPECT_STREQ(ColorName(border->GetBottom()), "red");
    EXPECT_STREQ(ColorName(border->GetLeft()), "blue");
    EXPECT_STREQ(ColorName(border->GetRight()), "blue");
    EXPECT_STREQ(SaveOf(*border).GetString(), "1px solid red,2px dashed blue");

    // Three texts mean top, then left and right together, then bottom. The print has four, in the
    // order top, right, bottom, left, so blue appears twice.
    ASSERT_EQ(border->Load(Cy_XString("1px solid red,2px solid blue,3px solid green")), 0);
    EXPECT_STREQ(ColorName(border->GetTop()), "red");
    EXPECT_STREQ(ColorName(border->GetLeft()), "blue");
    EXPECT_STREQ(ColorName(border->GetRight()), "blue");
    EXPECT_STREQ(ColorName(border->GetBottom()), "green");
    // A side that has been set is drawn from its own line, no longer from the border.
    EXPECT_EQ(border->GetTopDrawValue(), border->GetTop());
    EXPECT_EQ(border->GetWidthBottom(), 3);
    EXPECT_STREQ(SaveOf(*border).GetString(),
                 "1px solid red,2px solid blue,3px solid green,2px solid blue");

    // Only the top set: the other sides print empty.
    border->SetDefault();
    border->GetTop()->Load(Cy_XString("1px solid red"));
    EXPECT_STREQ(SaveOf(*border).GetString(), "1px solid red,,,");

    // A default side reports the all-sides width.
    border->Load(Cy_XString("5px solid red"));
    EXPECT_EQ(border->GetWidthTop(), 5);
    // The trailing comma leaves the second text empty. The load still returns 0, but the border
    // ends up default, and the 5px line from before is gone too.
    EXPECT_EQ(border->Load(Cy_XString("1px solid red,")), 0);
    EXPECT_TRUE(border->ChkDefault());
}

TEST(BorderValueTest, PerAspectLoaders)
{
    Cy_ObjectPtrT<RecordingVisual> owner(new RecordingVisual);
    Cy_ObjectPtrT<Cy_Border> border(new Cy_Border(owner));
    // These loaders split at blanks, not commas, and hand two texts out as Load does: solid to top
    // and bottom, dashed to left and right. The owner gets no notice in this case.
    EXPECT_EQ(border->LoadStyle(Cy_XString("solid dashed")), 0);
    EXPECT_STREQ(border->GetTop()->GetStyle()->GetCurName().GetString(), "solid");
    EXPECT_STREQ(border->GetBottom()->GetStyle()->GetCurName().GetString(), "solid");
    EXPECT_STREQ(border->GetLeft()->GetStyle()->GetCurName().GetString(), "dashed");
    EXPECT_STREQ(border->GetRight()->GetStyle()->GetCurName().GetString(), "dashed");
    EXPECT_TRUE(owner->kinds.empty());
    // More than four texts are refused with -1, and so is an empty one.
    EXPECT_EQ(border->LoadStyle(Cy_XString("a b c d e")), -1);
    EXPECT_EQ(border->LoadColor(Cy_XString("")), -1);

    // One text sets all four sides and notifies.
    EXPECT_EQ(border->LoadColor2(Cy_XString("red")), 0);
    for (const Cy_LineType* side : {border->GetTop(), border->GetRight(), border->GetBottom(), border->GetLeft()})
        EXPECT_STREQ(SaveOf(*side->GetColor2()).GetString(), "red");
    EXPECT_EQ(owner->kinds, (std::vector<int>{1, 1}));
    Cy_XString unused;
    EXPECT_EQ(border->SaveColor2(unused), -2);

    // Side lines carry the border's owner and notify it themselves.
    owner->kinds.clear();
    // Sets the kind the border uses for its own sides: setting "top" notifies with 16, while a
    // colour set directly on the left line still notifies with 1.
    border->SetRedrawFlag(16);
    EXPECT_EQ(border->GetLeft()->SetProperty(Cy_XString("color"), Cy_Variant(Cy_XString("blue"))), 0);
    EXPECT_EQ(border->SetProperty(Cy_XString("top"), Cy_Variant(Cy_XString("2px solid red"))), 0);
    EXPECT_EQ(owner->kinds, (std::vector<int>{1, 16}));
    EXPECT_NE(border->FindObjPropInfo("color2"), nullptr);
}

TEST(BorderTypeValueTest, CornersAndRadii)
{
    Cy_ObjectPtrT<Cy_BorderType> corners(new Cy_BorderType);
    // The radii matter for round corners alone: CheckPropEnable gives 1 for them until the type is
    // round and 0 from then on. "type" itself gives 0.
    EXPECT_EQ(corners->CheckPropEnable(Cy_XString("radiusx")), 1);
    ASSERT_EQ(corners->Load(Cy_XString("round 4 4 lefttop RIGHTBOTTOM")), 0);
    // Corner names are read without regard to case and printed in lower case. Two blanks stand
    // between the radii and the first corner, and the comparison is exact.
    EXPECT_STREQ(SaveOf(*corners).GetString(), "round 4 4  lefttop rightbottom");
    EXPECT_EQ(corners->CheckPropEnable(Cy_XString("radiusx")), 0);
    EXPECT_EQ(corners->CheckPropEnable(Cy_XString("type")), 0);

    ASSERT_EQ(corners->Load(Cy_XString("normal")), 0);
    // Loading a new type does not keep the old parts: both radii are 0 and the corner names are
    // gone.
    EXPECT_STREQ(SaveOf(*corners).GetString(), "normal 0 0 ");
    EXPECT_EQ(corners->CheckPropEnable(Cy_XString("radiusy")), 1);
    // Blanks alone hold no type, so the load fails with -1.
    EXPECT_EQ(corners->Load(Cy_XString("   ")), -1);

    Cy_ObjectPtrT<RecordingVisual> owner(new RecordingVisual);
    Cy_ObjectPtrT<Cy_BorderType> owned(new Cy_BorderType(owner));
    EXPECT_EQ(owned->SetProperty(Cy_XString("lefttop"), Cy_Variant(Cy_XString("true"))), 0);
    EXPECT_EQ(owned->SetProperty(Cy_XString("type"), Cy_Variant(Cy_XString("oval"))), CY_STYLE_E_BADVALUE);
    // One notice of kind 32, from the corner. The unknown type "oval" is refused and adds none.
    EXPECT_EQ(owner->kinds, std::vector<int>{32});
}

}  // namespace
