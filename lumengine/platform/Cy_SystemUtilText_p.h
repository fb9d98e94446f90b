// Small text helpers the system-service sources share: UTF-8 and UTF-16
// forms of runtime texts, ASCII case folding, folder slashes and the
// folding of path parts.
#pragma once

#include "lumv8base/text/Cy_XString.h"

#include <string>
#include <vector>

namespace lumrt::sysutil {

inline std::string ToUtf8(const Cy_XString& text)
{
    return text.ToUtf8String();
}

inline Cy_XString FromUtf8(const std::string& text)
{
    Cy_XString out;
    (void)out.SetUtf8(text.data(), int32_t(text.size()));
    return out;
}

inline std::u16string Utf16(const std::string& text)
{
    const Cy_XString converted = FromUtf8(text);
    return std::u16string(converted.GetString(), size_t(converted.GetLength()));
}

inline std::u16string Units(const Cy_XString& text)
{
    return std::u16string(text.GetString(), size_t(text.GetLength()));
}

inline Cy_XString Text(const std::u16string& text)
{
    return Cy_XString(text.data(), int32_t(text.size()));
}

inline char16_t LowerAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

inline bool EqualsNoCase(const std::u16string& a, const std::u16string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

inline bool StartsWithNoCase(const std::u16string& text, const std::u16string& prefix)
{
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

inline std::string WithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// The parts of a path split at "/" and "\" with "." dropped and ".."
// taking back the part before it (never above the first); a rooted path
// keeps an empty first part, so it never matches a relative one.
inline std::vector<std::u16string> FoldedParts(const Cy_XString& path)
{
    const std::u16string text = Units(path);
    std::vector<std::u16string> parts;
    size_t floor = 0;
    if (!text.empty() && (text[0] == u'/' || text[0] == u'\\')) {
        parts.emplace_back();
        floor = 1;
    }
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find_first_of(u"/\\", at);
        if (end == std::u16string::npos)
            end = text.size();
        const std::u16string part = text.substr(at, end - at);
        if (part == u"..") {
            if (parts.size() > floor)
                parts.pop_back();
        } else if (!part.empty() && part != u".") {
            parts.push_back(part);
        }
        at = end + 1;
    }
    return parts;
}

}  // namespace lumrt::sysutil
