// The text rules of committed grid values.
#include "lumdesignkit/propgrid/values/TiPropValueText.h"

#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignmodel/util/TiNames.h"

#include "lumbase/text/Cy_TextEscape.h"

#include <cerrno>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kPrefixLength = 5;
const char16_t* const kPrefixes[] = {u"expr:", u"EXPR(", u"bind:", u"BIND("};

} // namespace

bool TiIsRealFormat(const std::string& format)
{
    size_t percent = format.find('%');
    if (percent == std::string::npos || format.find('%', percent + 1) != std::string::npos ||
        format.find('\0') != std::string::npos)
        return false;
    size_t at = percent + 1;
    while (at < format.size() && std::strchr("-+ #0", format[at]))
        ++at;
    // Width and precision of at most two digits each: a row shows a short
    // number, and the buffer below holds any such conversion.
    int digits = 0;
    while (at < format.size() && (std::isdigit(static_cast<unsigned char>(format[at])) || format[at] == '.')) {
        digits = format[at] == '.' ? 0 : digits + 1;
        if (digits > 2)
            return false;
        ++at;
    }
    return at < format.size() && format[at] != '\0' && std::strchr("fFeEgG", format[at]) != nullptr;
}

CString TiRemoveControlChars(const CString& text)
{
    CString clean;
    for (int i = 0; i < text.GetLength(); ++i) {
        char16_t unit = text[i];
        if (!IsControlCharacter(unit))
            clean += unit;
    }
    return clean;
}

bool TiHasValuePrefix(const CString& text)
{
    if (text.GetLength() < kPrefixLength)
        return false;
    CString head = text.Left(kPrefixLength);
    for (const char16_t* prefix : kPrefixes)
        if (head.CompareNoCase(prefix) == 0)
            return true;
    return false;
}

CString TiNormaliseValuePrefix(const CString& text)
{
    if (!TiHasValuePrefix(text))
        return text;
    CString head = text.Left(kPrefixLength);
    if (head[kPrefixLength - 1] == u':')
        head.MakeLower();
    else
        head.MakeUpper();
    return head + text.Mid(kPrefixLength);
}

CString TiCanonicalInteger(const CString& text)
{
    std::string utf8 = text.ToUtf8();
    errno = 0;
    long long value = std::strtoll(utf8.c_str(), nullptr, 0);
    // "%i" prints an int: the reader's value as the C library's int
    // conversion would keep it.
    CString canonical;
    canonical.Format(u"%i", static_cast<int>(static_cast<unsigned long long>(value)));
    return canonical;
}

CString TiCanonicalReal(const CString& text, const CString& format)
{
    std::string utf8 = text.ToUtf8();
    double value = std::strtod(utf8.c_str(), nullptr);
    std::string conversion = format.ToUtf8();
    if (!TiIsRealFormat(conversion))
        conversion = "%0.1f";
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, conversion.c_str(), value);
    return CString::FromUtf8(buffer);
}

bool TiCommitNotifies(int editType, const CString& stored, const CString& text, const CString& realFormat)
{
    // A cleared value is a change like any other; a number row otherwise
    // tells the owner only of what reads back as the number typed.
    if ((editType != CY_VTINT && editType != CY_VTREAL) || (text.IsEmpty() && stored.IsEmpty()))
        return true;
    CString canonical = editType == CY_VTINT ? TiCanonicalInteger(text) : TiCanonicalReal(text, realFormat);
    return stored == canonical;
}

CString TiDecodedPrefixedValue(const CString& text)
{
    const Cy_XString decoded = CyDecodeXml(Cy_XString(TiNormaliseValuePrefix(text).ToUtf8().c_str()));
    return CString::FromUtf8(decoded.GetString() ? decoded.GetString() : "");
}
