// Hunts for crashes, leaks and reads out of range in UnprotectSecretText
// over any stored text: a stored value that does not open must come back
// unchanged. No key is made (unprotecting never makes one), so a run
// writes no file.
#include "vcs/common/secrets/SecretText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::u16string units = u"lpd1:";
    if (size > 0 && data[0] & 1)
        units.clear();
    for (size_t i = 1; i < size; ++i)
        units += char16_t(data[i] < 0x80 ? data[i] : 0x100 + data[i]);
    const CString stored(units);
    const CString opened = lumvcs::UnprotectSecretText(stored);
    // Nothing opens without a blob sealed by this account's key, which no
    // input can forge.
    if (!(opened == stored))
        std::abort();
    return 0;
}
