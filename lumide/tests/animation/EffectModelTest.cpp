// The animation kinds, the effect records and the reads of the engine's
// animation classes: kind lookups, the error texts to the byte, a failed
// record keeping only its source text, the keyword lists of the classes'
// rows and whether an animation has a target component.
#include "lumide/animation/core/AnimationTypeInfo.h"
#include "lumide/animation/core/AnimationUtil.h"
#include "lumide/animation/core/EffectItem.h"

#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_Interpolation.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_PropertyAnimation.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace EffectModelTest {

using namespace lumide::animation;

std::vector<std::string> Texts(const std::vector<Cy_XString>& list)
{
    std::vector<std::string> out;
    for (const Cy_XString& text : list)
        out.emplace_back(text.GetString());
    return out;
}

TEST(AnimationKinds, LookupsByKeywordTypeNameAndKind)
{
    const CQdAnimationTypeInfo kinds;
    struct Row {
        const char* keyword;
        int32_t kind;
    };
    for (const Row& row : {Row{"trans", 1}, Row{"property", 2}, Row{"move", 3}, Row{"Move", 4}, Row{"fade", 4},
                           Row{"", 0}})
        EXPECT_EQ(kinds.GetTypeByName(row.keyword), row.kind) << row.keyword;

    EXPECT_EQ(kinds.GetTypeByTypeName("Cy_TransitionAnimation"), 1);
    EXPECT_EQ(kinds.GetTypeByTypeName("Cy_MoveAnimation"), 3);
    EXPECT_EQ(kinds.GetTypeByTypeName("MoveAnimation"), 4);
    EXPECT_EQ(kinds.GetTypeByTypeName(""), 0);
    EXPECT_STREQ(kinds.GetNameByType(2).GetString(), "property");
    EXPECT_STREQ(kinds.GetNameByType(4).GetString(), "");
    EXPECT_STREQ(kinds.GetNameByType(0).GetString(), "");
    EXPECT_STREQ(kinds.GetNameByTypeName("Cy_PropertyAnimation").GetString(), "property");
    EXPECT_STREQ(kinds.GetNameByTypeName("").GetString(), "");
    EXPECT_EQ(kinds.Find(0, "", ""), -1);
    EXPECT_EQ(kinds.Find(-1, "", "move"), 2);
}

TEST(EffectErrorText, MessagesRulesAndDetail)
{
    const std::string rule35(35, '-');
    EXPECT_EQ(std::string(CQdAnimationUtil::GetEffectErrorText(17, "trans 500").GetString()),
              "Did not input a required attribute.\r\n" + rule35 + "\r\ntrans 500\r\n" + rule35);

    const std::string message3 = "Unknown animation type.\r\n(Must input in trans, property, move)";
    ASSERT_EQ(message3.size(), 62u);
    const std::string rule62(62, '-');
    EXPECT_EQ(std::string(CQdAnimationUtil::GetEffectErrorText(3, "fade").GetString()),
              message3 + "\r\n" + rule62 + "\r\nfade\r\n" + rule62);

    EXPECT_EQ(std::string(CQdAnimationUtil::GetEffectErrorText(1, "").GetString()), "Unknown.\r\n--------\r\n\r\n--------");
    EXPECT_STREQ(CQdAnimationUtil::GetEffectErrorText(5, "anything").GetString(), "");
    EXPECT_STREQ(CQdAnimationUtil::GetEffectErrorText(0, "").GetString(), "");
}

TEST(EffectRecord, SetErrorKeepsOnlyTheSourceText)
{
    CQdEffectItem item;
    ASSERT_EQ(item.Parse("move 500 linear [starttime 100] [repeatcount 2]"), 1);
    ASSERT_EQ(item.GetKind(), kKindMove);
    EXPECT_EQ(item.SetError("detail", 18), 0);
    EXPECT_STREQ(item.GetSourceText().GetString(), "move 500 linear [starttime 100] [repeatcount 2]");
    EXPECT_EQ(item.GetKind(), kKindError);
    EXPECT_EQ(item.GetErrorCode(), 18);
    EXPECT_STREQ(item.GetErrorDetail().GetString(), "detail");
    for (int i = 0; i < kAttrCount; ++i)
        EXPECT_TRUE(item.Get(EffectAttribute(i)).IsEmpty()) << i;
    EXPECT_EQ(std::string(item.GetErrorText().GetString()),
              "Used the attribute by mistake.\r\n------------------------------\r\ndetail\r\n"
              "------------------------------");

    // "move" alone fails and keeps its text; Reset forgets everything.
    CQdEffectItem bare;
    EXPECT_EQ(bare.Parse("move"), 0);
    EXPECT_STREQ(bare.GetSourceText().GetString(), "move");
    EXPECT_EQ(bare.GetErrorCode(), 17);
    bare.Reset();
    EXPECT_EQ(bare.GetKind(), kKindNone);
    EXPECT_EQ(bare.GetErrorCode(), 0);
    EXPECT_TRUE(bare.GetSourceText().IsEmpty());

    // A copy carries the kind, the error and the texts.
    CQdEffectItem copy(item);
    EXPECT_EQ(copy.GetErrorCode(), 18);
    EXPECT_STREQ(copy.GetSourceText().GetString(), item.GetSourceText().GetString());
}

TEST(AnimationUtil, InterpolationNamesInMapOrder)
{
    std::vector<Cy_XString> names;
    EXPECT_EQ(CQdAnimationUtil::FillInterpolationCombo(nullptr), 0);
    ASSERT_EQ(CQdAnimationUtil::FillInterpolationCombo(&names), 1);
    ASSERT_EQ(names.size(), 31u);
    EXPECT_STREQ(names.front().GetString(), "linear");
    EXPECT_STREQ(names[1].GetString(), "curve2In");
    EXPECT_STREQ(names.back().GetString(), "bounceInOut");
}

TEST(AnimationUtil, PropertyRowsAndTheirKeywords)
{
    struct Row {
        int32_t kind;
        const char* property;
        int found;
        std::vector<std::string> keywords;
    };
    const Row rows[] = {
        {2, "endingmode", 1, {"from", "to", "current"}},
        {1, "type", 1, {"fade", "slide", "wipe", "flip3d", "cube3d"}},
        {1, "direction", 1, {"left", "right", "top", "bottom"}},
        {3, "repeattype", 1, {"normal", "reverse"}},
        {2, "targetprop", 1, {}},  // a row without a keyword table
        {2, "nosuch", 0, {}},
        {4, "endingmode", 0, {}},
        {0, "type", 0, {}},
    };
    for (const Row& row : rows) {
        std::vector<Cy_XString> keywords;
        EXPECT_EQ(CQdAnimationUtil::FillPropertyKeywordCombo(row.kind, row.property, &keywords), row.found)
            << row.kind << " " << row.property;
        EXPECT_EQ(Texts(keywords), row.keywords) << row.property;
        EXPECT_EQ(CQdAnimationUtil::FindAnimationPropertyInfo(row.kind, row.property) != nullptr, row.found == 1);
        // A box without a window still learns whether the row exists.
        EXPECT_EQ(CQdAnimationUtil::FillPropertyKeywordCombo(row.kind, row.property, nullptr), row.found);
    }
}

TEST(AnimationUtil, HasTargetComponent)
{
    Cy_ObjectPtr component(new Cy_MoveAnimation);  // any engine object stands for the component here
    Cy_ObjectPtrT<Cy_CompositeAnimation> composite(new Cy_CompositeAnimation);
    composite->OnCreated();
    EXPECT_EQ(CQdAnimationUtil::HasTargetComponent(composite.Get()), 0);

    // An item that names its target only.
    Cy_ObjectPtrT<Cy_PropertyAnimation> named(new Cy_PropertyAnimation);
    named->OnCreated();
    ASSERT_EQ(named->SetProperty(Cy_XString("targetcomp"), Cy_Variant(Cy_XString("Button00"))), 0);
    ASSERT_GE(composite->AddItem(named.Get()), 0);
    EXPECT_EQ(CQdAnimationUtil::HasTargetComponent(named.Get()), 0);
    EXPECT_EQ(CQdAnimationUtil::HasTargetComponent(composite.Get()), 0);

    // An item whose target is an object.
    Cy_ObjectPtrT<Cy_PropertyAnimation> held(new Cy_PropertyAnimation);
    held->OnCreated();
    held->SetTarget(component.Get());
    ASSERT_GE(composite->AddItem(held.Get()), 0);
    EXPECT_EQ(CQdAnimationUtil::HasTargetComponent(held.Get()), 1);
    EXPECT_EQ(CQdAnimationUtil::HasTargetComponent(composite.Get()), 1);

    EXPECT_EQ(CQdAnimationUtil::HasTargetComponent(nullptr), 0);
    Cy_ObjectPtr notAnimation(new Cy_InterpolationInfo);
    EXPECT_EQ(CQdAnimationUtil::HasTargetComponent(notAnimation.Get()), 0);
}

}  // namespace EffectModelTest
