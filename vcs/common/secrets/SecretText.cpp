// Stored passwords (SecretText.h).
#include "vcs/common/secrets/SecretText.h"

#include "platform/crypto/DataProtect.h"

#include <string>
#include <string_view>

namespace lumvcs {

namespace {

constexpr std::u16string_view kPrefix = u"lpd1:";
constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Wipes a string's bytes before it is freed.
void Wipe(std::string& text)
{
    volatile char* bytes = text.data();
    for (size_t i = 0; i < text.size(); ++i)
        bytes[i] = 0;
    text.clear();
}

std::u16string EncodeBase64(const std::string& bytes)
{
    std::u16string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const uint32_t b0 = uint8_t(bytes[i]);
        const uint32_t b1 = i + 1 < bytes.size() ? uint8_t(bytes[i + 1]) : 0;
        const uint32_t b2 = i + 2 < bytes.size() ? uint8_t(bytes[i + 2]) : 0;
        const uint32_t group = b0 << 16 | b1 << 8 | b2;
        out += char16_t(kDigits[group >> 18 & 63]);
        out += char16_t(kDigits[group >> 12 & 63]);
        out += i + 1 < bytes.size() ? char16_t(kDigits[group >> 6 & 63]) : u'=';
        out += i + 2 < bytes.size() ? char16_t(kDigits[group & 63]) : u'=';
    }
    return out;
}

int DigitValue(char16_t unit)
{
    if (unit >= u'A' && unit <= u'Z')
        return unit - u'A';
    if (unit >= u'a' && unit <= u'z')
        return unit - u'a' + 26;
    if (unit >= u'0' && unit <= u'9')
        return unit - u'0' + 52;
    return unit == u'+' ? 62 : unit == u'/' ? 63 : -1;
}

// Strict: whole groups of four, padding only at the end; false otherwise.
bool DecodeBase64(std::u16string_view text, std::string& bytes)
{
    bytes.clear();
    if (text.empty() || text.size() % 4 != 0)
        return false;
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int values[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char16_t unit = text[i + k];
            if (unit == u'=' && last && k >= 2) {
                values[k] = 0;
                ++padding;
                continue;
            }
            if (padding)
                return false;  // a digit after padding
            values[k] = DigitValue(unit);
            if (values[k] < 0)
                return false;
        }
        const uint32_t group = uint32_t(values[0]) << 18 | uint32_t(values[1]) << 12 | uint32_t(values[2]) << 6 |
                               uint32_t(values[3]);
        bytes += char(group >> 16 & 0xFF);
        if (padding < 2)
            bytes += char(group >> 8 & 0xFF);
        if (padding < 1)
            bytes += char(group & 0xFF);
    }
    return true;
}

}  // namespace

bool ProtectSecretText(const CString& clear, CString& stored)
{
    stored.Empty();
    std::string bytes = clear.ToUtf8();
    std::string blob;
    const bool sealed = plat::ProtectData(bytes, blob);
    Wipe(bytes);
    if (!sealed)
        return false;
    stored = CString(std::u16string(kPrefix) + EncodeBase64(blob));
    return true;
}

CString UnprotectSecretText(const CString& stored)
{
    const std::u16string_view text = stored.view();
    if (!text.starts_with(kPrefix))
        return stored;
    std::string blob;
    std::string clear;
    if (!DecodeBase64(text.substr(kPrefix.size()), blob) || !plat::UnprotectData(blob, clear))
        return stored;
    CString password = CString::FromUtf8(clear);
    Wipe(clear);
    return password;
}

}  // namespace lumvcs
