// Fuzzes the style-sheet parser over the bytes as a zero-terminated text,
// hunting for crashes, leaks and undefined behaviour. It aborts when a law
// of the parsed sheet breaks:
//   - the result is 0 or -1, and 0 leaves the sheet marked parsed;
//   - every rule has at least one selector and every selector a part;
//   - the id index lists rules in range, each flagged, in rising order;
//   - a copy of the sheet holds as many rules and the same id index.
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 16))
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);

    Cy_CSSObject css;
    const int result = css.ParseStyleSheet(text.c_str());
    if (result != 0 && result != -1)
        std::abort();
    if (result == 0 && text.c_str()[0] && !css.IsParsed())
        std::abort();
    for (int r = 0; r < css.GetRuleCount(); ++r) {
        const Cy_StyleSheetItem* rule = css.GetRule(r);
        if (rule->selectors.empty())
            std::abort();
        for (const Cy_StyleSelector& selector : rule->selectors)
            if (selector.parts.empty())
                std::abort();
    }
    int previous = -1;
    for (int index : css.GetIdIndex()) {
        if (index <= previous || index >= css.GetRuleCount() || !css.GetRule(index)->idIndexed)
            std::abort();
        previous = index;
    }
    const Cy_CSSObject copy(css);
    if (copy.GetRuleCount() != css.GetRuleCount() || copy.GetIdIndex() != css.GetIdIndex())
        std::abort();
    return 0;
}
