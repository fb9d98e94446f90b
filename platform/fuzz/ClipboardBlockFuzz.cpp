// Fuzzes the clipboard's text formats over foreign blocks, hunting for
// reads past a block, crashes, undefined behaviour and leaks. The first
// byte chooses the format the block is offered in (CF_TEXT or
// CF_UNICODETEXT) and the code page CF_TEXT is read in; the rest is the
// block exactly as given: no terminator, any length, odd UTF-16 lengths,
// lone surrogates, invalid UTF-8. It aborts when a law breaks:
//   - the text made in the other format always ends in its terminator,
//     within its block, and holds no terminator before it;
//   - the block offered comes back unchanged.
#include "platform/codepage/CodePage.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/HeadlessScript.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > (1 << 16))
        return 0;
    const UINT format = (data[0] & 1) ? CF_UNICODETEXT : CF_TEXT;
    const UINT other = format == CF_TEXT ? CF_UNICODETEXT : CF_TEXT;
    static const uint32_t codePages[] = {65001, 949, 1252, 932};
    plat::SetACP(codePages[(data[0] >> 1) % 4]);
    ++data;
    --size;

    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!block)
        std::abort();
    std::memcpy(GlobalLock(block), data, size);
    GlobalUnlock(block);

    if (!OpenClipboard(nullptr) || !EmptyClipboard() || !SetClipboardData(format, block))
        std::abort();
    HGLOBAL made = static_cast<HGLOBAL>(GetClipboardData(other));
    std::string bytes;
    if (!made || !plat::CopyGlobalBlock(made, bytes))
        std::abort();
    const size_t unit = other == CF_UNICODETEXT ? 2 : 1;
    if (bytes.size() < unit || bytes.size() % unit != 0)
        std::abort();
    for (size_t i = 0; i < bytes.size(); i += unit) {
        bool zero = bytes.compare(i, unit, std::string(unit, '\0')) == 0;
        if (zero != (i + unit == bytes.size()))
            std::abort();
    }
    std::string back;
    if (!plat::CopyGlobalBlock(static_cast<HGLOBAL>(GetClipboardData(format)), back)
        || back != std::string(reinterpret_cast<const char*>(data), size))
        std::abort();
    CloseClipboard();
    plat::headless::ResetServices();
    plat::SetACP(65001);
    return 0;
}
