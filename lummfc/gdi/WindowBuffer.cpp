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

bool Resize(WindowBuffer& buffer, int width, int height)
{
    std::vector<uint32_t> pixels;
    try {
        pixels.assign(size_t(width) * size_t(height), 0xFF000000u);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const int w = std::min(width, buffer.width), h = std::min(height, buffer.height);
    for (int y = 0; y < h; ++y)
        std::memcpy(&pixels[size_t(y) * width], &buffer.pixels[size_t(y) * buffer.width], size_t(w) * 4);
    buffer.pixels = std::move(pixels);
    buffer.width = width;
    buffer.height = height;
    return true;
}

}  // namespace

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
    if ((buffer.width != width || buffer.height != height) && !Resize(buffer, width, height))
        return nullptr;
    return it->second;
}

void PresentWindowBuffer(const WindowBuffer& buffer, const RECT& area)
{
    if (area.right <= area.left || area.bottom <= area.top || buffer.pixels.empty())
        return;
    plat::PresentWindow(buffer.hwnd, area, buffer.pixels.data(), buffer.width * 4, buffer.width, buffer.height,
                        false);
}

}  // namespace lummfc::gdi
