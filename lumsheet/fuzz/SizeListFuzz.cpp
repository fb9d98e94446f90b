// Hunts for crashes, sanitizer faults, leaks and unstable output in the
// column and row lists of a grid format: the input is read as a Columns
// (or, when its root is Rows, a Rows) element, written, read back and
// written again, and the two texts must be equal. The derived fields are
// then walked through the sums and bounds the grid reads, and a run-time
// size table is built over each section.
#include "lumsheet/Format/Cy_CellLongArray.h"
#include "lumsheet/Format/Cy_CellSizeList.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

Cy_ObjectPtrT<Cy_CellSizeList> MakeList(bool rows, int32_t summaryFirst)
{
    Cy_ObjectPtrT<Cy_CellSizeList> list(new Cy_CellSizeList());
    list->Init(nullptr, summaryFirst, rows ? Cy_CellSizeList::kRows : Cy_CellSizeList::kCols,
               Cy_XString(rows ? "Rows" : "Columns"), Cy_XString(rows ? "Row" : "Column"));
    return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool rows = text.find("<Rows") != std::string::npos;
    const int32_t summaryFirst = size > 0 && (data[0] & 1) ? 1 : 0;
    Cy_ObjectPtrT<Cy_CellSizeList> list = MakeList(rows, summaryFirst);
    if (list->Load(Cy_XString(text.c_str())) != 0)
        return 0;
    Cy_XString first;
    list->Save(first);
    Cy_ObjectPtrT<Cy_CellSizeList> again = MakeList(rows, summaryFirst);
    again->Load(first);
    Cy_XString second;
    again->Save(second);
    if (std::strcmp(first.GetString() ? first.GetString() : "", second.GetString() ? second.GetString() : "") != 0)
        std::abort();
    const int32_t total = list->GetTotalSize();
    for (int32_t distance : {0, 1, total / 2, total, total == INT32_MAX ? total : total + 1}) {
        list->CalcBound(distance, 0);
        list->CalcBoundBody(distance, 0);
        list->CalcBoundLT(distance, 0);
        list->CalcBoundRB(distance, 0);
    }
    list->CalcSizeBody(0, -1);
    list->CalcSizeUnFixLT(0, -1);
    list->CalcSizeUnFixRB(0, -1);
    for (int32_t band : {0, -1, -2, -4, -8}) {
        Cy_CellLongArray sizes;
        sizes.InitPerEntry(list.Get(), nullptr, nullptr, rows ? 1 : 2, band, 0, 3, 4, -1, 0);
        int32_t record = 0, entry = 0;
        sizes.FindFromStart(total / 3, &record, &entry, 0, -1, -1, -1, false);
        sizes.FindFromEnd(total / 3, &record, &entry, -1, 0, -1, -1, false);
        sizes.SumSizes(0, -1, -1, -1, false);
    }
    if (list->Count() > 1)
        list->Move(0, list->Count() - 1);
    return 0;
}
