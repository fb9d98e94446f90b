// A1 cell references: the text of a 0-based row and column, and the row
// and column of a text.
//
// Columns are letters in bijective base 26: A to Z, then AA to ZZ
// (26 to 701), then AAA to ZZZ (702 to 18277); rows are 1-based numbers
// without leading zeros.
#include "lumexport/Automation/Cy_ExcelAutomation.h"

#include <cstdint>
#include <limits>

namespace {

constexpr int32_t kLastTwoLetterColumn = 701;
constexpr int32_t kLastThreeLetterColumn = 18277;

}  // namespace

Cy_XString Cy_ExcelAutomation::CellReference(int32_t row, int32_t column)
{
    if (row < 0 || row == std::numeric_limits<int32_t>::max() || column < 0 || column > kLastThreeLetterColumn)
        return Cy_XString();
    char letters[4] = {};
    if (column < 26) {
        letters[0] = char('A' + column);
    } else if (column <= kLastTwoLetterColumn) {
        letters[0] = char('A' + (column / 26 - 1));
        letters[1] = char('A' + column % 26);
    } else {
        letters[0] = char('A' + (column - 702) / 676);
        letters[1] = char('A' + ((column - 702) % 676) / 26);
        letters[2] = char('A' + column % 26);
    }
    Cy_XString text(letters);
    text += int32_t(row + 1);
    return text;
}

// The scan reads letters, then a row number whose first digit is 1 to 9;
// any other character ends it, and so does a column or row that would no
// longer fit in 32 bits. The answer says whether it reached the end.
int32_t Cy_ExcelAutomation::ParseCellReference(const char* text, int32_t& row, int32_t& column)
{
    row = 0;
    column = 0;
    if (!text)
        return 0;
    constexpr int64_t kLimit = std::numeric_limits<int32_t>::max();
    const char* p = text;
    int64_t letters = 0;
    for (bool first = true;; first = false) {
        char ch = *p;
        if (ch >= 'a' && ch <= 'z')
            ch = char(ch - 'a' + 'A');
        if (ch < 'A' || ch > 'Z')
            break;
        const int64_t next = (letters + (first ? 0 : 1)) * 26 + (ch - 'A');
        if (next > kLimit)
            break;
        letters = next;
        ++p;
    }
    column = int32_t(letters);
    int64_t number = 0;
    if (*p >= '1' && *p <= '9') {
        while (*p >= '0' && *p <= '9') {
            const int64_t next = number * 10 + (*p - '0');
            if (next > kLimit)
                break;
            number = next;
            ++p;
        }
    }
    row = int32_t(number > 0 ? number - 1 : 0);
    return *p == '\0' ? 1 : 0;
}

int32_t Cy_ExcelAutomation::ParseStartCell(const Cy_XString& text, int32_t& row, int32_t& column)
{
    row = column = 0;
    if (text.IsEmpty())
        return 1;
    if (!ParseCellReference(text.GetString(), row, column) || row >= kSheetRows || column >= kSheetColumns) {
        row = column = 0;
        return 0;
    }
    return 1;
}
