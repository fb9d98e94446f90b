// The counted block of code-page text: the UTF-16 block's header (count,
// length, capacity) with bytes and a zero byte after them. Made from
// UTF-16 text in a code page; released as the other counted blocks are.
#pragma once

#include "lumv8base/LumV8BaseExport.h"

#include <atomic>
#include <cstdint>

namespace lumrt {

class LUMV8BASE_API Cy_AStrHeap {
public:
    // length units of text (-1: up to its zero) in the code page (65001:
    // UTF-8); null for an unknown code page or no memory. The empty text
    // gives a block of length 0.
    static Cy_AStrHeap* CreateAStrHeapFromXStr(const char16_t* text, int32_t length, uint32_t codePage);

    void AddRef() { m_refs.fetch_add(1, std::memory_order_relaxed); }
    void Release();
    int32_t GetLength() const { return m_length; }
    const char* GetData() const { return reinterpret_cast<const char*>(this + 1); }

    Cy_AStrHeap(const Cy_AStrHeap&) = delete;
    Cy_AStrHeap& operator=(const Cy_AStrHeap&) = delete;

private:
    Cy_AStrHeap() = default;
    ~Cy_AStrHeap() = default;
    char* Data() { return reinterpret_cast<char*>(this + 1); }

    std::atomic<int32_t> m_refs{1};
    int32_t m_length = 0;
    int32_t m_capacity = 0;
};

static_assert(sizeof(Cy_AStrHeap) == 12, "the header is three 32-bit words");

}  // namespace lumrt
