// CompareStr and CompareStrNoCase as the project model reads attribute
// values with them: null and empty are one value, ordered before any text.
#include "lumbase/text/Cy_CompareStr.h"

#include <gtest/gtest.h>

namespace {

int Sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

TEST(CompareStr, NullEqualsEmptyAndOrdersFirst)
{
    struct Row {
        const char* a;
        const char* b;
        int exact, noCase;
    } rows[] = {
        {nullptr, nullptr, 0, 0}, {nullptr, "", 0, 0}, {"", nullptr, 0, 0},
        {nullptr, "a", -1, -1},   {"a", "", 1, 1},     {"Form", "form", -1, 0},
        {"abc", "abd", -1, -1},   {"b", "A", 1, 1},    {"Layout", "Layout", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << (row.a ? row.a : "(null)") << " vs " << (row.b ? row.b : "(null)"));
        EXPECT_EQ(row.exact, Sign(CompareStr(row.a, row.b)));
        EXPECT_EQ(row.noCase, Sign(CompareStrNoCase(row.a, row.b)));
    }
}

} // namespace
