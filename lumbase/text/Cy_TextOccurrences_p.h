// The occurrences of a text pattern in a text, left to right, found in one
// pass over the text. A search for each occurrence with the C library's
// text search starts by measuring the rest of the text in some builds (the
// sanitizers' checks do), so a text of n bytes with k occurrences cost
// n * k: a replace or split of a text of half a megabyte took a minute.
// Here every search goes on from where the caller asks, at or after the
// end of the last occurrence, and looks at each byte of the text a bounded
// number of times (a prefix table of the pattern, so a pattern that almost
// matches everywhere costs no more), whatever the number of occurrences.
//
// It answers what Cy_XString::Find(pattern, from) answers, as the C text
// search it stood in for: the pattern ends at its first zero byte, and so
// does the text searched from any start. CyTextLastOccurrence is the same
// search backwards, for Cy_XString::ReverseFind (lastIndexOf).
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace lum {

// The text bytes CyTextOccurrences went over on the calling thread: tests
// show with it that a scan is linear in its text.
inline thread_local int64_t t_textOccurrenceBytes = 0;
inline int64_t CyTextOccurrenceBytes()
{
    return t_textOccurrenceBytes;
}

// The same for CyTextLastOccurrence's backward passes.
inline thread_local int64_t t_textLastOccurrenceBytes = 0;
inline int64_t CyTextLastOccurrenceBytes()
{
    return t_textLastOccurrenceBytes;
}

class CyTextOccurrences {
public:
    CyTextOccurrences(const Cy_XString& text, const Cy_XString& pattern)
        : m_text(text.GetString()), m_length(text.GetLength()), m_pattern(pattern.GetString()),
          m_patternLength(m_pattern ? int(std::strlen(m_pattern)) : 0)
    {
        // fallback[q]: the length of the longest proper prefix of the
        // pattern's first q + 1 bytes that is also their suffix.
        m_fallback.assign(size_t(m_patternLength > 0 ? m_patternLength : 1), 0);
        for (int q = 1, k = 0; q < m_patternLength; ++q) {
            while (k > 0 && m_pattern[q] != m_pattern[k])
                k = m_fallback[size_t(k - 1)];
            if (m_pattern[q] == m_pattern[k])
                ++k;
            m_fallback[size_t(q)] = k;
        }
    }

    // The byte offset of the first occurrence at or after from, or -1. The
    // starts asked for must not go back.
    int Next(int from)
    {
        if (from < 0)
            from = 0;
        if (!m_text || !m_pattern || from >= m_length)
            return -1;
        const int end = TextEndFrom(from);
        if (m_patternLength == 0)
            return from;
        const unsigned char first = static_cast<unsigned char>(m_pattern[0]);
        int matched = 0;
        for (int at = from; at < end; ++at) {
            if (matched == 0) {
                // Nothing matched yet: on to the next byte the pattern can start with.
                const void* hit = std::memchr(m_text + at, first, size_t(end - at));
                if (!hit) {
                    t_textOccurrenceBytes += end - from;
                    return -1;
                }
                at = int(static_cast<const char*>(hit) - m_text);
            }
            const char c = m_text[at];
            while (matched > 0 && c != m_pattern[matched])
                matched = m_fallback[size_t(matched - 1)];
            if (c == m_pattern[matched])
                ++matched;
            if (matched == m_patternLength) {
                t_textOccurrenceBytes += at + 1 - from;
                return at + 1 - m_patternLength;
            }
        }
        t_textOccurrenceBytes += end - from;
        return -1;
    }

private:
    // Where the text searched from `from` ends: at its first zero byte
    // after from, or its end. Found once for all starts before it.
    int TextEndFrom(int from)
    {
        if (m_zeroAt < from) {
            const void* zero = std::memchr(m_text + from, 0, size_t(m_length - from));
            m_zeroAt = zero ? int(static_cast<const char*>(zero) - m_text) : m_length;
        }
        return m_zeroAt;
    }

    const char* m_text;
    int m_length;
    const char* m_pattern;
    int m_patternLength;
    std::vector<int> m_fallback;
    int m_zeroAt = -1;
};

// The byte offset of the last occurrence of pattern (up to its first zero
// byte) that starts before end (the text's end when end is out of it), or
// -1: what a backward byte-by-byte comparison answers, found in one
// backward pass that looks at each byte a bounded number of times (the
// prefix table of the reversed pattern), however long the pattern and
// however nearly it matches everywhere.
inline int CyTextLastOccurrence(const char* text, int length, const char* pattern, int end)
{
    const int n = pattern ? int(std::strlen(pattern)) : 0;
    if (!text || n == 0 || length < n)
        return -1;
    if (end < 0 || end > length)
        end = length;
    // One past the last byte an occurrence that starts before end covers.
    const int top = int(std::min<int64_t>(int64_t(end) - 1 + n, length));
    // reversed(q) is the reversed pattern's byte q; fallback[q] the length
    // of the longest proper prefix of its first q + 1 bytes that is also
    // their suffix. A short pattern keeps its table on the stack.
    auto reversed = [pattern, n](int q) { return pattern[n - 1 - q]; };
    constexpr int kShort = 64;
    int shortTable[kShort];
    std::vector<int> longTable;
    int* fallback = shortTable;
    if (n > kShort) {
        longTable.resize(size_t(n));
        fallback = longTable.data();
    }
    fallback[0] = 0;
    for (int q = 1, k = 0; q < n; ++q) {
        while (k > 0 && reversed(q) != reversed(k))
            k = fallback[k - 1];
        if (reversed(q) == reversed(k))
            ++k;
        fallback[q] = k;
    }
    const unsigned char lastByte = static_cast<unsigned char>(pattern[n - 1]);
    int matched = 0;
    for (int at = top - 1; at >= 0; --at) {
        if (matched == 0) {
            // Nothing matched yet: back to the last byte an occurrence can end with.
            const void* hit = memrchr(text, lastByte, size_t(at + 1));
            if (!hit)
                break;
            at = int(static_cast<const char*>(hit) - text);
        }
        const char c = text[at];
        while (matched > 0 && c != reversed(matched))
            matched = fallback[matched - 1];
        if (c == reversed(matched))
            ++matched;
        if (matched == n) {
            t_textLastOccurrenceBytes += top - at;
            return at;
        }
    }
    t_textLastOccurrenceBytes += top;
    return -1;
}

}  // namespace lum
