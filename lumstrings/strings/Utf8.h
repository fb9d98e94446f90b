// The UTF-8 codec of the framework's text: the "ANSI" side of CString and
// of archives is standard UTF-8 (the process code page is 65001).
//
// Decoding never fails: a byte that does not start a well-formed sequence
// (a stray continuation byte, an overlong form, a surrogate's own encoding,
// a value past U+10FFFF, a sequence cut short) becomes one U+FFFD and the
// decoder resumes at the next byte. Encoding turns each well-formed
// surrogate pair into one 4-byte sequence and a lone surrogate into U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace lummfc {

std::u16string Utf8ToUtf16(std::string_view utf8);
// The code point at `at`, moving `at` past it: a well-formed surrogate
// pair is one code point; a lone surrogate comes back as itself.
char32_t NextCodePoint(std::u16string_view utf16, size_t& at);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace lummfc
