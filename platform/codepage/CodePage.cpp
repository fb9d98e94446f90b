// Code-page conversion over iconv, with UTF-8 and UTF-16 done by hand.
//
// UTF-8 is on the hot path of every string conversion, so it is coded here
// directly; it also has to accept the engine's own way of writing characters
// beyond the Basic Multilingual Plane (each surrogate as its own 3-byte
// sequence) besides standard 4-byte sequences. Other code pages map to an
// iconv name; descriptors are cached per thread because an iconv_t carries
// conversion state and must not be shared. Two code pages that glibc's iconv
// does not know are done here too: DOS Arabic (720) by its table, and HZ
// (52936), the 7-bit escaped form of GB2312, over iconv's EUC-CN.
#include "platform/codepage/CodePage.h"

#include "platform/error/LastError.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <string>
#include <unordered_map>

namespace plat {
namespace {

std::atomic<uint32_t> g_processCodePage{CP_UTF8};

struct CodePageName {
    uint32_t codePage;
    const char* iconvName;
};

// Windows code-page numbers and the iconv names that glibc knows them by.
constexpr CodePageName kIconvNames[] = {
    {437, "IBM437"},       {737, "CP737"},        {775, "CP775"},
    {850, "IBM850"},       {852, "IBM852"},        {855, "IBM855"},       {857, "IBM857"},
    {860, "IBM860"},       {861, "IBM861"},        {862, "IBM862"},       {863, "IBM863"},
    {864, "IBM864"},       {865, "IBM865"},        {866, "IBM866"},       {869, "IBM869"},
    {874, "CP874"},        {932, "CP932"},         {936, "CP936"},        {949, "CP949"},
    {950, "CP950"},        {1250, "CP1250"},       {1251, "CP1251"},      {1252, "CP1252"},
    {1253, "CP1253"},      {1254, "CP1254"},       {1255, "CP1255"},      {1256, "CP1256"},
    {1257, "CP1257"},      {1258, "CP1258"},       {12000, "UTF-32LE"},   {12001, "UTF-32BE"},
    {20127, "ASCII"},      {20866, "KOI8-R"},      {20932, "EUC-JP"},     {21866, "KOI8-U"},
    {28591, "ISO-8859-1"}, {28592, "ISO-8859-2"},  {28593, "ISO-8859-3"}, {28594, "ISO-8859-4"},
    {28595, "ISO-8859-5"}, {28596, "ISO-8859-6"},  {28597, "ISO-8859-7"}, {28598, "ISO-8859-8"},
    {28599, "ISO-8859-9"}, {28603, "ISO-8859-13"}, {28605, "ISO-8859-15"},
    {38598, "ISO-8859-8"}, {50220, "ISO-2022-JP"}, {50221, "ISO-2022-JP"}, {50222, "ISO-2022-JP"},
    {50225, "ISO-2022-KR"}, {51932, "EUC-JP"},     {51936, "EUC-CN"},     {51949, "EUC-KR"},
    {54936, "GB18030"},    {65000, "UTF-7"},
};

const char* IconvName(uint32_t codePage)
{
    for (const auto& row : kIconvNames)
        if (row.codePage == codePage)
            return row.iconvName;
    return nullptr;
}

// Per-thread cache of open descriptors, keyed by code page and direction.
class IconvCache {
public:
    ~IconvCache()
    {
        for (auto& [key, cd] : m_open)
            if (cd != reinterpret_cast<iconv_t>(-1))
                iconv_close(cd);
    }

    // A descriptor reset to its initial state, or (iconv_t)-1.
    iconv_t Get(uint32_t codePage, bool toUnicode)
    {
        uint64_t key = (uint64_t(codePage) << 1) | (toUnicode ? 1 : 0);
        auto it = m_open.find(key);
        if (it == m_open.end()) {
            const char* name = IconvName(codePage);
            iconv_t cd = reinterpret_cast<iconv_t>(-1);
            if (name)
                cd = toUnicode ? iconv_open("UTF-16LE", name) : iconv_open(name, "UTF-16LE");
            it = m_open.emplace(key, cd).first;
        }
        if (it->second != reinterpret_cast<iconv_t>(-1))
            iconv(it->second, nullptr, nullptr, nullptr, nullptr);
        return it->second;
    }

private:
    std::unordered_map<uint64_t, iconv_t> m_open;
};

IconvCache& Cache()
{
    thread_local IconvCache cache;
    return cache;
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Collects output either by counting (no destination) or by writing with a
// bounds check; overflow is remembered and reported once at the end.
template <typename T>
class Output {
public:
    Output(T* dst, int capacity) : m_dst(dst), m_capacity(dst ? capacity : 0) {}

    void Put(T value)
    {
        if (m_dst) {
            if (m_count >= m_capacity) {
                m_overflow = true;
                return;
            }
            m_dst[m_count] = value;
        }
        ++m_count;
    }

    // The Windows result: the count, or 0 with last error 122 on overflow.
    int Result() const
    {
        if (m_overflow) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return 0;
        }
        return m_count;
    }

private:
    T* m_dst;
    int m_capacity;
    int m_count = 0;
    bool m_overflow = false;
};

void EncodeUtf8(const char16_t* src, int count, Output<char>& out)
{
    for (int i = 0; i < count; ++i) {
        uint32_t c = src[i];
        if (c < 0x80) {
            out.Put(char(c));
        } else if (c < 0x800) {
            out.Put(char(0xC0 | (c >> 6)));
            out.Put(char(0x80 | (c & 0x3F)));
        } else if (IsHighSurrogate(char16_t(c)) && i + 1 < count && IsLowSurrogate(src[i + 1])) {
            uint32_t cp = 0x10000 + ((c - 0xD800) << 10) + (src[i + 1] - 0xDC00);
            ++i;
            out.Put(char(0xF0 | (cp >> 18)));
            out.Put(char(0x80 | ((cp >> 12) & 0x3F)));
            out.Put(char(0x80 | ((cp >> 6) & 0x3F)));
            out.Put(char(0x80 | (cp & 0x3F)));
        } else if (IsHighSurrogate(char16_t(c)) || IsLowSurrogate(char16_t(c))) {
            out.Put('?');
        } else {
            out.Put(char(0xE0 | (c >> 12)));
            out.Put(char(0x80 | ((c >> 6) & 0x3F)));
            out.Put(char(0x80 | (c & 0x3F)));
        }
    }
}

void DecodeUtf8(const unsigned char* src, int size, Output<char16_t>& out)
{
    int i = 0;
    while (i < size) {
        unsigned char b = src[i];
        if (b < 0x80) {
            out.Put(b);
            ++i;
        } else if (b >= 0xC2 && b <= 0xDF && i + 1 < size && IsContinuation(src[i + 1])) {
            out.Put(char16_t(((b & 0x1F) << 6) | (src[i + 1] & 0x3F)));
            i += 2;
        } else if (b >= 0xE0 && b <= 0xEF && i + 2 < size && IsContinuation(src[i + 1]) &&
                   IsContinuation(src[i + 2]) && !(b == 0xE0 && src[i + 1] < 0xA0)) {
            // Surrogates written one by one (ED A0..BF ..) decode unit by unit.
            out.Put(char16_t(((b & 0x0F) << 12) | ((src[i + 1] & 0x3F) << 6) | (src[i + 2] & 0x3F)));
            i += 3;
        } else if (b >= 0xF0 && b <= 0xF4 && i + 3 < size && IsContinuation(src[i + 1]) &&
                   IsContinuation(src[i + 2]) && IsContinuation(src[i + 3])) {
            uint32_t cp = ((b & 0x07) << 18) | ((src[i + 1] & 0x3F) << 12) | ((src[i + 2] & 0x3F) << 6) |
                          (src[i + 3] & 0x3F);
            if (cp >= 0x10000 && cp <= 0x10FFFF) {
                cp -= 0x10000;
                out.Put(char16_t(0xD800 + (cp >> 10)));
                out.Put(char16_t(0xDC00 + (cp & 0x3FF)));
                i += 4;
            } else {
                out.Put(u'?');
                ++i;
            }
        } else {
            out.Put(u'?');
            ++i;
        }
    }
}

// The input unit iconv stopped at: one byte of a code page, one UTF-16 unit,
// or both halves of a surrogate pair (one character, so one '?').
size_t UnitBytes(const char*, size_t, const char*)
{
    return 1;
}

size_t UnitBytes(const char* at, size_t left, const char16_t*)
{
    char16_t units[2] = {};
    std::memcpy(units, at, std::min<size_t>(left, 4) & ~size_t(1));
    return left >= 4 && IsHighSurrogate(units[0]) && IsLowSurrogate(units[1]) ? 4 : 2;
}

// Runs iconv over the whole input, putting '?' (in the output's encoding)
// for what cannot be converted and skipping the offending input unit.
template <typename In, typename Out>
bool IconvAll(iconv_t cd, const In* src, size_t inBytes, const Out& question, std::string& result)
{
    char* in = const_cast<char*>(reinterpret_cast<const char*>(src));
    char buffer[1024];
    auto flushBuffer = [&](char* end) { result.append(buffer, size_t(end - buffer)); };
    while (true) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        size_t rc = inBytes ? iconv(cd, &in, &inBytes, &out, &outLeft) : iconv(cd, nullptr, nullptr, &out, &outLeft);
        flushBuffer(out);
        if (rc != size_t(-1)) {
            if (inBytes == 0)
                break;
            continue;
        }
        if (errno == E2BIG)
            continue;
        if (errno == EILSEQ || errno == EINVAL) {
            result.append(reinterpret_cast<const char*>(&question), sizeof question);
            size_t skip = errno == EINVAL ? inBytes : std::min(inBytes, UnitBytes(in, inBytes, src));
            in += skip;
            inBytes -= skip;
            continue;
        }
        return false;
    }
    // Stateful encodings end with a return to their initial shift state.
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    iconv(cd, nullptr, nullptr, &out, &outLeft);
    flushBuffer(out);
    return true;
}

constexpr uint32_t CP_DOS_ARABIC = 720;
constexpr uint32_t CP_HZ = 52936;
constexpr uint32_t CP_EUC_CN = 51936;

// DOS Arabic, bytes 0x80 to 0xFF (the lower half is ASCII). The bytes the
// code page leaves unassigned stand for the C1 controls of the same value.
constexpr char16_t kDosArabic[128] = {
    0x0080, 0x0081, 0x00E9, 0x00E2, 0x0084, 0x00E0, 0x0086, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x008D, 0x008E, 0x008F,
    0x0090, 0x0651, 0x0652, 0x00F4, 0x00A4, 0x0640, 0x00FB, 0x00F9,
    0x0621, 0x0622, 0x0623, 0x0624, 0x00A3, 0x0625, 0x0626, 0x0627,
    0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F,
    0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x0636, 0x0637, 0x0638, 0x0639, 0x063A, 0x0641, 0x00B5, 0x0642,
    0x0643, 0x0644, 0x0645, 0x0646, 0x0647, 0x0648, 0x0649, 0x064A,
    0x2261, 0x064B, 0x064C, 0x064D, 0x064E, 0x064F, 0x0650, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

void EncodeDosArabic(const char16_t* src, int count, Output<char>& out)
{
    for (int i = 0; i < count; ++i) {
        char16_t c = src[i];
        if (c < 0x80) {
            out.Put(char(c));
            continue;
        }
        const char16_t* hit = std::find(std::begin(kDosArabic), std::end(kDosArabic), c);
        if (hit != std::end(kDosArabic))
            out.Put(char(0x80 + (hit - kDosArabic)));
        else if (IsHighSurrogate(c) && i + 1 < count && IsLowSurrogate(src[i + 1]))
            out.Put('?'), ++i;
        else
            out.Put('?');
    }
}

void DecodeDosArabic(const unsigned char* src, int size, Output<char16_t>& out)
{
    for (int i = 0; i < size; ++i)
        out.Put(src[i] < 0x80 ? char16_t(src[i]) : kDosArabic[src[i] - 0x80]);
}

// HZ writes GB2312 as pairs of bytes 0x21..0x7E between "~{" and "~}";
// outside them text is ASCII with "~~" for a tilde and "~" before a line
// feed joining two lines. The encoder leaves GB mode before every ASCII
// character and at the end; a character GB2312 lacks becomes an ASCII '?'.
bool EncodeHz(const char16_t* src, int count, Output<char>& out)
{
    iconv_t cd = Cache().Get(CP_EUC_CN, false);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    bool gb = false;
    auto ascii = [&](char c) {
        if (gb)
            out.Put('~'), out.Put('}');
        gb = false;
        out.Put(c);
    };
    std::string pair;
    for (int i = 0; i < count; ++i) {
        char16_t c = src[i];
        if (c < 0x80) {
            ascii(char(c));
            if (c == u'~')
                out.Put('~');
            continue;
        }
        if (IsHighSurrogate(c) && i + 1 < count && IsLowSurrogate(src[i + 1])) {
            ascii('?');
            ++i;
            continue;
        }
        pair.clear();
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (!IconvAll(cd, &c, 2, '?', pair) || pair.size() != 2 || uint8_t(pair[0]) < 0xA1 ||
            uint8_t(pair[1]) < 0xA1) {
            ascii('?');
            continue;
        }
        if (!gb)
            out.Put('~'), out.Put('{');
        gb = true;
        out.Put(char(pair[0] & 0x7F));
        out.Put(char(pair[1] & 0x7F));
    }
    if (gb)
        out.Put('~'), out.Put('}');
    return true;
}

// A line ends GB mode as well as "~}" does: an escape never spans lines. A
// pair GB2312 does not assign, a stray byte and an unknown escape give one
// '?' each.
bool DecodeHz(const unsigned char* src, int size, Output<char16_t>& out)
{
    iconv_t cd = Cache().Get(CP_EUC_CN, true);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    auto isGbByte = [](unsigned char b) { return b >= 0x21 && b <= 0x7E; };
    bool gb = false;
    std::string units;
    int i = 0;
    while (i < size) {
        unsigned char b = src[i];
        unsigned char next = i + 1 < size ? src[i + 1] : 0;
        if (b == '~' && i + 1 < size && (next == '{' || next == '}')) {
            gb = next == '{';
            i += 2;
        } else if (b == '\n' || b == '\r') {
            gb = false;
            out.Put(b);
            ++i;
        } else if (gb) {
            if (!isGbByte(b) || i + 1 >= size || !isGbByte(next)) {
                out.Put(u'?');
                ++i;
                continue;
            }
            const char bytes[2] = {char(b | 0x80), char(next | 0x80)};
            units.clear();
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (IconvAll(cd, bytes, 2, u'?', units) && units.size() == 2)
                out.Put(char16_t(uint8_t(units[0]) | (uint8_t(units[1]) << 8)));
            else
                out.Put(u'?');
            i += 2;
        } else if (b == '~' && next == '~') {
            out.Put(u'~');
            i += 2;
        } else if (b == '~' && next == '\n') {
            i += 2;
        } else {
            out.Put(b < 0x80 && b != '~' ? char16_t(b) : u'?');
            ++i;
        }
    }
    return true;
}

int Utf16Length(const char16_t* s)
{
    int n = 0;
    while (s[n])
        ++n;
    return n;
}

}  // namespace

uint32_t GetACP()
{
    return g_processCodePage.load(std::memory_order_relaxed);
}

void SetACP(uint32_t codePage)
{
    g_processCodePage.store(codePage ? codePage : CP_UTF8, std::memory_order_relaxed);
}

bool IsValidCodePage(uint32_t codePage)
{
    if (codePage == CP_UTF8 || codePage == CP_UTF16LE || codePage == CP_UTF16BE || codePage == CP_DOS_ARABIC)
        return true;
    if (codePage == CP_HZ)
        codePage = CP_EUC_CN;
    return Cache().Get(codePage, true) != reinterpret_cast<iconv_t>(-1);
}

int WideCharToMultiByte(uint32_t codePage, const char16_t* src, int srcCount, char* dst, int dstSize)
{
    if (!src || srcCount == 0 || dstSize < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (codePage == CP_ACP)
        codePage = GetACP();
    if (srcCount < 0)
        srcCount = Utf16Length(src) + 1;
    Output<char> out(dstSize ? dst : nullptr, dstSize);

    if (codePage == CP_UTF8) {
        EncodeUtf8(src, srcCount, out);
        return out.Result();
    }
    if (codePage == CP_UTF16LE || codePage == CP_UTF16BE) {
        for (int i = 0; i < srcCount; ++i) {
            unsigned lo = src[i] & 0xFF, hi = src[i] >> 8;
            out.Put(char(codePage == CP_UTF16LE ? lo : hi));
            out.Put(char(codePage == CP_UTF16LE ? hi : lo));
        }
        return out.Result();
    }
    if (codePage == CP_DOS_ARABIC) {
        EncodeDosArabic(src, srcCount, out);
        return out.Result();
    }
    if (codePage == CP_HZ) {
        if (EncodeHz(src, srcCount, out))
            return out.Result();
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    iconv_t cd = Cache().Get(codePage, false);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string bytes;
    if (!IconvAll(cd, src, size_t(srcCount) * 2, '?', bytes)) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }
    for (char c : bytes)
        out.Put(c);
    return out.Result();
}

int MultiByteToWideChar(uint32_t codePage, const char* src, int srcSize, char16_t* dst, int dstCount)
{
    if (!src || srcSize == 0 || dstCount < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (codePage == CP_ACP)
        codePage = GetACP();
    if (srcSize < 0)
        srcSize = int(std::strlen(src)) + 1;
    Output<char16_t> out(dstCount ? dst : nullptr, dstCount);
    auto bytes = reinterpret_cast<const unsigned char*>(src);

    if (codePage == CP_UTF8) {
        DecodeUtf8(bytes, srcSize, out);
        return out.Result();
    }
    if (codePage == CP_UTF16LE || codePage == CP_UTF16BE) {
        for (int i = 0; i + 1 < srcSize; i += 2)
            out.Put(codePage == CP_UTF16LE ? char16_t(bytes[i] | (bytes[i + 1] << 8))
                                           : char16_t((bytes[i] << 8) | bytes[i + 1]));
        return out.Result();
    }
    if (codePage == CP_DOS_ARABIC) {
        DecodeDosArabic(bytes, srcSize, out);
        return out.Result();
    }
    if (codePage == CP_HZ) {
        if (DecodeHz(bytes, srcSize, out))
            return out.Result();
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    iconv_t cd = Cache().Get(codePage, true);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string units;
    if (!IconvAll(cd, src, size_t(srcSize), u'?', units)) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }
    for (size_t i = 0; i + 1 < units.size(); i += 2)
        out.Put(char16_t(uint8_t(units[i]) | (uint8_t(units[i + 1]) << 8)));
    return out.Result();
}

}  // namespace plat
