// The runtime's text: sharing, copy on write, search and slicing.
#include "lumv8base/text/Cy_XString.h"

#include "lumv8base/text/Cy_Utf.h"

#include <cstring>

namespace lumrt {

// Holds a text as one pointer to a counted block and does its assignment, appending, slicing and
// comparison. Copying a text adds a reference; Set and SetUtf8 build a new block and hand it to
// Adopt, while ConcatInPlace and GetSafeDataBuffer go through MakeWritable before they touch
// units. On both paths the new block exists before the old one is released, so a failed allocation
// leaves the text unchanged. An empty text may have no block or a block of length 0, so emptiness
// is judged by length.
const Cy_XString Cy_XString::_CyNullString;

Cy_XString::Cy_XString(const Cy_XString& other) : m_heap(other.m_heap)
{
    if (m_heap)
        m_heap->AddRef();
}

Cy_XString::~Cy_XString()
{
    if (m_heap)
        m_heap->Release();
}

Cy_XString& Cy_XString::operator=(const Cy_XString& other)
{
    // Taking the new reference first keeps the block alive when a text is assigned to itself.
    if (other.m_heap)
        other.m_heap->AddRef();
    if (m_heap)
        m_heap->Release();
    m_heap = other.m_heap;
    return *this;
}

Cy_XString& Cy_XString::operator=(Cy_XString&& other) noexcept
{
    // Without this test a self-move would release the block and leave the text empty.
    if (this != &other) {
        if (m_heap)
            m_heap->Release();
        m_heap = other.m_heap;
        other.m_heap = nullptr;
    }
    return *this;
}

int Cy_XString::Set(const char16_t* text, int32_t length)
{
    if (length < 0)
        length = Cy_XStrHeap::TextLength(text);
    if (!text || length == 0) {
        Empty();
        return 0;
    }
    // The units are copied before Adopt lets the old block go, so text may point into this very
    // text.
    return Adopt(Cy_XStrHeap::CreateXStrHeap(text, length));
}

int Cy_XString::SetUtf8(const char* text, int32_t length)
{
    if (length < 0)
        length = text ? static_cast<int32_t>(std::strlen(text)) : 0;
    if (!text || length == 0) {
        Empty();
        return 0;
    }
    return Adopt(Cy_XStrHeap::CreateXStrHeapFromUtf8(text, length));
}

int Cy_XString::ConcatInPlace(const char16_t* text, int32_t length)
{
    if (length < 0)
        length = Cy_XStrHeap::TextLength(text);
    if (!text || length == 0)
        return 0;
    const int32_t old = GetLength();
    // Written as a subtraction so that old + length cannot overflow below.
    if (length > Cy_XStrHeap::kMaxLength - old)
        return -1;
    // The text may be this one's own (s.ConcatInPlace(s)): keep the old
    // block alive until the copy is done.
    Cy_XStrHeap* keep = m_heap;
    if (keep)
        keep->AddRef();
    const bool ok = MakeWritable(old + length);
    if (ok) {
        std::memmove(m_heap->GetData() + old, text, static_cast<size_t>(length) * sizeof(char16_t));
        m_heap->SetLength(old + length);
    }
    if (keep)
        keep->Release();
    return ok ? 0 : -1;
}

void Cy_XString::Empty()
{
    if (m_heap)
        m_heap->Release();
    m_heap = nullptr;
}

bool Cy_XString::MakeWritable(int32_t capacity)
{
    // A count of 1 means no other text can see the change; a shared or too small block is
    // replaced.
    if (m_heap && m_heap->GetRefCount() == 1 && m_heap->GetCapacity() >= capacity)
        return true;
    const int32_t grown = Cy_XStrHeap::GrowCapacity(capacity);
    Cy_XStrHeap* heap = grown < 0 ? nullptr : Cy_XStrHeap::Create(grown);
    if (!heap)
        return false;
    // A smaller capacity cuts the text: 40 units in a shared block, with capacity 10 asked, move
    // to a block of 16 and keep 10.
    const int32_t length = GetLength() < capacity ? GetLength() : capacity;
    if (length > 0)
        std::memcpy(heap->GetData(), m_heap->GetData(), static_cast<size_t>(length) * sizeof(char16_t));
    heap->SetLength(length);
    return Adopt(heap) == 0;
}

// Takes over the reference the new block was created with, so there is no AddRef here.
int Cy_XString::Adopt(Cy_XStrHeap* heap)
{
    if (!heap)
        return -1;
    if (m_heap)
        m_heap->Release();
    m_heap = heap;
    return 0;
}

// A copy of the text made while the returned pointer is in use shares the block and would see
// writes through it.
char16_t* Cy_XString::GetSafeDataBuffer(int32_t length)
{
    if (length < 0)
        length = GetLength();
    if (!MakeWritable(length))
        return nullptr;
    // Units past the old length are zero rather than whatever the block held.
    const int32_t old = m_heap->GetLength();
    if (length > old)
        std::memset(m_heap->GetData() + old, 0, static_cast<size_t>(length - old) * sizeof(char16_t));
    m_heap->SetLength(length);
    return m_heap->GetData();
}

char16_t Cy_XString::GetAt(int32_t index) const
{
    return index >= 0 && index < GetLength() ? GetString()[index] : 0;
}

int32_t Cy_XString::Find(char16_t unit, int32_t start) const
{
    const char16_t* s = GetString();
    for (int32_t i = start < 0 ? 0 : start; i < GetLength(); ++i)
        if (s[i] == unit)
            return i;
    return -1;
}

int32_t Cy_XString::Find(const char16_t* text, int32_t start) const
{
    const int32_t n = Cy_XStrHeap::TextLength(text);
    const char16_t* s = GetString();
    if (start < 0)
        start = 0;
    for (int32_t i = start; i + n <= GetLength(); ++i)
        if (std::memcmp(s + i, text, static_cast<size_t>(n) * sizeof(char16_t)) == 0)
            return i;
    return -1;
}

int32_t Cy_XString::ReverseFind(char16_t unit) const
{
    const char16_t* s = GetString();
    for (int32_t i = GetLength() - 1; i >= 0; --i)
        if (s[i] == unit)
            return i;
    return -1;
}

Cy_XString Cy_XString::Mid(int32_t start, int32_t count) const
{
    const int32_t length = GetLength();
    if (start < 0)
        start = 0;
    if (start >= length)
        return Cy_XString();
    // Comparing with length - start avoids the overflow that start + count could have: "hello"
    // from 3 for 10 units gives "lo".
    if (count < 0 || count > length - start)
        count = length - start;
    if (start == 0 && count == length)
        return *this;
    return Cy_XString(GetString() + start, count);
}

void Cy_XString::Trim()
{
    auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    const char16_t* s = GetString();
    int32_t first = 0;
    int32_t last = GetLength();
    while (first < last && blank(s[first]))
        ++first;
    while (last > first && blank(s[last - 1]))
        --last;
    // For " a " first is 1 and last is 2; with nothing but blanks both end at the length, and Mid
    // then returns the empty text.
    if (first > 0 || last < GetLength())
        *this = Mid(first, last - first);
}

int32_t Cy_XString::ToUtf8(char* out, int32_t capacity) const
{
    return CyUtf16ToUtf8(GetString(), GetLength(), out, capacity);
}

bool Cy_XString::operator==(const Cy_XString& other) const
{
    // This also covers two empty texts without a block; otherwise length and units decide, zero
    // units inside the text included.
    if (m_heap == other.m_heap)
        return true;
    return GetLength() == other.GetLength() &&
           std::memcmp(GetString(), other.GetString(), static_cast<size_t>(GetLength()) * sizeof(char16_t)) == 0;
}

bool Cy_XString::operator==(const char16_t* text) const
{
    const int32_t n = Cy_XStrHeap::TextLength(text);
    return n == GetLength() && std::memcmp(GetString(), text ? text : u"", static_cast<size_t>(n) * sizeof(char16_t)) == 0;
}

Cy_XString operator+(const Cy_XString& a, const Cy_XString& b)
{
    // out shares a's block until the append gives it its own, so a keeps its text.
    Cy_XString out(a);
    out.ConcatInPlace(b);
    return out;
}

Cy_XString operator+(const Cy_XString& a, const char16_t* b)
{
    Cy_XString out(a);
    out.ConcatInPlace(b);
    return out;
}

Cy_XString operator+(const char16_t* a, const Cy_XString& b)
{
    Cy_XString out(a);
    out.ConcatInPlace(b);
    return out;
}

}  // namespace lumrt
