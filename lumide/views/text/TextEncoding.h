// How the text view reads a file's bytes: the code page they are in and
// their text. The rule, in order:
//   1. EF BB BF: UTF-8 (65001), the mark dropped;
//   2. FF FE: UTF-16 little-endian (1200), the mark dropped;
//   3. every byte sequence a well-formed multi-byte UTF-8 form (the lead
//      bytes C0-DF, E0-EF, F0-F7, F8-FB and FC-FD followed by one to five
//      bytes 80-BF; bytes below 80 alone): UTF-8; no bytes at all count;
//   4. else the ANSI code page, which is the editor's (the options'), never
//      the machine's locale.
// Rule 3 lets through forms UTF-8 no longer has (five and six bytes, over
// U+10FFFF, overlong); their decoding gives U+FFFD and never reads past the
// end, and a lead byte cut off by the end makes the file ANSI.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumide::views {

inline constexpr uint32_t kDefaultAnsiCodePage = 1252;

// Whether the bytes pass rule 3.
bool IsMultiByteUtf8(std::string_view bytes);
// The code page of the rule above.
uint32_t DetectTextCodePage(std::string_view bytes, uint32_t ansiCodePage);

struct DecodedText {
    uint32_t codePage = 65001;
    std::string text;  // UTF-8, as the code editor holds it
};
// The bytes decoded with the code page the rule gives.
DecodedText DecodeTextBytes(std::string_view bytes, uint32_t ansiCodePage);

// The ANSI code page of a font's character set (the options' script
// font): 1252 for the western set and every set without a page of its own.
uint32_t AnsiCodePageOfCharset(int charset);

}  // namespace lumide::views
