// Where the main frame sends a command it does not handle itself: the
// owner of each command id (the pane manager, the project explorer, the
// bookmark, breakpoint and debug panes, the view, generate, archive and
// source-control managers), the launch commands' substitutes when the
// Build toolbar's launch target is not the runtime, and the file pattern
// the find-in-files command searches with.
//
// The owners are built elsewhere: each installs a command target on the
// frame (CMainFrame::SetCommandOwner); until one does, its commands are
// not handled.
#pragma once

#include "lummfc/object/CCmdTarget.h"
#include "lumstrings/strings/CString.h"

namespace lumide {

enum class CommandOwner {
    None,
    PaneManager,
    ProjectExplorer,
    BookmarkPane,
    BreakpointPane,
    ViewManager,
    DebugPane,
    GenerateManager,
    ArchiveManager,
    SourceControl,
};
inline constexpr int kCommandOwnerCount = 10;

// The owner of a command id by the routing table; None for any other id.
CommandOwner FindCommandOwner(UINT id);

// QuickView (25047) and Launch Project (33081) become their browser forms
// (32930, 32938) when the launch target is not the runtime; any other id
// stays.
UINT SubstituteLaunchCommand(UINT id, bool launchTargetIsRuntime);

// The find-in-files pattern as typed made the result pane's extension
// list: "*.*" stays; otherwise a trailing ";" goes and every "*." goes
// ("*.css;*.js;" -> "css;js").
CString MakeFindInFilesPattern(const CString& typed);

// What an owner installs: the frame hands it the command or update
// request as it came (nCode CN_COMMAND or CN_UPDATE_COMMAND_UI).
class ICommandOwnerTarget {
public:
    virtual ~ICommandOwnerTarget() = default;
    virtual BOOL OnOwnerCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) = 0;
};

}  // namespace lumide
