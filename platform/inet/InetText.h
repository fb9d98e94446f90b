// The UTF-16 and UTF-8 conversions the canonicaliser and the cookie jar
// share (private to inet/): both read text a caller handed in, so a lone
// surrogate becomes U+FFFD rather than an error.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// The code points of UTF-16 text.
std::u32string DecodeUtf16(std::u16string_view text);

// Writes the UTF-8 bytes of a code point (at most 4); answers their count.
size_t EncodeUtf8(char32_t c, char* bytes);

// UTF-16 text as UTF-8.
std::string Utf8FromUtf16(std::u16string_view text);

// Well-formed UTF-8 as UTF-16 into out; false (out undefined) for bytes
// that are not (overlong forms, surrogates, cut sequences).
bool DecodeUtf8(std::string_view bytes, std::u16string& out);

}  // namespace plat
