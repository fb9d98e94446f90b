// Hunts for crashes, sanitizer faults, leaks, runaway nesting and unstable
// output in the Format element of a grid format document: the input is
// read as one Format into its size lists and bands and written; that text
// is read and written twice more, and the last two texts must be equal.
// (The first write may differ from the second: a position below 0 other
// than the unwritten -1, -1 is written as 0, and the rows a format without
// rows gets follow the band extents.) The bands' extents, merged blocks
// and suppress lists are then walked.
#include "lumsheet/Format/Cy_CellBand.h"
#include "lumsheet/Format/Cy_CellSizeList.h"
#include "lumsheet/Format/Cy_GridFormatXml.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Format {
    Format()
    {
        cols->Init(Cy_CellSizeList::kCols, Cy_XString("Columns"), Cy_XString("Column"));
        rows->Init(Cy_CellSizeList::kRows, Cy_XString("Rows"), Cy_XString("Row"));
        head->Init(nullptr, "head", "Band", "Cell");
        body->Init(nullptr, "body", "Band", "Cell");
        summ->Init(nullptr, "summary", "Band", "Cell");
    }
    Cy_GridFormatParts Parts() { return {cols.Get(), rows.Get(), head.Get(), body.Get(), summ.Get()}; }

    Cy_ObjectPtrT<Cy_CellSizeList> cols{new Cy_CellSizeList()};
    Cy_ObjectPtrT<Cy_CellSizeList> rows{new Cy_CellSizeList()};
    Cy_ObjectPtrT<Cy_CellBand> head{new Cy_CellBand()};
    Cy_ObjectPtrT<Cy_CellBand> body{new Cy_CellBand()};
    Cy_ObjectPtrT<Cy_CellBand> summ{new Cy_CellBand()};
};

void Walk(Cy_CellBand& band)
{
    band.MakeMaxRowCol();
    for (int c = -1; c <= band.GetMaxCol() && c < 64; ++c) {
        band.GetMergeColStart(c, 0, -1);
        band.GetMergeColEnd(c, 0, -1);
        band.IsMergeCol(c);
    }
    for (int r = -1; r <= band.GetMaxRow() && r < 64; ++r) {
        band.GetMergeRowStart(r, 0, -1);
        band.GetMergeRowEnd(r, 0, -1);
    }
    band.MakeSuppressList();
    band.ResetSuppressRow(3, 1);
    band.PetchSuppress(1);
    band.PetchSuppress(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const Cy_XString text(std::string(reinterpret_cast<const char*>(data), size).c_str());
    Format first;
    if (Cy_GridFormatXml::Load(text, first.Parts()) != 0)
        return 0;
    Cy_XString once;
    Cy_GridFormatXml::Save(once, Cy_XString("f"), first.Parts());
    const auto rewrite = [](const Cy_XString& text) {
        Format format;
        if (Cy_GridFormatXml::Load(text, format.Parts()) != 0)
            abort();  // what the writer wrote must read
        Cy_XString out;
        Cy_GridFormatXml::Save(out, Cy_XString("f"), format.Parts());
        return out;
    };
    const Cy_XString twice = rewrite(once);
    const Cy_XString thrice = rewrite(twice);
    if (twice != thrice) {
        fprintf(stderr, "second:\n%s\nthird:\n%s\n", twice.GetString(), thrice.GetString());
        abort();
    }
    for (Cy_CellBand* band : {first.head.Get(), first.body.Get(), first.summ.Get()})
        Walk(*band);
    return 0;
}
