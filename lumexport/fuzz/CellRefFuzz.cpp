// Fuzzes the driver's cell-reference reader, ParseCellReference, with any
// range text (capped at 4 KiB, cut at its first zero byte as a C text
// is). It aborts when:
//   1. the reader answers anything but 0 or 1, or a negative row or
//      column;
//   2. it answers 1 for a text that is not letters followed by an
//      optional row number without a leading zero;
//   3. a text of letters and a row number, with a column up to ZZZ, does
//      not give back the same text (upper-cased) through CellReference.
// Sanitizers catch overflow in the column and row arithmetic.
#include "lumexport/Automation/Cy_ExcelAutomation.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr size_t kMaxInput = 4096;

void Check(bool law)
{
    if (!law)
        std::abort();
}

bool IsLetter(char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

// Letters, then nothing or a digit 1-9 and more digits.
bool IsWellFormed(const std::string& text, size_t& letterCount, size_t& digitCount)
{
    size_t i = 0;
    while (i < text.size() && IsLetter(text[i]))
        ++i;
    letterCount = i;
    if (i < text.size() && !(text[i] >= '1' && text[i] <= '9'))
        return false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    digitCount = i - letterCount;
    return i == text.size();
}

std::string Upper(const std::string& text)
{
    std::string out(text);
    for (char& ch : out)
        if (ch >= 'a' && ch <= 'z')
            ch = char(ch - 'a' + 'A');
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > kMaxInput)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string cText(text.c_str());
    int32_t row = -1;
    int32_t column = -1;
    const int32_t read = Cy_ExcelAutomation::ParseCellReference(cText.c_str(), row, column);
    Check(read == 0 || read == 1);
    Check(row >= 0 && column >= 0);
    size_t letters = 0;
    size_t digits = 0;
    const bool wellFormed = IsWellFormed(cText, letters, digits);
    if (read == 1)
        Check(wellFormed);
    // Up to three letters and nine digits nothing overflows: each such
    // text must be read whole and come back as it was.
    if (wellFormed && letters >= 1 && letters <= 3 && digits >= 1 && digits <= 9) {
        Check(read == 1);
        Check(std::string(Cy_ExcelAutomation::CellReference(row, column).GetString()) == Upper(cText));
    }
    return 0;
}
