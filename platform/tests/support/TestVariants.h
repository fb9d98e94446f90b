// The argument values control tests hand to IDispatch::Invoke: texts as
// BSTRs (ASCII widened), numbers and booleans. The caller clears them
// (VariantClear) once the call is done.
#pragma once

#include "platform/com/OleAuto.h"

#include <string>

namespace testvar {

inline std::u16string Wide(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

inline VARIANT Text(const std::string& text)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    const std::u16string wide = Wide(text);
    value.bstrVal = SysAllocStringLen(wide.data(), UINT(wide.size()));
    return value;
}

inline VARIANT Long(LONG number)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_I4;
    value.lVal = number;
    return value;
}

inline VARIANT Bool(VARIANT_BOOL flag)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BOOL;
    value.boolVal = flag;
    return value;
}

}  // namespace testvar
