// Text conversions the launchers' files share: UTF-8 inside, UTF-16 where
// the registry and the URL layer take it, and the cleaning of a value
// before it goes into an XML file.
#pragma once

#include "platform/codepage/CodePage.h"

#include <string>

namespace cy_qj {

inline constexpr uint32_t kUtf8 = 65001;

inline std::u16string ToUtf16(const std::string& text)
{
    if (text.empty())
        return std::u16string();
    const int length = plat::MultiByteToWideChar(kUtf8, text.data(), int(text.size()), nullptr, 0);
    std::u16string out(size_t(length > 0 ? length : 0), u'\0');
    if (length > 0)
        plat::MultiByteToWideChar(kUtf8, text.data(), int(text.size()), out.data(), length);
    return out;
}

inline std::string ToUtf8(const std::u16string& text)
{
    if (text.empty())
        return std::string();
    const int length = plat::WideCharToMultiByte(kUtf8, text.data(), int(text.size()), nullptr, 0);
    std::string out(size_t(length > 0 ? length : 0), '\0');
    if (length > 0)
        plat::WideCharToMultiByte(kUtf8, text.data(), int(text.size()), out.data(), length);
    return out;
}

// The text without the blanks at either end.
inline std::string Trim(const std::string& text)
{
    const char* blank = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(blank);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

// The text as an XML attribute can hold it, as the runtime stores its own
// values: bytes that are no UTF-8 become U+FFFD, control characters other
// than tab, line feed and carriage return, U+FFFE and U+FFFF are dropped.
// libxml2 would write those as they are, and neither it nor the runtime
// could read the file back.
std::string XmlValue(const std::string& text);

}  // namespace cy_qj
