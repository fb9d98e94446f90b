// Hunts for crashes, sanitizer faults and leaks in the design grid's
// loading of a "Formats" text (the contents of a grid in a project file),
// and for design views that lose track of the real format: whenever the
// design view is labelled, every design cell maps to a real cell or is a
// label cell (the head's label row, the first or the last column) while
// the real record holds the shown format. The
// text is loaded once with the default format and once with the id of its
// first format, and written back.
#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void CheckMapping(Cy_DesignGrid& grid)
{
    // An id no format carries leaves the real record empty while the
    // design view shows the default format: nothing to map then.
    if (grid.IsEmptyFormat())
        return;
    const int32_t columns = grid.GetDesignCols() ? grid.GetDesignCols()->Count() : 0;
    if (columns == 0)
        return;
    const struct {
        int32_t code;
        Cy_CellBand* band;
    } bands[] = {{-1, grid.GetDesignHeadBand()}, {0, grid.GetDesignBodyBand()}, {-2, grid.GetDesignSummBand()}};
    for (const auto& b : bands) {
        for (int i = 0; b.band && i < b.band->Count(); ++i) {
            const Cy_Cell* cell = b.band->Get(i);
            if (!cell)
                continue;
            const bool label = cell->GetCol() == 0 || cell->GetCol() >= columns - 1 || (b.code == -1 && cell->GetRow() == 0);
            if (!label && grid.GetRealCellIndex(b.code, i) < 0 && cell->GetCol() < columns - 1) {
                // A design cell that names no real one.
                std::fprintf(stderr, "band %d cell %d at (%d, %d) maps to nothing\n", b.code, i, cell->GetRow(),
                             cell->GetCol());
                std::abort();
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Cy_XString contents(text.c_str());
    Cy_ObjectPtrT<Cy_DesignGrid> grid(new Cy_DesignGrid);
    if (grid->LoadDesignContents(contents, Cy_XString()) == 0) {
        CheckMapping(*grid);
        (void)grid->getRealContents();
    }
    Cy_XString id;
    if (const size_t at = text.find("id=\""); at != std::string::npos) {
        const size_t end = text.find('"', at + 4);
        if (end != std::string::npos && end - at < 64)
            id = text.substr(at + 4, end - at - 4).c_str();
    }
    if (grid->LoadDesignContents(contents, id) == 0) {
        CheckMapping(*grid);
        (void)grid->SaveRealFormat();
    }
    grid->OnDestroy();
    return 0;
}
