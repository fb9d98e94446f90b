// The sizes a grid measures while it autosizes: for columns and for rows
// three tables each (body, leading, trailing), built from the size list
// the first time the grid measures, with a built flag per group. Reads of
// a group not built answer -1, and sets on it do nothing.
#pragma once

#include "lumsheet/Format/Cy_CellLongArray.h"

#include <cstdint>

class Cy_CellSizeList;

struct Cy_CellAutoSizeSet {
    struct Group {
        bool built = false;
        Cy_CellLongArray body;
        Cy_CellLongArray leading;
        Cy_CellLongArray trailing;
    };
    // Which table of a group: 0 body, 1 leading, 2 trailing.
    enum : int32_t { kBody = 0, kLeading = 1, kTrailing = 2 };

    Group cols;
    Group rows;

    // The body table per record (perRecordSizes) or shared, over records
    // records of value; the leading and trailing tables hold one record.
    static void Build(Group& group, const Cy_CellSizeList& list, int32_t records, int32_t value, bool perRecordSizes);
    // Every body entry (or entries first..last) of records from record on,
    // count of them (-1: to the end), gets size.
    static void SetBodySize(Group& group, int32_t record, int32_t count, int32_t first, int32_t last, int32_t size);
    // Entries first..last of the leading or trailing table's one record.
    static void SetBandSize(Group& group, int32_t table, int32_t first, int32_t last, int32_t size);
    static int32_t GetSize(const Group& group, int32_t table, int32_t record, int32_t entry);
};
