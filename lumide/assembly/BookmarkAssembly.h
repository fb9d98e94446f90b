// The IDE's bookmarks: one store over the line-marker file's
// "GlobalBookmarks" element for the process, its editor sync writing to the
// output pane, and the form views' pane over them.
#pragma once

class CBarBookmark;

namespace lumide {

// The frame's pane window when it has one (over the store), else the
// windowless pane the views use; null when the line-marker file has no
// document.
CBarBookmark* ProcessBookmarkPane();
// Registers the pane's window for 3910 (the frame's bookmark commands go
// to it), and the default back.
void InstallBookmarkPane();
void RemoveBookmarkPane();
// A project opened (the list follows the filter of the open project) or
// closed.
void BookmarkPaneProjectChanged(bool opened);

}  // namespace lumide
