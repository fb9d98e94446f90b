// The bitmap half of DeleteObject, which regions and bitmaps share.
#pragma once

#include "platform/window/WinGdi.h"

namespace plat::win {

// Deletes a bitmap that no DC holds selected: true when the handle named
// such a bitmap (a selected one stays and gives false).
bool DeleteDibObject(HGDIOBJ object);
// Whether the handle is one of this table's bitmaps, deleted or not.
bool IsDibHandle(HGDIOBJ object);

}  // namespace plat::win
