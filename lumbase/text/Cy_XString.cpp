// Cy_XString text members, and the Cy_AString and Cy_WString companions.
//
// Every writer goes through the holder's GetSafeDataBuffer / SetDataLength,
// which keep the block private and the two terminator bytes in place. Text
// handed in may point into the string's own block; writers that can move
// the block take care of that (see ReplaceRange and ConcatInPlace).
#include "lumbase/text/Cy_XString.h"

#include "lumbase/core/Cy_Array.h"
#include "lumbase/core/Cy_CString.h"
#include "lumbase/text/Cy_CodePage.h"
#include "text/Cy_TextOccurrences_p.h"
#include "text/Cy_TextPositions_p.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

// These three shared empty values are default-constructed and hold no text block, so code that
// must return a reference to an empty string can hand one out without allocating.
const Cy_XString Cy_XString::_CyNullString;
const Cy_AString Cy_AString::_CyNullString;
const Cy_WString Cy_WString::_CyNullString;

const Cy_XString& Cy_TraitT<Cy_XString>::Null()
{
    return Cy_XString::_CyNullString;
}

namespace {

// The UTF-8 form of one code unit, 1 to 3 bytes.
struct XChar {
    // A code unit takes at most three bytes, which leaves one byte for a closing zero. Find and
    // Replace pass this array on as a C string and depend on that zero.
    char bytes[4];
    int length;
    explicit XChar(char16_t c) { length = CyWChar2XChar(c, bytes); }
};

// Counts units up to the first zero unit. It reads s at once, so a caller has to rule out a null
// pointer first, as the Set and ConcatInPlace members do.
int Utf16Length(const char16_t* s)
{
    int n = 0;
    while (s[n])
        ++n;
    return n;
}

// A scratch array that stays on the stack for short texts.
template <typename T, int N = 256>
class Scratch {
public:
    // With the default N, a count of 256 still uses the local array and 257 goes to the heap. The
    // allocation does not throw, so get() can return null and the caller has to test it. The
    // elements are not initialised for plain types.
    explicit Scratch(size_t count)
    {
        if (count > N)
            m_heap.reset(new (std::nothrow) T[count]);
        m_data = count > N ? m_heap.get() : m_local;
    }
    T* get() { return m_data; }

private:
    T m_local[N];
    std::unique_ptr<T[]> m_heap;
    T* m_data;
};

bool IsSameByte(char c, char ch)
{
    return c == ch;
}

// The unused second parameter gives this the same signature as IsSameByte, so that TrimBytes can
// take either one as its match function.
bool IsBlankByte(char c, char)
{
    return lum::IsBlank(c);
}

}  // namespace

// --- setting ----------------------------------------------------------------

Cy_XString::Cy_XString(char16_t ch, int count)
{
    if (ch == 0 || count <= 0)
        return;
    XChar x(ch);
    // The product is formed in 64 bits because it can pass the int range: 1,000,000,000 copies of
    // a 3-byte character would need 3,000,000,000 bytes. Such a request leaves the string empty.
    if (int64_t(count) * x.length > INT32_MAX - 64)
        return;
    char* dst = SetDataLength(count * x.length);
    if (!dst)
        return;
    for (int i = 0; i < count; ++i)
        std::memcpy(dst + i * x.length, x.bytes, size_t(x.length));
}

// A negative length means up to the zero byte, and length 0 drops the block. Text from this
// string's own block is handled apart from outside text, because asking for a buffer first could
// move or replace the bytes still to be read.
Cy_XString* Cy_XString::Set(const char* text, int length)
{
    if (length < 0)
        length = text ? int(std::strlen(text)) : 0;
    if (length == 0) {
        ReleaseBuffer();
        return this;
    }
    if (text && m_pData && text >= m_pData && text < m_pData + GetCapacity() + 2) {
        // A part of this very text: move it down within the private block.
        const int offset = int(text - m_pData);
        // The size asked for covers both the old text and the end of the part, so the source bytes
        // survive if the block is copied. For "abcdef" with offset 2 and length 3, max(6, 5) keeps
        // 6 bytes, "cde" moves to the front and the length becomes 3.
        if (char* dst = GetSafeDataBuffer(std::max(GetLength(), offset + length), -1)) {
            std::memmove(dst, dst + offset, size_t(length));
            SetLengthKeepBlock(length);
        }
        return this;
    }
    // A shared block is not copied: the old bytes are not needed.
    char* dst = IsShared() ? (AllocDataBuffer(length) ? m_pData : nullptr) : GetSafeDataBuffer(length, -1);
    // A null text with a positive length still sets the length, but no bytes are copied, so the
    // caller has to fill them in.
    if (dst && text)
        std::memcpy(dst, text, size_t(length));
    if (dst)
        SetLengthKeepBlock(length);
    return this;
}

// Measures the UTF-8 size first, then converts into a separate string that replaces this one at
// the end. If memory runs out, the old text stays as it was.
Cy_XString* Cy_XString::Set(const char16_t* text, int count)
{
    if (count < 0)
        count = text ? Utf16Length(text) : 0;
    if (!text || count == 0) {
        ReleaseBuffer();
        return this;
    }
    const int bytes = CyGetWCharLength(text, count);
    Cy_XString fresh;
    if (char* dst = fresh.SetDataLength(bytes)) {
        CyToXChars(dst, text, count);
        fresh.SetLengthKeepBlock(bytes);
        *this = std::move(fresh);
    }
    return this;
}

Cy_XString* Cy_XString::Set(uint32_t codePage, const char* text, int length)
{
    if (length < 0)
        length = text ? int(std::strlen(text)) : 0;
    if (!text || length == 0) {
        ReleaseBuffer();
        return this;
    }
    // The conversion goes through UTF-16. One unit per input byte plus a terminator is the room
    // given, so the byte length serves as the upper bound and no measuring pass is needed.
    Scratch<char16_t> units(size_t(length) + 1);
    if (!units.get())
        return this;
    const int count = CyToUnicode(units.get(), length + 1, text, length, codePage);
    // A failed conversion with a negative count is turned into 0, which makes Set clear the
    // string. A raw negative count would instead tell Set to search for a zero unit.
    return Set(units.get(), std::max(count, 0));
}

Cy_XString* Cy_XString::Set(char16_t ch)
{
    XChar x(ch);
    // A null or shared block gets a new one without copying the old text, which is about to be
    // overwritten. A private block is reused.
    if (char* dst = IsShared() || !m_pData ? (AllocDataBuffer(x.length) ? m_pData : nullptr)
                                           : GetSafeDataBuffer(x.length, -1)) {
        std::memcpy(dst, x.bytes, size_t(x.length));
        SetLengthKeepBlock(x.length);
    }
    return this;
}

Cy_XString* Cy_XString::Set(bool value)
{
    return Set(value ? "true" : "false", -1);
}

// --- access -----------------------------------------------------------------

int Cy_XString::GetLengthW() const
{
    return m_pData ? lum::CyTextCharsBefore(m_pData, GetLength(), Block()->TextFacts(), GetLength(), true) : 0;
}

// The W members turn a character index into a byte offset here. In "aéb" the bytes are a at 0, é
// at 1 and 2, b at 3, so index 2 gives 3, and index 3 has no offset and gives −1.
int Cy_XString::CharOffset(int index) const
{
    if (!m_pData || index < 0 || GetLength() == 0)
        return -1;
    return lum::CyTextOffsetOf(m_pData, GetLength(), Block()->TextFacts(), index);
}

// The reverse of CharOffset, used to turn byte hits back into character indexes. In "aéb" byte
// offset 3 gives 2, because a and é start before it.
int Cy_XString::CharsBefore(int bytes) const
{
    if (!m_pData || bytes <= 0)
        return 0;
    return lum::CyTextCharsBefore(m_pData, GetLength(), Block()->TextFacts(), std::min(bytes, GetLength()), false);
}

char Cy_XString::GetAt(int pos) const
{
    return ByteAt(pos);
}

void Cy_XString::SetAt(int pos, char ch)
{
    StoreByte(pos, ch);
}

// Returns 0 when the index has no character. ASCII is answered directly from the lead byte, and
// longer sequences are decoded after a check that they fit in the text.
char16_t Cy_XString::GetAtW(int index) const
{
    const int offset = CharOffset(index);
    if (offset < 0)
        return 0;
    const auto lead = static_cast<unsigned char>(m_pData[offset]);
    if (lead < 0x80)
        return lead;
    // The lead byte alone decides how many bytes the decoder reads. If a 3-byte lead is the last
    // byte of the text, decoding would run past the text, so a question mark is returned instead.
    if (offset + CyGetWCharRequireSize(char(lead)) > GetLength())
        return u'?';  // cut off by the end of the text
    return CyXChar2WChar(m_pData + offset);
}

void Cy_XString::SetAtW(int index, char16_t ch)
{
    const int offset = CharOffset(index);
    if (offset < 0)
        return;
    // The old and new characters may differ in width, so this goes through ReplaceRange rather
    // than writing in place. The minimum keeps a sequence cut off at the end from counting bytes
    // beyond the text.
    const int width = std::min(CyGetWCharRequireSize(m_pData[offset]), GetLength() - offset);
    XChar x(ch);
    ReplaceRange(offset, width, x.bytes, x.length);
}

// --- append -----------------------------------------------------------------

void Cy_XString::ConcatSlow(const char* text, int length)
{
    const int old = GetLength();
    // The sum is tested in 64 bits before old + length is formed as an int below. A text that
    // would grow too large is left unchanged.
    if (int64_t(old) + length > INT32_MAX - 64)
        return;
    // The text may lie inside this block, which growing can move.
    const bool inside = m_pData && text >= m_pData && text < m_pData + GetCapacity() + 2;
    const ptrdiff_t offset = inside ? text - m_pData : 0;
    // Growing can give the string another block, after which the text pointer would be stale. That
    // is why an inside source was recorded as an offset and is found again from dst.
    char* dst = GrowDataLength(old + length);
    if (!dst)
        return;
    std::memmove(dst + old, inside ? dst + offset : text, size_t(length));
}

Cy_XString& Cy_XString::operator+=(const Cy_XString& text)
{
    return Append(text);
}

Cy_XString& Cy_XString::operator+=(char16_t ch)
{
    if (ch) {
        XChar x(ch);
        ConcatInPlace(x.bytes, x.length);
    }
    return *this;
}

Cy_XString& Cy_XString::operator+=(const char16_t* text)
{
    if (text && text[0])
        Append(Cy_XString(text, -1));
    return *this;
}

Cy_XString& Cy_XString::operator+=(int32_t value)
{
    return Append(FromInteger(value));
}

Cy_XString& Cy_XString::operator+=(double value)
{
    return Append(FromDouble(value));
}

// Appending to an empty string shares the other string's block instead of copying it; the copy is
// put off until one of them is written to.
Cy_XString& Cy_XString::Append(const Cy_XString& text)
{
    if (!m_pData || GetLength() == 0) {
        if (text.GetLength() > 0)
            *this = text;  // nothing to keep: share the other block
        return *this;
    }
    ConcatInPlace(text.m_pData, text.GetLength());
    return *this;
}

Cy_XString& Cy_XString::Append(const char* text, int length)
{
    if (text && length > 0)
        ConcatInPlace(text, length);
    return *this;
}

Cy_XString operator+(const Cy_XString& a, const Cy_XString& b)
{
    Cy_XString r(a);
    r.Append(b);
    return r;
}

Cy_XString operator+(const Cy_XString& a, const char* b)
{
    Cy_XString r(a);
    r += b;
    return r;
}

Cy_XString operator+(const char* a, const Cy_XString& b)
{
    Cy_XString r(a, -1);
    r.Append(b);
    return r;
}

// --- insert, delete, replace ---------------------------------------------------

// Replaces bytes [pos, pos + count) by textLength bytes of text. The caller
// has checked the range. Returns 0, or −1 when memory ran out (no change).
int Cy_XString::ReplaceRange(int pos, int count, const char* text, int textLength)
{
    const int length = GetLength();
    const int64_t newLength = int64_t(length) - count + textLength;
    if (newLength > INT32_MAX - 64)
        return -1;
    if (newLength == 0) {
        ReleaseBuffer();
        return 0;
    }
    std::string copy;
    // Text from this string's own block is copied out first, since taking a buffer may move the
    // block and shifting the tail may overwrite the source.
    if (text && m_pData && text >= m_pData && text < m_pData + GetCapacity() + 2) {
        copy.assign(text, size_t(textLength));
        text = copy.data();
    }
    // A growing text needs its larger length before the tail moves up. A shrinking one keeps its
    // length until the tail has moved down, and the new length is set afterwards.
    char* dst = newLength > length ? SetDataLength(int(newLength)) : GetSafeDataBuffer(-1, -1);
    if (!dst)
        return -1;
    // The tail has to move before the new text is written, or a longer replacement would overwrite
    // its first bytes. The two ranges can overlap, hence memmove.
    std::memmove(dst + pos + textLength, dst + pos + count, size_t(length - pos - count));
    if (textLength > 0)
        std::memcpy(dst + pos, text, size_t(textLength));
    SetLengthKeepBlock(int(newLength));
    return 0;
}

// A position outside the text is clamped to the nearer end, so a negative one inserts at the
// front. The result is the length after the call, whether or not anything was inserted.
int Cy_XString::Insert(int pos, const char* text, int length)
{
    if (length < 0)
        length = text ? int(std::strlen(text)) : 0;
    if (!text || length == 0)
        return GetLength();
    pos = std::clamp(pos, 0, GetLength());
    ReplaceRange(pos, 0, text, length);
    return GetLength();
}

int Cy_XString::Insert(int pos, char16_t ch)
{
    if (!ch)
        return GetLength();
    XChar x(ch);
    return Insert(pos, x.bytes, x.length);
}

// An index without a byte offset appends the text. That includes a negative index, unlike the byte
// form, which puts a negative position at the front.
int Cy_XString::InsertW(int index, const char* text)
{
    const int offset = CharOffset(index);
    return Insert(offset < 0 ? GetLength() : offset, text, -1);
}

int Cy_XString::InsertW(int index, const Cy_XString& text)
{
    const int offset = CharOffset(index);
    if (text.GetLength() == 0)
        return GetLength();
    // The stored length is passed on, so the inserted text is not cut at a zero byte inside it.
    return Insert(offset < 0 ? GetLength() : offset, text.GetString(), text.GetLength());
}

int Cy_XString::InsertW(int index, char16_t ch)
{
    const int offset = CharOffset(index);
    return Insert(offset < 0 ? GetLength() : offset, ch);
}

// A negative position becomes 0 without shortening count. With 6 bytes, Delete(4, 10) removes 2,
// and a position past the end makes count negative, which deletes nothing. The result is the
// remaining length.
int Cy_XString::Delete(int pos, int count)
{
    const int length = GetLength();
    if (!m_pData || length == 0)
        return 0;
    pos = std::max(pos, 0);
    count = std::min(count, length - pos);
    if (pos == 0 && count == length) {
        ReleaseBuffer();
        return 0;
    }
    if (count > 0 && pos < length)
        ReplaceRange(pos, count, nullptr, 0);
    return GetLength();
}

int Cy_XString::DeleteW(int index, int count)
{
    if (!m_pData || GetLength() == 0)
        return 0;
    const int start = CharOffset(index);
    if (start < 0 || count <= 0)
        return GetLength();
    // The sum is tested in 64 bits so that a huge count cannot overflow the index. An end with no
    // character, marked by −1, means delete to the end of the text.
    int end = int64_t(index) + count > INT32_MAX ? -1 : CharOffset(index + count);
    if (end < 0)
        end = GetLength();
    return Delete(start, end - start);
}

// The result is the byte count after clamping to the text, not the new length. A negative count is
// returned unchanged with no edit, a count of 0 inserts, and a null text deletes the range.
int Cy_XString::Replace(int pos, int count, const char* text)
{
    const int length = GetLength();
    if (!m_pData || length == 0 || pos < 0 || pos >= length)
        return 0;
    count = std::min(count, length - pos);
    if (count < 0)
        return count;
    ReplaceRange(pos, count, text ? text : "", text ? int(std::strlen(text)) : 0);
    return count;
}

int Cy_XString::ReplaceW(int index, int count, const char* text)
{
    const int start = CharOffset(index);
    if (start < 0)
        return 0;
    // A negative count goes straight to the byte form, which returns it without editing. Otherwise
    // the result is in bytes too, although index and count are in characters.
    if (count < 0)
        return Replace(start, count, text);
    int end = int64_t(index) + count > INT32_MAX ? -1 : CharOffset(index + count);
    if (end < 0)
        end = GetLength();
    return Replace(start, end - start, text);
}

// Works in two passes: the first counts the hits to size the new block exactly, the second copies
// the pieces between hits and the replacements. Hits do not overlap, so "aa" is found once in
// "aaa".
int Cy_XString::Replace(const char* from, const char* to)
{
    if (!m_pData || GetLength() == 0 || !from || !*from)
        return 0;
    const int length = GetLength();
    const size_t fromLength = std::strlen(from), toLength = to ? std::strlen(to) : 0;
    int count = 0;
    for (const char* hit = std::strstr(m_pData, from); hit && hit + fromLength <= m_pData + length;
         hit = std::strstr(hit + fromLength, from))
        ++count;
    if (count == 0)
        return 0;
    // The difference is signed because the replacement may be shorter. With 10 bytes and 3 hits,
    // replacing 2 bytes by 5 gives 10 + 3 × 3 = 19.
    const int64_t newLength = int64_t(length) + (int64_t(toLength) - int64_t(fromLength)) * count;
    if (newLength > INT32_MAX - 64)
        return 0;
    // Build into a new block, so that from and to may point anywhere.
    Cy_XString result;
    if (newLength > 0) {
        char* dst = result.SetDataLength(int(newLength));
        if (!dst)
            return 0;
        const char* in = m_pData;
        for (int i = 0; i < count; ++i) {
            const char* hit = std::strstr(in, from);
            std::memcpy(dst, in, size_t(hit - in));
            dst += hit - in;
            if (toLength)
                std::memcpy(dst, to, toLength);
            dst += toLength;
            in = hit + fromLength;
        }
        std::memcpy(dst, in, size_t(m_pData + length - in));
    }
    *this = std::move(result);
    return count;
}

int Cy_XString::Replace(char16_t from, char16_t to)
{
    if (!m_pData || GetLength() == 0 || from == 0 || from == to)
        return 0;
    XChar f(from), t(to);
    // Different widths shift the rest of the text, so that case is left to the string form. Equal
    // widths can be overwritten in place below.
    if (f.length != t.length)
        return Replace(f.bytes, t.length && to ? t.bytes : "");
    char* dst = nullptr;
    int count = 0;
    const int length = GetLength();
    for (int i = 0; i + f.length <= length;) {
        const char* text = dst ? dst : m_pData;
        if (std::memcmp(text + i, f.bytes, size_t(f.length)) == 0) {
            // The private buffer is taken at the first hit, so a shared block is not copied when
            // the character is absent. From then on the loop reads through dst, as the old pointer
            // may no longer belong to this string.
            if (!dst && !(dst = GetSafeDataBuffer(-1, -1)))
                return count;
            std::memcpy(dst + i, t.bytes, size_t(t.length));
            ++count;
            i += f.length;
        } else {
            ++i;
        }
    }
    return count;
}

int Cy_XString::Remove(char16_t ch)
{
    if (!m_pData || GetLength() == 0)
        return 0;
    XChar x(ch);
    const int length = GetLength();
    char* dst = GetSafeDataBuffer(-1, -1);
    if (!dst)
        return 0;
    // Closes the gaps in one pass. The write position never passes the read position, so no unread
    // byte is overwritten. Removing '-' from "a-b-" ends with write 2 and skipped 2, and returns
    // 2.
    int write = 0, skipped = 0;
    for (int read = 0; read < length;) {
        if (read + x.length <= length && std::memcmp(dst + read, x.bytes, size_t(x.length)) == 0) {
            read += x.length;
            skipped += x.length;
        } else {
            dst[write++] = dst[read++];
        }
    }
    SetLengthKeepBlock(write);
    return skipped / x.length;
}

// --- find -------------------------------------------------------------------

int Cy_XString::Find(char16_t ch, int start) const
{
    if (!ch)
        return -1;
    XChar x(ch);
    return Find(x.bytes, start);
}

// Since start is at least 0, passing the test below also means the text is not empty and has a
// block to search. An empty search text is found at start, but not at the end of the string.
int Cy_XString::Find(const char* text, int start) const
{
    start = std::max(start, 0);
    if (!text || start >= GetLength())
        return -1;
    const char* hit = std::strstr(m_pData + start, text);
    return hit ? int(hit - m_pData) : -1;
}

// Searches in bytes and converts at both ends: the index becomes an offset going in, and the hit
// becomes a character index coming out. An index without a character gives −1.
int Cy_XString::FindW(const char* text, int index) const
{
    const int offset = CharOffset(index);
    if (!text || offset < 0)
        return -1;
    const int hit = Find(text, offset);
    return hit < 0 ? -1 : CharsBefore(hit);
}

int Cy_XString::Findi(const char* text, int start) const
{
    start = std::max(start, 0);
    if (!text || start >= GetLength())
        return -1;
    const char* hit = cy_stristr(m_pData + start, text);
    return hit ? int(hit - m_pData) : -1;
}

int Cy_XString::FindiW(const char* text, int index) const
{
    const int offset = CharOffset(index);
    if (!text || offset < 0)
        return -1;
    const int hit = Findi(text, offset);
    return hit < 0 ? -1 : CharsBefore(hit);
}

int Cy_XString::ReverseFind(char16_t ch) const
{
    if (!ch || !m_pData)
        return -1;
    XChar x(ch);
    // Starts at the last place where the whole sequence still fits. If the text is shorter than
    // the character, i begins negative and the loop does not run.
    for (int i = GetLength() - x.length; i >= 0; --i)
        if (std::memcmp(m_pData + i, x.bytes, size_t(x.length)) == 0)
            return i;
    return -1;
}

int Cy_XString::ReverseFind(const char* text, int end) const
{
    if (!text || !*text || !m_pData)
        return -1;
    return lum::CyTextLastOccurrence(m_pData, GetLength(), text, end);
}

int Cy_XString::ReverseFindW(const char* text, int index) const
{
    // A negative index, or one at or past the end, is replaced by the full byte length as the end
    // handed to the search.
    int end = index < 0 ? -1 : CharOffset(index);
    if (end < 0)
        end = GetLength();
    const int hit = ReverseFind(text, end);
    return hit < 0 ? -1 : CharsBefore(hit);
}

// --- sub-strings --------------------------------------------------------------

Cy_XString Cy_XString::Mid(int start, int count) const
{
    const int length = GetLength();
    if (IsEmpty() || count == 0 || start >= length)
        return Cy_XString();
    start = std::max(start, 0);
    // Comparing with length - start avoids forming start + count, which could overflow for a large
    // count.
    if (count < 0 || count > length - start)
        count = length - start;
    if (start == 0 && count == length)
        return *this;
    return Cy_XString(m_pData + start, count);
}

Cy_XString Cy_XString::MidW(int index, int count) const
{
    const int start = CharOffset(index);
    if (start < 0 || start >= GetLength() || count == 0)
        return Cy_XString();
    int end = count < 0 || int64_t(index) + count > INT32_MAX ? -1 : CharOffset(index + count);
    if (end < 0)
        end = GetLength();
    return Mid(start, end - start);
}

Cy_XString Cy_XString::Left(int count) const
{
    if (IsEmpty() || count <= 0)
        return Cy_XString();
    return count >= GetLength() ? *this : Cy_XString(m_pData, count);
}

Cy_XString Cy_XString::Right(int count) const
{
    if (IsEmpty() || count <= 0)
        return Cy_XString();
    const int length = GetLength();
    return count >= length ? *this : Cy_XString(m_pData + length - count, count);
}

Cy_XString Cy_XString::LeftW(int count) const
{
    if (IsEmpty() || count <= 0)
        return Cy_XString();
    const int end = CharOffset(count);
    return end < 0 ? *this : Cy_XString(m_pData, end);
}

Cy_XString Cy_XString::RightW(int count) const
{
    if (IsEmpty() || count <= 0)
        return Cy_XString();
    const int chars = GetLengthW();
    if (count >= chars)
        return *this;
    // The count from the end becomes an index from the start: 5 characters and a count of 2 give
    // index 3. Since count is below chars here, the index lies inside the text and has an offset.
    const int start = CharOffset(chars - count);
    return Cy_XString(m_pData + start, GetLength() - start);
}

// --- trimming ---------------------------------------------------------------

void Cy_XString::TrimBytes(bool left, bool right, bool (*match)(char, char), char ch)
{
    if (!m_pData || GetLength() == 0)
        return;
    const int length = GetLength();
    int begin = 0, end = length;
    if (left)
        while (begin < end && match(m_pData[begin], ch))
            ++begin;
    if (right)
        while (end > begin && match(m_pData[end - 1], ch))
            --end;
    if (begin == 0 && end == length)
        return;
    char* dst = GetSafeDataBuffer(-1, -1);
    if (!dst)
        return;
    std::memmove(dst, dst + begin, size_t(end - begin));
    SetLengthKeepBlock(end - begin);
}

void Cy_XString::TrimLeft() { TrimBytes(true, false, IsBlankByte, 0); }
void Cy_XString::TrimRight() { TrimBytes(false, true, IsBlankByte, 0); }
void Cy_XString::Trim() { TrimBytes(true, true, IsBlankByte, 0); }
void Cy_XString::TrimLeft(char ch) { TrimBytes(true, false, IsSameByte, ch); }
void Cy_XString::TrimRight(char ch) { TrimBytes(false, true, IsSameByte, ch); }
void Cy_XString::Trim(char ch) { TrimBytes(true, true, IsSameByte, ch); }

namespace {

// The set's characters as UTF-16 units, for the set-trimming members.
std::u16string SetUnits(const char* set)
{
    // A character takes at least one byte, so the byte length of the set is enough room for its
    // units. The resize then cuts the string to the number actually converted.
    std::u16string units(std::strlen(set), u'\0');
    units.resize(size_t(CyToWChars(units.data(), set, int(units.size()))));
    return units;
}

}  // namespace

void Cy_XString::TrimLeft(const char* set)
{
    if (!set || !*set || !m_pData || GetLength() == 0)
        return;
    const std::u16string units = SetUnits(set);
    const int length = GetLength();
    int pos = 0;
    while (pos < length && units.find(CyXChar2WChar(m_pData + pos)) != std::u16string::npos)
        pos += CyGetWCharRequireSize(m_pData[pos]);
    // A text made only of set characters is left as it is.
    if (pos > 0 && pos < length)
        Delete(0, pos);
}

// Scans forward because a character's width is known from its lead byte. runStart marks where the
// current run of set characters began and is reset by any other character. For "ab--c--" with set
// "-", it ends at 5, leaving "ab--c".
void Cy_XString::TrimRight(const char* set)
{
    if (!set || !*set || !m_pData || GetLength() == 0)
        return;
    const std::u16string units = SetUnits(set);
    const int length = GetLength();
    int runStart = -1;
    for (int pos = 0; pos < length; pos += CyGetWCharRequireSize(m_pData[pos])) {
        if (units.find(CyXChar2WChar(m_pData + pos)) == std::u16string::npos)
            runStart = -1;
        else if (runStart < 0)
            runStart = pos;
    }
    if (runStart >= 0 && GetSafeDataBuffer(-1, -1))
        SetLengthKeepBlock(runStart);
}

// For a text made up entirely of set characters, the left pass changes nothing and the right pass
// empties it, because its run starts at 0.
void Cy_XString::Trim(const char* set)
{
    TrimLeft(set);
    TrimRight(set);
}

void Cy_XString::TrimBrace(int unescape)
{
    if (IsEmpty())
        return;
    Trim();
    char* dst = GetSafeDataBuffer(-1, -1);
    if (!dst)
        return;
    // cy_trimbrace works directly on the bytes and returns the length that remains, so the block
    // has to be private before the call and its recorded length updated after it.
    SetLengthKeepBlock(cy_trimbrace(dst, unescape));
}

// --- comparison ---------------------------------------------------------------

int Cy_XString::Compare(const char* text) const
{
    return cy_strcmp(GetString(), text);
}

int Cy_XString::CompareNoCase(const char* text) const
{
    return cy_stricmp(GetString(), text);
}

bool operator==(const Cy_XString& a, const Cy_XString& b)
{
    return cy_strcmp(a.GetString(), b.GetString()) == 0;
}

bool operator==(const Cy_XString& a, const char* b)
{
    return cy_strcmp(a.GetString(), b) == 0;
}

bool operator!=(const Cy_XString& a, const Cy_XString& b)
{
    return cy_strcmp(a.GetString(), b.GetString()) != 0;
}

bool operator!=(const Cy_XString& a, const char* b)
{
    return cy_strcmp(a.GetString(), b) != 0;
}

bool operator<(const Cy_XString& a, const Cy_XString& b)
{
    return cy_strcmp(a.GetString(), b.GetString()) < 0;
}

// --- formatting ---------------------------------------------------------------

const char* Cy_XString::Formatv(const char* format, va_list args)
{
    if (!format) {
        ReleaseBuffer();
        return nullptr;
    }
    va_list measure;
    // Measuring consumes an argument list, and the same arguments are needed again for the real
    // formatting, so the first pass runs on a copy.
    va_copy(measure, args);
    const int size = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    // The arguments may point into this string: format into a new block.
    Cy_XString result;
    // The measured size leaves out the closing zero. Formatting 42 with "%d" measures 2, while the
    // call below may write 3 bytes, the last one into the terminator space. A size of 0 or an
    // error leaves the string empty.
    if (size > 0 && size < INT32_MAX - 64) {
        if (char* dst = result.SetDataLength(size))
            std::vsnprintf(dst, size_t(size) + 1, format, args);
    }
    *this = std::move(result);
    return m_pData;
}

const char* Cy_XString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const char* r = Formatv(format, args);
    va_end(args);
    return r;
}

// --- code pages ---------------------------------------------------------------

int Cy_XString::ConvertCodePageFrom(const char* bytes, int length, uint32_t codePage)
{
    if (!bytes) {
        ReleaseBuffer();
        return 0;
    }
    if (codePage == 65001) {
        // Standard UTF-8 from outside: 4-byte characters take the engine's
        // surrogate form, everything else is taken as it stands.
        const int n = length < 0 ? int(std::strlen(bytes)) : length;
        if (!CyHasFourByteChars(bytes, n)) {
            Set(bytes, n);
        } else {
            Cy_XString fresh;
            // The first call has no destination and just measures, which sizes the block for the
            // second call that writes.
            if (char* dst = fresh.SetDataLength(CyUtf8ToXChars(nullptr, bytes, n))) {
                CyUtf8ToXChars(dst, bytes, n);
                *this = std::move(fresh);
            }
        }
        // For this code page the result is the length argument as passed in, so a negative one
        // comes back negative. The other code pages return the length of the stored text.
        return length;
    }
    Set(codePage, bytes, length);
    return GetLength();
}

// Code page 65001 is handled on the UTF-8 bytes directly, while the others go through UTF-16. An
// empty result stands both for empty input and for a conversion that failed.
Cy_AString Cy_XString::ConvertCodePageTo(uint32_t codePage) const
{
    Cy_AString result;
    if (IsEmpty())
        return result;
    if (codePage == 65001) {
        // Outside readers get standard UTF-8.
        if (!CyHasSurrogatePairs(m_pData, GetLength())) {
            result.Set(m_pData, GetLength());
        } else if (result.SetDataLength(GetLength())) {
            char* dst = const_cast<char*>(result.GetString());
            // A surrogate pair takes 6 bytes in the engine's form and 4 in standard UTF-8, so the
            // source length is enough room. The second SetDataLength cuts the result to what was
            // written.
            result.SetDataLength(CyXCharsToUtf8(dst, m_pData, GetLength()));
        }
        return result;
    }
    Cy_WString wide(m_pData, GetLength());
    if (wide.IsEmpty())
        return result;
    // Measured first: stateful and wide encodings can take more than three
    // bytes for a unit.
    const int needed = CyToAscii(nullptr, 0, wide.GetString(), wide.GetLength(), codePage);
    if (needed <= 0 || !result.SetDataLength(needed))
        return result;
    char* dst = const_cast<char*>(result.GetString());
    // The capacity passed is one more than the measured length, which counts the terminator space
    // that follows the text.
    const int written = CyToAscii(dst, needed + 1, wide.GetString(), wide.GetLength(), codePage);
    if (written > 0)
        result.SetDataLength(written);
    else
        result.ReleaseBuffer();
    return result;
}

// --- Cy_AString ---------------------------------------------------------------

Cy_AString::Cy_AString(char fill, int count)
{
    if (fill == 0 || count <= 0)
        return;
    if (char* dst = SetDataLength(count))
        std::memset(dst, fill, size_t(count));
}

Cy_AString* Cy_AString::Set(uint32_t codePage, const char* utf8, int length)
{
    if (length < 0)
        length = utf8 ? int(std::strlen(utf8)) : 0;
    if (!utf8 || length == 0) {
        ReleaseBuffer();
        return this;
    }
    // The input is engine text, so 65001 is named as the source code page. If the target is 65001
    // too, the bytes are stored unconverted.
    ConvertCodePageFrom(codePage, utf8, length, 65001);
    return this;
}

int Cy_AString::ConvertCodePageFrom(uint32_t toCodePage, const char* bytes, int length, uint32_t fromCodePage)
{
    if (!bytes) {
        ReleaseBuffer();
        return 0;
    }
    if (toCodePage == fromCodePage) {
        Set(bytes, length);
        return length;
    }
    // Two different code pages are bridged through engine text: the bytes are first decoded from
    // the source page, then encoded into the target page.
    Cy_XString text;
    text.Set(fromCodePage, bytes, length);
    *this = text.ConvertCodePageTo(toCodePage);
    return GetLength();
}

Cy_AString* Cy_AString::Set(const char* bytes, int length)
{
    if (length < 0)
        length = bytes ? int(std::strlen(bytes)) : 0;
    if (length == 0) {
        ReleaseBuffer();
        return this;
    }
    // The copy is made in a separate string before the old block is let go, so bytes may point
    // into this string, and a failed allocation keeps the old content.
    Cy_AString fresh;
    if (char* dst = fresh.SetDataLength(length)) {
        if (bytes)
            std::memcpy(dst, bytes, size_t(length));
        *this = std::move(fresh);
    }
    return this;
}

void Cy_AString::ConcatInPlace(const char* bytes, int length)
{
    // A first byte of 0 appends nothing, even when an explicit length is given. This is the same
    // rule Cy_XString follows.
    if (length == 0 || !bytes || !bytes[0])
        return;
    if (length < 0)
        length = int(std::strlen(bytes));
    const int old = GetLength();
    if (int64_t(old) + length > INT32_MAX - 64)
        return;
    std::string copy(bytes, size_t(length));  // bytes may lie in this block
    if (char* dst = GrowDataLength(old + length))
        std::memcpy(dst + old, copy.data(), copy.size());
}

char Cy_AString::GetAt(int pos) const
{
    return ByteAt(pos);
}

void Cy_AString::SetAt(int pos, char ch)
{
    StoreByte(pos, ch);
}

// --- Cy_WString ---------------------------------------------------------------

Cy_WString::Cy_WString(char16_t fill, int count)
{
    if (fill == 0 || count <= 0)
        return;
    if (auto* dst = reinterpret_cast<char16_t*>(SetDataLengthW(count)))
        std::fill(dst, dst + count, fill);
}

const char16_t* Cy_WString::GetString() const
{
    return m_pData ? reinterpret_cast<const char16_t*>(m_pData) : u"";
}

Cy_WString* Cy_WString::Set(const char* utf8, int length)
{
    if (length < 0)
        length = utf8 ? int(std::strlen(utf8)) : 0;
    if (!utf8 || length == 0) {
        ReleaseBuffer();
        return this;
    }
    Cy_WString fresh;
    // UTF-8 never yields more UTF-16 units than it has bytes, so length units are reserved and the
    // block is cut to the real count after the conversion.
    auto* dst = reinterpret_cast<char16_t*>(fresh.SetDataLengthW(length));
    if (!dst)
        return this;
    // The block has room for length units plus the terminator unit.
    const int units = CyToUnicode(dst, length + 1, utf8, length, 65001);
    if (units > 0) {
        fresh.SetDataLengthW(units);
        *this = std::move(fresh);
    } else {
        ReleaseBuffer();
    }
    return this;
}

Cy_WString* Cy_WString::Set(const char16_t* text, int count)
{
    if (count < 0)
        count = text ? Utf16Length(text) : 0;
    if (!text || count == 0) {
        ReleaseBuffer();
        return this;
    }
    Cy_WString fresh;
    if (auto* dst = reinterpret_cast<char16_t*>(fresh.SetDataLengthW(count))) {
        std::memcpy(dst, text, size_t(count) * 2);
        *this = std::move(fresh);
    }
    return this;
}

void Cy_WString::ConcatInPlace(const char16_t* text, int count)
{
    if (count == 0 || !text || !text[0])
        return;
    if (count < 0)
        count = Utf16Length(text);
    const int old = GetLength();
    // The limit is half of the one for byte strings because the block stores its length in bytes,
    // and a unit takes two.
    if (int64_t(old) + count > INT32_MAX / 2 - 64)
        return;
    std::u16string copy(text, size_t(count));  // text may lie in this block
    if (auto* dst = reinterpret_cast<char16_t*>(GrowDataLengthW(old + count)))
        std::memcpy(dst + old, copy.data(), copy.size() * 2);
}

char16_t Cy_WString::GetAt(int index) const
{
    // An index outside the text gives 0, and the same test keeps a null block from being indexed,
    // since its length is 0.
    return index >= 0 && index < GetLength() ? GetString()[index] : 0;
}

void Cy_WString::SetAt(int index, char16_t ch)
{
    if (index < 0 || index >= GetLength())
        return;
    // Asking for the safe buffer makes a shared block private first, so that other strings holding
    // the same text do not see the change.
    if (auto* dst = reinterpret_cast<char16_t*>(GetSafeDataBuffer(-1, -1)))
        dst[index] = ch;
}
