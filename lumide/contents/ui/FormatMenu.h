// The format tabs' menu (243: Rename, Add Format, Delete Format, Copy &
// Add Format) of the grid and splitter contents editors, tracked at the
// cursor with the right button, its command sent to the owner.
#pragma once

class CWnd;

namespace lumide::contents {

// Add Format and Copy & Add Format are always on; false when the menu
// could not be loaded.
bool TrackFormatMenu(CWnd* owner, bool renameOn, bool deleteOn);

}  // namespace lumide::contents
