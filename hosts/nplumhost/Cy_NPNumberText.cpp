// Reading parameter texts as numbers.
#include "Cy_NPNumberText.h"

namespace lumrt {

int32_t NPReadNumberText(const Cy_XString& text)
{
    const char16_t* p = text.GetString();
    while (*p == u' ' || *p == u'\t')
        ++p;
    if (!*p)
        return 0;
    if (*p == u'+' || *p == u'-' || (*p >= u'0' && *p <= u'9')) {
        const bool negative = *p == u'-';
        if (*p == u'+' || *p == u'-')
            ++p;
        const int32_t value = Cy_XString(p).StrToLong(0);
        return negative ? -value : value;
    }
    return Cy_XString(p) == XStrTab::_true_str ? 1 : 0;
}

}  // namespace lumrt
