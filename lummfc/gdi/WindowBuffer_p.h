// The windows' back buffers: one 32-bit buffer a window at its client
// size, which every window DC over the window draws into and presents
// through the window layer. A buffer that grows keeps what it held in the
// part both sizes share; buffers of dead windows are dropped.
#pragma once

#include "platform/window/WinDef.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace lummfc::gdi {

struct WindowBuffer {
    HWND hwnd = nullptr;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// The window's buffer at its client size now; null for a dead window or
// an empty client area.
std::shared_ptr<WindowBuffer> WindowBufferOf(HWND hwnd);
// Puts the part of the buffer inside area (device pixels) on the window.
void PresentWindowBuffer(const WindowBuffer& buffer, const RECT& area);

}  // namespace lummfc::gdi
