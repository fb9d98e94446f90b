// The counted text block: allocation, release and UTF-8 intake.
#include "lumv8base/text/Cy_XStrHeap.h"

#include "lumv8base/text/Cy_Utf.h"
#include "lummem/CyMem.h"

#include <cstring>
#include <new>

namespace lumrt {

// Builds and frees the block behind a text and decides how large it is. The copying factories go
// through Create, which allocates the header, the units and one extra unit for the closing zero;
// they then fill the data and call SetLength last. A new block has one reference, which belongs to
// the caller, and Release destroys the block when the last reference goes.
Cy_XStrHeap* Cy_XStrHeap::Create(int32_t capacity)
{
    if (capacity < 0 || capacity > kMaxLength)
        return nullptr;
    const size_t bytes = sizeof(Cy_XStrHeap) + (static_cast<size_t>(capacity) + 1) * sizeof(char16_t);
    void* block = CyMemAlloc(bytes);
    if (!block)
        return nullptr;
    auto* heap = new (block) Cy_XStrHeap;
    heap->m_capacity = capacity;
    heap->GetData()[0] = 0;
    return heap;
}

Cy_XStrHeap* Cy_XStrHeap::CreateXStrHeap(const char16_t* text, int32_t length)
{
    if (length < 0)
        length = TextLength(text);
    Cy_XStrHeap* heap = Create(length);
    if (!heap)
        return nullptr;
    if (length > 0)
        std::memcpy(heap->GetData(), text, static_cast<size_t>(length) * sizeof(char16_t));
    heap->SetLength(length);
    return heap;
}

Cy_XStrHeap* Cy_XStrHeap::CreateXStrHeapFromUtf8(const char* text, int32_t length)
{
    if (length < 0)
        length = text ? static_cast<int32_t>(std::strlen(text)) : 0;
    // A UTF-8 byte never yields more than one UTF-16 unit.
    Cy_XStrHeap* heap = Create(length);
    if (!heap)
        return nullptr;
    heap->SetLength(CyUtf8ToUtf16(text, length, heap->GetData()));
    return heap;
}

void Cy_XStrHeap::Release()
{
    // fetch_sub returns the count before the drop, so 1 marks the last holder; acq_rel lets that
    // holder see the other threads' writes before it frees the block.
    if (m_refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        this->~Cy_XStrHeap();
        CyMemFreeHeapNode(this);
    }
}

void Cy_XStrHeap::SetLength(int32_t length)
{
    if (length < 0)
        length = 0;
    if (length > m_capacity)
        length = m_capacity;
    m_length = length;
    // At full capacity the zero lands in the extra unit that Create added.
    GetData()[length] = 0;
}

int32_t Cy_XStrHeap::GrowCapacity(int32_t length)
{
    if (length < 0 || length > kMaxLength)
        return -1;
    int64_t capacity = 16;
    // 17 units ask for 32 and 100 for 128; near the limit the doubled value is cut to kMaxLength.
    while (capacity < length)
        capacity *= 2;
    return capacity > kMaxLength ? kMaxLength : static_cast<int32_t>(capacity);
}

int32_t Cy_XStrHeap::TextLength(const char16_t* text)
{
    if (!text)
        return 0;
    const char16_t* end = text;
    while (*end && end - text < kMaxLength)
        ++end;
    return static_cast<int32_t>(end - text);
}

}  // namespace lumrt
