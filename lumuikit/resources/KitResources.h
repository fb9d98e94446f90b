// The kit's own resources: its string table and the module they are
// registered under. The kit's code loads its texts from this module by
// number, so an application's table never shadows them; an application
// may still read them (LoadStringW on KitModule()).
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

// The kit's strings, named by number as callers use them.
#define XTP_IDS_NEWMENU 9162
#define XTP_IDS_ALLCOMMANDS 9169
#define XTP_IDS_BUILTINMENUS 9174
// The customise sheet's toolbars page: the reset question (%s the
// toolbar's title) and the name of a new toolbar (%d its number).
#define XTP_IDS_CONFIRM_RESETTOOLBAR 9173
#define XTP_IDS_CUSTOMTOOLBAR 9175

// The tab control's own tooltip, the text a caller gives the whole strip.
#define XTP_IDS_TABNAVIGATE_TIP 9425
// The four font style names, in the order a style list shows them; the
// last holds the bold and the italic name, so a caller may test a chosen
// style's text for either.
#define XTP_IDS_FONTSTYLE_REGULAR 9741
#define XTP_IDS_FONTSTYLE_BOLD 9742
#define XTP_IDS_FONTSTYLE_ITALIC 9743
#define XTP_IDS_FONTSTYLE_BOLDITALIC 9744

// The split cursors (left-right and up-down) of the kit's splitter bars.
#define XTP_IDC_VSPLITBAR 30980
#define XTP_IDC_HSPLITBAR 30981

namespace lumuikit {

// The kit's module handle; its resources are registered when the library
// loads, and the module is in the framework's resource lookup after the
// application's (so AfxFindResourceHandle and LoadCursorW find the split
// cursors).
HINSTANCE KitModule();
// Kit string `id`, or an empty text when the kit has none.
CString LoadKitString(UINT id);
// The kit's cursor `id` (the split cursors: left-right for
// XTP_IDC_VSPLITBAR, up-down for XTP_IDC_HSPLITBAR, the kit's own
// pictures), or null for an id the kit has none of.
HCURSOR LoadKitCursor(UINT id);

}  // namespace lumuikit
