// The adaptor's command ids, the status codes of a project file and the
// rules that enable each command for a file, the project item and a
// service item.
#pragma once

#include <cstdint>

namespace lumvss {

enum VssCommand : int {
    kCmdGetLatest = 39001,
    kCmdCheckOut = 39002,
    kCmdCheckIn = 39003,
    kCmdUndoCheckOut = 39004,
    kCmdAddToControl = 39005,
    kCmdRemove = 39006,
    kCmdDifference = 39008,
    kCmdRefresh = 39009,
    kCmdRunExplorer = 39010,
    kCmdHistory = 39012,
    kCmdRename = 39013,
    kCmdAddProject = 39014,
    kCmdChangeDatabase = 39015,
};

// The status code, kept in both halves of the status word.
enum VssStatus : int {
    kStatusUnknown = 0,
    kStatusNotItem = 1,
    kStatusReadOnly = 2,
    kStatusCheckedOut = 3,
    kStatusWritable = 4,
};

inline uint32_t StatusWord(int code)
{
    return uint32_t(code) * 65537u;
}
inline int StatusCode(uint32_t word)
{
    return int(word & 0xFFFF);
}

enum class VssItemKind { File, Project, Service };

// What the enabling depends on: a login succeeded once (connected), a
// database object is held, and the project's control file exists and is
// an item of the database (under control).
struct VssEnableState {
    bool connected = false;
    bool database = false;
    bool underControl = false;
};

bool IsCommandEnabled(VssItemKind kind, int command, int code, const VssEnableState& state);

}  // namespace lumvss
