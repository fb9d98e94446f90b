// Parameter and property texts read as numbers.
#include "Cy_NPNumberText.h"

#include <gtest/gtest.h>

namespace {

// A prefix picks the base, so "010" reads as 8 and "0x10" as 16, and reading stops at the first
// character that does not fit ("12abc" is 12). Overflow clamps to the same magnitude both ways:
// -2147483647, not the lowest int32_t.
TEST(NPNumberText, Readings)
{
    const struct {
        const char16_t* text;
        int32_t value;
    } rows[] = {
        {u"", 0},          {u"1", 1},          {u"0", 0},         {u"  \t42", 42},  {u"-3", -3},
        {u"+7", 7},        {u"0x10", 16},      {u"010", 8},       {u"12abc", 12},   {u"true", 1},
        {u"  true", 1},    {u"TRUE", 0},       {u"false", 0},     {u"yes", 0},      {u"-", 0},
        {u" ", 0},         {u"99999999999", 2147483647},          {u"-99999999999", -2147483647},
    };
    for (const auto& row : rows)
        EXPECT_EQ(lumrt::NPReadNumberText(lumrt::Cy_XString(row.text)), row.value)
            << lumrt::Cy_XString(row.text).ToUtf8String();
}

}  // namespace
