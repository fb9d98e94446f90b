// The editor's keys on its bars: Enter adds at a closing entry, Escape
// leaves the selection, the arrows walk the menu bar and its drop-downs
// (wrapping), Delete removes the current item. The current item is the
// bars' drag control; selecting one makes it the drag control and opens
// the way to it.
#pragma once

#include "lumide/controls/menueditor/MenuEditorBarModel.h"

namespace lumide::menueditor {

// One key (a virtual-key code) on the menu bar's current item; TRUE when
// the key was taken (and is to be swallowed). Without a current item an
// arrow selects the menu bar's first control and is not taken.
BOOL HandleEditorKey(CXTPCommandBar* menuBar, MenuDataset& dataset, UINT key);

} // namespace lumide::menueditor
