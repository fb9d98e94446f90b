// Hunts for crashes, reads past the end and broken text when any bytes are
// read as the text view reads a file: the first byte picks the ANSI page
// (western, Cyrillic or Hangul). The text is always well-formed UTF-8 with
// no surrogate, the detected page is the one the decoding reports, and
// bytes that pass the UTF-8 rule unmarked decode as UTF-8.
#include "lumide/views/text/TextEncoding.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool IsWellFormedUtf8(std::string_view text)
{
    size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        int length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                    : lead >= 0xF0 && lead <= 0xF4                             ? 4
                                                                                               : 0;
        if (length == 0 || text.size() - at < size_t(length))
            return false;
        uint32_t value = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            const auto trail = static_cast<unsigned char>(text[at + size_t(i)]);
            if ((trail & 0xC0) != 0x80)
                return false;
            value = (value << 6) | (trail & 0x3F);
        }
        static constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (value < kLeast[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return false;
        at += size_t(length);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static constexpr uint32_t kPages[] = {1252, 1251, 949};
    const uint32_t ansi = kPages[data[0] % 3];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const lumide::views::DecodedText decoded = lumide::views::DecodeTextBytes(bytes, ansi);
    if (decoded.codePage != lumide::views::DetectTextCodePage(bytes, ansi))
        std::abort();
    if (!IsWellFormedUtf8(decoded.text))
        std::abort();
    if (lumide::views::IsMultiByteUtf8(bytes) && bytes.substr(0, 2) != "\xFF\xFE" && decoded.codePage != 65001)
        std::abort();
    return 0;
}
