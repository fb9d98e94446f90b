// Fuzzes the browser-mode URL canonicaliser over arbitrary UTF-16 text
// (the input's bytes in pairs, so lone surrogates and controls come up),
// hunting for crashes, undefined behaviour, leaks and work out of
// proportion to the URL. It aborts when a law breaks:
//   - canonicalising the canonical form changes nothing;
//   - before the first "?" or "#" the canonical form holds printable ASCII
//     only, none of it unsafe, and every "%" starts an escape;
//   - it is at most nine units per input unit longer, plus the "file://"
//     and "/" a path may gain;
//   - InternetCanonicalizeUrlW with a buffer one unit short answers the
//     size needed, and with that size the same text;
//   - a local path read from it holds no zero and no "." or ".." segment.
#include "platform/inet/Inet.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool IsHex(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool HeadIsClean(const std::u16string& url)
{
    const size_t end = std::min(url.find_first_of(u"?#"), url.size());
    for (size_t i = 0; i < end; ++i) {
        const char16_t c = url[i];
        if (c <= 0x20 || c >= 0x7F || std::u16string_view(u"\"<>\\^`{|}").find(c) != std::u16string_view::npos)
            return false;
        if (c == '%' && !(i + 2 < end && IsHex(url[i + 1]) && IsHex(url[i + 2])))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 16))
        return 0;
    std::u16string url(size / 2, u'\0');
    std::memcpy(url.data(), data, url.size() * 2);
    // The call reads up to a terminator: the text ends at the first zero.
    url.resize(std::u16string_view(url.c_str()).size());

    const std::u16string canonical = plat::CanonicalUrl(url);
    if (plat::CanonicalUrl(canonical) != canonical || !HeadIsClean(canonical) ||
        canonical.size() > url.size() * 9 + 8)
        std::abort();

    std::u16string buffer(canonical.size(), u'\0');
    uint32_t length = static_cast<uint32_t>(buffer.size());
    if (InternetCanonicalizeUrlW(url.c_str(), buffer.data(), &length, ICU_BROWSER_MODE) != 0 ||
        length != canonical.size() + 1)
        std::abort();
    buffer.assign(length, u'\0');
    if (InternetCanonicalizeUrlW(url.c_str(), buffer.data(), &length, ICU_BROWSER_MODE) != 1 ||
        buffer.compare(0, length, canonical) != 0 || buffer[length] != 0)
        std::abort();

    if (const std::optional<std::u16string> path = plat::LocalPathOfFileUrl(url)) {
        if (path->find(u'\0') != std::u16string::npos)
            std::abort();
        for (size_t start = 0; start <= path->size();) {
            const size_t end = std::min(path->find_first_of(u"/\\", start), path->size());
            const std::u16string_view segment = std::u16string_view(*path).substr(start, end - start);
            if (segment == u"." || segment == u"..")
                std::abort();
            start = end + 1;
        }
    }
    return 0;
}
