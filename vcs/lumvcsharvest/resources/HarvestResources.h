// The adaptor's resources: string table, the "&Harvest" menu 7004, the
// tool bar 7005, the status strip 7000 and the tool bar's icons 7024,
// registered under the library's module as it loads.
#pragma once
#include "platform/window/WinDef.h"

#include <cstddef>
#include <cstdint>

namespace lumvcsharvest {

inline constexpr UINT kStrToolName = 7001;
inline constexpr UINT kMenuId = 7004;
inline constexpr UINT kToolBarId = 7005;
inline constexpr int kStatusStripId = 7000;
inline constexpr int kToolBarStripId = 7024;

void RegisterHarvestResources(HINSTANCE module);

// The PNG bytes of a strip; null for another id.
struct StripBytes {
    const uint8_t* data;
    size_t size;
};
StripBytes FindStrip(int id);

}  // namespace lumvcsharvest
