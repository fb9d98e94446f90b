// Auto-recovery copies: while documents are open the IDE keeps a copy of
// each one's current text beside its file ("$" + name + "$"), refreshed on
// timer 4097; when a project opens and copies are found in its folder, the
// user is told the IDE was shut down by a problem and may put them back.
//
// Copies are written to a temporary file beside them and renamed over, so
// a failed write leaves the previous copy. A copy that could not be put
// back is kept (it may be the only copy of the unsaved work) and reported.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

namespace lumide::project {

class AutoRecoverChooser;

inline constexpr uint32_t kAutoRecoveryTimerId = 4097;
inline constexpr uint32_t kIdsFailToCopyFile = 16606;
inline constexpr const char* kFailToCopyFileText = "Fail to copy file : \"%s\"";
inline constexpr const char* kRecoverPromptText =
    "lumetra razori14 encountered a problem and was shut down. Do you want to recover file(s)?";

// The folder part (up to its last "/"), "$", the name, "$"; "" for a path
// without a folder part.
Cy_XString MakeRecoveryFilePath(const char* path);
// With auto-recovery on, a path and text, and the file present: writes the
// text (UTF-8) as its recovery copy. 1 when written.
int WriteRecoveryFile(const char* path, const Cy_XString& text);
// 1 when the path's recovery copy is gone (or was never there).
int DeleteRecoveryFile(const char* path);
// "autosavetime" minutes in milliseconds.
int64_t GetAutoSaveIntervalMs();
// After a crash: finds the files below the project folder that have a
// recovery copy, asks (Yes/No), lets the chooser pick, copies the chosen
// back (each file keeping its permission bits) and removes the copies.
// 0 when off, for an empty folder or one that cannot be listed.
int RecoverCrashedFiles(const char* projectFolder, AutoRecoverChooser& chooser);

} // namespace lumide::project
