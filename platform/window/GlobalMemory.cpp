// The process table of global memory blocks.
#include "platform/window/GlobalMemory.h"

#include "platform/error/LastError.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <new>

namespace {

// Keeps memory blocks in one process-wide map from handle to address, size and lock count, guarded
// by one mutex. GlobalAlloc enters a block and GlobalFree takes it out; between them the other
// calls look the handle up under the mutex and fail when it is absent. The mutex is not recursive,
// so a function that holds it calls none of the public ones: NewGlobalBlock, which is built from
// those calls, takes no lock itself.
constexpr SIZE_T kMaxBlock = 0x7FFFFFFF;
// Movable handles count up from here: on x86-64 every address from 2^63 on
// belongs to the kernel, so no block address is ever equal to one.
constexpr uintptr_t kMovableBase = uintptr_t(1) << 63;

struct Block {
    void* data;
    SIZE_T size;
    unsigned locks;
    SIZE_T capacity;  // bytes the memory at data can hold
};

class BlockTable {
public:
    std::mutex mutex;
    std::map<uintptr_t, Block> blocks;
    uintptr_t nextMovable = kMovableBase;

    // The caller must hold the mutex and use the result only while holding it: once it is
    // released, another thread may erase the entry.
    Block* Find(HGLOBAL h)
    {
        auto it = blocks.find(reinterpret_cast<uintptr_t>(h));
        if (it == blocks.end()) {
            plat::SetLastError(plat::ERROR_INVALID_HANDLE);
            return nullptr;
        }
        return &it->second;
    }
};

BlockTable& Table()
{
    static BlockTable* table = new BlockTable;  // outlives static destructors of callers
    return *table;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes)
{
    if (flags & ~UINT(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE)) {
        plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // This limit also keeps bytes + 1 below from wrapping to 0, as it would for the largest
    // SIZE_T.
    if (bytes > kMaxBlock) {
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // One byte more than asked keeps a zero-sized block's address distinct.
    void* data = (flags & GMEM_ZEROINIT) ? std::calloc(bytes + 1, 1) : std::malloc(bytes + 1);
    if (!data) {
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    BlockTable& t = Table();
    std::lock_guard lock(t.mutex);
    uintptr_t handle = reinterpret_cast<uintptr_t>(data);
    if (flags & GMEM_MOVEABLE) {
        handle = t.nextMovable;
        // The first three movable handles are 2^63, 2^63 + 8 and 2^63 + 16; the counter does not
        // go back after a free.
        t.nextMovable += 8;
    }
    t.blocks[handle] = Block{data, bytes, 0, bytes};
    return reinterpret_cast<HGLOBAL>(handle);
}

LPVOID GlobalLock(HGLOBAL block)
{
    BlockTable& t = Table();
    std::lock_guard lock(t.mutex);
    Block* b = t.Find(block);
    if (!b)
        return nullptr;
    ++b->locks;
    return b->data;
}

BOOL GlobalUnlock(HGLOBAL block)
{
    BlockTable& t = Table();
    std::lock_guard lock(t.mutex);
    Block* b = t.Find(block);
    if (!b)
        return FALSE;
    if (b->locks == 0) {
        plat::SetLastError(plat::ERROR_NOT_LOCKED);
        return FALSE;
    }
    // With two locks held, the first unlock goes from 2 to 1 and answers TRUE, and the second
    // reaches 0 and answers FALSE with ERROR_SUCCESS; the last error tells that from a surplus
    // third unlock.
    if (--b->locks == 0) {
        plat::SetLastError(plat::ERROR_SUCCESS);
        return FALSE;
    }
    return TRUE;
}

SIZE_T GlobalSize(HGLOBAL block)
{
    BlockTable& t = Table();
    std::lock_guard lock(t.mutex);
    Block* b = t.Find(block);
    return b ? b->size : 0;
}

HGLOBAL GlobalFree(HGLOBAL block)
{
    BlockTable& t = Table();
    std::lock_guard lock(t.mutex);
    auto it = t.blocks.find(reinterpret_cast<uintptr_t>(block));
    if (it == t.blocks.end()) {
        plat::SetLastError(plat::ERROR_INVALID_HANDLE);
        return block;
    }
    std::free(it->second.data);
    t.blocks.erase(it);
    return nullptr;
}

HGLOBAL plat::NewGlobalBlock(const void* bytes, size_t size)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    // An empty block has nothing to copy, so bytes may be null when size is 0.
    if (block && size) {
        std::memcpy(GlobalLock(block), bytes, size);
        GlobalUnlock(block);
    }
    return block;
}

bool plat::CopyGlobalBlock(HGLOBAL block, std::string& bytes)
{
    BlockTable& t = Table();
    std::lock_guard lock(t.mutex);
    Block* b = t.Find(block);
    if (!b)
        return false;
    try {
        bytes.assign(static_cast<const char*>(b->data), b->size);
    } catch (const std::bad_alloc&) {
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
    return true;
}

bool plat::IsGlobalBlock(HGLOBAL block)
{
    BlockTable& t = Table();
    std::lock_guard lock(t.mutex);
    return t.Find(block) != nullptr;
}

bool plat::StoreGlobalBlock(HGLOBAL block, const void* bytes, size_t size)
{
    BlockTable& t = Table();
    std::lock_guard lock(t.mutex);
    auto it = t.blocks.find(reinterpret_cast<uintptr_t>(block));
    if (it == t.blocks.end()) {
        plat::SetLastError(plat::ERROR_INVALID_HANDLE);
        return false;
    }
    Block& b = it->second;
    // Capacity outlives a shrink: a block allocated with 100 bytes and then given 40 has size 40
    // and capacity 100, so a later 80 still fits in place.
    if (size > b.capacity) {
        const bool movable = it->first >= kMovableBase;
        if (!movable || b.locks != 0) {
            plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
            return false;
        }
        if (size > kMaxBlock) {
            plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
            return false;
        }
        // The new memory is obtained before the old is freed, so a failed malloc leaves the block
        // whole. The old bytes are not carried over because the copy below replaces the contents.
        void* moved = std::malloc(size + 1);
        if (!moved) {
            plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
            return false;
        }
        std::free(b.data);
        b.data = moved;
        b.capacity = size;
    }
    if (size != 0)
        std::memcpy(b.data, bytes, size);
    b.size = size;
    return true;
}
