// Small helpers of the style-sheet tests: UTF-8 and UTF-16 texts both ways
// (gtest shows the UTF-8 form) and token lists as comparable pairs.
#pragma once

#include "lumdesignmodel/css/cssNode.h"

#include <string>
#include <utility>
#include <vector>

namespace csstest {

// The top bits of the lead byte choose how many payload bits it keeps and how many continuation
// bytes follow; each of those adds six bits. C3 A9 keeps 3, then 3 << 6 | 0x29 gives U+00E9. Any
// lead byte not matched earlier is read as the start of four bytes, so the text has to be
// well-formed UTF-8.
inline std::u16string U16(const std::string& text)
{
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t cp;
        int extra;
        if (c < 0x80) {
            cp = c;
            extra = 0;
        } else if ((c >> 5) == 6) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c >> 4) == 14) {
            cp = c & 0x0F;
            extra = 2;
        } else {
            cp = c & 0x07;
            extra = 3;
        }
        ++i;
        // The size check ends a sequence that is cut off by the end of the text, leaving the bits
        // gathered so far.
        for (int k = 0; k < extra && i < text.size(); ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        // Above the 16-bit range a pair is needed: U+1F600 leaves 0xF600, which splits into D83D
        // and DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

inline std::string U8(const std::u16string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        // The unit after a high surrogate is taken as its low half and skipped; a high surrogate
        // in last place takes the three-byte form below.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size()) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

inline std::string U8(const CString& text) { return U8(text.str()); }
inline CString C(const std::string& text) { return CString(U16(text)); }

using Tokens = std::vector<std::pair<int, std::string>>;
// A start index at or past the end gives an empty list.
inline Tokens Pairs(const cssNodeList& tokens, size_t from = 0)
{
    Tokens out;
    for (size_t i = from; i < tokens.size(); ++i)
        out.emplace_back(tokens[i].GetKind(), U8(tokens[i].GetText()));
    return out;
}

}  // namespace csstest
