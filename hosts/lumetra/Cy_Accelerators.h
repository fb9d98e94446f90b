// The program's accelerator table, linked in under its resource number.
#pragma once

#include "platform/window/WinUser.h"

namespace lumrt {

inline constexpr int kAcceleratorTableId = 109;
inline constexpr WORD kAcceleratorCommand = 104;

// A new table of the program's entries for id (only kAcceleratorTableId
// exists); null for another id. The caller destroys it.
HACCEL LoadProgramAccelerators(int id);

}  // namespace lumrt
