// A frame's placement as the profile keeps it: the WINDOWPLACEMENT record
// in 44 bytes, every field 32-bit little-endian in the record's order
// (length, flags, showCmd, minimised x, y, maximised x, y, restored left,
// top, right, bottom), so a stored placement reads the same on any build.
//
// A stored record may have been damaged or written by anyone; it reads as
// absent (false) unless it is whole and sane:
// 1. exactly 44 bytes, with 44 in its length field;
// 2. flags within WPF_SETMINPOSITION | WPF_RESTORETOMAXIMIZED |
//    WPF_ASYNCWINDOWPLACEMENT, a show command from SW_HIDE to SW_SHOWDEFAULT;
// 3. every coordinate within +-kMaxCoordinate, and a restored rectangle
//    that is not inverted and at most kMaxExtent each way.
#pragma once

#include "platform/window/WinDef.h"

#include <cstddef>
#include <vector>

inline constexpr UINT kPlacementRecordSize = 44;

std::vector<BYTE> EncodeWindowPlacement(const WINDOWPLACEMENT& placement);
bool DecodeWindowPlacement(const BYTE* data, size_t size, WINDOWPLACEMENT& placement);

namespace placement_limits {
inline constexpr LONG kMaxCoordinate = 1 << 20;
inline constexpr LONG kMaxExtent = 1 << 16;
}  // namespace placement_limits
