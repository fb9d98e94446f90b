// Hunts for crashes, reads past the end and leaks in the new selector
// dialog's check of its text: any text, with and without a pseudo item.
// A selector it accepts must make a rule that the sheet reads back as one
// rule of one selector.
#include "lumdesignmodel/css/cssLoader.h"
#include "lumdesignmodel/css/cssObject.h"
#include "lumide/views/css/CssNewSelector.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 2048)
        return 0;
    const CString text(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
    std::vector<CString> items{CString(u"(none)")};
    if (data[0] & 1)
        items.push_back(CString(u"focused"));
    std::vector<CString> selectors;
    if (!lumide::css::AcceptSelectors(text, items, selectors)) {
        if (!selectors.empty())
            std::abort();
        return 0;
    }
    if (selectors.size() != items.size())
        std::abort();
    for (const CString& selectorText : selectors) {
        cssLoader sheet;
        if (sheet.LoadCSS(selectorText + u"\n{\n}\n") < 0 || sheet.GetCount() != 1 ||
            sheet.GetCssObject(0)->GetSelectorCount() != 1)
            std::abort();
    }
    return 0;
}
