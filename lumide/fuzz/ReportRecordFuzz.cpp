// Hunts for crashes, leaks and reads past the record's fields when the
// process-log receiver takes a record from outside: the first 4 bytes are
// the data word, the rest the block (any length; a record is 4636 bytes).
// Titles and texts must come out cut at 260 and 2048 units. The receiver
// keeps its pending line across inputs, as a main frame does, and routes
// to no pane.
#include "lumide/reports/ReportReceiver.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct FuzzRoutes : lumide::IReportRoutes {
    Cy_XString GetActiveAdlPath() override { return Cy_XString("/p/Demo/Application.jadl"); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzRoutes routes;
    static lumide::ReportReceiver receiver(routes);
    if (size < 4)
        return 0;
    uint32_t word = 0;
    std::memcpy(&word, data, 4);
    std::vector<uint8_t> block(data + 4, data + size);
    lumide::ReportRecord record;
    if (lumide::ReadReportRecord(block.data(), block.size(), &record)) {
        if (record.title.GetLengthW() > 260 || record.text.GetLengthW() > 2048)
            std::abort();
    }
    COPYDATASTRUCT copy{word % 8 + 100, DWORD(block.size()), block.empty() ? nullptr : block.data()};
    receiver.OnCopyData(plat::ProcessId(word >> 8), &copy);
    // The pending line must not grow without bound.
    if (size_t(receiver.PendingLine().GetLength()) > lumide::kPendingLineLimit)
        std::abort();
    return 0;
}
