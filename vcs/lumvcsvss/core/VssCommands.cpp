// The enabling rules.
#include "core/VssCommands.h"

namespace lumvss {

bool IsCommandEnabled(VssItemKind kind, int command, int code, const VssEnableState& state)
{
    if (kind == VssItemKind::Service) {
        if (!state.connected || !state.database)
            return command == kCmdRunExplorer || command == kCmdChangeDatabase;
        if (!state.underControl)
            return command == kCmdRunExplorer || command == kCmdAddProject || command == kCmdChangeDatabase;
        return (command >= kCmdGetLatest && command <= kCmdRemove) || command == kCmdRefresh ||
               command == kCmdChangeDatabase;
    }
    if (command == kCmdRunExplorer || command == kCmdChangeDatabase)
        return true;
    if (!state.connected)
        return false;
    const bool p = state.underControl;
    switch (command) {
    case kCmdGetLatest: return code != kStatusUnknown && code != kStatusNotItem && p;
    case kCmdCheckOut: return code == kStatusReadOnly && p;
    case kCmdCheckIn:
    case kCmdUndoCheckOut: return code == kStatusCheckedOut && p;
    case kCmdAddToControl: return code == kStatusNotItem && state.database && p;
    case kCmdRemove: return (code == kStatusReadOnly || code == kStatusCheckedOut) && p;
    case kCmdDifference:
    case kCmdHistory:
        return (code == kStatusReadOnly || code == kStatusCheckedOut ||
                (code == kStatusWritable && kind == VssItemKind::File)) &&
               p;
    case kCmdRefresh: return state.database && p;
    case kCmdAddProject: return state.database && !p;
    default: return false;
    }
}

}  // namespace lumvss
