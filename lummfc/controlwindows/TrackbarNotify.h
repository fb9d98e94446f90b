// The notification a trackbar sends its parent besides its scroll codes.
#pragma once

#include "platform/window/WinControls.h"

// Sent (WM_NOTIFY) by a trackbar when a mouse drag or page press ends and
// it lets the capture go.
inline constexpr UINT NM_RELEASEDCAPTURE = static_cast<UINT>(NM_FIRST) - 16;
