// The payload archive's reader over any bytes. Hunts for crashes, reads
// past the input, allocations the input's lengths drive, and archives the
// reader takes but reads differently from what they say: whatever it takes
// packs back to the same bytes.
#include "Cy_Payload.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view archive(reinterpret_cast<const char*>(data), size);
    std::vector<Cy_PayloadEntry> entries;
    std::string error;
    if (Cy_Payload::Parse(archive, entries, error) && Cy_Payload::Pack(entries) != archive)
        std::abort();
    return 0;
}
