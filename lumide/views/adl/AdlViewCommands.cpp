// The application views' shared commands (AdlViewCommands.h).
#include "lumide/views/adl/AdlViewCommands.h"

#include "lumide/core/ViewHost.h"
#include "lumide/views/adl/AdlViewSite.h"
#include "lumide/views/base/CQDMDIView.h"

#include "lumdesignmodel/project/CTiFileItem.h"
#include "lummfc/object/CCmdTarget.h"
#include "lummfc/object/CCmdUI.h"

namespace lumide::views {

namespace {

constexpr UINT kUndoCommand = 57643;
constexpr UINT kRedoCommand = 57644;

} // namespace

AdlViewSite& AdlViewSiteOf(const CQDMDIView& view)
{
    // Views whose host offers no site share this one object. AdlViewSite holds no data, so one
    // instance serves them, and callers need no null check.
    static AdlViewSite none;
    AdlViewSite* site = view.GetViewHost().AdlViews();
    return site ? *site : none;
}

BOOL RouteFileUndo(CQDMDIView& view, UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info, bool* ran)
{
    *ran = false;
    if (id != kUndoCommand && id != kRedoCommand)
        return FALSE;
    CTiFileItem* file = view.GetFileItem();
    const bool possible = file && !view.IsReadOnly() && (id == kUndoCommand ? file->CanUndo() : file->CanRedo());
    if (code == CN_UPDATE_COMMAND_UI && extra) {
        static_cast<CCmdUI*>(extra)->Enable(possible);
        return TRUE;
    }
    if (code != CN_COMMAND)
        return FALSE;
    // A non-null info means the router only asks whether the command has a handler, so no step is
    // taken then.
    if (!info && possible) {
        (void)(id == kUndoCommand ? file->Undo() : file->Redo());
        *ran = true;
    }
    // The command counts as handled even when no step was possible, which keeps it from being
    // routed further.
    return TRUE;
}

} // namespace lumide::views
