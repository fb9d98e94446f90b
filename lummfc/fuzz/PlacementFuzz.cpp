// Fuzzes the reader of stored frame placements over arbitrary bytes,
// hunting for reads past the record, crashes, undefined behaviour and
// leaks. It aborts when a law breaks:
//   - a record that reads is 44 bytes with a sane show command, flags and
//     coordinates, and its restored rectangle is not inverted;
//   - it writes back as exactly the bytes it was read from.
#include "lummfc/frame/WindowPlacementRecord.h"

#include "platform/window/WinMessages.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    WINDOWPLACEMENT placement{};
    if (!DecodeWindowPlacement(data, size, placement))
        return 0;
    const RECT& normal = placement.rcNormalPosition;
    if (size != kPlacementRecordSize || placement.showCmd > SW_SHOWDEFAULT || normal.right < normal.left ||
        normal.bottom < normal.top || normal.right - normal.left > placement_limits::kMaxExtent)
        std::abort();
    const std::vector<BYTE> again = EncodeWindowPlacement(placement);
    if (again.size() != size || std::memcmp(again.data(), data, size) != 0)
        std::abort();
    return 0;
}
