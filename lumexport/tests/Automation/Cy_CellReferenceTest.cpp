// A1 cell references: the text of a row and column and back.
#include "lumexport/Automation/Cy_ExcelAutomation.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Rows and columns count from zero, while the letters form a base 26 with no zero digit: Z is 25,
// AA is 26, ZZ is 26 * 26 + 26 - 1 = 701 and AAA is 702. The last column taken is ZZZ, 18277.
TEST(CellReference, ColumnLettersAcrossEachLength)
{
    struct Row {
        int32_t row;
        int32_t column;
        const char* text;
    };
    const Row rows[] = {
        {0, 0, "A1"},      {0, 25, "Z1"},        {0, 26, "AA1"},       {0, 701, "ZZ1"},
        {0, 702, "AAA1"},  {11, 27, "AB12"},     {65535, 255, "IV65536"}, {1048575, 18277, "ZZZ1048576"},
        // Nothing an A1 text can say: empty, so the range is refused.
        {-1, 0, ""},       {0, -1, ""},          {0, 18278, ""},
    };
    for (const Row& row : rows)
        EXPECT_STREQ(Cy_ExcelAutomation::CellReference(row.row, row.column).GetString(), row.text)
            << row.row << "," << row.column;
}

// Both outputs hold what was read up to the stop, even when the result is 0: B3:C4 gives row 2 and
// column 1. Six Zs make 321272406 and a seventh would pass 32 bits, so the column read is
// 321272405.
TEST(CellReference, ParseReadsLettersThenRow)
{
    struct Row {
        const char* text;
        int32_t row;
        int32_t column;
        int32_t result;
    };
    const Row rows[] = {
        {"a1", 0, 0, 1},
        {"AB12", 11, 27, 1},
        {"A0B", 0, 0, 0},   // the row cannot start with 0: the scan stops there
        {"A", 0, 0, 1},
        {"zz100", 99, 701, 1},
        {"AAA1", 0, 702, 1},
        {"12", 11, 0, 1},
        {"", 0, 0, 1},
        {"A1B", 0, 0, 0},
        {"B3:C4", 2, 1, 0},
        {"A 1", 0, 0, 0},
        // Past 32 bits the scan stops: nothing wraps.
        {"ZZZZZZZZZZ1", 0, 321272405, 0},
        {"A99999999999", 999999998, 0, 0},
    };
    for (const Row& row : rows) {
        // Starting at -7, which no case expects, shows that both outputs are written in each case,
        // the failing ones included.
        int32_t r = -7;
        int32_t c = -7;
        const int32_t result = Cy_ExcelAutomation::ParseCellReference(row.text, r, c);
        EXPECT_EQ(result, row.result) << row.text;
        EXPECT_EQ(r, row.row) << row.text;
        EXPECT_EQ(c, row.column) << row.text;
    }
    int32_t r = -1;
    int32_t c = -1;
    EXPECT_EQ(Cy_ExcelAutomation::ParseCellReference(nullptr, r, c), 0);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(c, 0);
}

TEST(CellReference, EveryColumnReadsBackAsWritten)
{
    for (int32_t column = 0; column <= 18277; ++column) {
        // The factor gives each column a different row and stays inside the sheet: 18277 * 57 =
        // 1041789, below the last row 1048575.
        const int32_t row = column * 57;
        const Cy_XString text = Cy_ExcelAutomation::CellReference(row, column);
        int32_t r = -1;
        int32_t c = -1;
        ASSERT_EQ(Cy_ExcelAutomation::ParseCellReference(text.GetString(), r, c), 1) << text.GetString();
        ASSERT_EQ(r, row) << text.GetString();
        ASSERT_EQ(c, column) << text.GetString();
    }
}

}  // namespace
