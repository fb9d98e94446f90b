// Fuzzes MaskToNumberFormat: the first byte is the kind (its low seven
// bits: number 3, date 5, or another) and the escape flag (bit 7), the
// rest (cut at a zero byte, capped at 4 KiB) is the mask. It aborts when:
//   1. without escape, anything but a date's "M" changes;
//   2. with escape, the format is not the mask with a backslash before
//      each "#" and "@" (and "," and "." of a number), three before each
//      "/" of a date, and a date's "M" lowered: checked by its length and
//      by undoing the escapes, which must give the mask back;
//   3. a date's format still holds an "M".
#include "lumexport/Export/Cy_ExportObjectAsync.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <string>

namespace {

constexpr size_t kMaxInput = 4 * 1024;

void Check(bool law)
{
    if (!law)
        std::abort();
}

std::string LowerM(std::string text)
{
    for (char& ch : text)
        if (ch == 'M')
            ch = 'm';
    return text;
}

// The mask back from an escaped format: each escape written before one of
// the escaped characters goes, the character stays.
std::string Unescape(const std::string& format, int32_t kind)
{
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (kind == 5 && format.compare(i, 4, "\\\\\\/") == 0) {
            out += '/';
            i += 3;
            continue;
        }
        const char next = i + 1 < format.size() ? format[i + 1] : 0;
        const bool escaped = next == '#' || next == '@' || (kind == 3 && (next == ',' || next == '.'));
        if (format[i] == '\\' && escaped) {
            out += next;
            ++i;
            continue;
        }
        out += format[i];
    }
    return out;
}

size_t CountOf(const std::string& text, const char* set)
{
    size_t count = 0;
    for (char ch : text)
        if (std::strchr(set, ch))
            ++count;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int32_t kind = data[0] & 0x7F;
    const int32_t escape = (data[0] & 0x80) ? 1 : 0;
    std::string mask(reinterpret_cast<const char*>(data + 1), std::min(size - 1, kMaxInput));
    mask = mask.substr(0, mask.find('\0'));

    const Cy_XString result =
        Cy_ExportObjectAsync::MaskToNumberFormat(Cy_XString(mask.c_str(), int(mask.size())), kind, escape);
    const std::string format(result.GetString(), size_t(result.GetLength()));

    if (!escape) {
        Check(format == (kind == 5 ? LowerM(mask) : mask));
        return 0;
    }
    const std::string expected = kind == 5 ? LowerM(mask) : mask;
    size_t added = CountOf(mask, "#@");
    if (kind == 3)
        added += CountOf(mask, ",.");
    if (kind == 5)
        added += 3 * CountOf(mask, "/");
    Check(format.size() == mask.size() + added);
    // A backslash of the mask itself before an escaped place is followed
    // by the inserted one, so the scan from the left keeps it.
    Check(Unescape(format, kind) == expected);
    if (kind == 5)
        Check(format.find('M') == std::string::npos);
    return 0;
}
