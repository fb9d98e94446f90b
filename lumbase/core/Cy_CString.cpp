// Null-safe C-string helpers shared by the whole engine.
#include "lumbase/core/Cy_CString.h"

#include "lummempool/CyMemPool.h"

#include <cstring>

using lum::AsciiLower;
using lum::AsciiUpper;
using lum::IsBlank;

namespace {

bool IsNullOrEmpty(const char* s)
{
    return !s || !*s;
}


// The null/empty rule shared by all comparisons; sets done when it decided.
int CompareEmpty(const char* a, const char* b, bool& done)
{
    bool ea = IsNullOrEmpty(a), eb = IsNullOrEmpty(b);
    done = ea || eb;
    return ea && eb ? 0 : ea ? -1 : 1;
}

int CompareBytes(const char* a, const char* b, int n, bool ignoreCase)
{
    for (int i = 0; n < 0 || i < n; ++i) {
        unsigned char ca = (unsigned char)a[i], cb = (unsigned char)b[i];
        if (ignoreCase) {
            ca = (unsigned char)AsciiLower(char(ca));
            cb = (unsigned char)AsciiLower(char(cb));
        }
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (!ca)
            return 0;
    }
    return 0;
}

}  // namespace

int cy_strcmp(const char* a, const char* b)
{
    bool done;
    int r = CompareEmpty(a, b, done);
    return done ? r : CompareBytes(a, b, -1, false);
}

int cy_stricmp(const char* a, const char* b)
{
    bool done;
    int r = CompareEmpty(a, b, done);
    return done ? r : CompareBytes(a, b, -1, true);
}

int cy_strncmp(const char* a, const char* b, int n)
{
    bool done;
    int r = CompareEmpty(a, b, done);
    if (done)
        return r;
    return n <= 0 ? 0 : CompareBytes(a, b, n, false);
}

int cy_strnicmp(const char* a, const char* b, int n)
{
    bool done;
    int r = CompareEmpty(a, b, done);
    if (done)
        return r;
    return n <= 0 ? 0 : CompareBytes(a, b, n, true);
}

int cy_countstr(const char* text, const char* pattern)
{
    if (!text || IsNullOrEmpty(pattern))
        return 0;
    size_t step = std::strlen(pattern);
    int count = 0;
    for (const char* p = std::strstr(text, pattern); p; p = std::strstr(p + step, pattern))
        ++count;
    return count;
}

int cy_findbrace(const char* text, int pos)
{
    if (!text || pos < 0 || pos >= int(std::strlen(text)))
        return -1;
    char open = text[pos], close;
    switch (open) {
    case '"':
    case '\'': close = open; break;
    case '(': close = ')'; break;
    case '[': close = ']'; break;
    case '{': close = '}'; break;
    default: return -1;
    }
    const bool quoted = open == close;
    int depth = 0;
    char nestedQuote = 0;  // inside a quoted part of a bracket search
    for (int i = pos + 1; text[i]; ++i) {
        char c = text[i];
        if (quoted || nestedQuote) {
            if (c == '\\') {
                if (!text[i + 1])
                    return -1;
                ++i;
            } else if (quoted && c == close) {
                return i;
            } else if (!quoted && c == nestedQuote) {
                nestedQuote = 0;
            }
            continue;
        }
        if (c == '"' || c == '\'')
            nestedQuote = c;
        else if (c == open)
            ++depth;
        else if (c == close) {
            if (depth == 0)
                return i;
            --depth;
        }
    }
    return -1;
}

int cy_findskip(const char* text, int length)
{
    if (!text)
        return 0;
    int n = 0;
    while (n < length && text[n] && IsBlank(text[n]))
        ++n;
    return n;
}

int cy_findrskip(const char* text, int length)
{
    if (!text || length <= 0)
        return 0;
    int n = 0;
    while (n < length && IsBlank(text[length - 1 - n]))
        ++n;
    return n;
}

char* cy_skipspace(const char* text, int length)
{
    if (!text)
        return nullptr;
    return const_cast<char*>(text) + cy_findskip(text, length);
}

int cy_ltrim(char* text)
{
    if (!text)
        return 0;
    int n = 0;
    while (IsBlank(text[n]))
        ++n;
    if (n)
        std::memmove(text, text + n, std::strlen(text + n) + 1);
    return -n;
}

int cy_rtrim(char* text)
{
    if (!text)
        return 0;
    int len = int(std::strlen(text));
    while (len > 0 && IsBlank(text[len - 1]))
        --len;
    text[len] = 0;
    return len;
}

int cy_trim(char* text)
{
    if (!text)
        return 0;
    cy_ltrim(text);
    return cy_rtrim(text);
}

int cy_lpad(char* text, int capacity, char fill, int width)
{
    if (!text || capacity <= 0)
        return 0;
    int len = int(std::strlen(text));
    if (width > capacity - 1)
        width = capacity - 1;
    if (len >= width)
        return len;
    std::memmove(text + (width - len), text, size_t(len) + 1);
    std::memset(text, fill, size_t(width - len));
    return width;
}

int cy_rpad(char* text, int capacity, char fill, int width)
{
    if (!text || capacity <= 0)
        return 0;
    int len = int(std::strlen(text));
    if (width > capacity - 1)
        width = capacity - 1;
    if (len >= width)
        return len;
    std::memset(text + len, fill, size_t(width - len));
    text[width] = 0;
    return width;
}

int cy_packstr(char* text, const char* remove)
{
    if (!text)
        return 0;
    char* out = text;
    for (const char* in = text; *in; ++in) {
        if (IsBlank(*in) || (remove && std::strchr(remove, *in)))
            continue;
        *out++ = *in;
    }
    *out = 0;
    return int(out - text);
}

char* cy_substr(const char* text, int start, int count, char* out, int outSize)
{
    if (!out || outSize < 1)
        return nullptr;
    out[0] = 0;
    if (!text || start < 0 || count <= 0)
        return out;
    int len = int(std::strlen(text));
    if (start >= len)
        return out;
    if (count > len - start)
        count = len - start;
    if (count > outSize - 1)
        count = outSize - 1;
    std::memmove(out, text + start, size_t(count));
    out[count] = 0;
    return out;
}

char* cy_right(const char* text, int count, char* out, int outSize)
{
    if (!out || outSize < 1)
        return nullptr;
    int len = text ? int(std::strlen(text)) : 0;
    if (count > len)
        count = len;
    return cy_substr(text, len - count, count, out, outSize);
}

void cy_strrev(char* text)
{
    if (!text)
        return;
    for (; *text; ++text) {
        char lower = AsciiLower(*text);
        *text = lower != *text ? lower : AsciiUpper(*text);
    }
}

char* cy_stristr(const char* text, const char* pattern)
{
    if (!text)
        return nullptr;
    if (IsNullOrEmpty(pattern))
        return const_cast<char*>(text);
    const char first = AsciiLower(*pattern);
    for (const char* p = text; *p; ++p) {
        if (AsciiLower(*p) != first)
            continue;
        int i = 1;
        while (pattern[i] && AsciiLower(p[i]) == AsciiLower(pattern[i]))
            ++i;
        if (!pattern[i])
            return const_cast<char*>(p);
    }
    return nullptr;
}

char* cy_replace(char* text, const char* from, const char* to)
{
    if (!text || !*text)
        return nullptr;
    if (IsNullOrEmpty(from))
        return text;
    const size_t len = std::strlen(text), fromLen = std::strlen(from), toLen = to ? std::strlen(to) : 0;
    const size_t count = size_t(cy_countstr(text, from));
    if (count == 0)
        return text;
    const size_t newLen = len - count * fromLen + count * toLen;
    char* scratch = static_cast<char*>(CyMemAlloc(newLen + 1));
    if (!scratch)
        return nullptr;
    char* out = scratch;
    const char* in = text;
    for (const char* hit = std::strstr(in, from); hit; hit = std::strstr(in, from)) {
        std::memcpy(out, in, size_t(hit - in));
        out += hit - in;
        if (toLen)
            std::memcpy(out, to, toLen);
        out += toLen;
        in = hit + fromLen;
    }
    std::memcpy(out, in, len - size_t(in - text) + 1);
    if (newLen > len) {
        char* grown = static_cast<char*>(CyMemRealloc(text, newLen + 1));
        if (!grown) {
            CyMemFree(scratch);
            return nullptr;
        }
        text = grown;
    }
    std::memcpy(text, scratch, newLen + 1);
    CyMemFree(scratch);
    return text;
}

int cy_trimbrace(char* text, int unescape)
{
    if (!text)
        return 0;
    int len = cy_trim(text);
    if (len == 0)
        return 0;
    const char first = text[0];
    if (first == '"' || first == '\'') {
        // Copy the quoted content down over the opening quote.
        int out = 0;
        for (int i = 1; text[i]; ++i) {
            char c = text[i];
            if (c == first)
                break;
            if (c == '\\') {
                if (!text[i + 1])
                    break;
                char next = text[++i];
                if (unescape) {
                    c = next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next;
                } else {
                    text[out++] = c;
                    c = next;
                }
            }
            text[out++] = c;
        }
        text[out] = 0;
        return out;
    }
    if (first == '(' || first == '[' || first == '{') {
        int close = cy_findbrace(text, 0);
        int end = close < 0 ? len : close;
        std::memmove(text, text + 1, size_t(end - 1));
        text[end - 1] = 0;
        return end - 1;
    }
    return len;
}

char* cy_strcpy(char* dst, int dstSize, const char* src)
{
    if (!dst || dstSize < 1)
        return dst;
    int n = 0;
    if (src)
        while (n < dstSize - 1 && src[n]) {
            dst[n] = src[n];
            ++n;
        }
    dst[n] = 0;
    return dst;
}

char* cy_strcat(char* dst, int dstSize, const char* src)
{
    if (!dst || dstSize < 1)
        return dst;
    int len = int(strnlen(dst, size_t(dstSize - 1)));
    cy_strcpy(dst + len, dstSize - len, src);
    return dst;
}

int cy_strpos(const char* text, const char* pattern)
{
    if (!text || !pattern)
        return -1;
    const char* hit = std::strstr(text, pattern);
    return hit ? int(hit - text) : -1;
}
