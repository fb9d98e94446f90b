// The packed cell: how a store's record keeps one value in a tag byte and an
// 8-byte word instead of a 16-byte value with, for short texts, decimals and
// dates, a heap object of its own.
//
// A cell holds either the value itself (numbers, texts of up to 8 bytes,
// decimals of up to 3 groups, whole-millisecond dates of the three kinds) or
// the counted text, bytes, decimal or date object the value held, with the
// share or reference it took. Making the value back gives the same tag,
// attribute byte and contents, so a reader cannot tell a packed record from a
// plain one. Values with no packed form (objects, arrays, references, other
// attribute bytes) make their record plain.
#pragma once

#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_Decimal.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

namespace lumdata {

// Stores value into (tag, word), taking what it holds; false (nothing taken)
// when the value has no packed form.
bool PackCell(const Cy_Variant& value, uint8_t& tag, uint64_t& word);
// The cell of a finite decimal that fits the word (up to 3 groups); false
// when it has no such cell.
bool PackDecimalValue(const _CYDECIMAL& d, uint8_t& tag, uint64_t& word);
// The cell of a date that fits the word (its kind and whole milliseconds),
// with the date mark or without; false when it has no such cell.
bool PackDateValue(const Cy_DateTime& date, bool marked, uint8_t& tag, uint64_t& word);
// The value a cell holds (a new share or reference of what it keeps).
Cy_Variant CellValue(uint8_t tag, uint64_t word);
// The value a cell holds, into out: a text block, decimal or date that out
// holds alone is written over instead of being replaced by a new one (no
// one else can see it change).
void ReadCell(uint8_t tag, uint64_t word, Cy_Variant& out);
// A second cell of the same value: the word with one more share taken.
uint64_t CopyCell(uint8_t tag, uint64_t word);
// Lets go of what the cell holds; the cell reads EMPTY afterwards.
void ReleaseCell(uint8_t& tag, uint64_t& word);
// The value tag (CY_VT_*) the cell's value has.
uint8_t CellValueTag(uint8_t tag);
// The bytes of a text cell where they lie; false for any other cell.
bool CellText(uint8_t tag, const uint64_t& word, const char*& text, int& length);

}  // namespace lumdata
