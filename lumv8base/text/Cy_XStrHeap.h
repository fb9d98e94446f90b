// The counted storage block behind the runtime's texts.
//
// A block is one CyMemAlloc allocation: a 12-byte header (reference count,
// length and capacity in UTF-16 units) followed by the text and a zero
// unit. Copies of a text share the block by reference; the last release
// hands the block back through lummem's CyMemFreeHeapNode. A writer must
// hold the only reference (Cy_XString copies a shared block first).
#pragma once

#include "lumv8base/LumV8BaseExport.h"

#include <atomic>
#include <cstdint>

namespace lumrt {

class LUMV8BASE_API Cy_XStrHeap {
public:
    // The longest text a block holds: the byte size of the block then still
    // fits in 31 bits, so no size computation can overflow.
    static constexpr int32_t kMaxLength = 0x3FFFFF00;

    // A block with room for capacity units, one reference, length 0; null
    // when capacity is negative or past kMaxLength, or memory is exhausted.
    static Cy_XStrHeap* Create(int32_t capacity);
    // A block holding a copy of length units of text (-1: up to its zero).
    static Cy_XStrHeap* CreateXStrHeap(const char16_t* text, int32_t length);
    // A block holding UTF-8 text converted (-1: up to its zero byte).
    // Malformed sequences become U+FFFD.
    static Cy_XStrHeap* CreateXStrHeapFromUtf8(const char* text, int32_t length);
    // A block holding text of a code page converted (65001: UTF-8; -1
    // length: up to its zero byte); null for an unknown code page, bytes
    // the code page cannot read, or no memory.
    static Cy_XStrHeap* CreateXStrHeapFromAStr(const char* text, int32_t length, uint32_t codePage);

    void AddRef() { m_refs.fetch_add(1, std::memory_order_relaxed); }
    // Drops one reference; the last frees the block.
    void Release();

    int32_t GetRefCount() const { return m_refs.load(std::memory_order_acquire); }
    int32_t GetLength() const { return m_length; }
    int32_t GetCapacity() const { return m_capacity; }
    char16_t* GetData() { return reinterpret_cast<char16_t*>(this + 1); }
    const char16_t* GetData() const { return reinterpret_cast<const char16_t*>(this + 1); }
    // Sets the length (at most the capacity) and writes the zero unit.
    void SetLength(int32_t length);

    // The capacity a text growing to length units asks for: fixed classes,
    // so that repeated appends copy the text only a logarithmic number of
    // times. -1 past kMaxLength.
    static int32_t GrowCapacity(int32_t length);

    // The number of UTF-16 units of a zero-terminated text.
    static int32_t TextLength(const char16_t* text);

    Cy_XStrHeap(const Cy_XStrHeap&) = delete;
    Cy_XStrHeap& operator=(const Cy_XStrHeap&) = delete;

private:
    Cy_XStrHeap() = default;
    ~Cy_XStrHeap() = default;

    std::atomic<int32_t> m_refs{1};
    int32_t m_length = 0;
    int32_t m_capacity = 0;
};

static_assert(sizeof(Cy_XStrHeap) == 12, "the header is three 32-bit words");

}  // namespace lumrt
