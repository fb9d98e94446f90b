// Hunts for crashes, undefined behaviour and unstable results when the
// hotkey list reads a stored hotkey text (bytes from a form or a menu
// dataset, not necessarily UTF-8) through the engine's hotkey spelling:
// the spelling of a spelled text is itself, and a text the engine cannot
// read spells as empty.
#include "lumdesignkit/propgrid/values/TiPropChoiceText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    const CString stored = CString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    const CString spelled = TiNormaliseHotKey(stored);
    if (TiNormaliseHotKey(spelled) != spelled)
        std::abort();
    return 0;
}
