// The windows' back buffers: one 32-bit buffer a window at its client
// size, which every window DC over the window draws into and presents
// through the window layer. A buffer that grows keeps what it held in the
// part both sizes share; buffers of dead windows are dropped.
//
// A buffer starts opaque black, but its memory is only written (and so
// only faulted in) where something asks for it: the buffer is kept in
// tiles, and a tile is filled the first time a DC may draw on it or read
// it. A window whose children cover it never writes the pages beneath
// them. Until then the memory holds zeros, which a present shows as the
// same black (a plain window's image is opaque).
#pragma once

#include "platform/window/WinDef.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace lummfc::gdi {

// An allocator of zeroed memory whose elements are not written again: the
// pages of a large buffer come zeroed from the system and stay untouched
// until they are first filled.
template <class T>
struct UnwrittenAllocator {
    using value_type = T;
    UnwrittenAllocator() = default;
    template <class U>
    UnwrittenAllocator(const UnwrittenAllocator<U>&) noexcept
    {
    }
    T* allocate(size_t n)
    {
        if (void* p = std::calloc(n, sizeof(T)))
            return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, size_t) noexcept { std::free(p); }
    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <class U>
    bool operator==(const UnwrittenAllocator<U>&) const noexcept
    {
        return true;
    }
};

struct WindowBuffer {
    // Tiles are this many pixels a side.
    static constexpr int kTile = 64;

    HWND hwnd = nullptr;
    int width = 0;
    int height = 0;
    std::vector<uint32_t, UnwrittenAllocator<uint32_t>> pixels;
    // One flag a tile, row by row: set once the tile holds the buffer's
    // pixels (black until drawn on).
    std::vector<uint8_t> filled;
    int tilesAcross = 0;
};

// The window's buffer at its client size now; null for a dead window or
// an empty client area.
std::shared_ptr<WindowBuffer> WindowBufferOf(HWND hwnd);
// Makes every pixel of area (device pixels, clipped to the buffer) hold
// its value: the tiles it touches that were never filled become opaque
// black.
void FillWindowBuffer(WindowBuffer& buffer, const RECT& area);
// Puts the part of the buffer inside area (device pixels) on the window.
void PresentWindowBuffer(const WindowBuffer& buffer, const RECT& area);

}  // namespace lummfc::gdi
