// The path data value: its default state, holding no path, and sharing or
// copying a script's path object.
#include "lumcore/PlatformLib/Style/Cy_PathData.h"

#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Saved(const Cy_PropertyValue_Interface& value)
{
    Cy_XString out;
    value.Save(out);
    return out.GetString();
}

std::string PathText(const Cy_GraphicPathData* path)
{
    return path->GetValue().GetString();
}

// Counts the redraw requests of its values.
class Cy_RedrawCounter : public Cy_VisualObject {
public:
    // Stores the kind and answers 0 without calling the base, so a test can compare the number and
    // order of requests as well as their kinds.
    int32_t SubPropertyRedraw(int kind) override
    {
        kinds.push_back(kind);
        return 0;
    }
    std::vector<int> kinds;
};

TEST(PathDataValue, DefaultAndNoPath)
{
    Cy_ObjectPtrT<Cy_PathData> value(new Cy_PathData);
    EXPECT_TRUE(value->ChkDefault());
    EXPECT_EQ(Saved(*value), "");

    Cy_ObjectPtrT<Cy_GraphicPathData> reference(new Cy_GraphicPathData);
    ASSERT_EQ(reference->Load(Cy_XString("M 0 0 L 10 10")), 0);
    EXPECT_EQ(value->Load(Cy_XString("M 0 0 L 10 10")), 0);
    // The expected text is what a path object prints for the same input, so the test depends on
    // the two agreeing and not on one print format.
    EXPECT_EQ(Saved(*value), PathText(reference.Get()));
    // A move needs two coordinates, so "M 0" is refused with -1.
    EXPECT_EQ(value->Load(Cy_XString("M 0")), -1);

    // Holding no path is a state of its own: it saves as "" like the default, yet ChkDefault
    // answers false.
    value->SetPathObject(nullptr);
    EXPECT_EQ(value->GetPathObject(), nullptr);
    EXPECT_FALSE(value->ChkDefault());
    EXPECT_EQ(Saved(*value), "");
    // Setting a text while no path is held makes the value create a path object again, hence the
    // null check before the saved text is compared.
    value->SetValue(Cy_XString("M 0 0 L 10 10"));
    ASSERT_NE(value->GetPathObject(), nullptr);
    EXPECT_EQ(Saved(*value), PathText(reference.Get()));
}

TEST(PathDataValue, ScriptPathIsSharedCopiedPathIsNot)
{
    Cy_ObjectPtrT<Cy_RedrawCounter> owner(new Cy_RedrawCounter);
    Cy_ObjectPtrT<Cy_PathData> value(new Cy_PathData(owner.Get()));
    Cy_ObjectPtrT<Cy_GraphicPathData> script(new Cy_GraphicPathData);
    script->Load(Cy_XString("M 1 1 L 5 5"));

    Cy_Variant argument;
    argument.SetObject(script.Get(), 0);
    Cy_Variant result;
    EXPECT_EQ(value->method_setPathData(&argument, 1, result), 0);
    EXPECT_EQ(result.ToBoolean(), 1);
    EXPECT_EQ(owner->kinds, std::vector<int>{1});
    // The script changes its path after handing it over. The value prints the new text because
    // setPathData kept the object itself.
    script->Load(Cy_XString("M 2 2 L 6 6"));
    EXPECT_EQ(Saved(*value), PathText(script.Get()));

    Cy_ObjectPtrT<Cy_PathData> copy(new Cy_PathData);
    // SetPathObject takes a copy, unlike setPathData above, so the later load of "M 3 3" must not
    // show in this value.
    copy->SetPathObject(script.Get());
    EXPECT_NE(copy->GetPathObject(), script.Get());
    script->Load(Cy_XString("M 3 3"));
    EXPECT_NE(Saved(*copy), PathText(script.Get()));

    // After SetDefault the script still gets the same, now empty, object.
    value->SetDefault();
    EXPECT_EQ(value->method_getPathData(nullptr, 0, result), 0);
    EXPECT_EQ(result.ToObject(), script.Get());
    // SetDefault empties the shared object in place, so the script's own pointer sees a count of 0
    // too.
    EXPECT_EQ(script->Count(), 0);
}

TEST(PathDataValue, SetPathDataRefusesWhatIsNotAPath)
{
    Cy_ObjectPtrT<Cy_PathData> value(new Cy_PathData);
    // Remembers the object held before the refused calls. The last check compares addresses, so
    // replacing it with an equal path would fail as well.
    const Cy_GraphicPathData* held = value->GetPathObject();
    Cy_Variant result;
    EXPECT_EQ(value->method_setPathData(nullptr, 0, result), CY_E_MORE_ARGUMENTS);
    EXPECT_EQ(result.ToBoolean(), 0);
    Cy_Variant text(Cy_XString("M 0 0"));
    EXPECT_EQ(value->method_setPathData(&text, 1, result), 0x05000001);
    Cy_Variant other;
    // The argument is an object, but a path data value and not a path object, so the class is
    // checked and not just the variant's kind.
    other.SetObject(value.Get(), 0);
    EXPECT_EQ(value->method_setPathData(&other, 1, result), 0x05000001);
    EXPECT_EQ(value->GetPathObject(), held);
}

}  // namespace
