// The texts of multi-choice and hot-key rows.
#include "lumdesignkit/propgrid/values/TiPropChoiceText.h"

#include "lumdesignmodel/util/TiNames.h"

#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "platform/codepage/LocaleInfo.h"

#include <algorithm>

namespace {

constexpr int kSeparatorUnits = 20;
// The engine's delimiter of value texts.
const char kValueDelimiter[] = " ";

}  // namespace

std::vector<CString> TiSplitAtCommas(const CString& value)
{
    std::vector<CString> parts;
    if (value.IsEmpty())
        return parts;
    int start = 0;
    for (;;) {
        const int comma = value.Find(u',', start);
        parts.push_back(value.Mid(start, (comma < 0 ? value.GetLength() : comma) - start));
        if (comma < 0)
            return parts;
        start = comma + 1;
    }
}

CString TiUserListSeparator()
{
    char16_t buffer[kSeparatorUnits + 1] = {};
    const int written = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SLIST, buffer, kSeparatorUnits + 1);
    CString separator = written > 0 ? CString(buffer) : CString();
    separator.TrimRight(u' ');
    return separator.IsEmpty() ? CString(u";") : separator;
}

CString TiJoinChosenNames(const std::vector<CString>& checked, const CString& separator)
{
    CString joined;
    bool first = true;
    for (const CString& name : checked) {
        if (checked.size() > 1 && (name.CompareNoCase(u"none") == 0 || name.CompareNoCase(u"normal") == 0))
            continue;
        if (!first)
            joined += separator;
        joined += name;
        first = false;
    }
    return joined;
}

bool TiHasCommaPart(const CString& value, const CString& name, bool bNoCase)
{
    const std::vector<CString> parts = TiSplitAtCommas(value);
    return std::any_of(parts.begin(), parts.end(), [&](const CString& part) {
        return bNoCase ? part.CompareNoCase(name) == 0 : part == name;
    });
}

CString TiToggleFontFace(const CString& value, const CString& face, bool bChecked)
{
    std::vector<CString> parts = TiSplitAtCommas(value);
    const auto same = [&](const CString& part) { return part.CompareNoCase(face) == 0; };
    if (!bChecked)
        parts.erase(std::remove_if(parts.begin(), parts.end(), same), parts.end());
    else if (std::none_of(parts.begin(), parts.end(), same))
        parts.push_back(face);
    CString joined;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            joined += u",";
        joined += parts[i];
    }
    return joined;
}

CString TiNormaliseHotKey(const CString& text)
{
    Cy_ObjectPtrT<Cy_HotKey> key(new Cy_HotKey);
    if (key->Load(Cy_XString(text.ToUtf8().c_str()), Cy_XString(kValueDelimiter)) < 0)
        return CString();
    Cy_XString saved;
    key->Save(saved, Cy_XString(kValueDelimiter));
    return XSTR_TO_CSTR(saved.GetString() ? saved.GetString() : "");
}

void TiSplitHotKey(const CString& text, CString& accelerator, CString& key)
{
    const int plus = text.ReverseFind(u'+');
    accelerator = plus < 0 ? CString() : text.Left(plus);
    key = plus < 0 ? text : text.Mid(plus + 1);
}

CString TiComposeHotKey(const CString& accelerator, const CString& key)
{
    if (key.IsEmpty())
        return CString();
    return accelerator.IsEmpty() ? key : accelerator + CString(u"+") + key;
}
