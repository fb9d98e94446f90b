// The counted byte block and its holder.
#include "lumv8base/io/Cy_Buffer.h"

#include "lummem/CyMem.h"
#include "platform/codepage/CodePage.h"

#include <cstring>
#include <new>

namespace lumrt {

// Stores bytes in reference-counted blocks that several Cy_Buffer holders can share, and puts off
// copying until one of them writes. Insert, Delete, GetSafeBuff and AppendText call MakeWritable
// before they touch bytes, and Append is an Insert at the end; Set builds a new block instead. Any
// of these may replace the block, so a pointer taken from GetData earlier must not be used
// afterwards. Only the count is atomic: threads may share a block through separate holders, but
// must not change one holder at the same time.
Cy_BuffHeap* Cy_BuffHeap::Create(int32_t capacity)
{
    if (capacity < 0 || capacity > kMaxLength)
        return nullptr;
    void* block = CyMemAlloc(sizeof(Cy_BuffHeap) + static_cast<size_t>(capacity) + 1);
    if (!block)
        return nullptr;
    auto* heap = new (block) Cy_BuffHeap;
    heap->m_capacity = capacity;
    heap->GetData()[0] = 0;
    return heap;
}

void Cy_BuffHeap::Release()
{
    // fetch_sub returns the count before the change, so 1 means this was the last reference.
    if (m_refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        this->~Cy_BuffHeap();
        CyMemFreeHeapNode(this);
    }
}

// Writes into the block without looking at the count, so callers first make sure that it is not
// shared.
void Cy_BuffHeap::SetLength(int32_t length)
{
    if (length < 0)
        length = 0;
    if (length > m_capacity)
        length = m_capacity;
    m_length = length;
    GetData()[length] = 0;
}

Cy_Buffer::Cy_Buffer(const Cy_Buffer& other) : m_heap(other.m_heap)
{
    if (m_heap)
        m_heap->AddRef();
}

Cy_Buffer::~Cy_Buffer()
{
    Empty();
}

Cy_Buffer& Cy_Buffer::operator=(const Cy_Buffer& other)
{
    // The reference is taken before Empty, so self-assignment cannot free the block in between.
    Cy_BuffHeap* keep = other.m_heap;
    if (keep)
        keep->AddRef();
    Empty();
    m_heap = keep;
    return *this;
}

Cy_Buffer& Cy_Buffer::operator=(Cy_Buffer&& other) noexcept
{
    if (this != &other) {
        Empty();
        m_heap = other.m_heap;
        other.m_heap = nullptr;
    }
    return *this;
}

void Cy_Buffer::Empty()
{
    Cy_BuffHeap* heap = m_heap;
    m_heap = nullptr;
    if (heap)
        heap->Release();
}

const uint8_t* Cy_Buffer::GetData() const
{
    // A holder without a block still gives a readable address, which operator== relies on when it
    // hands both sides to memcmp.
    static const uint8_t none[1] = {0};
    return m_heap ? m_heap->GetData() : none;
}

bool Cy_Buffer::MakeWritable(int32_t capacity)
{
    // A count of 1 means that no other holder can see the write.
    if (m_heap && m_heap->GetRefCount() == 1 && m_heap->GetCapacity() >= capacity)
        return true;
    int32_t length = GetLength();
    int32_t room = capacity;
    // Growing appends copy a logarithmic number of times.
    if (m_heap && capacity > m_heap->GetCapacity()) {
        // With a capacity of 100, a request for 101 gets 200 and one for 250 gets 250.
        int64_t doubled = static_cast<int64_t>(m_heap->GetCapacity()) * 2;
        if (doubled > capacity)
            room = doubled > Cy_BuffHeap::kMaxLength ? Cy_BuffHeap::kMaxLength : static_cast<int32_t>(doubled);
    }
    Cy_BuffHeap* heap = Cy_BuffHeap::Create(room);
    if (!heap)
        return false;
    if (length > 0)
        std::memcpy(heap->GetData(), m_heap->GetData(), static_cast<size_t>(length));
    heap->SetLength(length);
    Empty();
    m_heap = heap;
    return true;
}

int Cy_Buffer::Set(const void* data, int32_t length)
{
    if (length < 0 || (length > 0 && !data))
        return -1;
    if (length == 0) {
        Empty();
        return 0;
    }
    // The copy is complete before the old block goes, so data may point into this buffer and a
    // failure changes nothing.
    Cy_BuffHeap* heap = Cy_BuffHeap::Create(length);
    if (!heap)
        return -1;
    std::memcpy(heap->GetData(), data, static_cast<size_t>(length));
    heap->SetLength(length);
    Empty();
    m_heap = heap;
    return 0;
}

int Cy_Buffer::Append(const void* data, int32_t length)
{
    return Insert(GetLength(), data, length);
}

int Cy_Buffer::Insert(int32_t position, const void* data, int32_t length)
{
    if (length < 0 || (length > 0 && !data))
        return -1;
    if (length == 0)
        return 0;
    int32_t old = GetLength();
    // Subtracting from the limit avoids the overflow that old + length could cause.
    if (length > Cy_BuffHeap::kMaxLength - old)
        return -1;
    if (position < 0)
        position = 0;
    if (position > old)
        position = old;
    // Data inside this buffer's own block must outlive the block's move.
    Cy_Buffer keep;
    const auto* from = static_cast<const uint8_t*>(data);
    // The second reference raises the count to 2, so MakeWritable has to copy, and data still
    // points at unshifted bytes in the old block.
    if (m_heap && from >= m_heap->GetData() && from <= m_heap->GetData() + m_heap->GetCapacity())
        keep = *this;
    if (!MakeWritable(old + length))
        return -1;
    uint8_t* bytes = m_heap->GetData();
    // The tail moves up first, and memmove is needed because the two ranges may overlap.
    std::memmove(bytes + position + length, bytes + position, static_cast<size_t>(old - position));
    std::memcpy(bytes + position, data, static_cast<size_t>(length));
    m_heap->SetLength(old + length);
    return 0;
}

int Cy_Buffer::Delete(int32_t position, int32_t count)
{
    int32_t old = GetLength();
    if (position < 0 || count <= 0 || position >= old)
        return 0;
    // With 10 bytes, position 7 and count 5, count becomes 3.
    if (count > old - position)
        count = old - position;
    if (!MakeWritable(old))
        return -1;
    uint8_t* bytes = m_heap->GetData();
    std::memmove(bytes + position, bytes + position + count, static_cast<size_t>(old - position - count));
    m_heap->SetLength(old - count);
    return 0;
}

uint8_t* Cy_Buffer::GetSafeBuff(int32_t length)
{
    if (length < 0 || !MakeWritable(length))
        return nullptr;
    int32_t old = m_heap->GetLength();
    // Grown space may hold leftovers from earlier, longer contents, so it is cleared.
    if (length > old)
        std::memset(m_heap->GetData() + old, 0, static_cast<size_t>(length - old));
    m_heap->SetLength(length);
    return m_heap->GetData();
}

int Cy_Buffer::AppendText(const Cy_XString& text, uint32_t codePage)
{
    if (text.IsEmpty())
        return 0;
    // The first call only measures; the second converts straight into the block.
    int need = plat::WideCharToMultiByte(codePage, text.GetString(), text.GetLength(), nullptr, 0);
    if (need <= 0)
        return -1;
    int32_t old = GetLength();
    if (need > Cy_BuffHeap::kMaxLength - old || !MakeWritable(old + need))
        return -1;
    int done = plat::WideCharToMultiByte(codePage, text.GetString(), text.GetLength(),
                                         reinterpret_cast<char*>(m_heap->GetData() + old), need);
    if (done <= 0) {
        // The failed conversion may have overwritten the terminating zero, which SetLength puts
        // back.
        m_heap->SetLength(old);
        return -1;
    }
    m_heap->SetLength(old + done);
    return 0;
}

bool Cy_Buffer::operator==(const Cy_Buffer& other) const
{
    return GetLength() == other.GetLength() &&
           std::memcmp(GetData(), other.GetData(), static_cast<size_t>(GetLength())) == 0;
}

}  // namespace lumrt
