// Cy_FontInfo: a font described by face name, size and four style flags,
// as the property grid of the design tools and the standard components
// hand it around, printed as one comma-separated text.
//
// The value is deliberately thin: it is never parsed back from text and
// never compared. SetStr leaves it as it is, Compare answers 0 ("no
// difference") for any pair and IsSetted / IsDefault always answer 1, so a
// caller that wants to know whether two descriptions differ compares their
// GetStr texts instead.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_FontInfo {
public:
    Cy_FontInfo() = default;
    ~Cy_FontInfo() = default;
    Cy_FontInfo(const Cy_FontInfo& other) = default;
    Cy_FontInfo& operator=(const Cy_FontInfo& other) = default;

    // Copies all six fields.
    void Set(const Cy_FontInfo& other);
    // "face,size" followed by ",Bold", ",Italic", ",Underline" and
    // ",StrikeOut" for the flags that are set, always in that order.
    Cy_XString GetStr() const;
    // Takes no text: answers 1 and changes nothing.
    int SetStr(const char* text, int& length);
    int Compare(const Cy_FontInfo& other) const;
    void ChangeSettedValue(const Cy_FontInfo* other);
    int IsSetted() const { return 1; }
    int IsDefault() const { return 1; }

    int32_t size = -1;  // -1: not set
    int32_t bold = 0;
    int32_t underline = 0;
    int32_t strikeout = 0;
    int32_t italic = 0;
    Cy_XString face = Cy_XString("Default");
};
