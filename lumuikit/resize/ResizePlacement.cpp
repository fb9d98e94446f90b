// The kit's stored placement record and the rule that brings a stored
// rectangle back onto a monitor.
#include "lumuikit/resize/ResizePlacement.h"

#include <algorithm>

namespace lumuikit {

namespace {

// Turns a window placement into a fixed row of 32-bit words and back, and moves a rectangle that
// no monitor shows. Encoding and decoding share one word order, so a change to one needs the same
// change in the other. Decoding checks everything before it writes the result, and does not look
// at monitors; BringOntoWorkArea is the separate step for that.
constexpr LONG kMaxCoordinate = 1 << 20;
constexpr LONG kMaxExtent = 1 << 16;

void PutWord(std::vector<BYTE>& out, uint32_t value)
{
    // The low byte goes first whatever the machine's byte order: -8 is stored as F8 FF FF FF.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<BYTE>(value >> shift));
}

uint32_t WordAt(const BYTE* data, size_t index)
{
    // The index counts words, not bytes, so index 2 starts at byte 8. The caller must have checked
    // the size.
    const BYTE* p = data + index * 4;
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

bool SaneCoordinate(LONG value)
{
    return value >= -kMaxCoordinate && value <= kMaxCoordinate;
}

bool Meets(const RECT& a, const RECT& b)
{
    // The overlap must have some area; rectangles that merely share an edge do not meet.
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

}  // namespace

std::vector<BYTE> EncodeResizePlacement(const ResizePlacement& placement)
{
    std::vector<BYTE> out;
    out.reserve(kPlacementBytes);
    PutWord(out, kPlacementVersion);
    PutWord(out, placement.showCmd);
    PutWord(out, static_cast<uint32_t>(placement.rect.left));
    PutWord(out, static_cast<uint32_t>(placement.rect.top));
    PutWord(out, static_cast<uint32_t>(placement.rect.right));
    PutWord(out, static_cast<uint32_t>(placement.rect.bottom));
    return out;
}

bool DecodeResizePlacement(const BYTE* data, size_t size, ResizePlacement& placement)
{
    // The size is tested before the first word is read, so short data is not read past its end.
    if (data == nullptr || size != kPlacementBytes || WordAt(data, 0) != kPlacementVersion)
        return false;
    const uint32_t show = WordAt(data, 1);
    if (show != SW_SHOWNORMAL && show != SW_SHOWMAXIMIZED)
        return false;
    // Going through int32_t brings back the sign of coordinates left of or above the primary
    // monitor, even where LONG is wider than 32 bits.
    RECT r{static_cast<LONG>(static_cast<int32_t>(WordAt(data, 2))),
           static_cast<LONG>(static_cast<int32_t>(WordAt(data, 3))),
           static_cast<LONG>(static_cast<int32_t>(WordAt(data, 4))),
           static_cast<LONG>(static_cast<int32_t>(WordAt(data, 5)))};
    if (!SaneCoordinate(r.left) || !SaneCoordinate(r.top) || !SaneCoordinate(r.right) || !SaneCoordinate(r.bottom))
        return false;
    // With both edges within 2^20, the difference is at most 2^21 and cannot overflow.
    const LONG width = r.right - r.left;
    const LONG height = r.bottom - r.top;
    if (width < 1 || height < 1 || width > kMaxExtent || height > kMaxExtent)
        return false;
    // The output is written only here, so a refused record leaves the caller's values as they
    // were.
    placement.showCmd = show;
    placement.rect = r;
    return true;
}

RECT BringOntoWorkArea(const RECT& rect, const std::vector<plat::MonitorDesc>& monitors)
{
    const plat::MonitorDesc* primary = nullptr;
    for (const plat::MonitorDesc& monitor : monitors) {
        if (Meets(rect, monitor.work))
            return rect;
        if (monitor.primary && primary == nullptr)
            primary = &monitor;
    }
    // If no monitor is marked primary the first one stands in; with no monitors at all the
    // rectangle is returned as it came.
    if (primary == nullptr) {
        if (monitors.empty())
            return rect;
        primary = &monitors.front();
    }
    const RECT& work = primary->work;
    const LONG workWidth = work.right - work.left;
    const LONG workHeight = work.bottom - work.top;
    // A work area of 1920 x 1040 at 0, 0 and a lost window of 800 x 600 give left 560 and top 220,
    // so the result is 560, 220, 1360, 820.
    const LONG width = std::min(rect.right - rect.left, workWidth);
    const LONG height = std::min(rect.bottom - rect.top, workHeight);
    const LONG left = work.left + (workWidth - width) / 2;
    const LONG top = work.top + (workHeight - height) / 2;
    return RECT{left, top, left + width, top + height};
}

}  // namespace lumuikit
