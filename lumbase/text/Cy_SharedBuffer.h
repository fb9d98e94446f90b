// The counted data block behind every string and byte buffer, and its
// copy-on-write holder.
//
// Block layout, one allocation from the memory pool:
//
//   [refCount:int32][length:int32][capacity:int32][data: capacity bytes][0][0]
//                                                 ^ holders point here
//
// 1. A fresh block has count 0; the holder that takes it raises it to 1.
// 2. Copies share the block (count + 1, locked); the release that brings the
//    count to 0 or below frees it.
// 3. A holder writes only to a private block (count 1): GetSafeDataBuffer
//    duplicates a shared block first.
// 4. After GetSafeDataBuffer the two bytes at data[length] are zero, so the
//    data reads as NUL-terminated 8-bit or 16-bit text.
#pragma once

#include "platform/sync/Interlocked.h"

#include <cstdint>

struct Cy_SharedBuffer {
    int32_t refCount;
    int32_t length;
    int32_t capacity;

    char* Data() { return reinterpret_cast<char*>(this + 1); }
    static Cy_SharedBuffer* FromData(const void* data)
    {
        return reinterpret_cast<Cy_SharedBuffer*>(const_cast<char*>(static_cast<const char*>(data))) - 1;
    }

    // The capacity class that holds room bytes, or −1 when none can.
    static int32_t CapacityClass(int64_t room);

    // New block (count 0) of the capacity class of max(length, minCapacity),
    // with its length set. Null when memory runs out or the size is absurd.
    static Cy_SharedBuffer* AllocSharedBuffer(int32_t length, int32_t minCapacity);

    // A block of at least max(length, minCapacity) room holding the old
    // bytes; a block with room enough comes back as it is. The old block is
    // released when a new one replaces it. Null (old block untouched) when
    // memory runs out.
    static Cy_SharedBuffer* ReallocSharedBuffer(Cy_SharedBuffer* block, int32_t length, int32_t minCapacity);

    // A new block with the first min(old length, length) bytes; the old
    // block is left alone.
    static Cy_SharedBuffer* DupSharedBuffer(const Cy_SharedBuffer* block, int32_t length, int32_t minCapacity);

    // Locked count changes; Release frees the block when the count drops to 0.
    static void AddRef(Cy_SharedBuffer* block);
    static void Release(Cy_SharedBuffer* block);
};

class Cy_SharedBufferObj {
public:
    Cy_SharedBufferObj() = default;
    Cy_SharedBufferObj(const Cy_SharedBufferObj& other);
    Cy_SharedBufferObj(Cy_SharedBufferObj&& other) noexcept : m_pData(other.m_pData) { other.m_pData = nullptr; }
    Cy_SharedBufferObj& operator=(const Cy_SharedBufferObj& other);
    Cy_SharedBufferObj& operator=(Cy_SharedBufferObj&& other) noexcept;
    ~Cy_SharedBufferObj() { ReleaseBuffer(); }

    // Bytes in use; 0 for no block.
    int GetDataLength() const { return m_pData ? Block()->length : 0; }
    int GetCapacity() const { return m_pData ? Block()->capacity : 0; }
    // Holders of the block (0 for no block).
    int GetRefCount() const { return m_pData ? plat::InterlockedRead(&Block()->refCount) : 0; }
    bool IsShared() const { return GetRefCount() > 1; }

    // A writable, private block of length bytes (negative: keep the length)
    // with at least max(length, minCapacity) room (negative minCapacity: the
    // length). Null with no block and a length below 1, or when memory runs
    // out (the holder is then unchanged).
    char* GetSafeDataBuffer(int length, int minCapacity);

    // Replaces the block by a fresh private one of that length (content not
    // initialised). False when memory runs out (the holder is then empty).
    bool AllocDataBuffer(int length);

    // GetSafeDataBuffer(length, max(length, minCapacity)); the growing
    // members pass −1 so that capacity follows the classes.
    char* SetDataLength(int length, int minCapacity = -1);

    // The same in UTF-16 units (lengths and capacities doubled).
    char* SetDataLengthW(int units, int minCapacity = -1);

    // SetDataLength for appends: a block that must grow takes half as much
    // room again as it holds, so that many appends copy linearly in total.
    char* GrowDataLength(int length);
    // The same in UTF-16 units.
    char* GrowDataLengthW(int units);

    // Length becomes the C-string length of the data; an empty text drops
    // the block.
    void FitToText();
    // The same for UTF-16 text.
    void FitToTextW();

    // Drops the reference and leaves the holder empty.
    void ReleaseBuffer();

    // The raw data pointer (null when empty), and taking a share of the
    // block behind another such pointer: how values and other holders that
    // keep bare data pointers pass blocks around.
    char* GetDataPointer() const { return m_pData; }
    void ShareData(char* data);
    // ShareData for a holder with no block yet and a block's data (never
    // null), inline: lists share one name's block among many members.
    void ShareDataOnEmpty(char* data)
    {
        plat::InterlockedIncrement(&Cy_SharedBuffer::FromData(data)->refCount);
        m_pData = data;
    }

protected:
    Cy_SharedBuffer* Block() const { return Cy_SharedBuffer::FromData(m_pData); }
    // Takes a block (count 0 or already counted for this holder) as the
    // holder's own, releasing the old one.
    void Attach(Cy_SharedBuffer* block);
    void SetLengthKeepBlock(int length);
    // The byte at pos, 0 outside the data; and a store that ignores
    // positions outside the data and makes the block private first.
    char ByteAt(int pos) const { return pos >= 0 && pos < GetDataLength() ? m_pData[pos] : 0; }
    void StoreByte(int pos, char value);
    // The room an append to length bytes asks for (see GrowDataLength).
    int AppendRoom(int length) const;

    char* m_pData = nullptr;
};
