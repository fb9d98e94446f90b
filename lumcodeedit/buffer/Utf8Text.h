// Character boundaries in UTF-8 bytes that may be ill-formed. A file may
// hold any bytes, and they are kept as they are; what counts as one
// character is a well-formed sequence (no overlong form, no surrogate, at
// most U+10FFFF), and every other byte is a character of its own, drawn as
// a replacement mark. A position is never left inside a character.
#pragma once

#include "lumstrings/strings/Utf8.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace codeedit {

// The length (2-4) of the well-formed sequence whose lead byte is lead and
// whose following bytes are next[0..available), or 1 when none starts
// there (a single byte, ASCII or ill-formed).
int Utf8SequenceLength(uint8_t lead, const uint8_t* next, int available);

// The code point of the character starting at text[0] (its length in
// *length); U+FFFD for an ill-formed byte.
char32_t Utf8Decode(std::string_view text, int* length);

// Whole-text conversions at the control's wide-text members are the
// framework's codec (ill-formed bytes read as U+FFFD, lone surrogates
// write as U+FFFD).
using lummfc::Utf16ToUtf8;
using lummfc::Utf8ToUtf16;

} // namespace codeedit
