// Input helpers the runtime's text fuzz targets share: the input cut in
// two at a point its first byte picks, each part as a runtime text.
#pragma once

#include "lumv8base/text/Cy_XString.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace lumrt::fuzz {

inline Cy_XString Utf8Text(const std::string& bytes)
{
    Cy_XString text;
    (void)text.SetUtf8(bytes.data(), int32_t(bytes.size()));
    return text;
}

struct TwoParts {
    std::string first;
    std::string second;
};

inline TwoParts Split(const uint8_t* data, size_t size)
{
    if (size == 0)
        return {};
    const size_t cut = size > 1 ? size_t(data[0]) % size : 0;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    return {rest.substr(0, cut), rest.substr(cut < rest.size() ? cut : rest.size())};
}

inline std::u16string Units(const Cy_XString& text)
{
    return std::u16string(text.GetString(), size_t(text.GetLength()));
}

}  // namespace lumrt::fuzz
