// Whether a composite value is left at its default: it is exactly when
// every part is. Each row loads one part of a value reset to its default
// and expects the whole value to read as set; resetting it again makes it
// read as unset. A part the check leaves out fails its row.
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Transformation.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each row pairs a factory for a composite value with a function that finds one part inside it and
// a text that sets that part. The helper templates build these functions, so a single loop can
// treat unrelated classes alike through Cy_PropertyValue_Interface. For each row the loop takes
// the value from default to set and back to default, changing it only through the part and
// resetting it only as a whole. A new part needs just a new row.
struct PartRow {
    const char* name;
    // Returns a new object that the caller has to own; the loop hands it straight to a
    // Cy_ObjectPtrT.
    std::function<Cy_PropertyValue_Interface*()> make;
    // Returns a pointer into the value passed in, so it is good only while that value lives. The
    // value must be of the class the function was built for, as the cast inside is not checked at
    // run time.
    std::function<Cy_PropertyValue_Interface*(Cy_PropertyValue_Interface&)> part;
    // Has to differ from the part's default, or the row stops at the check that the part was set.
    const char* text;
};

template <class T>
std::function<Cy_PropertyValue_Interface*()> Make()
{
    return [] { return new T; };
}

// T and P are deduced from the getter, not from the row's factory. The "border width" row passes a
// Cy_LineType getter for a Cy_Border, so the cast there goes to Cy_LineType.
template <class T, class P>
std::function<Cy_PropertyValue_Interface*(Cy_PropertyValue_Interface&)> Part(P* (T::*getter)() const)
{
    return [getter](Cy_PropertyValue_Interface& value) { return (static_cast<T&>(value).*getter)(); };
}

// A corner getter takes an index, so it does not fit Part; the index is captured by value. T
// appears in no parameter and must be named by the caller.
template <class T>
std::function<Cy_PropertyValue_Interface*(Cy_PropertyValue_Interface&)> Corner(int corner)
{
    return [corner](Cy_PropertyValue_Interface& value) { return static_cast<T&>(value).GetCorner(corner); };
}

// A part of one side line of a border.
std::function<Cy_PropertyValue_Interface*(Cy_PropertyValue_Interface&)> SidePart(
    Cy_LineType* (Cy_Border::*side)() const, Cy_Color* (Cy_LineType::*part)() const)
{
    return [side, part](Cy_PropertyValue_Interface& value) {
        Cy_LineType* line = (static_cast<Cy_Border&>(value).*side)();
        // A missing side gives null rather than a call through it, so the loop's null check
        // reports the row by name.
        return line ? (line->*part)() : nullptr;
    };
}

}  // namespace

TEST(Cy_StyleCompositeDefaultTest, EveryPartCountsForTheWholeValue)
{
    const PartRow rows[] = {
        {"line style", Make<Cy_LineType>(), Part(&Cy_LineType::GetStyle), "dotted"},
        {"line width", Make<Cy_LineType>(), Part(&Cy_LineType::GetWidth), "2px"},
        {"line colour", Make<Cy_LineType>(), Part(&Cy_LineType::GetColor), "#ff0000"},
        {"line second colour", Make<Cy_LineType>(), Part(&Cy_LineType::GetColor2), "#00ff00"},
        {"border width", Make<Cy_Border>(), Part(&Cy_LineType::GetWidth), "2px"},
        {"border second colour", Make<Cy_Border>(), Part(&Cy_LineType::GetColor2), "#00ff00"},
        {"border bottom side", Make<Cy_Border>(), SidePart(&Cy_Border::GetBottom, &Cy_LineType::GetColor2), "#0000ff"},
        {"border left side", Make<Cy_Border>(), SidePart(&Cy_Border::GetLeft, &Cy_LineType::GetColor), "#0000ff"},
        {"border top side", Make<Cy_Border>(), SidePart(&Cy_Border::GetTop, &Cy_LineType::GetColor2), "#0000ff"},
        {"border right side", Make<Cy_Border>(), SidePart(&Cy_Border::GetRight, &Cy_LineType::GetColor), "#0000ff"},
        {"border type", Make<Cy_BorderType>(), Part(&Cy_BorderType::GetType), "round"},
        {"border type radius x", Make<Cy_BorderType>(), Part(&Cy_BorderType::GetRadiusX), "4"},
        {"border type radius y", Make<Cy_BorderType>(), Part(&Cy_BorderType::GetRadiusY), "4"},
        {"border type corner 0", Make<Cy_BorderType>(), Corner<Cy_BorderType>(0), "true"},
        {"border type corner 3", Make<Cy_BorderType>(), Corner<Cy_BorderType>(3), "false"},
        {"transformation origin", Make<Cy_Transformation>(), Part(&Cy_Transformation::GetOrigin), "1,2"},
        {"transformation rotate", Make<Cy_Transformation>(), Part(&Cy_Transformation::GetRotate), "30"},
        {"transformation scale", Make<Cy_Transformation>(), Part(&Cy_Transformation::GetScale), "2,2"},
        {"transformation skew", Make<Cy_Transformation>(), Part(&Cy_Transformation::GetSkew), "1,1"},
        {"transformation translate", Make<Cy_Transformation>(), Part(&Cy_Transformation::GetTranslate), "3,4"},
        {"transformation flip", Make<Cy_Transformation>(), Part(&Cy_Transformation::GetFlip), "horizontal"},
        {"background colour", Make<Cy_BackGround>(), Part(&Cy_BackGround::GetColor), "#ff0000"},
        {"background image", Make<Cy_BackGround>(), Part(&Cy_BackGround::GetImage), "URL('a.png')"},
        {"background image edge", Make<Cy_BackGround>(), Part(&Cy_BackGround::GetImageEdge), "2,2"},
        {"background repeat", Make<Cy_BackGround>(), Part(&Cy_BackGround::GetRepeat), "stretch"},
        {"background client only", Make<Cy_BackGround>(), Part(&Cy_BackGround::GetClientOnly), "true"},
        {"background position", Make<Cy_BackGround>(), Part(&Cy_BackGround::GetPosition), "left"},
        {"background attachment", Make<Cy_BackGround>(), Part(&Cy_BackGround::GetAttachment), "fixed"},
        {"gradation style", Make<Cy_Gradations>(), Part(&Cy_Gradations::GetStyle), "linear"},
        {"gradation start", Make<Cy_Gradations>(), Part(&Cy_Gradations::GetStart), "0,0 #ff0000"},
        {"gradation end", Make<Cy_Gradations>(), Part(&Cy_Gradations::GetEnd), "100,100 #0000ff"},
        {"gradation pegs", Make<Cy_Gradations>(), Part(&Cy_Gradations::GetPegList), "[50,50 #00ff00]"},
        {"point colour point", Make<Cy_PointColor>(), Part(&Cy_PointColor::GetValuePoint), "1,2"},
        {"point colour colour", Make<Cy_PointColor>(), Part(&Cy_PointColor::GetColor), "#ff0000"},
    };
    for (const PartRow& row : rows) {
        // A fresh object for each row keeps one row's part from affecting the next; it is released
        // at the end of the pass.
        Cy_ObjectPtrT<Cy_PropertyValue_Interface> value(row.make());
        value->SetDefault();
        // This baseline gives the later 0 its meaning: a value that already read as set would hide
        // a part the check leaves out.
        EXPECT_EQ(value->ChkDefault(), 1) << row.name;
        Cy_PropertyValue_Interface* part = row.part(*value);
        // A fatal check, since the part is used next; it ends the whole test, so the rows after it
        // do not run.
        ASSERT_NE(part, nullptr) << row.name;
        (void)part->Load(Cy_XString(row.text));
        // The result of Load is discarded, so this is what proves the text took effect. Without
        // it, a text the part rejects would look like a fault of the composite's check.
        ASSERT_EQ(part->ChkDefault(), 0) << row.name << ": the text sets nothing";
        EXPECT_EQ(value->ChkDefault(), 0) << row.name;
        // Only the whole value is reset here, so reading as default again shows that the reset
        // reached the part: for "border left side", the colour set on that line must be gone.
        value->SetDefault();
        EXPECT_EQ(value->ChkDefault(), 1) << row.name;
    }
}
