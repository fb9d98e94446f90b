// A resizable window's placement as the kit keeps it in the profile: the
// binary value "Placement" of the window's section, 24 bytes, every field
// 32-bit little-endian:
//   version (1), show state (SW_SHOWNORMAL or SW_SHOWMAXIMIZED),
//   restored left, top, right, bottom.
//
// The value is outside input (a file anyone may edit): it reads as absent
// unless it is exactly 24 bytes of version 1 with a known show state, every
// coordinate within +-2^20 and a rectangle of 1 to 2^16 pixels each way.
// A stored rectangle that lies off every monitor's work area (a monitor
// unplugged since) is brought back onto the primary one.
#pragma once

#include "platform/window/Monitor.h"
#include "platform/window/WinDef.h"
#include "platform/window/WinMessages.h"

#include <cstddef>
#include <vector>

namespace lumuikit {

inline constexpr char16_t kPlacementEntry[] = u"Placement";
inline constexpr uint32_t kPlacementVersion = 1;
inline constexpr size_t kPlacementBytes = 24;

struct ResizePlacement {
    UINT showCmd = SW_SHOWNORMAL;
    RECT rect{};
};

std::vector<BYTE> EncodeResizePlacement(const ResizePlacement& placement);
bool DecodeResizePlacement(const BYTE* data, size_t size, ResizePlacement& placement);

// The rectangle as it may be shown on these monitors: unchanged when it
// meets a monitor's work area, else of the same size (at most the work
// area's) centred on the primary work area.
RECT BringOntoWorkArea(const RECT& rect, const std::vector<plat::MonitorDesc>& monitors);

}  // namespace lumuikit
