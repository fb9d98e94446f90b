// The icons of the document views' icon buttons, taken from the IDE's
// shared image lists and made once for the process, as the lists are.
#pragma once

#include "platform/window/WinControls.h"

namespace lumide {

// Image `image` of image list `list`; null for a negative image or a list
// that is missing.
HICON SharedListIcon(int list, int image);

}  // namespace lumide
