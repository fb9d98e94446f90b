// Conversions between engine text and BSTRs.
#include "lumwidgets/ActiveX/Cy_AxText.h"

#include "lumbase/text/Cy_CodePage.h"

#include <string>
#include <vector>

BSTR CyAxAllocBstr(const Cy_XString& text)
{
    const int length = text.GetLength();
    if (length == 0)
        return SysAllocStringLen(u"", 0);
    // One unit per byte at most, and the terminator.
    std::vector<char16_t> units(size_t(length) + 1);
    const int count = CyToWChars(units.data(), text.GetString(), length);
    return SysAllocStringLen(units.data(), UINT(count < 0 ? 0 : count));
}

Cy_XString CyAxTextOfBstr(BSTR text)
{
    if (!text)
        return Cy_XString();
    return Cy_XString(static_cast<const char16_t*>(text), int(SysStringLen(text)));
}

Cy_XString CyAxTextOf(LPCOLESTR text)
{
    if (!text)
        return Cy_XString();
    return Cy_XString(text, -1);
}
