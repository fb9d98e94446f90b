// Code pages, locale identifiers and the UTF-8 / UTF-16 conversions of the
// engine's text.
#include "lumbase/text/Cy_CodePage.h"

#include <string>

#include "lumbase/core/Cy_CString.h"
#include "platform/codepage/CodePage.h"
#include "text/Cy_CodePageTables_p.h"

#include <atomic>
#include <cstring>
#include <memory>

using namespace lum;

namespace {

// Found lazily on first use; a racing first use stores the same value twice.
std::atomic<uint32_t> g_localeCodePage{0};
// Zero marks an identifier not looked up yet. Once stored, it no longer follows the code page: a
// later CySetLocaleCP leaves it as it is.
std::atomic<uint32_t> g_localeId{0};

bool IsContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// A 2- or 3-byte sequence whose value would fit a shorter one is refused:
// an overlong "/" or "." (C0 AF, E0 80 AE) would otherwise slip past every
// check that looks at bytes and turn into the character after decoding.
// The engine never writes one, not even for NUL, so nothing of its own is
// lost.
char16_t ShortestOrReplacement(unsigned value, unsigned shortest)
{
    // C0 AF decodes to 0x2F, below the 0x80 a 2-byte form must reach, so it gives '?'. A 3-byte
    // payload has 16 bits, so the cast loses nothing.
    return value >= shortest ? char16_t(value) : u'?';
}

int TerminatedLength(const char* s)
{
    return s ? int(std::strlen(s)) : 0;
}

// From i on, past the 8-byte words without a byte above 0x7F: no
// multi-byte sequence starts there. Large texts are mostly ASCII, so the
// scans below look at bytes one by one only around the others.
int SkipAscii(const unsigned char* p, int i, int size)
{
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        // Copied because p + i may not be aligned for a 64-bit read. The mask tests the top bit of
        // each of the eight bytes, so byte order does not matter.
        std::memcpy(&word, p + i, sizeof word);
        if (word & 0x8080808080808080ull)
            break;
    }
    // The byte at i may still be ASCII: it opens a word with a high byte somewhere in it, or a
    // tail shorter than 8. Callers must test it themselves.
    return i;
}

// A 4-byte sequence at p (n bytes available) as a code point, or 0.
uint32_t FourByteCodePoint(const unsigned char* p, int n)
{
    // The length is tested first, so p[1] to p[3] are read only when they exist.
    if (n < 4 || p[0] < 0xF0 || p[0] > 0xF4 || !IsContinuation(p[1]) || !IsContinuation(p[2]) ||
        !IsContinuation(p[3]))
        return 0;
    // F0 9F 98 80 gives 0x1F000 | 0x600 = 0x1F600.
    uint32_t cp = ((p[0] & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
    // The lead byte alone does not settle the range: F0 80.. falls below 0x10000 and F4 90..
    // passes 0x10FFFF. A valid result is never 0, so 0 can stand for a refusal.
    return cp >= 0x10000 && cp <= 0x10FFFF ? cp : 0;
}

// The two 3-byte sequences of a surrogate pair at p, as a code point, or 0.
uint32_t SurrogatePairCodePoint(const unsigned char* p, int n)
{
    // A second byte of A0 to AF marks a high surrogate, B0 to BF a low one. Only high followed by
    // low counts; a lone half or the reverse order gives 0.
    if (n < 6 || p[0] != 0xED || p[1] < 0xA0 || p[1] > 0xAF || !IsContinuation(p[2]) || p[3] != 0xED ||
        p[4] < 0xB0 || p[4] > 0xBF || !IsContinuation(p[5]))
        return 0;
    // 0xD000 is the payload of the lead byte ED. ED A0 BD ED B8 80 gives high 0xD83D and low
    // 0xDE00, together 0x1F600.
    uint32_t high = 0xD000u | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
    uint32_t low = 0xD000u | ((p[4] & 0x3Fu) << 6) | (p[5] & 0x3Fu);
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// Encodes one UTF-16 unit without a terminator; a null out gives the same count and writes
// nothing. A surrogate gets no special case and takes 3 bytes like its neighbours, which is what
// produces the engine's form.
int PutXChar(char16_t c, char* out)
{
    if (c < 0x80) {
        if (out)
            out[0] = char(c);
        return 1;
    }
    if (c < 0x800) {
        if (out) {
            out[0] = char(0xC0 | (c >> 6));
            out[1] = char(0x80 | (c & 0x3F));
        }
        return 2;
    }
    if (out) {
        out[0] = char(0xE0 | (c >> 12));
        out[1] = char(0x80 | ((c >> 6) & 0x3F));
        out[2] = char(0x80 | (c & 0x3F));
    }
    return 3;
}

}  // namespace

uint32_t CySetLocaleCP(uint32_t codePage)
{
    // Hands back the previous value, 0 if none was found yet. Storing 0 makes the next
    // CyGetLocaleCP ask the system again.
    return g_localeCodePage.exchange(codePage);
}

uint32_t CyGetLocaleCP()
{
    uint32_t cp = g_localeCodePage.load();
    if (cp == 0) {
        cp = plat::GetACP();
        g_localeCodePage.store(cp);
    }
    return cp;
}

uint32_t CySetLCID(uint32_t lcid)
{
    return g_localeId.exchange(lcid);
}

uint32_t CyGetLCID()
{
    uint32_t lcid = g_localeId.load();
    if (lcid == 0) {
        // CyCPtoLCID never answers 0, so the stored result cannot be mistaken for "not found yet".
        lcid = CyCPtoLCID(CyGetLocaleCP());
        g_localeId.store(lcid);
    }
    return lcid;
}

uint32_t CyCPtoLCID(uint32_t codePage)
{
    // The number is matched as given, without cy_activecodepage: 1250 gives 1091, but its relative
    // 28592 ends in the default, as does 65001.
    switch (codePage) {
    case 874: return 1054;
    case 932: return 1041;
    case 936: return 2052;
    case 949: return 1042;
    case 950: return 3076;
    case 1250: return 1091;
    case 1251: return 1058;
    case 1252: return 1033;
    case 1253: return 1032;
    case 1254: return 1055;
    case 1255: return 1037;
    case 1256: return 5121;
    case 1257: return 2087;
    case 1258: return 1066;
    default: return 1024;
    }
}

const char* CyLCIDToLang(uint32_t lcid)
{
    // The first row with the identifier wins. The result points at the table's own text and must
    // not be freed.
    for (int i = 0; i < kLocaleNameCount; ++i)
        if (kLocaleNames[i].lcid == lcid)
            return kLocaleNames[i].name;
    return "en";
}

uint32_t CyLangToLCID(const char* name)
{
    const int n = TerminatedLength(name);
    for (int i = 0; i < kLocaleNameCount; ++i) {
        const char* row = kLocaleNames[i].name;
        // A row shorter than the name cannot match, and skipping it keeps row[n] below inside the
        // row's text.
        if (int(std::strlen(row)) < n)
            continue;
        // The name must end where the row ends or at its '-': "ko" would accept a row "ko" or
        // "ko-KR" but not "kok". The first such row wins, so the table's order decides which
        // region a bare language gets.
        if ((n == 0 || cy_strnicmp(row, name, n) == 0) && (row[n] == 0 || row[n] == '-'))
            return kLocaleNames[i].lcid;
    }
    return 1024;
}

uint32_t cy_findcodepage(const char* name)
{
    // Check for 0 before converting with the result: the conversions take 0 as the locale code
    // page, not as an unknown name.
    if (!name || !*name)
        return 0;
    // A binary search, so kCodePageNames must stay sorted in the order cy_stricmp gives; a row out
    // of place may never be found.
    int lo = 0, hi = kCodePageNameCount - 1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int c = cy_stricmp(kCodePageNames[mid].name, name);
        if (c == 0)
            return kCodePageNames[mid].codePage;
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return 0;
}

const char* cy_findcharset(uint32_t codePage)
{
    for (int i = 0; i < kCharsetNameCount; ++i)
        if (kCharsetNames[i].codePage == codePage)
            return kCharsetNames[i].name;
    return "ASCII";
}

uint32_t cy_activecodepage(uint32_t codePage)
{
    // Folds related code pages into one representative. Every result maps to itself, so a second
    // call changes nothing. Unlisted numbers, 0 included, become 1252.
    switch (codePage) {
    case 708: case 720: case 862: case 1256: case 28596: return 1256;
    case 852: return 852;
    case 866: return 866;
    case 874: return 874;
    case 932: case 20932: case 50220: case 50221: case 50222: case 50932: case 51932: return 932;
    case 936: case 52936: return 936;
    case 949: case 50225: case 50949: case 51949: return 949;
    case 950: return 950;
    case 1200: case 1201: case 65000: case 65001: return 65001;
    case 1250: case 28592: return 1250;
    case 1251: case 20866: case 21866: case 28595: return 1251;
    case 1253: case 28597: return 1253;
    case 1254: case 28593: return 1254;
    case 1255: case 28598: case 38598: return 1255;
    case 1257: case 28594: return 1257;
    case 1258: return 1258;
    default: return 1252;
    }
}

int cy_codepagecharset(uint32_t codePage)
{
    // Reduced first, so the cases need only the representatives: 28592 becomes 1250 and gives 238.
    // 852, 866, 1258 and 65001 have no case and give 1. The 0 for 1252 is a real answer, not a
    // failure.
    switch (cy_activecodepage(codePage)) {
    case 874: return 222;
    case 932: return 128;
    case 936: return 134;
    case 949: return 129;
    case 950: return 136;
    case 1250: return 238;
    case 1251: return 204;
    case 1252: return 0;
    case 1253: return 161;
    case 1254: return 162;
    case 1255: return 177;
    case 1256: return 178;
    case 1257: return 186;
    default: return 1;
    }
}

namespace {

// Both directions of the system conversion with the engine's conventions:
// code page 0 is the locale code page, and the capacity includes the
// terminator, which is always stored.
template <typename Out, typename In>
int ConvertTerminated(int (*convert)(uint32_t, const In*, int, Out*, int), Out* dst, int capacity,
                      const In* src, int srcCount, uint32_t codePage)
{
    // A buffer without room fails here, while a null dst goes on to measure.
    if (dst && capacity <= 0)
        return 0;
    if (codePage == 0)
        codePage = CyGetLocaleCP();
    // A converting call uses only capacity - 1, so a buffer sized by this answer needs one more
    // element.
    if (!dst)
        return convert(codePage, src, srcCount, nullptr, 0);
    // Stored before converting, so that a call that fails still leaves an empty text.
    dst[0] = 0;
    // With room for the terminator alone, the remaining capacity would be 0, the value the
    // measuring call above passes.
    if (capacity < 2)
        return 0;
    const int n = convert(codePage, src, srcCount, dst, capacity - 1);
    // After a failure this cuts off whatever the conversion had already written. On success n is
    // at most capacity - 1, so the index stays inside dst.
    dst[n > 0 ? n : 0] = 0;
    return n;
}

}  // namespace

int CyToAscii(char* dst, int dstSize, const char16_t* src, int srcCount, uint32_t codePage)
{
    return ConvertTerminated(plat::WideCharToMultiByte, dst, dstSize, src, srcCount, codePage);
}

int CyToUnicode(char16_t* dst, int dstCount, const char* src, int srcSize, uint32_t codePage)
{
    return ConvertTerminated(plat::MultiByteToWideChar, dst, dstCount, src, srcSize, codePage);
}

int32_t Cy_ConvCodePage(char* dst, int dstSize, const char* src, int srcSize, uint32_t fromCodePage,
                        uint32_t toCodePage)
{
    if (!src || !dst || dstSize <= 0)
        return 0;
    // Every failure below leaves this empty text behind. The write comes before src is read, so
    // the two buffers must not overlap.
    dst[0] = 0;
    const int n = srcSize < 0 ? TerminatedLength(src) : srcSize;
    if (n == 0)
        return 0;
    // Counts on at most one UTF-16 unit per source byte. A failed allocation becomes a 0 result
    // instead of an exception.
    std::unique_ptr<char16_t[]> units(new (std::nothrow) char16_t[size_t(n) + 1]);
    if (!units)
        return 0;
    int count = CyToUnicode(units.get(), n + 1, src, n, fromCodePage);
    if (count <= 0)
        return 0;
    return CyToAscii(dst, dstSize, units.get(), count, toCodePage);
}

int CyToXChars(char* dst, const char16_t* src, int srcCount)
{
    int written = 0;
    if (src) {
        // An explicit count also converts zero units, each to a zero byte; only a negative count
        // stops at one.
        for (int i = 0; srcCount < 0 ? src[i] != 0 : i < srcCount; ++i)
            written += PutXChar(src[i], dst ? dst + written : nullptr);
    }
    if (dst)
        dst[written] = 0;
    return written;
}

int CyToWChars(char16_t* dst, const char* src, int srcSize)
{
    const auto* p = reinterpret_cast<const unsigned char*>(src);
    const int size = srcSize < 0 ? TerminatedLength(src) : (src ? srcSize : 0);
    int out = 0;
    // Counts even when dst is null, so measuring and writing take the same path and cannot
    // disagree.
    auto put = [&](char16_t c) {
        if (dst)
            dst[out] = c;
        ++out;
    };
    int i = 0;
    while (i < size) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            put(b);
            i += 1;
        } else if ((b & 0xE0) == 0xC0) {
            if (i + 1 >= size) {
                put(u'?');
                break;
            }
            // Both bytes are consumed either way: C3 41 gives one '?', and 41 is not read again.
            put(IsContinuation(p[i + 1]) ? ShortestOrReplacement(((b & 0x1F) << 6) | (p[i + 1] & 0x3F), 0x80)
                                         : u'?');
            i += 2;
        } else if ((b & 0xF0) == 0xE0) {
            // A sequence cut off by the end, such as E2 82, gives a single '?'. With a wrong
            // second byte the branch below takes over, even at the end.
            if (i + 1 >= size || (IsContinuation(p[i + 1]) && i + 2 >= size)) {
                put(u'?');
                break;
            }
            // Only two bytes are consumed here, so E2 41 42 gives '?' and then 'B'.
            if (!IsContinuation(p[i + 1])) {
                put(u'?');
                i += 2;
                continue;
            }
            // Surrogate halves pass unchanged, which is how a pair in engine text becomes a UTF-16
            // pair again.
            put(IsContinuation(p[i + 2])
                    ? ShortestOrReplacement(((b & 0x0F) << 12) | ((p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F), 0x800)
                    : u'?');
            i += 3;
        } else if (uint32_t cp = FourByteCodePoint(p + i, size - i)) {
            // Standard UTF-8 from outside: one character, two code units.
            cp -= 0x10000;
            // For 0x1F600 the remainder 0xF600 splits into 0xD83D and 0xDE00.
            put(char16_t(0xD800 + (cp >> 10)));
            put(char16_t(0xDC00 + (cp & 0x3FF)));
            i += 4;
        } else if (b >= 0xF0 && b <= 0xF4 && size - i < 4) {
            // A 4-byte sequence cut off by the end of the span.
            bool allContinuations = true;
            // F0 9F 98 at the end gives one '?'. If another kind of byte follows the lead, only
            // the lead is dropped and the rest is read on its own: F0 41 gives 'A'.
            for (int k = i + 1; k < size; ++k)
                allContinuations = allContinuations && IsContinuation(p[k]);
            if (allContinuations) {
                put(u'?');
                break;
            }
            i += 1;
        } else {
            i += 1;  // stray continuation or invalid lead: no output
        }
    }
    if (dst)
        dst[out] = 0;
    return out;
}

std::u16string CyToU16String(const char* src, int srcSize)
{
    const int size = srcSize < 0 ? TerminatedLength(src) : (src ? srcSize : 0);
    // ASCII is the worst case, one unit per byte, and the extra unit takes the terminator
    // CyToWChars stores. The resize then cuts the string to the units written.
    std::u16string out(size_t(size) + 1, u'\0');
    out.resize(size_t(CyToWChars(out.data(), src, size)));
    return out;
}

int CyUtf8ToXChars(char* dst, const char* src, int srcSize)
{
    const auto* p = reinterpret_cast<const unsigned char*>(src);
    const int size = srcSize < 0 ? TerminatedLength(src) : (src ? srcSize : 0);
    int out = 0;
    for (int i = 0; i < size;) {
        // Four bytes grow to six, so dst must not be src. A malformed sequence fails the test and
        // is copied byte by byte, not replaced by '?' as in CyToWChars.
        if (uint32_t cp = p[i] >= 0xF0 ? FourByteCodePoint(p + i, size - i) : 0) {
            cp -= 0x10000;
            out += PutXChar(char16_t(0xD800 + (cp >> 10)), dst ? dst + out : nullptr);
            out += PutXChar(char16_t(0xDC00 + (cp & 0x3FF)), dst ? dst + out : nullptr);
            i += 4;
        } else {
            if (dst)
                dst[out] = char(p[i]);
            ++out;
            ++i;
        }
    }
    if (dst)
        dst[out] = 0;
    return out;
}

int CyXCharsToUtf8(char* dst, const char* src, int srcSize)
{
    const auto* p = reinterpret_cast<const unsigned char*>(src);
    const int size = srcSize < 0 ? TerminatedLength(src) : (src ? srcSize : 0);
    int out = 0;
    for (int i = 0; i < size;) {
        // Six bytes shrink to four and cp is computed before anything is written, so out never
        // passes i and converting in place works. There is no measuring mode: dst must not be
        // null.
        if (uint32_t cp = p[i] == 0xED ? SurrogatePairCodePoint(p + i, size - i) : 0) {
            dst[out++] = char(0xF0 | (cp >> 18));
            dst[out++] = char(0x80 | ((cp >> 12) & 0x3F));
            dst[out++] = char(0x80 | ((cp >> 6) & 0x3F));
            dst[out++] = char(0x80 | (cp & 0x3F));
            i += 6;
        } else {
            dst[out++] = char(p[i++]);
        }
    }
    dst[out] = 0;
    return out;
}

bool CyHasFourByteChars(const char* src, int srcSize)
{
    const auto* p = reinterpret_cast<const unsigned char*>(src);
    const int size = srcSize < 0 ? TerminatedLength(src) : (src ? srcSize : 0);
    // Advancing one byte at a time is enough: continuation bytes lie below 0xC0 and cannot be
    // taken for a lead.
    for (int i = SkipAscii(p, 0, size); i < size; i = SkipAscii(p, i + 1, size))
        if (p[i] >= 0xF0 && FourByteCodePoint(p + i, size - i))
            return true;
    return false;
}

int CyUtf8ValidEnd(const char* text, int from, int length)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    for (int i = SkipAscii(p, from, length); i < length; i = SkipAscii(p, i, length)) {
        const unsigned char lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int follow;
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        // C0 and C1 could only begin overlong forms and F5 upwards only values past U+10FFFF, so
        // they end the scan with the stray continuations.
        if (lead >= 0xC2 && lead <= 0xDF) {
            follow = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            follow = 2;
            // E0 with a second byte below A0 would encode less than 0x800. ED is not narrowed,
            // which lets surrogate halves through.
            if (lead == 0xE0)
                low = 0xA0;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            follow = 3;
            // F0 90 80 80 is U+10000 and F4 8F BF BF is U+10FFFF, the two ends of the 4-byte
            // range.
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return i;
        }
        // The length is tested first, so p[i + 1] lies inside the text. For 'a' E2 82 the answer
        // is 1, the start of the unfinished sequence.
        if (follow > length - i - 1 || p[i + 1] < low || p[i + 1] > high)
            return i;
        for (int k = 2; k <= follow; ++k)
            if (!IsContinuation(p[i + k]))
                return i;
        i += follow + 1;
    }
    return length;
}

bool CyHasSurrogatePairs(const char* src, int srcSize)
{
    const auto* p = reinterpret_cast<const unsigned char*>(src);
    const int size = srcSize < 0 ? TerminatedLength(src) : (src ? srcSize : 0);
    // The lead ED alone proves nothing: U+D55C is ED 95 9C, and its second byte lies below A0.
    for (int i = SkipAscii(p, 0, size); i < size; i = SkipAscii(p, i + 1, size))
        if (p[i] == 0xED && SurrogatePairCodePoint(p + i, size - i))
            return true;
    return false;
}

int CyGetXCharLen(const char* p)
{
    return p ? CyGetWCharRequireSize(*p) : 0;
}

int CyGetWCharRequireSize(char lead)
{
    const unsigned char b = (unsigned char)lead;
    // Judges by the lead byte alone and knows no width of 4: F0, like a stray continuation, counts
    // as 3. Standard UTF-8 must go through CyUtf8ToXChars before the helpers that step by this
    // width.
    return b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : 3;
}

int CyGetWCharLen(char16_t c)
{
    // These limits must match PutXChar, or lengths measured here would differ from the bytes
    // written.
    return c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
}

int CyWChar2XChar(char16_t c, char* out)
{
    // out needs 4 bytes: up to three for the character and one for the terminator.
    int n = PutXChar(c, out);
    if (out)
        out[n] = 0;
    return n;
}

char16_t CyXChar2WChar(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    if (!b)
        return 0;
    if (b[0] < 0x80)
        return b[0];
    if ((b[0] & 0xE0) == 0xC0)
        return ShortestOrReplacement(((b[0] & 0x1F) << 6) | (b[1] & 0x3F), 0x80);
    if ((b[0] & 0xF0) == 0xE0)
        // A terminator inside the sequence ends the reading there.
        return ShortestOrReplacement(((b[0] & 0x0F) << 12) | ((b[1] & 0x3F) << 6) | (b[1] ? (b[2] & 0x3F) : 0),
                                     0x800);
    return u'?';
}

int CyGetWCharCount(const char* s, int size)
{
    if (!s)
        return 0;
    if (size < 0)
        size = TerminatedLength(s);
    int count = 0;
    // A last character cut off by size still counts as one, since its width carries pos past the
    // end.
    for (int pos = 0; pos < size; pos += CyGetWCharRequireSize(s[pos]))
        ++count;
    return count;
}

char16_t CyGetWChar(const char* s, int size, int index)
{
    if (!s || index < 0)
        return 0;
    // A size of 0 also means "up to the terminating zero" here, unlike in CyGetWCharCount, where
    // it is an empty span.
    if (size < 1)
        size = TerminatedLength(s);
    int pos = 0;
    // A zero byte ends the walk even inside an explicit size, so an index behind it gives 0.
    for (int i = 0; pos < size && s[pos]; ++i) {
        const int width = CyGetWCharRequireSize(s[pos]);
        if (i == index) {
            if (pos + width > size)
                return u'?';  // cut off by the end of the span
            return CyXChar2WChar(s + pos);
        }
        pos += width;
    }
    return 0;
}

int CyGetXCharPos(const char* s, int size, int index)
{
    if (!s || index < 0)
        return -1;
    if (index == 0)
        return 0;
    if (size <= 0)
        size = TerminatedLength(s);
    int pos = 0;
    // The index just past the last character gives -1, not the length: in "ab" index 1 gives 1 and
    // index 2 gives -1.
    for (int i = 0; pos < size && s[pos]; ++i) {
        if (i == index)
            return pos;
        pos += CyGetWCharRequireSize(s[pos]);
    }
    return -1;
}

int CyGetWCharLength(const char16_t* s, int count)
{
    if (!s)
        return 0;
    // The total leaves out the terminator and equals what CyToXChars returns for the same input.
    int bytes = 0;
    for (int i = 0; count < 0 ? s[i] != 0 : i < count; ++i)
        bytes += CyGetWCharLen(s[i]);
    return bytes;
}

int cy_findchar(const char* s, unsigned char c)
{
    if (!s)
        return -1;
    const char* hit = std::strchr(s, c);
    // strchr finds the terminator when c is 0; the test on c turns that hit into -1.
    return hit && c ? int(hit - s) : -1;
}
