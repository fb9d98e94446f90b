// The stored form of a frame's placement, checked on the way in.
#include "lummfc/frame/WindowPlacementRecord.h"

#include "platform/window/WinMessages.h"

namespace {

// Turns a WINDOWPLACEMENT into a fixed little-endian byte record and back. Encoding lists the
// fields as eleven 32-bit words and appends each byte by byte; decoding reads the same words by
// index, so the two orders must stay in step. Decoding fills a local copy and hands it over after
// the last check, so a refused record leaves the caller's placement as it was.
constexpr UINT kKnownFlags = 0x0001 | 0x0002 | 0x0004;

void PutWord(std::vector<BYTE>& out, uint32_t word)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<BYTE>(word >> shift));
}

// The index counts words, not bytes: word 3, the minimised x, starts at byte 12. Nothing is
// bounded here, so the caller checks the size first.
uint32_t WordAt(const BYTE* data, size_t index)
{
    const BYTE* p = data + index * 4;
    // Each byte is widened to unsigned before its shift; a top byte of 0x80 or more would
    // otherwise shift into an int's sign bit.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool Sane(LONG value)
{
    return value >= -placement_limits::kMaxCoordinate && value <= placement_limits::kMaxCoordinate;
}

}  // namespace

std::vector<BYTE> EncodeWindowPlacement(const WINDOWPLACEMENT& placement)
{
    std::vector<BYTE> out;
    out.reserve(kPlacementRecordSize);
    // The first word is the record's own size; placement.length is not read.
    const uint32_t words[] = {kPlacementRecordSize,
                              placement.flags,
                              placement.showCmd,
                              static_cast<uint32_t>(placement.ptMinPosition.x),
                              static_cast<uint32_t>(placement.ptMinPosition.y),
                              static_cast<uint32_t>(placement.ptMaxPosition.x),
                              static_cast<uint32_t>(placement.ptMaxPosition.y),
                              static_cast<uint32_t>(placement.rcNormalPosition.left),
                              static_cast<uint32_t>(placement.rcNormalPosition.top),
                              static_cast<uint32_t>(placement.rcNormalPosition.right),
                              static_cast<uint32_t>(placement.rcNormalPosition.bottom)};
    for (uint32_t word : words)
        PutWord(out, word);
    return out;
}

bool DecodeWindowPlacement(const BYTE* data, size_t size, WINDOWPLACEMENT& placement)
{
    if (!data || size != kPlacementRecordSize || WordAt(data, 0) != kPlacementRecordSize)
        return false;
    WINDOWPLACEMENT read{};
    read.length = kPlacementRecordSize;
    read.flags = WordAt(data, 1);
    read.showCmd = WordAt(data, 2);
    LONG* const coordinates[] = {&read.ptMinPosition.x,        &read.ptMinPosition.y,
                                 &read.ptMaxPosition.x,        &read.ptMaxPosition.y,
                                 &read.rcNormalPosition.left,  &read.rcNormalPosition.top,
                                 &read.rcNormalPosition.right, &read.rcNormalPosition.bottom};
    for (size_t i = 0; i < 8; ++i) {
        *coordinates[i] = static_cast<LONG>(WordAt(data, 3 + i));
        // This has to come before the extent checks: with both edges within 2^20 their difference
        // is at most 2^21 and cannot overflow a LONG.
        if (!Sane(*coordinates[i]))
            return false;
    }
    const RECT& normal = read.rcNormalPosition;
    // showCmd is unsigned, so a stored -1 becomes a huge value and fails the upper bound. An empty
    // rectangle (right == left) passes.
    if ((read.flags & ~kKnownFlags) != 0 || read.showCmd > SW_SHOWDEFAULT || normal.right < normal.left ||
        normal.bottom < normal.top || normal.right - normal.left > placement_limits::kMaxExtent ||
        normal.bottom - normal.top > placement_limits::kMaxExtent)
        return false;
    // The record's size field holds this build's real size.
    read.length = sizeof(WINDOWPLACEMENT);
    placement = read;
    return true;
}
