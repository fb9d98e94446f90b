// Two panes beyond the form view that it tells of its files and pages, as
// far as the view uses them: the dataset pane (which hears of every page
// change through 3027, wParam the view and lParam the page, and forgets a
// form file as its view closes) and the bookmark pane (which puts its
// lines back on an editor when a form opens), both in lumide/panes/. The
// breakpoints pane is the debugger's, reached through the script page site
// (lumide::ScriptBreakpoints).
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lummfc/window/CWnd.h"
// The bookmark pane: the views put its bookmarks on their editors.
#include "lumide/panes/bookmark/CBarBookmark.h"
// The dataset pane: told of the views' pages and files.
#include "lumide/panes/dataset/CBarDataset.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class CLumcodeedit;
