// Hunts for crashes, hangs and lost characters in the style-sheet model:
// any bytes (as UTF-16 units, two bytes each) load and save back, and the
// saved text equals the input whenever the load succeeded.
#include "lumdesignmodel/css/cssLoader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::u16string text;
    for (size_t i = 0; i + 1 < size; i += 2)
        text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    // Plain bytes too: most sheets are ASCII, and mutations keep them so.
    std::u16string bytes(data, data + size);
    for (const std::u16string* input : {&text, &bytes}) {
        cssLoader loader;
        int result = loader.LoadCSS(CString(*input));
        CString saved;
        loader.SaveCSS(saved);
        if (result >= 0 && saved.str() != *input)
            std::abort();
        // The rules stay usable after a failed load.
        for (int i = 0; i < loader.GetCount(); ++i) {
            cssObject* rule = loader.GetCssObject(i);
            for (int k = 0; k < rule->GetAttributeCount(); ++k)
                rule->GetAttribute(k)->ToValueString();
        }
    }
    return 0;
}
