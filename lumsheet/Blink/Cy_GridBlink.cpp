// Cy_GridBlinks: blinking cells. A blink puts the cell into the grid's
// blink table, which the cell style pass reads, and hands its end to the
// blink worker (Cy_CellBlinkThread), which keeps the grid alive until then.
#include "lumsheet/Blink/Cy_GridBlinks.h"

#include "lumsheet/Blink/Cy_CellBlinkThread.h"
#include "lumsheet/Format/Cy_CellBand.h"
#include "lumsheet/Format/Cy_GridCodes.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/value/Cy_Variant.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int32_t kOutOfRange = 0x5000002;

// The column ids of a text "a,b,'c'": split at commas, each trimmed of
// blanks and of one pair of quotes around it.
std::vector<std::string> ColumnIds(std::string_view text)
{
    std::vector<std::string> ids;
    size_t begin = 0;
    while (begin <= text.size()) {
        const size_t end = std::min(text.find(',', begin), text.size());
        std::string_view id = text.substr(begin, end - begin);
        while (!id.empty() && (id.front() == ' ' || id.front() == '\t'))
            id.remove_prefix(1);
        while (!id.empty() && (id.back() == ' ' || id.back() == '\t'))
            id.remove_suffix(1);
        if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front())
            id = id.substr(1, id.size() - 2);
        ids.emplace_back(id);
        begin = end + 1;
    }
    return ids;
}

}  // namespace

int32_t Cy_GridBlinks::BlinkCell(int32_t row, int32_t cell, int32_t pivot, int32_t period)
{
    const Cy_CellBlinkCell blink{row, cell, pivot, period, 1};
    Cy_CellBlinkThread& worker = Cy_CellBlinkThread::Get();
    // Blinks of this thread's grids that no window request can end end now.
    (void)worker.EndDueBlinks();
    {
        // One step for the table and the worker's entry: the worker never
        // sees the cell in one without the other.
        plat::CriticalSectionLock lock(CyCellBlinkLock());
        if (m_blinkCells.SetBlink(blink) >= 0 && !worker.AddInfo(BlinkComponent(), blink))
            (void)m_blinkCells.RemoveBlink(row, cell, pivot);  // no memory for the entry: no blink
    }
    BlinkRedraw();
    return 0;
}

int32_t Cy_GridBlinks::BlinkNamedCells(const Cy_Variant* args, int argc)
{
    if (argc < 3)
        return CY_E_MORE_ARGUMENTS;
    const int32_t row = args[0].ToInt32();
    const int32_t pivot = argc == 4 ? args[2].ToInt32() : 0;
    const int32_t period = args[argc == 4 ? 3 : 2].ToInt32();
    Cy_CellBand* band = row >= 0 || row == Cy_GridCodes::kRowHead || row == Cy_GridCodes::kRowSumm ? BlinkBand(row) : nullptr;
    if (!band)
        return kOutOfRange;
    const Cy_Variant& named = args[1].Deref();
    if (named.GetTag() != CY_VT_STRING) {
        (void)BlinkCell(row, named.ToInt32(), pivot, period);
        return 0;
    }
    const Cy_XString text = named.ToString();
    for (const std::string& id : ColumnIds(text.GetString())) {
        const int index = band->GetBindCellIndex(Cy_XString(id.c_str()));
        if (index >= 0)
            (void)BlinkCell(row, index, pivot, period);
    }
    return 0;
}
