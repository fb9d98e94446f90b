// Character positions in engine text (see Cy_XString.h), answered from what
// the block's text facts (Cy_SharedBuffer.h) already know and teaching them
// what each walk finds, so that a loop over a text's positions walks each
// byte about once. A null facts pointer (a small block) walks from the start.
//
// The answers are those of CyGetXCharPos and CyGetWCharCount on the same
// bytes: characters are 1 to 3 bytes sized by their lead byte whatever
// follows, a character may run past the end, and a character that starts
// with a zero byte ends a position lookup (but is counted).
#pragma once

#include "lumbase/text/Cy_SharedBuffer.h"

#include <cstdint>

namespace lum {

// The byte offset where character index starts, or −1 when the text ends
// first or a character at or before it (other than the first) starts with a
// zero byte. length > 0, index >= 0.
int CyTextOffsetOf(const char* text, int length, Cy_TextFacts* facts, int index);

// The characters that start before byte offset bytes, 0 <= bytes <= length.
// toEnd says the caller counts the whole text (the count keeps its own
// cursor, so that asking for the length leaves the lookups where they are).
int CyTextCharsBefore(const char* text, int length, Cy_TextFacts* facts, int bytes, bool toEnd);

// The bytes the two above walked over on the calling thread: tests show
// with it that a loop over positions does not walk the text again.
int64_t CyTextBytesWalked();

}  // namespace lum
