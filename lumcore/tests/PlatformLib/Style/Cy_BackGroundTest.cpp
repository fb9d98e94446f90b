// Background and background-position values.
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"

#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <string>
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

std::string SaveOf(const Cy_Object& value, const char* separator = " ")
{
    Cy_XString out("stale");
    EXPECT_EQ(value.Save(out, Cy_XString(separator)), 0);
    return out.GetString() ? out.GetString() : "";
}

std::string Text(const Cy_XString& text)
{
    return text.GetString() ? text.GetString() : "";
}

TEST(BackGroundTest, PartsAreToldApartInAnyOrder)
{
    const char* texts[] = {
        "red URL('img/a.png') no-repeat center middle",
        "center middle no-repeat URL('img/a.png') red",
        "URL('img/a.png') middle red center no-repeat",
    };
    for (const char* text : texts) {
        Cy_ObjectPtrT<Cy_BackGround> background(new Cy_BackGround);
        ASSERT_EQ(background->Load(Cy_XString(text)), 0) << text;
        EXPECT_EQ(SaveOf(*background->GetColor()), "red") << text;
        EXPECT_EQ(Text(background->GetImage()->GetImageObject()->GetImageID()), "img/a.png") << text;
        EXPECT_EQ(background->GetRepeat()->GetCurValue(), 0) << text;
        EXPECT_EQ(background->GetPosition()->GetHKind(), 0) << text;
        EXPECT_EQ(background->GetPosition()->GetHValue(-5), 50) << text;
        EXPECT_EQ(background->GetPosition()->GetVValue(-5), 50) << text;
        EXPECT_EQ(SaveOf(*background), "red URL('img/a.png') no-repeat center middle") << text;
    }
}

TEST(BackGroundTest, TextsReadAndWriteBack)
{
    struct Row {
        const char* text;
        int32_t result;
        const char* saved;
    };
    const Row rows[] = {
        {"", 0, ""},
        {"   ", -1, ""},
        {"@gradation", 0, "@gradation"},
        {"stretch", 0, "stretch"},
        {"blue 3,3 50", 0, "blue 3,3 50"},
        {"CLIENTONLY scroll", 0, "clientonly scroll"},
        {"top", 0, ""},  // only a vertical position: still default
        {"left top", 0, "left top"},
        {"URL('C:\\img\\a.png') repeat-x", 0, "URL('C:\\img\\a.png') repeat-x"},
        {"nothing known here", 0, ""},
        {"red  blue", 0, "red"},  // the empty part and the second colour are dropped
        {"x,3", 0, "0,3"},        // an edge with one number still writes its comma
    };
    for (const Row& row : rows) {
        Cy_ObjectPtrT<Cy_BackGround> background(new Cy_BackGround);
        EXPECT_EQ(background->Load(Cy_XString(row.text)), row.result) << row.text;
        EXPECT_EQ(SaveOf(*background), row.saved) << row.text;
    }
}

TEST(BackGroundTest, RepeatCodesAndImageEdge)
{
    Cy_ObjectPtrT<Cy_BackGround> background(new Cy_BackGround);
    ASSERT_EQ(background->Load(Cy_XString("stretch 3,4 50")), 0);
    EXPECT_EQ(background->GetRepeat()->GetCurValue(), 16);
    EXPECT_EQ(background->GetImageEdge()->GetFirst().ToInt32(), 3);
    EXPECT_EQ(background->GetImageEdge()->GetSecond().ToInt32(), 4);
    EXPECT_EQ(background->GetPosition()->GetHKind(), -1);
    EXPECT_EQ(background->GetPosition()->GetHValue(-5), 50);
    EXPECT_EQ(background->GetPosition()->GetVKind(), -9);
    ASSERT_EQ(background->Load(Cy_XString("quad")), 0);
    EXPECT_EQ(background->GetRepeat()->GetCurValue(), 256);
    EXPECT_TRUE(background->GetImageEdge()->ChkDefault());
}

TEST(BackGroundTest, NewBackgroundIsDefault)
{
    Cy_ObjectPtrT<Cy_BackGround> background(new Cy_BackGround);
    EXPECT_EQ(background->ChkDefault(), 1);
    EXPECT_EQ(SaveOf(*background), "");
    EXPECT_FALSE(background->IsClientOnly());
}

TEST(BackGroundTest, SubPropertySettersNotifyTheOwner)
{
    Cy_ObjectPtrT<RecordingVisual> owner(new RecordingVisual);
    Cy_ObjectPtrT<Cy_BackGround> background(new Cy_BackGround(owner.Get()));
    EXPECT_EQ(background->SetProperty(Cy_XString("repeat"), Cy_Variant(Cy_XString("repeat-y"))), 0);
    EXPECT_EQ(background->SetProperty(Cy_XString("imageedge"), Cy_Variant(Cy_XString("5,6"))), 0);
    EXPECT_EQ(background->SetProperty(Cy_XString("position"), Cy_Variant(Cy_XString("right bottom"))), 0);
    EXPECT_EQ(background->SetProperty(Cy_XString("repeat"), Cy_Variant(Cy_XString("Repeat"))), 0x05000003);
    EXPECT_EQ(background->SetProperty(Cy_XString("color"), Cy_Variant(Cy_XString("nocolour"))), 0x05000003);
    EXPECT_EQ(owner->kinds, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(SaveOf(*background), "5,6 right bottom");
    EXPECT_EQ(background->GetPosition()->GetValueAlign(), 8 + 2);

    Cy_ObjectPtrT<Cy_Image> image(new Cy_Image);
    image->SetImageID(Cy_XString("swapped.png"));
    Cy_Variant given;
    given.SetObject(image.Get(), 0);
    EXPECT_EQ(background->SetProperty(Cy_XString("image"), given), 0);
    EXPECT_EQ(background->GetImage()->GetImageObject().Get(), image.Get());
}

TEST(BkPositionTest, AxesReadAsKeywordsOrNumbers)
{
    struct Row {
        const char* text;
        int32_t result;  // of the horizontal form
        const char* saved;
        int align;
    };
    const Row rows[] = {
        {"left", 0, "left ", 0 + 1},
        {"center", 0, "center ", 4 + 1},
        {"right bottom", 0, "right bottom", 8 + 2},
        {"30% 70%", 0, "30% 70%", 4 + 1},
        {"12px", 0, "12px ", 4 + 1},
        {"0 100", 0, "0 100", 0 + 2},
        {"top", -1, "", 4 + 1},  // not a horizontal keyword, no number
        {"99999", 0, "32767 ", 4 + 1},  // kept in 16 bits, stopping at the range
        {"-99999", 0, "-32768 ", 4 + 1},
        {"1e300", 0, "32767 ", 4 + 1},
        {"-1e300", 0, "-32768 ", 4 + 1},
        {"NaN5", 0, "0 ", 0 + 1},
    };
    for (const Row& row : rows) {
        Cy_ObjectPtrT<Cy_BkPosition> position(new Cy_BkPosition);
        EXPECT_EQ(position->Load(Cy_XString(row.text)), row.result) << row.text;
        EXPECT_EQ(SaveOf(*position), row.saved) << row.text;
        EXPECT_EQ(position->GetValueAlign(), row.align) << row.text;
    }
}

TEST(BkPositionTest, OtherSeparatorsSplitTheAxesToo)
{
    Cy_ObjectPtrT<Cy_BkPosition> position(new Cy_BkPosition);
    ASSERT_EQ(position->Load(Cy_XString("30%,70%"), Cy_XString(",")), 0);
    EXPECT_EQ(SaveOf(*position, ","), "30%,70%");
    Cy_ObjectPtrT<Cy_BkPosition> single(new Cy_BkPosition);
    ASSERT_EQ(single->Load(Cy_XString("5x,"), Cy_XString(",")), 0);
    EXPECT_EQ(SaveOf(*single, ","), "5x,");  // the separator does not join the unit
}

TEST(BkPositionTest, VerticalFormSetsTheVerticalAxis)
{
    Cy_ObjectPtrT<Cy_BkPosition> position(new Cy_BkPosition);
    EXPECT_EQ(position->Load2(Cy_XString("top"), Cy_XString(" ")), 0);
    EXPECT_EQ(position->GetVKind(), 0);
    EXPECT_EQ(position->GetVValue(-5), 0);
    EXPECT_EQ(position->ChkDefault(), 1);  // the horizontal axis decides
    EXPECT_EQ(SaveOf(*position), "");
    EXPECT_EQ(position->Load2(Cy_XString("left"), Cy_XString(" ")), -1);
    EXPECT_EQ(position->GetVKind(), -9);
}

}  // namespace
