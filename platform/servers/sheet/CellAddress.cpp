// Reading and writing A1 cell texts.
#include "lumsheetserver/CellAddress.h"

#include <algorithm>

namespace plat::sheet {

// Reads an optional $, letters, an optional $ and digits, and gives the 0-based row first, then
// the column: "AB12" makes column 1 * 26 + 2 = 28 and row 12, returned as {11, 27}.
std::optional<std::pair<int32_t, int32_t>> ParseCell(const std::u16string& text)
{
    size_t at = 0;
    auto skipDollar = [&] {
        if (at < text.size() && text[at] == u'$')
            ++at;
    };
    skipDollar();
    int64_t column = 0;
    size_t letters = 0;
    for (; at < text.size() && letters < 4; ++at, ++letters) {
        char16_t c = text[at];
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - u'a' + u'A');
        if (c < u'A' || c > u'Z')
            break;
        column = column * 26 + (c - u'A' + 1);
    }
    skipDollar();
    int64_t row = 0;
    size_t digits = 0;
    for (; at < text.size() && digits < 8; ++at, ++digits) {
        const char16_t c = text[at];
        if (c < u'0' || c > u'9' || (digits == 0 && c == u'0'))
            break;
        row = row * 10 + (c - u'0');
    }
    // The loops stop after 4 letters and 8 digits, which keeps the sums small; a longer run leaves
    // unread text and is refused here, as is a row with a leading zero.
    if (at != text.size() || letters == 0 || digits == 0 || column > kMaxColumns || row > kMaxRows)
        return std::nullopt;
    return std::pair {int32_t(row - 1), int32_t(column - 1)};
}

std::optional<Area> ParseArea(const std::u16string& text)
{
    const size_t colon = text.find(u':');
    const auto first = ParseCell(text.substr(0, colon));
    const auto last = colon == std::u16string::npos ? first : ParseCell(text.substr(colon + 1));
    if (!first || !last)
        return std::nullopt;
    return Area {std::min(first->first, last->first), std::min(first->second, last->second),
                 std::max(first->first, last->first), std::max(first->second, last->second)};
}

// Letters have no zero digit, hence the minus one in each step: 27 starts as 28, gives B, then 1
// gives A, so "AB".
std::u16string ColumnLetters(int32_t column)
{
    std::u16string letters;
    for (int64_t rest = int64_t(column) + 1; rest > 0; rest = (rest - 1) / 26)
        letters.insert(letters.begin(), char16_t(u'A' + (rest - 1) % 26));
    return letters;
}

}  // namespace plat::sheet
