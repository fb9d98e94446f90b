// Character positions from the text facts: a walk starts at the best known
// character start at or before its target (the plain prefix or one of the
// two cursors), runs over plain bytes eight at a time, and leaves what it
// reached in the facts for the next one.
#include "text/Cy_TextPositions_p.h"

#include <algorithm>
#include <cstring>

namespace lum {
namespace {

// A character start: its index and byte offset.
struct Cursor {
    int index = 0;
    int offset = 0;
};

uint64_t Pack(Cursor c)
{
    return uint64_t(uint32_t(c.index)) << 32 | uint32_t(c.offset);
}

Cursor Unpack(uint64_t word)
{
    return {int(uint32_t(word >> 32)), int(uint32_t(word))};
}

thread_local int64_t t_bytesWalked = 0;

// A plain prefix scan reads a little past what was asked, so that a loop
// going forward one character at a time extends it once in a while only.
constexpr int kPlainReadAhead = 64;

// Whether the 8 bytes at p all lie in 0x01..0x7F: one character each, none
// of them a zero byte.
bool PlainWord(const unsigned char* p)
{
    constexpr uint64_t kHigh = 0x8080808080808080ull, kOnes = 0x0101010101010101ull;
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return ((word | (word - kOnes)) & kHigh) == 0;
}

bool PlainByte(unsigned char b)
{
    return b != 0 && b < 0x80;
}

int Width(unsigned char lead)
{
    return lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : 3;
}

// The first offset from from on, up to limit, whose byte is not plain.
int PlainEnd(const unsigned char* s, int from, int limit)
{
    int pos = from;
    while (limit - pos >= 8 && PlainWord(s + pos))
        pos += 8;
    while (pos < limit && PlainByte(s[pos]))
        ++pos;
    t_bytesWalked += pos - from;
    return pos;
}

// The facts as read once, ignoring any that do not fit the length.
struct Known {
    int plain = 0;
    Cursor lookup, counted;
};

Known Read(const Cy_TextFacts* facts, int length)
{
    Known k;
    if (!facts)
        return k;
    k.plain = int(std::min<uint32_t>(__atomic_load_n(&facts->plainBytes, __ATOMIC_RELAXED), uint32_t(length)));
    const Cursor lookup = Unpack(__atomic_load_n(&facts->lookup, __ATOMIC_RELAXED));
    const Cursor counted = Unpack(__atomic_load_n(&facts->counted, __ATOMIC_RELAXED));
    if (lookup.offset <= length)
        k.lookup = lookup;
    if (counted.offset <= length)
        k.counted = counted;
    return k;
}

void StorePlain(Cy_TextFacts* facts, int plain)
{
    if (facts)
        __atomic_store_n(&facts->plainBytes, uint32_t(plain), __ATOMIC_RELAXED);
}

void StoreCursor(Cy_TextFacts* facts, bool counted, Cursor at)
{
    if (facts)
        __atomic_store_n(counted ? &facts->counted : &facts->lookup, Pack(at), __ATOMIC_RELAXED);
}

// Where a walk starts: the cursor nearest before the target, or the end of
// the plain prefix, pushed on over plain bytes up to limit (where the byte
// at target is plain, the answer is then found). behind(cursor) says that
// the cursor does not pass the target.
template <typename Behind>
Cursor StartFor(const unsigned char* s, Cy_TextFacts* facts, const Known& k, int64_t limit, Behind behind)
{
    Cursor best;
    for (const Cursor& c : {k.lookup, k.counted})
        if (behind(c) && c.index > best.index)
            best = c;
    if (best.index > k.plain)
        return best;
    const int plain = PlainEnd(s, k.plain, int(limit));
    if (plain > k.plain)
        StorePlain(facts, plain);
    return {plain, plain};
}

}  // namespace

int CyTextOffsetOf(const char* text, int length, Cy_TextFacts* facts, int index)
{
    if (index == 0)
        return 0;
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    const Known k = Read(facts, length);
    if (index < k.plain)
        return index;
    const int64_t limit = std::min<int64_t>(length, int64_t(index) + kPlainReadAhead);
    const Cursor start = StartFor(s, facts, k, limit, [index](const Cursor& c) { return c.index <= index; });
    if (index < start.index)
        return index;  // inside the plain prefix just found

    int i = start.index, pos = start.offset;
    while (i < index && pos < length && s[pos]) {
        if (index - i >= 8 && length - pos >= 8 && PlainWord(s + pos)) {
            i += 8;
            pos += 8;
        } else {
            pos += Width(s[pos]);
            ++i;
        }
    }
    t_bytesWalked += pos - start.offset;
    if (pos <= length && pos > start.offset)
        StoreCursor(facts, false, {i, pos});
    return i == index && pos < length && s[pos] ? pos : -1;
}

int CyTextCharsBefore(const char* text, int length, Cy_TextFacts* facts, int bytes, bool toEnd)
{
    if (bytes <= 0)
        return 0;
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    const Known k = Read(facts, length);
    if (bytes <= k.plain)
        return bytes;
    const int64_t limit = std::min<int64_t>(length, int64_t(bytes) + kPlainReadAhead);
    const Cursor start = StartFor(s, facts, k, limit, [bytes](const Cursor& c) { return c.offset <= bytes; });
    if (bytes < start.offset)
        return bytes;  // inside the plain prefix just found

    // Characters that start with a zero byte count here, but no cursor may
    // lie past the first of them.
    Cursor keep;
    bool clean = true;
    int i = start.index, pos = start.offset, previous = pos;
    while (pos < bytes) {
        if (bytes - pos >= 8 && PlainWord(s + pos)) {
            i += 8;
            pos += 8;
            continue;
        }
        if (clean && !s[pos]) {
            clean = false;
            keep = {i, pos};
        }
        previous = pos;
        pos += Width(s[pos]);
        ++i;
    }
    t_bytesWalked += pos - start.offset;
    if (clean)
        keep = pos <= length ? Cursor{i, pos} : Cursor{i - 1, previous};
    if (keep.offset > start.offset)
        StoreCursor(facts, toEnd, keep);
    return i;
}

int64_t CyTextBytesWalked()
{
    return t_bytesWalked;
}

}  // namespace lum
