// Test control of the window services in the headless back end: the
// clipboard, scripted message-box answers, the scripted input method and
// injected touch input.
//
// Threads: any thread may call these unless said otherwise.
#pragma once

#include "platform/window/WinDef.h"

namespace plat::headless {

// Empties the clipboard (closing it), drops scripted answers and input
// method state, and closes every touch-input handle. Call between tests,
// with no other thread using the layer.
void ResetServices();

}  // namespace plat::headless
