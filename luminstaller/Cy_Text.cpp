// The conversions of Cy_Text.h, through the platform's code pages.
#include "Cy_Text.h"

#include "platform/codepage/CodePage.h"

namespace {

constexpr uint32_t kUtf8 = 65001;

}  // namespace

std::u16string Cy_ToUtf16(const std::string& text)
{
    if (text.empty())
        return std::u16string();
    const int length = plat::MultiByteToWideChar(kUtf8, text.data(), int(text.size()), nullptr, 0);
    std::u16string out(size_t(length > 0 ? length : 0), u'\0');
    if (length > 0)
        plat::MultiByteToWideChar(kUtf8, text.data(), int(text.size()), out.data(), length);
    return out;
}

std::string Cy_ToUtf8(const std::u16string& text)
{
    if (text.empty())
        return std::string();
    const int length = plat::WideCharToMultiByte(kUtf8, text.data(), int(text.size()), nullptr, 0);
    std::string out(size_t(length > 0 ? length : 0), '\0');
    if (length > 0)
        plat::WideCharToMultiByte(kUtf8, text.data(), int(text.size()), out.data(), length);
    return out;
}
