// Fuzzes the style-sheet token scanner over the bytes as given (in a block
// of exactly their length, with no terminating zero), hunting for crashes,
// reads past the input and undefined behaviour. It scans to the end as a
// parser would, asking for a declaration value after every colon, and
// aborts when a law breaks:
//   - every token but an unclosed quoted text has a length above 0, and
//     no token reaches past the end of the text, so a scan always ends;
//   - a value never reaches past the end and never holds ";" or "}";
//   - the position only moves forward, and the line count never falls.
#include "lumcore/PlatformLib/Style/Cy_CSSTokenScanner.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 16))
        return 0;
    std::unique_ptr<char[]> exact(new char[size ? size : 1]);
    std::memcpy(exact.get(), data, size);

    Cy_CSSTokenScanner scanner;
    scanner.text = exact.get();
    scanner.length = int(size);
    for (;;) {
        const int before = scanner.position;
        const int lineBefore = scanner.line;
        int length = 0;
        bool blank = false;
        const int code = scanner.NextToken(length, blank);
        if (scanner.position < before || scanner.line < lineBefore || scanner.position > scanner.length)
            std::abort();
        if (code == -1)
            break;
        if (code == CY_CSSTOKEN_QUOTED && length == -1)
            break;
        if (length <= 0 || length > scanner.length - scanner.position)
            std::abort();
        scanner.position += length;

        if (code == CY_CSSTOKEN_COLON) {
            const int value = scanner.NextValue(length);
            if (value == -1)
                break;
            if (value != CY_CSSTOKEN_VALUE || length < 0 || length > scanner.length - scanner.position)
                std::abort();
            for (int i = 0; i < length; ++i) {
                const char c = scanner.text[scanner.position + i];
                if (c == ';' || c == '}' || c == '\0')
                    std::abort();
            }
            scanner.position += length;
        }
    }
    return 0;
}
