// The typed reader of posted value lists: each kind's test at its edges,
// whole-list and leading-part matches, and readers that answer nothing for
// a value of another kind.
#include "lumdevice/Core/Cy_PostedValues.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using Kind = Cy_PostedValues::Kind;

TEST(PostedValues, EachKindAtItsEdges)
{
    Cy_ObjectPtrT<Cy_VariantArrayObject> array(new Cy_VariantArrayObject());
    Cy_Variant object;
    object.SetObject(array.Get(), 0);
    const unsigned char bytes[] = {0x41, 0x42};
    Cy_Variant noObject;
    noObject.SetObject(nullptr, 0);
    struct Case {
        const char* what;
        Cy_Variant value;
        std::vector<Kind> kinds;  // the kinds it has; every other kind it has not
    };
    const std::vector<Case> cases = {
        {"int", Cy_Variant(int32_t(-5)), {Kind::Int, Kind::Number, Kind::Bool, Kind::Any}},
        {"whole double", Cy_Variant(1101.0), {Kind::Int, Kind::Number, Kind::Any}},
        {"largest int as double", Cy_Variant(2147483647.0), {Kind::Int, Kind::Number, Kind::Any}},
        {"past the ints", Cy_Variant(2147483648.0), {Kind::Number, Kind::Any}},
        {"fraction", Cy_Variant(0.5), {Kind::Number, Kind::Any}},
        {"text", Cy_Variant(Cy_XString("12")), {Kind::Text, Kind::Any}},
        {"boolean", Cy_Variant(true), {Kind::Bool, Kind::Any}},
        {"bytes", Cy_Variant(Cy_Buffer(bytes, 2)), {Kind::Bytes, Kind::Any}},
        {"object", object, {Kind::Object, Kind::Any}},
        {"null object", noObject, {Kind::Any}},
        {"empty", Cy_Variant(), {Kind::Any}},
    };
    const Kind all[] = {Kind::Int, Kind::Number, Kind::Text, Kind::Bool, Kind::Object, Kind::Bytes, Kind::Any};
    for (const Case& c : cases) {
        const Cy_PostedValues posted(&c.value, 1);
        for (Kind kind : all) {
            bool expected = false;
            for (Kind has : c.kinds)
                expected = expected || has == kind;
            EXPECT_EQ(posted.Is(0, kind), expected) << c.what << " as kind " << int(kind);
        }
        EXPECT_FALSE(posted.Is(1, Kind::Any)) << c.what;
        EXPECT_FALSE(posted.Is(-1, Kind::Any)) << c.what;
    }
    // An array arrives as the object it is.
    EXPECT_EQ(Cy_PostedValues(&object, 1).Object(0), array.Get());
}

TEST(PostedValues, ReadersAnswerNothingForAnotherKind)
{
    const Cy_Variant values[] = {Cy_Variant(int32_t(7)), Cy_Variant(Cy_XString("text")), Cy_Variant(-3.0),
                                 Cy_Variant(2.5)};
    const Cy_PostedValues posted(values, 4);
    EXPECT_EQ(posted.Int(0), 7);
    EXPECT_EQ(posted.Int(2), -3);
    EXPECT_EQ(posted.Int(1), 0);
    EXPECT_EQ(posted.Int(3), 0);
    EXPECT_EQ(posted.Number(3), 2.5);
    EXPECT_EQ(posted.Number(1), 0);
    EXPECT_STREQ(posted.Text(1).GetString(), "text");
    EXPECT_EQ(posted.Text(0).GetLength(), 0);
    EXPECT_TRUE(posted.Bool(0));
    EXPECT_FALSE(posted.Bool(1));
    EXPECT_EQ(posted.Object(0), nullptr);
    EXPECT_EQ(posted.Int(9), 0);
    // No list at all, or a negative count: nothing in it.
    EXPECT_EQ(Cy_PostedValues(nullptr, 3).Count(), 0);
    EXPECT_EQ(Cy_PostedValues(values, -1).Count(), 0);
}

TEST(PostedValues, WholeAndLeadingMatches)
{
    const Cy_Variant values[] = {Cy_Variant(int32_t(1101)), Cy_Variant(Cy_XString("text"))};
    struct Case {
        int count;
        std::vector<Kind> kinds;
        bool whole;
        bool leading;
    };
    const std::vector<Case> cases = {
        {2, {Kind::Int, Kind::Text}, true, true},
        {2, {Kind::Text, Kind::Int}, false, false},
        {1, {Kind::Int, Kind::Text}, false, true},
        {0, {Kind::Int, Kind::Text}, false, true},
        {2, {Kind::Int}, false, false},
        {2, {Kind::Int, Kind::Text, Kind::Int}, false, true},
        {1, {Kind::Text, Kind::Int}, false, false},
        {0, {}, true, true},
    };
    for (const Case& c : cases) {
        const Cy_PostedValues posted(values, c.count);
        auto list = [&] {
            switch (c.kinds.size()) {
            case 0: return std::pair{posted.Matches({}), posted.MatchesPrefix({})};
            case 1: return std::pair{posted.Matches({c.kinds[0]}), posted.MatchesPrefix({c.kinds[0]})};
            case 2:
                return std::pair{posted.Matches({c.kinds[0], c.kinds[1]}),
                                 posted.MatchesPrefix({c.kinds[0], c.kinds[1]})};
            default:
                return std::pair{posted.Matches({c.kinds[0], c.kinds[1], c.kinds[2]}),
                                 posted.MatchesPrefix({c.kinds[0], c.kinds[1], c.kinds[2]})};
            }
        };
        const auto [whole, leading] = list();
        EXPECT_EQ(whole, c.whole) << c.count << " values, " << c.kinds.size() << " kinds";
        EXPECT_EQ(leading, c.leading) << c.count << " values, " << c.kinds.size() << " kinds";
    }
}

}  // namespace
