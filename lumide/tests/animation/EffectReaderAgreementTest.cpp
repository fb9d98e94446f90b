// The IDE's effect parser beside the engine's own reader of effect texts:
// for generated valid texts, the animations the engine builds have the
// kind, duration, interpolation and options of the IDE's records; and a
// text the IDE rejects is one the engine builds nothing from, except for
// the differences listed in the table below.
#include "lumide/animation/core/AnimationUtil.h"
#include "lumide/animation/core/EffectParser.h"

#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_PropertyAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace EffectReaderAgreementTest {

using namespace lumide::animation;

std::string Property(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    if (object->GetProperty(Cy_XString(name), value) != 0)
        return "<unread>";
    return value.Deref().ToString().GetString();
}

// One random item of the syntax the editor writes back.
std::string RandomItem(std::mt19937& random, const std::vector<Cy_XString>& easings)
{
    auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
    auto number = [&](int limit) { return std::to_string(random() % limit); };
    const std::string head = number(5000) + " " + std::string(easings[random() % easings.size()].GetString());
    switch (random() % 3) {
    case 0: {
        std::string text = "move " + head;
        if (random() % 2)
            text += " [starttime " + number(900) + "]";
        if (random() % 2)
            text += " [repeatcount " + number(9) + "]";
        if (random() % 2)
            text += " [repeattype " + pick({"normal", "reverse"}) + "]";
        return text;
    }
    case 1: {
        std::string text = "trans " + head + " " + pick({"fade", "slide", "wipe", "flip3d", "cube3d"});
        if (random() % 2)
            text += " [direction " + pick({"left", "right", "top", "bottom"}) + "]";
        if (random() % 2)
            text += " [starttime " + number(900) + "]";
        return text;
    }
    default: {
        std::string text = "property " + head + " " + pick({"opacity", "left", "width", "color"});
        switch (random() % 3) {
        case 0:
            text += " fromvalue:" + number(100) + " tovalue:" + number(100);
            break;
        case 1:
            text += " byvalue:" + number(100) + " tovalue:" + number(100);
            break;
        default:
            text += " tovalue:" + number(100);
            break;
        }
        if (random() % 2)
            text += " [endingmode " + pick({"from", "to", "current"}) + "]";
        if (random() % 2)
            text += " [repeatcount " + number(9) + "]";
        return text;
    }
    }
}

void ExpectSame(const CQdEffectItem& record, Cy_Object* animation, const std::string& where)
{
    ASSERT_NE(animation, nullptr) << where;
    const uintptr_t kinds[] = {0, Cy_TransitionAnimation::_TypeCode(), Cy_PropertyAnimation::_TypeCode(),
                               Cy_MoveAnimation::_TypeCode()};
    ASSERT_GE(record.GetKind(), 1) << where;
    ASSERT_LE(record.GetKind(), 3) << where;
    EXPECT_TRUE(animation->IsInstanceOf(kinds[record.GetKind()])) << where;
    EXPECT_EQ(Property(animation, "duration"), record.Get(kAttrDuration).GetString()) << where;
    EXPECT_EQ(Property(animation, "interpolation"),
              std::string("Interpolation.") + record.Get(kAttrInterpolation).GetString())
        << where;
    struct Option {
        EffectAttribute attribute;
        const char* property;
    };
    for (const Option& option : {Option{kAttrStartTime, "starttime"}, Option{kAttrRepeatCount, "repeat"},
                                 Option{kAttrRepeatType, "repeattype"}, Option{kAttrDirection, "direction"},
                                 Option{kAttrTransitionType, "type"}, Option{kAttrTargetProp, "targetprop"},
                                 Option{kAttrFromValue, "fromvalue"}, Option{kAttrToValue, "tovalue"},
                                 Option{kAttrByValue, "byvalue"}, Option{kAttrEndingMode, "endingmode"}}) {
        if (!record.Get(option.attribute).IsEmpty())
            EXPECT_EQ(Property(animation, option.property), record.Get(option.attribute).GetString())
                << where << " " << option.property;
    }
}

TEST(EffectReaderAgreement, GeneratedTextsBuildWhatTheRecordsSay)
{
    std::vector<Cy_XString> easings;
    ASSERT_EQ(CQdAnimationUtil::FillInterpolationCombo(&easings), 1);
    std::mt19937 random(217);
    for (int round = 0; round < 300; ++round) {
        std::string text = RandomItem(random, easings);
        for (int more = int(random() % 3); more > 0; --more)
            text += " | " + RandomItem(random, easings);
        CQdEffectParser parser;
        const int count = parser.Parse(text.c_str());
        ASSERT_GE(count, 1);
        ASSERT_EQ(parser.CheckRoundTrip(), -1) << text;

        Cy_EffectTrigger trigger;
        trigger.Init(Cy_XString(text.c_str()));
        Cy_Animation* built = trigger.GetAnimation();
        ASSERT_NE(built, nullptr) << text;
        if (count == 1) {
            ExpectSame(*parser.GetAt(0), built, text);
            continue;
        }
        ASSERT_TRUE(built->IsInstanceOf(Cy_CompositeAnimation::_TypeCode())) << text;
        auto* composite = static_cast<Cy_CompositeAnimation*>(built);
        ASSERT_EQ(composite->GetItemCount(), count) << text;
        for (int i = 0; i < count; ++i)
            ExpectSame(*parser.GetAt(i), composite->GetItem(i), text + " #" + std::to_string(i));
    }
}

// Whether the IDE accepts every item of a text, and whether the engine
// builds an animation from it. Where the two readers differ, the row says
// so; the IDE's editor follows its own rules, the engine is left as it is.
TEST(EffectReaderAgreement, RejectedTexts)
{
    struct Row {
        const char* text;
        bool ideAccepts;
        bool engineBuilds;
    };
    const Row rows[] = {
        {"move 500", false, false},
        {"fade 500 linear", false, false},
        {"Move 500 linear", false, false},
        {"trans 500 linear", false, false},
        {"property 500 linear opacity tovalue=1", false, false},
        {"property 500 linear opacity tovalue:a:b", false, false},
        {"move 500 linear | fade 1 x", false, false},
        {"move 500 linear | move 700 sineIn", true, true},
        // Differences: the engine wants exactly three head words for a
        // move and four for a transition, and at least one value for a
        // property animation; the IDE ignores later words and checks
        // values only when it writes them back.
        {"move 500 linear extra", true, false},
        {"trans 500 linear fade extra", true, false},
        {"property 500 linear opacity", true, false},
        // The engine counts a later item's words from the second, as if
        // every "|" were followed by a blank.
        {"move 500 linear|move 700 sineIn", true, false},
    };
    for (const Row& row : rows) {
        CQdEffectParser parser;
        const int count = parser.Parse(row.text);
        bool accepts = count > 0;
        for (int i = 0; i < count; ++i)
            accepts = accepts && parser.GetAt(i)->GetKind() != kKindError;
        EXPECT_EQ(accepts, row.ideAccepts) << row.text;
        Cy_EffectTrigger trigger;
        trigger.Init(Cy_XString(row.text));
        EXPECT_EQ(trigger.GetAnimation() != nullptr, row.engineBuilds) << row.text;
    }
}

}  // namespace EffectReaderAgreementTest
