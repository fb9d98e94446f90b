// The text list's storage and the splitter.
#include "lumv8base/text/Cy_XStrArray.h"

#include "lummem/CyMem.h"

#include <new>
#include <utility>

namespace lumrt {

namespace {

// Splits a text into a list of texts and keeps that list in one raw allocation. Parse walks its
// input once, gathers units in a token and passes each finished token to Add, which grows the
// storage when it is full. Slots below m_count hold constructed texts and those from there to
// m_capacity are raw memory, so items are built by placement new and destroyed by hand. The small
// helpers classify or translate single units for Parse.
bool InSet(const char16_t* set, char16_t unit)
{
    for (const char16_t* p = set; p && *p; ++p)
        if (*p == unit)
            return true;
    return false;
}

char16_t ClosingBracket(char16_t open)
{
    return open == u'(' ? u')' : open == u'[' ? u']' : u'}';
}

char16_t Translated(char16_t unit)
{
    return unit == u'r' ? u'\r' : unit == u'n' ? u'\n' : unit == u't' ? u'\t' : unit;
}

}  // namespace

Cy_XStrArray::~Cy_XStrArray()
{
    RemoveAll();
    CyMemFree(m_items);
}

// The reference points into the list's storage, so growth in Add or a RemoveAll ends its life.
const Cy_XString& Cy_XStrArray::GetAt(int32_t index) const
{
    return index >= 0 && index < m_count ? m_items[index] : Cy_XString::_CyNullString;
}

int32_t Cy_XStrArray::Add(const Cy_XString& text)
{
    if (m_count == m_capacity) {
        // Capacity doubles, and is at least the count needed rounded up to
        // a multiple of 4.
        int64_t capacity = m_capacity * 2;
        // An empty list goes to 4 slots, then to 8, 16 and so on.
        if (capacity < ((m_count + 1 + 3) & ~3))
            capacity = (m_count + 1 + 3) & ~3;
        // Tested before anything is moved, so a refusal leaves the list as it was; the limit also
        // keeps the next doubling within 32 bits.
        if (capacity > 0x7FFFFFF)
            return -1;
        auto* items = static_cast<Cy_XString*>(CyMemAlloc(static_cast<size_t>(capacity) * sizeof(Cy_XString)));
        if (!items)
            return -1;
        for (int32_t i = 0; i < m_count; ++i) {
            new (&items[i]) Cy_XString(std::move(m_items[i]));
            m_items[i].~Cy_XString();
        }
        CyMemFree(m_items);
        m_items = items;
        m_capacity = static_cast<int32_t>(capacity);
    }
    new (&m_items[m_count]) Cy_XString(text);
    return m_count++;
}

// Keeps the allocation and its capacity for the next fill.
void Cy_XStrArray::RemoveAll()
{
    for (int32_t i = 0; i < m_count; ++i)
        m_items[i].~Cy_XString();
    m_count = 0;
}

int32_t Cy_XStrArray::Parse(const char16_t* text, int32_t length, const char16_t* separators, char16_t escape,
                            int collapse, int quotes, int strip, int noLeadingSeparator, int brackets)
{
    RemoveAll();
    if (length < 0)
        length = Cy_XStrHeap::TextLength(text);
    if (!text || length == 0)
        return 0;
    const bool dropCR = collapse == 0 && InSet(separators, u'\n');
    Cy_XString token;
    // Units read since the last separator, whether or not they gave output:
    // a trailing quoted "" still makes an (empty) token.
    bool readSinceSeparator = false;
    char16_t quote = 0;
    char16_t bracket = 0;
    auto put = [&](char16_t unit) { token.ConcatInPlace(&unit, 1); };
    for (int32_t i = 0; i < length; ++i) {
        const char16_t c = text[i];
        readSinceSeparator = true;
        // An open quote is tested first, so brackets and separators inside it are plain text;
        // while a bracket is open, quotes and escapes are plain too.
        if (quote) {
            if (escape && c == escape) {
                if (!strip)
                    put(c);
                if (i + 1 < length)
                    put(Translated(text[++i]));
            } else if (c == quote) {
                if (!strip)
                    put(c);
                quote = 0;
            } else {
                put(c);
            }
        } else if (bracket) {
            put(c);
            // The first matching unit closes the run: in (a(b),c) a comma separator already
            // splits.
            if (c == bracket)
                bracket = 0;
        } else if (escape && c == escape) {
            // Dropped outside quotes.
        } else if (quotes && (c == u'"' || c == u'\'')) {
            if (!strip)
                put(c);
            quote = c;
        } else if (brackets && (c == u'(' || c == u'[' || c == u'{')) {
            put(c);
            bracket = ClosingBracket(c);
        } else if (InSet(separators, c)) {
            if (Add(token) < 0)
                return m_count;
            token.Empty();
            readSinceSeparator = false;
            if (collapse == 1) {
                while (i + 1 < length && InSet(separators, text[i + 1]))
                    ++i;
            } else if (!noLeadingSeparator) {
                // With a comma as separator, a,b gives "a" and ",b" here, but "a" and "b" when
                // noLeadingSeparator is set.
                put(c);
            }
        } else if (!(c == u'\r' && dropCR)) {
            put(c);
        }
    }
    if (!token.IsEmpty() || readSinceSeparator)
        Add(token);
    return m_count;
}

}  // namespace lumrt
