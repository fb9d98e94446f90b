// Alignment values.
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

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

Cy_XString SaveOf(const Cy_Object& value, const char* separator = " ")
{
    Cy_XString out("stale");
    EXPECT_EQ(value.Save(out, Cy_XString(separator)), 0);
    return out;
}

Cy_XString Read(const Cy_Object& value, const char* name)
{
    Cy_Variant out;
    EXPECT_EQ(value.GetProperty(Cy_XString(name), out), 0);
    return CyStyleVariantText(out);
}

TEST(AlignValueTest, WordsInEitherOrder)
{
    struct Row {
        const char* text;
        int32_t result;
        const char* saved;
    };
    const Row rows[] = {
        {"center", 0, "center"},
        {"middle", 0, "middle"},
        {"center center", 0, "center middle"},
        {"middle center", 0, "center middle"},
        {"top left", 0, "left top"},
        {"middle middle", 0, "middle"},
        {"bogus bottom", 0, "bottom"},
        {"justify", 0, ""},
        {"Left", 0, ""},
        {"left top right", -1, ""},
        {"", 0, ""},
    };
    Cy_ObjectPtrT<Cy_Align> align(new Cy_Align);
    for (const Row& row : rows) {
        EXPECT_EQ(align->Load(Cy_XString(row.text)), row.result) << row.text;
        EXPECT_STREQ(SaveOf(*align).GetString(), row.saved) << row.text;
    }
    align->Load(Cy_XString("right,bottom"), Cy_XString(","));
    EXPECT_STREQ(SaveOf(*align, ",").GetString(), "right,bottom");
    EXPECT_STREQ(SaveOf(*align).GetString(), "right bottom");

    align->SetDefault();
    EXPECT_EQ(align->GetValue(4, 1), 5);
    align->Load(Cy_XString("right"));
    EXPECT_EQ(align->GetValue(4, 1), 9);
}

TEST(AlignValueTest, HolderLoadsEscapedText)
{
    Cy_StyleProperty holder;
    ASSERT_NE(holder.InitNewObject(nullptr, Cy_XString("Align")), nullptr);
    EXPECT_EQ(holder.GetObject()->GetParentObject(), nullptr);
    EXPECT_EQ(holder.SetValue(Cy_Variant(Cy_XString("right&#32;bottom"))), 0);
    EXPECT_STREQ(SaveOf(*holder.GetObject()).GetString(), "right bottom");
    EXPECT_EQ(holder.InitNewObject(nullptr, Cy_XString("align")), nullptr);
}

TEST(AlignValueTest, EditAlignKnowsJustify)
{
    Cy_ObjectPtrT<Cy_EditAlign> align(new Cy_EditAlign);
    EXPECT_TRUE(align->IsInstanceOf("Cy_Align"));
    EXPECT_STREQ(align->GetTypeName(), "Cy_EditAlign");
    EXPECT_EQ(align->Load(Cy_XString("justify bottom")), 0);
    EXPECT_STREQ(SaveOf(*align).GetString(), "justify bottom");
    EXPECT_EQ(align->GetClassObjectBase(), nullptr);
    Cy_ObjectPtr made(Cy_EditAlign::GetClassObject()->CreateInstanceObject());
    EXPECT_EQ(made->GetClassObjectBase(), Cy_EditAlign::GetClassObject());

    // An unset part leaves the script's variant alone.
    align->SetDefault();
    Cy_Variant out(Cy_XString("kept"));
    align->GetProperty(Cy_XString("halign"), out);
    EXPECT_STREQ(CyStyleVariantText(out).GetString(), "kept");
}

TEST(AlignValueTest, ImageTextAlignReadsInFixedOrder)
{
    Cy_ObjectPtrT<Cy_ImageTextAlign> align(new Cy_ImageTextAlign);
    EXPECT_STREQ(Read(*align, "halign").GetString(), "center");
    EXPECT_STREQ(Read(*align, "valign").GetString(), "middle");
    ASSERT_EQ(align->Load(Cy_XString("righttext bottom")), 0);
    EXPECT_EQ(align->GetValue(4, 1), 26);
    EXPECT_STREQ(SaveOf(*align, ",").GetString(), "righttext bottom");
    ASSERT_EQ(align->Load(Cy_XString("bottom righttext")), 0);
    EXPECT_TRUE(align->ChkDefault());

    Cy_ObjectPtrT<Cy_IconTextAlign> icon(new Cy_IconTextAlign);
    EXPECT_TRUE(icon->IsInstanceOf("Cy_ImageTextAlign"));
    EXPECT_STREQ(Read(*icon, "halign").GetString(), "center");
    EXPECT_STREQ(icon->FindObjPropInfo("halign")->info.defaultText, "lefttext");
}

TEST(AlignValueTest, SettersNotifyOnlyForKnownWords)
{
    Cy_ObjectPtrT<RecordingVisual> owner(new RecordingVisual);
    Cy_ObjectPtrT<Cy_Align> align(new Cy_Align(owner));
    EXPECT_EQ(align->SetProperty(Cy_XString("halign"), Cy_Variant(Cy_XString("centre"))), CY_STYLE_E_BADVALUE);
    EXPECT_STREQ(Read(*align, "halign").GetString(), "");
    EXPECT_TRUE(owner->kinds.empty());
    align->SetRedrawFlag(16);
    EXPECT_EQ(align->SetProperty(Cy_XString("valign"), Cy_Variant(Cy_XString("center"))), 0);
    EXPECT_STREQ(Read(*align, "valign").GetString(), "middle");

    Cy_ObjectPtrT<Cy_EditAlign> edit(new Cy_EditAlign(owner));
    EXPECT_EQ(edit->SetProperty(Cy_XString("halign"), Cy_Variant(Cy_XString("justify"))), 0);
    EXPECT_EQ(owner->kinds, (std::vector<int>{16, 1}));
}

}  // namespace
