// The autosize tables (Cy_CellAutoSizeSet.h).
#include "lumsheet/Format/Cy_CellAutoSizeSet.h"

#include "lumsheet/Format/Cy_CellSizeList.h"

#include <algorithm>

// Builds a group's three tables from the size list, then stores measured sizes in them and reads
// them back. Build has to run first, because the other methods test the built flag it sets at its
// end. The body holds either one set of scroll entries per record or a single set shared by all of
// them, while the leading and trailing tables hold one record, so their sizes go to record 0.
void Cy_CellAutoSizeSet::Build(Group& group, const Cy_CellSizeList& list, int32_t records, int32_t value,
                               bool perRecordSizes)
{
    if (perRecordSizes)
        group.body.InitFixedPerRecord(list.GetScrollCount(), records, records, value, 0);
    else
        group.body.InitFixedShared(list.GetScrollCount(), records, records, value, 0);
    group.leading.InitFixedShared(list.CountLeft(), 1, 1, value, 0);
    group.trailing.InitFixedShared(list.CountRight(), 1, 1, value, 0);
    group.built = true;
}

void Cy_CellAutoSizeSet::SetBodySize(Group& group, int32_t record, int32_t count, int32_t first, int32_t last,
                                     int32_t size)
{
    if (!group.built)
        return;
    Cy_CellLongArray& body = group.body;
    const int32_t end = count < 0 ? body.GetRecordCount() : std::min(body.GetRecordCount(), record + count);
    // In a table of 5 entries, a last of -1 or of 9 both give 4, so the loop stays inside the set.
    const int32_t lastEntry = last < 0 ? body.GetPerRecord() - 1 : std::min(last, body.GetPerRecord() - 1);
    // A shared table has one set: one pass over its entries serves all.
    const int32_t records = body.IsShared() ? std::min(end, record + 1) : end;
    for (int32_t r = std::max(record, 0); r < records; ++r)
        for (int32_t e = std::max(first, 0); e <= lastEntry; ++e)
            body.SetSize(r, e, size, true);
}

void Cy_CellAutoSizeSet::SetBandSize(Group& group, int32_t table, int32_t first, int32_t last, int32_t size)
{
    if (!group.built || (table != kLeading && table != kTrailing))
        return;
    Cy_CellLongArray& band = table == kLeading ? group.leading : group.trailing;
    const int32_t lastEntry = last < 0 ? band.GetPerRecord() - 1 : std::min(last, band.GetPerRecord() - 1);
    for (int32_t e = std::max(first, 0); e <= lastEntry; ++e)
        band.SetSize(0, e, size, true);
}

int32_t Cy_CellAutoSizeSet::GetSize(const Group& group, int32_t table, int32_t record, int32_t entry)
{
    if (!group.built)
        return -1;
    // A table value other than leading or trailing reads the body here, whereas SetBandSize
    // ignores it.
    const Cy_CellLongArray& array =
        table == kLeading ? group.leading : table == kTrailing ? group.trailing : group.body;
    return array.GetSize(record, entry, true);
}
