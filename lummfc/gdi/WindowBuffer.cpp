// The windows' back buffers, kept by window handle.
#include "gdi/WindowBuffer_p.h"

#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <new>

namespace lummfc::gdi {
namespace {

// Beyond this a window gets no buffer (and draws nothing): the painter's
// own limit for a side.
constexpr int kMaxSide = 16384;

// The mutex covers finding, adding and resizing in WindowBufferOf; filling and presenting do not
// take it. Entries are shared, so a caller that holds a buffer keeps it alive after the table
// drops it.
struct BufferTable {
    std::mutex mutex;
    std::map<HWND, std::shared_ptr<WindowBuffer>> buffers;
};

BufferTable& Buffers()
{
    static BufferTable* table = new BufferTable;  // outlives static destructors of callers
    return *table;
}

// Window handles are never reused, so a dead window's entry only costs
// memory until the next new window drops it.
void DropDeadWindows(BufferTable& t)
{
    for (auto it = t.buffers.begin(); it != t.buffers.end();)
        it = IsWindow(it->first) ? std::next(it) : t.buffers.erase(it);
}

constexpr uint32_t kBlack = 0xFF000000u;

// Does no clipping: the rectangle must lie within the buffer, with right and bottom exclusive.
void FillRows(WindowBuffer& buffer, const RECT& r, uint32_t value)
{
    for (int y = r.top; y < r.bottom; ++y) {
        uint32_t* row = buffer.pixels.data() + size_t(y) * size_t(buffer.width);
        std::fill(row + r.left, row + r.right, value);
    }
}

// Tiles at the right and bottom edges are cut to the buffer: at a width of two and a half tiles,
// the third is half as wide.
RECT TileRect(const WindowBuffer& buffer, int tx, int ty)
{
    const int k = WindowBuffer::kTile;
    return RECT{tx * k, ty * k, std::min((tx + 1) * k, buffer.width), std::min((ty + 1) * k, buffer.height)};
}

// A new size starts unfilled; the tiles the old buffer had filled keep
// what they held where both sizes share them.
bool Resize(WindowBuffer& buffer, int width, int height)
{
    const int k = WindowBuffer::kTile;
    // Everything is built aside first, so running out of memory leaves the old buffer whole.
    WindowBuffer next;
    try {
        next.pixels.resize(size_t(width) * size_t(height));
        // Rounded up, so that a partial tile at the edge gets a flag too.
        next.tilesAcross = (width + k - 1) / k;
        next.filled.assign(size_t(next.tilesAcross) * size_t((height + k - 1) / k), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    next.width = width;
    next.height = height;
    // The count of tile rows is not stored but follows from the flags. A buffer never sized has no
    // tiles across; it gives 0 here, which avoids dividing by zero and skips the copying.
    const int tilesDown = buffer.tilesAcross > 0 ? int(buffer.filled.size()) / buffer.tilesAcross : 0;
    for (int ty = 0; ty < tilesDown && ty * k < height; ++ty) {
        for (int tx = 0; tx < buffer.tilesAcross && tx * k < width; ++tx) {
            if (!buffer.filled[size_t(ty) * size_t(buffer.tilesAcross) + size_t(tx)])
                continue;
            // The tile may be larger now than at the old edge. Blackening it first covers the part
            // the old pixels do not reach, since the flag set below keeps FillWindowBuffer from
            // doing it later.
            FillRows(next, TileRect(next, tx, ty), kBlack);
            const RECT kept = TileRect(buffer, tx, ty);
            // Cut to the new size for a shrinking window, and copied row by row because the two
            // row lengths can differ.
            const int right = std::min<int>(kept.right, width), bottom = std::min<int>(kept.bottom, height);
            for (int y = kept.top; y < bottom; ++y)
                std::memcpy(&next.pixels[size_t(y) * size_t(width) + size_t(kept.left)],
                            &buffer.pixels[size_t(y) * size_t(buffer.width) + size_t(kept.left)],
                            size_t(right - kept.left) * 4);
            next.filled[size_t(ty) * size_t(next.tilesAcross) + size_t(tx)] = 1;
        }
    }
    buffer.pixels = std::move(next.pixels);
    buffer.filled = std::move(next.filled);
    buffer.tilesAcross = next.tilesAcross;
    buffer.width = width;
    buffer.height = height;
    return true;
}

}  // namespace

// Null means there is nothing to draw on: no window, an empty or oversized client area, or no
// memory for the pixels.
std::shared_ptr<WindowBuffer> WindowBufferOf(HWND hwnd)
{
    RECT client{};
    if (!hwnd || !GetClientRect(hwnd, &client))
        return nullptr;
    const int width = client.right - client.left, height = client.bottom - client.top;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return nullptr;
    BufferTable& t = Buffers();
    std::lock_guard lock(t.mutex);
    auto it = t.buffers.find(hwnd);
    if (it == t.buffers.end()) {
        DropDeadWindows(t);
        auto buffer = std::make_shared<WindowBuffer>();
        buffer->hwnd = hwnd;
        it = t.buffers.emplace(hwnd, std::move(buffer)).first;
    }
    WindowBuffer& buffer = *it->second;
    // The buffer is resized in place, so every holder sees the new size, and pixel pointers or row
    // lengths taken before this call no longer hold. After a failure the old size stays recorded,
    // so the next call tries again.
    if ((buffer.width != width || buffer.height != height) && !Resize(buffer, width, height))
        return nullptr;
    return it->second;
}

// Call before drawing into the area. A tile is blackened only the first time it is touched, so
// earlier drawing in it survives later calls.
void FillWindowBuffer(WindowBuffer& buffer, const RECT& area)
{
    const int k = WindowBuffer::kTile;
    const int left = std::max<int>(area.left, 0), top = std::max<int>(area.top, 0);
    const int right = std::min<int>(area.right, buffer.width), bottom = std::min<int>(area.bottom, buffer.height);
    if (right <= left || bottom <= top || buffer.tilesAcross <= 0)
        return;
    // Right and bottom are exclusive, so the last tile is that of the pixel before them: a bottom
    // of exactly one tile height gives row 0 only.
    for (int ty = top / k; ty <= (bottom - 1) / k; ++ty) {
        for (int tx = left / k; tx <= (right - 1) / k; ++tx) {
            uint8_t& filled = buffer.filled[size_t(ty) * size_t(buffer.tilesAcross) + size_t(tx)];
            if (!filled) {
                FillRows(buffer, TileRect(buffer, tx, ty), kBlack);
                filled = 1;
            }
        }
    }
}

void PresentWindowBuffer(const WindowBuffer& buffer, const RECT& area)
{
    if (area.right <= area.left || area.bottom <= area.top || buffer.pixels.empty())
        return;
    // The row length is passed in bytes, 4 for each pixel. The area goes on as given, without
    // being cut to the buffer here.
    plat::PresentWindow(buffer.hwnd, area, buffer.pixels.data(), buffer.width * 4, buffer.width, buffer.height,
                        false);
}

}  // namespace lummfc::gdi
