// Character positions from the text facts: a walk starts at the nearest
// known character start, the end of the plain prefix or one of the two
// cursors (going back from a cursor only inside the formed prefix), runs
// over plain bytes eight at a time, and leaves what it reached in the facts
// for the next one.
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

bool Continuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// Whether the character at pos (width bytes) is whole and well-formed.
bool FormedAt(const unsigned char* s, int length, int pos, int width)
{
    if (Continuation(s[pos]) || length - pos < width)
        return false;
    for (int k = 1; k < width; ++k)
        if (!Continuation(s[pos + k]))
            return false;
    return true;
}

// The facts as read once, ignoring any that do not fit the length.
struct Known {
    int plain = 0;
    int formed = 0;
    Cursor lookup, counted;
};

int ReadPlain(const Cy_TextFacts* facts, int length)
{
    return facts ? int(std::min<uint32_t>(__atomic_load_n(&facts->plainBytes, __ATOMIC_RELAXED), uint32_t(length)))
                 : 0;
}

Known Read(const Cy_TextFacts* facts, int length, int plain)
{
    Known k;
    if (!facts)
        return k;
    const auto fit = [length](uint32_t bytes) { return int(std::min<uint32_t>(bytes, uint32_t(length))); };
    k.plain = plain;
    k.formed = std::max(k.plain, fit(__atomic_load_n(&facts->formedBytes, __ATOMIC_RELAXED)));
    const Cursor lookup = Unpack(__atomic_load_n(&facts->lookup, __ATOMIC_RELAXED));
    const Cursor counted = Unpack(__atomic_load_n(&facts->counted, __ATOMIC_RELAXED));
    if (lookup.offset <= length)
        k.lookup = lookup;
    if (counted.offset <= length)
        k.counted = counted;
    return k;
}

void StorePrefix(Cy_TextFacts* facts, uint32_t Cy_TextFacts::*prefix, int bytes)
{
    if (facts)
        __atomic_store_n(&(facts->*prefix), uint32_t(bytes), __ATOMIC_RELAXED);
}

void StoreCursor(Cy_TextFacts* facts, bool counted, Cursor at)
{
    if (facts)
        __atomic_store_n(counted ? &facts->counted : &facts->lookup, Pack(at), __ATOMIC_RELAXED);
}

// The known starts nearest to a target: the one at or before it (at worst
// the end of the plain prefix) and the one after it from which a walk may
// go back (inside the formed prefix), if any. before(cursor) says that the
// cursor does not pass the target.
struct Starts {
    Cursor behind;
    bool fromPlain = true;
    Cursor ahead;
    bool hasAhead = false;
};

template <typename Before>
Starts Nearest(const Known& k, Before before)
{
    Starts n;
    n.behind = {k.plain, k.plain};
    for (const Cursor& c : {k.lookup, k.counted}) {
        if (before(c)) {
            if (c.index > n.behind.index) {
                n.behind = c;
                n.fromPlain = false;
            }
        } else if (c.offset <= k.formed && (!n.hasAhead || c.index < n.ahead.index)) {
            n.ahead = c;
            n.hasAhead = true;
        }
    }
    return n;
}

// One character back from the start at c, inside the formed prefix.
void StepBack(const unsigned char* s, Cursor& c)
{
    --c.offset;
    while (c.offset > 0 && Continuation(s[c.offset]))
        --c.offset;
    --c.index;
}

// A forward walk over whole characters from a clean start (character i at
// byte pos); the formed prefix grows while the walk runs from its end.
struct Walk {
    const unsigned char* s;
    int length;
    int formed;
    int i, pos;

    void Step()
    {
        const int width = Width(s[pos]);
        if (pos == formed && FormedAt(s, length, pos, width))
            formed = pos + width;
        pos += width;
        ++i;
    }
    // Eight plain characters at once where they are there and wanted.
    bool Skip(int room)
    {
        if (s[pos] >= 0x80 || room < 8 || length - pos < 8 || !PlainWord(s + pos))
            return false;
        if (pos == formed)
            formed += 8;
        pos += 8;
        i += 8;
        return true;
    }
};

// Where the formed prefix a walk from n.behind may extend ends (a plain
// prefix is formed too); none without facts to keep it in.
int FormedFrom(const Cy_TextFacts* facts, const Known& k, const Starts& n)
{
    if (!facts)
        return -1;
    return n.fromPlain ? std::max(k.formed, n.behind.offset) : k.formed;
}

// A loop going forward one character at a time asks for the character
// after the last one looked up: one step from the lookup cursor answers it,
// with no walk planned. The offset, or -1 when the step does not answer it
// (the general walk then does, the same way).
int NextAfterLookup(const unsigned char* s, int length, Cy_TextFacts* facts, int index)
{
    const Cursor last = Unpack(__atomic_load_n(&facts->lookup, __ATOMIC_RELAXED));
    if (last.index != index - 1 || last.offset <= 0 || last.offset >= length || !s[last.offset])
        return -1;
    const int next = last.offset + Width(s[last.offset]);
    if (next >= length || !s[next])
        return -1;
    t_bytesWalked += next - last.offset;
    StoreCursor(facts, false, {index, next});
    return next;
}

}  // namespace

int CyTextOffsetOf(const char* text, int length, Cy_TextFacts* facts, int index)
{
    if (index == 0)
        return 0;
    const int plain = ReadPlain(facts, length);
    if (index < plain)
        return index;
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    if (facts)
        if (const int next = NextAfterLookup(s, length, facts, index); next >= 0)
            return next;
    const Known k = Read(facts, length, plain);
    if (k.lookup.index == index && k.lookup.offset > 0)  // asked again
        return k.lookup.offset < length && s[k.lookup.offset] ? k.lookup.offset : -1;
    Starts n = Nearest(k, [index](const Cursor& c) { return c.index <= index; });

    if (n.hasAhead && n.ahead.index - index < index - n.behind.index) {
        // A character before a clean start starts with a byte other than 0.
        Cursor at = n.ahead;
        while (at.index > index)
            StepBack(s, at);
        t_bytesWalked += n.ahead.offset - at.offset;
        StoreCursor(facts, false, at);
        return at.offset;
    }
    if (n.fromPlain) {
        const int limit = int(std::min<int64_t>(length, int64_t(index) + kPlainReadAhead));
        const int plainEnd = PlainEnd(s, k.plain, limit);
        if (plainEnd > k.plain)
            StorePrefix(facts, &Cy_TextFacts::plainBytes, plainEnd);
        if (index < plainEnd)
            return index;
        n.behind = {plainEnd, plainEnd};
    }

    Walk w{s, length, FormedFrom(facts, k, n), n.behind.index, n.behind.offset};
    while (w.i < index && w.pos < length && s[w.pos])
        if (!w.Skip(index - w.i))
            w.Step();
    t_bytesWalked += w.pos - n.behind.offset;
    if (w.formed > k.formed)
        StorePrefix(facts, &Cy_TextFacts::formedBytes, w.formed);
    if (w.pos <= length && w.pos > n.behind.offset)
        StoreCursor(facts, false, {w.i, w.pos});
    return w.i == index && w.pos < length && s[w.pos] ? w.pos : -1;
}

int CyTextCharsBefore(const char* text, int length, Cy_TextFacts* facts, int bytes, bool toEnd)
{
    if (bytes <= 0)
        return 0;
    const int plain = ReadPlain(facts, length);
    if (bytes <= plain)
        return bytes;
    // The length asked again is the count's cursor.
    if (facts && bytes == length)
        if (const Cursor c = Unpack(__atomic_load_n(&facts->counted, __ATOMIC_RELAXED)); c.offset == length)
            return c.index;
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    const Known k = Read(facts, length, plain);
    for (const Cursor& c : {k.counted, k.lookup})
        if (c.offset == bytes)  // the length asked again, or a count up to a lookup
            return c.index;
    Starts n = Nearest(k, [bytes](const Cursor& c) { return c.offset <= bytes; });

    if (n.hasAhead && n.ahead.offset - bytes < bytes - n.behind.offset) {
        Cursor at = n.ahead;
        while (at.offset > bytes)
            StepBack(s, at);
        t_bytesWalked += n.ahead.offset - at.offset;
        StoreCursor(facts, toEnd, at);
        return at.offset == bytes ? at.index : at.index + 1;
    }
    if (n.fromPlain) {
        const int limit = int(std::min<int64_t>(length, int64_t(bytes) + kPlainReadAhead));
        const int plainEnd = PlainEnd(s, k.plain, limit);
        if (plainEnd > k.plain)
            StorePrefix(facts, &Cy_TextFacts::plainBytes, plainEnd);
        if (bytes <= plainEnd)
            return bytes;
        n.behind = {plainEnd, plainEnd};
    }

    // Characters that start with a zero byte count here, but no cursor may
    // lie past the first of them.
    Walk w{s, length, FormedFrom(facts, k, n), n.behind.index, n.behind.offset};
    Cursor keep;
    bool clean = true;
    int previous = w.pos;
    while (w.pos < bytes) {
        if (w.Skip(bytes - w.pos))
            continue;
        if (clean && !s[w.pos]) {
            clean = false;
            keep = {w.i, w.pos};
        }
        previous = w.pos;
        w.Step();
    }
    t_bytesWalked += w.pos - n.behind.offset;
    if (w.formed > k.formed)
        StorePrefix(facts, &Cy_TextFacts::formedBytes, w.formed);
    if (clean)
        keep = w.pos <= length ? Cursor{w.i, w.pos} : Cursor{w.i - 1, previous};
    if (keep.offset > n.behind.offset)
        StoreCursor(facts, toEnd, keep);
    return w.i;
}

int64_t CyTextBytesWalked()
{
    return t_bytesWalked;
}

}  // namespace lum
