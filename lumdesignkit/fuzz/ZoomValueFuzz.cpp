// Hunts for crashes, undefined behaviour (signed overflow above all) and
// leaks in the reading of the zoom dialog's custom value, and checks it
// against a plain model: blanks, a sign, digits up to the first other
// character, 0 without digits, clamped to the int range. The input is
// UTF-8, taken as the text reader takes it.
#include "lumdesignkit/controls/zoom/CTiDlgZoomCustom.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CString text = CString::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
    const int value = CTiDlgZoomCustom::ParseValue(text);
    int i = 0;
    const int n = text.GetLength();
    while (i < n && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    long double model = 0;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i)
        model = model < 1e12L ? model * 10 + (text[i] - u'0') : model;
    if (negative)
        model = -model;
    const long double clamped = model < INT_MIN ? INT_MIN : model > INT_MAX ? INT_MAX : model;
    if (static_cast<long double>(value) != clamped)
        std::abort();
    return 0;
}
