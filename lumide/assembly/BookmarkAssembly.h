// The IDE's bookmarks: one store over the line-marker file's
// "GlobalBookmarks" element for the process, its editor sync writing to the
// output pane, and the form views' pane over them.
#pragma once

class CBarBookmark;

namespace lumide {

// Null when the line-marker file has no document.
CBarBookmark* ProcessBookmarkPane();

}  // namespace lumide
