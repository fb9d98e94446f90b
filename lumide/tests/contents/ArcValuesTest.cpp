// The arc dialog's fields: their texts and the numbers OK reads from them.
#include "lumide/contents/core/ArcValues.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace contents_test {

using lumide::contents::ArcValues;

TEST(ArcValues, FieldsReadAsTheCLibraryReadsIntegers)
{
    struct Row {
        const char* text;
        int value;
    };
    const std::vector<Row> rows = {
        {"", 0}, {"12ab", 12}, {"ab", 0}, {" -3", -3}, {"+7", 7}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const Row& row : rows) {
        std::array<CString, 5> texts = {CString(row.text), CString("1"), CString("2"), CString("0"), CString("1")};
        const ArcValues values = lumide::contents::ArcValuesFromTexts(texts);
        EXPECT_EQ(values.rx, row.value) << row.text;
        EXPECT_EQ(values.ry, 1);
        EXPECT_EQ(values.rotation, 2);
        EXPECT_EQ(values.largeArc, 0);
        EXPECT_EQ(values.sweep, 1);
    }
    // Adding an arc shows five zeros; a changed one its values.
    for (const CString& text : lumide::contents::ArcValueTexts(ArcValues{}))
        EXPECT_EQ(text, CString("0"));
    const auto texts = lumide::contents::ArcValueTexts(ArcValues{10, -4, 45, 1, 0});
    EXPECT_EQ(texts[1], CString("-4"));
    EXPECT_EQ(texts[2], CString("45"));
}

}  // namespace contents_test
