// What the application frame and menu views share: the site their host
// hands out (or one that answers "none"), and Undo and Redo over the
// application file's steps, which the views' edits and the explorer's
// record alike.
#pragma once

#include "platform/window/WinDef.h"

class CQDMDIView;
struct AFX_CMDHANDLERINFO;

namespace lumide::views {

class AdlViewSite;

AdlViewSite& AdlViewSiteOf(const CQDMDIView& view);

// Undo (57643) and Redo (57644) for a view of the file item: enabled while
// the view is writable and the file has a step to take; TRUE when the
// command was one of them (handled), with ran set when a step was taken.
BOOL RouteFileUndo(CQDMDIView& view, UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info, bool* ran);

} // namespace lumide::views
