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
// 5. A block of capacity kTextFactsMinCapacity or more also holds, after its
//    terminators (at the next multiple of 8 from the block start), the text
//    facts below. A fresh block knows nothing; every member that hands out
//    or changes bytes the facts describe forgets or clamps them.
#pragma once

#include "platform/sync/Interlocked.h"

#include <cstdint>

// What readers of a text learnt about its leading bytes, so that character
// positions (Cy_XString's W members) need not walk the text from its start
// each time. Each field describes a prefix of the bytes, so appends leave it
// true. Readers of a shared block write them as they learn more: every
// access is a relaxed atomic one and every value ever stored is true, so
// readers on other threads see either the old fact or the new one; a cursor
// keeps its character index and byte offset in one word for that reason.
struct Cy_TextFacts {
    // Leading bytes in 0x01..0x7F: there the character index is the offset.
    uint32_t plainBytes;
    // Leading bytes of whole, well-formed characters (no lead byte is a
    // continuation byte 0x80..0xBF, every following byte is one): there a
    // character starts at each byte that is not a continuation byte, so a
    // walk may also go backwards.
    uint32_t formedBytes;
    // Character cursors, (index << 32) | byte offset: the offset is where
    // character index starts, at most the length, and no character before
    // it starts with a zero byte. One follows position lookups, the other
    // the counts up to the end.
    uint64_t lookup;
    uint64_t counted;
    // Leading bytes of whole characters that the regular-expression matcher
    // may read with its own check off (Cy_Pcre_p.h): a verdict that stands
    // until a writer changes the bytes, so a text searched many times is
    // checked once. A cut shorter than it drops it, since the cut may fall
    // inside a character.
    uint32_t matcherSafeBytes;
};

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

    // Smaller blocks hold no text facts: their texts are short enough to
    // walk, and they keep the sizes the allocator serves fastest.
    static constexpr int32_t kTextFactsMinCapacity = 2030;
    // The block's text facts, null for a block too small to hold them.
    Cy_TextFacts* TextFacts()
    {
        if (capacity < kTextFactsMinCapacity)
            return nullptr;
        return reinterpret_cast<Cy_TextFacts*>(reinterpret_cast<char*>(this) + TextFactsOffset(capacity));
    }
    static int64_t TextFactsOffset(int32_t capacity)
    {
        return (int64_t(sizeof(Cy_SharedBuffer)) + capacity + 2 + 7) & ~int64_t(7);
    }
    // Writers call these before they change bytes in place: all facts are
    // dropped, or those about bytes from length on.
    void ForgetTextFacts();
    void ClampTextFacts(int32_t length);
};

class Cy_SharedBufferObj {
public:
    Cy_SharedBufferObj() = default;
    Cy_SharedBufferObj(const Cy_SharedBufferObj& other);
    Cy_SharedBufferObj(Cy_SharedBufferObj&& other) noexcept : m_pData(other.m_pData) { other.m_pData = nullptr; }
    Cy_SharedBufferObj& operator=(const Cy_SharedBufferObj& other);
    Cy_SharedBufferObj& operator=(Cy_SharedBufferObj&& other) noexcept;
    // An empty text, the common case, ends without a call.
    ~Cy_SharedBufferObj()
    {
        if (m_pData)
            ReleaseBuffer();
    }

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
