// The adaptor's resources: string table, the "SVN" menu 21071, the tool bar
// 21072 and the three icon strips, registered under the library's module
// as it loads.
#pragma once

#include "platform/window/WinDef.h"

#include <cstddef>
#include <cstdint>

namespace lumvcssvn {

inline constexpr UINT kStrToolName = 21067;
inline constexpr UINT kStrTempFolder = 21068;
inline constexpr UINT kStrReportFile = 21069;
inline constexpr UINT kStrActionColumn = 21080;
inline constexpr UINT kStrElapsed = 21085;
inline constexpr UINT kStrTitle = 21086;
inline constexpr UINT kMenuId = 21071;
inline constexpr UINT kToolBarId = 21072;
inline constexpr int kBrowserItemStripId = 6000;
inline constexpr int kStatusStripId = 6001;
inline constexpr int kLockStripId = 6002;
inline constexpr int kBrowserMenuStripId = 6008;
inline constexpr int kToolBarStripId = 6009;

void RegisterSvnResources(HINSTANCE module);

// The PNG bytes of a strip; null for another id.
struct StripBytes {
    const uint8_t* data;
    size_t size;
};
StripBytes FindStrip(int id);

}  // namespace lumvcssvn
