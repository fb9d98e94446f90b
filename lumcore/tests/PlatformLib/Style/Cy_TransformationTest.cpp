// Transformation value.
#include "lumcore/PlatformLib/Style/Cy_Transformation.h"

#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class RecordingVisual : public Cy_VisualObject {
public:
    int32_t SubPropertyRedraw(int kind) override
    {
        kinds.push_back(kind);
        return 0;
    }
    std::vector<int> kinds;
};

Cy_XString SaveOf(const Cy_Object& value)
{
    Cy_XString out("stale");
    value.Save(out);
    return out;
}

TEST(TransformationValueTest, LoadsOriginAndOperations)
{
    struct Row {
        const char* text;
        const char* saved;
        double rotate;
        double scaleX, scaleY;
        int flipX, flipY;
    };
    const Row rows[] = {
        {"", "", 0, 1, 1, 0, 0},
        {"[rotate 90]", "0,0 [rotate 90]", 90, 1, 1, 0, 0},
        {"50,50 [rotate 45] [scale 2,2]", "50,50 [rotate 45][scale 2,2]", 45, 2, 2, 0, 0},
        {"0,0 [ROTATE 30]", "0,0 [rotate 30]", 30, 1, 1, 0, 0},
        {"0,0 [rotate 400]", "0,0 [rotate 400]", 40, 1, 1, 0, 0},
        {"0,0 [rotate -450]", "0,0 [rotate -450]", -90, 1, 1, 0, 0},
        {"0,0 [rotate 10][rotate 20]", "0,0 [rotate 20]", 20, 1, 1, 0, 0},
        {"0,0 [scale 2]", "0,0 [scale 2,0]", 0, 2, 0, 0, 0},
        {"0,0 [scale ,2]", "0,0 [scale 0,2]", 0, 0, 2, 0, 0},
        // Every word of a flip names an axis, in any case and order.
        {"0,0 [flip Horizontal]", "0,0 [flip horizontal]", 0, 1, 1, 1, 0},
        {"0,0 [flip vertical,horizontal]", "0,0 [flip vertical,horizontal]", 0, 1, 1, 1, 1},
        {"0,0 [flip horizontal vertical]", "0,0 [flip vertical,horizontal]", 0, 1, 1, 1, 1},
        {"0,0 [flip VERTICAL Horizontal]", "0,0 [flip vertical,horizontal]", 0, 1, 1, 1, 1},
        {"0,0 [flip none vertical]", "0,0 [flip vertical]", 0, 1, 1, 0, 1},
        {"0,0 [flip vertical sideways]", "0,0 ", 0, 1, 1, 0, 0},
        {"1,2 [skew 10,20][translate 5,6][bogus 1][rotate]", "1,2 [translate 5,6][skew 10,20]", 0, 1, 1, 0, 0},
    };
    Cy_ObjectPtrT<Cy_Transformation> value(new Cy_Transformation);
    for (const Row& row : rows) {
        EXPECT_EQ(value->Load(Cy_XString(row.text)), 0) << row.text;
        EXPECT_STREQ(SaveOf(*value).GetString(), row.saved) << row.text;
        const Cy_Transform& t = value->GetTransform();
        EXPECT_EQ(t.GetRotate(), row.rotate) << row.text;
        EXPECT_EQ(t.GetScaleX(), row.scaleX) << row.text;
        EXPECT_EQ(t.GetScaleY(), row.scaleY) << row.text;
        EXPECT_EQ(t.GetFlipX(), row.flipX) << row.text;
        EXPECT_EQ(t.GetFlipY(), row.flipY) << row.text;
    }
    value->Load(Cy_XString("1,2 [skew 10,20][translate 5,6]"));
    EXPECT_EQ(value->GetTransform().GetOriginX(), 1);
    EXPECT_EQ(value->GetTransform().GetSkewY(), 20);
    EXPECT_EQ(value->GetTransform().GetTranslateY(), 6);

    value->Load(Cy_XString(""));
    EXPECT_EQ(value->ChkDefault(), 1);
    EXPECT_EQ(value->GetTransform().IsUnitMatrix(), 1);
}

TEST(TransformationValueTest, OutOfRangeNumbersBuildADefinedTransform)
{
    Cy_ObjectPtrT<Cy_Transformation> value(new Cy_Transformation);
    value->Load(Cy_XString("1.0e300,-1.0e300 [rotate 1.0e300][scale 1.0e300,NaN][skew 1.0e300,-1.0e300]"));
    const Cy_Transform& t = value->GetTransform();
    EXPECT_EQ(t.GetOriginX(), double(std::numeric_limits<float>::max()));
    EXPECT_EQ(t.GetOriginY(), -double(std::numeric_limits<float>::max()));
    EXPECT_EQ(t.GetRotate(), double(INT32_MAX % 360));
    EXPECT_EQ(t.GetScaleY(), 0);
    EXPECT_EQ(t.GetSkewX(), INT32_MAX);
    EXPECT_EQ(t.GetSkewY(), INT32_MIN);
    Cy_Variant out;
    EXPECT_EQ(value->GetProperty(Cy_XString("scaleX"), out), 0);
    EXPECT_EQ(out.ToInt32(), INT32_MAX);
}

TEST(TransformationValueTest, ScriptSettersRebuildTheTransform)
{
    Cy_ObjectPtrT<RecordingVisual> owner(new RecordingVisual);
    Cy_ObjectPtrT<Cy_Transformation> value(new Cy_Transformation(owner));
    value->Load(Cy_XString("0,0 [rotate 30]"));
    owner->kinds.clear();

    EXPECT_EQ(value->SetProperty(Cy_XString("scaleX"), Cy_Variant(1.5)), 0);
    EXPECT_EQ(value->GetTransform().GetScaleX(), 1.5);
    EXPECT_EQ(value->GetTransform().GetScaleY(), 0);
    Cy_Variant out;
    value->GetProperty(Cy_XString("scaleX"), out);
    EXPECT_EQ(out.ToInt32(), 1);
    EXPECT_EQ(owner->kinds, (std::vector<int>{512, 512}));

    EXPECT_EQ(value->SetProperty(Cy_XString("skewY"), Cy_Variant(7.9)), 0);
    value->GetProperty(Cy_XString("skew"), out);
    EXPECT_STREQ(CyStyleVariantText(out).GetString(), "0,7");

    // A rejected text changes the part but not the transform.
    owner->kinds.clear();
    EXPECT_EQ(value->SetProperty(Cy_XString("rotate"), Cy_Variant(Cy_XString("deg"))), CY_STYLE_E_BADVALUE);
    EXPECT_TRUE(value->GetRotate()->GetValue().IsNull());
    EXPECT_EQ(value->GetTransform().GetRotate(), 30);
    EXPECT_TRUE(owner->kinds.empty());

    EXPECT_EQ(value->SetProperty(Cy_XString("origin"), Cy_Variant(Cy_XString("5,6"))), 0);
    value->GetProperty(Cy_XString("origin"), out);
    EXPECT_STREQ(CyStyleVariantText(out).GetString(), "5,6");
    EXPECT_EQ(value->SetProperty(Cy_XString("flip"), Cy_Variant(Cy_XString("sideways"))), CY_STYLE_E_BADVALUE);
}

}  // namespace
