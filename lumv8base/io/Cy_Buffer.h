// Counted byte blocks: Cy_BuffHeap is the block (the text block's header
// and storage, bytes instead of units), Cy_Buffer the holder that shares it
// and copies it before writing, as Cy_XString does for texts.
//
// Operations that need memory return -1 on failure and leave the bytes as
// they were.
#pragma once

#include "lumv8base/LumV8BaseExport.h"
#include "lumv8base/text/Cy_XString.h"

#include <atomic>
#include <cstdint>

namespace lumrt {

class LUMV8BASE_API Cy_BuffHeap {
public:
    // The most bytes a block holds (the text block's limit in bytes).
    static constexpr int32_t kMaxLength = 0x7FFFFE00;

    // A block with room for capacity bytes, one reference, length 0; null
    // for a negative capacity, one past kMaxLength, or no memory.
    static Cy_BuffHeap* Create(int32_t capacity);

    void AddRef() { m_refs.fetch_add(1, std::memory_order_relaxed); }
    void Release();
    int32_t GetRefCount() const { return m_refs.load(std::memory_order_acquire); }
    int32_t GetLength() const { return m_length; }
    int32_t GetCapacity() const { return m_capacity; }
    uint8_t* GetData() { return reinterpret_cast<uint8_t*>(this + 1); }
    const uint8_t* GetData() const { return reinterpret_cast<const uint8_t*>(this + 1); }
    // At most the capacity; a zero byte follows the data, so a buffer of
    // code-page text reads as a C string.
    void SetLength(int32_t length);

    Cy_BuffHeap(const Cy_BuffHeap&) = delete;
    Cy_BuffHeap& operator=(const Cy_BuffHeap&) = delete;

private:
    Cy_BuffHeap() = default;
    ~Cy_BuffHeap() = default;

    std::atomic<int32_t> m_refs{1};
    int32_t m_length = 0;
    int32_t m_capacity = 0;
};

static_assert(sizeof(Cy_BuffHeap) == 12, "the header is three 32-bit words");

class LUMV8BASE_API Cy_Buffer {
public:
    Cy_Buffer() = default;
    Cy_Buffer(const void* data, int32_t length) { Set(data, length); }
    Cy_Buffer(const Cy_Buffer& other);
    Cy_Buffer(Cy_Buffer&& other) noexcept : m_heap(other.m_heap) { other.m_heap = nullptr; }
    ~Cy_Buffer();
    Cy_Buffer& operator=(const Cy_Buffer& other);
    Cy_Buffer& operator=(Cy_Buffer&& other) noexcept;

    int Set(const void* data, int32_t length);
    int Append(const void* data, int32_t length);
    // Inserts at position (clamped to 0 .. length).
    int Insert(int32_t position, const void* data, int32_t length);
    // Removes count bytes from position, clamped to the data; 0 or -1.
    int Delete(int32_t position, int32_t count);
    void Empty();
    // The bytes made this buffer's own, with length set to length (new
    // bytes are zero); null when memory is exhausted or length < 0.
    uint8_t* GetSafeBuff(int32_t length);
    // Appends text converted to the code page (65001: UTF-8), without a
    // terminating zero.
    int AppendText(const Cy_XString& text, uint32_t codePage);

    // Replaces the bytes by the decoding of Base64 text (blanks and line
    // breaks between the characters are skipped, padding is optional). -1,
    // bytes unchanged, for any other character or a lone last character.
    int DecodeBase64(const char16_t* text, int32_t length = -1);
    // The Base64 text of the bytes, padded, in one line.
    Cy_XString EncodeBase64() const;

    int32_t GetLength() const { return m_heap ? m_heap->GetLength() : 0; }
    bool IsEmpty() const { return GetLength() == 0; }
    // Never null.
    const uint8_t* GetData() const;
    const Cy_BuffHeap* GetHeap() const { return m_heap; }

    bool operator==(const Cy_Buffer& other) const;

private:
    // Makes the block this buffer's own with room for capacity bytes.
    bool MakeWritable(int32_t capacity);

    Cy_BuffHeap* m_heap = nullptr;
};

}  // namespace lumrt
