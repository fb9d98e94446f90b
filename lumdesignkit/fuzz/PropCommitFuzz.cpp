// Hunts for crashes, out-of-bounds reads and leaks in the text rules every
// committed grid value passes (control characters, the expression and
// binding prefixes, the integer and real checks with a real format taken
// from the input), and for a stored text that still holds a control
// character. The input is a value text and a format separated by the first
// line feed; invalid UTF-8 is taken as the text reader takes it.
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/values/TiPropValueText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t cut = input.find('\n');
    CString text = CString::FromUtf8(input.substr(0, cut));
    CString format = cut == std::string::npos ? CString(u"%0.1f") : CString::FromUtf8(input.substr(cut + 1));
    CString stored = TiRemoveControlChars(text);
    if (TiHasValuePrefix(stored))
        stored = TiNormaliseValuePrefix(stored);
    for (int i = 0; i < stored.GetLength(); ++i) {
        char16_t unit = stored[i];
        if (unit < 32 && unit != u'\t' && unit != u'\n' && unit != u'\r')
            std::abort();
    }
    if (TiHasValuePrefix(stored) && TiNormaliseValuePrefix(stored) != stored)
        std::abort();  // normalising is idempotent
    for (int editType : {CY_VTINT, CY_VTREAL, CY_VTSTR})
        (void)TiCommitNotifies(editType, stored, text, format);
    (void)TiCanonicalInteger(text);
    (void)TiCanonicalReal(text, format);
    return 0;
}
