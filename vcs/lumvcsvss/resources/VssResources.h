// The adaptor's resources: the command strings, the "SourceSafe" menu
// 21071, the tool bar 1036 with its icons 1040, and the status strip 6001
// (seven 16x16 cells on the transparent green 76,255,0).
#pragma once
#include "platform/window/WinDef.h"

#include <cstddef>
#include <cstdint>

namespace lumvss {

inline constexpr UINT kVssMenuId = 21071;
inline constexpr UINT kVssToolBarId = 1036;
inline constexpr int kVssToolBarIconsId = 1040;
inline constexpr int kVssStatusStripId = 6001;

struct VssStripBytes {
    const uint8_t* data;
    size_t size;
};

// The PNG bytes of a picture, or {nullptr, 0}.
VssStripBytes FindVssStrip(int id);

void RegisterVssResources(HINSTANCE module);

// The status strip's cell of a status code, or -1.
int VssStatusIconCell(int code);

}  // namespace lumvss
