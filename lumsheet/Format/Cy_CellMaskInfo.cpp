// The mask analysis (Cy_CellMaskInfo.h).
#include "lumsheet/Format/Cy_CellMaskInfo.h"

#include <cstring>
#include <string>

namespace {

// Splits a cell's mask into number layout, surrounding text and edit pattern, on which the grid's
// formatting depends. Parse first clears the old result, then branches on the first #, 0 or 9:
// without one, letters decide the kind and an edit pattern is built; with one, the digit run is
// counted and the text on either side becomes prefix and suffix. A mask thus fills either
// editPattern or the number fields, and the other group stays blank or zero.
bool Has(const std::string& text, const char* any) { return text.find_first_of(any) != std::string::npos; }

// The text with every -, +, \ and ! left out.
Cy_XString WithoutSigns(const std::string& text)
{
    std::string kept;
    for (char c : text)
        if (!std::strchr("-+\\!", c))
            kept += c;
    return Cy_XString(kept.c_str());
}

}  // namespace

int Cy_CellMaskInfo::Parse(const Cy_XString& maskText, const Cy_XString& maskChar)
{
    prefix = suffix = editPattern = Cy_XString();
    if (maskText.IsEmpty()) {
        kind = 0;
        groupSize = 3;
        intDigits = decDigits = -1;
        reqIntDigits = reqDecDigits = zeroFill = 0;
        return 0;
    }
    const std::string mask = maskText.GetString();
    kind = 0;
    // groupSize becomes 0 here, not 3, so IsNone stays false even for a mask that yields no kind,
    // such as "-".
    groupSize = intDigits = decDigits = reqIntDigits = reqDecDigits = zeroFill = 0;
    if (Has(mask, "{}"))
        kind |= kBraces;
    const size_t start = mask.find_first_of("#09");
    if (start == std::string::npos) {
        if (Has(mask, "yMd"))
            kind |= kDate;
        if (Has(mask, "hms"))
            kind |= kTime;
        if (kind == 0 && Has(mask, "@*AaZz9"))
            kind |= kString;
        const char place = maskChar.GetString() && *maskChar.GetString() ? *maskChar.GetString() : '_';
        std::string pattern;
        for (char c : mask) {
            // "yyyy-MM-dd" with the default place gives "____-__-__"; quotes, commas, points and
            // braces are dropped, not copied.
            if (std::strchr("#*09@AMZadhmsyz", c))
                pattern += place;
            else if (!std::strchr("\"',.{}", c))
                pattern += c;
        }
        editPattern = Cy_XString(pattern.c_str());
        return 1;
    }
    kind |= kNumber;
    if (start > 0)
        prefix = WithoutSigns(mask.substr(0, start));
    bool afterPoint = false;
    size_t point = 0;
    size_t i = start;
    for (; i < mask.size() && std::strchr("#09.,", mask[i]) && mask[i]; ++i) {
        switch (mask[i]) {
        case '#':
            if (afterPoint) {
                ++decDigits;
            } else {
                // Once a 0 has been seen, later # places are required too: "0#" needs two digits,
                // "#0" one.
                if (reqIntDigits > 0)
                    ++reqIntDigits;
                ++intDigits;
            }
            break;
        case '0':
            if (afterPoint) {
                ++decDigits;
                // Counts from the point, so a # before the zero is included: "0.#0" requires 2
                // decimals, "0.0#" 1.
                reqDecDigits = int16_t(i - point);
            } else {
                ++reqIntDigits;
                ++intDigits;
            }
            zeroFill = 1;
            break;
        case '9':
            if (afterPoint) {
                ++decDigits;
            } else {
                reqIntDigits = 1;
                ++intDigits;
            }
            break;
        case '.':
            afterPoint = true;
            reqDecDigits = 0;
            point = i;
            break;
        case ',':
            groupSize = 3;
            break;
        }
    }
    // Digits after the first other character stay text: "##0-000" has the suffix "000".
    if (i < mask.size())
        suffix = WithoutSigns(mask.substr(i));
    return 1;
}
