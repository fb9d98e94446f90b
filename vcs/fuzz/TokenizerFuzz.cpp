// Hunts for crashes, hangs and reads out of range in CTokenizer: the first
// byte chooses a split point, the text before it (as UTF-16 units) is the
// delimiter set and the rest the text; every call runs until the end, and
// the position must stay in range and move on every token.
#include "vcs/common/text/CTokenizer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t split = data[0] % 8;
    std::u16string units;
    for (size_t i = 1; i + 1 < size; i += 2)
        units += char16_t(data[i] | data[i + 1] << 8);
    const size_t cut = split < units.size() ? split : units.size();
    const CString delimiters(units.substr(0, cut));
    const CString text(units.substr(cut));
    CTokenizer tokenizer(text, delimiters);
    int step = 0;
    while (tokenizer.HasMoreTokens()) {
        const int before = tokenizer.GetPosition();
        switch (step++ % 7) {
        case 0: (void)tokenizer.NextToken(); break;
        case 1: (void)tokenizer.NextQuotedToken(1); break;
        case 2: (void)tokenizer.NextInt(0); break;
        case 3: (void)tokenizer.NextDouble(0); break;
        case 4: (void)tokenizer.NextBool(0); break;
        case 5: (void)tokenizer.NextFloat(0); break;
        default: tokenizer.SetDelimiters(text.Left(1)); (void)tokenizer.NextLong(0); break;
        }
        const int after = tokenizer.GetPosition();
        if (after <= before || after > text.GetLength())
            std::abort();
    }
    return 0;
}
