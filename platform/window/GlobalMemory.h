// Global memory blocks (GlobalAlloc and its family): the blocks the
// clipboard and drag and drop hand between owners.
//
// A movable block's handle is not its address: GlobalLock gives the
// address, and handles are numbers that can never be an address (outside
// the user address space), kept in a process table and never reused. A
// fixed block's handle is its address, as on Windows. Any thread may use
// any block; a call given a handle that names no live block answers
// Win32's failure result with the last error ERROR_INVALID_HANDLE.
#pragma once

#include "platform/window/WinDef.h"

#include <cstddef>
#include <string>

using SIZE_T = size_t;

enum : UINT {
    GMEM_FIXED = 0x0000,
    GMEM_MOVEABLE = 0x0002,
    GMEM_ZEROINIT = 0x0040,
    // Shared between processes on 16-bit Windows; accepted and ignored
    // (every block here is the process's own).
    GMEM_DDESHARE = 0x2000,
    GHND = GMEM_MOVEABLE | GMEM_ZEROINIT,
    GPTR = GMEM_FIXED | GMEM_ZEROINIT,
};

// Null with ERROR_NOT_ENOUGH_MEMORY when the block cannot be had (blocks
// are limited to 2 GiB - 1) and ERROR_INVALID_PARAMETER for unknown flags.
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
// The block's address; each lock is matched by an unlock.
LPVOID GlobalLock(HGLOBAL block);
// TRUE while the block stays locked; FALSE when this was the last lock
// (last error 0) or the block was not locked (ERROR_NOT_LOCKED).
BOOL GlobalUnlock(HGLOBAL block);
// The size asked for at allocation; 0 for a bad handle.
SIZE_T GlobalSize(HGLOBAL block);
// Null when freed, the handle itself on failure.
HGLOBAL GlobalFree(HGLOBAL block);

namespace plat {

inline constexpr uint32_t ERROR_NOT_LOCKED = 158;

// A copy of a block's bytes taken under the table's lock, so another thread
// freeing the block cannot pull it away mid-read. False for a bad handle.
bool CopyGlobalBlock(HGLOBAL block, std::string& bytes);
// A new movable block holding a copy of `size` bytes (the caller owns
// it); null when memory runs out or size is over the limit.
HGLOBAL NewGlobalBlock(const void* bytes, size_t size);
// Whether a handle names a live block (ERROR_INVALID_HANDLE when not).
bool IsGlobalBlock(HGLOBAL block);
// Makes the block hold exactly `size` bytes, copied from `bytes`, under
// the table's lock. Bytes that fit the block's memory are written in
// place; more need the memory to move, which only an unlocked movable
// block may (a fixed block's handle is its address, a locked one's address
// is in the caller's hands): otherwise ERROR_INVALID_PARAMETER. A bad
// handle gives ERROR_INVALID_HANDLE, no memory ERROR_NOT_ENOUGH_MEMORY;
// the block is unchanged on failure.
bool StoreGlobalBlock(HGLOBAL block, const void* bytes, size_t size);

}  // namespace plat
