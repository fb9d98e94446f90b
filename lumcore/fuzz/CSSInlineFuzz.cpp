// Fuzzes the parser of a single object's style text (declarations followed
// by pseudo-state rules) over the bytes as a zero-terminated text, hunting
// for crashes, leaks and undefined behaviour. It aborts when a law breaks:
//   - the result is -1 exactly for an empty text, 0 otherwise;
//   - no declaration name appears twice in a rule (the first value is
//     kept; a name of dashes alone reads as the empty name);
//   - reading the same text again into the sheet doubles its rules.
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 16))
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);

    Cy_CSSObject css;
    const int result = css.ParseInlineStyleSheet(text.c_str());
    if (result != (text.c_str()[0] ? 0 : -1))
        std::abort();
    for (int r = 0; r < css.GetRuleCount(); ++r) {
        const Cy_NamedStrArrayObject* decls = css.GetRule(r)->declarations.Get();
        for (int i = 0; decls && i < decls->GetCount(); ++i) {
            const char* name = decls->GetAt(i).name.GetString();
            if (decls->IndexOf(name) != i)
                std::abort();
        }
    }
    const int rules = css.GetRuleCount();
    (void)css.ParseInlineStyleSheet(text.c_str());
    if (css.GetRuleCount() != 2 * rules)
        std::abort();
    return 0;
}
