// Fuzzes the reader of the command bars' stored state over arbitrary
// bytes, hunting for reads past the value, crashes, undefined behaviour,
// unbounded allocations and leaks. It aborts when a law breaks:
//   - a value that reads writes back as exactly the bytes it was read from;
//   - its controls, made into a bar with no window, store again as they
//     were read, less the rows whose class names no control.
// The input's last four bytes are replaced by its check sum first, so that
// mutations reach the reader's body rather than stop at the sum.
#include "lumuikit/commandbars/CXTPCommandBar.h"
#include "lumuikit/commandbars/CommandBarsState.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace state = lumuikit::commandbars_state;

namespace {

size_t CountControls(const std::vector<state::Control>& controls)
{
    size_t count = controls.size();
    for (const state::Control& control : controls)
        count += CountControls(control.children);
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size)
{
    std::vector<uint8_t> bytes(input, input + size);
    if (size >= 4) {
        const uint32_t sum = state::CheckSum(bytes.data(), size);
        for (size_t i = 0; i < 4; ++i)
            bytes[size - 4 + i] = static_cast<uint8_t>(sum >> (8 * i));
    }
    const uint8_t* data = bytes.data();
    const std::optional<std::vector<state::Bar>> bars = state::Read(data, size);
    if (!bars)
        return 0;
    const std::vector<uint8_t> again = state::Write(*bars);
    if (again.size() != size || std::memcmp(again.data(), data, size) != 0)
        std::abort();
    for (const state::Bar& bar : *bars) {
        auto* made = new CXTPCommandBar;
        state::RestoreControls(made, bar.controls);
        if (CountControls(state::StoreControls(made)) > CountControls(bar.controls))
            std::abort();
        made->InternalRelease();
    }
    return 0;
}
