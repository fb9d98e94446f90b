// The records of the text-edit core: a text position, and (beside it, as
// the edit context grows) the undo records and the composition state the
// context nests.
#pragma once

#include <cstdint>

// A position in a text: index is the byte offset into the UTF-8 text, line
// the zero-based line of the line table, col the byte offset of index from
// that line's start. The edit context derives line and col from index.
struct _CY_TEXT_INDEX {
    int32_t index = 0;
    int32_t line = 0;
    int32_t col = 0;

    bool operator==(const _CY_TEXT_INDEX&) const = default;
};
