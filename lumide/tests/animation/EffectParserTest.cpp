// The effect text's parser and composer: every case of the syntax's table
// with its records, error codes, details and composed text; quotes at each
// level; the value sets a property item writes back; and the round-trip
// check that stops a value holding a delimiter from being written as a
// text that reads back as something else.
#include "lumide/animation/core/EffectParser.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace EffectParserTest {

using namespace lumide::animation;

struct Expected {
    int32_t kind;
    int32_t error;
    std::string detail;
    std::map<EffectAttribute, std::string> attributes;
};

void ExpectRecord(const CQdEffectItem& item, const Expected& expected, const std::string& where)
{
    EXPECT_EQ(item.GetKind(), expected.kind) << where;
    EXPECT_EQ(item.GetErrorCode(), expected.error) << where;
    EXPECT_EQ(std::string(item.GetErrorDetail().GetString()), expected.detail) << where;
    for (int i = 0; i < kAttrCount; ++i) {
        const auto which = EffectAttribute(i);
        const auto found = expected.attributes.find(which);
        EXPECT_EQ(std::string(item.Get(which).GetString()), found == expected.attributes.end() ? "" : found->second)
            << where << " attribute " << i;
    }
}

std::string ComposeAll(const CQdEffectParser& parser)
{
    Cy_XString out;
    parser.Compose(out);
    return out.GetString();
}

TEST(EffectParser, TheSyntaxTable)
{
    struct Row {
        const char* text;
        std::vector<Expected> records;
        const char* composed;
    };
    const Row rows[] = {
        {"", {}, ""},
        {"move 500 linear", {{3, 0, "", {{kAttrDuration, "500"}, {kAttrInterpolation, "linear"}}}}, "move 500 linear"},
        {"move 500 linear [starttime 100] [Repeatcount 2]",
         {{3, 0, "", {{kAttrDuration, "500"}, {kAttrInterpolation, "linear"}, {kAttrStartTime, "100"},
                      {kAttrRepeatCount, "2"}}}},
         "move 500 linear [starttime 100] [repeatcount 2]"},
        {"move 500", {{4, 17, "move 500", {}}}, "move 500"},
        {"fade 500 linear", {{4, 3, "fade", {}}}, "fade 500 linear"},
        {"Move 500 linear", {{4, 3, "Move", {}}}, "Move 500 linear"},
        {"trans 500 linear", {{4, 17, "trans 500 linear", {}}}, "trans 500 linear"},
        {"property 500 linear opacity tovalue=1", {{4, 18, "tovalue=1", {}}}, "property 500 linear opacity tovalue=1"},
        {"property 500 linear opacity FROMVALUE:0 tovalue:1",
         {{2, 0, "", {{kAttrDuration, "500"}, {kAttrInterpolation, "linear"}, {kAttrTargetProp, "opacity"},
                      {kAttrToValue, "1"}}}},
         "property 500 linear opacity tovalue:1"},
        {"property 500 linear opacity fromvalue:0",
         {{2, 0, "", {{kAttrDuration, "500"}, {kAttrInterpolation, "linear"}, {kAttrTargetProp, "opacity"},
                      {kAttrFromValue, "0"}}}},
         "property 500 linear opacity fromvalue:0"},
        {"trans 500 linear wipe [changeproplist a 1 b]",
         {{1, 0, "", {{kAttrDuration, "500"}, {kAttrInterpolation, "linear"}, {kAttrTransitionType, "wipe"},
                      {kAttrChangePropList, "a 1"}}}},
         "trans 500 linear wipe [changeproplist a 1]"},
        {"move 500 linear [starttime]", {{3, 0, "", {{kAttrDuration, "500"}, {kAttrInterpolation, "linear"}}}},
         "move 500 linear"},
        {"[starttime 1] move 500 linear", {{4, 17, "", {}}}, "[starttime 1] move 500 linear"},
        {"move 500 linear | fade 1 x",
         {{3, 0, "", {{kAttrDuration, "500"}, {kAttrInterpolation, "linear"}}}, {4, 3, "fade", {}}},
         "move 500 linear | fade 1 x"},
        // Beyond the table: a quoted "|" stays in one item and its quotes
        // go at the "|" level.
        {"move 500 linear [starttime '1|2']",
         {{3, 0, "", {{kAttrDuration, "500"}, {kAttrInterpolation, "linear"}, {kAttrStartTime, "1|2"}}}},
         "move 500 linear [starttime 1|2]"},
        {"property 500 linear opacity fromvalue:0 byvalue:2 tovalue:1",
         {{2, 0, "", {{kAttrDuration, "500"}, {kAttrInterpolation, "linear"}, {kAttrTargetProp, "opacity"},
                      {kAttrFromValue, "0"}, {kAttrByValue, "2"}, {kAttrToValue, "1"}}}},
         "property 500 linear opacity fromvalue:0 tovalue:1"},
        {"property 500 linear opacity tovalue:2 byvalue:1",
         {{2, 0, "", {{kAttrDuration, "500"}, {kAttrInterpolation, "linear"}, {kAttrTargetProp, "opacity"},
                      {kAttrByValue, "1"}, {kAttrToValue, "2"}}}},
         "property 500 linear opacity byvalue:1 tovalue:2"},
        {"property 500 linear opacity fromvalue:0 byvalue:3",
         {{2, 0, "", {{kAttrDuration, "500"}, {kAttrInterpolation, "linear"}, {kAttrTargetProp, "opacity"},
                      {kAttrFromValue, "0"}, {kAttrByValue, "3"}}}},
         "property 500 linear opacity fromvalue:0 byvalue:3"},
        {"property 500 linear opacity tovalue:a:b", {{4, 18, "tovalue:a:b", {}}}, "property 500 linear opacity tovalue:a:b"},
        {"property 500 linear opacity \"tovalue:a:b\"", {{4, 18, "tovalue:a:b", {}}},
         "property 500 linear opacity tovalue:a:b"},
        {"trans 500 linear wipe [changeproplist a 1] [changeproplist b 2 c 3] [direction left] [starttime 5]",
         {{1, 0, "", {{kAttrDuration, "500"}, {kAttrInterpolation, "linear"}, {kAttrTransitionType, "wipe"},
                      {kAttrChangePropList, "a 1 b 2 c 3"}, {kAttrDirection, "left"}, {kAttrStartTime, "5"}}}},
         "trans 500 linear wipe [direction left] [changeproplist a 1 b 2 c 3] [starttime 5]"},
        {"property 500 linear opacity tovalue:1 [endingmode to] [repeattype reverse] [starttime 7] [repeatcount 3]",
         {{2, 0, "", {{kAttrDuration, "500"}, {kAttrInterpolation, "linear"}, {kAttrTargetProp, "opacity"},
                      {kAttrToValue, "1"}, {kAttrEndingMode, "to"}, {kAttrRepeatType, "reverse"},
                      {kAttrStartTime, "7"}, {kAttrRepeatCount, "3"}}}},
         "property 500 linear opacity tovalue:1 [endingmode to] [starttime 7] [repeatcount 3] [repeattype reverse]"},
        // Options read for any kind are written back only for their kinds;
        // a later group replaces an earlier one.
        {"move 500 linear [direction left] [starttime 1] [starttime 2]",
         {{3, 0, "", {{kAttrDuration, "500"}, {kAttrInterpolation, "linear"}, {kAttrDirection, "left"},
                      {kAttrStartTime, "2"}}}},
         "move 500 linear [starttime 2]"},
        {"  move   500  linear  ||move 1 x  ",
         {{3, 0, "", {{kAttrDuration, "500"}, {kAttrInterpolation, "linear"}}},
          {3, 0, "", {{kAttrDuration, "1"}, {kAttrInterpolation, "x"}}}},
         "move 500 linear | move 1 x"},
        {"| move 500 linear", {{4, 2, "", {}}, {3, 0, "", {{kAttrDuration, "500"}, {kAttrInterpolation, "linear"}}}},
         "move 500 linear"},
    };
    for (const Row& row : rows) {
        CQdEffectParser parser;
        ASSERT_EQ(parser.Parse(row.text), int(row.records.size())) << row.text;
        for (size_t i = 0; i < row.records.size(); ++i)
            ExpectRecord(*parser.GetAt(int(i)), row.records[i], std::string(row.text) + " #" + std::to_string(i));
        EXPECT_EQ(ComposeAll(parser), row.composed) << row.text;
    }
}

TEST(EffectParser, ParseAppendsAddItemCopiesRemoveAllCounts)
{
    CQdEffectParser parser;
    EXPECT_EQ(parser.Parse("move 500 linear"), 1);
    EXPECT_EQ(parser.Parse("trans 1 sineIn fade | x"), 3);

    // A record filled by an editor page has no source text; it composes
    // from its attributes, or to nothing, which the join leaves out.
    CQdEffectItem page;
    page.SetKind(kKindProperty);
    page.Set(kAttrDuration, "300");
    page.Set(kAttrInterpolation, "linear");
    page.Set(kAttrTargetProp, "left");
    EXPECT_EQ(parser.AddItem(&page), 3);
    page.Set(kAttrToValue, "10");
    EXPECT_EQ(parser.AddItem(&page), 4);
    EXPECT_EQ(parser.AddItem(nullptr), -1);
    EXPECT_EQ(ComposeAll(parser), "move 500 linear | trans 1 sineIn fade | x | property 300 linear left tovalue:10");
    EXPECT_EQ(parser.RemoveAll(), 5);
    EXPECT_EQ(parser.GetCount(), 0);
    EXPECT_EQ(parser.RemoveAll(), 0);
}

// A value that holds a delimiter is written without quotes and so reads
// back as something else: the check names the first such record.
TEST(EffectParser, RoundTripCheckFindsValuesThatDoNotReadBack)
{
    struct Row {
        EffectAttribute attribute;
        const char* value;
        bool readsBack;
    };
    const Row rows[] = {
        {kAttrStartTime, "100", true},   {kAttrStartTime, "1|2", false}, {kAttrStartTime, "1 2", false},
        {kAttrStartTime, "1]", false},   {kAttrStartTime, "[1", false},  {kAttrToValue, "a:b", false},
        {kAttrToValue, "a b", false},    {kAttrTargetProp, "a b", false}, {kAttrInterpolation, "x|y", false},
        {kAttrToValue, "#ff0000", true}, {kAttrDuration, "", true},  // composes to nothing: not asked
    };
    for (const Row& row : rows) {
        CQdEffectItem item;
        item.SetKind(kKindProperty);
        item.Set(kAttrDuration, "500");
        item.Set(kAttrInterpolation, "linear");
        item.Set(kAttrTargetProp, "opacity");
        item.Set(kAttrToValue, "1");
        item.Set(row.attribute, row.value);
        CQdEffectParser parser;
        ASSERT_EQ(parser.Parse("move 500 linear"), 1);
        ASSERT_EQ(parser.AddItem(&item), 1);
        EXPECT_EQ(parser.CheckRoundTrip(), row.readsBack ? -1 : 1) << row.value;
        EXPECT_EQ(CQdEffectParser::ReadsBackAsItself(item), row.readsBack) << row.value;
    }

    // Parsed texts read back, failed items included; a quoted "|" does not.
    CQdEffectParser parsed;
    parsed.Parse("move 500 linear | fade 1 x | property 1 linear a fromvalue:0 byvalue:2 tovalue:1");
    EXPECT_EQ(parsed.CheckRoundTrip(), -1);
    parsed.Parse("move 500 linear [starttime '1|2']");
    EXPECT_EQ(parsed.CheckRoundTrip(), 3);
    // A failed item that held a quoted "|" would be written back as two.
    CQdEffectParser failed;
    failed.Parse("'fade 1|2'");
    ASSERT_EQ(failed.GetCount(), 1);
    EXPECT_EQ(failed.GetAt(0)->GetKind(), kKindError);
    EXPECT_EQ(failed.CheckRoundTrip(), 0);
}

}  // namespace EffectParserTest
