// Hunts for crashes and reads past the end in the object list view's size
// cell check over any text: an accepted text gives a number from 0 to 65535
// printed as the cell's text, a refused one one of the two box texts.
#include "lumide/views/objlist/ObjectListChecks.h"

#include <cstdlib>
#include <cstring>
#include <string>

using namespace lumide::objlist;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    const SizeCellCheck check = CheckSizeCell(std::string(reinterpret_cast<const char*>(data), size));
    if (check.accepted) {
        if (check.value < 0 || check.value > kMaxSizeCell || check.text != std::to_string(check.value))
            std::abort();
    } else if (!check.refusal ||
               (std::strcmp(check.refusal, kOnlyNumbersText) != 0 && std::strcmp(check.refusal, kNumberTooLargeText) != 0)) {
        std::abort();
    }
    return 0;
}
