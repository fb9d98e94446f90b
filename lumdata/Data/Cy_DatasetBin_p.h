// What the whole-buffer binary reader shares with the incremental one: the
// length fields and the row reader that decodes values straight from the
// input into a record, converted to the column types of a dataset.
#pragma once

#include "lumbase/core/Cy_BigEndian.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_Recordset.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumdata {

// A flex length at p with available bytes there: its value and the field's
// size (2, or 4 when the top bit of the first byte is set); false when the
// field itself is cut off.
inline bool ReadFlexLength(const unsigned char* p, size_t available, size_t& fieldSize, size_t& value)
{
    if (available < 2)
        return false;
    if (p[0] & 0x80) {
        if (available < 4)
            return false;
        fieldSize = 4;
        value = (size_t(p[0] & 0x7F) << 24) | (size_t(p[1]) << 16) | (size_t(p[2]) << 8) | p[3];
        return true;
    }
    fieldSize = 2;
    value = ::lum::GetU16(p);
    return true;
}

// The row type a row block stores in the low byte of its type field; a
// number that is no row type reads as a normal row, so that a stored row
// never passes for a group row of the index.
int32_t BinRowType(uint32_t field);

class BinRowReader {
public:
    BinRowReader() = default;
    explicit BinRowReader(const Cy_Dataset& dataset) { Reset(dataset); }
    // Takes the column types of dataset as they are now.
    void Reset(const Cy_Dataset& dataset);
    int GetColCount() const { return int(m_types.size()); }

    // Reads the row block at data into row: the bytes of the block; 0 when
    // length does not hold it (row untouched); the length field's size for
    // a zero row length (the end mark); -1 for a malformed row or a row with
    // more values than there are columns (row left empty). Reads never pass
    // the row's own body. The row's type is set with SetType; store counts
    // are the caller's.
    int Read(Cy_RecordObject* row, const unsigned char* data, size_t length) const;

private:
    std::vector<int16_t> m_types;
};

// Reads a variable block (marker, version 5000 or 0, flex body length,
// body) at data into list; the bytes of the block, 0 when length does not
// hold it yet, -1 for a foreign marker, a refused version or a malformed
// body.
int ReadVariableBlock(Cy_VariableArrayBase& list, const unsigned char* data, size_t length);

}  // namespace lumdata
