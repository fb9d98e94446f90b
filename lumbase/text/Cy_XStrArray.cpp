// String-list utilities: the tokenizer, the regular-expression scans (PCRE),
// merging and de-duplication; the name=value readers; type names and null
// elements of the string arrays.
#include "lumbase/text/Cy_XStrArray.h"

#include "lumbase/core/Cy_CString.h"
#include "lummempool/CyMemPool.h"
#include "text/Cy_Pcre_p.h"

#include <pcre.h>

#include <cstring>

namespace {

// A byte buffer that starts on the stack and grows from the pool, for
// building one token or value at a time.
class ScratchBuffer {
public:
    ScratchBuffer() = default;
    ScratchBuffer(const ScratchBuffer&) = delete;
    ScratchBuffer& operator=(const ScratchBuffer&) = delete;
    ~ScratchBuffer()
    {
        if (m_data != m_local)
            CyMemFree(m_data);
    }

    // A byte that finds no memory is lost, and Lost() tells so from then on:
    // the readers push byte by byte and look once, at the end.
    void Push(char c)
    {
        if (m_length == m_capacity && !Grow()) {
            m_lost = true;
            return;
        }
        m_data[m_length++] = c;
    }
    const char* Data() const { return m_data; }
    int Length() const { return m_length; }
    bool Lost() const { return m_lost; }
    void Clear() { m_length = 0; }

private:
    bool Grow()
    {
        if (m_capacity > INT32_MAX / 2)
            return false;
        char* grown = static_cast<char*>(CyMemAlloc(static_cast<size_t>(m_capacity) * 2));
        if (!grown)
            return false;
        std::memcpy(grown, m_data, static_cast<size_t>(m_length));
        if (m_data != m_local)
            CyMemFree(m_data);
        m_data = grown;
        m_capacity *= 2;
        return true;
    }

    char m_local[512];
    char* m_data = m_local;
    int m_length = 0;
    int m_capacity = sizeof(m_local);
    bool m_lost = false;
};

// The text's length in bytes: a negative length means up to the NUL; a NUL
// inside the given length ends the text there.
int TextLength(const char* text, int length)
{
    if (!text)
        return 0;
    if (length < 0)
        return static_cast<int>(std::strlen(text));
    return static_cast<int>(strnlen(text, static_cast<size_t>(length)));
}

}  // namespace

// --- Parse -------------------------------------------------------------------------------

int Cy_XStrArrayBase::Parse(const char* text, int length, const char* separators, int escape, int collapse,
                            int quotes, int strip, int noLeadingSeparator, int brackets)
{
    RemoveAll();
    if (!text || length == 0)
        return 0;
    if (length < 0)
        length = static_cast<int>(std::strlen(text));

    const char escapeChar = static_cast<char>(escape);
    auto isSeparator = [separators](char c) { return c != 0 && separators && std::strchr(separators, c); };
    const bool dropCarriageReturn = collapse == 0 && separators && std::strchr(separators, '\n');

    ScratchBuffer token;
    // Bytes read since the last separator: a trailing empty token counts
    // only when something was read after that separator.
    int readSinceSeparator = 0;
    char quote = 0, closingBracket = 0;
    bool lost = false;
    auto store = [this, &token, &lost] {
        if (token.Lost() || Add(Cy_XString(token.Data(), token.Length())) < 0)
            lost = true;
        token.Clear();
    };

    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        if (quote) {
            if (escapeChar && c == escapeChar) {
                if (!strip)
                    token.Push(c);
                if (i + 1 < length) {
                    const char next = text[++i];
                    token.Push(next == 'r' ? '\r' : next == 'n' ? '\n' : next == 't' ? '\t' : next);
                }
            } else if (c == quote) {
                if (!strip)
                    token.Push(c);
                quote = 0;
            } else {
                token.Push(c);
            }
        } else if (closingBracket) {
            token.Push(c);
            if (c == closingBracket)
                closingBracket = 0;
        } else if (escapeChar && c == escapeChar) {
            // Outside quotes the escape character itself is dropped.
        } else if (quotes && (c == '"' || c == '\'')) {
            if (!strip)
                token.Push(c);
            quote = c;
        } else if (brackets && (c == '(' || c == '[' || c == '{')) {
            token.Push(c);
            closingBracket = c == '(' ? ')' : c == '[' ? ']' : '}';
        } else if (isSeparator(c)) {
            store();
            readSinceSeparator = 0;
            if (collapse == 1) {
                while (i + 1 < length && isSeparator(text[i + 1]))
                    ++i;
            } else if (!noLeadingSeparator) {
                token.Push(c);
            }
            continue;
        } else if (!(c == '\r' && dropCarriageReturn)) {
            token.Push(c);
        }
        ++readSinceSeparator;
    }
    if (token.Length() > 0 || readSinceSeparator > 0)
        store();
    return lost ? -1 : m_nCount;
}

// --- Split and Match ----------------------------------------------------------------------

namespace {

int RegexScan(Cy_XStrArrayBase& array, const char* text, int length, const char* pattern, int flags, int start,
              int maximum, bool split)
{
    if (!pattern)
        return 0;
    const int options = lum::CyPcreCompileOptions(pattern, flags) | PCRE_NO_AUTO_CAPTURE;
    const char* error = nullptr;
    int errorOffset = 0;
    pcre* regex = pcre_compile(pattern, options, &error, &errorOffset, nullptr);
    if (!regex)
        return 0;

    array.RemoveAll();
    bool lost = false;
    length = TextLength(text, length);
    if (length > 0) {
        int execOptions = PCRE_NEWLINE_ANY | PCRE_NOTEMPTY;
        if (lum::CyIsPcreSafeUtf8(text, length))
            execOptions |= PCRE_NO_UTF8_CHECK;
        int position = start < 0 ? 0 : start > length ? length : start;
        // A search must begin on a character.
        while (position < length && (static_cast<unsigned char>(text[position]) & 0xC0) == 0x80)
            ++position;
        pcre_extra limits = lum::CyPcreLimits();
        int match[3];
        while (!(maximum >= 1 && array.GetCount() >= maximum)) {
            if (pcre_exec(regex, &limits, text, length, position, execOptions, match, 3) < 0)
                break;
            const int from = match[0] < position ? position : match[0];
            if (match[1] <= position)
                break;
            const int stored = split ? array.Add(Cy_XString(text + position, from - position))
                                     : array.Add(Cy_XString(text + from, match[1] - from));
            if (stored < 0) {
                lost = true;
                break;
            }
            position = match[1];
        }
        if (split && !lost && array.Add(Cy_XString(text + position, length - position)) < 0)
            lost = true;
    }
    pcre_free(regex);
    return lost ? -1 : array.GetCount();
}

}  // namespace

int Cy_XStrArrayBase::Split(const char* text, int length, const char* pattern, int flags, int start, int maximum)
{
    return RegexScan(*this, text, length, pattern, flags, start, maximum, true);
}

int Cy_XStrArrayBase::Match(const char* text, int length, const char* pattern, int flags, int start, int maximum)
{
    return RegexScan(*this, text, length, pattern, flags, start, maximum, false);
}

// --- merging and de-duplication -------------------------------------------------------------

Cy_XString Cy_XStrArrayBase::MergeAll(int reverse, const char* separator) const
{
    Cy_XString merged;
    for (int k = 0; k < m_nCount; ++k) {
        merged += m_pItems[reverse ? m_nCount - 1 - k : k];
        if (separator)
            merged += separator;
    }
    return merged;
}

int Cy_XStrArrayBase::RemoveDupList()
{
    for (int n = m_nCount - 1; n >= 1; --n)
        for (int j = 0; j < n; ++j)
            if (cy_strcmp(m_pItems[j], m_pItems[n]) == 0) {
                RemoveAt(n, 1);
                break;
            }
    return m_nCount;
}

int Cy_XStrArrayBase::Find(const char* text, int start) const
{
    for (int i = start < 0 ? 0 : start; i < m_nCount; ++i)
        if (cy_strcmp(m_pItems[i], text) == 0)
            return i;
    return -1;
}

int Cy_XStrArrayBase::ReverseFind(const char* text) const
{
    for (int i = m_nCount - 1; i >= 0; --i)
        if (cy_strcmp(m_pItems[i], text) == 0)
            return i;
    return -1;
}

// --- name=value text --------------------------------------------------------------------------

namespace {

bool EndsName(char c)
{
    return lum::IsBlank(c) || c == '"' || c == '\'' || c == '=';
}

bool IsOctal(char c)
{
    return c >= '0' && c <= '7';
}

// A walk over the entries of name=value text.
class EntryReader {
public:
    EntryReader(const char* text, int length) : m_pos(text), m_end(text + length) {}

    bool AtEnd() const { return m_pos >= m_end; }
    char Peek() const { return m_pos < m_end ? *m_pos : 0; }
    const char* Position() const { return m_pos; }

    void SkipBlanks()
    {
        while (m_pos < m_end && lum::IsBlank(*m_pos))
            ++m_pos;
    }

    // The name at the cursor (possibly empty); the cursor moves past it.
    int ReadName()
    {
        const char* start = m_pos;
        while (m_pos < m_end && !EndsName(*m_pos))
            ++m_pos;
        return static_cast<int>(m_pos - start);
    }

    // After a name: skips blanks and an "=" with the blanks after it; true
    // when there was an "=" (a value follows).
    bool ReadEquals()
    {
        SkipBlanks();
        if (Peek() != '=')
            return false;
        ++m_pos;
        SkipBlanks();
        return true;
    }

    // Passes over a value without decoding it (a quoted one up to its
    // closing quote, backslashes taking the next byte).
    void SkipValue()
    {
        if (Peek() == '"' || Peek() == '\'') {
            const char quote = *m_pos++;
            while (m_pos < m_end && *m_pos != quote)
                m_pos += *m_pos == '\\' && m_pos + 1 < m_end ? 2 : 1;
            if (m_pos < m_end)
                ++m_pos;
            return;
        }
        while (m_pos < m_end && !lum::IsBlank(*m_pos) && *m_pos != '"' && *m_pos != '\'')
            ++m_pos;
    }

    // Decodes the value at the cursor into out; false on an invalid escape.
    bool DecodeValue(ScratchBuffer& out)
    {
        char quote = 0;
        if (Peek() == '"' || Peek() == '\'')
            quote = *m_pos++;
        while (m_pos < m_end) {
            const char c = *m_pos;
            if (quote ? c == quote : lum::IsBlank(c) || c == '"' || c == '\'') {
                if (quote)
                    ++m_pos;
                break;
            }
            ++m_pos;
            if (quote && c == '\\') {
                if (!DecodeEscape(out))
                    return false;
            } else if (c == '&') {
                out.Push(DecodeEntity());
            } else {
                out.Push(c);
            }
        }
        return true;
    }

private:
    // After a backslash.
    bool DecodeEscape(ScratchBuffer& out)
    {
        if (m_pos >= m_end)
            return true;
        const char c = *m_pos;
        const ptrdiff_t left = m_end - m_pos;
        if (c == 'x') {
            const int high = left >= 3 ? lum::HexValue(m_pos[1]) : -1;
            const int low = left >= 3 ? lum::HexValue(m_pos[2]) : -1;
            if (high < 0 || low < 0)
                return false;
            out.Push(static_cast<char>(high * 16 + low));
            m_pos += 3;
            return true;
        }
        if (c >= '0' && c <= '3') {
            if (left < 3 || !IsOctal(m_pos[1]) || !IsOctal(m_pos[2]))
                return false;
            out.Push(static_cast<char>((c - '0') * 64 + (m_pos[1] - '0') * 8 + (m_pos[2] - '0')));
            m_pos += 3;
            return true;
        }
        static const char kFrom[] = "abtnvfr";
        static const char kTo[] = "\a\b\t\n\v\f\r";
        const char* simple = c ? std::strchr(kFrom, c) : nullptr;
        out.Push(simple ? kTo[simple - kFrom] : c);
        ++m_pos;
        return true;
    }

    // After an ampersand: the character of a known entity, or the ampersand.
    char DecodeEntity()
    {
        static const struct {
            const char* text;
            int length;
            char value;
        } kEntities[] = {{"lt;", 3, '<'}, {"gt;", 3, '>'}, {"amp;", 4, '&'}, {"quot;", 5, '"'}, {"apos;", 5, '\''}};
        for (const auto& entity : kEntities)
            if (m_end - m_pos >= entity.length && cy_strnicmp(m_pos, entity.text, entity.length) == 0) {
                m_pos += entity.length;
                return entity.value;
            }
        return '&';
    }

    const char* m_pos;
    const char* m_end;
};

}  // namespace

int Cy_NamedStrArrayBase::ParseStr(const char* text, int length)
{
    RemoveAll();
    length = TextLength(text, length);
    if (length == 0)
        return 0;
    EntryReader reader(text, length);
    ScratchBuffer value;
    int entries = 0;
    for (;;) {
        reader.SkipBlanks();
        if (reader.AtEnd())
            break;
        const char* name = reader.Position();
        const int nameLength = reader.ReadName();
        const bool hasValue = reader.ReadEquals();
        if (nameLength == 0) {
            // A quote or "=" where a name belongs: pass over what follows.
            reader.SkipValue();
            continue;
        }
        value.Clear();
        if (hasValue && !reader.DecodeValue(value))
            return 0;
        ++entries;
        const Cy_XString key(name, nameLength);
        // -1 is a repeated name, which keeps its first value.
        if (value.Lost() || Add(key, value.Data(), value.Length()) == -2)
            return -1;
    }
    return entries;
}

int Cy_NamedStrArrayBase::Add(const char* name, const char* value, int valueLength)
{
    const int index = AddKey(name);
    if (index >= 0)
        ElementAt(index).value.Set(value, valueLength);
    return index;
}

int Cy_NamedStrArrayBase::SetAt(const char* name, const char* value, int valueLength)
{
    const int index = FindOrAdd(name);
    if (index >= 0)
        ElementAt(index).value.Set(value, valueLength);
    return index;
}

const Cy_XString& Cy_NamedStrArrayBase::GetValue(const char* name) const
{
    const Cy_NamedStr* item = Lookup(name);
    return item ? item->value : Cy_XString::_CyNullString;
}

int CyGetNamedValue(const char* text, const char* name, Cy_XString& value, int length)
{
    length = TextLength(text, length);
    if (length == 0 || !name || !*name) {
        value.Release();
        return 0;
    }
    const int wanted = static_cast<int>(std::strlen(name));
    EntryReader reader(text, length);
    for (;;) {
        reader.SkipBlanks();
        if (reader.AtEnd())
            break;
        const char* entry = reader.Position();
        const int entryLength = reader.ReadName();
        const bool endsAtBlankOrEquals = reader.AtEnd() || (reader.Peek() != '"' && reader.Peek() != '\'');
        const bool matches = entryLength == wanted && endsAtBlankOrEquals && entry[0] == name[0] &&
                             cy_strnicmp(entry, name, wanted) == 0;
        const bool hasValue = reader.ReadEquals();
        if (matches) {
            ScratchBuffer decoded;
            if ((hasValue && !reader.DecodeValue(decoded)) || decoded.Lost()) {
                value.Release();
                return 0;
            }
            value.Set(decoded.Data(), decoded.Length());
            return 1;
        }
        if (hasValue || entryLength == 0)
            reader.SkipValue();
    }
    value.Release();
    return 0;
}

// --- identity and null elements -------------------------------------------------------------

CY_IMPLEMENT_ARRAY_TYPE(Cy_XStrArrayObject, "XStrArray")
CY_IMPLEMENT_ARRAY_TYPE(Cy_XStrHashArrayObject, "XStrHashArray")
CY_IMPLEMENT_ARRAY_TYPE(Cy_NamedStrArrayObject, "NamedStrArray")

const Cy_NamedStr Cy_NamedStr::_CyNullNamedStr{};
