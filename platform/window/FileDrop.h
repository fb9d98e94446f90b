// Files dropped on a window from outside the program, in Windows' manner:
// a window that accepts files (DragAcceptFiles, the WS_EX_ACCEPTFILES
// style) is posted WM_DROPFILES with a drop handle in wParam, from which
// it reads the paths (DragQueryFileW) and the point (DragQueryPoint) and
// which it gives back (DragFinish). A drop on a window that does not
// accept files goes to its nearest ancestor that does; none, no message.
//
// The headless back end drops by script (DropFiles below). Paths are kept
// whole, whatever their length.
#pragma once

#include "platform/window/WinDef.h"

#include <string>
#include <vector>

struct HDROP__;
using HDROP = HDROP__*;

void DragAcceptFiles(HWND hwnd, BOOL accept);
// Index 0xFFFFFFFF: the number of files. Otherwise the length of the
// path at the index (without the null) when buffer is null, else the
// units copied (at most size - 1, then a null). 0 for a bad handle or index.
UINT DragQueryFileW(HDROP drop, UINT index, LPWSTR buffer, UINT size);
// The drop point in the client coordinates of the window it was posted
// to; TRUE when it lies in the client area.
BOOL DragQueryPoint(HDROP drop, POINT* point);
void DragFinish(HDROP drop);

namespace plat::headless {

// Drops the files at a screen point on the window under it (or on the
// given window, at its client origin, when window is not null). False when
// no window there accepts files.
bool DropFiles(const std::vector<std::u16string>& paths, POINT screenPoint, HWND window = nullptr);

}  // namespace plat::headless
