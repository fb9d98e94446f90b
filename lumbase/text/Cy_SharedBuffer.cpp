// Counted data blocks in fixed capacity classes, and their holder.
#include "lumbase/text/Cy_SharedBuffer.h"

#include "lummempool/CyMemPool.h"
#include "platform/sync/Interlocked.h"

#include <algorithm>
#include <cstring>

namespace {

// With the 14 bytes of header and terminators, a block of the classes from
// 110 upward fills a power of two minus 4 bytes of the pool (from 2030 on,
// plus the 40 bytes or fewer that align and hold the text facts).
constexpr int32_t kClasses[] = {6, 14, 30, 48, 110, 238, 494, 1006, 2030, 4078, 8174, 16366, 32750};
constexpr int64_t kOverhead = int64_t(sizeof(Cy_SharedBuffer)) + 2;
constexpr int64_t kLargestRoom = INT32_MAX - 32768 - kOverhead;

// The pool bytes of a block of that capacity class: header, data,
// terminators and, for the larger classes, the text facts.
size_t AllocationBytes(int32_t capacity)
{
    if (capacity >= Cy_SharedBuffer::kTextFactsMinCapacity)
        return size_t(Cy_SharedBuffer::TextFactsOffset(capacity)) + sizeof(Cy_TextFacts);
    return size_t(capacity + kOverhead);
}

void StoreCursor(uint64_t* cursor, uint64_t value)
{
    __atomic_store_n(cursor, value, __ATOMIC_RELAXED);
}

void Terminate(Cy_SharedBuffer* block)
{
    block->Data()[block->length] = 0;
    block->Data()[block->length + 1] = 0;
}

}  // namespace

int32_t Cy_SharedBuffer::CapacityClass(int64_t room)
{
    if (room < 0)
        room = 0;
    for (int32_t c : kClasses)
        if (room <= c)
            return c;
    if (room > kLargestRoom)
        return -1;
    return int32_t(((room + 32785) & ~int64_t(32767)) - 18);
}

Cy_SharedBuffer* Cy_SharedBuffer::AllocSharedBuffer(int32_t length, int32_t minCapacity)
{
    length = std::max(length, 0);
    const int32_t capacity = CapacityClass(std::max(length, minCapacity));
    if (capacity < 0)
        return nullptr;
    auto* block = static_cast<Cy_SharedBuffer*>(CyMemAlloc(AllocationBytes(capacity)));
    if (!block)
        return nullptr;
    block->refCount = 0;
    block->length = length;
    block->capacity = capacity;
    block->ForgetTextFacts();
    Terminate(block);
    return block;
}

Cy_SharedBuffer* Cy_SharedBuffer::ReallocSharedBuffer(Cy_SharedBuffer* block, int32_t length, int32_t minCapacity)
{
    if (!block)
        return AllocSharedBuffer(length, minCapacity);
    length = std::max(length, 0);
    const int32_t room = std::max(length, minCapacity);
    if (block->capacity >= room) {
        block->ForgetTextFacts();  // the caller writes into it
        block->length = length;
        Terminate(block);
        return block;
    }
    Cy_SharedBuffer* grown = AllocSharedBuffer(length, minCapacity);
    if (!grown)
        return nullptr;
    std::memcpy(grown->Data(), block->Data(), size_t(std::min(block->length, length)));
    Terminate(grown);
    Release(block);
    return grown;
}

Cy_SharedBuffer* Cy_SharedBuffer::DupSharedBuffer(const Cy_SharedBuffer* block, int32_t length, int32_t minCapacity)
{
    if (!block)
        return nullptr;
    Cy_SharedBuffer* copy = AllocSharedBuffer(length, minCapacity);
    if (!copy)
        return nullptr;
    std::memcpy(copy->Data(), const_cast<Cy_SharedBuffer*>(block)->Data(), size_t(std::min(block->length, copy->length)));
    Terminate(copy);
    return copy;
}

void Cy_SharedBuffer::ForgetTextFacts()
{
    if (Cy_TextFacts* facts = TextFacts()) {
        __atomic_store_n(&facts->plainBytes, 0u, __ATOMIC_RELAXED);
        __atomic_store_n(&facts->formedBytes, 0u, __ATOMIC_RELAXED);
        __atomic_store_n(&facts->matcherSafeBytes, 0u, __ATOMIC_RELAXED);
        StoreCursor(&facts->lookup, 0);
        StoreCursor(&facts->counted, 0);
    }
}

void Cy_SharedBuffer::ClampTextFacts(int32_t length)
{
    Cy_TextFacts* facts = TextFacts();
    if (!facts)
        return;
    const uint32_t bytes = uint32_t(std::max(length, 0));
    for (uint32_t* prefix : {&facts->plainBytes, &facts->formedBytes})
        if (__atomic_load_n(prefix, __ATOMIC_RELAXED) > bytes)
            __atomic_store_n(prefix, bytes, __ATOMIC_RELAXED);
    if (__atomic_load_n(&facts->matcherSafeBytes, __ATOMIC_RELAXED) > bytes)
        __atomic_store_n(&facts->matcherSafeBytes, 0u, __ATOMIC_RELAXED);
    for (uint64_t* cursor : {&facts->lookup, &facts->counted})
        if (uint32_t(__atomic_load_n(cursor, __ATOMIC_RELAXED)) > bytes)
            StoreCursor(cursor, 0);
}

void Cy_SharedBuffer::AddRef(Cy_SharedBuffer* block)
{
    if (block)
        plat::InterlockedIncrement(&block->refCount);
}

void Cy_SharedBuffer::Release(Cy_SharedBuffer* block)
{
    if (!block)
        return;
    // The last holder frees with no locked step (no other thread holds it).
    if (__atomic_load_n(&block->refCount, __ATOMIC_ACQUIRE) == 1 || plat::InterlockedDecrement(&block->refCount) <= 0)
        CyMemFree(block);
}

Cy_SharedBufferObj::Cy_SharedBufferObj(const Cy_SharedBufferObj& other) : m_pData(other.m_pData)
{
    if (m_pData)
        Cy_SharedBuffer::AddRef(Block());
}

Cy_SharedBufferObj& Cy_SharedBufferObj::operator=(const Cy_SharedBufferObj& other)
{
    if (m_pData != other.m_pData) {
        if (other.m_pData)
            Cy_SharedBuffer::AddRef(other.Block());
        ReleaseBuffer();
        m_pData = other.m_pData;
    }
    return *this;
}

Cy_SharedBufferObj& Cy_SharedBufferObj::operator=(Cy_SharedBufferObj&& other) noexcept
{
    if (this != &other) {
        ReleaseBuffer();
        m_pData = other.m_pData;
        other.m_pData = nullptr;
    }
    return *this;
}

void Cy_SharedBufferObj::ShareData(char* data)
{
    if (data == m_pData)
        return;
    if (data)
        Cy_SharedBuffer::AddRef(Cy_SharedBuffer::FromData(data));
    ReleaseBuffer();
    m_pData = data;
}

void Cy_SharedBufferObj::ReleaseBuffer()
{
    if (m_pData) {
        Cy_SharedBuffer::Release(Block());
        m_pData = nullptr;
    }
}

void Cy_SharedBufferObj::Attach(Cy_SharedBuffer* block)
{
    if (block && block->refCount < 1)
        block->refCount = 1;
    ReleaseBuffer();
    m_pData = block ? block->Data() : nullptr;
}

char* Cy_SharedBufferObj::GetSafeDataBuffer(int length, int minCapacity)
{
    if (length < 0)
        length = GetDataLength();
    if (minCapacity < 0)
        minCapacity = length;
    if (!m_pData) {
        if (length < 1)
            return nullptr;
        Cy_SharedBuffer* block = Cy_SharedBuffer::AllocSharedBuffer(length, minCapacity);
        if (!block)
            return nullptr;
        Attach(block);
        return m_pData;
    }
    Cy_SharedBuffer* block = Block();
    if (GetRefCount() > 1) {
        Cy_SharedBuffer* copy = Cy_SharedBuffer::DupSharedBuffer(block, length, minCapacity);
        if (!copy)
            return nullptr;
        Attach(copy);
        return m_pData;
    }
    // The caller may write anywhere in the bytes handed out.
    block->ForgetTextFacts();
    if (block->capacity >= std::max(length, minCapacity)) {
        block->length = length;
        Terminate(block);
        return m_pData;
    }
    // Private and too small: grow in place through the pool when it can.
    const int32_t capacity = Cy_SharedBuffer::CapacityClass(std::max(length, minCapacity));
    if (capacity < 0)
        return nullptr;
    auto* grown = static_cast<Cy_SharedBuffer*>(CyMemRealloc(block, AllocationBytes(capacity)));
    if (!grown)
        return nullptr;
    grown->capacity = capacity;  // the facts move with the capacity
    grown->ForgetTextFacts();
    grown->length = length;
    Terminate(grown);
    m_pData = grown->Data();
    return m_pData;
}

bool Cy_SharedBufferObj::AllocDataBuffer(int length)
{
    Cy_SharedBuffer* block = Cy_SharedBuffer::AllocSharedBuffer(length, length);
    Attach(block);
    return block != nullptr;
}

char* Cy_SharedBufferObj::SetDataLength(int length, int minCapacity)
{
    if (length < 0)
        length = GetDataLength();
    return GetSafeDataBuffer(length, std::max(length, minCapacity));
}

char* Cy_SharedBufferObj::SetDataLengthW(int units, int minCapacity)
{
    if (units < 0)
        units = GetDataLength() / 2;
    const int64_t bytes = int64_t(units) * 2, room = std::max<int64_t>(bytes, int64_t(minCapacity) * 2);
    if (room > INT32_MAX)
        return nullptr;
    return GetSafeDataBuffer(int(bytes), int(room));
}

// Past the small capacity classes a block grows in 32 KiB steps; where the
// pool cannot extend a block in place, every step copies it whole, so text
// built by many appends would cost time quadratic in its length. Asking for
// half as much room again as the block holds keeps the copies linear in
// total. Below the largest class this changes nothing (the classes there
// grow faster already), and where half again would pass the largest block,
// the growth falls back to what is needed.
int Cy_SharedBufferObj::AppendRoom(int length) const
{
    const int capacity = GetCapacity();
    if (length <= capacity)
        return length;
    const int64_t grown = int64_t(capacity) + capacity / 2;
    return grown > length && Cy_SharedBuffer::CapacityClass(grown) >= 0 ? int(grown) : length;
}

char* Cy_SharedBufferObj::GrowDataLength(int length)
{
    return SetDataLength(length, AppendRoom(length));
}

char* Cy_SharedBufferObj::GrowDataLengthW(int units)
{
    if (int64_t(units) * 2 > INT32_MAX)
        return nullptr;
    return SetDataLengthW(units, AppendRoom(units * 2) / 2);
}

void Cy_SharedBufferObj::SetLengthKeepBlock(int length)
{
    Cy_SharedBuffer* block = Block();
    block->ClampTextFacts(length);
    block->length = length;
    Terminate(block);
}

void Cy_SharedBufferObj::StoreByte(int pos, char value)
{
    if (pos < 0 || pos >= GetDataLength())
        return;
    if (char* data = GetSafeDataBuffer(-1, -1))
        data[pos] = value;
}

void Cy_SharedBufferObj::FitToText()
{
    if (!m_pData)
        return;
    const int capacity = Block()->capacity;
    const int length = int(strnlen(m_pData, size_t(capacity)));
    if (length > 0)
        GetSafeDataBuffer(length, -1);
    else
        ReleaseBuffer();
}

void Cy_SharedBufferObj::FitToTextW()
{
    if (!m_pData)
        return;
    const int units = Block()->capacity / 2;
    int n = 0;
    while (n < units && (m_pData[2 * n] || m_pData[2 * n + 1]))
        ++n;
    if (n > 0)
        GetSafeDataBuffer(2 * n, -1);
    else
        ReleaseBuffer();
}
