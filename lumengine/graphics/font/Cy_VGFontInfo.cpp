// The font description's height conversion, face-name list and cache key.
#include "lumengine/graphics/font/Cy_VGFontInfo.h"

#include <atomic>
#include <cstdlib>

namespace lumrt {
namespace {

std::atomic<int> g_logPixelsY{96};

// Heights of 0..255 points at the current resolution; refilled at every
// call, as the resolution may change between calls.
int g_heightTable[256];

// MulDiv's rounding: the exact quotient rounded half away from zero.
int MulDiv(int a, int b, int c)
{
    // The 64-bit product cannot overflow. For 13 points at 96 dpi it is 1248, and (1248 + 36) / 72
    // truncates to 17.
    const int64_t product = int64_t(a) * b;
    const int64_t half = c / 2;
    const int64_t q = product >= 0 ? (product + half) / c : (product - half) / c;
    return int(q);
}

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

}  // namespace

int Cy_VGFontInfo::GetFontHeight(int points)
{
    if (points < 0)
        return points;
    const int dpi = g_logPixelsY.load(std::memory_order_relaxed);
    if (points > 255)
        return -MulDiv(points, dpi, 72);
    // The table is shared by all callers, so one spin flag covers both the refill and the read.
    static std::atomic_flag busy = ATOMIC_FLAG_INIT;
    while (busy.test_and_set(std::memory_order_acquire)) {
    }
    for (int i = 0; i < 256; ++i)
        g_heightTable[i] = -MulDiv(i, dpi, 72);
    // Read before the flag is released: the next caller may refill the table at another
    // resolution.
    const int height = g_heightTable[points];
    busy.clear(std::memory_order_release);
    return height;
}

void Cy_VGFontInfo::SetScreenLogPixelsY(int dpi)
{
    // Zero or a negative value is ignored and the previous resolution stays.
    if (dpi > 0)
        g_logPixelsY.store(dpi, std::memory_order_relaxed);
}

int Cy_VGFontInfo::GetScreenLogPixelsY()
{
    return g_logPixelsY.load(std::memory_order_relaxed);
}

Cy_XString Cy_VGFontInfo::GetFaceName(int index) const
{
    const char16_t* text = face.GetString();
    const int32_t length = face.GetLength();
    if (face.Find(u',') < 0)
        return index == 0 ? face : Cy_XString();
    int32_t start = 0;
    // The test is <= so that a trailing comma yields an empty last name, in step with
    // GetFaceNameCount: "A," has length 2, and name 1 starts at 2. After the last name, start
    // becomes length + 1 and ends the loop.
    for (int i = 0; start <= length; ++i) {
        int32_t end = start;
        while (end < length && text[end] != u',')
            ++end;
        if (i == index) {
            int32_t a = start, b = end;
            while (a < b && IsBlank(text[a]))
                ++a;
            while (b > a && IsBlank(text[b - 1]))
                --b;
            return Cy_XString(text + a, b - a);
        }
        start = end + 1;
    }
    return Cy_XString();
}

int Cy_VGFontInfo::GetFaceNameCount() const
{
    // One more than the commas, so an empty text still counts as one name.
    int count = 1;
    for (int32_t i = 0; i < face.GetLength(); ++i)
        count += face.GetAt(i) == u',';
    return count;
}

size_t Cy_VGFontInfo::Hash() const
{
    uint32_t djb2 = 5381;
    const char16_t* text = face.GetString();
    for (int32_t i = 0; i < face.GetLength(); ++i)
        djb2 = djb2 * 33 + text[i];
    // The kSmooth bit overlaps the height's lowest bit: height 1 without flags and height 0 with
    // kSmooth both give 16. Such keys merely share a hash; operator== tells them apart.
    return size_t((uint32_t(height) << 4 | flags) + 33u * djb2);
}

bool Cy_VGFontInfo::operator==(const Cy_VGFontInfo& other) const
{
    return height == other.height && flags == other.flags && face == other.face;
}

}  // namespace lumrt
